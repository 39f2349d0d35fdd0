// Saving and opening the largest system there can be: 13 triples, 3^13
// integral columns, all of them kept by the reduction.

#include "filesistema.h"
#include "modulo1.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

using namespace mb13;

// Neither procedure may ask anything here: any call is a fault of the set-up.
class DialoghiMuti : public Dialoghi {
public:
    bool chiamato = false;
    Risposta messaggio(const QString &, const QString &, Icona, Pulsanti, Risposta) override
    {
        chiamato = true;
        return Risposta::OK;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &, std::optional<QPoint>) override
    {
        chiamato = true;
        return std::nullopt;
    }
    std::optional<QString> apriFile(const RichiestaFile &) override
    {
        chiamato = true;
        return std::nullopt;
    }
    std::optional<QString> salvaFile(const RichiestaFile &) override
    {
        chiamato = true;
        return std::nullopt;
    }
    std::optional<QString> scegliCartella(const QString &, const QString &, const QString &) override
    {
        chiamato = true;
        return std::nullopt;
    }
    bool impostaStampante() override
    {
        chiamato = true;
        return false;
    }
};

const QTemporaryDir &cartella()
{
    static QTemporaryDir d;
    return d;
}

void preparaSistemaMassimo()
{
    reimpostaModulo1();
    Modulo1 &m = m1();
    m.oggi = [] { return QDate(2026, 3, 1); };
    m.nomeStampante = [] { return QStringLiteral("Stampante"); };
    m.Opzioni[1] = cartella().path();
    m.Opzioni[2] = QStringLiteral("0.5");
    m.Opzioni[3] = QStringLiteral("1");
    AzzeraPronostico();
    m.NomeSistema = QStringLiteral("Massimo");
    for (int i = 1; i <= 13; ++i) {
        m.Partite[i].setParte(1, 15, QStringLiteral("Casa %1").arg(i));
        m.Partite[i].setParte(16, 15, QStringLiteral("Ospite %1").arg(i));
        m.Partite[i].setParte(31, 3, QStringLiteral("1X2"));
    }
    static const char segni[3] = {'1', 'X', '2'};
    m.ColInt.ridimensiona(kMaxColonne);
    for (std::int32_t k = 0; k < kMaxColonne; ++k) {
        std::int32_t resto = k;
        char *c = m.ColInt.colonna(k + 1);
        for (int i = 12; i >= 0; --i) {
            c[i] = segni[resto % 3];
            resto /= 3;
        }
    }
    m.NumColInt = kMaxColonne;
    m.ColRid = m.ColInt;
    m.NumColRid = kMaxColonne;
}

void BM_SalvaPronostico(benchmark::State &state)
{
    preparaSistemaMassimo();
    DialoghiMuti d;
    for (auto _ : state) {
        if (!SalvaPronostico(d) || d.chiamato) {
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
    if (!SalvaPronostico(d)) {
        state.SkipWithError("the save failed");
        return;
    }
    const QString pro = QDir(cartella().path()).filePath(QStringLiteral("Massimo.pro"));
    for (auto _ : state) {
        if (!apriSistema(d, pro) || d.chiamato || m1().NumColRid != kMaxColonne) {
            state.SkipWithError("the open failed");
            break;
        }
    }
}
BENCHMARK(BM_ApriPronostico)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
