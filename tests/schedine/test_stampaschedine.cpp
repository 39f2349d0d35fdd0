// The coupon print engine against the recorded printer: what each coupon of
// a range receives, the progress over all the columns and the failures.
#include "stampaschedine.h"
#include "supporto.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace mb13::test {
namespace {

class Engine : public SistemaSchedine {
protected:
    Esito stampa(std::int32_t da, std::int32_t a, Calibrazione c = {})
    {
        return StampaSchedine(ambiente, {da, a, c});
    }
    std::vector<int> valoriBarra() const
    {
        std::vector<int> v;
        for (auto [k, x] : barra.eventi)
            if (k == 'v')
                v.push_back(x);
        return v;
    }
};

TEST_F(Engine, OneDocumentPerCouponWithItsColumnsAndCost)
{
    ridotto(9); // 4 + 3 + 2
    ASSERT_TRUE(stampa(1, 3).ok());
    EXPECT_EQ(impianto.finiti.size(), 3);
    const auto f = fogli();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].testi, QStringList{QStringLiteral("N. 1  -  \u20ac 2")});
    EXPECT_EQ(f[1].testi, QStringList{QStringLiteral("N. 2  -  \u20ac 1.5")});
    EXPECT_EQ(f[2].testi, QStringList{QStringLiteral("N. 3  -  \u20ac 1")});
    // Each column all of one sign: 13 marks a coupon column.
    EXPECT_EQ(f[0].segni.size(), 4u * 13);
    EXPECT_EQ(f[1].segni.size(), 3u * 13);
    EXPECT_EQ(f[2].segni.size(), 2u * 13);
    EXPECT_EQ(attesa.voci.first(), QStringLiteral("apri STAM 2:Stampa su Schedine in corso... Attendere !"));
    EXPECT_EQ(impianto.dialoghiStampa, 0) << "coupons print without a dialog";
    EXPECT_EQ(contorno.occupazioni, 1);
    EXPECT_FALSE(contorno.occupato);
    EXPECT_EQ(barra.valore, 0);
}

TEST_F(Engine, ARangeInTheMiddlePrintsItsOwnColumnsInTheirPlaces)
{
    // Column i at match j: "1X2"[(i + j) % 3], so each column is told apart.
    QStringList c;
    for (int i = 1; i <= 9; ++i) {
        QString s;
        for (int j = 1; j <= 13; ++j)
            s += QLatin1Char("1X2"[(i + j) % 3]);
        c << s;
    }
    ridotto(c);
    const Calibrazione cal{1.0, -0.5, 2.5};
    ASSERT_TRUE(stampa(2, 2, cal).ok());
    const auto f = fogli();
    ASSERT_EQ(f.size(), 1u);
    std::vector<std::tuple<int, int, char>> attesi;
    for (int posto = 1; posto <= 3; ++posto)
        for (int j = 1; j <= 13; ++j)
            attesi.emplace_back(posto, j, "1X2"[(4 + posto + j) % 3]);
    EXPECT_EQ(f[0].segni, segniAttesi(attesi, -0.5, 1.0));
    EXPECT_EQ(f[0].testi, QStringList{QStringLiteral("N. 2  -  \u20ac 1.5")});
    EXPECT_NEAR(f[0].raggio, 1.25, 1e-9);
    EXPECT_EQ(f[0].info, punto(-0.5 + 19.1, 1.0 + 71.1));
    // The bar runs over all nine columns.
    const std::vector<int> v = valoriBarra();
    ASSERT_GE(v.size(), 2u);
    EXPECT_EQ(v[v.size() - 2], 9);
}

TEST_F(Engine, AnEmptyRangePrintsNothingButDealsEveryColumn)
{
    ridotto(9);
    ASSERT_TRUE(stampa(3, 2).ok());
    EXPECT_TRUE(impianto.iniziati.isEmpty());
    EXPECT_TRUE(fogli().empty());
    const std::vector<int> v = valoriBarra();
    ASSERT_GE(v.size(), 2u);
    EXPECT_EQ(v[v.size() - 2], 9);
    EXPECT_EQ(v.back(), 0);
}

TEST_F(Engine, MergedCouponsCostTwoPerDoubleSign)
{
    accorpato({QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1"), QStringLiteral("2 2 2 2 2 2 2 2 2 2 2 2 2"),
               QStringLiteral("12 X X X X X X X X X X X X"), QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1"),
               QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1")});
    // Five merged columns: 3 + 2, from the merged count itself.
    ASSERT_TRUE(stampa(1, 2).ok());
    const auto f = fogli();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].testi, QStringList{QStringLiteral("N. 1  -  \u20ac 2")});
    EXPECT_EQ(f[1].testi, QStringList{QStringLiteral("N. 2  -  \u20ac 1")});
    // The "12" cell marks two rows of match 1 in coupon column 3, not "X".
    EXPECT_TRUE(f[0].segni.count(*segniAttesi({{3, 1, '1'}}).begin()));
    EXPECT_TRUE(f[0].segni.count(*segniAttesi({{3, 1, '2'}}).begin()));
    EXPECT_FALSE(f[0].segni.count(*segniAttesi({{3, 1, 'X'}}).begin()));
    EXPECT_EQ(f[0].segni.size(), 13u + 13u + 14u);
}

