// The integral system of the largest forecast: 13 triples, 3^13 columns.

#include "modulo1.h"
#include "pronostico.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mb13;

void BM_GeneraIntegrale(benchmark::State &state)
{
    reimpostaModulo1();
    // Each match gets a reordering of the same triple (match 1 "X21", 2 "21X", 3 "1X2", and so
    // on), so all 13 are triples and the integral system has 3^13 columns.
    const char *segni[] = {"1X2", "X21", "21X"};
    for (int i = 1; i <= 13; ++i)
        m1().Partite[std::size_t(i)].setParte(31, 3, QString::fromLatin1(segni[i % 3]));
    ContaFissiDoppieTriple();
    ProgressoNullo barra;
    for (auto _ : state) {
        GeneraIntegrale(barra);
        // Reading the last column keeps the generation from being optimised away.
        benchmark::DoNotOptimize(m1().ColInt.colonna(m1().NumColInt()));
        benchmark::ClobberMemory();
    }
    if (m1().ColInt.numero() != kMaxColonne)
        state.SkipWithError("wrong number of columns");
    state.counters["colonne"] = double(m1().ColInt.numero());
    // At 13 bytes a column: 1,594,323 × 13 / 1e6 ≈ 20.7 MB.
    state.counters["MB"] = double(m1().ColInt.numero()) * kSegniColonna / 1e6;
    state.SetItemsProcessed(state.iterations() * kMaxColonne);
}
BENCHMARK(BM_GeneraIntegrale)->Unit(benchmark::kMillisecond);

} // namespace
