#include "cablaggio.h"

#include "comandisistema.h"
#include "frmaccorpa.h"
#include "frmmiralbento.h"
#include "modulo1.h"

namespace mb13 {

void registraComandiAccorpa(frmMIRALBENTO &f)
{
    // One command for both halves of the toggle: the menu item and the two
    // toolbar buttons that share its place all run it.
    Dialoghi &d = f.dialoghi();
    f.registraComando(Voce::mnuAccorpa, [&f, &d] {
        if (m1().NumColAccorpate >= 1) {
            ComandoDisaccorpa(d);
            return;
        }
        apriComando(f, Voce::mnuAccorpa,
                    [&f, &d] { return new frmACCORPA(d, f.progresso(), [&f] { f.sincronizza(); }, &f); });
    });
}

} // namespace mb13
