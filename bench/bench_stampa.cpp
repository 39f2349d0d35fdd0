// The listing of 12,000 reduced columns (100 pages), 10,000 reduced coupons
// (one page each) and the merged print of a merged 3^9 reduced system, into
// PDF files; beside them the floors of the listings (pavimento.h) and the
// peak memory of the merged print at three sizes.

#include "accorpa.h"
#include "ambiente_bench.h"
#include "pavimento.h"
#include "stampaaccorpate.h"
#include "stampacolonne.h"
#include "stampaschedine.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

using namespace mb13;
using namespace mb13::bench;

// n reduced columns of the largest system, every `passo`-th one.
void ridotte(int n, int passo)
{
    bench::nuovoSistema(QStringLiteral("Bench"));
    Colonne tutte;
    bench::tutteLeColonne(tutte);
    Modulo1 &m = m1();
    for (int c = 1; c <= n; ++c)
        m.ColRid.aggiungi(tutte.colonna(c * passo));
    m.RestoSchedine = std::uint8_t(n % 4);
}

struct AmbientePdf : AmbienteBench {
    AmbientePdf() : AmbienteBench(QStringLiteral("listino.pdf")) {}
};

void BM_StampaColonne(benchmark::State &state)
{
    applicazione();
    constexpr int n = 12000;
    ridotte(n, 131);
    AmbientePdf pdf;
    misuraMinima(state, [&pdf] { return StampaColonne(TipoStampa::ColonneRidotto, pdf.a).ok(); });
    state.counters["KB"] = double(QFileInfo(pdf.impianto.file()).size()) / 1024;
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StampaColonne)->Unit(benchmark::kMillisecond);

void BM_PavimentoColonne(benchmark::State &state)
{
    applicazione();
    ridotte(12000, 131);
    AmbientePdf pdf;
    pavimento(state, pdf.impianto, [&pdf] { return StampaColonne(TipoStampa::ColonneRidotto, pdf.a).ok(); });
}
BENCHMARK(BM_PavimentoColonne)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_Schedine(benchmark::State &state)
{
    applicazione();
    constexpr int schedine = 10000;
    ridotte(4 * schedine, 37);
    m1().Opzioni[2] = QStringLiteral("0.5");
    AmbientePdf pdf;
    for (auto _ : state) {
        if (!Schedine(pdf.a, {1, schedine, {}}).ok())
            state.SkipWithError("the coupons failed");
    }
    state.counters["KB"] = double(QFileInfo(pdf.impianto.file()).size()) / 1024;
    state.SetItemsProcessed(state.iterations() * schedine);
}
BENCHMARK(BM_Schedine)->Unit(benchmark::kMillisecond)->UseRealTime();

// The application and a reduced system of 3^esponente columns (the last
// matches varying), merged; false (the benchmark skipped) when the merge failed.
bool accorpato(benchmark::State &state, int esponente)
{
    applicazione();
    int n = 1;
    for (int i = 0; i < esponente; ++i)
        n *= 3;
    ridotte(n, 1);
    ProgressoNullo barra;
    if (databaseDiLavoro(QStringLiteral("Accorpa.mdb")) && Accorpa(barra).stato == EsitoAccorpa::Accorpato)
        return true;
    state.SkipWithError("the merge failed");
    return false;
}

bool stampaAccorpate(AmbientePdf &pdf)
{
    return StampaAccorpate(TipoStampa::ColonneRidotto, pdf.a).ok();
}

void BM_StampaAccorpate(benchmark::State &state)
{
    if (!accorpato(state, 9))
        return;
    AmbientePdf pdf;
    DisegnoRegistrato d;
    pdf.impianto.registro = &d;
    const bool contate = stampaAccorpate(pdf);
    pdf.impianto.registro = nullptr;
    misuraMinima(state, [&] { return contate && stampaAccorpate(pdf); });
    state.counters["pagine"] = double(d.pagine.size());
    state.counters["accorpate"] = m1().NumColAccorpate;
}
BENCHMARK(BM_StampaAccorpate)->Unit(benchmark::kMillisecond);

void BM_PavimentoAccorpate(benchmark::State &state)
{
    if (!accorpato(state, 9))
        return;
    AmbientePdf pdf;
    pavimento(state, pdf.impianto, [&pdf] { return stampaAccorpate(pdf); });
}
BENCHMARK(BM_PavimentoAccorpate)->Unit(benchmark::kMillisecond)->MinTime(5.0);

// The memory the merged print takes beyond what the system already holds,
// at 3^10, 3^11 and 3^12 reduced columns.
void BM_PiccoAccorpate(benchmark::State &state)
{
    if (!accorpato(state, int(state.range(0))))
        return;
    AmbientePdf pdf;
    misuraPicco(state, [&pdf] { return stampaAccorpate(pdf); });
    state.counters["accorpate"] = m1().NumColAccorpate;
}
BENCHMARK(BM_PiccoAccorpate)->DenseRange(10, 12)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
