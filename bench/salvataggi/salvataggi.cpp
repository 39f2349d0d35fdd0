// Saves a large system over and over, so that the script beside it can kill
// the program at any moment of a save and check what an open finds then.
//   mb13_salvataggi salva <folder>     saves for ever, two versions in turn
//   mb13_salvataggi verifica <folder>  opens the system; exit 0 when it is one
//                                      of the two versions whole, 1 otherwise

#include "../ambiente_bench.h"
#include "comandisistema.h"
#include "filesistema.h"
#include "modulo1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

using namespace mb13;

namespace {

const QString kNome = QStringLiteral("Grande");


// Version 0: 13 triples (1,594,323 integral columns), 1,000,000 reduced, 2
// shares. Version 1: 12 triples and a double (1,062,882), 531,441 reduced,
// 7 shares. Every file of the set differs between the two.
struct Versione {
    QByteArray ultimaPartita;
    std::int32_t ridotte;
    std::uint8_t quote;
};
const Versione kVersioni[2] = {{"1X2", 1000000, 2}, {"12", 531441, 7}};

void prepara(const QString &cartella, int v)
{
    reimpostaModulo1();
    Modulo1 &m = m1();
    m.oggi = [] { return QDate(2026, 3, 1); };
    m.nomeStampante = [] { return QStringLiteral("Stampante"); };
    m.CartellaApp = cartella;
    m.FileOpzioni = QDir(cartella).filePath(QStringLiteral("Opzioni.sys"));
    m.Opzioni[1] = cartella;
    m.Opzioni[2] = QStringLiteral("0.5");
    m.Opzioni[3] = QStringLiteral("1");
    AzzeraPronostico();
    m.NomeSistema = kNome;
    std::array<QByteArray, kSegniColonna> segni;
    segni.fill(QByteArrayLiteral("1X2"));
    segni[12] = kVersioni[v].ultimaPartita;
    for (int i = 1; i <= 13; ++i) {
        m.Partite[i].setParte(1, 15, QStringLiteral("Casa %1").arg(i));
        m.Partite[i].setParte(16, 15, QStringLiteral("Ospite %1").arg(i));
        m.Partite[i].setParte(31, 3, QString::fromLatin1(segni[std::size_t(i - 1)]));
    }
    bench::colonneIntegrali(segni, m.ColInt);
    // The reduced columns: every other integral one from the last, backwards.
    m.ColRid.ridimensiona(kVersioni[v].ridotte);
    for (std::int32_t j = 1; j <= m.NumColRid(); ++j)
        std::memcpy(m.ColRid.colonna(j), m.ColInt.colonna(m.NumColInt() + 1 - j), kSegniColonna);
    m.Quote = kVersioni[v].quote;
    m.Abilitazioni = QStringLiteral("1010101");
    m.NumConcorso = QStringLiteral("%1").arg(10 + v);
}

int salva(const QString &cartella)
{
    bench::DialoghiMuti d;
    for (unsigned giro = 0;; ++giro) {
        prepara(cartella, int(giro % 2));
        if (!ComandoSalva(d)) {
            std::fprintf(stderr, "save %u failed\n", giro);
            return 2;
        }
        std::printf("%u\n", giro);
        std::fflush(stdout);
    }
}

int verifica(const QString &cartella)
{
    bench::DialoghiMuti d;
    prepara(cartella, 0);
    if (!QFileInfo::exists(QDir(cartella).filePath(kNome + QStringLiteral(".pro"))))
        return 0; // killed before the first save was complete: nothing to open
    if (!mostra(d, apriSistema(QDir(cartella).filePath(kNome + QStringLiteral(".pro")))) || d.chiamato) {
        std::fprintf(stderr, "the system does not open\n");
        return 1;
    }
    // What was opened, before the versions are built to compare with it.
    struct Stato {
        std::int32_t numInt, numRid;
        std::uint8_t quote;
        std::array<TestoFisso<33>, 17> partite;
        Colonne colInt, colRid;
        QString concorso;
        bool operator==(const Stato &) const = default;
    };
    const auto ora = [] {
        const Modulo1 &m = m1();
        m1().Partite[0] = testoNumero(m.NumColRid());
        m1().Partite[14] = testoNumero(m.NumColInt());
        m1().Partite[15] = m.Abilitazioni.testo();
        m1().Partite[16] = m.NumConcorso.testo() + m.DataConcorso.testo();
        return Stato{m.NumColInt(), m.NumColRid(), m.Quote, m.Partite, m.ColInt, m.ColRid, m.NumConcorso.testo()};
    };
    const Stato aperto = ora();
    for (int v = 0; v < 2; ++v) {
        prepara(cartella, v);
        if (aperto == ora()) {
            std::printf("version %d\n", v);
            return 0;
        }
    }
    std::fprintf(stderr, "the system opens as neither version: %d integral, %d reduced, %d shares\n",
                 aperto.numInt, aperto.numRid, int(aperto.quote));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 3 && a[1] == QLatin1String("salva"))
        return salva(a[2]);
    if (a.size() == 3 && a[1] == QLatin1String("verifica"))
        return verifica(a[2]);
    std::fprintf(stderr, "uso: mb13_salvataggi salva|verifica <cartella>\n");
    return 2;
}
