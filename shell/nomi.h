#pragma once

#include <QString>

namespace mb13 {

// A system's name becomes the base name of its files: after trimming it must
// not be empty, "." or "..", nor hold control characters or / \ : * ? " < > |,
// and every file named after it must fit the file system. Why a name is
// refused (one of the two messages below); empty when it is valid.
QString erroreNomeSistema(const QString &nome);
inline const QString kNomeNonValido = QStringLiteral(
    "Nome del Pronostico non valido ! Non può essere vuoto né contenere i caratteri / \\ : * ? \" < > |");
inline constexpr int kLunghezzaMassimaNome = 120;
inline const QString kNomeTroppoLungo =
    QStringLiteral("Nome del Pronostico troppo lungo ! Non può superare i %1 caratteri.").arg(kLunghezzaMassimaNome);

} // namespace mb13
