// The record of ColonneVincenti against the shipped schema: the fields land
// at their positions and names, with the measures of the worked columns.
#include "colonnevincenti.h"
#include "database.h"
#include "filetesto.h"
#include "qt_gtest.h"
#include "record_esportato.h"
#include "schema.h"
#include "sistema.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mb13;
using mb13::test::recordEsportato;

namespace {

class TabellaColonneVincenti : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        test::creaDatabaseSpedito(dir_.path(), QStringLiteral("Export.mdb"));
        ASSERT_TRUE(db_.apri(dir_.filePath(QStringLiteral("Export.mdb"))));
    }
    void inserisci(const RecordColonneVincenti &r)
    {
        Istruzione ins(db_, sqlInserimentoColonneVincenti());
        ASSERT_TRUE(ins.valida()) << db_.ultimoErrore().toStdString();
        legaRecord(ins, r);
        ASSERT_TRUE(ins.esegui()) << db_.ultimoErrore().toStdString();
    }
    // The named fields of the only record, as texts, "NULL" for an empty field.
    QStringList campi(const char *nomi)
    {
        Istruzione q(db_, QStringLiteral("SELECT %1 FROM ColonneVincenti").arg(QLatin1String(nomi)));
        EXPECT_TRUE(q.passo());
        QStringList t;
        for (int i = 0; i < q.colonne(); ++i)
            t << (q.nullo(i) ? QStringLiteral("NULL") : q.testo(i));
        return t;
    }

    QTemporaryDir dir_;
    Database db_;
};

const char *const kMisure = "Comp, S1, SX, S2, SC1, SCX, SC2, IG, IC, SG, SC, PG, PC, FG, FC";

// The export's example: the measures up to PC, and FG, FC never written.
TEST_F(TabellaColonneVincenti, ExportedColumnLeavesItsUnwrittenFieldsEmpty)
{
    inserisci(recordEsportato("1X21X21X21X21"));
    EXPECT_EQ(campi(kMisure).join(QLatin1Char(' ')), QStringLiteral("Si 5 4 4 1 1 1 12 12 2 1 0 0 NULL NULL"));
    EXPECT_EQ(campi("Anno, Conc, Serie, Post").join(QLatin1Char(' ')), QStringLiteral("NULL NULL NULL NULL"));
    EXPECT_EQ(campi("Segno1, Segno2, Segno3, Segno13").join(QString()), QStringLiteral("1X21"));
}

// A column without a "2": S2 and SC2 are 0.
TEST_F(TabellaColonneVincenti, ExportedColumnWithoutASign)
{
    inserisci(recordEsportato("1111111111X11"));
    EXPECT_EQ(campi("S2, SC2").join(QLatin1Char(' ')), QStringLiteral("0 0"));
}

// The archive's example with a "-": every field at its position.
TEST_F(TabellaColonneVincenti, ArchiveRecordFillsAllThirtyTwoFields)
{
    const RecordColonneVincenti r = recordArchivio(QStringLiteral("2001-2002"), QStringLiteral("7"), "11X2-X1122XX1",
                                                   QStringLiteral("ABC"), QStringLiteral("No"));
    inserisci(r);
    Istruzione q(db_, QStringLiteral("SELECT * FROM ColonneVincenti"));
    ASSERT_TRUE(q.passo());
    ASSERT_EQ(q.colonne(), kCampiColonneVincenti);
    QStringList tutti;
    for (int i = 0; i < q.colonne(); ++i)
        tutti << q.testo(i);
    EXPECT_EQ(tutti.join(QLatin1Char(' ')),
              QStringLiteral("2001-2002 7 1 1 X 2 - X 1 1 2 2 X X 1 ABC No No 5 4 3 2 2 2 8 5 3 2 1 1 0 0"));
    // Read back by position it is the same record.
    EXPECT_EQ(leggiRecord(q), r);
}

// Contest numbers typed as text order as numbers.
TEST_F(TabellaColonneVincenti, ContestNumbersOrderAsNumbers)
{
    for (const char *conc : {"10", "9", "1"})
        inserisci(recordArchivio(QStringLiteral("2001-2002"), QString::fromLatin1(conc), "1111111111111",
                                 QStringLiteral("ABC"), QStringLiteral("Si")));
    Istruzione q(db_, QStringLiteral("SELECT Conc FROM ColonneVincenti ORDER BY Anno, Conc"));
    QStringList ordine;
    while (q.passo())
        ordine << q.testo(0);
    EXPECT_EQ(ordine, (QStringList{QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("10")}));
}

TEST(RecordColonneVincenti, StatementNamesTheFieldsInTheirOrder)
{
    const QString &sql = sqlInserimentoColonneVincenti();
    EXPECT_TRUE(sql.startsWith(QStringLiteral("INSERT INTO ColonneVincenti (Anno, Conc, Segno1, Segno2,")));
    EXPECT_TRUE(sql.contains(QStringLiteral("Segno13, Serie, Post, Comp, S1, SX, S2, SC1, SCX, SC2, IG, IC, SG, SC, "
                                            "PG, PC, FG, FC) VALUES (?1, ")));
    EXPECT_TRUE(sql.endsWith(QStringLiteral("?32)")));
    EXPECT_EQ(&sql, &sqlInserimentoColonneVincenti());
}

} // namespace
