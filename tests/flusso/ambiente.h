#pragma once
// A program folder with the four databases made from the shipped schema, a
// systems folder inside it, and a named system with its matches confirmed:
// the start of a system's life, from which the tests drive it through the
// forecast, the conditions, the reduction, the merge, the check and the files.

#include "barrastato.h"
#include "comandi.h"
#include "condizioni.h"
#include "dialoghi_scriptati.h"
#include "filetesto.h"
#include "incontri.h"
#include "interfaccia_prova.h"
#include "misure.h"
#include "modulo1.h"
#include "progresso.h"
#include "pronostico.h"
#include "qt_gtest.h"
#include "riduzione.h"
#include "schema.h"
#include "sequele.h"
#include "sistema.h"
#include "stadi_comandi.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace mb13::test {

// The forecast typed into the 13 boxes: fixed signs, doubles in both orders,
// two triples, one box with a trailing blank. 2^5 x 3^2 = 288 columns.
inline CasellePronostico pronosticoMisto()
{
    return {QString(), QStringLiteral("1X"), QStringLiteral("X12"), QStringLiteral("2"), QStringLiteral("1 "),
            QStringLiteral("X2"), QStringLiteral("1X2"), QStringLiteral("X"), QStringLiteral("21"),
            QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("X"), QStringLiteral("12"),
            QStringLiteral("2X")};
}

// Fixed signs and seven doubles, no triple: 128 columns whose neighbours in
// the integral order often differ at one match only, so that a reduction of
// them leaves something to merge.
inline CasellePronostico pronosticoDoppie()
{
    return {QString(), QStringLiteral("1X"), QStringLiteral("X2"), QStringLiteral("1"), QStringLiteral("2"),
            QStringLiteral("12"), QStringLiteral("X"), QStringLiteral("1X"), QStringLiteral("2"),
            QStringLiteral("1"), QStringLiteral("X2"), QStringLiteral("X"), QStringLiteral("21"),
            QStringLiteral("2X")};
}

// The columns of a forecast in the order every later step inherits: at the
// j-th double the typed sign (c div 2^j) mod 2, at the j-th triple
// (c div 3^j) mod 3, c counted from 0.
inline QStringList colonneAttese(const CasellePronostico &caselle)
{
    std::int64_t n = 1;
    for (int i = 1; i <= 13; ++i)
        n *= caselle[std::size_t(i)].trimmed().size();
    QStringList l;
    if (n == 1)
        return l;
    for (std::int64_t c = 0; c < n; ++c) {
        QString col;
        std::int64_t p2 = 1, p3 = 1;
        for (int i = 1; i <= 13; ++i) {
            const QString s = caselle[std::size_t(i)].trimmed();
            if (s.size() == 1)
                col += s;
            else if (s.size() == 2)
                col += s[int((c / p2) % 2)], p2 *= 2;
            else
                col += s[int((c / p3) % 3)], p3 *= 3;
        }
        l << col;
    }
    return l;
}

inline QStringList testi(const Colonne &c, std::int32_t n)
{
    QStringList l;
    for (std::int32_t i = 1; i <= n; ++i)
        l << c.testo(i);
    return l;
}

// Which enabled kinds a column fails, by the measures and the bounds stored
// in Condizioni, read afresh: a bit per kind in the panel's order.
inline unsigned tipiRespinti(const QString &colonna)
{
    const QByteArray b = colonna.toLatin1();
    const MisureColonna mc = CalcolaMisure(b.constData());
    const auto &c = m1().Condizioni;
    const auto fuori = [&c](int v, int min) { return v < c[std::size_t(min)].numero() || v > c[std::size_t(min + 1)].numero(); };
    const auto &ab = test::ui().caselleAbilita;
    unsigned f = 0;
    if (ab[ckSegniMinMax] && (fuori(mc.S1, 1) || fuori(mc.SX, 3) || fuori(mc.S2, 5)))
        f |= 1u << ckSegniMinMax;
    if (ab[ckSegniCons] && (fuori(mc.SC1, 7) || fuori(mc.SCX, 9) || fuori(mc.SC2, 11)))
        f |= 1u << ckSegniCons;
    if (ab[ckInt] && (fuori(mc.IG, 13) || fuori(mc.IC, 15)))
        f |= 1u << ckInt;
    if (ab[ckSim] && (fuori(mc.SG, 17) || fuori(mc.SC, 19)))
        f |= 1u << ckSim;
    if (ab[ckPar] && (fuori(mc.PG, 21) || fuori(mc.PC, 23)))
        f |= 1u << ckPar;
    if (ab[ckSequele]) {
        for (int r = 1; r <= 7; ++r) {
            if (c[std::size_t(indiceFlag(r))].testo() != QLatin1String("S"))
                continue;
            const QString segni = c[std::size_t(indiceSegni(r))].testo().trimmed();
            const QStringList numeri = c[std::size_t(indiceNumeri(r))].testo().split(QLatin1Char('-'));
            QString estratto;
            for (const QString &n : numeri)
                estratto += colonna[n.toInt() - 1];
            if (estratto == segni)
                f |= 1u << ckSequele;
        }
    }
    if (ab[ckParalleliP3] && (fuori(mc.FG, 46) || fuori(mc.FC, 48)))
        f |= 1u << ckParalleliP3;
    return f;
}

// The enabled state of every stage-bound command against the stage; a
// confirmed changed forecast keeps "&Elabora Ridotto" as it was, hence the
// separate flag.
inline void verificaStadio(Stadio s, bool elabora, const char *dove)
{
    const StatoComandi &c = test::ui().comandi;
    for (int g = StadioVuoto; g <= StadioRidotto; ++g) {
        for (Voce v : vociDelloStadio(Stadio(g))) {
            bool atteso = g <= int(s);
            if (v == Voce::mnuElabora || v == Voce::tmElabora)
                atteso = elabora;
            EXPECT_EQ(c[v].abilitata, atteso) << dove << ": " << definizione(v).nome;
        }
    }
}

