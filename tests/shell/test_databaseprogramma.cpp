/*
 * Exercises ControllaDatabase, run at start-up over a program folder, and databasePronto, on a
 * temporary folder holding the four databases made from the shipped schema. Each test damages,
 * fills or locks one database, runs the check and reads the outcome. A missing database gives a
 * failed result; otherwise the result is a list of Esito notices, empty when all went well.
 * Helpers fill Ridotto.mdb with scattered rows and read them back in rowid order, so a compaction
 * must keep every row and its order. nessunTemp checks that no temporary copy, journal or WAL file
 * is left behind.
 */
#include "database.h"
#include "databaseprogramma.h"
#include "filetesto.h"
#include "qt_gtest.h"
#include "schema.h"
#include "sistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mb13;

namespace {

// The four databases of the program folder; kTemp names the temporary copy of each, in the same
// order.
const QStringList kNomi{QStringLiteral("ColVin13.mdb"), QStringLiteral("Export.mdb"), QStringLiteral("Ridotto.mdb"),
                        QStringLiteral("Accorpa.mdb")};
const QStringList kTemp{QStringLiteral("ColVinTEMP.mdb"), QStringLiteral("ExportTEMP.mdb"),
                        QStringLiteral("RidottoTEMP.mdb"), QStringLiteral("AccorpaTEMP.mdb")};

// Empty when leggiFile gives nothing, so a missing file compares equal to an empty one.
QByteArray contenuto(const QString &percorso)
{
    const auto dati = leggiFile(percorso);
    return dati ? *dati : QByteArray();
}

// On failure, ASSERT here only returns from this helper; the calling test carries on.
void scriviFile(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(dati), dati.size());
}

// A program folder with the four databases made from the shipped schema.
class CartellaProgramma : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // Every test starts with all four databases present and sound.
        for (const QString &nome : kNomi)
            test::creaDatabaseSpedito(dir_.path(), nome);
    }

    QString percorso(const QString &nome) const { return QDir(dir_.path()).filePath(nome); }

    // Appends n reduced columns, then deletes every other one, so that the
    // file has free pages and the survivors are not in text order.
    QStringList riempiRidotto(int n)
    {
        Database db;
        EXPECT_TRUE(db.apri(percorso(QStringLiteral("Ridotto.mdb"))));
        {
            // One transaction, so tens of thousands of inserts commit once rather than one at a
            // time.
            Transazione t(db);
            Istruzione ins(db, QStringLiteral("INSERT INTO Colonne (Col) VALUES (?1)"));
            const char segni[] = "1X2";
            for (int i = 0; i < n; ++i) {
                QString col;
                // Writes i·7919 mod 1594323 (3^13) in base 3, one digit per sign with the lowest
                // digit first, mapping 0, 1, 2 to "1", "X", "2". i = 0 gives "1111111111111"; i =
                // 1 starts "22", since 7919 and 2639 both leave 2 mod 3.
                for (int k = 0, v = (i * 7919) % 1594323; k < 13; ++k, v /= 3)
                    col += QLatin1Char(segni[v % 3]);
                EXPECT_TRUE(ins.lega(1, col).esegui());
            }
            EXPECT_TRUE(t.conferma());
        }
        // Deletes the even rowids after the commit, leaving half the rows and their pages free.
        // The survivors are read back through the same connection.
        EXPECT_TRUE(db.esegui(QStringLiteral("DELETE FROM Colonne WHERE rowid % 2 = 0")));
        return leggiRidotto(db);
    }

    // Reads through a connection that is already open, which riempiRidotto needs before it closes
    // its own.
    static QStringList leggiRidotto(Database &db)
    {
        QStringList l;
        Istruzione q(db, QStringLiteral("SELECT Col FROM Colonne ORDER BY rowid"));
        while (q.passo())
            l << q.testo(0);
        return l;
    }

    // Opens its own connection, so it sees the file as ControllaDatabase left it.
    QStringList leggiRidotto()
    {
        Database db;
        EXPECT_TRUE(db.apri(percorso(QStringLiteral("Ridotto.mdb"))));
        return leggiRidotto(db);
    }

    void nessunTemp()
    {
        for (const QString &t : kTemp) {
            // Checks the temporary copy and the journal and WAL files that SQLite can leave beside
            // it.
            for (const char *resto : {"", "-journal", "-wal"})
                EXPECT_FALSE(QFileInfo::exists(percorso(t + QLatin1String(resto)))) << t.toStdString() << resto;
        }
    }

    QTemporaryDir dir_;
};

