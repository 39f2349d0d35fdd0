#pragma once
// The options file "Opzioni.sys": seven quoted values, checked as the options
// dialog checks them.

#include "esito.h"
#include "filetesto.h"

#include <QString>
#include <array>
#include <vector>

namespace mb13 {

inline constexpr int kNumeroOpzioni = 7;
using ValoriOpzioni = std::array<QString, 8>; // 1..7

// What reading the options found to set right.
struct LetturaOpzioni {
    // The options that the dialog would have refused and that took their
    // design value instead.
    std::vector<int> corrette;
    // The one notice about them (a success when there is nothing to say).
    Esito avviso;
};

// Reads m1().FileOpzioni into m1().Opzioni(1..7). A missing file or one with
// fewer than seven values fails with a message naming the file and changes
// nothing. A systems folder written relative to the program folder (as
// shipped: "Sistemi") is taken inside the program folder, wherever that is.
Risultato<LetturaOpzioni> LeggiOpzioni();
// Writes valori(1..7) to m1().FileOpzioni (atomically), then reads it back. A
// systems folder inside the program folder is written relative to it.
Esito SalvaOpzioni(const ValoriOpzioni &valori);
// The same with the current m1().Opzioni, after a change of the systems folder.
Esito SalvaOpzioni();
// The options dialog's design values, the systems folder being the program
// folder's "Sistemi".
ValoriOpzioni opzioniPredefinite();

// Option i as the dialog's "&OK" stores it (box 1 trimmed and without a
// trailing separator, box 3 as its whole number), or the message with which
// the dialog refuses it.
Risultato<QString> opzioneAmmessa(int i, const QString &testo);

struct VerificaOpzioni {
    int errata = 0; // the first option refused, 0 when none
    Esito esito;
};
// The checks of the dialog's "&OK" over all seven values, in its order: a
// blank visible box first, then each box's own rule. On success the values
// are set to what is stored.
VerificaOpzioni verificaOpzioni(ValoriOpzioni &valori);

} // namespace mb13
