#pragma once
// The print codes that the print commands hand to the column print, and the
// two column modes of the viewer and of the check against the winning column.
// The shared state holds them as 4-character texts (CodiceStampa,
// ModoFinestra, TipoOperazione), and so do the command rows; a text is read
// into its enum once, by the command or window that takes it, and the prints
// take the enums. This table is the one place of their texts.

#include <QLatin1String>
#include <QString>
#include <optional>

namespace mb13 {

enum class TipoStampa {
    ProspettoIntegrale, // "SPCI": the report page, then the integral columns
    ProspettoRidotto,   // "SPCR": the report page, then the reduced columns
    SoloProspetto,      // "StPr": the report page alone
    ColonneIntegrale,   // "VCCI": the integral columns alone
    ColonneRidotto,     // "VCCR": the reduced columns alone
};

enum class ModoColonne {
    Integrale, // "CInt"
    Ridotto,   // "CRid"
};

inline constexpr const char *kTestiTipoStampa[] = {"SPCI", "SPCR", "StPr", "VCCI", "VCCR"};
inline constexpr const char *kTestiModoColonne[] = {"CInt", "CRid"};

constexpr const char *testoTipoStampa(TipoStampa c)
{
    return kTestiTipoStampa[int(c)];
}

constexpr const char *testoModo(ModoColonne m)
{
    return kTestiModoColonne[int(m)];
}

// The code or mode that a text names exactly; nothing for any other text.
std::optional<TipoStampa> tipoStampa(const QString &testo);
std::optional<ModoColonne> modoColonne(const QString &testo);

// What a print code prints.
bool stampaProspetto(TipoStampa c); // the report page
bool stampaColonne(TipoStampa c);   // a listing of columns
bool colonneRidotte(TipoStampa c);  // the reduced columns (else the integral ones)

} // namespace mb13