TEST_F(CartellaProgramma, CompactsTheFourDatabasesInOrderKeepingEveryRow)
{
    // 30000 rows are inserted and 15000 kept, so the compaction has many free pages to reclaim.
    const QStringList attese = riempiRidotto(30000);
    const qint64 prima = QFileInfo(percorso(QStringLiteral("Ridotto.mdb"))).size();
    {
        Database db;
        ASSERT_TRUE(db.apri(percorso(QStringLiteral("ColVin13.mdb"))));
        // One archive row, to show that a database other than Ridotto keeps its data too.
        Istruzione ins(db, QStringLiteral("INSERT INTO ColonneVincenti (Anno, Conc, Segno1, Serie) VALUES (?1, ?2, ?3, ?4)"));
        ASSERT_TRUE(ins.lega(1, QStringLiteral("2002-2003")).lega(2, 7).lega(3, QStringLiteral("X"))
                        .lega(4, QStringLiteral("ABC")).esegui());
    }

    const auto controllo = ControllaDatabase(dir_.path());
    ASSERT_TRUE(controllo.ok()) << controllo.esito().messaggio().toStdString();
    // An empty list means no notice for any database.
    EXPECT_TRUE(controllo->empty());
    nessunTemp();
    // The smaller file shows the free pages were reclaimed; the list equality shows every kept row
    // is there, in rowid order.
    EXPECT_LT(QFileInfo(percorso(QStringLiteral("Ridotto.mdb"))).size(), prima);
    EXPECT_EQ(leggiRidotto(), attese);

    Database db;
    ASSERT_TRUE(db.apri(percorso(QStringLiteral("ColVin13.mdb"))));
    Istruzione q(db, QStringLiteral("SELECT * FROM ColonneVincenti"));
    ASSERT_TRUE(q.passo());
    EXPECT_EQ(q.colonne(), 32);
    EXPECT_EQ(q.testo(0), QStringLiteral("2002-2003"));
    EXPECT_EQ(q.intero(1), 7);
    EXPECT_EQ(q.testo(2), QStringLiteral("X"));
    // Column 15 is Serie, because Anno, Conc and Segno1 to Segno13 take columns 0 to 14.
    EXPECT_EQ(q.testo(15), QStringLiteral("ABC"));
    EXPECT_FALSE(q.passo());
}

