#pragma once
// The yardstick of the benchmarks of what a user waits for before anything
// happens: a job's time is told as a ratio to r, measured in the same run,
// so that a bound holds on a faster or a busier machine alike.

#include "ambiente_bench.h"
#include "database.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <optional>

namespace mb13::bench {

// The yardstick r of the start and short-job benchmarks: SQLite reading the
// 1,594,323 columns of the largest system back, in order, from a table of
// one 13-sign field, as a reduction's commit reads "Ridotto.mdb". Made once
// in the benchmarks' folder.
inline QString databaseRiferimento()
{
    const QString percorso = QDir(cartella().path()).filePath(QStringLiteral("Riferimento.mdb"));
    if (QFileInfo::exists(percorso))
        return percorso;
    Database db;
    if (!db.apri(percorso, true) || !db.esegui(QStringLiteral("CREATE TABLE Colonne (Col TEXT)")))
        return {};
    Colonne c;
    tutteLeColonne(c);
    Transazione t(db);
    InserimentoMultiplo ins(db, QStringLiteral("Colonne"), 1);
    for (std::int32_t i = 1; i <= c.numero(); ++i) {
        ins.campo(1, c.vista(i));
        if (!ins.aggiungi())
            return {};
    }
    if (!ins.concludi() || !t.conferma())
        return {};
    return percorso;
}

// One read of the yardstick: the processor time in milliseconds, or a
// negative number when the table could not be read whole.
inline double letturaRiferimentoMs()
{
    const QString percorso = databaseRiferimento();
    if (percorso.isEmpty())
        return -1;
    const double prima = tempoThreadMs();
    Database db;
    if (!db.apri(percorso))
        return -1;
    Istruzione q(db, QStringLiteral("SELECT Col FROM Colonne ORDER BY rowid"));
    std::int32_t righe = 0;
    unsigned somma = 0;
    while (q.passo()) {
        const QByteArrayView c = q.grezzo(0);
        somma += c.size() == kSegniColonna ? unsigned(c[12]) : 0;
        ++righe;
    }
    benchmark::DoNotOptimize(somma);
    const double fatto = tempoThreadMs() - prima;
    return righe == kMaxColonne && !q.errore() ? fatto : -1;
}

// Runs `corpo` once an iteration (it returns the milliseconds of processor
// time it measured, or nothing when the job failed) and, paused beside the
// first few, the yardstick r. Reports the least time of each ("ms",
// "r_ms"), their ratio ("rapporto_r") and the bound the job must keep to
// ("limite_r").
template <class Corpo>
void misuraSuRiferimento(benchmark::State &state, double limite, Corpo corpo)
{
    constexpr int kLettureRiferimento = 5;
    double meno = 0, r = 0;
    int letture = 0;
    for (auto _ : state) {
        const std::optional<double> ms = corpo();
        if (!ms) {
            state.SkipWithError("the job failed");
            return;
        }
        meno = meno == 0 ? *ms : std::min(meno, *ms);
        if (letture < kLettureRiferimento) {
            state.PauseTiming();
            const double rif = letturaRiferimentoMs();
            state.ResumeTiming();
            if (rif < 0) {
                state.SkipWithError("the yardstick could not be read");
                return;
            }
            r = letture++ == 0 ? rif : std::min(r, rif);
        }
    }
    state.counters["ms"] = meno;
    state.counters["r_ms"] = r;
    state.counters["rapporto_r"] = r > 0 ? meno / r : 0;
    state.counters["limite_r"] = limite;
}

} // namespace mb13::bench
