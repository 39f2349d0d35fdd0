#pragma once
// The options file "Opzioni.sys": seven quoted values.

#include "filetesto.h"

#include <QString>
#include <array>

namespace mb13 {

// Reads m1().FileOpzioni into m1().Opzioni(1..7). A missing file or one with
// fewer than seven values gives ok = false and a message naming the file.
EsitoFile LeggiOpzioni();
// Writes valori(1..7) to m1().FileOpzioni (atomically), then reads it back.
EsitoFile SalvaOpzioni(const std::array<QString, 8> &valori);
// The same with the current m1().Opzioni, after a change of the systems folder.
EsitoFile SalvaOpzioni();
// The options dialog's design values, the systems folder being the program
// folder's "Sistemi".
std::array<QString, 8> opzioniPredefinite();

} // namespace mb13
