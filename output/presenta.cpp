#include "presenta.h"

#include "barrastato.h"
#include "filetesto.h"
#include "modulo1.h"

#include <QStringList>
#include <cmath>

namespace mb13 {

namespace {

const QString kNonPresente = QStringLiteral("Non Presente");

QString righe(const QStringList &l)
{
    return l.join(QLatin1Char('\n'));
}

QString lineette(int n)
{
    return righe(QStringList(n, QStringLiteral("-")));
}

QString intero(double n)
{
    return testoNumero(n).trimmed();
}

bool abilitato(int casella)
{
    return m1().Abilitazioni.testo().at(casella) == QLatin1Char('1');
}

// "min...max" of a condition's pair, or empty for a kind not enabled.
QString intervallo(int casella, int min)
{
    if (!abilitato(casella))
        return {};
    const auto &c = m1().Condizioni;
    return intero(c[std::size_t(min)].numero()) + QStringLiteral("...") + intero(c[std::size_t(min + 1)].numero());
}

// The three sign lines of a kind: blank lines, not empty ones, when it is off.
QStringList intervalliSegni(int casella, int primo)
{
    if (!abilitato(casella))
        return QStringList(3, QStringLiteral(" "));
    return {intervallo(casella, primo), intervallo(casella, primo + 2), intervallo(casella, primo + 4)};
}

// Every active sequence ends its line but the seventh, so a list without
// the seventh ends with a line break.
QString sequele()
{
    const auto &c = m1().Condizioni;
    QString t = QStringLiteral(" Sequele Escluse:\n");
    for (int r = 1; r <= 7; ++r) {
        const std::size_t base = std::size_t(25 + 3 * (r - 1));
        if (c[base + 2].testo() != QLatin1String("S"))
            continue;
        t += QStringLiteral("   ") + c[base].testo() + QStringLiteral(" in campo ") + c[base + 1].testo();
        if (r < 7)
            t += QLatin1Char('\n');
    }
    return t;
}

void partite(DidascaliePresenta &d)
{
    const Modulo1 &m = m1();
    for (std::size_t i = 1; i <= 13; ++i) {
        const TestoFisso<33> &p = m.Partite[i];
        d.lblCa[i] = QLatin1Char(' ') + p.parte(1, 15);
        d.lblFc[i] = QLatin1Char(' ') + p.parte(16, 15);
        d.lblPro[i] = QLatin1Char(' ') + p.parte(31, 3).remove(QLatin1Char(' '));
    }
}

void integrale(DidascaliePresenta &d, double prezzo)
{
    const Modulo1 &m = m1();
    if (m.NumColInt < 1) {
        d.lblINT1 = kNonPresente;
        return;
    }
    d.lbl1[0] = lineette(5);
    d.lbl1[1] = d.lbl1[2] = lineette(3);
    d.lblINT1 = righe({QStringLiteral("Fisse"), QStringLiteral("Doppie"), QStringLiteral("Triple"),
                       QStringLiteral("Colonne"), QStringLiteral("Costo (\u20ac)")});
    d.lblVAL1 = righe({intero(m.NumFisse), testoNumero(m.NumDoppie), testoNumero(m.NumTriple),
                       testoNumero(m.NumColInt), testoNumero(m.NumColInt * prezzo)});
    d.lblINT2 = righe({QStringLiteral("Segni 1"), QStringLiteral("Segni X"), QStringLiteral("Segni 2")});
    d.lblVAL2 = righe({intero(m.Segni1), testoNumero(m.SegniX), testoNumero(m.Segni2)});
    d.lblINT3 = righe({QStringLiteral("Segni 1 Fissi"), QStringLiteral("Segni X Fissi"),
                       QStringLiteral("Segni 2 Fissi")});
    d.lblVAL3 = righe({intero(m.Segni1Fissi), testoNumero(m.SegniXFissi), testoNumero(m.Segni2Fissi)});
}

void ridotto(DidascaliePresenta &d, double prezzo)
{
    const Modulo1 &m = m1();
    if (m.NumColRid < 1) {
        d.lblRID1 = kNonPresente;
        return;
    }
    const double n = m.NumColRid;
    // A reduced system always comes from integral columns and has a share;
    // the guards keep a damaged state from dividing by zero.
    const double percentuale = m.NumColInt > 0 ? std::floor(n * 100 / m.NumColInt) : 0;
    const double quota = m.Quote > 0 ? n * prezzo / m.Quote : 0;
    d.lbl1[3] = lineette(6);
    d.lbl1[4] = d.lbl1[5] = lineette(7);
    d.lblRID1 = righe({QStringLiteral("Colonne"), QStringLiteral("Costo (\u20ac)"), QStringLiteral("Riduzione"),
                       QStringLiteral("Quote"), QStringLiteral("Carat. (\u20ac)"), QStringLiteral("Schedine")});
    d.lblVRID1 = righe({intero(n), testoNumero(n * prezzo), testoNumero(percentuale) + QStringLiteral(" %"),
                        testoNumero(m.Quote), formatoImporto(quota), testoNumero(m.NumSchedine)});
    d.lblRID2 = righe({QStringLiteral("Segni 1"), QStringLiteral("Segni X"), QStringLiteral("Segni 2"),
                       QStringLiteral("Interr."), QStringLiteral("Simmetrie"), QStringLiteral("Paralleli"),
                       QStringLiteral("Paral. P3")});
    d.lblRID3 = righe({QStringLiteral("Cons. 1"), QStringLiteral("Cons. X"), QStringLiteral("Cons. 2"),
                       QStringLiteral("Int. Cons."), QStringLiteral("Sim. Cons."), QStringLiteral("Par. Cons."),
                       QStringLiteral("P3 Cons.")});
    d.lblVRID2 = righe(intervalliSegni(ckSegniMinMax, 1)
                       + QStringList{intervallo(ckInt, 13), intervallo(ckSim, 17), intervallo(ckPar, 21),
                                     intervallo(ckParalleliP3, 46)});
    d.lblVRID3 = righe(intervalliSegni(ckSegniCons, 7)
                       + QStringList{intervallo(ckInt, 15), intervallo(ckSim, 19), intervallo(ckPar, 23),
                                     intervallo(ckParalleliP3, 48)});
    if (abilitato(ckSequele))
        d.LblSeqCamp = sequele();
}

} // namespace

DidascaliePresenta didascaliePresenta()
{
    const Modulo1 &m = m1();
    const double prezzo = prezzoColonna();
    DidascaliePresenta d;
    d.didascalia = m.NomeSistema + QStringLiteral(" - Propriet\u00e0");
    partite(d);
    integrale(d, prezzo);
    ridotto(d, prezzo);
    d.stampaAbilitata = m.NumColRid != 0 || m.NumColInt != 0;
    return d;
}

} // namespace mb13
