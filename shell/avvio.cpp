#include "avvio.h"

#include "filesistema.h"
#include "filetesto.h"
#include "modulo1.h"
#include "opzioni.h"
#include "squadre.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QScopeGuard>

#include <cerrno>
#include <csignal>
#include <limits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace mb13 {

QString PassiAvvio::cartellaEseguibile()
{
    return QCoreApplication::applicationDirPath();
}

Risultato<LetturaOpzioni> PassiAvvio::leggiOpzioni()
{
    return LeggiOpzioni();
}

Esito PassiAvvio::leggiSquadre()
{
    return LeggiSquadre();
}

QString percorsoBlocco(const QString &cartellaApp)
{
    return QDir(cartellaApp).filePath(QStringLiteral("Miralbento13.lock"));
}

namespace {

// The name of a process's program, from its executable ("miralbento13");
// empty when it cannot be told.
QString programmaDelProcesso(const QString &pid)
{
    QString eseguibile = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    // The executable of a copy still running after a rebuild.
    eseguibile.remove(QRegularExpression(QStringLiteral(" \\(deleted\\)$")));
    return QFileInfo(eseguibile).fileName();
}

// Whether the lock's content names a live copy of this program: its first
// line is the process id of the copy that holds it. `scritto` tells whether
// it names a process at all: an empty or garbled file names none.
bool copiaViva(const QByteArray &dati, bool &scritto)
{
    bool ok = false;
    const qint64 pid = dati.left(dati.indexOf('\n')).trimmed().toLongLong(&ok);
    scritto = ok && pid > 0 && pid <= std::numeric_limits<pid_t>::max();
    if (!scritto)
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    const QString proprio = programmaDelProcesso(QStringLiteral("self"));
    const QString suo = programmaDelProcesso(QString::number(pid));
    // Where the system does not tell, a live process is taken for a copy.
    return proprio.isEmpty() || suo.isEmpty() || suo == proprio;
}

// A lock that names no process and is younger than this may be one that a
// copy starting at this very moment has created and not yet written.
constexpr qint64 kBloccoNascenteSecondi = 5;

enum class Blocco {
    Tolto,   // nothing stands there now (or something else took its place): try again
    Altrui,  // a copy holds it, or is creating it
    Bloccato // it cannot be removed
};

// Removes what stands in the lock's place when it is no copy's lock: a lock
// of a copy that is gone, a garbage lock older than a copy takes to write
// its own, a link; a folder only when it is empty, since it is nothing the
// program made. A copy that holds the lock holds an flock on it too, and
// nothing is removed while anyone holds that; the file removed is the very
// one found to be stale, never one that took its place meanwhile.
Blocco togliBloccoAbbandonato(const QString &percorso)
{
    const QByteArray nome = QFile::encodeName(percorso);
    struct stat st {};
    if (::lstat(nome.constData(), &st) != 0)
        return errno == ENOENT ? Blocco::Tolto : Blocco::Bloccato;
    if (S_ISDIR(st.st_mode))
        return ::rmdir(nome.constData()) == 0 || errno == ENOENT ? Blocco::Tolto : Blocco::Bloccato;
    if (!S_ISREG(st.st_mode))
        return ::unlink(nome.constData()) == 0 || errno == ENOENT ? Blocco::Tolto : Blocco::Bloccato;

    const int fd = ::open(nome.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Blocco::Tolto : Blocco::Bloccato;
    const auto chiudi = qScopeGuard([fd] { ::close(fd); });
    // Where the file system has no such locks, what the file says decides.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return Blocco::Altrui;
    struct stat aperto {};
    if (::fstat(fd, &aperto) != 0 || ::lstat(nome.constData(), &st) != 0 || st.st_dev != aperto.st_dev
        || st.st_ino != aperto.st_ino)
        return Blocco::Tolto;
    QByteArray dati(4096, '\0');
    const ssize_t letti = ::read(fd, dati.data(), size_t(dati.size()));
    dati.resize(letti > 0 ? letti : 0);
    bool scritto = false;
    if (copiaViva(dati, scritto))
        return Blocco::Altrui;
    if (!scritto) {
        const qint64 eta = QDateTime::currentSecsSinceEpoch() - qint64(aperto.st_mtime);
        if (eta < kBloccoNascenteSecondi && eta > -kBloccoNascenteSecondi)
            return Blocco::Altrui;
    }
    return ::unlink(nome.constData()) == 0 || errno == ENOENT ? Blocco::Tolto : Blocco::Bloccato;
}

} // namespace

Esito bloccaProgramma(QLockFile &blocco)
{
    // Only a lock whose owner is gone is stale, however old it is: Qt's own
    // rules then remove no lock by its age alone.
    blocco.setStaleLockTime(0);
    const Esito inEsecuzione =
        Esito::fallito(kTitoloApp + QStringLiteral(" è già in esecuzione."), Icona::Esclamazione);
    // A lock removed here may be taken by another copy starting meanwhile:
    // then that one is the copy that runs.
    for (int prova = 0; prova < 3; ++prova) {
        if (blocco.tryLock(0))
            return {};
        if (blocco.error() != QLockFile::LockFailedError)
            break;
        const Blocco b = togliBloccoAbbandonato(blocco.fileName());
        if (b == Blocco::Altrui)
            return inEsecuzione;
        if (b == Blocco::Bloccato) {
            if (QFileInfo(blocco.fileName()).isDir()) {
                return Esito::fallito(QStringLiteral("Impossibile creare il file ")
                                          + QDir::toNativeSeparators(blocco.fileName())
                                          + QStringLiteral(": al suo posto c'è una cartella che non è vuota."),
                                      Icona::Critica);
            }
            break;
        }
        if (prova == 2)
            return inEsecuzione;
    }
    return Esito::fallito(QStringLiteral("Impossibile creare il file ")
                              + QDir::toNativeSeparators(blocco.fileName())
                              + QStringLiteral(": la cartella del programma deve essere scrivibile."),
                          Icona::Critica);
}

namespace {

// A file that cannot be read stops the program with a message naming it,
// instead of letting a half-filled state run on.
bool ferma(PassiAvvio &passi, const Esito &e)
{
    passi.puntatoreOccupato(false);
    passi.dialoghi().messaggio(e.messaggio(), kTitoloApp, Icona::Critica);
    return false;
}

// A notice on the way: start-up goes on after it.
void mostraNormale(PassiAvvio &passi, const Esito &e)
{
    if (e)
        return;
    passi.puntatoreOccupato(false);
    mostra(passi.dialoghi(), e, kTitoloApp);
    passi.puntatoreOccupato(true);
}

} // namespace

bool Avvio(PassiAvvio &passi)
{
    Modulo1 &m = m1();
    passi.puntatoreOccupato(true);

    // Whatever goes wrong here is ignored: "Sistemi" usually exists already,
    // and the program folder is checked for real by the files read below.
    m.CartellaApp = passi.cartellaEseguibile();
    QDir(m.CartellaApp).mkdir(QStringLiteral("Sistemi"));

    passi.mostraSplash();

    const QDir cartella(m.CartellaApp);
    m.FileSquadre = cartella.filePath(QStringLiteral("Squadre.sys"));
    m.FileOpzioni = cartella.filePath(QStringLiteral("Opzioni.sys"));

    AzzeraPronostico();

    if (!QFileInfo::exists(m.FileOpzioni)) {
        passi.comando(Voce::mnuApplicazione);
        // The dialog writes the file, or its defaults when closed; if even
        // that failed there are no options to run with.
        if (!QFileInfo::exists(m.FileOpzioni))
            return ferma(passi, Esito::fallito(QStringLiteral("Il file ") + QDir::toNativeSeparators(m.FileOpzioni)
                                               + QStringLiteral(" non esiste: il programma verrà chiuso.")));
    } else {
        const auto letto = passi.leggiOpzioni();
        if (!letto)
            return ferma(passi, letto.esito());
        mostraNormale(passi, letto->avviso);
    }

    if (!QFileInfo::exists(m.FileSquadre)) {
        passi.comando(Voce::mnuSquadre);
    } else {
        if (Esito e = passi.leggiSquadre(); !e)
            return ferma(passi, e);
    }

    // A save of a system that a crash interrupted is completed before anything
    // else can open the system.
    mostraNormale(passi, completaSalvataggi(m.Opzioni[1]));
    // Nor is what a stop left of the writes that replace a file whole.
    rimuoviResiduiAtomici(m.CartellaApp, {QStringLiteral("Opzioni.sys"), QStringLiteral("Squadre.sys"),
                                          QStringLiteral("DefPrnV.sys")});
    rimuoviResiduiAtomici(m.Opzioni[1], {QStringLiteral("*.rsl")});
    // And of the PDF files a print was writing when it stopped.
    rimuoviResiduiAtomici(cartella.filePath(QStringLiteral("Stampe")), {QStringLiteral("*.pdf")});

    if (!passi.controllaDatabase()) {
        passi.puntatoreOccupato(false);
        return false;
    }

    m.AbilitaTop = 100;
    m.AbilitaLeft = 100;
    passi.mostraAbilita();

    m.ProCondTop = 3100;
    m.ProCondLeft = 100;

    passi.puntatoreOccupato(false);
    return true;
}

} // namespace mb13
