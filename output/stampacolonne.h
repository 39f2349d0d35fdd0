#pragma once
// The column listings: the grid of the integral or the reduced columns in
// bands of 40 columns, three bands a page, each page under the listings'
// header, after the report page where the print code asks for it.
//
// Print codes (codici.h): ProspettoIntegrale, the report page and the
// integral columns; ProspettoRidotto, the report page and the reduced
// columns; SoloProspetto, the report page alone; ColonneIntegrale and
// ColonneRidotto, the columns alone.

#include "codici.h"
#include "lavorostampa.h"

#include <QString>

namespace mb13 {

// One print job of the listing of `codice`; its failure, if any, for mostra().
Esito StampaColonne(TipoStampa codice, AmbienteStampa &a);

// The page header of the listings at the printer's position, leaving Courier
// New 12, upright, not bold set for the listing. "NoIntesta" prints six
// lines of one blank instead.
void StampaIntestazione(Stampante &p, const QString &titolo);

} // namespace mb13
