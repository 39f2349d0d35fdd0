// The archive of winning columns far beyond its practical size: 100,000
// records loaded into the archive window's model (with the memory it takes
// a record), and the recompute of every record's measures.

#include "ambiente_bench.h"
#include "archivio.h"
#include "modelloarchivio.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mb13;
using namespace mb13::bench;

constexpr int kRecord = 100000;

// A fresh archive of kRecord records in the bench's program folder.
bool archivioPieno(ArchivioColonne &a)
{
    const QString percorso = percorsoArchivio(cartella().path());
    return archivioDiProva(percorso, kRecord) && a.apri(percorso).ok();
}

void BM_ArchivioCarica(benchmark::State &state)
{
    ArchivioColonne a;
    if (!archivioPieno(a)) {
        state.SkipWithError("the archive could not be made");
        return;
    }
    double byte = 0;
    for (auto _ : state) {
        const PiccoProprio misura;
        ModelloArchivio modello;
        auto righe = a.leggi();
        if (!righe) {
            state.SkipWithError("the archive could not be read");
            return;
        }
        modello.imposta(righe.prendi());
        benchmark::DoNotOptimize(modello.data(modello.index(kRecord - 1, 31), Qt::DisplayRole));
        // What the window holds a record, and what the reading needed at its peak.
        byte = misura.mb() * 1024 * 1024 / kRecord;
    }
    state.counters["picco_byte_record"] = byte;
}
BENCHMARK(BM_ArchivioCarica)->Unit(benchmark::kMillisecond);

void BM_ArchivioRicalcola(benchmark::State &state)
{
    ArchivioColonne a;
    if (!archivioPieno(a)) {
        state.SkipWithError("the archive could not be made");
        return;
    }
    for (auto _ : state) {
        if (!a.ricalcolaTutte().ok()) {
            state.SkipWithError("the recompute failed");
            return;
        }
    }
}
BENCHMARK(BM_ArchivioRicalcola)->Unit(benchmark::kMillisecond);

} // namespace