// The indexes of a database file, by name.
QStringList indici(const QString &percorso)
{
    Database db;
    EXPECT_TRUE(db.apri(percorso));
    Istruzione q(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name"));
    QStringList n;
    while (q.passo())
        n << q.testo(0);
    return n;
}

// An archive made before its index gets it at the start, its records kept;
// the export, written only in bulk, gets none.
TEST_F(CartellaProgramma, AnArchiveWithoutItsIndexGetsItAtTheStart)
{
    // The archive ColVin13.mdb is made with one index; Export.mdb is made with none.
    const QStringList indice{QStringLiteral("ColonneVincentiAnnoConc")};
    EXPECT_EQ(indici(percorso(QStringLiteral("ColVin13.mdb"))), indice);
    EXPECT_TRUE(indici(percorso(QStringLiteral("Export.mdb"))).isEmpty());
    {
        Database db;
        ASSERT_TRUE(db.apri(percorso(QStringLiteral("ColVin13.mdb"))));
        ASSERT_TRUE(db.esegui(QStringLiteral("DROP INDEX ColonneVincentiAnnoConc")));
        // The row written after the index is dropped must still be there once the index is
        // rebuilt.
        ASSERT_TRUE(db.esegui(QStringLiteral("INSERT INTO ColonneVincenti (Anno, Conc) VALUES ('2002-2003', 7)")));
    }
    ASSERT_TRUE(indici(percorso(QStringLiteral("ColVin13.mdb"))).isEmpty());

    const auto controllo = ControllaDatabase(dir_.path());
    ASSERT_TRUE(controllo.ok()) << controllo.esito().messaggio().toStdString();
    EXPECT_TRUE(controllo->empty());
    EXPECT_EQ(indici(percorso(QStringLiteral("ColVin13.mdb"))), indice);
    EXPECT_TRUE(indici(percorso(QStringLiteral("Export.mdb"))).isEmpty());
    Database db;
    ASSERT_TRUE(db.apri(percorso(QStringLiteral("ColVin13.mdb"))));
    Istruzione q(db, QStringLiteral("SELECT Anno, Conc FROM ColonneVincenti"));
    ASSERT_TRUE(q.passo());
    EXPECT_EQ(q.testo(0), QStringLiteral("2002-2003"));
    EXPECT_EQ(q.intero(1), 7);
    EXPECT_FALSE(q.passo());
}

TEST_F(CartellaProgramma, LeftoverTemporaryCopiesAreRemovedFirst)
{
    const QStringList attese = riempiRidotto(100);
    // Non-database bytes under the temporary name, as an interrupted compaction might leave.
    scriviFile(percorso(QStringLiteral("RidottoTEMP.mdb")), QByteArray("resto di una compattazione interrotta"));
    // A leftover that is itself a database must not be taken for the result.
    ASSERT_TRUE(QFile::copy(percorso(QStringLiteral("Export.mdb")), percorso(QStringLiteral("ColVinTEMP.mdb"))));

    const auto controllo = ControllaDatabase(dir_.path());
    ASSERT_TRUE(controllo.ok());
    // Any notice at all fails the test, because leftovers must be removed without telling the
    // user.
    for (const Esito &e : *controllo)
        ADD_FAILURE() << e.messaggio().toStdString();
    nessunTemp();
    EXPECT_EQ(leggiRidotto(), attese);
    Database db;
    ASSERT_TRUE(db.apri(percorso(QStringLiteral("ColVin13.mdb"))));
    // ColVin13.mdb still opens and its table answers, so the Export copy under its temporary name
    // was not taken for its compacted result.
    Istruzione q(db, QStringLiteral("SELECT count(*) FROM ColonneVincenti"));
    EXPECT_TRUE(q.passo());
}

TEST_F(CartellaProgramma, MissingDatabaseStopsTheProgramAndIsNeverCreated)
{
    ASSERT_TRUE(QFile::remove(percorso(QStringLiteral("Ridotto.mdb"))));
    // Snapshot of a database that comes after the missing one; equal bytes afterwards show that
    // nothing past the stop was touched.
    const QByteArray accorpa = contenuto(percorso(QStringLiteral("Accorpa.mdb")));

    const auto controllo = ControllaDatabase(dir_.path());
    // A missing database makes the whole result fail, and the file is not created.
    ASSERT_FALSE(controllo.ok());
    EXPECT_FALSE(QFileInfo::exists(percorso(QStringLiteral("Ridotto.mdb"))));
    nessunTemp();
    // The work stops at the missing one.
    EXPECT_EQ(contenuto(percorso(QStringLiteral("Accorpa.mdb"))), accorpa);

    EXPECT_EQ(controllo.esito().messaggio(), QStringLiteral("Impossibile trovare il database ")
                                                 + QDir::toNativeSeparators(percorso(QStringLiteral("Ridotto.mdb")))
                                                 + QStringLiteral(". Il programma verrà chiuso."));
    EXPECT_EQ(controllo.esito().icona(), Icona::Critica);
}

TEST_F(CartellaProgramma, DamagedDatabaseIsKeptByteForByteAndTheOthersGoOn)
{
    QByteArray spazzatura;
    // 9000 bytes that do not form an SQLite file.
    for (int i = 0; i < 9000; ++i)
        spazzatura.append(char((i * 131 + 7) % 251));
    scriviFile(percorso(QStringLiteral("Export.mdb")), spazzatura);
    // Ridotto is filled after the damage, so the test can check that the other databases are still
    // compacted.
    const QStringList attese = riempiRidotto(50);

    const auto controllo = ControllaDatabase(dir_.path());
    ASSERT_TRUE(controllo.ok());
    // The result is still ok, with exactly one notice, for the damaged file.
    ASSERT_EQ(controllo->size(), 1u);
    EXPECT_EQ(contenuto(percorso(QStringLiteral("Export.mdb"))), spazzatura);
    nessunTemp();
    EXPECT_EQ(leggiRidotto(), attese);

    const Esito &avviso = controllo->front();
    EXPECT_EQ(avviso.icona(), Icona::Esclamazione);
    EXPECT_TRUE(avviso.messaggio().startsWith(QStringLiteral("Impossibile aprire il database ")
                                              + QDir::toNativeSeparators(percorso(QStringLiteral("Export.mdb")))
                                              + QStringLiteral(" (")))
        << avviso.messaggio().toStdString();
}

// A database of 0 bytes, or one without its table, is not compacted into a
// look of soundness: its notice names it, start-up goes on, and the window
// that needs it refuses to open.
TEST_F(CartellaProgramma, DatabaseWithoutItsTableIsNamedAndLeftAlone)
{
    // Each case empties one file to 0 bytes and names the table that the notice must report as
    // missing.
    const struct {
        const char *nome;
        QByteArray contenuto;
        const char *motivo;
    } casi[] = {
        {"ColVin13.mdb", QByteArray(), "manca la tabella ColonneVincenti"},
        {"Accorpa.mdb", QByteArray(), "manca la tabella Colonne"},
    };
    for (const auto &c : casi) {
        const QString p = percorso(QString::fromLatin1(c.nome));
        scriviFile(p, c.contenuto);
        const auto controllo = ControllaDatabase(dir_.path());
        ASSERT_TRUE(controllo.ok()) << c.nome;
        ASSERT_EQ(controllo->size(), 1u) << c.nome;
        const QString atteso = QStringLiteral("Impossibile usare il database ") + QDir::toNativeSeparators(p)
            + QStringLiteral(" (") + QLatin1String(c.motivo)
            + QStringLiteral("). Le finestre che lo usano non si apriranno.");
        EXPECT_EQ(controllo->front().messaggio(), atteso);
        EXPECT_EQ(controllo->front().icona(), Icona::Esclamazione);
        // Still 0 bytes: the file is neither compacted nor rewritten.
        EXPECT_EQ(QFileInfo(p).size(), 0) << c.nome;
        nessunTemp();

        // databasePronto gives the same message to the window that needs this file, and gives ok
        // again once the file is recreated from the schema.
        const Esito pronto = databasePronto(dir_.path(), QString::fromLatin1(c.nome));
        EXPECT_EQ(pronto.messaggio(), atteso);
        ASSERT_TRUE(QFile::remove(p));
        test::creaDatabaseSpedito(dir_.path(), QString::fromLatin1(c.nome));
        EXPECT_TRUE(databasePronto(dir_.path(), QString::fromLatin1(c.nome)).ok());
    }
}

// A temporary copy that cannot be removed stops the compaction of its
// database with the real reason, and a failed compaction leaves no journal.
TEST_F(CartellaProgramma, FailedCompactionNamesTheCauseAndLeavesNothingBehind)
{
    // A directory with an entry inside, under the temporary copy's name, so that it cannot be
    // removed as a file.
    ASSERT_TRUE(QDir().mkpath(QDir(percorso(QStringLiteral("RidottoTEMP.mdb"))).filePath(QStringLiteral("dentro"))));
    auto controllo = ControllaDatabase(dir_.path());
    ASSERT_TRUE(controllo.ok());
    ASSERT_EQ(controllo->size(), 1u);
    const QString m = controllo->front().messaggio();
    EXPECT_TRUE(m.startsWith(QStringLiteral("Impossibile compattare il database ")
                             + QDir::toNativeSeparators(percorso(QStringLiteral("Ridotto.mdb")))))
        << m.toStdString();
    // The message must carry the real cause of the failed removal, not a generic error text.
    EXPECT_FALSE(m.contains(QStringLiteral("Unknown error"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("directory"))) << m.toStdString();
    // Removed before nessunTemp, which would otherwise find the directory.
    QDir(percorso(QStringLiteral("RidottoTEMP.mdb"))).removeRecursively();

    nessunTemp();
}

// Another program's connection to a database during start-up: one holding a
// write transaction keeps its database uncompacted, and its commit lands in
// the file the program uses; one only keeping the file open writes into the
// compacted database afterwards. Neither is told to the user.
TEST_F(CartellaProgramma, AnotherConnectionsCommitIsNeverLost)
{
    // Counts the rows tagged 'altro' through a fresh connection, or gives -1 if the query returns
    // no row.
    const auto conta = [this](const QString &nome) {
        Database db;
        EXPECT_TRUE(db.apri(percorso(nome)));
        Istruzione q(db, QStringLiteral("SELECT count(*) FROM ColonneVincenti WHERE Anno = 'altro'"));
        return q.passo() ? q.intero(0) : -1;
    };
    const auto inserisci = [](Database &db, int n) {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(db.esegui(QStringLiteral("INSERT INTO ColonneVincenti (Anno) VALUES ('altro')")));
    };
    const auto nessunAvviso = [this] {
        const auto controllo = ControllaDatabase(dir_.path());
        ASSERT_TRUE(controllo.ok());
        for (const Esito &e : *controllo)
            ADD_FAILURE() << e.messaggio().toStdString();
    };
    for (const QString &nome : {QStringLiteral("ColVin13.mdb"), QStringLiteral("Export.mdb")}) {
        SCOPED_TRACE(nome.toStdString());
        {
            Database scrive;
            ASSERT_TRUE(scrive.apri(percorso(nome)));
            // BEGIN IMMEDIATE takes the write lock and holds it while ControllaDatabase runs; no
            // notice is expected for this database.
            ASSERT_TRUE(scrive.esegui(QStringLiteral("BEGIN IMMEDIATE")));
            inserisci(scrive, 3);
            nessunAvviso();
            // The commit made after the check must land in the file the program uses: 3 rows.
            ASSERT_TRUE(scrive.esegui(QStringLiteral("COMMIT")));
        }
        EXPECT_EQ(conta(nome), 3);
        {
            // A connection that is open but idle during the check; its inserts afterwards bring
            // the count to 5.
            Database aperta;
            ASSERT_TRUE(aperta.apri(percorso(nome)));
            nessunAvviso();
            inserisci(aperta, 2);
        }
        EXPECT_EQ(conta(nome), 5);
    }
    nessunTemp();
}

// A database that is a link is compacted where it points: the link stays a
// link, and the target holds every row in less room.
TEST_F(CartellaProgramma, ALinkedDatabaseIsCompactedInItsTarget)
{
    const QStringList attese = riempiRidotto(20000);
    QTemporaryDir altrove;
    const QString bersaglio = altrove.filePath(QStringLiteral("Ridotto.mdb"));
    // Moves the database elsewhere and leaves a symbolic link in its place.
    ASSERT_TRUE(QFile::rename(percorso(QStringLiteral("Ridotto.mdb")), bersaglio));
    ASSERT_TRUE(QFile::link(bersaglio, percorso(QStringLiteral("Ridotto.mdb"))));
    const qint64 prima = QFileInfo(bersaglio).size();

    const auto controllo = ControllaDatabase(dir_.path());
    ASSERT_TRUE(controllo.ok());
    EXPECT_TRUE(controllo->empty());
    // The link stays a link, and the target shrinks while keeping every row.
    EXPECT_TRUE(QFileInfo(percorso(QStringLiteral("Ridotto.mdb"))).isSymLink());
    EXPECT_LT(QFileInfo(bersaglio).size(), prima);
    EXPECT_EQ(leggiRidotto(), attese);
    nessunTemp();
}

} // namespace
