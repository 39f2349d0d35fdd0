// The reduction of the largest system there can be (3^13 integral columns),
// run and committed, the writes to "Ridotto.mdb" and the read-back included.

#include "ambiente_bench.h"
#include "modulo1.h"
#include "riduzione.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mb13;
using namespace mb13::bench;

bool preparaSistemaMassimo()
{
    sistemaMassimo();
    return databaseDiLavoro(QStringLiteral("Ridotto.mdb"));
}

void limite(int indice, double v)
{
    m1().Condizioni[std::size_t(indice)] = Valore(v);
}

void riduciEConferma(benchmark::State &state, std::int32_t &colonne)
{
    ProgressoNullo progresso;
    VistaRiduzioneNulla vista;
    const auto riduci = [&] {
        return EseguiRiduzione(progresso, vista).stato == EsitoRiduzione::Completa && ConfermaRiduzione().ok();
    };
    for (auto _ : state) {
        if (!riduci()) {
            state.SkipWithError("the reduction failed");
            return;
        }
        colonne = m1().NumColRid();
    }
    state.counters["colonne"] = colonne;
    // A run's own peak: the run and the commit, the committed columns included.
    state.counters["picco_MB"] = piccoProprio(riduci);
}

// Every kind enabled, with bounds of the kind a player sets: a few percent of
// the columns survive.
void BM_RiduzioneTutte(benchmark::State &state)
{
    if (!preparaSistemaMassimo()) {
        state.SkipWithError("no Ridotto.mdb");
        return;
    }
    m1().ui.caselleAbilita = {true, true, true, true, true, true, true};
    limite(1, 4), limite(2, 6), limite(3, 3), limite(4, 5), limite(5, 2), limite(6, 5);
    limite(7, 1), limite(8, 4), limite(9, 1), limite(10, 3), limite(11, 1), limite(12, 3);
    limite(13, 7), limite(14, 10), limite(15, 2), limite(16, 6);
    limite(17, 1), limite(18, 4), limite(19, 0), limite(20, 3);
    limite(21, 1), limite(22, 4), limite(23, 0), limite(24, 3);
    auto sequela = [](int r, const char *segni, const char *numeri) {
        m1().Condizioni[std::size_t(25 + 3 * (r - 1))] = Valore(segni);
        m1().Condizioni[std::size_t(26 + 3 * (r - 1))] = Valore(numeri);
        m1().Condizioni[std::size_t(27 + 3 * (r - 1))] = Valore("S");
    };
    sequela(1, "1X", "3-10");
    sequela(4, "222", "1-2-3");
    sequela(7, "XX1", "5-6-13");
    limite(46, 2), limite(47, 7), limite(48, 1), limite(49, 4);
    std::int32_t colonne = 0;
    riduciEConferma(state, colonne);
}
BENCHMARK(BM_RiduzioneTutte)->Unit(benchmark::kMillisecond)->UseRealTime();

// No kind enabled: all 1,594,323 columns written to the store and read back.
void BM_RiduzioneNessuna(benchmark::State &state)
{
    if (!preparaSistemaMassimo()) {
        state.SkipWithError("no Ridotto.mdb");
        return;
    }
    m1().ui.caselleAbilita = {};
    std::int32_t colonne = 0;
    riduciEConferma(state, colonne);
}
BENCHMARK(BM_RiduzioneNessuna)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
