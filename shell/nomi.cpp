#include "nomi.h"

#include "filetesto.h"

namespace mb13 {

namespace {

// The longest name the file system takes (255 bytes) less the longest ending
// the program gives a system's file (".salvataggio.~mb13-nuovo"). Letters
// outside ASCII take more than one byte each.
constexpr qsizetype kByteMassimiNome = 255 - 24;

} // namespace

QString erroreNomeSistema(const QString &nome)
{
    const QString n = nome.trimmed();
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        return kNomeNonValido;
    for (QChar c : n) {
        if (c.unicode() < 32 || c.unicode() == 127 || QStringLiteral("/\\:*?\"<>|").contains(c))
            return kNomeNonValido;
    }
    if (n.size() > kLunghezzaMassimaNome || codificaNome(n).size() > kByteMassimiNome)
        return kNomeTroppoLungo;
    return {};
}

} // namespace mb13
