/*
 * Tests the layout and job life of Stampante against ImpiantoRegistrato, which records the device
 * operations it receives (texts with their positions, circles, page breaks, started, finished and
 * aborted jobs) and answers measures from fixed Courier New figures, counting in misurati how many
 * texts it had to measure. The Layout fixture starts a job and sets the font and size before any
 * output, so every position in the tests is a whole number of character widths w and line heights
 * h. The last tests cover three free helpers: the weighted mean width of a font, the PDF file
 * name, and the rewording of a printer error.
 */
#include "qt_gtest.h"
#include "stampante.h"
#include "stampante_registrata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mb13::test {
namespace {

// Each test starts on a printer whose job is begun and set to Courier New 12, so w is one
// character's width and h one line's height in device twips.
class Layout : public ::testing::Test {
protected:
    Layout() : p(impianto.dispositivo(QStringLiteral("S"), QStringLiteral("D")))
    {
        p.inizia(QStringLiteral("S - D"));
        p.setCarattere(QStringLiteral("Courier New"));
        p.setDimensione(12);
    }
    ImpiantoRegistrato impianto;
    Stampante p;
    static constexpr double w = 120, h = 276; // Courier New 12 in the recorded measures
};

// stampa leaves x after its text: "abc" then "de" is 5 characters, 5 × 120 = 600, and "de" was
// drawn at 3 × 120 = 360. aCapo returns x to 0 one line down, so "f" lands at (0, 276), and riga
// ends its own line, leaving y at 2 × 276 = 552.
TEST_F(Layout, TextContinuesTheLineAndALineBreakGoesBackToTheLeft)
{
    p.stampa(QStringLiteral("abc"));
    p.stampa(QStringLiteral("de"));
    EXPECT_DOUBLE_EQ(p.x(), 5 * w);
    p.aCapo();
    p.riga(QStringLiteral("f"));
    const auto t = impianto.di(Azione::Testo);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[1].posizione, QPointF(3 * w, 0));
    EXPECT_EQ(t[2].posizione, QPointF(0, h));
    EXPECT_EQ(p.x(), 0);
    EXPECT_DOUBLE_EQ(p.y(), 2 * h);
}

// tab counts columns from 1, so tab(11) gives x = 10 × 120 = 1200. After "12345" x is 15w and
// tab(16) asks for that same x, which is not past it, so the line stays. tab(3) asks for 2w,
// behind the cursor, so the printer first moves down a line: x = 240, y = 276.
TEST_F(Layout, TabMovesToItsColumnOrToTheNextLineWhenPastIt)
{
    p.tab(11);
    EXPECT_DOUBLE_EQ(p.x(), 10 * w);
    p.stampa(QStringLiteral("12345"));
    p.tab(16); // exactly where the text ended: same line
    EXPECT_DOUBLE_EQ(p.x(), 15 * w);
    EXPECT_DOUBLE_EQ(p.y(), 0);
    p.tab(3);
    EXPECT_DOUBLE_EQ(p.x(), 2 * w);
    EXPECT_DOUBLE_EQ(p.y(), h);
}

// A listing draws millions of texts that end their line: measuring them is
// work thrown away. A text that the line goes on after is measured in its
// own font, whatever font is set by the time the position is needed.
TEST_F(Layout, ATextIsMeasuredInItsOwnFontOnlyWhenTheLineGoesOnAfterIt)
{
    // None of these three texts needs a width: riga ends its line, setX sets the position outright
    // after "abc", and nuovaPagina drops the line after "de", so misurati stays 0.
    p.riga(QStringLiteral("abc"));
    p.stampa(QStringLiteral("abc"));
    p.setX(w);
    p.stampa(QStringLiteral("de"));
    p.nuovaPagina();
    EXPECT_EQ(impianto.misurati, 0);
    EXPECT_EQ(p.x(), 0);

    // "abc" is measured only when "d" needs its place, and in size 12 although 24 is set by then:
    // 3w. x() then measures "d" in its own size 24, twice as wide, even though bold was set after
    // it.
    p.stampa(QStringLiteral("abc"));
    p.setDimensione(24);
    p.stampa(QStringLiteral("d"));
    EXPECT_EQ(impianto.di(Azione::Testo).back().posizione, QPointF(3 * w, 0));
    p.setGrassetto(true);
    EXPECT_DOUBLE_EQ(p.x(), 3 * w + 2 * w);
    p.tab(2); // past it: the next line
    // The new line's height is that of size 24, the size in force; two measures were taken in all.
    EXPECT_DOUBLE_EQ(p.y(), ImpiantoRegistrato::altezzaRiga(24));
    EXPECT_EQ(impianto.misurati, 2);
}

