// Copies of the program started at one instant in the same program folder:
// one of them runs, the others are told that it does. A copy that finds the
// lock just created by another, not yet written, must not take it for the
// garbage of a crash.

#include "qt_gtest.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <csignal>
#include <sys/types.h>

namespace {

// Rounds of three copies each: before the lock left a lock being created
// alone, about one round in ten let two copies run.
constexpr int kGiri = 150;
constexpr int kCopie = 3;

QByteArray riga(QProcess &p)
{
    while (!p.canReadLine()) {
        if (!p.waitForReadyRead(20000))
            return {};
    }
    return p.readLine().trimmed();
}

TEST(CopieSimultanee, OfCopiesStartedAtOneInstantExactlyOneRuns)
{
    int doppi = 0;
    for (int giro = 0; giro < kGiri; ++giro) {
        QTemporaryDir cartella;
        ASSERT_TRUE(cartella.isValid());
        std::vector<std::unique_ptr<QProcess>> copie;
        for (int i = 0; i < kCopie; ++i) {
            copie.push_back(std::make_unique<QProcess>());
            copie.back()->start(QStringLiteral(MB13_COPIA_BLOCCATA), {cartella.path()});
        }
        for (auto &c : copie) {
            ASSERT_TRUE(c->waitForStarted());
            ASSERT_EQ(riga(*c), QByteArray("pronto"));
        }
        for (auto &c : copie)
            c->write("via\n");
        int presi = 0;
        for (auto &c : copie) {
            const QByteArray detto = riga(*c);
            if (detto == "preso")
                ++presi;
            else
                EXPECT_EQ(detto, QByteArray("rifiutato MIRALBENTO 13 è già in esecuzione.")) << "round " << giro;
        }
        if (presi != 1)
            ++doppi;
        EXPECT_EQ(presi, 1) << "round " << giro;
        for (auto &c : copie) {
            c->closeWriteChannel();
            if (!c->waitForFinished(20000)) {
                ::kill(pid_t(c->processId()), SIGKILL);
                c->waitForFinished();
            }
        }
        if (doppi > 0)
            break;
    }
}

} // namespace
