// The check against the winning column over the largest system there can be:
// 3^13 columns, all eight categories ticked, each with its own pass and its
// progress reported as the window receives it.

#include "ambiente_bench.h"
#include "orologio.h"
#include "spoglio.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mb13;
using namespace mb13::bench;

Colonne colonneMassime()
{
    Colonne c;
    tutteLeColonne(c);
    return c;
}

void BM_Spoglio(benchmark::State &state)
{
    static const Colonne colonne = colonneMassime();
    // A result missing at match 5, as after a postponed match.
    const ColonnaVincente vincente(QStringList{QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2"),
                                               QStringLiteral("1"), QStringLiteral("-"), QStringLiteral("2"),
                                               QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2"),
                                               QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2"),
                                               QStringLiteral("X")});
    Cadenza cadenza;
    std::int64_t mostrati = 0;
    for (auto _ : state) {
        std::int64_t totale = 0;
        for (int k = 1; k <= kCategorie; ++k) {
            totale += SpoglioCategoria(colonne, vincente, k, [&](std::int32_t, std::int32_t) {
                // What the window does at each report: read the clock, seldom paint.
                if (cadenza.passa())
                    ++mostrati;
            });
        }
        benchmark::DoNotOptimize(totale);
    }
    benchmark::DoNotOptimize(mostrati);
    state.SetItemsProcessed(state.iterations() * kMaxColonne * kCategorie);
}
BENCHMARK(BM_Spoglio)->Unit(benchmark::kMillisecond);

} // namespace
