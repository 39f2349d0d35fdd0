/*
 * Turns a search filter into the listing's page header and prints the filtered records through
 * StampaListaArchivio, either from a vector held whole or one at a time from a SelezioneStatistica
 * query. Both public entry points go through one helper that builds the header and passes the
 * record count, 36 rows a page and a getter for record i.
 */
#include "stampastatistiche.h"

namespace mb13 {

FiltroStatistiche intestazioneStatistiche(const FiltroRicercaStatistiche &f)
{
    FiltroStatistiche t;
    switch (f.intervallo) {
    case IntervalloStatistiche::Tutte:
        t.scelta = FiltroStatistiche::Scelta::Tutte;
        break;
    case IntervalloStatistiche::Stagione:
        t.scelta = FiltroStatistiche::Scelta::Stagione;
        break;
    case IntervalloStatistiche::Ultime:
        t.scelta = FiltroStatistiche::Scelta::Ultime;
        break;
    }
    t.stagione = f.stagione;
    // A typed count such as "050" is printed as typed; only when no text was kept is the number
    // written, so 50 prints "50".
    t.ultime = f.testoUltime.isNull() ? QString::number(f.ultime) : f.testoUltime;
    t.posticipo = f.posticipo;
    t.complete = f.complete;
    t.serieA = f.serie[SerieA];
    t.serieABC = f.serie[SerieABC];
    t.serieBOC = f.serie[SerieBOC];
    t.serieVAR = f.serie[SerieVAR];
    t.serieIND = f.serie[SerieIND];
    return t;
}

namespace {

// The listing of `n` records given in order by `record`.
Esito stampaStatistiche(std::int32_t n, const std::function<const RecordColonneVincenti *(std::int32_t)> &record,
                        const FiltroRicercaStatistiche &f, AmbienteStampa &amb)
{
    const FiltroStatistiche testata = intestazioneStatistiche(f);
    return StampaListaArchivio(amb, {QStringLiteral("Statistiche"), QStringLiteral("Parziale"), &testata, n,
                                     kRigheStatistichePagina, record});
}

} // namespace

Esito StampaStatistiche(const std::vector<RecordColonneVincenti> &record, const FiltroRicercaStatistiche &f,
                        AmbienteStampa &amb)
{
    return stampaStatistiche(std::int32_t(record.size()), [&record](std::int32_t i) { return &record[std::size_t(i)]; },
                             f, amb);
}

Esito StampaIntervallo(const QString &percorso, const FiltroRicercaStatistiche &f, AmbienteStampa &a)
{
    // Printed while the query steps: at a million records the selection
    // held whole took hundreds of megabytes.
    SelezioneStatistica sel;
    if (Esito e = sel.apri(percorso, f); !e)
        return e;
    // The getter ignores the index and steps the query, so it serves records only when they are
    // asked for in order, each once.
    const Esito stampa = stampaStatistiche(sel.numero(), [&sel](std::int32_t) { return sel.prossimo(); }, f, a);
    // A query that failed while stepping is reported in place of the print's own result, even when
    // the print succeeded.
    return sel.esito().ok() ? stampa : sel.esito();
}

} // namespace mb13
