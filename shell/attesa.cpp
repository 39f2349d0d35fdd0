/*
 * Stores the job's code before showing the window, so its picture matches.
 */
#include "attesa.h"

#include "modulo1.h"

namespace mb13 {

void Attesa::apri(const QString &codice, const QString &messaggio, Riga riga)
{
    m1().TipoOperazione = codice;
    mostra(messaggio, riga);
}

} // namespace mb13
