#pragma once
// A record as the viewer's export writes one, for the tests of the tables
// that hold such records: the signs, Comp "Si" and the measures S1..PC; Anno,
// Conc, Serie, Post, FG and FC stay empty. (Logic tests that link the shell.)

#include "colonnevincenti.h"

namespace mb13::test {

inline RecordColonneVincenti recordEsportato(const char *colonna)
{
    RecordColonneVincenti r;
    impostaColonna(r, colonna);
    r.misure.Comp = QLatin1String("Si");
    r.misure.FG = r.misure.FC = 0;
    r.passo3 = false;
    return r;
}

} // namespace mb13::test
