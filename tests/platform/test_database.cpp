#include "database.h"
#include "qt_gtest.h"
#include "senza_attesa.h"

#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace mb13;

namespace {

// Each test gets a fresh temporary folder holding a new "Prova.mdb" with one table of a text, an
// integer and a real column; db_ stays open on it for the whole test.
class DatabaseSuFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        percorso_ = dir_.filePath(QStringLiteral("Prova.mdb"));
        // The second argument lets apri create the file; without it a missing file is refused, as
        // OpensOnlyExistingDatabasesUnlessAskedToCreate checks.
        ASSERT_TRUE(db_.apri(percorso_, true)) << db_.ultimoErrore().toStdString();
        ASSERT_TRUE(db_.esegui(QStringLiteral("CREATE TABLE Colonne (Col TEXT, N INTEGER, R REAL)")));
    }

    // Reads column Col in rowid order, which is the order of insertion, so the lists compared
    // below also check ordering; a step error is recorded as a failure without ending the test.
    QStringList colonne(Database &db)
    {
        QStringList l;
        Istruzione q(db, QStringLiteral("SELECT Col FROM Colonne ORDER BY rowid"));
        // passo returns false both at the last row and on an error, so errore() is checked
        // afterwards to tell the two apart.
        while (q.passo())
            l << q.testo(0);
        EXPECT_FALSE(q.errore());
        return l;
    }

    QTemporaryDir dir_;
    QString percorso_;
    Database db_;
};

TEST_F(DatabaseSuFile, BoundTextIsStoredLiterally)
{
    // Quotes, SQL-like text and non-ASCII characters go in as bound parameters and are never
    // spliced into the SQL, so each comes back exactly as given.
    const QStringList testi{QStringLiteral("L'AQUILA"), QStringLiteral("'); DROP TABLE Colonne; --"),
                            QStringLiteral("\"1X2\" OR 1=1"), QStringLiteral("à è € ?"), QString(),
                            QStringLiteral("  spazi  ")};
    Istruzione ins(db_, QStringLiteral("INSERT INTO Colonne (Col) VALUES (?1)"));
    ASSERT_TRUE(ins.valida());
    for (const QString &t : testi)
        ASSERT_TRUE(ins.lega(1, t).esegui()) << db_.ultimoErrore().toStdString();
    EXPECT_EQ(colonne(db_), testi);

    // The same through the ASCII fast path.
    ASSERT_TRUE(db_.esegui(QStringLiteral("DELETE FROM Colonne")));
    const QByteArray col("1X2X2X11X2X21");
    // The byte-view overload binds the bytes as they are; grezzo reads them back raw, without a
    // QString conversion.
    ASSERT_TRUE(ins.lega(1, QByteArrayView(col)).esegui());
    Istruzione q(db_, QStringLiteral("SELECT Col FROM Colonne"));
    ASSERT_TRUE(q.passo());
    EXPECT_EQ(q.grezzo(0), QByteArrayView(col));
    EXPECT_FALSE(q.nullo(0));
}

TEST_F(DatabaseSuFile, NumbersAndNullKeepTheirKind)
{
    Istruzione ins(db_, QStringLiteral("INSERT INTO Colonne VALUES (?1, ?2, ?3)"));
    // lega and legaNullo return the statement, so calls chain; 1 << 40 needs more than 32 bits and
    // checks that 64-bit integers survive.
    ASSERT_TRUE(ins.legaNullo(1).lega(2, qint64(1) << 40).lega(3, 0.5).esegui());
    ASSERT_TRUE(ins.lega(1, QStringLiteral("x")).lega(2, -3).legaNullo(3).esegui());
    // The rowid of the last insert, which here is the second row.
    EXPECT_EQ(db_.ultimoRowid(), 2);

    Istruzione q(db_, QStringLiteral("SELECT Col, N, R FROM Colonne ORDER BY rowid"));
    ASSERT_EQ(q.colonne(), 3);
    ASSERT_TRUE(q.passo());
    EXPECT_TRUE(q.nullo(0));
    // A NULL column reads back as an invalid QVariant.
    EXPECT_FALSE(q.valore(0).isValid());
    EXPECT_EQ(q.intero(1), qint64(1) << 40);
    EXPECT_EQ(q.valore(1), QVariant(qint64(1) << 40));
    EXPECT_EQ(q.valore(2), QVariant(0.5));
    ASSERT_TRUE(q.passo());
    EXPECT_EQ(q.valore(0), QVariant(QStringLiteral("x")));
    EXPECT_EQ(q.intero(1), -3);
    EXPECT_TRUE(q.nullo(2));
    EXPECT_FALSE(q.passo());
    EXPECT_FALSE(q.errore());
}

