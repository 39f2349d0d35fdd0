/*
 * Fills a DidascaliePresenta from the shared state: the match captions, then the integral block
 * and the reduced block. A block with no columns sets only its "Non Presente" label and leaves the
 * rest at their defaults. Multi-line captions are built as string lists joined by line breaks.
 * Name and value lists must therefore keep the same order and length.
 */
#include "presenta.h"

#include "barrastato.h"
#include "filetesto.h"
#include "modulo1.h"
#include "riassunto.h"

#include <QStringList>

namespace mb13 {

namespace {

const QString kNonPresente = QStringLiteral("Non Presente");

QString righe(const QStringList &l)
{
    return l.join(QLatin1Char('\n'));
}

// n lines holding one dash each: n = 3 gives "-\n-\n-", one dash beside each name line.
QString lineette(int n)
{
    return righe(QStringList(n, QStringLiteral("-")));
}

// "min...max" of a condition's pair, or empty for a kind not enabled.
QString intervallo(int casella, int min)
{
    // The bounds are Condizioni[min] and Condizioni[min + 1]: min = 13 reads indices 13 and 14.
    if (!tipoAbilitato(casella))
        return {};
    const auto &c = m1().Condizioni;
    return testoIntero(c[std::size_t(min)].numero()) + QStringLiteral("...")
        + testoIntero(c[std::size_t(min + 1)].numero());
}

// The three sign lines of a kind: blank lines, not empty ones, when it is off.
QStringList intervalliSegni(int casella, int primo)
{
    if (!tipoAbilitato(casella))
        return QStringList(3, QStringLiteral(" "));
    // The three pairs start at primo, primo + 2 and primo + 4: primo = 1 reads indices 1..6, for
    // the signs 1, X and 2 in the order of their name lines.
    return {intervallo(casella, primo), intervallo(casella, primo + 2), intervallo(casella, primo + 4)};
}

// Every active sequence ends its line but the seventh, so a list without
// the seventh ends with a line break.
QString sequele()
{
    QString t = QStringLiteral(" Sequele Escluse:\n");
    for (const SequelaAttiva &s : sequeleAttive()) {
        t += QStringLiteral("   ") + s.segni + QStringLiteral(" in campo ") + s.partite;
        if (s.riga < 7)
            t += QLatin1Char('\n');
    }
    return t;
}

void partite(DidascaliePresenta &d)
{
    const Modulo1 &m = m1();
    // Partite is read at the same index i as the labels, so index 0 of each array stays empty.
    for (std::size_t i = 1; i <= 13; ++i) {
        const Partita p(m.Partite[i]);
        d.lblCa[i] = QLatin1Char(' ') + p.casa();
        d.lblFc[i] = QLatin1Char(' ') + p.ospite();
        // The blanks are removed from the forecast so its signs stand packed together.
        d.lblPro[i] = QLatin1Char(' ') + p.segni().remove(QLatin1Char(' '));
    }
}

void integrale(DidascaliePresenta &d, double prezzo)
{
    const Modulo1 &m = m1();
    if (m.NumColInt() < 1) {
        d.lblINT1 = kNonPresente;
        return;
    }
    // Five dashes for the five lines of lblINT1 and lblVAL1, three for each sign block.
    d.lbl1[0] = lineette(5);
    d.lbl1[1] = d.lbl1[2] = lineette(3);
    d.lblINT1 = righe({QStringLiteral("Fisse"), QStringLiteral("Doppie"), QStringLiteral("Triple"),
                       QStringLiteral("Colonne"), QStringLiteral("Costo (\u20ac)")});
    d.lblVAL1 = righe({testoIntero(m.NumFisse), testoNumero(m.NumDoppie), testoNumero(m.NumTriple),
                       testoNumero(m.NumColInt()), testoNumero(m.NumColInt() * prezzo)});
    d.lblINT2 = righe({QStringLiteral("Segni 1"), QStringLiteral("Segni X"), QStringLiteral("Segni 2")});
    d.lblVAL2 = righe({testoIntero(m.Segni1), testoNumero(m.SegniX), testoNumero(m.Segni2)});
    d.lblINT3 = righe({QStringLiteral("Segni 1 Fissi"), QStringLiteral("Segni X Fissi"),
                       QStringLiteral("Segni 2 Fissi")});
    d.lblVAL3 = righe({testoIntero(m.Segni1Fissi), testoNumero(m.SegniXFissi), testoNumero(m.Segni2Fissi)});
}

void ridotto(DidascaliePresenta &d, double prezzo)
{
    const Modulo1 &m = m1();
    if (m.NumColRid() < 1) {
        d.lblRID1 = kNonPresente;
        return;
    }
    const double n = m.NumColRid();
    // Six dashes for the six lines of lblRID1 and lblVRID1, seven for the seven lines of lblRID2
    // and lblRID3.
    d.lbl1[3] = lineette(6);
    d.lbl1[4] = d.lbl1[5] = lineette(7);
    d.lblRID1 = righe({QStringLiteral("Colonne"), QStringLiteral("Costo (\u20ac)"), QStringLiteral("Riduzione"),
                       QStringLiteral("Quote"), QStringLiteral("Carat. (\u20ac)"), QStringLiteral("Schedine")});
    d.lblVRID1 = righe({testoIntero(n), testoNumero(n * prezzo),
                        testoNumero(percentualeRiduzione()) + QStringLiteral(" %"), testoNumero(m.Quote),
                        formatoImporto(costoQuota(prezzo)), testoNumero(m.NumSchedine)});
    d.lblRID2 = righe({QStringLiteral("Segni 1"), QStringLiteral("Segni X"), QStringLiteral("Segni 2"),
                       QStringLiteral("Interr."), QStringLiteral("Simmetrie"), QStringLiteral("Paralleli"),
                       QStringLiteral("Paral. P3")});
    d.lblRID3 = righe({QStringLiteral("Cons. 1"), QStringLiteral("Cons. X"), QStringLiteral("Cons. 2"),
                       QStringLiteral("Int. Cons."), QStringLiteral("Sim. Cons."), QStringLiteral("Par. Cons."),
                       QStringLiteral("P3 Cons.")});
    // Three sign ranges followed by the interruption, symmetry, parallel and P3 pairs, which start
    // at 13, 17, 21 and 46. A disabled kind still yields a line, so the seven values stay beside
    // their seven names.
    d.lblVRID2 = righe(intervalliSegni(ckSegniMinMax, 1)
                       + QStringList{intervallo(ckInt, 13), intervallo(ckSim, 17), intervallo(ckPar, 21),
                                     intervallo(ckParalleliP3, 46)});
    // The consecutive counterparts: the sign pairs from index 7 to 12 and the other pairs at 15,
    // 19, 23 and 48.
    d.lblVRID3 = righe(intervalliSegni(ckSegniCons, 7)
                       + QStringList{intervallo(ckInt, 15), intervallo(ckSim, 19), intervallo(ckPar, 23),
                                     intervallo(ckParalleliP3, 48)});
    // With the sequences kind off, LblSeqCamp keeps its empty default.
    if (tipoAbilitato(ckSequele))
        d.LblSeqCamp = sequele();
}

} // namespace

DidascaliePresenta didascaliePresenta()
{
    const Modulo1 &m = m1();
    // The price is read once, so that both blocks work out their costs at the same price.
    const double prezzo = prezzoColonna();
    DidascaliePresenta d;
    d.didascalia = m.NomeSistema + QStringLiteral(" - Propriet\u00e0");
    partite(d);
    integrale(d, prezzo);
    ridotto(d, prezzo);
    // Printing is offered when either the reduced or the integral count is nonzero.
    d.stampaAbilitata = m.NumColRid() != 0 || m.NumColInt() != 0;
    return d;
}

} // namespace mb13
