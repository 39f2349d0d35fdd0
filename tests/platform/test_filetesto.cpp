/*
 * Tests the data-file format and its file helpers: values go through one ScrittoreDati in order
 * and come back through LettoreDati, so each test compares the exact bytes written and the values
 * read back. The number helpers are checked on their own: numeroPerFile and testoNumero for
 * writing numbers, and valoreNumerico and cifreIniziali for reading a leading number out of a
 * text. The last test covers salvaFileAtomico and leggiFile, both on success and on failure,
 * including the wording of their error messages.
 */
#include "filetesto.h"
#include "qt_gtest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mb13;

namespace {

QByteArray scrivi(const std::vector<Valore> &valori)
{
    ScrittoreDati s;
    for (const Valore &v : valori)
        s.valore(v);
    return s.dati();
}

// Stops at the first read that gives no value even if finito is still false, so a reader that
// cannot go on does not make this loop spin forever.
std::vector<Valore> leggiTutti(const QByteArray &dati)
{
    LettoreDati l(dati);
    std::vector<Valore> v;
    while (!l.finito()) {
        auto x = l.prossimo();
        if (!x)
            break;
        v.push_back(*x);
    }
    return v;
}

TEST(FileDati, AccentsAndEuroRoundTripThroughWindows1252)
{
    const QString testo = QStringLiteral("à è é ì ò ù €");
    const QByteArray dati = scrivi({testo});
    // The text is written inside double quotes and ends with CR LF, and it reads back as the same
    // QString.
    EXPECT_EQ(dati, QByteArray("\"\xE0 \xE8 \xE9 \xEC \xF2 \xF9 \x80\"\r\n"));
    const auto letti = leggiTutti(dati);
    ASSERT_EQ(letti.size(), 1u);
    EXPECT_TRUE(letti[0].isTesto());
    EXPECT_EQ(letti[0].testo(), testo);
}

TEST(FileDati, WritesOneValuePerLineWithCrLfAndReadsThemBackInOrder)
{
    const std::vector<Valore> valori{Valore(QStringLiteral("  due spazi  ")), Valore(QStringLiteral("1X2")),
                                     Valore(0), Valore(0.5), Valore(-3), Valore(-0.25), Valore(QStringLiteral("")),
                                     Valore(QStringLiteral(" ")), Valore(1594323)};
    const QByteArray dati = scrivi(valori);
    // Numbers are written bare and without a zero before the point, so 0.5 becomes ".5" and -0.25
    // becomes "-.25". Texts are always quoted, even when empty or made only of blanks, and their
    // blanks are kept.
    EXPECT_EQ(dati, QByteArray("\"  due spazi  \"\r\n\"1X2\"\r\n0\r\n.5\r\n-3\r\n-.25\r\n\"\"\r\n\" \"\r\n1594323\r\n"));
    const auto letti = leggiTutti(dati);
    ASSERT_EQ(letti.size(), valori.size());
    for (size_t i = 0; i < valori.size(); ++i) {
        // The kind of each value is checked apart from equality, so a number read back as a text
        // is caught.
        EXPECT_EQ(letti[i].isNumero(), valori[i].isNumero()) << "valore " << i;
        EXPECT_EQ(letti[i], valori[i]) << "valore " << i;
    }
    // A quoted sign stays a text, a bare 0 stays a number.
    EXPECT_TRUE(letti[1].isTesto());
    EXPECT_TRUE(letti[2].isNumero());
    EXPECT_EQ(letti[2].numero(), 0.0);
}

TEST(FileDati, AcceptsLfLineEndsAndAMissingLastLineEnd)
{
    // Mixes LF and CR LF line ends, and the last value ".5" has no line end but is still read.
    const auto letti = leggiTutti(QByteArray("\"MILAN\"\n12\n\"L'AQUILA\"\r\n.5"));
    ASSERT_EQ(letti.size(), 4u);
    EXPECT_EQ(letti[0].testo(), QStringLiteral("MILAN"));
    EXPECT_EQ(letti[1], Valore(12));
    EXPECT_EQ(letti[2].testo(), QStringLiteral("L'AQUILA"));
    EXPECT_EQ(letti[3], Valore(0.5));
}

TEST(FileDati, ShortFileRunsOutOfValues)
{
    LettoreDati l(QByteArray("\"a\"\r\n\r\n"));
    EXPECT_TRUE(l.prossimo().has_value());
    // Only an empty line is left after the first value, and finito already counts that as the end.
    EXPECT_TRUE(l.finito());
}

TEST(FileDati, NumberTextsHaveNoZeroBeforeThePoint)
{
    EXPECT_EQ(numeroPerFile(0.5), QByteArray(".5"));
    EXPECT_EQ(numeroPerFile(-0.5), QByteArray("-.5"));
    EXPECT_EQ(numeroPerFile(-3), QByteArray("-3"));
    EXPECT_EQ(numeroPerFile(12.75), QByteArray("12.75"));
    // testoNumero puts a blank where numeroPerFile puts nothing for a non-negative number, while a
    // negative number has its minus sign in that place.
    EXPECT_EQ(testoNumero(0.5), QStringLiteral(" .5"));
    EXPECT_EQ(testoNumero(-3), QStringLiteral("-3"));
    EXPECT_EQ(valoreNumerico(u" 12.7abc"), 12.7);
    EXPECT_EQ(valoreNumerico(u"abc"), 0.0);
}

TEST(FileDati, LeadingNumericPart)
{
    const struct {
        const char16_t *testo;
        double valore;
    } casi[] = {
        {u"", 0}, {u"   ", 0}, {u".", 0}, {u"-", 0}, {u"7", 7}, {u"  -3x", -3}, {u"+4", 4},
        {u".5", 0.5}, {u"12.", 12}, {u"1.2.3", 1.2}, {u"1 2", 1}, {u"\u0663", 0}, {u"0.70", 0.7},
    };
    for (const auto &c : casi)
        EXPECT_EQ(valoreNumerico(c.testo), c.valore) << QString::fromUtf16(c.testo).toStdString();
}

TEST(FileDati, LeadingDigitsSaturateInsteadOfOverflowing)
{
    const struct {
        const char16_t *testo;
        qint64 tetto;
        qsizetype quante;
        qint64 valore;
    } casi[] = {
        {u"", 100, 0, 0},
        {u"-1", 100, 0, 0},
        {u" 1", 100, 0, 0}, // blanks are the caller's business
        {u"007-3", 100, 3, 7},
        {u"13", 100, 2, 13},
        {u"100", 100, 3, 100},
        {u"101", 100, 3, 100},
        {u"99999999999999999999999", 2147483647, 23, 2147483647},
        {u"\u0663", 100, 0, 0}, // a digit of another script is not a digit here
    };
    for (const auto &c : casi) {
        // Counts ASCII digits from the very start and keeps counting past the cap, but the value
        // stops at tetto. So "101" with a cap of 100 gives 3 digits and 100, and "007-3" gives 3
        // digits and 7.
        const CifreIniziali r = cifreIniziali(c.testo, c.tetto);
        EXPECT_EQ(r.quante, c.quante) << QString::fromUtf16(c.testo).toStdString();
        EXPECT_EQ(r.valore, c.valore) << QString::fromUtf16(c.testo).toStdString();
    }
}

TEST(FileDati, AtomicSaveReplacesWholeFileAndReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString p = dir.filePath(QStringLiteral("Opzioni.sys"));
    ASSERT_TRUE(salvaFileAtomico(p, QByteArray("\"vecchio contenuto molto lungo\"\r\n")).ok());
    // The long content is saved first, so reading back only the short one shows that no tail of
    // the old file is left.
    ASSERT_TRUE(salvaFileAtomico(p, QByteArray("\"N\"\r\n")).ok());
    const auto letto = leggiFile(p);
    ASSERT_TRUE(letto.ok());
    EXPECT_EQ(*letto, QByteArray("\"N\"\r\n"));

    const QString manca = dir.filePath(QStringLiteral("manca.sys"));
    const auto mancante = leggiFile(manca);
    EXPECT_FALSE(mancante.ok());
    EXPECT_TRUE(mancante.esito().messaggio().startsWith(QStringLiteral("Impossibile leggere il file ")
                                                          + QDir::toNativeSeparators(manca) + QStringLiteral(" (")));
    const QString altrove = dir.filePath(QStringLiteral("manca/x.sys"));
    // Saving into a folder that does not exist fails. The message names the native path and puts a
    // real cause in parentheses, never "Unknown error".
    const Esito scritto = salvaFileAtomico(altrove, QByteArray("0\r\n"));
    EXPECT_FALSE(scritto.ok());
    EXPECT_TRUE(scritto.messaggio().startsWith(QStringLiteral("Impossibile salvare il file ")
                                                 + QDir::toNativeSeparators(altrove) + QStringLiteral(" (")));
    EXPECT_FALSE(scritto.messaggio().contains(QStringLiteral("Unknown error"))) << scritto.messaggio().toStdString();
}

} // namespace