TEST_F(DatabaseSuFile, RowsComeBackInTheOrderAppended)
{
    QStringList attese;
    Istruzione ins(db_, QStringLiteral("INSERT INTO Colonne (Col) VALUES (?1)"));
    // All 500 inserts run inside one transaction and are committed once.
    Transazione t(db_);
    for (int i = 0; i < 500; ++i) {
        // Values that sort differently from their order of arrival.
        const QString c = QString::number((i * 7919) % 500);
        attese << c;
        ASSERT_TRUE(ins.lega(1, c).esegui());
    }
    ASSERT_TRUE(t.conferma());
    EXPECT_EQ(colonne(db_), attese);
}

TEST_F(DatabaseSuFile, TransactionRollsBackUnlessCommitted)
{
    {
        Transazione t(db_);
        ASSERT_TRUE(db_.esegui(QStringLiteral("INSERT INTO Colonne (Col) VALUES ('perso')")));
    }
    EXPECT_TRUE(colonne(db_).isEmpty());
    {
        Transazione t(db_);
        ASSERT_TRUE(db_.esegui(QStringLiteral("INSERT INTO Colonne (Col) VALUES ('tenuto')")));
        EXPECT_TRUE(t.conferma());
        // A transaction commits only once; a second conferma reports false.
        EXPECT_FALSE(t.conferma());
    }
    // Committed means on disk: another connection sees it.
    Database altro;
    ASSERT_TRUE(altro.apri(percorso_));
    EXPECT_EQ(colonne(altro), QStringList{QStringLiteral("tenuto")});
}

TEST_F(DatabaseSuFile, FailuresAreReportedNotIgnored)
{
    Istruzione errata(db_, QStringLiteral("SELECT * FROM TabellaCheNonEsiste"));
    // A statement whose table does not exist fails to prepare: valida is false, passo returns
    // false, errore is true, and the connection's message names the table.
    EXPECT_FALSE(errata.valida());
    EXPECT_FALSE(errata.passo());
    EXPECT_TRUE(errata.errore());
    EXPECT_TRUE(db_.ultimoErrore().contains(QStringLiteral("TabellaCheNonEsiste")));

    // A parameter that cannot be bound must not let the row be written with
    // the previous row's value.
    Istruzione ins(db_, QStringLiteral("INSERT INTO Colonne (Col) VALUES (?1)"));
    ASSERT_TRUE(ins.lega(1, QStringLiteral("primo")).esegui());
    // Index 2 does not exist in a one-parameter statement; the binding fails, esegui writes
    // nothing, and the statement still works afterwards with a valid binding.
    EXPECT_FALSE(ins.lega(2, QStringLiteral("fuori")).esegui());
    EXPECT_EQ(colonne(db_), QStringList{QStringLiteral("primo")});
    EXPECT_TRUE(ins.lega(1, QStringLiteral("secondo")).esegui());

    EXPECT_FALSE(db_.esegui(QStringLiteral("INSERT INTO Manca VALUES (1)")));
    EXPECT_FALSE(db_.ultimoErrore().isEmpty());
}

