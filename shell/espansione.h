#pragma once
// The integral columns of a forecast, one after the other: the first column
// takes the first typed sign of every match, and each next one is the one
// before with both of two counters advanced by one: a binary one over the
// double matches and a ternary one over the triple ones, each in match order
// and with its own carry. Their periods have no common factor, so together
// they pass through every combination once. The
// generation of the integral system writes them, and the open of a system
// compares its ".ntg" with them.

#include "tipi.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <cstring>

namespace mb13 {

class EspansionePronostico {
public:
    // segni[k]: the signs typed for match k + 1, without blanks (1 to 3 of
    // them; an empty one leaves a blank in the columns).
    explicit EspansionePronostico(const std::array<QByteArray, kSegniColonna> &segni)
    {
        std::int64_t n = 1;
        for (int k = 0; k < kSegniColonna; ++k) {
            const QByteArray &s = segni[std::size_t(k)];
            prima_[k] = s.isEmpty() ? ' ' : s[0];
            Cifra c;
            c.partita = k;
            std::memcpy(c.segni, s.constData(), std::size_t(std::min<qsizetype>(s.size(), 3)));
            if (s.size() == 2) {
                doppie_[nd_++] = c;
                n *= 2;
            } else if (s.size() >= 3) {
                triple_[nt_++] = c;
                n *= 3;
            }
        }
        colonne_ = n == 1 ? 0 : std::int32_t(n);
    }

    // 0 for a forecast of fixed signs only.
    std::int32_t colonne() const { return colonne_; }
    const char *prima() const { return prima_; }

    // Turns a copy of the previous column into the next one.
    void avanza(char *col)
    {
        for (int j = 0; j < nd_; ++j) {
            Cifra &c = doppie_[j];
            c.valore ^= 1;
            col[c.partita] = c.segni[c.valore];
            if (c.valore == 1)
                break;
        }
        for (int j = 0; j < nt_; ++j) {
            Cifra &c = triple_[j];
            c.valore = c.valore == 2 ? 0 : c.valore + 1;
            col[c.partita] = c.segni[c.valore];
            if (c.valore != 0)
                return;
        }
    }

private:
    // A double or triple match as a digit: its signs as typed, and the one
    // the current column shows.
    struct Cifra {
        int partita = 0;
        char segni[3] = {};
        int valore = 0;
    };
    char prima_[kSegniColonna] = {};
    Cifra doppie_[kSegniColonna];
    Cifra triple_[kSegniColonna];
    int nd_ = 0;
    int nt_ = 0;
    std::int32_t colonne_ = 0;
};

} // namespace mb13
