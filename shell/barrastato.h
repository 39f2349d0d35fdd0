#pragma once
// Status-bar updaters, window placing and the time formatter.

#include <QLocale>
#include <QString>
#include <cstdint>

namespace mb13 {

// The system's separators of the number formats: Italian, "." between
// thousands and "," before the decimals.
const QLocale &localeNumeri();
// "#,###,##0", "##,###,###,##0.00" and "###,##0.00".
QString formatoConteggio(std::int64_t n);
QString formatoImporto(double v); // two decimals
// The fixed rate of the lira to the euro.
inline constexpr double kLirePerEuro = 1936.27;
// Euro to lire, rounded half to even. 64 bits: the largest systems exceed 2^31 lire.
std::int64_t inLire(double euro);

double prezzoColonna(); // option 2 as a number, 0 when it is not one

void AggiornaBarraStato();
void AggiornaBarraStatoRid();

// Round half to even, as the placing procedures round the main window's size.
double arrotondaPari(double x);
// Top and Left in twips for a window of the given size, from the main window's size.
double CentraTop(double altezzaPrincipale, double altezza);
double CentraLeft(double larghezzaPrincipale, std::int16_t larghezza);

QString FormattaTempo(std::int32_t secondi);

} // namespace mb13
