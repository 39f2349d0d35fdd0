#include "cablaggio.h"

#include "frmcontrolla.h"
#include "frmmiralbento.h"
#include "frmrisultati.h"

namespace mb13 {

void registraComandiRisultati(frmMIRALBENTO &f)
{
    // The row stores "CRid" or "CInt" first; the toolbar's "Spoglio Schedine" runs mnuConColRid.
    for (Voce v : {Voce::mnuConColInt, Voce::mnuConColRid})
        registraFinestra(f, v, [&f] { return new frmCONTROLLA(&f); });
    registraFinestra(f, Voce::mnuRisultati,
                     [&f] { return new frmRISULTATI(f.dialoghi(), f.impiantoStampa(), &f); });
}

} // namespace mb13
