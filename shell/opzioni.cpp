#include "opzioni.h"

#include "modulo1.h"

#include <QDir>

namespace mb13 {

namespace {
constexpr int kNumeroOpzioni = 7;
} // namespace

EsitoFile LeggiOpzioni()
{
    // Nothing is stored unless all seven values are there, so a damaged file
    // leaves the options as they were. The values are kept exactly as they
    // stand between the quotes.
    QString errore;
    const auto testi = leggiTesti(m1().FileOpzioni, kNumeroOpzioni, errore);
    if (!testi)
        return {false, errore};
    for (int i = 1; i <= kNumeroOpzioni; ++i)
        m1().Opzioni[i] = (*testi)[std::size_t(i - 1)];
    return {};
}

EsitoFile SalvaOpzioni(const std::array<QString, 8> &valori)
{
    const EsitoFile scritto = scriviTesti(m1().FileOpzioni, std::vector<QString>(valori.begin() + 1, valori.end()));
    if (!scritto.ok)
        return scritto;
    // Read back, so that the options in memory are exactly what the file holds
    // (a character outside the code page is stored as "?").
    return LeggiOpzioni();
}

EsitoFile SalvaOpzioni()
{
    const std::array<QString, 8> valori = m1().Opzioni;
    return SalvaOpzioni(valori);
}

std::array<QString, 8> opzioniPredefinite()
{
    std::array<QString, 8> v;
    v[1] = QDir(m1().CartellaApp).filePath(QStringLiteral("Sistemi"));
    v[2] = QStringLiteral("0.5");
    v[3] = QStringLiteral("1");
    v[4] = QStringLiteral(" ");
    v[5] = QStringLiteral(" ");
    v[6] = QString();
    v[7] = QStringLiteral("N");
    return v;
}

} // namespace mb13
