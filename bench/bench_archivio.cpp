// The archive of winning columns far beyond its practical size: 100,000
// records loaded into the archive window's model, and the recompute of
// every record's measures.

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
    QFile::remove(percorso);
    if (!databaseDiLavoro(QStringLiteral("ColVin13.mdb")) || !a.apri(percorso).ok())
        return false;
    Database db;
    if (!db.apri(percorso))
        return false;
    Transazione t(db);
    Istruzione ins(db, sqlInserimentoColonneVincenti());
    char colonna[14] = "1X21X21X21X21";
    for (int i = 0; i < kRecord; ++i) {
        colonna[i % 13] = "1X2-"[i % 4];
        legaRecord(ins, recordArchivio(QStringLiteral("%1-%2").arg(1950 + i / 40).arg(1951 + i / 40),
                                       QString::number(i % 40 + 1), colonna, QStringLiteral("ABC"),
                                       QStringLiteral("Si")));
        if (!ins.esegui())
            return false;
    }
    return t.conferma();
}

void BM_ArchivioCarica(benchmark::State &state)
{
    ArchivioColonne a;
    if (!archivioPieno(a)) {
        state.SkipWithError("the archive could not be made");
        return;
    }
    for (auto _ : state) {
        ModelloArchivio modello;
        auto righe = a.leggi();
        if (!righe) {
            state.SkipWithError("the archive could not be read");
            return;
        }
        modello.imposta(righe.prendi());
        benchmark::DoNotOptimize(modello.data(modello.index(kRecord - 1, 31), Qt::DisplayRole));
    }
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
