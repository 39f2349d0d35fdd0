#pragma once
// The results page: one A4 portrait page in millimetres with the contest
// number and date, the 13 matches with the system's forecast (black when it
// took the result, red when not), the scores and result signs, the points
// when there are any, and the prize pool with the quotas of categories I
// and II. It reads the entries as the window holds them and the match table
// as it stands, and stores nothing.

#include "lavorostampa.h"
#include "risultati.h"

#include <QString>

namespace mb13 {

// The page on `p`, its logo the picture at `logo` (none when empty).
void StampaPaginaRisultati(Stampante &p, const VociRisultati &voci, const QString &logo);

// One job straight to the printer (no print dialog); its failure as the one
// message to show: "Stampa fallita ! (482)" for the printer's, the print
// jobs' own message for anything else. A failed document is thrown away.
Esito StampaRisultati(AmbienteStampa &a, const VociRisultati &voci, const QString &logo);

// An amount as the page prints it: a number typed with the system's
// separators ("1.234,5", "1234,5") in "###,###,##0.00"; empty stays empty;
// any other text as it was typed.
QString importoStampato(const QString &testo);

} // namespace mb13
