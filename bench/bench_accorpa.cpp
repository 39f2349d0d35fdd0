// Merging the largest reduced system there can be: all 3^13 columns kept, in
// the order of the integral generation, and the merged columns written to
// "Accorpa.mdb" (a table that already holds a previous merge, as on the
// second merge of a session).

#include "accorpa.h"
#include "ambiente_bench.h"
#include "modulo1.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mb13;
using namespace mb13::bench;

void preparaRidotto()
{
    nuovoSistema(QStringLiteral("Massimo"));
    Modulo1 &m = m1();
    m.Quote = 1;
    tutteLeColonne(m.ColRid);
}

void BM_Accorpa(benchmark::State &state)
{
    if (!databaseDiLavoro(QStringLiteral("Accorpa.mdb"))) {
        state.SkipWithError("Accorpa.mdb non creato");
        return;
    }
    preparaRidotto();
    ProgressoNullo barra;
    for (auto _ : state) {
        m1().NumColAccorpate = 0;
        const EsitoAccorpa e = Accorpa(barra);
        if (e.stato != EsitoAccorpa::Accorpato) {
            state.SkipWithError(e.esito.messaggio().toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(e.accorpate);
    }
    state.counters["accorpate"] = m1().NumColAccorpate;
}
BENCHMARK(BM_Accorpa)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
