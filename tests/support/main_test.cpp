// Test programs run headless: gtest_discover_tests lists the tests without the
// test environment, so the platform is chosen here as well. A logic test
// program has no windows and runs on a core application.
#ifdef MB13_TEST_FINESTRE
#include <QApplication>
using Applicazione = QApplication;
#else
#include <QCoreApplication>
using Applicazione = QCoreApplication;
#endif
#include <QFile>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <unistd.h>
#include <gtest/gtest.h>

#include "server_privati.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString dir = QDir::tempPath() + QStringLiteral("/mb13-runtime-") + QString::number(getuid());
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
    }
    // A home of the program's own, and the folders a library keeps settings
    // and caches in: what the print client, Qt or a sound client reads or
    // writes there is the test's, never the user's (a default printer that
    // the user's ~/.cups/lpoptions names would otherwise decide the tests).
    QTemporaryDir casa(QDir::tempPath() + QStringLiteral("/mb13-casa-XXXXXX"));
    if (casa.isValid()) {
        qputenv("HOME", QFile::encodeName(casa.path()));
        for (const char *v : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
            const QString d = QDir(casa.path()).filePath(QString::fromLatin1(v).toLower());
            QDir().mkpath(d);
            qputenv(v, QFile::encodeName(d));
        }
    }
    Applicazione app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int esito = RUN_ALL_TESTS();
    mb13::test::fermaServerPrivati();
    return esito;
}
