#pragma once
// A system to sum up: 13 named matches, 6 triples (729 integral columns),
// 27 reduced columns, option 2 at 0.5 euro and 3 shares.

#include "filetesto.h"
#include "modulo1.h"
#include "sistema.h"

#include <cstdint>

namespace mb13::test {

inline void colonneIntegrali(std::int32_t n)
{
    m1().ColInt.ridimensiona(n);
}

inline void colonneRidotte(std::int32_t n)
{
    m1().ColRid.ridimensiona(n);
}

inline void condizione(int indice, const Valore &v)
{
    m1().Condizioni[std::size_t(indice)] = v;
}

inline void sequela(int r, const char *segni, const char *partite, bool attiva)
{
    condizione(25 + 3 * (r - 1), Valore(segni));
    condizione(26 + 3 * (r - 1), Valore(partite));
    condizione(27 + 3 * (r - 1), Valore(attiva ? "S" : "N"));
}

// Matches "Casa<i>" against "Ospite<i>", triples on matches 1 to 6 and "1"
// on the others.
inline void partiteDiProva()
{
    for (int i = 1; i <= 13; ++i) {
        TestoFisso<33> &p = m1().Partite[std::size_t(i)];
        p.setParte(1, 15, QStringLiteral("Casa%1").arg(i));
        p.setParte(16, 15, QStringLiteral("Ospite%1").arg(i));
        p.setParte(31, 3, i <= 6 ? QStringLiteral("1X2") : QStringLiteral("1"));
    }
}

class SistemaDaRiassumere : public CartellaSistema {
protected:
    void SetUp() override
    {
        CartellaSistema::SetUp();
        Modulo1 &m = m1();
        m.Opzioni[2] = QStringLiteral("0.5");
        m.Opzioni[3] = QStringLiteral("3");
        AzzeraPronostico();
        m.NomeSistema = QStringLiteral("Prova");
        m.NumConcorso = QStringLiteral("12");
        m.DataConcorso = QStringLiteral("01/03/2026");
        partiteDiProva();
        m.NumFisse = 7;
        m.NumTriple = 6;
        m.Segni1 = 13, m.SegniX = 6, m.Segni2 = 6;
        m.Segni1Fissi = 7;
        colonneIntegrali(729);
    }

    // The reduction's result: 27 columns, 7 coupons, the kinds of `abilitazioni`.
    void riduci(const char *abilitazioni)
    {
        colonneRidotte(27);
        m1().NumSchedine = 7;
        m1().RestoSchedine = 3;
        m1().Abilitazioni = QLatin1String(abilitazioni);
        // Bounds that tell the pairs apart: minimum i, maximum i + 1.
        for (int i = 1; i <= 23; i += 2) {
            condizione(i, Valore(i % 13));
            condizione(i + 1, Valore(i % 13 + 1));
        }
        for (int i = 46; i <= 48; i += 2) {
            condizione(i, Valore(i - 44));
            condizione(i + 1, Valore(i - 40));
        }
    }
};

} // namespace mb13::test
