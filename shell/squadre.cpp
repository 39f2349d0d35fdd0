#include "squadre.h"

#include "modulo1.h"

namespace mb13 {

namespace {
constexpr int kNumeroSquadre = 74;
// 74 names of 15 characters, with room for hand-written ones.
constexpr qint64 kLimiteSquadre = 64 * 1024;
} // namespace

Esito LeggiSquadre()
{
    // All 74 names or none: a damaged file leaves the table as it was.
    const auto testi = leggiTesti(m1().FileSquadre, kNumeroSquadre, kLimiteSquadre);
    if (!testi)
        return testi.esito();
    for (int n = 1; n <= kNumeroSquadre; ++n)
        m1().Squadre[n] = (*testi)[std::size_t(n - 1)];
    return {};
}

Esito ScriviSquadre(const std::array<QString, 75> &testi)
{
    std::vector<QString> maiuscoli;
    for (int n = 1; n <= kNumeroSquadre; ++n)
        maiuscoli.push_back(testi[n].toUpper());
    if (Esito e = scriviTesti(m1().FileSquadre, maiuscoli); !e)
        return e;
    return LeggiSquadre();
}

QString segnapostoSquadra(int n)
{
    return QStringLiteral("SQUADRA") + testoNumero(n);
}

} // namespace mb13
