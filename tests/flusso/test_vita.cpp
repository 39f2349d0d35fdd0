// A system's whole life through the pieces that build it: the forecast and
// its integral system, the conditions stored by their editors, the reduction
// and its commit, the merge, the check against a winning column, and the
// files that keep it. Each step is checked against an independent count over
// the integral columns, so a fault where two pieces meet (an order, a bound
// read from the wrong element, a kind applied that is not enabled) shows.
#include "accorpa.h"
#include "ambiente.h"
#include "comandisistema.h"
#include "filesistema.h"
#include "spoglio.h"

#include <QFileInfo>
#include <bit>
#include <map>

namespace mb13::test {
namespace {

struct CasoVita {
    const char *nome;
    CasellePronostico (*caselle)();
    int colonne;
    int fisse, doppie, triple;
    bool accorpabile; // the reduced columns leave pairs to merge
};

class Vita : public AmbienteFlusso, public ::testing::WithParamInterface<CasoVita> {};

// With doubles and triples together two neighbouring integral columns differ
// at two matches at least (the first double and the first triple), so the
// mixed forecast merges nothing; the forecast of doubles does.
INSTANTIATE_TEST_SUITE_P(Pronostici, Vita,
                         ::testing::Values(CasoVita{"misto", pronosticoMisto, 288, 6, 5, 2, false},
                                           CasoVita{"doppie", pronosticoDoppie, 128, 6, 7, 0, true}),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_P(Vita, ForecastConditionsReductionMergeCheckSaveAndOpen)
{
    const CasoVita &caso = GetParam();
    Modulo1 &m = m1();
    sistemaConPartite();
    const CasellePronostico caselle = caso.caselle();
    ASSERT_TRUE(ControllaPronostico(caselle).ok());
    ASSERT_TRUE(pronosticoCambiato(caselle));
    ConfermaPronostico(caselle, progresso);

    // The integral system, in the order every later step inherits.
    const QStringList integrali = colonneAttese(caselle);
    ASSERT_EQ(integrali.size(), caso.colonne);
    EXPECT_EQ(m.NumColInt(), caso.colonne);
    EXPECT_EQ(testi(m.ColInt, m.ColInt.numero()), integrali);
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(m.Partite[std::size_t(i)].parte(31, 3).trimmed(), caselle[std::size_t(i)].trimmed()) << i;
    EXPECT_EQ(std::tuple(int(m.NumFisse), int(m.NumDoppie), int(m.NumTriple)),
              std::tuple(caso.fisse, caso.doppie, caso.triple));

    condizioniDagliEditor();
    ASSERT_TRUE(dialoghi.chiamate().empty()) << dialoghi.testiMessaggi().join(QLatin1Char('|')).toStdString();

    // The data must make every enabled kind matter: each one alone rejects
    // some column that every other kind lets through.
    if (!caso.accorpabile) {
        std::map<int, int> soloDa;
        for (const QString &c : integrali) {
            const unsigned f = tipiRespinti(c);
            if (f != 0 && (f & (f - 1)) == 0)
                ++soloDa[std::countr_zero(f)];
        }
        for (int k : {ckSegniMinMax, ckSegniCons, ckInt, ckSim, ckSequele, ckParalleliP3})
            EXPECT_GT(soloDa[k], 0) << "kind " << k;
    }

    const QStringList attese = ridotteAttese();
    ASSERT_GT(attese.size(), 0);
    ASSERT_LT(attese.size(), integrali.size());
    ASSERT_TRUE(riduci());
    EXPECT_EQ(testi(m.ColRid, m.ColRid.numero()), attese);
    EXPECT_EQ(m.NumColRid(), attese.size());
    EXPECT_EQ(m.Abilitazioni.testo(), QStringLiteral("1111011"));
    EXPECT_TRUE(m.ui.barraStatoRidVisibile);
    EXPECT_EQ(m.Modificato, 1);

    // The merge stands for exactly the reduced columns, in their order.
    const EsitoAccorpa acc = Accorpa(progresso);
    ASSERT_EQ(acc.stato, EsitoAccorpa::Accorpato) << acc.esito.messaggio().toStdString();
    EXPECT_EQ(m.NumColAccorpate, acc.accorpate);
    if (caso.accorpabile) {
        EXPECT_LT(acc.accorpate, m.NumColRid());
    }
    const auto records = LeggiAccorpa(percorsoAccorpa());
    ASSERT_TRUE(records.ok());
    ASSERT_EQ(std::int32_t(records->size()), m.NumColAccorpate);
    QStringList espanse;
    for (const auto &r : *records) {
        QString a, b;
        int doppie = 0;
        for (int k = 1; k <= kSegniColonna; ++k) {
            const QString cella = r.testoCella(k);
            ASSERT_TRUE(cella.size() == 1 || cella.size() == 2) << cella.toStdString();
            a += cella[0];
            b += cella.back();
            doppie += cella.size() == 2;
        }
        ASSERT_LE(doppie, 1);
        if (doppie == 0) {
            espanse << a;
            continue;
        }
        // The two columns the record stands for, in the order the reduction left them.
        const QString prossima = attese.value(espanse.size());
        if (prossima == a)
            espanse << a << b;
        else
            espanse << b << a;
    }
    EXPECT_EQ(espanse, attese);
    EXPECT_EQ(m.ui.comandi[Voce::mnuAccorpa].testo, QStringLiteral("Dis&accorpa"));
    EXPECT_EQ(m.ui.barraStatoRid[8], QStringLiteral("Accorpate: %1").arg(acc.accorpate));

    // The check of the reduced system, also while it is merged, counts the
    // reduced columns: a winning column with a "-" and two changed matches.
    QStringList vincente;
    for (QChar s : attese.at(attese.size() / 2))
        vincente << QString(s);
    vincente[4] = QStringLiteral("-");
    vincente[0] = vincente[0] == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
    m.TipoOperazione = QStringLiteral("CRid");
    const auto daControllare = colonneDaControllare(m.TipoOperazione.testo());
    ASSERT_TRUE(daControllare);
    ASSERT_EQ(daControllare->numero(), attese.size());
    Spuntate tutte;
    tutte.fill(true);
    const Vincite vincite = Spoglio(*daControllare, ColonnaVincente(vincente), tutte);
    std::array<int, 9> contate{};
    for (const QString &c : attese) {
        int punti = 0;
        for (int i = 0; i < 13; ++i)
            punti += c[i] == vincente[i][0];
        if (punti >= 6)
            ++contate[std::size_t(14 - punti)];
    }
    EXPECT_EQ(contate[1], 0);
    EXPECT_GT(contate[2] + contate[3], 0);
    for (int k = 1; k <= 8; ++k) {
        ASSERT_TRUE(vincite[std::size_t(k)].has_value()) << k;
        EXPECT_EQ(*vincite[std::size_t(k)], contate[std::size_t(k)]) << "categoria " << k;
    }

    // Saved while merged, and opened again: the same system, not merged.
    ASSERT_TRUE(ComandoSalva(dialoghi));
    EXPECT_EQ(m.Modificato, 0);
    const auto partite = m.Partite;
    const auto condizioni = m.Condizioni;
    const Colonne colInt = m.ColInt, colRid = m.ColRid;
    const QString abilitazioni = m.Abilitazioni.testo();
    const auto caselleAbilita = m.ui.caselleAbilita;
    const std::uint8_t quote = m.Quote;

    AzzeraPronostico();
    sistemaConPartite(QStringLiteral("Altro"));
    const QString pro = QDir(m.Opzioni[1]).filePath(QStringLiteral("Flusso.pro"));
    ASSERT_TRUE(QFileInfo::exists(pro));
    dialoghi.file(pro);
    ASSERT_TRUE(ApriPronostico(dialoghi));
    EXPECT_EQ(m.NomeSistema, QStringLiteral("Flusso"));
    EXPECT_EQ(m.ui.didascalia, QStringLiteral("MIRALBENTO 13 - Flusso"));
    EXPECT_EQ(m.Modificato, 0);
    for (int i = 0; i <= 16; ++i)
        EXPECT_EQ(m.Partite[std::size_t(i)].testo(), partite[std::size_t(i)].testo()) << "Partite " << i;
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(m.Condizioni[std::size_t(i)] == condizioni[std::size_t(i)])
            << "Condizioni " << i << ": " << m.Condizioni[std::size_t(i)].testo().toStdString() << " / "
            << condizioni[std::size_t(i)].testo().toStdString();
    EXPECT_EQ(m.NumColInt(), caso.colonne);
    EXPECT_TRUE(m.ColInt == colInt);
    EXPECT_EQ(m.NumColRid(), attese.size());
    EXPECT_EQ(testi(m.ColRid, m.ColRid.numero()), attese);
    EXPECT_TRUE(m.ColRid == colRid);
    EXPECT_EQ(m.Abilitazioni.testo(), abilitazioni);
    EXPECT_EQ(m.ui.caselleAbilita, caselleAbilita);
    EXPECT_EQ(m.Quote, quote);
    EXPECT_EQ(std::tuple(int(m.NumFisse), int(m.NumDoppie), int(m.NumTriple)),
              std::tuple(caso.fisse, caso.doppie, caso.triple));
    verificaNonAccorpato("after the open");
    EXPECT_TRUE(m.ui.barraStatoRidVisibile);
    verificaStadio(Ridotto, true, "after the open");

    // The reopened system reduces again to the same columns.
    ASSERT_TRUE(riduci());
    EXPECT_EQ(testi(m.ColRid, m.ColRid.numero()), attese);
}

} // namespace
} // namespace mb13::test
