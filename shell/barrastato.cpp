/*
 * Fills the two status bars from the shared state and formats the numbers they show.
 * AggiornaBarraStato writes panels 2 to 6 of the main bar from the integral system and, when
 * reduced columns exist, shows the second bar and calls AggiornaBarraStatoRid, which also writes
 * NumSchedine and RestoSchedine back into the shared state. Amounts pass through formatoImporto
 * and inLire, which both round; the placing helpers and FormattaTempo stand apart from the bars.
 */
#include "barrastato.h"

#include "modulo1.h"
#include "vista.h"

#include <cfenv>
#include <cmath>

namespace mb13 {

const QLocale &localeNumeri()
{
    static const QLocale l(QLocale::Italian, QLocale::Italy);
    return l;
}

QString formatoConteggio(std::int64_t n)
{
    return localeNumeri().toString(qlonglong(n));
}

QString formatoImporto(double v)
{
    // The cents are rounded from v x 100, halves away from zero; the whole
    // cents then print exactly.
    const std::int64_t centesimi = std::llround(v * 100.0);
    // With v = 0.125, v x 100 is exactly 12.5, llround gives 13 and the text is "0,13".
    return localeNumeri().toString(double(centesimi) / 100.0, 'f', 2);
}

double arrotondaPari(double x)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless someone changed it.
    const int modo = std::fegetround();
    // The caller's mode is put back afterwards; meanwhile 2.5 gives 2 and 3.5 gives 4.
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x);
    std::fesetround(modo);
    return r;
}

std::int64_t inLire(double euro)
{
    // One euro is 1936.27 lire and prints as 1936; only a product ending exactly in .5 reaches the
    // even rule.
    return std::int64_t(arrotondaPari(euro * kLirePerEuro));
}

double prezzoColonna()
{
    return valoreNumerico(m1().Opzioni[2]);
}

void AggiornaBarraStato()
{
    Modulo1 &m = m1();
    Vista &v = vista();
    // With no integral columns, panels 2 to 5 are blanked, but the printer panel and the reduced
    // bar are still updated below.
    if (m.NumColInt() < 1) {
        for (int i = 2; i <= 5; ++i)
            v.poniPannelloStato(i, QString());
    } else {
        const double n = m.NumColInt();
        const double costo = n * prezzoColonna();
        v.poniPannelloStato(2, QStringLiteral("Colonne: ") + formatoConteggio(m.NumColInt()));
        v.poniPannelloStato(3, QStringLiteral("Costo (€): ") + formatoImporto(costo));
        v.poniPannelloStato(4, QStringLiteral("Costo (£): ") + formatoConteggio(inLire(costo)));
        v.poniPannelloStato(
            5, QStringLiteral("Fi=%1      Do=%2      Tr=%3").arg(m.NumFisse).arg(m.NumDoppie).arg(m.NumTriple));
    }
    // An empty nomeStampante leaves the printer panel blank.
    v.poniPannelloStato(6, m.nomeStampante ? m.nomeStampante() : QString());
    if (m.NumColRid() < 1) {
        v.poniBarraStatoRidVisibile(false);
    } else {
        v.poniBarraStatoRidVisibile(true);
        AggiornaBarraStatoRid();
    }
}

void AggiornaBarraStatoRid()
{
    Modulo1 &m = m1();
    Vista &v = vista();
    const std::int32_t r = m.NumColRid();
    const std::int32_t acc = m.NumColAccorpate;
    if (r < 1) {
        for (int i = 2; i <= 7; ++i)
            v.poniPannelloStatoRid(i, QString());
        v.barraRid(false, false, m.Quote);
        return;
    }
    if (acc < 1) {
        v.poniPannelloStatoRid(8, QString());
        // For a whole count this is the count divided by four, rounded up: 9 gives floor(3.15) =
        // 3, 8 gives floor(2.9) = 2.
        m.NumSchedine = std::floor(r / 4.0 + 0.9);
    } else {
        v.poniPannelloStatoRid(8, QStringLiteral("Accorpate:") + testoNumero(acc));
        m.NumSchedine = std::floor(acc / 4.0 + 0.9);
    }
    // The remainder always comes from the reduced columns, even when the slips are counted from
    // the merged ones.
    m.RestoSchedine = std::uint8_t(r % 4);
    const double costo = r * prezzoColonna();
    v.poniPannelloStatoRid(2, QStringLiteral("Colonne: ") + formatoConteggio(r));
    v.poniPannelloStatoRid(3, QStringLiteral("Costo (€): ") + formatoImporto(costo));
    v.poniPannelloStatoRid(4, QStringLiteral("Costo (£): ") + formatoConteggio(inLire(costo)));
    // A reduced system always has integral columns and at least one share once
    // it exists; the guards only keep a damaged state from dividing by zero.
    const std::int64_t perc = m.NumColInt() > 0 ? std::int64_t(std::floor(r * 100.0 / m.NumColInt())) : 0;
    // 250 reduced columns of 1000 integral ones give perc = 25, truncated, never rounded up.
    v.poniPannelloStatoRid(5, QStringLiteral("Rid. :") + testoNumero(double(perc)) + QStringLiteral(" %"));
    v.poniPannelloStatoRid(6, QStringLiteral("Quote: %1").arg(m.Quote));
    // The cost per share; with no shares the panel shows zero.
    v.poniPannelloStatoRid(7, QStringLiteral("Car. (€): ") + formatoImporto(m.Quote > 0 ? costo / m.Quote : 0.0));
    v.barraRid(true, acc >= 1, m.Quote);
}

double CentraTop(double altezzaPrincipale, double altezza)
{
    // Half the main height, rounded half to even, less half the window, then 1100 twips higher:
    // 9000 and 3000 give 4500 - 1500 - 1100 = 1900.
    return arrotondaPari(altezzaPrincipale / 2) - altezza / 2 - 1100;
}

double CentraLeft(double larghezzaPrincipale, std::int16_t larghezza)
{
    // The width is halved as a double, so an odd width keeps its half twip: 10000 and 3001 give
    // 5000 - 1500.5 = 3499.5.
    return arrotondaPari(larghezzaPrincipale / 2) - larghezza / 2.0;
}

QString FormattaTempo(std::int32_t secondi)
{
    const std::int64_t s = secondi;
    const std::int64_t h = s / 3600; // whole part; the elapsed time is never negative
    // The minutes within the hour: 3725 seconds give h = 1, m = 62 - 60 = 2, r = 5, shown as
    // "01:02:05"; hours have no upper cap.
    const std::int64_t m = s / 60 - 60 * h;
    const std::int64_t r = s % 60;
    auto due = [](std::int64_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return due(h) + QLatin1Char(':') + due(m) + QLatin1Char(':') + due(r);
}

} // namespace mb13
