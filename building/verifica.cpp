#include "verifica.h"

#include <climits>

namespace mb13 {

int numeroCasella(const QString &testo)
{
    qsizetype i = 0;
    while (i < testo.size() && testo[i] == QLatin1Char(' '))
        ++i;
    long long v = 0;
    for (; i < testo.size() && testo[i] >= QLatin1Char('0') && testo[i] <= QLatin1Char('9'); ++i) {
        v = v * 10 + (testo[i].unicode() - '0');
        if (v > INT_MAX)
            return INT_MAX;
    }
    return int(v);
}

} // namespace mb13
