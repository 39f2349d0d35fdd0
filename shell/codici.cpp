/*
 * Reads the 4-character code texts back into their enums by their place in the text tables, and
 * answers what each print code prints.
 */
#include "codici.h"

#include <iterator>

namespace mb13 {

namespace {

template <typename Enum, std::size_t N>
std::optional<Enum> cerca(const char *const (&testi)[N], const QString &testo)
{
    for (std::size_t i = 0; i < N; ++i) {
        // The match is exact and case-sensitive; the index found becomes the enum value, so each
        // table must keep its enum's order.
        if (testo == QLatin1String(testi[i]))
            return Enum(i);
    }
    return std::nullopt;
}

} // namespace

std::optional<TipoStampa> tipoStampa(const QString &testo)
{
    return cerca<TipoStampa>(kTestiTipoStampa, testo);
}

std::optional<ModoColonne> modoColonne(const QString &testo)
{
    return cerca<ModoColonne>(kTestiModoColonne, testo);
}

bool stampaProspetto(TipoStampa c)
{
    return c == TipoStampa::ProspettoIntegrale || c == TipoStampa::ProspettoRidotto || c == TipoStampa::SoloProspetto;
}

bool stampaColonne(TipoStampa c)
{
    return c != TipoStampa::SoloProspetto;
}

bool colonneRidotte(TipoStampa c)
{
    return c == TipoStampa::ProspettoRidotto || c == TipoStampa::ColonneRidotto;
}

} // namespace mb13
