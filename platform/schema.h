#pragma once
// The schema file of the program folder's databases: sections started by a
// line "-- database: <file names>"; a database may have several sections
// (its own after one it shares with others).

#include "esito.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace mb13 {

// The SQL of the sections for `nomeDatabase`, joined in their order (file
// names compared without regard to case); nullopt when the schema has none.
std::optional<QString> sezioneSchema(const QString &schema, const QString &nomeDatabase);

// Creates `percorso` with the tables of `sql`. The database is built under a
// temporary name beside it and takes its name only when complete; an existing
// file is never touched (that is an error). A failure carries the reason.
Esito creaDatabase(const QString &percorso, const QString &sql);

} // namespace mb13
