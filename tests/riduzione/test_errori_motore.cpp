// A database that another program holds exclusively, as every message about
// it says it: in Italian, in the same words wherever it is met (merge,
// reduction, start-up check); the compaction at start-up leaves it alone
// without a word.

#include "accorpa.h"
#include "databaseprogramma.h"
#include "senza_attesa.h"
#include "supporto.h"

#include <functional>

namespace mb13::test {
namespace {

class DatabaseAltrui : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without the temporary folder every path below would point nowhere, so the test stops
        // here.
        ASSERT_TRUE(cartella.isValid());
        // The module is reset before the folder is set, so each test starts from the same state
        // and uses its own folder.
        reimpostaModulo1();
        m1().CartellaApp = cartella.path();
        // Puts the shipped databases into this test's folder, where each case locks one of them.
        creaDatabasiSpediti(cartella.path());
    }
    void TearDown() override { reimpostaModulo1(); }

    // Path of a named file inside the temporary folder; the name is read as Latin-1.
    QString file(const char *nome) const { return cartella.filePath(QString::fromLatin1(nome)); }

    QTemporaryDir cartella;
    const SenzaAttesaBlocco senzaAttesa;
};

TEST_F(DatabaseAltrui, EveryMessageSaysALockedDatabaseInItalian)
{
    ProgressoRegistrato progresso;
    // Each case gives a label for failure messages, the database the other connection locks, and
    // the call that must fail on it.
    const struct {
        const char *cosa;
        const char *database;
        std::function<Esito()> prova;
    } casi[] = {
        {"the merge's write", "Accorpa.mdb",
         [&] { return ScriviAccorpa(file("Accorpa.mdb"), {}, progresso); }},
        {"the merged columns' read", "Accorpa.mdb",
         [&] {
             const auto letto = LeggiAccorpa(file("Accorpa.mdb"));
             // A failed read yields its own Esito; a successful one yields a default Esito, which
             // the loop then expects to be an error.
             return letto ? Esito() : letto.esito();
         }},
        {"the reduction's run", "Ridotto.mdb",
         [&] {
             // Two matches with two signs each give 2*2 = 4 integral columns, so the run has
             // something to write.
             riempiIntegrale({QStringLiteral("1X"), QStringLiteral("X2"), QStringLiteral("1"), QStringLiteral("1"),
                              QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                              QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                              QStringLiteral("1")});
             VistaRegistrata vista;
             const EsitoRiduzione r = EseguiRiduzione(progresso, vista);
             // A locked store must make the run Fallita, not Fermata or Completa.
             EXPECT_EQ(r.stato, EsitoRiduzione::Fallita);
             return r.esito;
         }},
        {"the reduction's commit", "Ridotto.mdb", [] { return ConfermaRiduzione(); }},
        {"the start-up check", "Export.mdb",
         [&] {
             // The check returns either an error or a list of warnings; only the first warning is
             // examined, and an empty list becomes a default Esito.
             const auto avvisi = ControllaDatabase(cartella.path());
             if (!avvisi)
                 return avvisi.esito();
             return avvisi->empty() ? Esito() : avvisi->front();
         }},
        {"the table check", "ColVin13.mdb",
         [&] { return verificaTabella(file("ColVin13.mdb"), QStringLiteral("ColonneVincenti")); }},
    };
    for (const auto &c : casi) {
        // A second connection, opened again for each case, takes the exclusive lock before the
        // call is tried.
        Database altro;
        ASSERT_TRUE(altro.apri(file(c.database)));
        ASSERT_TRUE(altro.esegui(QStringLiteral("BEGIN EXCLUSIVE")));
        const Esito e = c.prova();
        ASSERT_FALSE(e.ok()) << c.cosa;
        EXPECT_TRUE(e.messaggio().contains(QStringLiteral("(file bloccato da un altro programma)")))
            << c.cosa << ": " << e.messaggio().toStdString();
        EXPECT_TRUE(e.messaggio().contains(QString::fromLatin1(c.database))) << c.cosa;
        // The message must not carry the English "locked" text.
        EXPECT_FALSE(e.messaggio().contains(QStringLiteral("locked"))) << c.cosa;
        // The lock is released before the next case, since two cases share Accorpa.mdb and two
        // share Ridotto.mdb.
        ASSERT_TRUE(altro.esegui(QStringLiteral("ROLLBACK")));
    }
}

// Whether another program reads the database or holds it exclusively, the
// compaction leaves it as it is and says nothing; once it is free again it
// is compacted.
TEST_F(DatabaseAltrui, CompactionSkipsADatabaseInUseWithoutAWord)
{
    const struct {
        const char *cosa;
        const char *inizio;
    } casi[] = {{"a reader", "BEGIN; SELECT count(*) FROM Colonne;"}, {"an exclusive holder", "BEGIN EXCLUSIVE"}};
    const QString percorso = file("Ridotto.mdb");
    const QString temp = file("RidottoTEMP.mdb");
    for (const auto &c : casi) {
        Database altro;
        ASSERT_TRUE(altro.apri(percorso));
        ASSERT_TRUE(altro.esegui(QString::fromLatin1(c.inizio))) << c.cosa;
        // Compaction is tried while the other connection still holds its transaction.
        const Esito e = compattaDatabase(percorso, temp);
        EXPECT_TRUE(e.ok()) << c.cosa << ": " << e.messaggio().toStdString();
        // No temporary copy is left behind by the skipped compaction.
        EXPECT_FALSE(QFileInfo::exists(temp)) << c.cosa;
        ASSERT_TRUE(altro.esegui(QStringLiteral("ROLLBACK")));
    }
    // With both transactions rolled back, the same call now succeeds.
    EXPECT_TRUE(compattaDatabase(percorso, temp).ok());
}

} // namespace
} // namespace mb13::test
