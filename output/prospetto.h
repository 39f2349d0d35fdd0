#pragma once
// The system report page, printed at the head of a column listing ("SPCI",
// "SPCR") or alone ("StPr"), in the listing's document: the listing job owns
// the dialog, the wait window and the end of the document.

#include "stampante.h"

namespace mb13 {

// Prints the report page for `modo` (componiProspetto's lines); for "SPCI"
// and "SPCR" it ends with a new page, so that the listing starts on the next
// one.
void StampaProspetto(Stampante &p, const QString &modo);

} // namespace mb13
