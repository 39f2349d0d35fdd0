/*
 * Skips the leading blanks of a box's text, then returns cifreIniziali's value of what follows.
 */
#include "verifica.h"

#include "filetesto.h"

namespace mb13 {

int numeroCasella(const QString &testo)
{
    qsizetype i = 0;
    while (i < testo.size() && testo[i] == QLatin1Char(' '))
        ++i;
    return int(cifreIniziali(QStringView(testo).sliced(i)).valore);
}

} // namespace mb13
