// Merging the largest reduced system there can be: all 3^13 columns kept, in
// the order of the integral generation, and the merged columns written to
// "Accorpa.mdb" (a table that already holds a previous merge, as on the
// second merge of a session).

#include "accorpa.h"
#include "modulo1.h"
#include "schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace mb13;

const QTemporaryDir &cartella()
{
    static QTemporaryDir d;
    return d;
}

bool preparaCartella()
{
    const QString percorso = QDir(cartella().path()).filePath(QStringLiteral("Accorpa.mdb"));
    if (QFileInfo::exists(percorso))
        return true;
    const QString schemaSql = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../data/schema.sql"));
    QFile f(schemaSql);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const auto sezione = sezioneSchema(QString::fromUtf8(f.readAll()), QStringLiteral("Accorpa.mdb"));
    return sezione && creaDatabase(percorso, *sezione).isEmpty();
}

void preparaRidotto()
{
    reimpostaModulo1();
    Modulo1 &m = m1();
    m.oggi = [] { return QDate(2026, 3, 1); };
    m.nomeStampante = [] { return QStringLiteral("Stampante"); };
    m.CartellaApp = cartella().path();
    m.Opzioni[2] = QStringLiteral("0.5");
    m.Quote = 1;
    static const char segni[3] = {'1', 'X', '2'};
    m.ColRid.ridimensiona(kMaxColonne);
    for (std::int32_t k = 0; k < kMaxColonne; ++k) {
        std::int32_t resto = k;
        char *c = m.ColRid.colonna(k + 1);
        for (int i = 12; i >= 0; --i) {
            c[i] = segni[resto % 3];
            resto /= 3;
        }
    }
    m.NumColInt = kMaxColonne;
    m.NumColRid = kMaxColonne;
}

void BM_Accorpa(benchmark::State &state)
{
    if (!preparaCartella()) {
        state.SkipWithError("Accorpa.mdb non creato");
        return;
    }
    preparaRidotto();
    ProgressoNullo barra;
    for (auto _ : state) {
        m1().NumColAccorpate = 0;
        const EsitoAccorpa e = Accorpa(barra);
        if (e.stato != EsitoAccorpa::Accorpato) {
            state.SkipWithError(e.errore.toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(e.accorpate);
    }
    state.counters["accorpate"] = m1().NumColAccorpate;
}
BENCHMARK(BM_Accorpa)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
