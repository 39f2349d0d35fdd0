#pragma once
// The commands that act on the current system directly: new, open, save,
// save as, number of shares, unmerge, and which print routine a print
// command runs. Windows they open are reached through callbacks, so the
// commands can run without a screen.

#include "comandi.h"
#include "dialoghi.h"

#include <QString>
#include <functional>

namespace mb13 {

// "&Nuovo": asks for the name (again after a refused one), offers to save the
// current system, resets and names the new one, then opens the matches editor.
void ComandoNuovo(Dialoghi &d, const std::function<void()> &apriIncontri);
// "&Apri": offers to save, then opens a system; shows the properties when
// option 7 is "S". False when nothing was opened.
bool ComandoApri(Dialoghi &d, const std::function<void()> &apriProprieta);
bool ComandoSalvaConNome(Dialoghi &d);
void ComandoQuote(Dialoghi &d);
// The unmerge half of the merge toggle.
void ComandoDisaccorpa(Dialoghi &d);
// Asks "Vuoi salvare il Pronostico corrente ?" when the system is modified.
// False when the user cancelled or the save failed: the caller must stop.
bool ChiediSalvataggio(Dialoghi &d, Icona icona);

// What a print command prints: the merged columns (StampaAccorpate with
// "Si"/"No") or StampaColonne with the print code of its row. Stores
// CodiceStampa where the command does.
struct RichiestaStampa {
    bool accorpate = false;
    QString argomento; // "Si"/"No" for merged columns, else the print code
};
RichiestaStampa richiestaStampa(Voce comando);

// The window command `comando` opens, from its row; nullptr when it opens none.
const AperturaFinestra *aperturaPer(Voce comando);
// Stores the mode code of the row in the shared state.
void memorizzaCodice(const AperturaFinestra &a);

} // namespace mb13
