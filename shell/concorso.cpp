/*
 * Keeps the contest number and date of the current system in m1(), and takes copies when the
 * window opens, so that a confirm marks the system modified only after a real change.
 */
#include "concorso.h"

#include "modulo1.h"

namespace mb13 {

CopieConcorso copieConcorso()
{
    return {m1().NumConcorso, m1().DataConcorso};
}

QDate dataInizialeConcorso()
{
    const QDate d = dataDaTesto(m1().DataConcorso);
    if (d.isValid())
        return d;
    return oggi();
}

void ConfermaConcorso(const QString &numero, const QDate &data, const CopieConcorso &copie)
{
    Modulo1 &m = m1();
    m.NumConcorso = numero;
    m.DataConcorso = testoData(data);
    if (!(m.NumConcorso == copie.numero) || !(m.DataConcorso == copie.data))
        segnaModificato();
}

} // namespace mb13
