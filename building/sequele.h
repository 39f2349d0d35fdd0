#pragma once
// The seven excluded sequences of the conditions: what the editor frmSEQUELE
// loads, which entries it accepts and what "&OK" stores. Row r (1..7) keeps
// its signs, its match numbers joined by "-" and its active flag in
// Condizioni(25 + 3(r-1)), (26 + ...) and (27 + ...). The window only applies
// what these functions return.

#include "verifica.h"

#include <QString>
#include <array>

namespace mb13 {

inline constexpr int kRigheSequele = 7;

// Index in Condizioni (and of the editor's box) of row r's signs, numbers, flag.
constexpr int indiceSegni(int riga) { return 25 + 3 * (riga - 1); }
constexpr int indiceNumeri(int riga) { return 26 + 3 * (riga - 1); }
constexpr int indiceFlag(int riga) { return 27 + 3 * (riga - 1); }
// The row of a box index 25..45.
constexpr int rigaDi(int indice) { return (indice - 25) / 3 + 1; }

inline const QString kMsgTrattiniDoppi = QStringLiteral("Rilevati trattini Doppi (--) !");
inline const QString kMsgCampiNonValidi = QStringLiteral("Numero di campi non valido !");
inline const QString kMsgAlmenoDueSegni = QStringLiteral("Inserire almeno 2 segni !");
inline const QString kMsgPartitaNonValida = QStringLiteral("Numero di partita non valido (da 1 a 13) !");

// The number of match numbers in a list: 1 + the number of "-" (an empty text counts 1).
int ContaElementi(const QString &testo);

// One row as its boxes hold it.
struct RigaSequela {
    QString segni;
    QString numeri;
    QString flag;        // the hidden flag box
    bool attiva = false; // ckATT
    bool operator==(const RigaSequela &) const = default;
};
using RigheSequele = std::array<RigaSequela, kRigheSequele + 1>; // 1..7

// The rows as the editor opens them: each element's text, trimmed (a number 0
// shows as "0"); ticked when the flag is exactly "S"; the signs and numbers of
// a row with fewer than 2 signs emptied.
RigheSequele caricaSequele();

// What "&OK" does to every row without signs: numbers and flag emptied, not ticked.
void svuotaRigheSenzaSegni(RigheSequele &righe);

// The check of a signs box being left (its text as typed): a single sign is
// refused; an empty box is accepted. The trimmed text comes back as the
// correction when it differs.
EsitoVerifica verificaSegni(int riga, const QString &segni);

// The check of a match-number box being left, against the signs of its row:
// a "--" is refused as typed; one "-" at each end is dropped (returned as the
// correction); then the count must equal the number of signs (the focus goes
// to the signs box), and every number must be a match, 1 to 13.
EsitoVerifica verificaNumeri(int riga, const QString &numeri, const QString &segni);

// The rows as "&OK" will store them: the clearing of rows without signs, the
// texts trimmed and the match lists without a "-" at their ends, exactly as
// leaving each box would leave them.
RigheSequele normalizzaSequele(RigheSequele righe);

// Every row's checks, in tab order, on rows as normalizzaSequele returns
// them; the first that fails. Rows without signs are not in use and pass.
EsitoVerifica verificaSequele(const RigheSequele &righe);

// Stores the 21 elements (flags "S" or "N" from the check boxes), enables
// "&Elabora Ridotto" and marks the system as modified.
void memorizzaSequele(const RigheSequele &righe);

} // namespace mb13
