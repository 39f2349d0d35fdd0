#pragma once
// The commands that act on the current system directly: new, open, save,
// save as, number of shares, unmerge, and which print routine a print
// command runs. Windows they open are reached through callbacks, so the
// commands can run without a screen.

#include "codici.h"
#include "comandi.h"
#include "dialoghi.h"

#include <QString>
#include <functional>
#include <optional>

namespace mb13 {

struct EsitoScelta;

// "&Nuovo": asks for the name (again after a refused one), offers to save the
// current system, resets and names the new one, then opens the matches editor.
void ComandoNuovo(Dialoghi &d, const std::function<void()> &apriIncontri);
// "&Apri": offers to save, then opens a system; shows the properties when
// option 7 is "S". False when nothing was opened.
bool ComandoApri(Dialoghi &d, const std::function<void()> &apriProprieta);
bool ComandoSalvaConNome(Dialoghi &d);
// "&Salva" and the save questions: SalvaPronostico, and the message of its
// failure. False when it failed: the system stays marked as modified and the
// caller must stop.
bool ComandoSalva(Dialoghi &d);
// Asks for a new name and folder (save-as dialog) and takes them
// (adottaNomeScelto). False when cancelled or the name is refused.
bool SalvaConNome(Dialoghi &d);
// Asks for a ".pro" file and opens it (apriSistema). False when cancelled or
// refused; the current system is then untouched.
bool ApriPronostico(Dialoghi &d);
// What the user is told of an open or a chosen name: that the systems folder
// has changed, then the failure, if any. Returns whether it was done.
bool mostra(Dialoghi &d, const EsitoScelta &e);
void ComandoQuote(Dialoghi &d);
// The unmerge half of the merge toggle.
void ComandoDisaccorpa(Dialoghi &d);
// Asks "Vuoi salvare il Pronostico corrente ?" when the system is modified.
// False when the user cancelled or the save failed: the caller must stop.
bool ChiediSalvataggio(Dialoghi &d, Icona icona);

// What a print command prints: the print code of its row, through
// StampaColonne, or while merged through StampaAccorpate, which prints the
// merged columns in place of the reduced ones. Stores CodiceStampa where the
// command does. Nothing for a command without a print code.
struct RichiestaStampa {
    bool accorpate = false;
    TipoStampa codice;
};
std::optional<RichiestaStampa> richiestaStampa(Voce comando);

// The window command `comando` opens, from its row; nullptr when it opens none.
const AperturaFinestra *aperturaPer(Voce comando);
// Stores the mode code of the row in the shared state.
void memorizzaCodice(const AperturaFinestra &a);

} // namespace mb13
