/*
 * Builds the system report page as data from the shared state in m1(): the title, the Arial 10
 * lines, the match table and the footer. componiProspetto puts in the file name and the integral
 * system, and for some print codes the reduced system block with its conditions. Lines are made
 * with riga and the style helpers and are mostly appended through continua. continua merges a line
 * into an open previous line, so a heading such as "CONDIZIONI:" shares its line with the first
 * thing printed after it. Condition bounds are read from Condizioni through limite and elenco.
 */
#include "datiprospetto.h"

#include "barrastato.h"
#include "codici.h"
#include "filetesto.h"
#include "modulo1.h"
#include "riassunto.h"

#include <algorithm>

namespace mb13 {

namespace {

// Tab columns of the page, all from one base column.
constexpr int kBase = 35;
// With kBase 35, the tabs come out as titles 8, conditions 33, counts 34, values 35, sequence
// signs 54 and sequence fields 74.
constexpr int kTabTitoli = kBase - 27;
constexpr int kTabCondizioni = kBase - 2;
constexpr int kTabConteggi = kBase - 1; // a number text's leading blank puts its digits at kBase
constexpr int kTabValori = kBase;
constexpr int kTabSegniSequela = kBase + 19;
constexpr int kTabCampiSequela = kBase + 39;

// The long dash draws the match table's outer rules; the medium dash draws the divisors between
// groups of matches.
const QChar kLineettaLunga(0x2014);
const QChar kLineettaMedia(0x2013);

PezzoProspetto grassetto(int tab, const QString &t)
{
    return {tab, t, true, false};
}
PezzoProspetto normale(int tab, const QString &t)
{
    return {tab, t, false, false};
}
PezzoProspetto corsivo(int tab, const QString &t)
{
    return {tab, t, false, true};
}

RigaProspetto riga(std::vector<PezzoProspetto> pezzi, bool aperta = false)
{
    return {std::move(pezzi), aperta};
}

// An open last line takes the next line's pieces in; otherwise the line is new.
void continua(std::vector<RigaProspetto> &righe, RigaProspetto r)
{
    if (!righe.empty() && righe.back().aperta) {
        RigaProspetto &ultima = righe.back();
        ultima.pezzi.insert(ultima.pezzi.end(), r.pezzi.begin(), r.pezzi.end());
        // The merged line takes the newcomer's open flag. With only sequences enabled, the open
        // "Sequele escluse:" joins the open "CONDIZIONI:" line and leaves it open for the first
        // sequence.
        ultima.aperta = r.aperta;
    } else {
        righe.push_back(std::move(r));
    }
}

QString costo(double euro)
{
    return QStringLiteral("\u2022 Costo : ") + formatoImporto(euro) + QStringLiteral(" \u20ac   (")
        + formatoImporto(euro * kLirePerEuro) + QStringLiteral(" lire)");
}

// The bounds are 0 to 255 as the editors store them; a damaged store cannot
// make the list run on without end.
int limite(int indice)
{
    // Truncated to int after clamping, so a stored 3.7 lists from 3.
    return int(std::clamp(m1().Condizioni[std::size_t(indice)].numero(), 0.0, 255.0));
}

QString elenco(int da, int a)
{
    // Callers pass a pair of indices, the minimum at da and the maximum right after it.
    return ElencaValori(limite(da), limite(a));
}

// A kind with two lists, each of the pair of bounds from `min`: the bold
// label and its list, then the italic one.
RigaProspetto coppia(const QString &etichetta, int min, const QString &seconda, int minCons)
{
    return riga({grassetto(kTabCondizioni, etichetta), normale(0, elenco(min, min + 1)), corsivo(0, seconda),
                 normale(0, elenco(minCons, minCons + 1))});
}

void condizioniSegni(std::vector<RigaProspetto> &righe)
{
    const bool minMax = tipoAbilitato(ckSegniMinMax);
    const bool cons = tipoAbilitato(ckSegniCons);
    const char *segni[] = {"1", "X", "2"};
    for (int s = 0; s < 3; ++s) {
        const QString segno = QLatin1String(segni[s]);
        // s 0 ("1") uses bounds 1,2 and consecutive bounds 7,8; "X" uses 3,4 and 9,10; "2" uses
        // 5,6 and 11,12.
        const int min = 1 + 2 * s;
        const int minCons = 7 + 2 * s;
        // Both kinds share one line; with neither enabled, that sign adds nothing.
        if (minMax && cons) {
            continua(righe, coppia(QStringLiteral("Segni ") + segno + QStringLiteral(" :"), min,
                                   QStringLiteral("  consecutivi :"), minCons));
        } else if (minMax) {
            continua(righe, riga({grassetto(kTabCondizioni, QStringLiteral("Segni ") + segno + QStringLiteral(" :")),
                                  normale(0, elenco(min, min + 1))}));
        } else if (cons) {
            continua(righe, riga({grassetto(kTabCondizioni,
                                            QStringLiteral("Segni ") + segno + QStringLiteral(" consecutivi :")),
                                  normale(0, elenco(minCons, minCons + 1))}));
        }
    }
}

void sequele(std::vector<RigaProspetto> &righe)
{
    // Left open so the first active sequence continues on its line; with none active, whatever is
    // printed next closes it.
    continua(righe, riga({grassetto(kTabCondizioni, QStringLiteral("Sequele escluse:"))}, true));
    for (const SequelaAttiva &s : sequeleAttive()) {
        continua(righe, riga({normale(kTabSegniSequela, s.segni),
                              corsivo(kTabCampiSequela, QStringLiteral("in campo  ")), normale(0, s.partite)}));
    }
}

void condizioni(std::vector<RigaProspetto> &righe)
{
    // Always a new line, because bloccoRidotto's blank line before it is not open.
    righe.push_back(riga({grassetto(kTabTitoli, QStringLiteral("CONDIZIONI:"))}, true));
    condizioniSegni(righe);
    struct Tipo {
        int casella;
        const char *etichetta;
        int min;
        const char *seconda;
        int minCons;
    };
    // Each kind reads its minimum and maximum at min and min+1, and its consecutive pair at
    // minCons and minCons+1; Paralleli P3 sits at 46..49, after the sequence rows.
    static const Tipo tipi[] = {
        {ckInt, "Interruzioni :", 13, "  consecutive :", 15},
        {ckSim, "Simmetrie :", 17, "  consecutive :", 19},
        {ckPar, "Paralleli :", 21, "  consecutivi :", 23},
        {ckParalleliP3, "Paralleli P3 :", 46, "  consecutivi :", 48},
    };
    for (const Tipo &t : tipi) {
        if (tipoAbilitato(t.casella)) {
            continua(righe, coppia(QLatin1String(t.etichetta), t.min, QLatin1String(t.seconda), t.minCons));
        }
    }
    // Sequences come last, so their open heading is the final open line of the block.
    if (tipoAbilitato(ckSequele))
        sequele(righe);
}

void bloccoRidotto(std::vector<RigaProspetto> &righe, double prezzo)
{
    const Modulo1 &m = m1();
    const double n = m.NumColRid();
    // A one-blank bold line separates the integral block from the reduced one.
    righe.push_back(riga({grassetto(0, QStringLiteral(" "))}));
    righe.push_back(riga({grassetto(kTabTitoli, QStringLiteral("SISTEMA RIDOTTO:")),
                          normale(kTabConteggi, testoNumero(n) + QStringLiteral(" colonne  (Riduzione")
                                                    + testoNumero(percentualeRiduzione()) + QStringLiteral(" %)"))}));
    righe.push_back(riga({normale(kTabValori, costo(n * prezzo))}));
    righe.push_back(riga({normale(kTabValori, QStringLiteral("\u2022 Quote : ") + testoIntero(m.Quote)
                                                  + QStringLiteral(" x ") + formatoImporto(costoQuota(prezzo))
                                                  + QStringLiteral(" \u20ac"))}));
    righe.push_back(
        riga({normale(kTabValori, QStringLiteral("\u2022 Numero Schedine : ") + testoIntero(m.NumSchedine))}));
    righe.push_back(riga({normale(0, QStringLiteral(" "))}));
    condizioni(righe);
}

QString rigaPartita(int i)
{
    const Partita p(m1().Partite[std::size_t(i)]);
    // right(2) right-aligns the number in two characters: 5 gives " 5", 13 gives "13", because the
    // number text starts with a blank.
    return QStringLiteral("     ") + testoNumero(i).right(2) + QStringLiteral(". ") + p.casa()
        + QStringLiteral(" - ") + p.ospite() + QStringLiteral("  ") + p.segni()
        + QStringLiteral(" _____   _____   _____   _____");
}

QStringList tabellaPartite()
{
    const QString regola = QStringLiteral("     ") + QString(72, kLineettaLunga);
    const QString divisore = QStringLiteral("     ") + QString(72, kLineettaMedia);
    // The two leading empty strings come before the top rule; the first of them closes any line
    // left open.
    QStringList t{QString(), QString(), regola};
    for (int i = 1; i <= 13; ++i) {
        t << rigaPartita(i);
        // The divisors split the table into 1-3, 4-6, 7-9 and 10-13.
        if (i == 3 || i == 6 || i == 9)
            t << divisore;
    }
    t << regola;
    return t;
}

QStringList piede()
{
    return {QString(),
            QString(),
            QString(),
            QStringLiteral("                        Montepremi (\u20ac) _____________________"),
            QString(),
            QStringLiteral("                  Vincite I\u00aa Cat.  _______     \u20acuro _____________"),
            QString(),
            QStringLiteral("                  Vincite II\u00aa Cat. _______     \u20acuro _____________")};
}

} // namespace

QString ElencaValori(int da, int a)
{
    // Example: da 3, a 5 lists 3 and 4 with commas, then 5, giving " 3,4,5 ". With da 7 and a 5
    // the loop runs zero times, giving " 5 ".
    QString t(QLatin1Char(' '));
    for (int v = da; v <= a - 1; ++v)
        t += QString::number(v) + QLatin1Char(',');
    return t + QString::number(a) + QLatin1Char(' ');
}

Prospetto componiProspetto(TipoStampa codice)
{
    const Modulo1 &m = m1();
    // SoloProspetto drops the header space and the page break; every other code keeps both.
    const bool soloProspetto = codice == TipoStampa::SoloProspetto;
    const double prezzo = prezzoColonna();
    Prospetto p;
    p.senzaIntestazione = soloProspetto;
    p.titolo = QStringLiteral("CONCORSO ") + m.NumConcorso.testo() + QStringLiteral(" DEL ") + m.DataConcorso.testo();
    auto &r = p.righe;
    r.push_back(riga({grassetto(kTabTitoli, QStringLiteral("NOME FILE:        ")),
                      normale(kTabValori, m.NomeSistema + QStringLiteral(".pro"))}));
    r.push_back(riga({}));
    const QString matrici = testoNumero(m.NumDoppie) + QStringLiteral(" doppie ") + testoNumero(m.NumTriple)
        + QStringLiteral(" triple ");
    r.push_back(riga({grassetto(kTabTitoli, QStringLiteral("SISTEMA INTEGRALE:")), normale(kTabConteggi, matrici)}));
    r.push_back(riga({normale(kTabConteggi, testoNumero(m.NumColInt()) + QStringLiteral(" colonne"))}));
    r.push_back(riga({normale(kTabValori, costo(m.NumColInt() * prezzo))}));
    // Only these two codes show the reduced block, and only when the reduced system has columns.
    if ((soloProspetto || codice == TipoStampa::ProspettoRidotto) && m.NumColRid() > 0)
        bloccoRidotto(r, prezzo);
    p.partite = tabellaPartite();
    p.piede = piede();
    p.nuovaPagina = !soloProspetto;
    return p;
}

} // namespace mb13
