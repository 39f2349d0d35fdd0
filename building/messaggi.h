#pragma once
// The texts of the failures the building logic reports.

#include <QDir>
#include <QString>

namespace mb13 {

// "Impossibile <verbo> il database <percorso> (<motivo>)." with the path as
// the user's system writes it.
inline QString messaggioDatabase(const QString &verbo, const QString &percorso, const QString &motivo)
{
    return QStringLiteral("Impossibile ") + verbo + QStringLiteral(" il database ") + QDir::toNativeSeparators(percorso)
        + QStringLiteral(" (") + motivo + QStringLiteral(").");
}

} // namespace mb13
