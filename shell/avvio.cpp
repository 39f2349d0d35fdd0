#include "avvio.h"

#include "filesistema.h"
#include "modulo1.h"
#include "opzioni.h"
#include "squadre.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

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

Esito bloccaProgramma(QLockFile &blocco)
{
    // Only a lock whose owner is gone is stale, however old it is.
    blocco.setStaleLockTime(0);
    if (blocco.tryLock(0))
        return {};
    if (blocco.error() == QLockFile::LockFailedError)
        return Esito::fallito(kTitoloApp + QStringLiteral(" è già in esecuzione."), Icona::Esclamazione);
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
