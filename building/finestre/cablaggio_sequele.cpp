/*
 * Wires mnuSequele to open frmSEQUELE with the main window's dialogs, as its child.
 */
#include "cablaggio.h"

#include "frmmiralbento.h"
#include "frmsequele.h"

namespace mb13 {

void registraComandiSequele(frmMIRALBENTO &f)
{
    f.registraComando(Voce::mnuSequele, [&f] {
        apriComando(f, Voce::mnuSequele, [&f] { return new frmSEQUELE(f.dialoghi(), &f); });
    });
}

} // namespace mb13
