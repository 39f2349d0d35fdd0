#pragma once
// Number and date of the contest for which the current system is played.

#include "tipi.h"

#include <QDate>
#include <QString>

namespace mb13 {

// NumConcorso and DataConcorso as they were when the contest window opened:
// "&OK" marks the system as modified only when it changes one of them.
struct CopieConcorso {
    TestoFisso<2> numero;
    TestoFisso<10> data;
};
CopieConcorso copieConcorso();

// The date the contest window starts from: DataConcorso read as "dd/MM/yyyy",
// or today when it is not such a date (a system file written under another
// date format), so that the window still opens.
QDate dataInizialeConcorso();

// "&OK" of the contest window.
void ConfermaConcorso(const QString &numero, const QDate &data, const CopieConcorso &copie);

} // namespace mb13
