#include "stampaaccorpate.h"

#include "accorpa.h"
#include "codici.h"
#include "filetesto.h"
#include "modulo1.h"
#include "prospetto.h"
#include "schedine.h"
#include "stampacolonne.h"

#include <algorithm>

namespace mb13 {

namespace {

// Twips.
constexpr double kXPrimoGruppo = 900;
constexpr double kPassoGruppo = 2500;
constexpr double kPassoRecord = 480;
constexpr double kYPrimaFila = 1310;
constexpr double kPassoFila = 4600;
constexpr double kSottoNumero = 530;
constexpr int kGruppiFila = 4;
constexpr int kFilePagina = 3;

bool semplice(const RecordAccorpato &r)
{
    return doppieColonna(r) == 0;
}

QString titolo()
{
    return QStringLiteral("Ridotto") + testoNumero(m1().NumColRid()) + QStringLiteral(" colonne");
}

// The coupon number and the rule under it, at (x, y).
void testaGruppo(Stampante &p, double x, double y, std::int32_t schedina)
{
    p.setGrassetto(true);
    p.setCorsivo(true);
    p.setX(x);
    p.setY(y);
    p.riga(testoNumero(schedina));
    p.setCorsivo(false);
    p.setGrassetto(false);
    p.setX(x);
    p.riga(QString(12, QChar(0x2014)));
}

// The 13 cells of a merged column, one under the other from y down.
void colonnaAccorpata(Stampante &p, const RecordAccorpato &r, double x, double y)
{
    p.setY(y);
    for (int k = 1; k <= kSegniColonna; ++k) {
        p.setX(x);
        p.riga(r.testoCella(k));
    }
}

void listino(LavoroStampa &l, const std::vector<RecordAccorpato> &record)
{
    Stampante &p = l.stampante();
    const std::int32_t n = std::int32_t(record.size());
    StampaIntestazione(p, titolo());
    if (n == 0)
        return;
    const bool ultimaSemplice = semplice(record.back());
    std::int32_t r = 0;
    std::int32_t schedina = 1;
    int fila = 1;
    double y = kYPrimaFila;
    while (p.ok()) {
        double x = kXPrimoGruppo;
        for (int g = 0; g < kGruppiFila; ++g) {
            testaGruppo(p, x, y, schedina);
            const int quanti = colonneGruppoAccorpate(r, n, ultimaSemplice);
            double xr = x;
            for (int k = 0; k < quanti; ++k) {
                colonnaAccorpata(p, record[std::size_t(r)], xr, y + kSottoNumero);
                // The last merged column ends the job: no page follows it.
                if (++r >= n)
                    return;
                l.setValore(r);
                xr += kPassoRecord;
            }
            ++schedina;
            x += kPassoGruppo;
        }
        if (++fila > kFilePagina) {
            p.nuovaPagina();
            fila = 1;
            StampaIntestazione(p, titolo());
            y = kYPrimaFila;
        } else {
            y += kPassoFila;
        }
    }
}

} // namespace

Esito StampaAccorpate(const QString &prospetto, AmbienteStampa &a)
{
    const DatiLavoro dati{QStringLiteral("Accorpate"),
                          QStringLiteral("Stampa Colonne Accorpate in corso... Attendere !"), true};
    Esito lettura;
    Esito fine = eseguiLavoroStampa(a, dati, [&](LavoroStampa &l) {
        // Read before anything is drawn: a missing or damaged table leaves
        // no document behind.
        Risultato<std::vector<RecordAccorpato>> record = LeggiAccorpa(percorsoAccorpa());
        if (!record) {
            lettura = erroreStampa(3024, record.esito().messaggio());
            return;
        }
        l.stampante().setScala(ScalaStampa::Twips);
        if (prospetto == QLatin1String("Si"))
            StampaProspetto(l.stampante(), QString::fromLatin1(testoTipoStampa(TipoStampa::ProspettoRidotto)));
        l.setMassimo(std::int32_t(record->size()));
        listino(l, *record);
    });
    return lettura.ok() ? fine : lettura;
}

} // namespace mb13
