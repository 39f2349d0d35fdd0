// What a user waits for before anything happens, on the largest merged
// system (3^13 columns merged into 544,512 records), told as ratios to the
// yardstick r (riferimento.h): from "&Detta" to the first sound asked of the
// player, and coupons 1 to 10 printed to PDF.

#include "accorpa.h"
#include "ambiente_bench.h"
#include "dettatura.h"
#include "modulo1.h"
#include "pavimento.h"
#include "riferimento.h"
#include "schedine.h"
#include "stampaschedine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace mb13;
using namespace mb13::bench;

// Every column of 3^13 kept and merged; false (the benchmark skipped) when
// the merge failed.
bool accorpatoMassimo(benchmark::State &state)
{
    nuovoSistema(QStringLiteral("Massimo"));
    tutteLeColonne(m1().ColRid);
    ProgressoNullo barra;
    if (databaseDiLavoro(QStringLiteral("Accorpa.mdb")) && Accorpa(barra).stato == EsitoAccorpa::Accorpato)
        return true;
    state.SkipWithError("the merge failed");
    return false;
}

class VistaMuta : public VistaDettatura {
public:
    void etichetta(int, const QString &) override {}
    void evidenzia(int, bool) override {}
    void cornice(int) override {}
    void pulsanti(const StatoPulsanti &) override {}
    void fuocoDa() override {}
    void chiudi() override {}
    void senzaSuono() override {}
};

// Time that passes only as the run asks for it.
class TempoSenzaAttesa : public TempoDettatura {
public:
    std::int64_t adessoMs() override { return ms_; }
    void servi(std::int64_t massimoMs) override { ms_ += massimoMs; }

private:
    std::int64_t ms_ = 0;
};

// A recording player that notes the processor time of the first sound it is
// asked for, and then closes the window: the run ends there.
class PrimoSuono : public Suono {
public:
    explicit PrimoSuono(std::function<void()> alPrimo) : alPrimo_(std::move(alPrimo)) {}
    FineSuono suona(const QString &) override
    {
        if (ms < 0) {
            ms = tempoThreadMs();
            alPrimo_();
        }
        return FineSuono::Finito;
    }
    void ferma() override {}
    bool udibile() const override { return true; }
    double ms = -1;

private:
    std::function<void()> alPrimo_;
};

void BM_LetturaRiferimento(benchmark::State &state)
{
    misuraSuRiferimento(state, 1.0, []() -> std::optional<double> {
        const double ms = letturaRiferimentoMs();
        return ms < 0 ? std::nullopt : std::optional<double>(ms);
    });
}
BENCHMARK(BM_LetturaRiferimento)->Unit(benchmark::kMillisecond)->Iterations(5);

// At most 0.1 r from "&Detta" on every coupon to the first sound.
void BM_AvvioDettatura(benchmark::State &state)
{
    if (!accorpatoMassimo(state))
        return;
    const std::int32_t schedine = numeroSchedine(m1().NumColAccorpate);
    misuraSuRiferimento(state, 0.1, [schedine]() -> std::optional<double> {
        VistaMuta vista;
        TempoSenzaAttesa tempo;
        Dettatura *corrente = nullptr;
        PrimoSuono suono([&corrente] { corrente->chiudi(); });
        Dettatura d(vista, suono, tempo);
        corrente = &d;
        d.carica();
        const double inizio = tempoThreadMs();
        const Esito e = d.cmdDetta(1, schedine);
        if (!e || suono.ms < 0)
            return std::nullopt;
        return suono.ms - inizio;
    });
    state.counters["accorpate"] = m1().NumColAccorpate;
}
BENCHMARK(BM_AvvioDettatura)->Unit(benchmark::kMillisecond)->Iterations(20);

// At most 1.0 r for coupons 1 to 10, the dealing over every column included.
void BM_SchedineAccorpateBreve(benchmark::State &state)
{
    applicazione();
    if (!accorpatoMassimo(state))
        return;
    AmbienteBench pdf(QStringLiteral("breve.pdf"));
    misuraSuRiferimento(state, 1.0, [&pdf]() -> std::optional<double> {
        const double inizio = tempoThreadMs();
        if (!SchedineAccorpate(pdf.a, {1, 10, {}}).ok())
            return std::nullopt;
        return tempoThreadMs() - inizio;
    });
    state.counters["accorpate"] = m1().NumColAccorpate;
}
BENCHMARK(BM_SchedineAccorpateBreve)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
