// The files that ship in the program folder.
#include "database.h"
#include "filetesto.h"
#include "qt_gtest.h"
#include "schema.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mb13;

namespace {

const QString kDati = QStringLiteral(MB13_DATA_DIR);

// Checks the raw bytes of the team list before parsing them, then parses the same bytes back into
// 74 distinct names.
TEST(DatiDistribuiti, SquadreSysHolds74QuotedUpperCaseNamesWithCrLf)
{
    const auto dati = leggiFile(QDir(kDati).filePath(QStringLiteral("Squadre.sys")));
    ASSERT_TRUE(dati.ok());
    const QList<QByteArray> righe = dati->split('\n');
    ASSERT_EQ(righe.size(), 75); // the last line end leaves an empty tail
    EXPECT_TRUE(righe.back().isEmpty());
    // One to fifteen characters between the quotes, the first an uppercase letter; the trailing \r
    // is what splitting on \n leaves of each CR LF.
    const QRegularExpression nome(QStringLiteral("^\"[A-Z][A-Z' .]{0,14}\"\r$"));
    for (int i = 0; i < 74; ++i)
        EXPECT_TRUE(nome.match(QString::fromLatin1(righe[i])).hasMatch()) << "riga " << i + 1;

    // The parser yields the names without their quotes and reports the end itself, so the loop
    // reads exactly the records the file holds.
    LettoreDati l(*dati);
    QStringList squadre;
    while (!l.finito())
        squadre << l.prossimo()->testo();
    ASSERT_EQ(squadre.size(), 74);
    EXPECT_EQ(squadre.front(), QStringLiteral("JUVENTUS"));
    // These positions fix the blocks: 0 to 17 is Serie A (18 names), 18 to 37 Serie B (20), 38 to
    // 55 and 56 to 73 the two C1 groups (18 each).
    EXPECT_EQ(squadre[18], QStringLiteral("SIENA"));      // first of Serie B
    EXPECT_EQ(squadre[38], QStringLiteral("ALBINOLEFFE")); // first of C1 girone A
    EXPECT_EQ(squadre[56], QStringLiteral("AVELLINO"));    // first of C1 girone B
    EXPECT_EQ(squadre.back(), QStringLiteral("CATANZARO"));
    // removeDuplicates returns how many names it dropped, so zero means every name is unique.
    EXPECT_EQ(squadre.removeDuplicates(), 0);
}

QStringList campi(Database &db, const QString &tabella)
{
    QStringList nomi;
    Istruzione q(db, QStringLiteral("SELECT name FROM pragma_table_info(?1) ORDER BY cid"));
    q.lega(1, tabella);
    while (q.passo())
        nomi << q.testo(0);
    return nomi;
}

TEST(DatiDistribuiti, SchemaCreatesTheFourDatabasesWithTheirFieldsInOrder)
{
    const auto schema = leggiFile(QDir(kDati).filePath(QStringLiteral("schema.sql")));
    ASSERT_TRUE(schema.ok());
    const QString testo = QString::fromUtf8(*schema);
    // The four and no other, each with its sections, named in this order.
    QStringList nomi;
    // Collects the databases named on header lines that start with "-- database:". mid(12) skips
    // that twelve-character prefix, and a name seen twice keeps its first position.
    for (const QString &riga : testo.split(QLatin1Char('\n'))) {
        if (!riga.startsWith(QStringLiteral("-- database:")))
            continue;
        for (const QString &n : riga.mid(12).split(QLatin1Char(','))) {
            if (!nomi.contains(n.trimmed()))
                nomi << n.trimmed();
        }
    }
    EXPECT_EQ(nomi, (QStringList{QStringLiteral("ColVin13.mdb"), QStringLiteral("Export.mdb"),
                                 QStringLiteral("Ridotto.mdb"), QStringLiteral("Accorpa.mdb")}));
    for (const QString &n : nomi)
        EXPECT_TRUE(sezioneSchema(testo, n).has_value()) << n.toStdString();
    EXPECT_FALSE(sezioneSchema(testo, QStringLiteral("Altro.mdb")).has_value());

    // Archive columns are Anno and Conc, then Segno1 to Segno13, then 17 more: 2 + 13 + 17 = 32.
    // The assert guards against a slip in building this list.
    QStringList archivio{QStringLiteral("Anno"), QStringLiteral("Conc")};
    for (int i = 1; i <= 13; ++i)
        archivio << QStringLiteral("Segno%1").arg(i);
    archivio << QStringLiteral("Serie, Post, Comp, S1, SX, S2, SC1, SCX, SC2, IG, IC, SG, SC, PG, PC, FG, FC")
                    .split(QStringLiteral(", "));
    ASSERT_EQ(archivio.size(), 32);
    QStringList accorpa;
    for (int i = 1; i <= 13; ++i)
        accorpa << QStringLiteral("Segno%1").arg(i);

    QTemporaryDir dir;
    const struct {
        const char *nome;
        const char *tabella;
        QStringList campi;
    } attesi[] = {{"ColVin13.mdb", "ColonneVincenti", archivio},
                  {"Export.mdb", "ColonneVincenti", archivio},
                  {"Ridotto.mdb", "Colonne", {QStringLiteral("Col")}},
                  {"Accorpa.mdb", "Colonne", accorpa}};
    for (const auto &a : attesi) {
        const QString nome = QString::fromLatin1(a.nome);
        const QString percorso = dir.filePath(nome);
        const auto sql = sezioneSchema(testo, nome);
        ASSERT_TRUE(sql.has_value()) << a.nome;
        EXPECT_TRUE(creaDatabase(percorso, *sql).ok()) << a.nome;
        // Never over an existing file.
        EXPECT_FALSE(creaDatabase(percorso, *sql).ok()) << a.nome;
        Database db;
        ASSERT_TRUE(db.apri(percorso)) << a.nome;
        EXPECT_EQ(campi(db, QString::fromLatin1(a.tabella)), a.campi) << a.nome;
        // Creation leaves no working copy beside the database, neither after success nor after the
        // refused second attempt.
        EXPECT_FALSE(QFileInfo::exists(percorsoLavoro(percorso, QStringLiteral("nuovo"))));
    }
}

// Conc is bound as text. As strings the rows would sort 1, 10, 2, 33, so the expected 1, 2, 10, 33
// requires the schema to make SQLite compare them as numbers.
TEST(DatiDistribuiti, ArchiveOrdersContestNumbersAsNumbers)
{
    const auto sql = sezioneSchema(QString::fromUtf8(*leggiFile(QDir(kDati).filePath(QStringLiteral("schema.sql")))),
                                   QStringLiteral("ColVin13.mdb"));
    ASSERT_TRUE(sql.has_value());
    Database db;
    // The in-memory database needs no file, and the section's SQL alone builds the table.
    ASSERT_TRUE(db.apri(QStringLiteral(":memory:")));
    ASSERT_TRUE(db.esegui(*sql));
    Istruzione ins(db, QStringLiteral("INSERT INTO ColonneVincenti (Anno, Conc) VALUES ('2002-2003', ?1)"));
    for (const char *c : {"10", "2", "1", "33"})
        ASSERT_TRUE(ins.lega(1, QString::fromLatin1(c)).esegui());
    Istruzione q(db, QStringLiteral("SELECT Conc FROM ColonneVincenti ORDER BY Anno, Conc"));
    QStringList ordine;
    while (q.passo())
        ordine << q.testo(0);
    EXPECT_EQ(ordine, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10"),
                                   QStringLiteral("33")}));
}

} // namespace
