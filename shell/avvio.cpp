#include "avvio.h"

#include "filesistema.h"
#include "filetesto.h"
#include "modulo1.h"
#include "opzioni.h"
#include "squadre.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <limits>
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

// Whether the lock names a live copy of this program: its first line is the
// process id of the copy that holds it. An empty or garbled file, a folder,
// a process that is gone or one of another program is no lock.
bool copiaViva(const QString &percorso)
{
    const QFileInfo fi(percorso);
    if (fi.isDir() || fi.isSymLink())
        return false;
    const auto dati = leggiFile(percorso, 4096);
    if (!dati)
        return false;
    bool ok = false;
    const qint64 pid = dati->left(dati->indexOf('\n')).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    const QString proprio = programmaDelProcesso(QStringLiteral("self"));
    const QString suo = programmaDelProcesso(QString::number(pid));
    // Where the system does not tell, a live process is taken for a copy.
    return proprio.isEmpty() || suo.isEmpty() || suo == proprio;
}

// Removes what stands in the lock's place; a folder only when it is empty,
// since it is nothing the program made.
bool rimuoviBlocco(const QString &percorso)
{
    const QByteArray nome = QFile::encodeName(percorso);
    if (::unlink(nome.constData()) == 0 || errno == ENOENT)
        return true;
    return ::rmdir(nome.constData()) == 0;
}

} // namespace

Esito bloccaProgramma(QLockFile &blocco)
{
    // Only a lock whose owner is gone is stale, however old it is.
    blocco.setStaleLockTime(0);
    if (blocco.tryLock(0))
        return {};
    if (blocco.error() == QLockFile::LockFailedError) {
        if (copiaViva(blocco.fileName()))
            return Esito::fallito(kTitoloApp + QStringLiteral(" è già in esecuzione."), Icona::Esclamazione);
        if (rimuoviBlocco(blocco.fileName()) && blocco.tryLock(0))
            return {};
        if (QFileInfo(blocco.fileName()).isDir()) {
            return Esito::fallito(QStringLiteral("Impossibile creare il file ")
                                      + QDir::toNativeSeparators(blocco.fileName())
                                      + QStringLiteral(": al suo posto c'è una cartella che non è vuota."),
                                  Icona::Critica);
        }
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
