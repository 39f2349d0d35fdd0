#include "squadre.h"

#include "modulo1.h"

#include <QDir>

namespace mb13 {

namespace {
constexpr int kNumeroSquadre = 74;
} // namespace

EsitoFile LeggiSquadre()
{
    // All 74 names or none: a damaged file leaves the table as it was.
    QString errore;
    const auto testi = leggiTesti(m1().FileSquadre, kNumeroSquadre, errore);
    if (!testi)
        return {false, errore};
    for (int n = 1; n <= kNumeroSquadre; ++n)
        m1().Squadre[n] = (*testi)[std::size_t(n - 1)];
    return {};
}

EsitoFile ScriviSquadre(const std::array<QString, 75> &testi)
{
    std::vector<QString> maiuscoli;
    for (int n = 1; n <= kNumeroSquadre; ++n)
        maiuscoli.push_back(testi[n].toUpper());
    const EsitoFile scritto = scriviTesti(m1().FileSquadre, maiuscoli);
    if (!scritto.ok)
        return scritto;
    return LeggiSquadre();
}

QString segnapostoSquadra(int n)
{
    return QStringLiteral("SQUADRA") + testoNumero(n);
}

} // namespace mb13
