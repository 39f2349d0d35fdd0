#pragma once
// The measures of a column, shared by the reduction (which tests them against
// the bounds of the conditions), the export and the archive of winning
// columns. A column is 13 characters, character k the sign of match k: "1",
// "X", "2", or "-" for a match of an archived contest without a valid result.
// The tests compare characters, so a "-" counts in no sign total and no run,
// differs from every sign and equals another "-".

#include <QLatin1String>
#include <QStringView>
#include <array>
#include <cstdint>

namespace mb13 {

struct MisureColonna {
    QLatin1String Comp = QLatin1String("Si"); // "No" when some match has "-"
    std::uint8_t S1 = 0, SX = 0, S2 = 0;       // count of each sign
    std::uint8_t SC1 = 0, SCX = 0, SC2 = 0;    // longest run of each sign, 0 when absent
    std::uint8_t IG = 0, IC = 0;               // interruptions: count, longest run
    std::uint8_t SG = 0, SC = 0;               // symmetries
    std::uint8_t PG = 0, PC = 0;               // parallels
    std::uint8_t FG = 0, FC = 0;               // parallels at step 3

    // The fourteen numbers in the order of the archive's fields S1..FC.
    std::array<int, 14> valori() const
    {
        return {S1, SX, S2, SC1, SCX, SC2, IG, IC, SG, SC, PG, PC, FG, FC};
    }
    // Sets the fourteen numbers, in the order of valori().
    void setValori(const std::array<std::uint8_t, 14> &v)
    {
        std::uint8_t *campi[] = {&S1, &SX, &S2, &SC1, &SCX, &SC2, &IG, &IC, &SG, &SC, &PG, &PC, &FG, &FC};
        for (std::size_t i = 0; i < v.size(); ++i)
            *campi[i] = v[i];
    }
    bool operator==(const MisureColonna &o) const
    {
        return Comp == o.Comp && valori() == o.valori();
    }
};

// `c` points at the 13 characters of the column.
MisureColonna CalcolaMisure(const char *c);
// A text of 13 characters; a shorter one is read as if padded with blanks.
MisureColonna CalcolaMisure(QStringView c);

// The single measures, for callers that need only one of them on many columns
// (the reduction tests millions).
namespace misure {

inline int conta(const char *c, char s)
{
    int n = 0;
    for (int k = 0; k < 13; ++k)
        n += c[k] == s;
    return n;
}

inline int corsaPiuLunga(const char *c, char s)
{
    int corsa = 0, lunga = 0;
    for (int k = 0; k < 13; ++k) {
        corsa = c[k] == s ? corsa + 1 : 0;
        if (corsa > lunga)
            lunga = corsa;
    }
    return lunga;
}

// How many k of a range pass a test, and the longest run of consecutive k
// that pass: the shape of the four pair measures.
struct Coppia {
    int conta = 0;
    int corsa = 0;
};

template <typename Prova>
inline Coppia scorri(int da, int a, Prova prova)
{
    Coppia r;
    int corsa = 0;
    for (int k = da; k <= a; ++k) {
        if (prova(k)) {
            ++r.conta;
            ++corsa;
            if (corsa > r.corsa)
                r.corsa = corsa;
        } else {
            corsa = 0;
        }
    }
    return r;
}

// k counted from 1, as the matches: c(k) is c[k - 1].
inline Coppia interruzioni(const char *c)
{
    return scorri(1, 12, [c](int k) { return c[k - 1] != c[k]; });
}
inline Coppia simmetrie(const char *c)
{
    return scorri(1, 6, [c](int k) { return c[k - 1] == c[13 - k]; });
}
inline Coppia paralleli(const char *c)
{
    return scorri(1, 6, [c](int k) { return c[k - 1] == c[k + 6]; });
}
inline Coppia paralleliPasso3(const char *c)
{
    return scorri(1, 11, [c](int k) { return c[k - 1] == c[k + 1]; });
}

} // namespace misure

} // namespace mb13
