// The column viewer on the largest system there can be (3^13 integral
// columns): opening its listing, the temporary listing file, and the export
// of every column with its measures into "Export.mdb".

#include "ambiente_bench.h"
#include "frmvedicol.h"
#include "modulo1.h"
#include "pavimento.h"
#include "vedicol.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QListView>

#include <benchmark/benchmark.h>

namespace {

using namespace mb13;
using namespace mb13::bench;

// What the viewer does before it shows, through its window: the columns,
// the listing file (BM_ListaTemporanea alone), the model, and the list laid
// out and painted once.
void BM_ApriVisore(benchmark::State &state)
{
    applicazione();
    sistemaMassimo();
    m1().ModoFinestra = QStringLiteral("CInt");
    DialoghiMuti d;
    ProgressoNullo barra;
    for (auto _ : state) {
        frmVEDICOL f(d, barra, {});
        f.show();
        QCoreApplication::processEvents();
        if (d.chiamato || f.lstCOL->model()->rowCount() != kMaxColonne)
            state.SkipWithError("the viewer did not open");
    }
}
BENCHMARK(BM_ApriVisore)->Unit(benchmark::kMillisecond);

void BM_ListaTemporanea(benchmark::State &state)
{
    sistemaMassimo();
    const QString percorso = percorsoListaTemporanea();
    for (auto _ : state) {
        if (!scriviListaTemporanea(percorso, colonneVisore(ModoColonne::Integrale)).ok()) {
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
        if (!EsportaColonne(percorsoExport(), colonneVisore(ModoColonne::Integrale), barra).ok()) {
            state.SkipWithError("the export failed");
            return;
        }
    }
}
BENCHMARK(BM_Esporta)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
