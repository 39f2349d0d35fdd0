#pragma once
// Start-up of the program, as a sequence of steps over the shared state. The
// steps that need a screen (pointer, splash, dialogs, panels) or another
// subsystem are behind PassiAvvio, so that the sequence can be driven and
// checked without windows.

#include "comandi.h"
#include "dialoghi.h"
#include "esito.h"
#include "opzioni.h"

#include <QString>

class QLockFile;

namespace mb13 {

class PassiAvvio {
public:
    virtual ~PassiAvvio() = default;

    virtual Dialoghi &dialoghi() = 0;
    // Busy pointer on (true) or back to normal (false).
    virtual void puntatoreOccupato(bool si) = 0;
    // The folder of the program's executable.
    virtual QString cartellaEseguibile();
    // The splash window, centred and modal; returns once it has closed itself.
    virtual void mostraSplash() = 0;
    // Runs a command of the main window: "App&licazione" or "Sq&uadre".
    virtual void comando(Voce v) = 0;
    virtual Risultato<LetturaOpzioni> leggiOpzioni();
    virtual Esito leggiSquadre();
    // Compacts the databases of the program folder and shows its own
    // messages; false when the program cannot go on.
    virtual bool controllaDatabase() = 0;
    // The panel of enabled condition kinds as a child window at AbilitaLeft,
    // AbilitaTop.
    virtual void mostraAbilita() = 0;
};

// The lock file of the program folder: one copy of the program at a time
// works on its databases and files. It is the system's own lock, so a copy
// that crashed leaves nothing that keeps the next start out.
QString percorsoBlocco(const QString &cartellaApp);
// Takes the lock, or says that the program is already running.
Esito bloccaProgramma(QLockFile &blocco);

// Runs the start-up sequence. False when the program must stop: the reason
// has already been shown to the user.
bool Avvio(PassiAvvio &passi);

} // namespace mb13
