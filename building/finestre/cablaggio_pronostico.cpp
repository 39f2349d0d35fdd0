/*
 * Wires the mnuPronostico menu item to open frmPRONOSTICO through apriComando.
 */
#include "cablaggio.h"

#include "frmmiralbento.h"
#include "frmpronostico.h"

namespace mb13 {

void registraComandiPronostico(frmMIRALBENTO &f)
{
    f.registraComando(Voce::mnuPronostico, [&f] {
        apriComando(f, Voce::mnuPronostico, [&f] { return new frmPRONOSTICO(f); });
    });
}

} // namespace mb13
