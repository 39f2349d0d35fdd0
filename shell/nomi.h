#pragma once

#include <QString>

namespace mb13 {

// A system's name becomes the base name of its files: after trimming it must
// not be empty, "." or "..", nor hold control characters or / \ : * ? " < > |
bool nomeSistemaValido(const QString &nome);
inline const QString kNomeNonValido = QStringLiteral(
    "Nome del Pronostico non valido ! Non può essere vuoto né contenere i caratteri / \\ : * ? \" < > |");

} // namespace mb13
