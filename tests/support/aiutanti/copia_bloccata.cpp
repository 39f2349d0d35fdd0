// Copies of the program as far as their single-copy lock, as main() takes
// it, started at one instant: the lock tests run it. Arguments: a folder,
// the number of copies, the number of rounds. Each round, in a program folder
// of its own inside the folder, forks the copies, which wait for one instant
// of the system clock a moment ahead and then take the lock together; each
// says whether it got it and holds what it got until every copy has tried.
// One line per round: how many copies got the lock, then how many were told
// that the program runs already.

#include "avvio.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <cstdio>
#include <ctime>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

long long adesso()
{
    timespec t {};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QDir base(QString::fromLocal8Bit(argv[1]));
    const int copie = std::stoi(argv[2]);
    const int giri = std::stoi(argv[3]);
    for (int giro = 0; giro < giri; ++giro) {
        const QString cartella = base.filePath(QStringLiteral("giro%1").arg(giro));
        if (!QDir().mkpath(cartella))
            return 2;
        int esiti[2];
        int rilascio[2];
        if (::pipe(esiti) != 0 || ::pipe(rilascio) != 0)
            return 2;
        // A moment from now: every copy is waiting by then.
        const long long via = adesso() + 5000000LL;
        for (int i = 0; i < copie; ++i) {
            const pid_t figlio = ::fork();
            if (figlio < 0)
                return 2;
            if (figlio > 0)
                continue;
            ::close(esiti[0]);
            ::close(rilascio[1]);
            while (adesso() < via) {
            }
            QLockFile blocco(mb13::percorsoBlocco(cartella));
            const mb13::Esito e = mb13::bloccaProgramma(blocco);
            const char detto = e.ok() ? 'P'
                : e.messaggio() == QStringLiteral("MIRALBENTO 13 è già in esecuzione.") ? 'R'
                                                                                      : 'A';
            (void)!::write(esiti[1], &detto, 1);
            char c;
            while (::read(rilascio[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(esiti[1]);
        ::close(rilascio[0]);
        int presi = 0;
        int rifiutati = 0;
        for (int i = 0; i < copie; ++i) {
            char detto = 0;
            if (::read(esiti[0], &detto, 1) != 1)
                break;
            presi += detto == 'P';
            rifiutati += detto == 'R';
        }
        ::close(esiti[0]);
        ::close(rilascio[1]);
        while (::wait(nullptr) > 0) {
        }
        std::printf("%d %d\n", presi, rifiutati);
        std::fflush(stdout);
    }
    return 0;
}
