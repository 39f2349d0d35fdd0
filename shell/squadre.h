#pragma once
// The table of teams "Squadre.sys": 74 quoted names.

#include "filetesto.h"

#include <QString>
#include <array>

namespace mb13 {

// Reads m1().FileSquadre into m1().Squadre(1..74), each cut or padded to 15
// characters. A missing file or one with fewer than 74 values fails with a
// message naming the file.
Esito LeggiSquadre();
// Writes testi(1..74) in upper case, one quoted line each, then reads them back.
Esito ScriviSquadre(const std::array<QString, 75> &testi);
// "SQUADRA" followed by n as a number text: "SQUADRA 7".
QString segnapostoSquadra(int n);

} // namespace mb13
