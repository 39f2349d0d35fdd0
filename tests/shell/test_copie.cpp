// Copies of the program started at one instant in the same program folder:
// one of them runs, the others are told that it does. A copy that finds the
// lock just created by another, not yet written, must not take it for the
// garbage of a crash.

#include "qt_gtest.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

namespace {

// Before a lock being created was left alone, about one round in ten let
// two of three copies run.
constexpr int kCopie = 3;
constexpr int kGiri = 200;

TEST(CopieSimultanee, OfCopiesStartedAtOneInstantExactlyOneRuns)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    QProcess copie;
    copie.start(QStringLiteral(MB13_COPIA_BLOCCATA),
                {cartella.path(), QString::number(kCopie), QString::number(kGiri)});
    ASSERT_TRUE(copie.waitForStarted());
    if (!copie.waitForFinished(240000)) {
        ::kill(pid_t(copie.processId()), SIGKILL);
        copie.waitForFinished();
        FAIL() << "the copies did not end";
    }
    ASSERT_EQ(copie.exitCode(), 0);
    const QList<QByteArray> giri = copie.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(giri.size(), kGiri);
    int doppi = 0;
    for (int giro = 0; giro < kGiri; ++giro) {
        const QByteArray attesa = "1 " + QByteArray::number(kCopie - 1);
        if (giri[giro] != attesa)
            ++doppi;
        EXPECT_EQ(giri[giro], attesa) << "round " << giro << ": copies that ran, copies refused";
        if (doppi > 3)
            break;
    }
}

} // namespace
