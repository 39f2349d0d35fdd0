#pragma once
// A system with n integral or reduced columns and a recorded printer, for
// the print jobs.

#include "lavoro_registrato.h"
#include "lavorostampa.h"
#include "modulo1.h"
#include "sistema.h"
#include "stampacolonne.h"
#include "stampante_registrata.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace mb13::test {

// Column c (from 1) has at match r (from 0) the sign "1X2"[(c / 3^(r mod 7)) mod 3]:
// neighbouring columns differ, so a misplaced column shows.
inline char segnoDi(int c, int r)
{
    int p = 1;
    for (int k = 0; k < r % 7; ++k)
        p *= 3;
    return "1X2"[(c / p) % 3];
}

inline void riempi(Colonne &col, int n)
{
    col.ridimensiona(n);
    for (int c = 1; c <= n; ++c)
        for (int r = 0; r < kSegniColonna; ++r)
            col.colonna(c)[r] = segnoDi(c, r);
}

class Stampa : public ::testing::Test {
protected:
    void SetUp() override
    {
        statoDiProva(QDate(2026, 12, 12), [] { return QStringLiteral("Stampante di prova"); });
        Modulo1 &m = m1();
        m.NomeSistema = QStringLiteral("Prova");
        m.NumConcorso = QStringLiteral("0 ");
        m.DataConcorso = QStringLiteral("12/12/2026");
    }

    void ridotto(int n)
    {
        riempi(m1().ColRid, n);
        m1().RestoSchedine = std::uint8_t(n % 4);
    }
    void integrale(int n)
    {
        riempi(m1().ColInt, n);
    }
    // The listing of `codice`, its print dialog answered with OK.
    Esito stampa(TipoStampa codice)
    {
        impianto.sceltaStampa(true);
        return StampaColonne(codice, ambiente);
    }

    ImpiantoRegistrato impianto;
    BarraRegistrata barra;
    AttesaRegistrata attesa;
    ContornoRegistrato contorno;
    AmbienteStampa ambiente{impianto, barra, attesa, contorno};
};

} // namespace mb13::test
