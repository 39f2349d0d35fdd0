// The column viewer on the largest system there can be (3^13 integral
// columns): opening its listing, the temporary listing file, and the export
// of every column with its measures into "Export.mdb".

#include "ambiente_bench.h"
#include "modulo1.h"
#include "vedicol.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mb13;
using namespace mb13::bench;

// The model the viewer paints from, and the lines of one screen of it.
void BM_ApriVisore(benchmark::State &state)
{
    sistemaMassimo();
    for (auto _ : state) {
        ModelloVisore modello(colonneVisore(QStringLiteral("CInt")));
        for (int r = modello.rowCount() - 40; r < modello.rowCount(); ++r)
            benchmark::DoNotOptimize(modello.data(modello.index(r)));
    }
}
BENCHMARK(BM_ApriVisore)->Unit(benchmark::kMillisecond);

void BM_ListaTemporanea(benchmark::State &state)
{
    sistemaMassimo();
    const QString percorso = percorsoListaTemporanea();
    for (auto _ : state) {
        if (!scriviListaTemporanea(percorso, colonneVisore(QStringLiteral("CInt"))).ok()) {
            state.SkipWithError("the listing file could not be written");
            return;
        }
    }
    QFile::remove(percorso);
}
BENCHMARK(BM_ListaTemporanea)->Unit(benchmark::kMillisecond);

void BM_Esporta(benchmark::State &state)
{
    sistemaMassimo();
    if (!databaseDiLavoro(QStringLiteral("Export.mdb"))) {
        state.SkipWithError("no Export.mdb");
        return;
    }
    ProgressoNullo barra;
    for (auto _ : state) {
        if (!EsportaColonne(percorsoExport(), colonneVisore(QStringLiteral("CInt")), barra).ok()) {
            state.SkipWithError("the export failed");
            return;
        }
    }
}
BENCHMARK(BM_Esporta)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
