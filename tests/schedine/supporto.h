#pragma once
// A system in a program folder, reduced or merged, and a recorded printer,
// for the coupon print.

#include "accorpa.h"
#include "lavoro_registrato.h"
#include "lavorostampa.h"
#include "modulo1.h"
#include "ridotto.h"
#include "schedine.h"
#include "sistema.h"
#include "stampante_registrata.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace mb13::test {

// A mark as millimetres rounded to hundredths, so sets compare exactly.
using Punto = std::pair<long, long>;
inline Punto punto(double xMm, double yMm)
{
    return {std::lround(xMm * 100), std::lround(yMm * 100)};
}

class SistemaSchedine : public CartellaSistema {
protected:
    void SetUp() override
    {
        CartellaSistema::SetUp();
        Modulo1 &m = m1();
        m.NomeSistema = QStringLiteral("Prova");
        m.Opzioni[2] = QStringLiteral("0.5");
    }

    void ridotto(const QStringList &colonne) { colonneRidotte(colonne); }
    void ridotto(int n) { colonneRidotte(colonneDiUnSegno(n)); }
    void accorpato(const QStringList &record, int numero = -1) { sistemaAccorpato(cartella.path(), record, numero); }

    // What each coupon received: split where a document ends or a page
    // begins, so it reads the same with a printer and in one PDF file.
    struct Foglio {
        std::set<Punto> segni;
        QStringList testi;
        Punto info{};
        double raggio = 0; // mm
    };
    std::vector<Foglio> fogli() const
    {
        std::vector<Foglio> f;
        bool nuovo = true;
        for (const Operazione &o : impianto.operazioni) {
            if (o.azione == Azione::Fine || o.azione == Azione::NuovaPagina) {
                nuovo = true;
                continue;
            }
            if (o.azione != Azione::Cerchio && o.azione != Azione::Testo)
                continue;
            if (nuovo)
                f.emplace_back();
            nuovo = false;
            const Punto p = punto(o.posizione.x() / kTwipsMm, o.posizione.y() / kTwipsMm);
            if (o.azione == Azione::Cerchio) {
                f.back().segni.insert(p);
                f.back().raggio = o.fine.x() / kTwipsMm;
            } else {
                f.back().testi << o.testo;
                f.back().info = p;
            }
        }
        return f;
    }

    ImpiantoRegistrato impianto;
    BarraRegistrata barra;
    AttesaRegistrata attesa;
    ContornoRegistrato contorno;
    AmbienteStampa ambiente{impianto, barra, attesa, contorno};
};

// The marks of a cell code at match j (1..13) in coupon column `posto`,
// worked out from the printed grid's rows: row 12 is the "1" of coupon
// column 1, rows go up by 4.5 and by 5.0 between coupon columns.
inline std::set<Punto> segniAttesi(const std::vector<std::tuple<int, int, char>> &celle, double l = 0, double t = 0)
{
    static const double kX[13] = {31.10, 35.45, 39.80, 44.20, 48.55, 52.90, 57.30,
                                  61.65, 66.00, 70.40, 74.75, 79.10, 83.45};
    static const double kY[13] = {0, 78.3, 82.8, 87.3, 92.3, 96.8, 101.3, 106.3, 110.8, 115.3, 120.3, 124.8, 129.3};
    std::set<Punto> s;
    for (const auto &[posto, j, segno] : celle) {
        const int rigaUno = 12 - 3 * (posto - 1);
        const int riga = segno == '1' ? rigaUno : segno == 'X' ? rigaUno - 1 : rigaUno - 2;
        s.insert(punto(l + kX[j - 1], t + kY[riga]));
    }
    return s;
}

} // namespace mb13::test
