#pragma once
// The statistics listing ("&Stampa Intervallo"): the records of the subset
// of a search, 36 a page in Courier New 11 landscape, each page under the
// archive's page header of kind "Parziale".

#include "stampaarchivio.h"
#include "statistiche.h"

#include <vector>

namespace mb13 {

inline constexpr int kRigheStatistichePagina = 36;

// What the header tells of a search's filter.
FiltroStatistiche intestazioneStatistiche(const FiltroRicercaStatistiche &f);

// The listing of `record` under the header of `f`.
Esito StampaStatistiche(const std::vector<RecordColonneVincenti> &record, const FiltroRicercaStatistiche &f,
                        AmbienteStampa &a);

// Reads the subset of `f` from the archive `percorso` and prints it; a
// failed query is its message, and no job is opened.
Esito StampaIntervallo(const QString &percorso, const FiltroRicercaStatistiche &f, AmbienteStampa &a);

} // namespace mb13
