/*
 * Prints the grid of integral or reduced columns as text lines under a repeated page header.
 * StampaColonne picks the columns and the resto rule from the print code, prints the report page
 * first when asked, then the header and StampaGriglia. Each band of up to 40 columns is a line of
 * coupon numbers, a line of dashes and 13 lines of signs, one per match. After three bands a new
 * page starts with the header again.
 */
#include "stampacolonne.h"

#include "codici.h"
#include "filetesto.h"
#include "modulo1.h"
#include "prospetto.h"

#include <algorithm>

namespace mb13 {

namespace {

constexpr int kColonneBanda = 40;
constexpr int kBandePagina = 3;
constexpr int kLarghezzaGruppo = 7;
const QChar kLineetta(0x2014);

QString documento(TipoStampa c)
{
    if (!stampaColonne(c))
        return QStringLiteral("Prospetto");
    const QString k = colonneRidotte(c) ? QStringLiteral("Ridotto") : QStringLiteral("Integrale");
    if (stampaProspetto(c))
        return QStringLiteral("Prospetto e ") + k;
    return k;
}

// The coupon numbers of the band starting after column i, one group of four
// columns each, on the 7-character grid of the groups.
QString rigaNumeri(int i, int n, int &schedina)
{
    // Five spaces match the signs' margin; schedina is carried by reference, so numbering
    // continues across bands.
    QString riga(5, QLatin1Char(' '));
    for (int j = 1; j <= kColonneBanda - 3; j += 4) {
        riga += QString::number(schedina++).leftJustified(kLarghezzaGruppo);
        // Stops after the group that reaches column n: for n = 10 and i = 0, j = 9 reaches 12, so
        // coupons 1, 2 and 3 are printed.
        if (i + j + 3 >= n)
            break;
    }
    return riga;
}

QString rigaLineette(int gruppi)
{
    QString riga(2, QLatin1Char(' '));
    riga.reserve(2 + gruppi * kLarghezzaGruppo);
    // Each group is 3 spaces and 4 dashes, the 7 characters of a number's field.
    for (int g = 0; g < gruppi; ++g)
        riga += QStringLiteral("   ") + QString(4, kLineetta);
    return riga;
}

// Signs of match r (0..12) of the band's columns i+1 .. min(i+40, n).
QString rigaSegni(const Colonne &c, int i, int n, int r, int resto)
{
    // Room for 5 margin spaces, 40 signs and at most ten gaps of three or four spaces.
    char buf[5 + kColonneBanda * 2 + 4];
    int k = 0;
    for (int b = 0; b < 5; ++b)
        buf[k++] = ' ';
    int posizione = 1;
    for (int col = i + 1; col <= std::min(i + kColonneBanda, n); ++col) {
        buf[k++] = c.colonna(col)[r];
        // With resto 1 a gap follows column n - 2, so the last two columns stand together: n = 9
        // prints 1-4, 5-7 and 8-9.
        if (resto == 1 && col + 2 == n) {
            for (int b = 0; b < 4; ++b)
                buf[k++] = ' ';
            posizione = 1;
        } else if (posizione == 4) {
            for (int b = 0; b < 3; ++b)
                buf[k++] = ' ';
            posizione = 1;
        } else {
            ++posizione;
        }
    }
    return QString::fromLatin1(buf, k);
}

// The grid of columns 1..n under the header titled `titolo`; `resto` = 1
// ends the last-but-one group after three columns, so that the last two
// stand together. The bar follows the bands.
void StampaGriglia(LavoroStampa &l, const Colonne &colonne, int n, int resto, const QString &titolo)
{
    Stampante &p = l.stampante();
    int banda = 1;
    int schedina = 1;
    for (int i = 0; i < n && p.ok(); i += kColonneBanda) {
        l.setValore(i);
        const int primo = schedina;
        p.setGrassetto(true);
        p.setCorsivo(true);
        p.riga(rigaNumeri(i, n, schedina));
        p.setGrassetto(false);
        p.setCorsivo(false);
        p.riga(rigaLineette(schedina - primo));
        for (int r = 0; r < kSegniColonna; ++r)
            p.riga(rigaSegni(colonne, i, n, r, resto));
        // A new page starts only when more columns follow, so the last band never leaves a page
        // holding only a header.
        if (++banda > kBandePagina && i + kColonneBanda < n) {
            p.nuovaPagina();
            banda = 1;
            StampaIntestazione(p, titolo);
        } else {
            p.aCapo();
            p.aCapo();
            p.aCapo();
        }
    }
    l.setValore(n);
}

} // namespace

void StampaIntestazione(Stampante &p, const QString &titolo)
{
    if (titolo == QLatin1String("NoIntesta")) {
        for (int i = 0; i < 6; ++i)
            p.riga(QStringLiteral(" "));
        return;
    }
    const Modulo1 &m = m1();
    p.setCarattere(QStringLiteral("Arial"));
    p.setCorsivo(true);
    p.setGrassetto(false);
    p.setDimensione(8);
    p.aCapo();
    p.aCapo();
    p.tab(11);
    p.stampa(QStringLiteral("Nome File: "));
    p.setGrassetto(true);
    p.stampa(m.NomeSistema + QStringLiteral(".pro"));
    p.setGrassetto(false);
    if (valoreNumerico(m.NumConcorso.testo()) > 0)
        p.stampa(QStringLiteral("      Concorso ") + m.NumConcorso.testo() + QStringLiteral(" del ")
                 + m.DataConcorso.testo());
    p.stampa(QStringLiteral("     ") + titolo);
    const QString pagina = QStringLiteral("Pagina ") + testoNumero(p.pagina());
    p.tab(145 - int(pagina.size()));
    p.riga(pagina);
    p.setCarattere(QStringLiteral("Courier New"));
    p.setDimensione(12);
    p.setCorsivo(false);
    p.riga(QStringLiteral("     ") + QString(67, kLineetta));
    p.aCapo();
    p.aCapo();
}

Esito StampaColonne(TipoStampa codice, AmbienteStampa &a)
{
    const DatiLavoro dati{documento(codice), QStringLiteral("Stampa in corso... Attendere !"), true};
    return eseguiLavoroStampa(a, dati, [codice](LavoroStampa &l) {
        if (stampaProspetto(codice))
            StampaProspetto(l.stampante(), codice);
        if (!stampaColonne(codice))
            return;
        const Modulo1 &m = m1();
        const bool intera = !colonneRidotte(codice);
        const Colonne &colonne = intera ? m.ColInt : m.ColRid;
        const int n = colonne.numero();
        // Integral columns take their remainder from n; reduced ones use the stored RestoSchedine,
        // and only a value of 1 changes the grid.
        const int resto = intera ? n % 4 : m.RestoSchedine;
        const QString titolo = (intera ? QStringLiteral("Integrale") : QStringLiteral("Ridotto")) + testoNumero(n)
                               + QStringLiteral(" colonne");
        StampaIntestazione(l.stampante(), titolo);
        l.setMassimo(n);
        StampaGriglia(l, colonne, n, resto, titolo);
    });
}

} // namespace mb13