TEST_F(Engine, ALaterMergedCouponCostsOnlyItsOwnColumns)
{
    QStringList r;
    for (int i = 0; i < 8; ++i)
        r << (i < 4 ? QStringLiteral("1X 1 1 1 1 1 1 1 1 1 1 1 1") : QStringLiteral("X X X X X X X X X X X X X"));
    accorpato(r);
    ASSERT_TRUE(stampa(2, 2).ok());
    const auto f = fogli();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].testi, QStringList{QStringLiteral("N. 2  -  \u20ac 2")});
}

TEST_F(Engine, AShortMergedTableEndsWithTheErrorMessage)
{
    accorpato({QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1"), QStringLiteral("2 2 2 2 2 2 2 2 2 2 2 2 2")}, 6);
    const Esito e = stampa(1, 2);
    ASSERT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Errore"))) << e.messaggio().toStdString();
    EXPECT_EQ(e.icona(), Icona::Critica);
    EXPECT_FALSE(attesa.aperta);
    EXPECT_FALSE(contorno.occupato);
    EXPECT_EQ(barra.valore, 0);
}

// A short range of a large merged system reads only its own records: those
// after the range's last coupon are dealt by their count, so a record there
// that no cell of a merge could hold does not stop a run that prints none
// of them; a range that holds it still fails on it.
TEST_F(Engine, RecordsAfterTheRangeAreCountedNotRead)
{
    QStringList r;
    for (int i = 1; i <= 12; ++i)
        r << (i < 9 ? QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1") : QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 7"));
    accorpato(r);
    ASSERT_TRUE(stampa(1, 2).ok());
    EXPECT_EQ(fogli().size(), 2u);
    const std::vector<int> v = valoriBarra();
    ASSERT_GE(v.size(), 2u);
    EXPECT_EQ(v[v.size() - 2], 12);

    const Esito e = stampa(3, 3);
    ASSERT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Errore 3024"))) << e.messaggio().toStdString();
}

// Fewer records than merged columns fail also when the range ends before
// they run out, after the coupons of the range have been sent.
TEST_F(Engine, AShortMergedTableFailsAlsoAfterAShortRange)
{
    QStringList r;
    for (int i = 1; i <= 8; ++i)
        r << QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1");
    accorpato(r, 12);
    const Esito e = stampa(1, 1);
    ASSERT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Errore 3021"))) << e.messaggio().toStdString();
    EXPECT_EQ(fogli().size(), 1u);
}

TEST_F(Engine, AMissingMergedDatabaseEndsWithTheErrorMessage)
{
    ridotto(4);
    m1().NumColAccorpate = 2;
    const Esito e = stampa(1, 1);
    ASSERT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Errore"))) << e.messaggio().toStdString();
    EXPECT_FALSE(attesa.aperta);
    EXPECT_FALSE(QFileInfo::exists(percorsoAccorpa())) << "reading does not create it";
}

TEST_F(Engine, APrinterFailureIsStampaFallitaAndKeepsTheCouponsAlreadySent)
{
    ridotto(12);
    // Coupon 1 is begun, 52 marks, one text, ended: 55 operations.
    impianto.falliscoAl(60);
    const Esito e = stampa(1, 3);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.messaggio(), QStringLiteral("Stampa fallita ! (482)"));
    EXPECT_EQ(impianto.finiti.size(), 1);
    EXPECT_EQ(impianto.annullati.size(), 1);
    EXPECT_FALSE(attesa.aperta);
    EXPECT_FALSE(contorno.occupato);
}

TEST_F(Engine, WithoutAPrinterARunIsOneFileWithAPagePerCoupon)
{
    impianto.stampantePresente = false;
    ridotto(9);
    ASSERT_TRUE(stampa(1, 3).ok());
    EXPECT_EQ(impianto.iniziati.size(), 1);
    EXPECT_EQ(impianto.finiti.size(), 1);
    EXPECT_EQ(impianto.pagine(), 3);
    const auto f = fogli();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[2].testi, QStringList{QStringLiteral("N. 3  -  \u20ac 1")});
}

TEST_F(Engine, CouponNumbersGoPastSixteenBits)
{
    ridotto(4 * 40000 + 1);
    ASSERT_TRUE(stampa(40000, 40001).ok());
    const auto f = fogli();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].testi, QStringList{QStringLiteral("N. 40000  -  \u20ac 1.5")});
    EXPECT_EQ(f[1].testi, QStringList{QStringLiteral("N. 40001  -  \u20ac 1")});
}

TEST_F(Engine, TheTestPrintsHoldFourAndAHundredFiftySixMarks)
{
    const Calibrazione c{0, 0, 2.0};
    ASSERT_TRUE(StampaTest(impianto, c, false).ok());
    auto f = fogli();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].segni.size(), 4u);
    EXPECT_EQ(f[0].testi, QStringList{QStringLiteral("Test Punti di Stampa")});
    EXPECT_NEAR(f[0].raggio, 1.0, 1e-9);
    EXPECT_EQ(f[0].info, punto(31.1 - 12.0, 78.3 - 7.2));
    ASSERT_TRUE(StampaTest(impianto, c, true).ok());
    f = fogli();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[1].segni.size(), 156u);
    EXPECT_EQ(f[1].testi, QStringList{QStringLiteral("Test Punti di Stampa (Avanzato)")});
    EXPECT_EQ(impianto.finiti.size(), 2);
}

} // namespace
} // namespace mb13::test
