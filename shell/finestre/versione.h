#pragma once

#include <QString>

namespace mb13 {

// "Versione " and the program's major, minor and revision numbers.
inline QString testoVersione()
{
    return QStringLiteral("Versione %1.%2.%3").arg(MB13_VERSION_MAJOR).arg(MB13_VERSION_MINOR).arg(MB13_VERSION_PATCH);
}

} // namespace mb13
