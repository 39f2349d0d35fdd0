#include "riassunto.h"

#include "filetesto.h"
#include "modulo1.h"
#include "sequele.h"

#include <cmath>

namespace mb13 {

bool tipoAbilitato(int casella)
{
    return m1().Abilitazioni.testo().at(casella) == QLatin1Char('1');
}

QString testoIntero(double n)
{
    return testoNumero(n).trimmed();
}

// A reduced system always comes from integral columns and has a share; the
// guards keep a damaged state from dividing by zero.
double percentualeRiduzione()
{
    const Modulo1 &m = m1();
    return m.NumColInt() > 0 ? std::floor(m.NumColRid() * 100.0 / m.NumColInt()) : 0;
}

double costoQuota(double prezzo)
{
    const Modulo1 &m = m1();
    return m.Quote > 0 ? m.NumColRid() * prezzo / m.Quote : 0;
}

std::vector<SequelaAttiva> sequeleAttive()
{
    const auto &c = m1().Condizioni;
    std::vector<SequelaAttiva> s;
    for (int r = 1; r <= kRigheSequele; ++r) {
        if (c[std::size_t(indiceFlag(r))].testo() == QLatin1String("S"))
            s.push_back({r, c[std::size_t(indiceSegni(r))].testo(), c[std::size_t(indiceNumeri(r))].testo()});
    }
    return s;
}

} // namespace mb13
