#pragma once
// The program's font. The windows are laid out in twips for a small
// sans-serif font of Arial's metrics; a wider font would cut their labels.

#include <QApplication>
#include <QFont>

namespace mb13 {

inline QFont carattereProgramma()
{
    QFont carattere(QStringLiteral("Liberation Sans"), 8);
    carattere.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QApplication::font().family()});
    return carattere;
}

} // namespace mb13
