// The listing of 12,000 reduced columns (100 pages) and 10,000 reduced
// coupons (one page each), into PDF files.

#include "ambiente_bench.h"
#include "stampacolonne.h"
#include "stampaschedine.h"
#include "stampante_qt.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace mb13;

// Fonts and painting need the GUI application; no screen is needed.
void applicazione()
{
    static int argc = 1;
    static char nome[] = "mb13_bench";
    static char *argv[] = {nome, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

class ImpiantoPdf : public ImpiantoStampa {
public:
    bool haStampante() const override { return false; }
    QString cartellaStampe() const override { return bench::cartella().path(); }
    QString testoPannello() const override { return cartellaStampe(); }
    bool dialogoStampa() override { return true; }
    bool impostaStampante() override { return false; }
    std::unique_ptr<DispositivoStampa> dispositivo(const QString &, const QString &) override
    {
        ultimo = QDir(cartellaStampe()).filePath(QStringLiteral("listino.pdf"));
        QFile::remove(ultimo);
        return std::make_unique<DispositivoQt>(ultimo);
    }
    QString ultimo;
};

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

// A job's surroundings that show nothing, printing into a PDF file.
struct AmbientePdf {
    ImpiantoPdf impianto;
    ProgressoNullo barra;
    Attesa attesa;
    Contorno contorno;
    AmbienteStampa a{impianto, barra, attesa, contorno};
};

void BM_StampaColonne(benchmark::State &state)
{
    applicazione();
    constexpr int n = 12000;
    ridotte(n, 131);
    AmbientePdf pdf;
    for (auto _ : state) {
        if (!StampaColonne(QStringLiteral("VCCR"), pdf.a).ok())
            state.SkipWithError("the listing failed");
    }
    state.counters["KB"] = double(QFileInfo(pdf.impianto.ultimo).size()) / 1024;
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StampaColonne)->Unit(benchmark::kMillisecond);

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
    state.counters["KB"] = double(QFileInfo(pdf.impianto.ultimo).size()) / 1024;
    state.SetItemsProcessed(state.iterations() * schedine);
}
BENCHMARK(BM_Schedine)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