// Both steps read the font set last: aCapo advances by the height of size 8, and tab(2) puts x one
// size-8 character width from the left margin.
TEST_F(Layout, TheLineHeightIsTheCurrentFontsAndTheTabUnitToo)
{
    p.setDimensione(8);
    p.aCapo();
    EXPECT_DOUBLE_EQ(p.y(), ImpiantoRegistrato::altezzaRiga(8));
    p.tab(2);
    EXPECT_DOUBLE_EQ(p.x(), ImpiantoRegistrato::larghezzaCarattere(8));
}

// In millimetres, positions, lengths and pen widths are multiplied by kTwipsMm on the way to the
// device: 25.4 mm becomes 1440, so kTwipsMm is 1440 / 25.4 ≈ 56.69. The printable width comes back
// divided by it; the recorded circle keeps its radius in fine.x(), 1.25 mm arriving as about
// 70.87, and the 0.5 mm pen as about 28.35.
TEST_F(Layout, MillimetresConvertAtTheDevicesTwips)
{
    p.setScala(ScalaStampa::Millimetri);
    p.setX(25.4);
    p.setY(10);
    p.stampa(QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(impianto.di(Azione::Testo)[0].posizione.x(), 1440);
    EXPECT_NEAR(p.larghezzaStampabile(), ImpiantoRegistrato::kLarghezzaArea / kTwipsMm, 1e-9);
    p.setTratto({0, 0.5, true, 0});
    p.cerchio(QPointF(10, 20), 1.25);
    const auto c = impianto.di(Azione::Cerchio);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0].fine.x(), 1.25 * kTwipsMm, 1e-9);
    EXPECT_NEAR(c[0].tratto.spessore, 0.5 * kTwipsMm, 1e-9);
}

// A font change alone sends nothing: with no output, fine succeeds and the device never sees even
// the start of a job.
TEST_F(Layout, NothingPrintedIsNoDocument)
{
    p.setGrassetto(true);
    EXPECT_TRUE(p.fine().ok());
    EXPECT_TRUE(impianto.operazioni.empty());
}

// Pages count from 1, and nuovaPagina adds one and returns y to 0; righe(2) holds only the second
// page's lines, and one finished document means fine closed the job once.
TEST_F(Layout, PagesAreCountedAndStartAtTheTopLeft)
{
    EXPECT_EQ(p.pagina(), 1);
    p.riga(QStringLiteral("a"));
    p.nuovaPagina();
    EXPECT_EQ(p.pagina(), 2);
    EXPECT_EQ(p.y(), 0);
    p.riga(QStringLiteral("b"));
    EXPECT_TRUE(p.fine().ok());
    EXPECT_EQ(impianto.righe(2).size(), 1u);
    EXPECT_EQ(impianto.finiti.size(), 1);
}

// After the failing operation the printer stops sending: "c" and the page break never reach the
// device, fine reports the error in its message, and the job is aborted rather than finished.
TEST_F(Layout, AFailureIsStickyAndTheDocumentIsThrownAway)
{
    impianto.falliscoAl(3); // start, "a", then "b" fails
    p.riga(QStringLiteral("a"));
    p.riga(QStringLiteral("b"));
    EXPECT_FALSE(p.ok());
    p.riga(QStringLiteral("c"));
    p.nuovaPagina();
    const Esito e = p.fine();
    EXPECT_EQ(e.messaggio(), QStringLiteral("Errore 482 (Errore della stampante)"));
    EXPECT_EQ(impianto.di(Azione::Testo).size(), 1u);
    EXPECT_TRUE(impianto.di(Azione::NuovaPagina).empty());
    EXPECT_EQ(impianto.annullati.size(), 1);
    EXPECT_TRUE(impianto.finiti.isEmpty());
}

