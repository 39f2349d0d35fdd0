#pragma once
// The dealing of columns onto pool coupons, shared by coupon printing and
// dictation so that a coupon keeps one number in both. Four columns go to a
// coupon, in order, and coupons are numbered from 1; when n = 4q + 1 with
// q >= 1 the second-to-last coupon takes 3 columns, so that the last takes 2
// rather than 1. The rule looks at n itself, for reduced and merged columns
// alike. Counters are 32-bit: 3^13 columns make 398,581 coupons.

#include <cstdint>

namespace mb13 {

inline constexpr int kColonnePerSchedina = 4;

// The number of coupons that n columns fill, Int(n / 4 + 0.9); 0 for n < 1.
std::int32_t numeroSchedine(std::int32_t n);

// Where column i (1..n) of n lands: its coupon (from 1) and its place on it
// (1..4). The k-th column of a coupon is always in coupon column k.
struct PostoColonna {
    std::int32_t schedina = 0;
    int posto = 0;
    bool operator==(const PostoColonna &) const = default;
};
PostoColonna postoColonna(std::int32_t i, std::int32_t n);

// The columns coupon s (1..numeroSchedine(n)) holds: `numero` columns from
// `prima` on. An empty span for a coupon that does not exist.
struct ColonneSchedina {
    std::int32_t prima = 0;
    int numero = 0;
    std::int32_t ultima() const { return prima + numero - 1; }
    bool operator==(const ColonneSchedina &) const = default;
};
ColonneSchedina colonneSchedina(std::int32_t s, std::int32_t n);

// The columns that coupons and dictation deal for the current system: the
// merged columns while it is merged, the reduced ones otherwise.
std::int32_t colonneDaDistribuire();

} // namespace mb13
