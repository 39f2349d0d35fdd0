/*
 * Tests the count of winning columns by category. A column's hits against a 13-box winning column
 * decide its category: 13 hits is category 1, and p hits is category 14 - p down to 6 hits.
 * Spoglio fills only the ticked categories and leaves the others empty. SpoglioCategoria returns
 * one category's count and reports progress to an optional callback as (columns examined, count).
 * A random test checks the word-wise count against a match-by-match rule, and the last test maps a
 * code to a column set held in m1().
 */
#include "interfaccia_prova.h"
#include "modulo1.h"
#include "qt_gtest.h"
#include "spoglio.h"

#include <gtest/gtest.h>
#include <cstring>
#include <random>
#include <vector>

namespace mb13 {
namespace {

// The 13 box texts from a 13-character pattern; "." stands for an empty box.
QStringList caselle(const char *schema)
{
    QStringList t;
    // Exactly 13 characters are read, so the pattern must have at least that many; the terminator
    // is never looked at.
    for (int i = 0; i < 13; ++i)
        t << (schema[i] == '.' ? QString() : QString(QLatin1Char(schema[i])));
    return t;
}

Colonne colonne(std::initializer_list<const char *> segni)
{
    Colonne c;
    c.riserva(std::int32_t(segni.size()));
    for (const char *s : segni)
        c.aggiungi(s);
    return c;
}

Spuntate tutte()
{
    Spuntate s{};
    // Index 0 is never set, so categories are indexed from 1 to kCategorie.
    for (int k = 1; k <= kCategorie; ++k)
        s[std::size_t(k)] = true;
    return s;
}

// The hits of a column as the rule states them, match by match.
int puntiPerDefinizione(const QStringList &vincente, const char *colonna)
{
    int p = 0;
    for (int i = 0; i < 13; ++i)
        p += vincente[i] == QString(QLatin1Char(colonna[i]));
    return p;
}

struct CasoColonna {
    const char *nome;
    const char *vincente;
    const char *colonna;
    int categoria; // 0: no category
};

class UnaColonna : public ::testing::TestWithParam<CasoColonna> {};

TEST_P(UnaColonna, CadeNellaSolaCategoriaDeiSuoiPunti)
{
    const CasoColonna &c = GetParam();
    const Colonne col = colonne({c.colonna});
    // With every category ticked, every entry of the result must hold a value.
    const Vincite v = Spoglio(col, ColonnaVincente(caselle(c.vincente)), tutte());
    for (int k = 1; k <= kCategorie; ++k) {
        ASSERT_TRUE(v[std::size_t(k)].has_value());
        // A single column counts 1 in exactly its own category and 0 everywhere else, or 0
        // everywhere for the "no category" cases.
        EXPECT_EQ(*v[std::size_t(k)], k == c.categoria ? 1 : 0) << "categoria " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spoglio, UnaColonna,
    ::testing::Values(CasoColonna{"tredici", "1X21X21X21X21", "1X21X21X21X21", 1},
                      CasoColonna{"dodici", "1X21X21X21X21", "1X21221X21X21", 2},
                      // A match without a valid result is a miss for every column.
                      CasoColonna{"trattinoAlla5", "1X21-21X21X21", "1X21X21X21X21", 2},
                      CasoColonna{"casellaVuota", "1X.1X21X21X21", "1X21X21X21X21", 2},
                      CasoColonna{"undici", "1111111111111", "1111111111122", 3},
                      CasoColonna{"sei", "1111111111111", "111111XXXXXXX", 8},
                      CasoColonna{"cinque", "1111111111111", "11111XXXXXXXX", 0},
                      CasoColonna{"ultimaPartitaConta", "XXXXXXXXXXXX1", "2222222XXXXX1", 8},
                      CasoColonna{"tuttiTrattini", "-------------", "1X21X21X21X21", 0}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST(Spoglio, ContaSoloLeCategorieSpuntate)
{
    // Against all "1", these columns score 13, 12, 11 and 11 hits, so category 3 counts 2.
    const Colonne col = colonne({"1111111111111", "1111111111112", "1111111111122", "1111111111122"});
    const ColonnaVincente v(caselle("1111111111111"));

    Spuntate solo3{};
    solo3[3] = true;
    const Vincite r = Spoglio(col, v, solo3);
    for (int k = 1; k <= kCategorie; ++k)
        EXPECT_EQ(r[std::size_t(k)].has_value(), k == 3) << k;
    EXPECT_EQ(*r[3], 2);

    // Thirteen hits with category I unticked are counted nowhere.
    Spuntate senzaPrima = tutte();
    senzaPrima[1] = false;
    const Vincite s = Spoglio(colonne({"1111111111111"}), v, senzaPrima);
    // An unticked category has no value even though the column would fall in it.
    EXPECT_FALSE(s[1].has_value());
    for (int k = 2; k <= kCategorie; ++k)
        EXPECT_EQ(*s[std::size_t(k)], 0) << k;
}

TEST(Spoglio, NessunaColonnaDaZeroInOgniCategoriaEUnSoloAvanzamento)
{
    const Colonne vuote;
    const ColonnaVincente v(caselle("1111111111111"));
    const Vincite r = Spoglio(vuote, v, tutte());
    for (int k = 1; k <= kCategorie; ++k)
        EXPECT_EQ(r[std::size_t(k)], std::optional<std::int32_t>(0)) << k;

    std::vector<std::pair<std::int32_t, std::int32_t>> visti;
    // Even with no columns, the progress callback runs once, closing on (0, 0).
    SpoglioCategoria(vuote, v, 1, [&](std::int32_t e, std::int32_t n) { visti.emplace_back(e, n); });
    EXPECT_EQ(visti, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}}));
}

// The count reads 16 bytes at a time where it can: every column up to the
// last, and nothing beyond it, must count once.
TEST(Spoglio, OgniColonnaContaUnaVoltaFinoAllUltima)
{
    const ColonnaVincente v(caselle("1111111111111"));
    // The sizes sit just below, at and above 16 and 4096, where the reads change shape.
    for (std::int32_t n : {1, 2, 3, 16, 17, 4095, 4096, 4097}) {
        Colonne col;
        col.ridimensiona(n); // all "1"
        EXPECT_EQ(SpoglioCategoria(col, v, 1), n) << n;
        // Columns are numbered from 1, so colonna(n) is the last one; making it all "2" must drop
        // exactly one hit.
        std::memcpy(col.colonna(n), "2222222222222", kSegniColonna);
        EXPECT_EQ(SpoglioCategoria(col, v, 1), n - 1) << n;
    }
}

TEST(Spoglio, LAvanzamentoProcedePerBlocchiEChiudeSulTotale)
{
    // Three full blocks plus 17 columns give three reports at block ends and a fourth closing
    // report of (n, n), since every column hits.
    const std::int32_t n = 3 * kBloccoAvanzamento + 17;
    Colonne col;
    col.ridimensiona(n); // all "1"
    std::vector<std::pair<std::int32_t, std::int32_t>> visti;
    const std::int32_t conteggio = SpoglioCategoria(col, ColonnaVincente(caselle("1111111111111")), 1,
                                                    [&](std::int32_t e, std::int32_t c) { visti.emplace_back(e, c); });
    EXPECT_EQ(conteggio, n);
    ASSERT_EQ(visti.size(), 4u);
    for (std::size_t b = 0; b < 3; ++b)
        EXPECT_EQ(visti[b], std::make_pair(std::int32_t(b + 1) * kBloccoAvanzamento, std::int32_t(b + 1) * kBloccoAvanzamento));
    EXPECT_EQ(visti.back(), std::make_pair(n, n));
}

// The word-wise count against the rule, over random columns and random
// winning columns with "-" and empty boxes in them.
TEST(Spoglio, ConcordaConIlConteggioPartitaPerPartita)
{
    // A fixed seed keeps the random columns and results the same on every run.
    std::mt19937 gen(13);
    const char segni[] = {'1', 'X', '2'};
    // Each box of the winning pattern is "-" or empty with probability 2/8.
    const char risultati[] = {'1', 'X', '2', '1', 'X', '2', '-', '.'};
    Colonne col;
    const std::int32_t n = 20000;
    for (std::int32_t j = 0; j < n; ++j) {
        char c[13];
        for (char &s : c)
            s = segni[gen() % 3];
        col.aggiungi(c);
    }
    for (int prova = 0; prova < 20; ++prova) {
        // The 14th zero terminates the pattern so it prints as a string in failure messages.
        char schema[14] = {};
        for (int i = 0; i < 13; ++i)
            schema[i] = risultati[gen() % 8];
        // Half the trials take a column of the set, so that the high categories are reached.
        if (prova % 2 == 0) {
            // A random 1-based column is copied, each box kept with probability 3/4, so some
            // trials score up to 13 hits.
            const char *base = col.colonna(std::int32_t(gen() % n) + 1);
            for (int i = 0; i < 13; ++i)
                if (gen() % 4 != 0)
                    schema[i] = base[i];
        }
        const QStringList testi = caselle(schema);
        const ColonnaVincente v(testi);
        std::array<std::int32_t, kCategorie + 1> attese{};
        for (std::int32_t j = 1; j <= n; ++j) {
            const int p = puntiPerDefinizione(testi, col.colonna(j));
            // The per-column hits are checked too, not only the totals.
            ASSERT_EQ(v.punti(col.colonna(j)), p) << schema << " colonna " << j;
            if (p >= 6)
                ++attese[std::size_t(14 - p)];
        }
        const Vincite r = Spoglio(col, v, tutte());
        for (int k = 1; k <= kCategorie; ++k)
            EXPECT_EQ(*r[std::size_t(k)], attese[std::size_t(k)]) << schema << " categoria " << k;
    }
}

TEST(Spoglio, IlCodiceSceglieLeColonne)
{
    // Shared state is reset before and after, so the columns added here do not leak into other
    // tests.
    test::reimposta();
    m1().ColInt.aggiungi("1111111111111");
    m1().ColInt.aggiungi("1111111111112");
    m1().ColRid.aggiungi("2222222222222");

    EXPECT_EQ(colonneDaControllare(QStringLiteral("CRid")), &m1().ColRid);
    EXPECT_EQ(colonneDaControllare(QStringLiteral("CInt")), &m1().ColInt);
    // Only the exact codes "CRid" and "CInt" match; a different case, another code or an empty one
    // gives no column set.
    for (const char *altro : {"cint", "CRID", "TEMP", ""})
        EXPECT_EQ(colonneDaControllare(QString::fromLatin1(altro)), nullptr) << altro;
    test::reimposta();
}

} // namespace
} // namespace mb13
