#include "avvio.h"

#include "modulo1.h"
#include "opzioni.h"
#include "squadre.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mb13 {

QString PassiAvvio::cartellaEseguibile()
{
    return QCoreApplication::applicationDirPath();
}

EsitoFile PassiAvvio::leggiOpzioni()
{
    return LeggiOpzioni();
}

EsitoFile PassiAvvio::leggiSquadre()
{
    return LeggiSquadre();
}

namespace {

// A file that cannot be read stops the program with a message naming it,
// instead of letting a half-filled state run on.
bool ferma(PassiAvvio &passi, const QString &testo)
{
    passi.puntatoreOccupato(false);
    passi.dialoghi().messaggio(testo, kTitoloApp, Icona::Critica);
    return false;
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
            return ferma(passi, QStringLiteral("Il file ") + QDir::toNativeSeparators(m.FileOpzioni) +
                                    QStringLiteral(" non esiste: il programma verrà chiuso."));
    } else {
        const EsitoFile e = passi.leggiOpzioni();
        if (!e.ok)
            return ferma(passi, e.errore);
    }

    if (!QFileInfo::exists(m.FileSquadre)) {
        passi.comando(Voce::mnuSquadre);
    } else {
        const EsitoFile e = passi.leggiSquadre();
        if (!e.ok)
            return ferma(passi, e.errore);
    }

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
