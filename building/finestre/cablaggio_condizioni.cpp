#include "cablaggio.h"

#include "frmcond.h"
#include "frmcondsp.h"
#include "frmmiralbento.h"

namespace mb13 {

void registraComandiCondizioni(frmMIRALBENTO &f)
{
    Dialoghi &d = f.dialoghi();
    // The opening table stores each command's mode code before the window is
    // built; the window reads it there.
    for (Voce v : {Voce::mnuSegni, Voce::mnuInt}) {
        f.registraComando(v, [&f, &d, v] { apriComando(f, v, [&f, &d] { return new frmCOND(d, &f); }); });
    }
    for (Voce v : {Voce::mnuSim, Voce::mnuPar, Voce::mnuParP3}) {
        f.registraComando(v, [&f, &d, v] { apriComando(f, v, [&f, &d] { return new frmCONDSP(d, &f); }); });
    }
}

} // namespace mb13
