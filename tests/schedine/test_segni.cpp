// The coupon's geometry, info line, cost, calibration file and diameter box,
// checked against the printed grid rather than against the formulas.
#include "filetesto.h"
#include "schedine.h"
#include "supporto.h"

#include <QFile>
#include <gtest/gtest.h>

namespace mb13::test {
namespace {

// Rounds each mark to hundredths for set comparison. Duplicate marks collapse, so the callers
// check the vector's size separately.
std::set<Punto> comeInsieme(const std::vector<Segno> &v)
{
    std::set<Punto> s;
    for (const Segno &g : v)
        s.insert(punto(g.x, g.y));
    return s;
}

// Builds a record from space-separated cell codes. The text must hold at least kSegniColonna
// pieces, because each of the first ones is indexed directly.
RecordAccorpato record(const char *celle)
{
    RecordAccorpato r;
    const QStringList c = QString::fromLatin1(celle).split(QLatin1Char(' '));
    for (int k = 0; k < kSegniColonna; ++k)
        r.celle[std::size_t(k)] = codiceCella(c[k].toLatin1());
    return r;
}

TEST(Segni, ARepeatingColumnMarksEachRowAtItsMatches)
{
    std::vector<Segno> v;
    // The fields are top, left and diameter, so segniAttesi takes them swapped, as left = -1.5 and
    // top = 2.0.
    const Calibrazione c{2.0, -1.5, 1.6};
    segniColonna(celleColonna("1X21X21X21X21"), 2, c, v);
    std::vector<std::tuple<int, int, char>> attesi;
    // Match j carries "1X2"[(j - 1) % 3], giving 13 marks, one per match.
    for (int j = 1; j <= 13; ++j)
        attesi.emplace_back(2, j, "1X2"[(j - 1) % 3]);
    EXPECT_EQ(comeInsieme(v), segniAttesi(attesi, -1.5, 2.0));
    EXPECT_EQ(v.size(), 13u);
}

TEST(Segni, TheCornersOfTheGridLieWhereTheCouponHasThem)
{
    const Calibrazione c{1.0, 2.0, 1.6};
    std::vector<Segno> v;
    segniColonna(celleColonna("1222222222222"), 1, c, v);
    // Match 1's "1" in coupon column 1 is row 12 at y 129.3. Match 13's "2" in column 4 is row 12
    // - 9 - 2 = 1 at y 78.3 and x 83.45.
    EXPECT_TRUE(comeInsieme(v).count(punto(2.0 + 31.1, 1.0 + 129.3)));
    v.clear();
    segniColonna(celleColonna("1111111111112"), 4, c, v);
    EXPECT_TRUE(comeInsieme(v).count(punto(2.0 + 83.45, 1.0 + 78.3)));
}

TEST(Segni, ADoubleCellMarksBothItsRowsAndANonSignNone)
{
    std::vector<Segno> v;
    // The three double cells add one mark each: 16 marks for 13 matches. A default record gives no
    // marks.
    segniColonna(record("12 1X X2 1 1 1 1 1 1 1 1 1 1"), 3, {}, v);
    std::vector<std::tuple<int, int, char>> attesi{{3, 1, '1'}, {3, 1, '2'}, {3, 2, '1'}, {3, 2, 'X'},
                                                   {3, 3, 'X'}, {3, 3, '2'}};
    for (int j = 4; j <= 13; ++j)
        attesi.emplace_back(3, j, '1');
    EXPECT_EQ(comeInsieme(v), segniAttesi(attesi));
    EXPECT_EQ(doppieColonna(record("12 1X X2 1 1 1 1 1 1 1 1 1 1")), 3);
    RecordAccorpato vuoto;
    v.clear();
    segniColonna(vuoto, 1, {}, v);
    EXPECT_TRUE(v.empty());
}

TEST(Segni, TheTestPrintsHoldTheCornersAndTheWholeGrid)
{
    const Calibrazione c{0.5, -0.3, 2.0};
    // The simple test holds four corners: the "2" of column 4 and the "1" of column 1, each at
    // matches 1 and 13.
    EXPECT_EQ(comeInsieme(segniTest(c, false)),
              segniAttesi({{4, 1, '2'}, {4, 13, '2'}, {1, 1, '1'}, {1, 13, '1'}}, -0.3, 0.5));
    std::vector<std::tuple<int, int, char>> tutti;
    for (int posto = 1; posto <= 4; ++posto)
        for (int j = 1; j <= 13; ++j)
            for (char s : {'1', 'X', '2'})
                tutti.emplace_back(posto, j, s);
    const std::vector<Segno> avanzato = segniTest(c, true);
    EXPECT_EQ(avanzato.size(), 156u);
    EXPECT_EQ(comeInsieme(avanzato), segniAttesi(tutti, -0.3, 0.5));
    // The info line stands 12.0 left of and 7.2 above the first disc.
    EXPECT_EQ(punto(posizioneInfo(c).x(), posizioneInfo(c).y()), punto(-0.3 + 31.1 - 12.0, 0.5 + 78.3 - 7.2));
}

TEST(Info, NumberAndCostAreNumberTexts)
{
    EXPECT_EQ(testoInfo(12, 2), QStringLiteral("N. 12  -  \u20ac 2"));
    // Numbers lose their leading zero (0.5 gives ".5"), and the parts are separated by two spaces
    // on each side of the dash.
    EXPECT_EQ(testoInfo(3, 0.5), QStringLiteral("N. 3  -  \u20ac .5"));
    EXPECT_EQ(testoInfo(40001, 1.5), QStringLiteral("N. 40001  -  \u20ac 1.5"));
}

TEST(RegolaAccorpate, ThreeAndTwoOnlyWhenTheLastMergedColumnIsPlain)
{
    struct Caso {
        int n;
        bool semplice;
        std::vector<int> gruppi;
    };
    const std::vector<Caso> casi{{1, true, {1}},          {5, true, {3, 2}},       {5, false, {4, 1}},
                                 {9, true, {4, 3, 2}},    {9, false, {4, 4, 1}},   {6, true, {4, 2}},
                                 {48, true, std::vector<int>(12, 4)}};
    for (const Caso &c : casi) {
        std::vector<int> gruppi;
        for (int inizio = 0; inizio < c.n;) {
            // Each group's size is clamped to the columns left, and the start moves past it. With
            // 5 columns, a plain last column gives 3 + 2, and a non-plain one gives 4 + 1.
            const int r = std::min(colonneGruppoAccorpate(inizio, c.n, c.semplice), c.n - inizio);
            gruppi.push_back(r);
            inizio += r;
        }
        EXPECT_EQ(gruppi, c.gruppi) << "n=" << c.n << " semplice=" << c.semplice;
    }
}

// ---------------------------------------------------------------- diameter box

TEST(Diametro, CommaDecimalsWithinTheLimit)
{
    struct Caso {
        const char *testo;
        std::optional<double> valore;
        const char *messaggio;
    };
    const char *nonConsentito = "Valore non consentito !";
    const char *massimo = "Valore Diametro Massimo = 2,5 mm !";
    // Only a comma separates decimals. 2,54 passes while 2,55 gets the limit message. A point,
    // zero or a minus sign gets the generic message.
    const std::vector<Caso> casi{
        {"1,6", 1.6, ""},         {"2,54", 2.54, ""},          {"2", 2.0, ""},
        {",5", 0.5, ""},          {"1,", 1.0, ""},             {"2,55", {}, massimo},
        {"3", {}, massimo},       {"", {}, nonConsentito},     {",", {}, nonConsentito},
        {"1,,6", {}, nonConsentito}, {"0", {}, nonConsentito}, {"0,0", {}, nonConsentito},
        {"1.6", {}, nonConsentito},  {"-1", {}, nonConsentito},
    };
    for (const Caso &c : casi) {
        const QString t = QString::fromLatin1(c.testo);
        EXPECT_EQ(diametroCasella(t), c.valore) << c.testo;
        const EsitoVerifica e = verificaDiametro(t);
        EXPECT_EQ(e.ok, c.valore.has_value()) << c.testo;
        EXPECT_EQ(e.messaggio, QString::fromUtf8(c.messaggio)) << c.testo;
        // A failure sends the focus to the diameter box and leaves its text uncorrected.
        if (!e.ok) {
            EXPECT_EQ(e.fuoco, kCasellaDiametro);
            EXPECT_FALSE(e.correggi) << "the box keeps its text";
        }
    }
}

TEST(Diametro, TheBoxShowsACommaWhateverTheLocale)
{
    // The default locale is global. It is put back to C at the end, which EXPECT failures cannot
    // skip.
    QLocale::setDefault(QLocale(QLocale::English));
    EXPECT_EQ(testoDiametro(1.6), QStringLiteral("1,6"));
    EXPECT_EQ(diametroCasella(QStringLiteral("1,6")), 1.6);
    QLocale::setDefault(QLocale(QLocale::Italian));
    EXPECT_EQ(testoDiametro(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(diametroCasella(QStringLiteral("2,5")), 2.5);
    QLocale::setDefault(QLocale::c());
}

// ---------------------------------------------------------------- DefPrnV.sys

class FileCalibrazione : public CartellaSistema {
protected:
    QString percorso() const { return percorsoCalibrazione(cartella.path()); }
    // WriteOnly truncates, so each call replaces the whole file. The ASSERT leaves only this
    // helper.
    void scrivi(const QByteArray &dati)
    {
        QFile f(percorso());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
};

TEST_F(FileCalibrazione, WithoutTheFileTheDefaults)
{
    EXPECT_EQ(leggiCalibrazione(percorso()), (Calibrazione{0, 0, 1.6}));
}

TEST_F(FileCalibrazione, ValuesComeBackAsTheyWereStored)
{
    ASSERT_TRUE(scriviCalibrazione(percorso(), {1.5, -0.3, 2.0}).ok());
    // Lines end in CRLF, whole numbers carry no decimals, and -0.3 is written "-.3".
    EXPECT_EQ(leggiFile(percorso())->constData(), QByteArray("1.5\r\n-.3\r\n2\r\n"));
    const Calibrazione c = leggiCalibrazione(percorso());
    EXPECT_EQ(c, (Calibrazione{1.5, -0.3, 2.0}));
    // -0.3 through the scroll bar's tenths and back stays -0.3.
    EXPECT_EQ(std::lround(c.sinistra * 10), -3);
    EXPECT_EQ(testoNumero(c.sinistra), QStringLiteral("-.3"));
}

TEST_F(FileCalibrazione, EachDamagedValueTakesItsDefault)
{
    struct Caso {
        const char *dati;
        Calibrazione attesa;
    };
    // Each line falls back alone. Offsets beyond ±20 are clamped, a diameter of 0 or 9 takes 1.6
    // rather than a clamped value, LF-only line ends are read, and a quoted text takes its
    // default.
    const std::vector<Caso> casi{
        {"1.5\r\n", {1.5, 0, 1.6}},
        {"1.5\r\n-2\r\n", {1.5, -2, 1.6}},
        {"abc\r\n0.7\r\n2\r\n", {0, 0.7, 2}},
        {"35\r\n-99\r\n1.2\r\n", {20, -20, 1.2}},
        {"1\r\n1\r\n0\r\n", {1, 1, 1.6}},
        {"1\r\n1\r\n9\r\n", {1, 1, 1.6}},
        {".5\n0.5\n1\n", {0.5, 0.5, 1}},
        {"", {0, 0, 1.6}},
        {"\"testo\"\r\n2\r\n", {0, 2, 1.6}},
    };
    for (const Caso &c : casi) {
        scrivi(QByteArray(c.dati));
        EXPECT_EQ(leggiCalibrazione(percorso()), c.attesa) << c.dati;
    }
}

} // namespace
} // namespace mb13::test
