#include "stampaschedine.h"

#include "accorpa.h"
#include "barrastato.h"
#include "filetesto.h"
#include "modulo1.h"

namespace mb13 {

namespace {

const QString kMessaggio = QStringLiteral("Stampa su Schedine in corso... Attendere !");

// Sends the coupons of a run: one document each on a printer, one page each
// in the PDF file when there is none, so that a run of 500 coupons is one
// file and not 500.
class Foglio {
public:
    Foglio(LavoroStampa &l, bool unaPerDocumento) : l_(l), unaPerDocumento_(unaPerDocumento) {}

    bool stampa(const SchedinaStampata &s, const Calibrazione &c)
    {
        // In the printer's queue each coupon is a job of its own name.
        if (unaPerDocumento_)
            l_.setDocumento(QStringLiteral("Schedina ") + QString::number(s.numero));
        Stampante &p = l_.stampante();
        if (stampate_ > 0 && !unaPerDocumento_)
            p.nuovaPagina();
        impostaSchedine(p);
        StampaSchedina(p, s, c);
        ++stampate_;
        errore_ = p.esito();
        if (errore_.ok() && unaPerDocumento_)
            errore_ = l_.fineDocumento();
        return errore_.ok();
    }
    // The printer's failure, with its reason.
    const Esito &errore() const { return errore_; }

private:
    LavoroStampa &l_;
    Esito errore_;
    bool unaPerDocumento_;
    std::int32_t stampate_ = 0;
};

// Hands the first `servono` columns in order to `riga` (which may stop it
// early) and tells how many columns there are in all, counted without
// reading those it did not hand over.
using Riga = std::function<bool(const RecordAccorpato &)>;
using Sorgente = std::function<Risultato<std::int32_t>(std::int32_t servono, const Riga &riga)>;

Esito corsa(AmbienteStampa &a, const RichiestaSchedine &r, std::int32_t n, bool accorpate, const Sorgente &sorgente)
{
    ParametriSchedine par;
    par.n = n;
    par.accorpate = accorpate;
    par.prezzo = prezzoColonna();
    par.da = r.da;
    par.a = r.a;
    par.calibrazione = r.calibrazione;

    Esito esito;
    const DatiLavoro dati{QStringLiteral("Schedine"), kMessaggio, false};
    Esito fine = eseguiLavoroStampa(a, dati, [&](LavoroStampa &l) {
        l.setMassimo(n);
        Foglio foglio(l, a.impianto.haStampante());
        bool guasto = false;
        DistribuzioneSchedine d(par, [&](const SchedinaStampata &s) {
            if (!guasto && !foglio.stampa(s, r.calibrazione))
                guasto = true;
        });
        // The bar is set every few hundred columns: 1.6 million repaints
        // would cost more than the run.
        const Risultato<std::int32_t> letto = sorgente(d.ultimaDisegnata(), [&](const RecordAccorpato &celle) {
            d.colonna(celle);
            if (d.distribuite() % 256 == 0)
                l.setValore(d.distribuite());
            return !guasto;
        });
        // The columns after the range's last coupon are dealt by their count:
        // a short range of a large system decodes only what it prints.
        if (letto && !guasto)
            d.passa(*letto - d.distribuite());
        l.setValore(d.distribuite());
        if (guasto)
            esito = stampaFallita(foglio.errore());
        else if (!letto)
            esito = erroreStampa(3024, letto.esito().messaggio());
        else if (d.distribuite() < n)
            esito = erroreStampa(3021, QStringLiteral("Nessun record corrente"));
    });
    if (!esito.ok())
        return esito;
    // A document still open is the PDF of a run without a printer.
    return stampaFallita(fine);
}

} // namespace

void impostaSchedine(Stampante &p)
{
    p.setModulo(true);
    p.setScala(ScalaStampa::Millimetri);
    Tratto t;
    t.colore = 0;
    t.pieno = true;
    t.riempimento = 0;
    p.setTratto(t);
}

void StampaInfo(Stampante &p, const Calibrazione &c, const QString &testo)
{
    const QPointF in = posizioneInfo(c);
    p.setY(in.y());
    p.setX(in.x());
    p.setCarattere(QStringLiteral("Courier New"));
    p.setGrassetto(false);
    p.setDimensione(9);
    p.stampa(testo);
}

void StampaSchedina(Stampante &p, const SchedinaStampata &s, const Calibrazione &c)
{
    const double raggio = c.diametro / 2;
    for (const Segno &g : s.segni)
        p.cerchio({g.x, g.y}, raggio);
    StampaInfo(p, c, s.info);
}

Esito Schedine(AmbienteStampa &a, const RichiestaSchedine &r)
{
    const Colonne &col = m1().ColRid;
    const std::int32_t n = col.numero();
    return corsa(a, r, n, false, [&col, n](std::int32_t servono, const Riga &riga) -> Risultato<std::int32_t> {
        for (std::int32_t i = 1; i <= servono; ++i)
            if (!riga(celleColonna(col.colonna(i))))
                break;
        return n;
    });
}

Esito SchedineAccorpate(AmbienteStampa &a, const RichiestaSchedine &r)
{
    const QString percorso = percorsoAccorpa();
    return corsa(a, r, m1().NumColAccorpate, true,
                 [&percorso](std::int32_t servono, const Riga &riga) -> Risultato<std::int32_t> {
                     std::int32_t letti = 0;
                     if (servono > 0) {
                         const Esito e = ScorriAccorpa(percorso, [&](const RecordAccorpato &celle) {
                             ++letti;
                             return riga(celle) && letti < servono;
                         });
                         if (!e)
                             return e;
                     }
                     // Stopped early, or the records ran out before the range's end.
                     if (letti < servono)
                         return letti;
                     return ContaAccorpa(percorso);
                 });
}

Esito StampaSchedine(AmbienteStampa &a, const RichiestaSchedine &r)
{
    return m1().NumColAccorpate < 1 ? Schedine(a, r) : SchedineAccorpate(a, r);
}

Esito StampaTest(ImpiantoStampa &impianto, const Calibrazione &c, bool avanzato)
{
    const QString documento = avanzato ? QStringLiteral("Test Avanzato") : QStringLiteral("Test");
    Stampante p(impianto.dispositivo(m1().NomeSistema, documento));
    // The system's name tells the test prints apart in the printer's queue.
    p.inizia(m1().NomeSistema.isEmpty() ? documento : m1().NomeSistema + QStringLiteral(" - ") + documento);
    impostaSchedine(p);
    StampaInfo(p, c, avanzato ? QStringLiteral("Test Punti di Stampa (Avanzato)")
                              : QStringLiteral("Test Punti di Stampa"));
    for (const Segno &g : segniTest(c, avanzato))
        p.cerchio({g.x, g.y}, c.diametro / 2);
    Esito e = p.esito();
    if (e.ok())
        e = p.fine();
    p.annulla();
    impianto.lavoroFinito();
    return stampaFallita(e);
}

} // namespace mb13
