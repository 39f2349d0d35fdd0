#pragma once
// The listing of the merged columns: each merged column a vertical block of
// 13 cells, four side by side under a coupon number, four such groups across
// a page and three rows of groups a page, read from "Accorpa.mdb" in merge
// order. When the last merged column holds no double sign and n = 4q + 1,
// the group before last takes 3 merged columns and the last 2; otherwise the
// last column may stand alone.

#include "codici.h"
#include "lavorostampa.h"

#include <QString>

namespace mb13 {

// The merged columns printed where the reduced columns of `codice` would be:
// ProspettoRidotto, the report page first; ColonneRidotto, the listing alone.
// One print job; its failure, if any, for mostra().
Esito StampaAccorpate(TipoStampa codice, AmbienteStampa &a);

} // namespace mb13
