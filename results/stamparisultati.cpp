/*
 * Draws the one-page A4 portrait sheet of a contest's final results, measured in millimetres.
 * StampaPaginaRisultati calls the steps in a fixed order: the contest heading, the green-and-grey
 * frame, the heading boxes (contest number, optional logo, "Pro.", "Risultati", "Col. Vinc."),
 * then one row per match with teams, forecast, score and result sign, then the points and the
 * prize amounts. titoli measures the heading labels into Larghezze, and partite uses those widths
 * to centre its columns under them while it counts the points. StampaRisultati runs the page as a
 * print job.
 */
#include "stamparisultati.h"

#include "barrastato.h"
#include "modulo1.h"

namespace mb13 {

namespace {

constexpr Colore rgb(int r, int g, int b)
{
    // Packs the channels with red in the high byte: rgb(80, 180, 100) is 0x50B464.
    return Colore((r << 16) | (g << 8) | b);
}

constexpr Colore kNero = 0;
constexpr Colore kRosso = rgb(255, 0, 0);
constexpr Colore kBlu = rgb(0, 0, 255);
constexpr Colore kVerde = rgb(80, 180, 100);
constexpr Colore kVerdeNumero = rgb(90, 170, 110);
constexpr Colore kGrigio20 = rgb(20, 20, 20);
constexpr Colore kGrigio40 = rgb(40, 40, 40);
constexpr Colore kGrigio50 = rgb(50, 50, 50);

// The pen widths of the page are printer pixels of a 600-dpi printer.
constexpr double mmPixel(double pixel)
{
    // 600 pixels to 25.4 mm: a 6-pixel pen is 0.254 mm wide.
    return pixel * 25.4 / 600.0;
}

// The frame and the boxes of the headings, from y = 40 (frame) and y = 41
// (boxes) down to the rule under the headings.
constexpr double kAltoCornice = 40, kBassoCornice = 190;
constexpr double kAltoTitoli = 41, kBassoTitoli = 70;
// The amounts end here: a fixed place on the A4 page, right of their labels
// and inside the frame, whatever height the printer reports.
constexpr double kFineImporti = 150;

// The widths the columns are centred on, measured once in their headings' fonts.
struct Larghezze {
    // Filled by titoli after printing each label in its own font; partite and puntiPagina centre
    // columns on them.
    double concorso = 0; // "CONCORSO", Arial 10
    double pro = 0;      // "Pro.", Arial 12 bold
    double risultati = 0;
    double vinc = 0;
};

void carattere(Stampante &p, const QString &nome, double punti, bool grassetto)
{
    p.setCarattere(nome);
    p.setDimensione(punti);
    p.setGrassetto(grassetto);
}

void arial(Stampante &p, double punti, bool grassetto)
{
    carattere(p, QStringLiteral("Arial"), punti, grassetto);
}

void testoA(Stampante &p, double x, double y, const QString &t)
{
    p.setX(x);
    p.setY(y);
    p.stampa(t);
}

void centrato(Stampante &p, double centro, double y, const QString &t)
{
    // The width is measured in the current font, so the font must be set before the call.
    testoA(p, centro - p.larghezzaTesto(t) / 2, y, t);
}

void tratto(Stampante &p, double pixel, Colore c)
{
    p.setTratto({c, mmPixel(pixel), false, 0});
}

// The box and the three rules of the frame.
void cornice(Stampante &p, double w)
{
    // The frame is inset 20 mm from each side of the printable width, and the rule at y = 72 lies
    // just below the heading boxes, which end at 70.
    p.rettangolo({20, kAltoCornice}, {w - 20, kBassoCornice});
    p.linea({20, 72}, {w - 20, 72});
}

void regole(Stampante &p, double w)
{
    p.linea({20, 155}, {w - 20, 155});
    p.linea({20, 165}, {w - 20, 165});
}

void intestazione(Stampante &p, const VociRisultati &voci, double w)
{
    carattere(p, QStringLiteral("Times New Roman"), 12, false);
    p.setColoreTesto(kNero);
    testoA(p, 10, 5, QStringLiteral("Concorso n. "));
    p.setGrassetto(true);
    p.stampa(voci[kVoceConcorso]);
    p.setGrassetto(false);
    p.stampa(QStringLiteral(" del ") + voci[kVoceData]);

    carattere(p, QStringLiteral("Tahoma"), 16, true);
    centrato(p, w / 2, 25, QStringLiteral("Partite del ") + voci[kVoceData]);
}

void telaio(Stampante &p, double w)
{
    // Each line is drawn twice, first with wide green pens and then with a 1-pixel dark grey pen
    // along the same path, giving a thin dark line inside a green band.
    tratto(p, 6, kVerde);
    cornice(p, w);
    tratto(p, 8, kVerde);
    regole(p, w);
    tratto(p, 1, kGrigio20);
    cornice(p, w);
    regole(p, w);
    tratto(p, 1, kGrigio40);
    // This short rule separates the prize-pool line (y = 168) from the quota lines (176 and 182),
    // across the span from the labels at x = 50 to where the amounts end at 150.
    p.linea({49, 174}, {150, 174});
    tratto(p, 1, kGrigio50);
    // Between matches 3/4, 6/7 and 9/10.
    for (double y : {93.0, 111.0, 129.0})
        p.linea({20, y}, {w - 20, y});
}

void casellaTitolo(Stampante &p, double da, double a, Colore c)
{
    tratto(p, 1, c);
    p.rettangolo({da, kAltoTitoli}, {a, kBassoTitoli});
}

Larghezze titoli(Stampante &p, const VociRisultati &voci, const QString &logo)
{
    Larghezze c;
    arial(p, 10, false);
    p.setColoreTesto(kNero);
    testoA(p, 23, 45, QStringLiteral("CONCORSO"));
    c.concorso = p.larghezzaTesto(QStringLiteral("CONCORSO"));
    // The box leaves 2 mm on each side of the label printed at x = 23.
    casellaTitolo(p, 21, 25 + c.concorso, kGrigio20);

    arial(p, 44, true);
    p.setColoreTesto(kVerdeNumero);
    // The contest number and, in partite, the match numbers are centred on the same axis as the
    // "CONCORSO" label.
    centrato(p, 23 + c.concorso / 2, 51, voci[kVoceConcorso].trimmed());

    casellaTitolo(p, 47, 127, kGrigio20);
    if (!logo.isEmpty())
        p.immagine({51, 44}, logo);

    arial(p, 12, true);
    p.setColoreTesto(kBlu);
    testoA(p, 166, 52, QStringLiteral("Pro."));
    c.pro = p.larghezzaTesto(QStringLiteral("Pro."));
    casellaTitolo(p, 164, 168 + c.pro, kBlu);

    // Only the colour changes, so "Risultati" and the column heading after it stay in Arial 12
    // bold.
    p.setColoreTesto(kNero);
    testoA(p, 129, 52, QStringLiteral("Risultati"));
    c.risultati = p.larghezzaTesto(QStringLiteral("Risultati"));
    casellaTitolo(p, 128, 130 + c.risultati, kGrigio20);

    testoA(p, 150, 50, QStringLiteral(" Col."));
    testoA(p, 150, 54, QStringLiteral("Vinc."));
    // The two-line heading is measured on "Vinc." only.
    c.vinc = p.larghezzaTesto(QStringLiteral("Vinc."));
    casellaTitolo(p, 148, 152 + c.vinc, kGrigio20);
    return c;
}

double altoRiga(int i)
{
    // Row 1 sits at y = 76 and row 13 at y = 148, above the rule at 155.
    return 70 + 6 * i;
}

// The rows column by column; the points of the page.
int partite(Stampante &p, const VociRisultati &voci, const Larghezze &c)
{
    // The forecast is centred on the width of "Pro." measured in Arial 12 bold, but printed in
    // this Arial 10.
    arial(p, 10, false);
    p.setColoreTesto(kNero);
    for (int i = 1; i <= 13; ++i)
        centrato(p, 23 + c.concorso / 2, altoRiga(i), QString::number(i));

    int punti = 0;
    for (int i = 1; i <= 13; ++i) {
        const Partita partita(m1().Partite[std::size_t(i)]);
        testoA(p, 48, altoRiga(i), partita.casa().trimmed());
        testoA(p, 86, altoRiga(i), QStringLiteral("-") + partita.ospite().trimmed());
        const QString pronostico = pronosticoPartita(partita);
        const bool preso = segnoAPunto(voci[std::size_t(voceSegno(i))], pronostico);
        punti += preso ? 1 : 0;
        // A forecast that misses its result sign is printed in red; a hit adds one point to the
        // page total.
        p.setColoreTesto(preso ? kNero : kRosso);
        centrato(p, 166 + c.pro / 2, altoRiga(i), pronostico);
        p.setColoreTesto(kNero);
    }

    for (int i = 1; i <= 13; ++i)
        centrato(p, 129 + c.risultati / 2, altoRiga(i), voci[std::size_t(vocePunteggio(i))].trimmed());

    arial(p, 10, true);
    for (int i = 1; i <= 13; ++i)
        centrato(p, 150 + c.vinc / 2, altoRiga(i), voci[std::size_t(voceSegno(i))].trimmed());
    return punti;
}

void puntiPagina(Stampante &p, int punti, const Larghezze &c)
{
    // A page with no points prints neither the label nor a number.
    if (punti == 0)
        return;
    arial(p, 10, false);
    testoA(p, 156, 157, QStringLiteral("Punti"));
    p.setGrassetto(true);
    centrato(p, 165 + c.vinc / 2, 157, QString::number(punti));
}

void importo(Stampante &p, double y, const QString &etichetta, bool etichettaGrassetto, const QString &testo)
{
    p.setGrassetto(etichettaGrassetto);
    testoA(p, 50, y, etichetta);
    p.setGrassetto(true);
    // Amounts are right-aligned: each starts at kFineImporti minus its printed width in bold.
    const QString t = importoStampato(testo);
    testoA(p, kFineImporti - p.larghezzaTesto(t), y, t);
}

void montepremi(Stampante &p, const VociRisultati &voci)
{
    arial(p, 10, false);
    p.setColoreTesto(kNero);
    importo(p, 168, QStringLiteral("Montepremi"), true, voci[kVoceMontepremi]);
    const QString quote = QStringLiteral("Quote per n. ");
    importo(p, 176, quote + voci[kVoceVinciteI].trimmed() + QStringLiteral(" vincite di Iª categoria"), false,
            voci[kVoceQuoteI]);
    importo(p, 182, quote + voci[kVoceVinciteII].trimmed() + QStringLiteral(" vincite di IIª categoria"), false,
            voci[kVoceQuoteII]);
}

} // namespace

QString importoStampato(const QString &testo)
{
    // Empty text stays empty. A text that localeNumeri cannot read as a number is printed as it
    // was typed, blanks trimmed.
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return t;
    bool ok = false;
    const double v = localeNumeri().toDouble(t, &ok);
    return ok ? formatoImporto(v) : t;
}

void StampaPaginaRisultati(Stampante &p, const VociRisultati &voci, const QString &logo)
{
    p.setFormato(FormatoCarta::A4);
    p.setOrientamento(Orientamento::Verticale);
    p.setScala(ScalaStampa::Millimetri);
    // The width is read after the format, orientation and scale are set, so it is in millimetres
    // of A4 portrait.
    const double w = p.larghezzaStampabile();
    intestazione(p, voci, w);
    telaio(p, w);
    const Larghezze c = titoli(p, voci, logo);
    const int punti = partite(p, voci, c);
    puntiPagina(p, punti, c);
    montepremi(p, voci);
    // The page ends by returning the printer's scale to twips.
    p.setScala(ScalaStampa::Twips);
}

Esito StampaRisultati(AmbienteStampa &a, const VociRisultati &voci, const QString &logo)
{
    DatiLavoro dati;
    dati.documento = QStringLiteral("Risultati Finali");
    dati.dialogo = false;
    return stampaFallita(
        eseguiLavoroStampa(a, dati, [&](LavoroStampa &l) { StampaPaginaRisultati(l.stampante(), voci, logo); }));
}

} // namespace mb13
