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

Esito StampaStatistiche(const std::vector<RecordColonneVincenti> &record, const FiltroRicercaStatistiche &f,
                        AmbienteStampa &amb)
{
    const FiltroStatistiche testata = intestazioneStatistiche(f);
    return StampaListaArchivio(amb, {QStringLiteral("Statistiche"), QStringLiteral("Parziale"), &testata,
                                     std::int32_t(record.size()), kRigheStatistichePagina,
                                     [&record](std::int32_t i) -> const RecordColonneVincenti & {
                                         return record[std::size_t(i)];
                                     }});
}

Esito StampaIntervallo(const QString &percorso, const FiltroRicercaStatistiche &f, AmbienteStampa &a)
{
    const auto record = selezioneStatistica(percorso, f);
    if (!record.ok())
        return record.esito();
    return StampaStatistiche(*record, f, a);
}

} // namespace mb13
