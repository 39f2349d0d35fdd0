// Saving and opening the largest system there can be: 13 triples, 3^13
// integral columns, all of them kept by the reduction.

#include "ambiente_bench.h"
#include "filesistema.h"
#include "modulo1.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace mb13;
using namespace mb13::bench;

void preparaSistemaMassimo()
{
    nuovoSistema(QStringLiteral("Massimo"));
    Modulo1 &m = m1();
    for (int i = 1; i <= 13; ++i) {
        m.Partite[i].setParte(1, 15, QStringLiteral("Casa %1").arg(i));
        m.Partite[i].setParte(16, 15, QStringLiteral("Ospite %1").arg(i));
        m.Partite[i].setParte(31, 3, QStringLiteral("1X2"));
    }
    // The integral columns in the order of their generation, which an open
    // checks; the reduced ones in another order of their own.
    std::array<QByteArray, kSegniColonna> segni;
    segni.fill(QByteArrayLiteral("1X2"));
    colonneIntegrali(segni, m.ColInt);
    tutteLeColonne(m.ColRid);
}

void BM_SalvaPronostico(benchmark::State &state)
{
    preparaSistemaMassimo();
    DialoghiMuti d;
    for (auto _ : state) {
        if (!SalvaPronostico(d) || d.chiamato) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}
BENCHMARK(BM_SalvaPronostico)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ApriPronostico(benchmark::State &state)
{
    preparaSistemaMassimo();
    DialoghiMuti d;
    if (!SalvaPronostico(d)) {
        state.SkipWithError("the save failed");
        return;
    }
    const QString pro = QDir(cartella().path()).filePath(QStringLiteral("Massimo.pro"));
    for (auto _ : state) {
        if (!apriSistema(d, pro) || d.chiamato || m1().NumColRid() != kMaxColonne) {
            state.SkipWithError("the open failed");
            break;
        }
    }
}
BENCHMARK(BM_ApriPronostico)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
