// Saving and opening the largest system there can be: 13 triples, 3^13
// integral columns, all of them kept by the reduction.

#include "ambiente_bench.h"
#include "comandisistema.h"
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
        if (!ComandoSalva(d) || d.chiamato) {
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
    if (!ComandoSalva(d)) {
        state.SkipWithError("the save failed");
        return;
    }
    const QString pro = QDir(cartella().path()).filePath(QStringLiteral("Massimo.pro"));
    for (auto _ : state) {
        if (!mostra(d, apriSistema(pro)) || d.chiamato || m1().NumColRid() != kMaxColonne) {
            state.SkipWithError("the open failed");
            return;
        }
    }
    // The open's own peak: the system read beside the one it replaces. The
    // column arrays alone take 2 x 1,594,323 x 13 bytes (39.5 MB).
    state.counters["picco_MB"] = piccoProprio([&] { return mostra(d, apriSistema(pro)) && !d.chiamato; });
}
BENCHMARK(BM_ApriPronostico)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first save of a 729-column system (3^6, every column kept) into a
// folder that already holds the sets of `state.range(0)` other systems.
void BM_PrimoSalvataggio(benchmark::State &state)
{
    const QTemporaryDir sistemi;
    for (int i = 0; i < state.range(0); ++i) {
        for (const char *ext : {".pro", ".cnd", ".cln", ".ntg"}) {
            QFile f(QDir(sistemi.path()).filePath(QStringLiteral("Altro%1").arg(i) + QLatin1String(ext)));
            if (!f.open(QIODevice::WriteOnly)) {
                state.SkipWithError("the folder could not be filled");
                return;
            }
        }
    }
    nuovoSistema(QStringLiteral("Primo"));
    Modulo1 &m = m1();
    m.Opzioni[1] = sistemi.path();
    std::array<QByteArray, kSegniColonna> segni;
    segni.fill(QByteArrayLiteral("1"));
    for (int i = 7; i < kSegniColonna; ++i)
        segni[std::size_t(i)] = QByteArrayLiteral("1X2");
    colonneIntegrali(segni, m.ColInt);
    m.ColRid = m.ColInt;
    DialoghiMuti d;
    int n = 0;
    for (auto _ : state) {
        m.NomeSistema = QStringLiteral("Nuovo%1").arg(++n);
        if (!ComandoSalva(d) || d.chiamato) {
            state.SkipWithError("the save failed");
            break;
        }
        state.PauseTiming();
        for (const char *ext : {".pro", ".cnd", ".cln", ".ntg"})
            QFile::remove(QDir(sistemi.path()).filePath(m.NomeSistema + QLatin1String(ext)));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrimoSalvataggio)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
