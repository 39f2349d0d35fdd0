#pragma once
// The kinds of value of the current system's state: fixed texts, columns
// and the enabled condition kinds.

#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace mb13 {

// The boxes of the panel of enabled condition kinds, in the panel's order,
// as indexes of CaselleAbilita and characters of Abilitazioni.
enum CasellaAbilita : int { ckSegniMinMax, ckSegniCons, ckInt, ckSim, ckPar, ckSequele, ckParalleliP3 };
// Whether each box is ticked.
using CaselleAbilita = std::array<bool, 7>;

// A text that always holds exactly N characters: a shorter value is filled with
// blanks on the right, a longer one cut to its first N characters.
template <int N>
class TestoFisso {
public:
    TestoFisso() : s_(N, QLatin1Char(' ')) {}
    TestoFisso(const QString &t) { *this = t; }
    TestoFisso &operator=(const QString &t)
    {
        s_ = t.leftJustified(N, QLatin1Char(' '), true);
        return *this;
    }
    const QString &testo() const { return s_; }
    operator const QString &() const { return s_; }
    // Characters from `da` (1-based, as the match records are described) for `n`.
    QString parte(int da, int n) const { return s_.mid(da - 1, n); }
    // Overwrites characters da..da+n-1 with `t`, itself cut or blank-filled to n.
    void setParte(int da, int n, const QString &t)
    {
        s_.replace(da - 1, n, t.leftJustified(n, QLatin1Char(' '), true));
    }
    bool operator==(const TestoFisso &o) const { return s_ == o.s_; }
    static constexpr int lunghezza = N;

private:
    QString s_;
};

inline constexpr int kSegniColonna = 13;
inline constexpr std::int32_t kMaxColonne = 1594323; // 3^13

// Columns numbered from 1, stored as one flat buffer of 13 sign bytes each
// ('1', 'X', '2'), so that 3^13 columns take 20 MB and no allocation apiece.
class Colonne {
public:
    std::int32_t numero() const { return std::int32_t(dati_.size() / kSegniColonna); }
    void svuota()
    {
        dati_.clear();
        dati_.shrink_to_fit();
    }
    void ridimensiona(std::int32_t n) { dati_.assign(std::size_t(n) * kSegniColonna, '1'); }
    void riserva(std::int32_t n) { dati_.reserve(std::size_t(n) * kSegniColonna); }
    void aggiungi(const char *segni) { dati_.insert(dati_.end(), segni, segni + kSegniColonna); }
    const char *colonna(std::int32_t i) const { return dati_.data() + std::size_t(i - 1) * kSegniColonna; }
    char *colonna(std::int32_t i) { return dati_.data() + std::size_t(i - 1) * kSegniColonna; }
    QByteArrayView vista(std::int32_t i) const { return {colonna(i), kSegniColonna}; }
    QString testo(std::int32_t i) const { return QString::fromLatin1(colonna(i), kSegniColonna); }
    bool operator==(const Colonne &o) const { return dati_ == o.dati_; }

private:
    std::vector<char> dati_;
};

inline bool segnoValido(char c) { return c == '1' || c == 'X' || c == '2'; }

} // namespace mb13
