#pragma once
// The system report page, printed at the head of a column listing
// (ProspettoIntegrale, ProspettoRidotto) or alone (SoloProspetto), in the
// listing's document: the listing job owns the dialog, the wait window and
// the end of the document.

#include "codici.h"
#include "stampante.h"

namespace mb13 {

// Prints the report page for `codice` (componiProspetto's lines); before a
// listing it ends with a new page, so that the listing starts on the next one.
void StampaProspetto(Stampante &p, TipoStampa codice);

} // namespace mb13
