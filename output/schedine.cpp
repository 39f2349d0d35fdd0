#include "schedine.h"

#include "modulo1.h"

#include <algorithm>

namespace mb13 {

namespace {

// Whether n columns end in a coupon of 3 and a coupon of 2.
bool treEDue(std::int32_t n)
{
    return n >= 5 && n % kColonnePerSchedina == 1;
}

} // namespace

std::int32_t numeroSchedine(std::int32_t n)
{
    // Int(n / 4 + 0.9) in whole numbers: n / 4 rounded up.
    return n < 1 ? 0 : (n - 1) / kColonnePerSchedina + 1;
}

PostoColonna postoColonna(std::int32_t i, std::int32_t n)
{
    if (i < 1 || i > n)
        return {};
    if (treEDue(n) && i >= n - 1)
        return {numeroSchedine(n), int(i - (n - 2))};
    return {(i - 1) / kColonnePerSchedina + 1, int((i - 1) % kColonnePerSchedina) + 1};
}

ColonneSchedina colonneSchedina(std::int32_t s, std::int32_t n)
{
    const std::int32_t totale = numeroSchedine(n);
    if (s < 1 || s > totale)
        return {};
    const std::int32_t prima = (s - 1) * kColonnePerSchedina + 1;
    if (treEDue(n)) {
        if (s == totale)
            return {n - 1, 2};
        if (s == totale - 1)
            return {prima, 3};
    }
    return {prima, int(std::min<std::int32_t>(kColonnePerSchedina, n - prima + 1))};
}

std::int32_t colonneDaDistribuire()
{
    const Modulo1 &m = m1();
    return m.NumColAccorpate >= 1 ? m.NumColAccorpate : m.NumColRid();
}

} // namespace mb13
