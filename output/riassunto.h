#pragma once
// What the report page and the properties window both read of the current
// system: the enabled kinds, the reduction's figures, the active excluded
// sequences.

#include <QString>
#include <vector>

namespace mb13 {

// Whether the character of Abilitazioni for `casella` (CasellaAbilita) is "1".
bool tipoAbilitato(int casella);
// A number text without its blanks: " 12" becomes "12".
QString testoIntero(double n);

// The whole part of the reduced columns per hundred integral ones.
double percentualeRiduzione();
// The cost of a share of the reduced system at `prezzo` a column.
double costoQuota(double prezzo);

struct SequelaAttiva {
    int riga = 0;   // 1..7
    QString segni;
    QString partite; // the match numbers joined by "-", as stored
};
// The excluded sequences whose flag is "S", in their order.
std::vector<SequelaAttiva> sequeleAttive();

} // namespace mb13
