// The file layer of a set save tells a failure by its real cause.

#include "insiemefile.h"
#include "qt_gtest.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using namespace mb13;

namespace {

TEST(InsiemeFile, AFullDiskIsToldByName)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    OperazioniFile op;
    const Esito e = op.scrivi(QStringLiteral("/dev/full"), QByteArray(70000, 'x'));
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.messaggio(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
}

TEST(InsiemeFile, AFullDiskDuringASetSaveNamesTheFileAndKeepsTheOldOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("S.pro"));
    ASSERT_TRUE(scriviInsieme(dir.filePath(QStringLiteral("S.salvataggio")), {{a, "vecchio"}}).ok());

    // Every write fails as on a full disk.
    struct Piena : OperazioniFile {
        Esito scrivi(const QString &, const QByteArray &) override
        {
            return Esito::fallito(QString::fromLocal8Bit(std::strerror(ENOSPC)));
        }
    } piena;
    const Esito e = scriviInsieme(dir.filePath(QStringLiteral("S.salvataggio")), {{a, "nuovo"}}, piena);
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.messaggio(), QStringLiteral("Impossibile salvare il file %1 (%2)")
                                 .arg(QDir::toNativeSeparators(a), QString::fromLocal8Bit(std::strerror(ENOSPC))));
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("vecchio"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("S.pro")});
}

} // namespace
