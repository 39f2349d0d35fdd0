/*
 * Wires mnuElabora to open frmELABORA, whose callback resynchronizes the main window after the
 * run.
 */
#include "cablaggio.h"

#include "frmelabora.h"
#include "frmmiralbento.h"

namespace mb13 {

void registraComandiRiduzione(frmMIRALBENTO &f)
{
    f.registraComando(Voce::mnuElabora, [&f] {
        apriComando(f, Voce::mnuElabora, [&f] {
            return new frmELABORA(f.dialoghi(), f.progresso(), [&f] { f.sincronizza(); });
        });
    });
}

} // namespace mb13