// Destroying a Stampante whose document was started but never ended by fine aborts the job; here
// riga starts the document although inizia is never called.
TEST_F(Layout, AJobThatNeverEndsItsDocumentThrowsItAway)
{
    {
        Stampante altra(impianto.dispositivo(QStringLiteral("S"), QStringLiteral("E")));
        altra.riga(QStringLiteral("a"));
    }
    EXPECT_EQ(impianto.annullati.size(), 1);
}

// With every width 7.5 the weighted mean is 7.5 whatever the weights. Raising only "e" from 10 to
// 20 lifts the mean by 1, so "e" carries one tenth of the total weight.
TEST(LarghezzaMedia, AFixedPitchFontsAverageIsItsPitch)
{
    EXPECT_DOUBLE_EQ(larghezzaMediaPesata([](QChar) { return 7.5; }), 7.5);
    // Wide capitals and symbols do not count; the blank and "e" count most.
    const double m = larghezzaMediaPesata([](QChar c) { return c == QLatin1Char('e') ? 20.0 : 10.0; });
    EXPECT_NEAR(m, 10 + 10 * 0.1, 1e-9);
}

// percorsoPdf joins the system name, the report name and the time, separated by " - ", into a name
// inside the given folder: "../su/Sis:tema" loses its parent step and its slash and colon become
// underscores, giving "_su_Sis_tema"; the time uses dots in place of colons.
TEST(PercorsoPdf, ThePartsOfTheNameCannotLeaveTheFolder)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QDateTime t(QDate(2026, 12, 12), QTime(21, 30, 5));
    const QString p = percorsoPdf(d.path(), QStringLiteral("../su/Sis:tema"), QStringLiteral("Ridotto"), t);
    EXPECT_EQ(QFileInfo(p).absolutePath(), QDir(d.path()).absolutePath());
    EXPECT_EQ(QFileInfo(p).fileName(), QStringLiteral("_su_Sis_tema - Ridotto - 2026-12-12 21.30.05.pdf"));

    // Once that name exists, the same call adds " (2)" before the extension.
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(QFileInfo(percorsoPdf(d.path(), QStringLiteral("../su/Sis:tema"), QStringLiteral("Ridotto"), t)).fileName(),
              QStringLiteral("_su_Sis_tema - Ridotto - 2026-12-12 21.30.05 (2).pdf"));
    // An empty system name drops that part together with its separator.
    EXPECT_EQ(QFileInfo(percorsoPdf(d.path(), QString(), QStringLiteral("Prospetto"), t)).fileName(),
              QStringLiteral("Prospetto - 2026-12-12 21.30.05.pdf"));
}

// The coupons and the final-results page tell the printer error by its
// number, not by what its message says: another failure, even one worded
// like it, passes unchanged.
TEST(StampaFallita, OnlyThePrinterErrorBecomesStampaFallita)
{
    // nome only labels the case in the test output.
    const struct {
        const char *nome;
        Esito errore;
        QString attesa;
    } casi[] = {
        {"the printer error", erroreStampante(), QStringLiteral("Stampa fallita ! (482)")},
        {"with its cause", erroreStampante(QStringLiteral("No space left on device")),
         QStringLiteral("Stampa fallita ! (482)\nNo space left on device")},
        {"another numbered error", erroreStampa(3024, QStringLiteral("file non trovato")),
         QStringLiteral("Errore 3024 (file non trovato)")},
        {"the same words, unnumbered", Esito::fallito(QStringLiteral("Errore 482 (Errore della stampante)")),
         QStringLiteral("Errore 482 (Errore della stampante)")},
        {"a success", Esito::riuscito(), QString()},
    };
    // Success or failure passes through unchanged, and only an error built by erroreStampante is
    // reworded to "Stampa fallita ! (482)", with its cause, if any, on a second line; an Esito
    // merely carrying the same words is left as it is.
    for (const auto &c : casi) {
        const Esito e = stampaFallita(c.errore);
        EXPECT_EQ(e.ok(), c.errore.ok()) << c.nome;
        EXPECT_EQ(e.messaggio(), c.attesa) << c.nome;
    }
}

} // namespace
} // namespace mb13::test
