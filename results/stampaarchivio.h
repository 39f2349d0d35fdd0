#pragma once
// The archive listing, 40 records a page in Courier New 11 landscape, and the
// page header that it shares with the statistics listing.

#include "archivio.h"
#include "lavorostampa.h"

#include <QString>
#include <functional>
#include <vector>

namespace mb13 {

// What the statistics window was asked for, as its header tells it.
struct FiltroStatistiche {
    enum class Scelta { Tutte, Stagione, Ultime };
    Scelta scelta = Scelta::Tutte;
    QString stagione; // txtStagione
    QString ultime;   // txtUltime
    bool posticipo = false, complete = false;
    bool serieA = false, serieABC = false, serieBOC = false, serieIND = false, serieVAR = false;
};

inline constexpr int kRigheArchivioPagina = 40;

// The header of a listing of `n` records at the printer's position: `tipo`
// "Totale" (the archive) or "Parziale" (the statistics, with `filtro`).
void StampaIntestazioneArchivio(Stampante &p, const QString &tipo, std::int32_t n,
                                const FiltroStatistiche *filtro = nullptr);
// The list of Serie of a statistics header: "A," only without "ABC", the
// final comma removed.
QString serieElaborate(const FiltroStatistiche &f);

// One record line, from character column 1.
QString rigaArchivio(const RecordColonneVincenti &r);

// A listing of archive records, shared by the archive and the statistics:
// `n` record lines, `righePagina` a page, each page under the header of
// `tipo` (with `filtro` for "Parziale"). `record` gives the records in
// order, i = 0..n-1, each valid until the next call; a null one (a reading
// that failed) ends the listing and throws its document away.
struct ListaArchivio {
    QString documento;
    QString tipo;
    const FiltroStatistiche *filtro = nullptr;
    std::int32_t n = 0;
    int righePagina = kRigheArchivioPagina;
    std::function<const RecordColonneVincenti *(std::int32_t)> record;
};
Esito StampaListaArchivio(AmbienteStampa &a, const ListaArchivio &lista);

// The listing of `righe`; its failure, if any, for mostra().
Esito StampaArchivio(const RigheArchivio &righe, AmbienteStampa &a);

} // namespace mb13
