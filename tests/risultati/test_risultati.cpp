// The final results as logic: scores into signs, points, the ".rsl" file.
#include "filesistema.h"
#include "filetesto.h"
#include "modulo1.h"
#include "qt_gtest.h"
#include "risultati.h"
#include "sistema.h"

#include <QDir>
#include <QFile>

namespace mb13::test {
namespace {

// One case: the text typed, what the score box holds once left, and the sign derived from it.
struct CasoPunteggio {
    const char *scritto;
    const char *resta; // the score box after it is left
    const char *segno;
};

TEST(Punteggio, ScoresBecomeSignsOnlyFromTwoNumbersOfGoals)
{
    // A readable score keeps its text, and its sign compares home goals with away goals; anything
    // else becomes "*" with sign "-". "02-2" reads 2 against 2, so X; " 2-2 " keeps its blanks and
    // gives X. Away goals stop two characters after the dash: "5-012" reads 5 against 1, giving
    // "1"; "9-090" reads 9 against 9, giving "X".
    const CasoPunteggio casi[] = {
        {"2-1", "2-1", "1"},  {"0-0", "0-0", "X"}, {"1-10", "1-10", "2"}, {"10-9", "10-9", "1"},
        {"02-2", "02-2", "X"}, {"3-", "*", "-"},    {"-2", "*", "-"},      {"--", "*", "-"},
        {"21", "*", "-"},     {"1--3", "*", "-"},  {"", "*", "-"},       {"-", "*", "-"},
        {"*", "*", "-"},      {" 2-2 ", " 2-2 ", "X"}, {"1--", "*", "-"}, {"---", "*", "-"},
        // The away goals stop two characters after the dash.
        {"5-012", "5-012", "1"}, {"1-123", "1-123", "2"}, {"9-090", "9-090", "X"},
        // Each side is a number up to its first character that is not a digit.
        {"2-1-", "2-1-", "1"}, {"1-2-3", "1-2-3", "2"}, {"0-0-", "0-0-", "X"}, {"1-2-", "1-2-", "2"},
        {"0-0-1", "0-0-1", "X"}, {"3-0--", "3-0--", "1"}, {"10-9-", "10-9-", "1"}, {"0-1-2", "0-1-2", "2"},
        // Blanks inside a side do not count; a side of blanks alone is no number.
        {"1 -2", "1 -2", "2"}, {"2- 1", "2- 1", "1"}, {"1-  ", "*", "-"}, {" -1", "*", "-"},
    };
    for (const CasoPunteggio &c : casi) {
        // Each case is checked on both the kept text and the sign, with the typed text in the
        // failure message.
        const Punteggio p = leggiPunteggio(QString::fromLatin1(c.scritto));
        EXPECT_EQ(p.testo, QString::fromLatin1(c.resta)) << c.scritto;
        EXPECT_EQ(p.segno, QString::fromLatin1(c.segno)) << c.scritto;
    }
}

TEST(Punteggio, ASignScoresOnlyWhenItIsAmongTheForecastSigns)
{
    // segnoAPunto scores when the sign is one of the forecast's signs.
    EXPECT_TRUE(segnoAPunto(QStringLiteral("X"), QStringLiteral("1X")));
    EXPECT_FALSE(segnoAPunto(QStringLiteral("2"), QStringLiteral("1X")));
    EXPECT_TRUE(segnoAPunto(QStringLiteral("X"), QStringLiteral("1X2")));
    // No sign, the sign of an unreadable score, or a forecast not yet made.
    EXPECT_FALSE(segnoAPunto(QString(), QStringLiteral("1X2")));
    EXPECT_FALSE(segnoAPunto(QStringLiteral(" "), QStringLiteral("1X2")));
    EXPECT_FALSE(segnoAPunto(QStringLiteral("-"), QStringLiteral("1X2")));
    EXPECT_FALSE(segnoAPunto(QStringLiteral("1"), QString()));
}

TEST(Punteggio, PointsCountTheMatchesWhoseSignTheForecastHolds)
{
    // Size 14 so matches use indexes 1 to 13; index 0 stays unused.
    std::array<QString, 14> pronostici;
    VociRisultati v;
    const char *const segni = "1X2-1X2 1X21X";
    const char *const previsti[13] = {"1", "1X", "X2", "1X2", "2", "X", "1", "1X2", "1", "X", "2", "1", "X"};
    for (int i = 1; i <= 13; ++i) {
        pronostici[std::size_t(i)] = QString::fromLatin1(previsti[i - 1]);
        // trimmed turns the blank at match 8 into an empty sign, while match 4 keeps "-".
        v[std::size_t(voceSegno(i))] = QString(QLatin1Char(segni[i - 1])).trimmed();
    }
    // Hits at 1, 2, 3, 6 and 9 to 13; none for "-" or no sign.
    EXPECT_EQ(contaPunti(v, pronostici), 9);
}

// Sets up a "Sistemi" folder inside the temporary folder as the systems folder, with system
// "Prova" on contest 12 of 05/03/2006.
class FileRisultati : public CartellaSistema {
protected:
    void SetUp() override
    {
        CartellaSistema::SetUp();
        ASSERT_TRUE(QDir(cartella.path()).mkpath(QStringLiteral("Sistemi")));
        m1().Opzioni[1] = percorsoCartella(QStringLiteral("Sistemi"));
        m1().NomeSistema = QStringLiteral("Prova");
        m1().NumConcorso = QStringLiteral("12");
        m1().DataConcorso = QStringLiteral("05/03/2006");
    }
    QString percorso() const { return QDir(m1().Opzioni[1]).filePath(QStringLiteral("Prova.rsl")); }
    // Raw bytes, so tests can write files the program itself would never write.
    void scrivi(const QByteArray &b)
    {
        QFile f(percorso());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QByteArray contenuto() const
    {
        QFile f(percorso());
        // An empty array also stands for a file that could not be opened.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static VociRisultati esempio()
    {
        VociRisultati v;
        v[1] = QStringLiteral("12");
        v[2] = QStringLiteral("05/03/2006");
        for (int i = 1; i <= 13; ++i) {
            // Match 4 (box 6) is unreadable. Signs are "X" even where the score would give
            // another, which shows that writing and reading keep each entry as given without
            // recomputing signs.
            v[std::size_t(vocePunteggio(i))] = i == 4 ? QStringLiteral("*") : QStringLiteral("%1-1").arg(i % 3);
            v[std::size_t(voceSegno(i))] = i == 4 ? QStringLiteral("-") : QStringLiteral("X");
        }
        v[16] = QStringLiteral("1.234,56");
        v[17] = QStringLiteral("2");
        v[18] = QStringLiteral("617/28");
        // An empty entry must survive the round trip as an empty quoted line.
        v[19] = QString();
        v[20] = QStringLiteral("1,5");
        return v;
    }
};

TEST_F(FileRisultati, TheFileIsThirtyThreeQuotedLinesThatReadBackByteForByte)
{
    const VociRisultati v = esempio();
    ASSERT_TRUE(ConfermaRisultati(v).ok());
    EXPECT_EQ(percorsoRisultati(), percorso());
    QByteArray atteso;
    for (int k = 1; k <= 33; ++k)
        atteso += '"' + cp1252::codifica(v[std::size_t(k)]) + "\"\r\n";
    const QByteArray scritto = contenuto();
    EXPECT_EQ(scritto, atteso);
    EXPECT_EQ(m1().Risultati, v);

    auto letto = leggiFileRisultati(percorso());
    ASSERT_TRUE(letto.ok()) << letto.esito().messaggio().toStdString();
    EXPECT_EQ(*letto, v);
    // Writing what was read gives back the same bytes.
    ASSERT_TRUE(scriviFileRisultati(percorso(), *letto).ok());
    EXPECT_EQ(contenuto(), scritto);
}

TEST_F(FileRisultati, WithoutAFileTheContestNumberAndDateAndNothingElse)
{
    // An old value must be replaced, not kept, when no file exists.
    m1().Risultati[5] = QStringLiteral("vecchio");
    const CaricamentoRisultati c = CaricaRisultati();
    EXPECT_TRUE(c.esito.ok());
    EXPECT_EQ(c.voci[1], QStringLiteral("12"));
    EXPECT_EQ(c.voci[2], QStringLiteral("05/03/2006"));
    for (int k = 3; k <= 33; ++k)
        EXPECT_EQ(c.voci[std::size_t(k)], QString()) << k;
    EXPECT_EQ(m1().Risultati, c.voci);
    // Loading without a file does not create one.
    EXPECT_FALSE(QFileInfo::exists(percorso()));
}

TEST_F(FileRisultati, AShortFileGivesTheDefaultsAndAMessageNamingIt)
{
    QByteArray b;
    // 32 lines, one short of the 33 entries.
    for (int k = 1; k <= 32; ++k)
        b += "\"7\"\r\n";
    scrivi(b);
    const CaricamentoRisultati c = CaricaRisultati();
    EXPECT_FALSE(c.esito.ok());
    // The message names the file with native separators.
    EXPECT_TRUE(c.esito.messaggio().contains(QDir::toNativeSeparators(percorso())))
        << c.esito.messaggio().toStdString();
    EXPECT_EQ(c.voci, risultatiIniziali());
    EXPECT_EQ(m1().Risultati, risultatiIniziali());
    // Reading does not touch the file.
    EXPECT_EQ(contenuto(), b);
}

TEST_F(FileRisultati, AFileWithLineFeedsAloneReadsToo)
{
    QByteArray b;
    // LF-only line endings are accepted as well as CR LF.
    for (int k = 1; k <= 33; ++k)
        b += "\"" + QByteArray::number(k) + "\"\n";
    scrivi(b);
    const CaricamentoRisultati c = CaricaRisultati();
    ASSERT_TRUE(c.esito.ok()) << c.esito.messaggio().toStdString();
    EXPECT_EQ(c.voci[33], QStringLiteral("33"));
}

TEST_F(FileRisultati, AFailedWriteSaysSoAndKeepsTheStoredResults)
{
    m1().Risultati = risultatiIniziali();
    // A folder that does not exist, so the write fails.
    m1().Opzioni[1] = percorsoCartella(QStringLiteral("Sparita"));
    const Esito e = ConfermaRisultati(esempio());
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().contains(QStringLiteral("Prova.rsl"))) << e.messaggio().toStdString();
    EXPECT_EQ(m1().Risultati, risultatiIniziali());
}

} // namespace
} // namespace mb13::test