// Each kind of failure has its number in the program's messages.
TEST_F(DatabaseSuFile, FailuresCarryTheirNumber)
{
    // Each case runs on a fresh Database, whose number starts at 0, and pairs one way of failing
    // with the number it must leave behind.
    struct Caso {
        const char *cosa;
        std::function<bool(Database &)> prova;
        int numero;
    };
    const QString mancante = dir_.filePath(QStringLiteral("Manca.mdb"));
    const QString rotto = dir_.filePath(QStringLiteral("Rotto.mdb"));
    {
        QFile f(rotto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 4096 bytes of 'z' make a file that exists but is not a database.
        f.write(QByteArray(4096, 'z'));
    }
    const Caso casi[] = {
        {"missing file", [&](Database &db) { return db.apri(mancante); }, 3024},
        {"not a database", [&](Database &db) { return db.apri(rotto); }, 3343},
        {"no such table",
         [&](Database &db) {
             return db.apri(percorso_) && Istruzione(db, QStringLiteral("SELECT * FROM Manca")).valida();
         },
         3078},
        {"not open", [](Database &db) { return db.esegui(QStringLiteral("SELECT 1")); }, 3420},
    };
    for (const Caso &c : casi) {
        Database db;
        EXPECT_EQ(db.numeroErrore(), 0) << c.cosa;
        ASSERT_FALSE(c.prova(db)) << c.cosa;
        EXPECT_EQ(db.numeroErrore(), c.numero) << c.cosa << ": " << db.ultimoErrore().toStdString();
    }
    // erroreDatabase builds a critical Esito whose message is "Errore N (text)", with the text's
    // closing full stop dropped.
    const Esito e = erroreDatabase(3024, QStringLiteral("Impossibile trovare il database X.mdb."));
    EXPECT_EQ(e.messaggio(), QStringLiteral("Errore 3024 (Impossibile trovare il database X.mdb)"));
    EXPECT_EQ(e.icona(), Icona::Critica);
}

// The engine's common failures are told in Italian, in the same words by the
// connection and by the statement that met them, whatever message shows
// them; what names a table or a column keeps the engine's words.
TEST_F(DatabaseSuFile, TheEnginesCommonFailuresAreToldInItalian)
{
    const test::SenzaAttesaBlocco senzaAttesa;
    const QString cartella = dir_.filePath(QStringLiteral("Cartella.mdb"));
    // A folder named like a database file, so that opening it fails.
    ASSERT_TRUE(QDir().mkdir(cartella));
    struct Caso {
        const char *cosa;
        std::function<bool(Database &)> prova;
        QString detto;
    };
    Database altro;
    const Caso casi[] = {
        {"locked by another connection",
         [&](Database &db) {
             // When the setup itself fails, returning true makes ASSERT_FALSE report the case
             // instead of passing it silently; the other lambdas follow the same rule.
             if (!altro.apri(percorso_) || !altro.esegui(QStringLiteral("BEGIN EXCLUSIVE")))
                 return true;
             const bool ok = db.apri(percorso_);
             // The exclusive lock is released before returning so the later cases are not blocked
             // by it.
             altro.esegui(QStringLiteral("ROLLBACK"));
             return ok;
         },
         QStringLiteral("file bloccato da un altro programma")},
        {"full",
         [&](Database &db) {
             // Capping the file at three pages makes the 1000-character inserts below run out of
             // space after a few rows.
             if (!db.apri(percorso_) || !db.esegui(QStringLiteral("PRAGMA max_page_count = 3")))
                 return true;
             Istruzione ins(db, QStringLiteral("INSERT INTO Colonne (Col) VALUES (?1)"));
             bool ok = true;
             for (int i = 0; ok && i < 100; ++i)
                 ok = ins.lega(1, QString(1000, QLatin1Char('x'))).esegui();
             // The statement that met the failure and the connection report it in the same words.
             EXPECT_EQ(ins.ultimoErrore(), db.ultimoErrore());
             return ok;
         },
         QStringLiteral("disco pieno")},
        {"missing", [&](Database &db) { return db.apri(dir_.filePath(QStringLiteral("manca/Manca.mdb"))); },
         QStringLiteral("file non trovato")},
        {"a folder in its place", [&](Database &db) { return db.apri(cartella); },
         QStringLiteral("file non accessibile")},
        {"its journal cannot be written",
         [&](Database &db) {
             // A folder in place of the journal file keeps the journal from being written, so the
             // insert fails; the folder is removed afterwards.
             if (!db.apri(percorso_) || !QDir().mkdir(percorso_ + QStringLiteral("-journal")))
                 return true;
             const bool ok = db.esegui(QStringLiteral("INSERT INTO Colonne (Col) VALUES ('x')"));
             QDir().rmdir(percorso_ + QStringLiteral("-journal"));
             return ok;
         },
         QStringLiteral("errore del disco")},
        {"no such table",
         [&](Database &db) {
             // A missing table keeps the engine's own English words, since they name the table.
             return db.apri(percorso_) && Istruzione(db, QStringLiteral("SELECT * FROM Manca")).valida();
         },
         QStringLiteral("no such table: Manca")},
    };
    for (const Caso &c : casi) {
        Database db;
        ASSERT_FALSE(c.prova(db)) << c.cosa;
        EXPECT_EQ(db.ultimoErrore(), c.detto) << c.cosa;
        // descrizioneErrore gives the same text as ultimoErrore.
        EXPECT_EQ(db.descrizioneErrore(), c.detto) << c.cosa;
    }
}

// Row counts around the size of a batch: every row arrives once, in order,
// whatever is left for the last, shorter statement.
TEST_F(DatabaseSuFile, BatchedInsertWritesEveryRowInOrder)
{
    // A first inserter is built only to learn how many rows one statement holds for three fields.
    InserimentoMultiplo prova(db_, QStringLiteral("Colonne"), 3);
    ASSERT_TRUE(prova.valida());
    const int blocco = prova.righePerIstruzione();
    ASSERT_GT(blocco, 1);
    // Counts around the batch size: none, one, one short of a batch, exactly one, one over, and
    // three batches plus five rows left for the last, shorter statement.
    for (int n : {0, 1, blocco - 1, blocco, blocco + 1, 3 * blocco + 5}) {
        ASSERT_TRUE(db_.esegui(QStringLiteral("DELETE FROM Colonne")));
        std::vector<QByteArray> testi;
        for (int i = 0; i < n; ++i)
            testi.push_back(QByteArray::number(i).rightJustified(13, '0'));
        Transazione t(db_);
        InserimentoMultiplo ins(db_, QStringLiteral("Colonne"), 3);
        ASSERT_TRUE(ins.valida()) << db_.ultimoErrore().toStdString();
        for (const QByteArray &b : testi) {
            ins.campo(1, b);
            ins.campo(2, QByteArrayView("7"));
            // An empty view stores an empty text, not NULL, as the count with R = '' below checks.
            ins.campo(3, QByteArrayView());
            ASSERT_TRUE(ins.aggiungi()) << db_.ultimoErrore().toStdString();
        }
        // concludi writes the rows still gathered, that is the final partial batch.
        ASSERT_TRUE(ins.concludi()) << db_.ultimoErrore().toStdString();
        ASSERT_TRUE(t.conferma());
        QStringList attese;
        for (const QByteArray &b : testi)
            attese << QString::fromLatin1(b);
        EXPECT_EQ(colonne(db_), attese) << n;
        Istruzione q(db_, QStringLiteral("SELECT count(*) FROM Colonne WHERE N = 7 AND R = ''"));
        ASSERT_TRUE(q.passo());
        EXPECT_EQ(q.intero(0), n);
    }
}

// A table of many fields still fits the engine's limit on parameters.
TEST(InserimentoMultiplo, ManyFieldsStayWithinTheParameterLimit)
{
    Database db;
    ASSERT_TRUE(db.apri(QStringLiteral(":memory:"), true));
    QStringList campi;
    for (int k = 1; k <= 500; ++k)
        campi << QStringLiteral("F%1").arg(k);
    ASSERT_TRUE(db.esegui(QStringLiteral("CREATE TABLE Larga (%1)").arg(campi.join(QLatin1Char(',')))));
    // 500 fields per row, so the rows per statement must be kept small enough that fields times
    // rows stay within the engine's limit on parameters.
    InserimentoMultiplo ins(db, QStringLiteral("Larga"), 500);
    ASSERT_TRUE(ins.valida()) << db.ultimoErrore().toStdString();
    for (int r = 0; r < 3; ++r) {
        for (int k = 1; k <= 500; ++k)
            ins.campo(k, QByteArrayView("x"));
        ASSERT_TRUE(ins.aggiungi()) << db.ultimoErrore().toStdString();
    }
    ASSERT_TRUE(ins.concludi()) << db.ultimoErrore().toStdString();
    Istruzione q(db, QStringLiteral("SELECT count(*) FROM Larga WHERE F500 = 'x'"));
    ASSERT_TRUE(q.passo());
    EXPECT_EQ(q.intero(0), 3);
}

// A row the table refuses fails the batch that holds it, with the reason, and
// the transaction leaves the table as it was.
TEST_F(DatabaseSuFile, BatchedInsertReportsARefusedRow)
{
    // The trigger aborts any insert whose Col is 'no', with the reason "rifiutata".
    ASSERT_TRUE(db_.esegui(QStringLiteral(
        "CREATE TRIGGER rifiuta BEFORE INSERT ON Colonne WHEN NEW.Col = 'no' BEGIN SELECT RAISE(ABORT, 'rifiutata'); END")));
    {
        Transazione t(db_);
        InserimentoMultiplo ins(db_, QStringLiteral("Colonne"), 3);
        ASSERT_TRUE(ins.valida());
        bool ok = true;
        for (const char *c : {"a", "b", "no"}) {
            ins.campo(1, QByteArrayView(c));
            ins.campo(2, QByteArrayView("1"));
            ins.campo(3, QByteArrayView("1"));
            // The && stops at the first failure; the refusal can surface either at aggiungi or at
            // concludi, depending on when the batch holding "no" is sent.
            ok = ok && ins.aggiungi();
        }
        ok = ok && ins.concludi();
        EXPECT_FALSE(ok);
        EXPECT_TRUE(db_.ultimoErrore().contains(QStringLiteral("rifiutata"))) << db_.ultimoErrore().toStdString();
    }
    // The transaction was never committed, so rows "a" and "b" are gone as well.
    EXPECT_TRUE(colonne(db_).isEmpty());

    // A table that does not exist is found when the statement is prepared.
    InserimentoMultiplo manca(db_, QStringLiteral("Manca"), 1);
    // A batch that failed to prepare refuses every later call.
    EXPECT_FALSE(manca.valida());
    EXPECT_FALSE(manca.aggiungi());
    EXPECT_FALSE(manca.concludi());
}

// Each statement keeps what failed in it, whatever runs on the connection
// afterwards, a rollback included.
TEST_F(DatabaseSuFile, EachStatementKeepsItsOwnFailure)
{
    Istruzione ins(db_, QStringLiteral("INSERT INTO Colonne (Col) VALUES (?1)"));
    {
        Transazione t(db_);
        ASSERT_TRUE(ins.lega(1, QStringLiteral("uno")).esegui());
        // Index 3 is out of range for the one-parameter insert.
        EXPECT_FALSE(ins.lega(3, QStringLiteral("fuori")).esegui());
        const QString motivo = ins.ultimoErrore();
        EXPECT_FALSE(motivo.isEmpty());
        Istruzione altra(db_, QStringLiteral("SELECT count(*) FROM Colonne"));
        ASSERT_TRUE(altra.passo());
        // A statement that succeeded reports no error and leaves the failure kept by ins
        // untouched.
        EXPECT_TRUE(altra.ultimoErrore().isEmpty());
        EXPECT_EQ(ins.ultimoErrore(), motivo);
        EXPECT_EQ(db_.ultimoErrore(), motivo);
    } // rolled back
    // The rollback at the end of the block does not erase either failure.
    EXPECT_FALSE(ins.ultimoErrore().isEmpty());
    EXPECT_FALSE(db_.ultimoErrore().isEmpty());
    EXPECT_EQ(colonne(db_), QStringList{});
}

TEST(Database, OpensOnlyExistingDatabasesUnlessAskedToCreate)
{
    QTemporaryDir dir;
    const QString manca = dir.filePath(QStringLiteral("Manca.mdb"));
    Database db;
    EXPECT_FALSE(db.apri(manca));
    EXPECT_FALSE(db.aperto());
    EXPECT_FALSE(db.ultimoErrore().isEmpty());
    // A refused open without creation leaves no file behind.
    EXPECT_FALSE(QFileInfo::exists(manca));

    const QString rotto = dir.filePath(QStringLiteral("Rotto.mdb"));
    const QByteArray spazzatura(5000, 'z');
    {
        QFile f(rotto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(spazzatura);
    }
    EXPECT_FALSE(db.apri(rotto));
    EXPECT_FALSE(db.aperto());
    QFile f(rotto);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A failed open leaves the file's bytes untouched.
    EXPECT_EQ(f.readAll(), spazzatura);

    EXPECT_TRUE(db.apri(manca, true));
    EXPECT_TRUE(QFileInfo::exists(manca));
}

TEST(Database, InMemoryDatabaseAndMove)
{
    Database db;
    ASSERT_TRUE(db.apri(QStringLiteral(":memory:")));
    ASSERT_TRUE(db.esegui(QStringLiteral("CREATE TABLE T (A); INSERT INTO T VALUES (42);")));
    Database spostato(std::move(db));
    // The moved-from Database is left closed; spostato now owns the connection and its in-memory
    // table.
    EXPECT_FALSE(db.aperto());
    Istruzione q(spostato, QStringLiteral("SELECT A FROM T"));
    ASSERT_TRUE(q.passo());
    EXPECT_EQ(q.intero(0), 42);
}

TEST(Compattazione, ShrinksTheFileAndKeepsEveryRowInOrder)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("Ridotto.mdb"));
    const QString temp = dir.filePath(QStringLiteral("RidottoTEMP.mdb"));
    QStringList attese;
    {
        Database db;
        ASSERT_TRUE(db.apri(p, true));
        ASSERT_TRUE(db.esegui(QStringLiteral("CREATE TABLE Colonne (Col TEXT)")));
        Transazione t(db);
        Istruzione ins(db, QStringLiteral("INSERT INTO Colonne VALUES (?1)"));
        for (int i = 0; i < 20000; ++i)
            ASSERT_TRUE(ins.lega(1, QStringLiteral("%1").arg((i * 37) % 20000, 13, 10, QLatin1Char('0'))).esegui());
        ASSERT_TRUE(t.conferma());
        // Deleting most rows leaves free pages that compaction gives back.
        ASSERT_TRUE(db.esegui(QStringLiteral("DELETE FROM Colonne WHERE rowid % 10 <> 3")));
        Istruzione q(db, QStringLiteral("SELECT Col FROM Colonne ORDER BY rowid"));
        while (q.passo())
            attese << q.testo(0);
    }
    // Owner-only permissions on the original; after compaction the file must still grant no read
    // to group or others.
    QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner);
    const qint64 prima = QFileInfo(p).size();

    // temp is the intermediate file; it must be gone once compaction succeeds.
    const Esito e = compattaDatabase(p, temp);
    ASSERT_TRUE(e.ok()) << e.messaggio().toStdString();
    EXPECT_LT(QFileInfo(p).size(), prima);
    EXPECT_FALSE(QFileInfo::exists(temp));
    EXPECT_EQ(QFile::permissions(p) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    Database db;
    ASSERT_TRUE(db.apri(p));
    QStringList lette;
    Istruzione q(db, QStringLiteral("SELECT Col FROM Colonne ORDER BY rowid"));
    while (q.passo())
        lette << q.testo(0);
    EXPECT_EQ(lette.size(), 2000);
    EXPECT_EQ(lette, attese);
}

} // namespace
