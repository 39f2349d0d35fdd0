#pragma once
// The two floating panels of the building windows inside the main window:
// the panel of enabled condition kinds, shown at start-up and kept for the
// whole run, and the forecast panel, shown while the main window's
// Interfaccia says so. Both mirror it each time the main window does; a
// reset closes the forecast panel, an open puts the other back in its place.

#include "avviso.h"

#include <QObject>
#include <QPointer>

namespace mb13 {

class ServiziFinestre;
class frmABILITA;
class frmPROCOND;

class PannelliCostruzione : public QObject {
    Q_OBJECT
public:
    // The panels of that main window, made the first time they are asked for.
    static PannelliCostruzione &di(ServiziFinestre &s);
    ~PannelliCostruzione() override;

    // The panel of enabled condition kinds as a child window at AbilitaLeft,
    // AbilitaTop (start-up).
    void mostraAbilita();
    // Shows the forecast panel at ProCondLeft, ProCondTop, or brings it forward
    // and refreshes it when it is open.
    void mostraProCond();

    frmABILITA *abilita() const;
    frmPROCOND *proCond() const;

private:
    explicit PannelliCostruzione(ServiziFinestre &s);
    void sincronizza();
    void chiudiProCond();
    void riposizionaAbilita();

    ServiziFinestre &s_;
    QPointer<frmABILITA> abilita_;
    QPointer<frmPROCOND> proCond_;
    Avviso::Iscrizione sincronizzata_;
    Avviso::Iscrizione azzeramento_;
    Avviso::Iscrizione apertura_;
};

} // namespace mb13
