#pragma once
// The databases of the program folder, compacted at every start.

#include "database.h"
#include "dialoghi.h"

#include <QString>
#include <optional>
#include <vector>

namespace mb13 {

struct EsitoDatabase {
    QString nome;     // "ColVin13.mdb"
    QString percorso; // full path in the program folder
    EsitoCompattazione esito;
};

// Compacts "ColVin13.mdb", "Export.mdb", "Ridotto.mdb" and "Accorpa.mdb" of
// `cartellaApp`, in this order, each into its own temporary copy
// ("ColVinTEMP.mdb", "ExportTEMP.mdb", "RidottoTEMP.mdb", "AccorpaTEMP.mdb")
// that then takes its name. A missing database is never created; the work
// stops there, because the program cannot go on without it, and it is the
// last entry of the result. A failed compaction keeps the original.
std::vector<EsitoDatabase> ControllaDatabase(const QString &cartellaApp);

// What the caller tells the user about one database.
struct AvvisoDatabase {
    QString testo;
    Icona icona = Icona::Esclamazione;
    bool chiudiProgramma = false;
};
// nullopt for a database compacted without trouble.
std::optional<AvvisoDatabase> avvisoDatabase(const EsitoDatabase &e);

QString messaggioDatabaseMancante(const QString &percorso);
QString messaggioCompattazioneFallita(const QString &percorso, const QString &errore);

} // namespace mb13
