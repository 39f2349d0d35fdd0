#include "cablaggio.h"

#include "frmcontrolla.h"
#include "frmmiralbento.h"

namespace mb13 {

void registraComandiControlla(frmMIRALBENTO &f)
{
    // The toolbar's "Spoglio Schedine" runs mnuConColRid.
    for (Voce v : {Voce::mnuConColInt, Voce::mnuConColRid})
        f.registraComando(v, [&f, v] { apriComando(f, v, [&f] { return new frmCONTROLLA(&f); }); });
}

} // namespace mb13
