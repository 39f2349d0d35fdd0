/*
 * Applies a check's result to an editor's boxes; the shorter overload only supplies the system's
 * name as the message title.
 */
#include "esitocaselle.h"

#include "casella.h"
#include "modulo1.h"

#include <QLineEdit>

namespace mb13 {

void applicaEsito(Dialoghi &d, const EsitoVerifica &e, std::span<QLineEdit *const> caselle)
{
    applicaEsito(d, e, caselle, m1().NomeSistema);
}

void applicaEsito(Dialoghi &d, const EsitoVerifica &e, std::span<QLineEdit *const> caselle, const QString &titolo)
{
    // An index outside the array, a negative one included, gives no box, so the correction and the
    // focus change are then skipped.
    auto casella = [&](int k) -> QLineEdit * {
        return k >= 0 && std::size_t(k) < caselle.size() ? caselle[std::size_t(k)] : nullptr;
    };
    auto correggi = [&] {
        if (QLineEdit *b = casella(e.casella); b && e.correggi)
            b->setText(e.nuovoTesto);
    };
    if (e.ok) {
        correggi();
        return;
    }
    // Held until return, so neither the message nor the focus move below starts the check of the
    // box being left.
    const VerificaInCorso verifica;
    d.messaggio(e.messaggio, titolo, Icona::Esclamazione);
    correggi();
    if (QLineEdit *b = casella(e.fuoco)) {
        b->setFocus(Qt::OtherFocusReason);
        selezionaTutto(b);
    }
}

} // namespace mb13