// The merge toggle as an unmerged system shows it. Without reduced columns
// the status-bar update leaves the two buttons and panel 8 as they were (both
// buttons are disabled then, and the second bar hidden); the next commit
// refreshes them, so they are checked only while there are reduced columns.
inline void verificaNonAccorpato(const char *dove)
{
    const Modulo1 &m = m1();
    EXPECT_EQ(m.NumColAccorpate, 0) << dove;
    EXPECT_EQ(test::ui().comandi[Voce::mnuAccorpa].testo, QStringLiteral("&Accorpa Colonne")) << dove;
    if (m.NumColRid() < 1) {
        EXPECT_FALSE(test::ui().barraStatoRidVisibile) << dove;
        EXPECT_FALSE(test::ui().comandi[Voce::tmAccorpa].abilitata) << dove;
        EXPECT_FALSE(test::ui().comandi[Voce::tmDisaccorpa].abilitata) << dove;
        return;
    }
    EXPECT_TRUE(test::ui().barraStatoRidVisibile) << dove;
    EXPECT_TRUE(test::ui().comandi[Voce::tmAccorpa].visibile) << dove;
    EXPECT_FALSE(test::ui().comandi[Voce::tmDisaccorpa].visibile) << dove;
    EXPECT_EQ(test::ui().barraStatoRid[8], QString()) << dove;
}

// Conditions through the editors' own "&OK" and the panel's boxes: every
// kind but the parallels enabled; the parallels' bounds would leave no
// column, and with the mixed forecast neither would the inactive sequence
// row 2 (matches 7 and 11 are fixed on "X").
inline void condizioniDagliEditor()
{
    TestiCondizioni t = testiCondizioniCorrenti();
    const auto poni = [&t](int i, int v) { t[std::size_t(i)] = QString::number(v); };
    poni(1, 2), poni(2, 6), poni(3, 2), poni(4, 6), poni(5, 3), poni(6, 7);
    poni(7, 0), poni(8, 2), poni(9, 1), poni(10, 2), poni(11, 0), poni(12, 2);
    ASSERT_TRUE(confermaCond(kModoSegni, t).ok);
    t = testiCondizioniCorrenti();
    poni(13, 8), poni(14, 12), poni(15, 3), poni(16, 9);
    ASSERT_TRUE(confermaCond(kModoInterruzioni, t).ok);
    t = testiCondizioniCorrenti();
    poni(17, 0), poni(18, 2), poni(19, 0), poni(20, 1);
    poni(21, 6), poni(22, 6), poni(23, 6), poni(24, 6);
    poni(46, 1), poni(47, 8), poni(48, 0), poni(49, 2);
    confermaCondSP(t);
    RigheSequele r = caricaSequele();
    r[1] = {QStringLiteral("12"), QStringLiteral("1-13"), QString(), true};
    r[2] = {QStringLiteral("XX"), QStringLiteral("7-11"), QString(), false};
    r[3] = {QStringLiteral("X1X"), QStringLiteral("2-6-13"), QString(), true};
    r = normalizzaSequele(r);
    ASSERT_TRUE(verificaSequele(r).ok);
    memorizzaSequele(r);
    test::ui().caselleAbilita = {true, true, true, true, false, true, true};
}

// The integral columns that no enabled kind rejects, in their order.
inline QStringList ridotteAttese()
{
    QStringList l;
    for (std::int32_t i = 1; i <= m1().NumColInt(); ++i)
        if (tipiRespinti(m1().ColInt.testo(i)) == 0)
            l << m1().ColInt.testo(i);
    return l;
}

class AmbienteFlusso : public CartellaSistema {
protected:
    AmbienteFlusso() : CartellaSistema(QDate(2026, 5, 3), QStringLiteral("Stampante")) {}
    void SetUp() override
    {
        CartellaSistema::SetUp();
        Modulo1 &m = m1();
        ASSERT_TRUE(QDir(cartella.path()).mkpath(QStringLiteral("Sistemi")));
        m.Opzioni[1] = QDir(cartella.path()).filePath(QStringLiteral("Sistemi"));
        m.Opzioni[2] = QStringLiteral("0.5");
        m.Opzioni[3] = QStringLiteral("2");
        m.Opzioni[7] = QStringLiteral("N");
        creaDatabasiSpediti(cartella.path());
        AzzeraPronostico();
    }

    // A named system with its 13 matches confirmed.
    static void sistemaConPartite(const QString &nome = QStringLiteral("Flusso"))
    {
        m1().NomeSistema = nome;
        aggiornaDidascalia();
        NomiIncontri casa, fuori;
        for (int i = 1; i <= 13; ++i) {
            casa[std::size_t(i)] = QStringLiteral("CASA %1").arg(i);
            fuori[std::size_t(i)] = QStringLiteral("FUORI %1").arg(i);
        }
        ConfermaIncontri(casa, fuori);
    }

    bool riduci()
    {
        ProgressoNullo p;
        VistaRiduzioneNulla v;
        const EsitoRiduzione e = EseguiRiduzione(test::ui().caselleAbilita, p, v);
        EXPECT_EQ(e.stato, EsitoRiduzione::Completa) << e.esito.messaggio().toStdString();
        return e.stato == EsitoRiduzione::Completa && ConfermaRiduzione(test::ui().caselleAbilita).ok();
    }

    DialoghiScriptati dialoghi;
    ProgressoNullo progresso;
};

} // namespace mb13::test
