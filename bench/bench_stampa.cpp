// The listing of 12,000 reduced columns (100 pages) into a PDF file.

#include "ambiente_bench.h"
#include "stampacolonne.h"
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

void BM_StampaColonne(benchmark::State &state)
{
    applicazione();
    bench::nuovoSistema(QStringLiteral("Bench"));
    constexpr int n = 12000;
    Colonne tutte;
    bench::tutteLeColonne(tutte);
    Modulo1 &m = m1();
    for (int c = 1; c <= n; ++c)
        m.ColRid.aggiungi(tutte.colonna(c * 131));
    m.RestoSchedine = n % 4;

    ImpiantoPdf impianto;
    ProgressoNullo barra;
    Attesa attesa;
    Contorno contorno;
    AmbienteStampa a{impianto, barra, attesa, contorno};
    for (auto _ : state) {
        if (!StampaColonne(QStringLiteral("VCCR"), a).ok())
            state.SkipWithError("the listing failed");
    }
    state.counters["KB"] = double(QFileInfo(impianto.ultimo).size()) / 1024;
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StampaColonne)->Unit(benchmark::kMillisecond);

} // namespace
