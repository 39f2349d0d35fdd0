/*
 * Prints the report page from componiProspetto's lines. It starts with an optional header and a
 * centred bold title at 14 points. The rows follow in Arial 10, then the match and footer lines in
 * Courier New 11 without bold.
 */
#include "prospetto.h"

#include "barrastato.h"
#include "datiprospetto.h"
#include "stampacolonne.h"

namespace mb13 {

namespace {

constexpr double kTopTitolo = 1500; // twips

void stampaRiga(Stampante &p, const RigaProspetto &r)
{
    // Each piece sets its own bold, italics and tab. After the row, italics are turned off so they
    // do not carry into the next row. A row marked aperta gets no line break, so the next row
    // continues on its line.
    for (const PezzoProspetto &pezzo : r.pezzi) {
        p.setGrassetto(pezzo.grassetto);
        p.setCorsivo(pezzo.corsivo);
        if (pezzo.tab > 0)
            p.tab(pezzo.tab);
        p.stampa(pezzo.testo);
    }
    p.setCorsivo(false);
    if (!r.aperta)
        p.aCapo();
}

} // namespace

void StampaProspetto(Stampante &p, TipoStampa codice)
{
    const Prospetto pr = componiProspetto(codice);
    if (pr.senzaIntestazione)
        StampaIntestazione(p, QStringLiteral("NoIntesta"));
    p.setCarattere(QStringLiteral("Arial"));
    p.aCapo();
    p.aCapo();

    p.setDimensione(14);
    p.setGrassetto(true);
    p.setCorsivo(false);
    // x is half the printable width minus half the title's width, made even: a width of 11000 and
    // a title of 3000 give 4000.
    p.setX(arrotondaPari(p.larghezzaStampabile() / 2 - p.larghezzaTesto(pr.titolo) / 2));
    p.setY(kTopTitolo);
    p.riga(pr.titolo);
    p.aCapo();
    p.aCapo();

    p.setDimensione(10);
    for (const RigaProspetto &r : pr.righe)
        stampaRiga(p, r);

    p.setCarattere(QStringLiteral("Courier New"));
    p.setGrassetto(false);
    p.setDimensione(11);
    for (const QString &t : pr.partite)
        p.riga(t);
    for (const QString &t : pr.piede)
        p.riga(t);
    if (pr.nuovaPagina)
        p.nuovaPagina();
}

} // namespace mb13
