#pragma once
// What the checks of an editor's boxes return: the first rule that failed,
// as the message to show, the box whose text is corrected and the box that
// takes the focus. The windows only apply it, so the rules are tested
// without a screen.

#include <QString>

namespace mb13 {

struct EsitoVerifica {
    bool ok = true;
    QString messaggio;
    int casella = 0;       // the box whose text becomes nuovoTesto (0: none)
    bool correggi = false; // whether nuovoTesto replaces that box's text
    QString nuovoTesto;
    int fuoco = 0;         // the box that takes the focus (0: none)

    static EsitoVerifica riuscita() { return {}; }
    // A rule that failed: its message, the box keeping its text and taking the focus.
    static EsitoVerifica fallita(const QString &messaggio, int fuoco)
    {
        EsitoVerifica e;
        e.ok = false;
        e.messaggio = messaggio;
        e.fuoco = fuoco;
        return e;
    }
};

// The value of a number box: its leading digits, an empty or non-numeric text
// counting as 0. A box may hold more digits than any integer type: the value
// saturates instead of overflowing.
int numeroCasella(const QString &testo);

} // namespace mb13
