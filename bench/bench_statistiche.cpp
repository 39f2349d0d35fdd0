// The statistics over a large archive: the search for the most recent 9,999
// columns, and the statistics and archive listings with their floors and the
// statistics listing's peak memory at three sizes.

#include "ambiente_bench.h"
#include "archivio.h"
#include "pavimento.h"
#include "stampastatistiche.h"
#include "statistiche.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

using namespace mb13;
using namespace mb13::bench;

QString percorso()
{
    return percorsoArchivio(cartella().path());
}

// The archive of `n` records, made again only when its size changes.
bool archivio(int n)
{
    static int fatto = -1;
    if (fatto == n)
        return true;
    fatto = -1;
    if (!archivioDiProva(percorso(), n))
        return false;
    fatto = n;
    return true;
}

FiltroRicercaStatistiche ultime(int n)
{
    FiltroRicercaStatistiche f;
    f.complete = false;
    f.intervallo = IntervalloStatistiche::Ultime;
    f.ultime = n;
    f.serie = {true, true, true, true, true};
    return f;
}

FiltroRicercaStatistiche tutte()
{
    FiltroRicercaStatistiche f = ultime(0);
    f.intervallo = IntervalloStatistiche::Tutte;
    return f;
}

struct AmbientePdf : AmbienteBench {
    AmbientePdf() : AmbienteBench(QStringLiteral("statistiche.pdf")) {}
};

void BM_StatisticheUltime(benchmark::State &state)
{
    if (!archivio(100000)) {
        state.SkipWithError("the archive could not be made");
        return;
    }
    // Opening the archive creates what it lacks: the first search is like any other.
    ArchivioColonne a;
    if (!a.apri(percorso()).ok()) {
        state.SkipWithError("the archive could not be opened");
        return;
    }
    a.chiudi();
    for (auto _ : state) {
        const auto r = contaStatistica(percorso(), ultime(kMassimoUltime), 0);
        if (!r || r->totale != kMassimoUltime)
            state.SkipWithError("the search failed");
    }
}
BENCHMARK(BM_StatisticheUltime)->Unit(benchmark::kMillisecond);

constexpr int kRecordListati = 10000;

// The application and the archive of `n` records; false (the benchmark
// skipped) when the archive could not be made.
bool pronto(benchmark::State &state, int n)
{
    applicazione();
    if (archivio(n))
        return true;
    state.SkipWithError("the archive could not be made");
    return false;
}

bool stampaStatistiche(AmbientePdf &pdf)
{
    return StampaIntervallo(percorso(), tutte(), pdf.a).ok();
}

void BM_StampaStatistiche(benchmark::State &state)
{
    if (!pronto(state, kRecordListati))
        return;
    AmbientePdf pdf;
    misuraMinima(state, [&pdf] { return stampaStatistiche(pdf); });
}
BENCHMARK(BM_StampaStatistiche)->Unit(benchmark::kMillisecond);

void BM_PavimentoStatistiche(benchmark::State &state)
{
    if (!pronto(state, kRecordListati))
        return;
    AmbientePdf pdf;
    pavimento(state, pdf.impianto, [&pdf] { return stampaStatistiche(pdf); });
}
BENCHMARK(BM_PavimentoStatistiche)->Unit(benchmark::kMillisecond)->MinTime(5.0);

Risultato<RigheArchivio> righeArchivio()
{
    ArchivioColonne a;
    if (const Esito e = a.apri(percorso()); !e)
        return e;
    return a.leggi();
}

void BM_StampaArchivio(benchmark::State &state)
{
    if (!pronto(state, kRecordListati))
        return;
    const auto righe = righeArchivio();
    AmbientePdf pdf;
    misuraMinima(state, [&] { return righe && StampaArchivio(*righe, pdf.a).ok(); });
}
BENCHMARK(BM_StampaArchivio)->Unit(benchmark::kMillisecond);

void BM_PavimentoArchivio(benchmark::State &state)
{
    if (!pronto(state, kRecordListati))
        return;
    const auto righe = righeArchivio();
    AmbientePdf pdf;
    pavimento(state, pdf.impianto, [&] { return righe && StampaArchivio(*righe, pdf.a).ok(); });
}
BENCHMARK(BM_PavimentoArchivio)->Unit(benchmark::kMillisecond)->MinTime(5.0);

// The memory the statistics listing takes at 25,000, 100,000 and 400,000 records.
void BM_PiccoStatistiche(benchmark::State &state)
{
    if (!pronto(state, int(state.range(0))))
        return;
    AmbientePdf pdf;
    misuraPicco(state, [&pdf] { return stampaStatistiche(pdf); });
}
BENCHMARK(BM_PiccoStatistiche)->Arg(25000)->Arg(100000)->Arg(400000)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
