#pragma once
// The databases of the program folder, compacted at every start.

#include "database.h"
#include "esito.h"

#include <QString>
#include <vector>

namespace mb13 {

// Checks and compacts "ColVin13.mdb", "Export.mdb", "Ridotto.mdb" and
// "Accorpa.mdb" of `cartellaApp`, in this order, each into its own temporary
// copy ("ColVinTEMP.mdb", "ExportTEMP.mdb", "RidottoTEMP.mdb",
// "AccorpaTEMP.mdb") that then takes its name.
// Fails when a database is missing: the program cannot go on without it, and
// it is never created; the work stops there. Otherwise gives one notice for
// each database that lacks its table (it is left alone, and the windows that
// need it refuse to open) or could not be compacted (the original is kept).
Risultato<std::vector<Esito>> ControllaDatabase(const QString &cartellaApp);

// Whether the database `nome` ("Ridotto.mdb") of the program folder can serve
// a window: it is there and holds its table. The message names the file.
Esito databasePronto(const QString &cartellaApp, const QString &nome);

} // namespace mb13
