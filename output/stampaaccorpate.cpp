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

// The listing, fed one merged record at a time in merge order: only the
// record being printed is held, however many there are.
class Listino {
public:
    Listino(LavoroStampa &l, const CodaAccorpa &coda)
        : l_(l), p_(l.stampante()), n_(coda.numero), ultimaSemplice_(semplice(coda.ultimo))
    {
        StampaIntestazione(p_, titolo());
    }

    // False once the last merged column is printed or the printer failed.
    bool aggiungi(const RecordAccorpato &record)
    {
        if (k_ == 0) {
            testaGruppo(p_, x_, y_, schedina_);
            quanti_ = colonneGruppoAccorpate(r_, n_, ultimaSemplice_);
            xr_ = x_;
        }
        colonnaAccorpata(p_, record, xr_, y_ + kSottoNumero);
        // The last merged column ends the job: no page follows it.
        if (++r_ >= n_)
            return false;
        l_.setValore(r_);
        xr_ += kPassoRecord;
        if (++k_ == quanti_)
            fineGruppo();
        return p_.ok();
    }

private:
    void fineGruppo()
    {
        k_ = 0;
        ++schedina_;
        x_ += kPassoGruppo;
        if (++g_ < kGruppiFila)
            return;
        g_ = 0;
        x_ = kXPrimoGruppo;
        if (++fila_ > kFilePagina) {
            p_.nuovaPagina();
            fila_ = 1;
            StampaIntestazione(p_, titolo());
            y_ = kYPrimaFila;
        } else {
            y_ += kPassoFila;
        }
    }

    LavoroStampa &l_;
    Stampante &p_;
    const std::int32_t n_;
    const bool ultimaSemplice_;
    std::int32_t r_ = 0;        // merged columns printed
    std::int32_t schedina_ = 1; // the coupon number of the group
    int fila_ = 1;              // row of groups on the page
    int g_ = 0;                 // group in the row
    int k_ = 0;                 // merged column in the group
    int quanti_ = 0;            // merged columns of the group
    double x_ = kXPrimoGruppo, y_ = kYPrimaFila, xr_ = kXPrimoGruppo;
};

} // namespace

Esito StampaAccorpate(TipoStampa codice, AmbienteStampa &a)
{
    Q_ASSERT(colonneRidotte(codice));
    const DatiLavoro dati{QStringLiteral("Accorpate"),
                          QStringLiteral("Stampa Colonne Accorpate in corso... Attendere !"), true};
    Esito lettura;
    Esito fine = eseguiLavoroStampa(a, dati, [&](LavoroStampa &l) {
        // Read before anything is drawn: a missing or damaged table leaves
        // no document behind.
        const Risultato<CodaAccorpa> coda = LeggiCodaAccorpa(percorsoAccorpa());
        if (!coda) {
            lettura = erroreStampa(3024, coda.esito().messaggio());
            return;
        }
        l.stampante().setScala(ScalaStampa::Twips);
        if (stampaProspetto(codice))
            StampaProspetto(l.stampante(), TipoStampa::ProspettoRidotto);
        l.setMassimo(coda->numero);
        Listino listino(l, *coda);
        if (coda->numero == 0)
            return;
        const Esito scorsa = ScorriAccorpa(percorsoAccorpa(),
                                           [&listino](const RecordAccorpato &r) { return listino.aggiungi(r); });
        if (!scorsa) {
            // A record found damaged half-way: the pages printed so far are
            // thrown away, as when the table cannot be read at all.
            l.stampante().annulla();
            lettura = erroreStampa(3024, scorsa.messaggio());
        }
    });
    return lettura.ok() ? fine : lettura;
}

} // namespace mb13
