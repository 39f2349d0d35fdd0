#include "cablaggio.h"

#include "comandisistema.h"
#include "databaseprogramma.h"
#include "frmaccorpa.h"
#include "frmcond.h"
#include "frmcondsp.h"
#include "frmelabora.h"
#include "frmmiralbento.h"
#include "frmpronostico.h"
#include "frmsequele.h"
#include "modulo1.h"

namespace mb13 {

void registraComandiCostruzione(frmMIRALBENTO &f)
{
    Dialoghi &d = f.dialoghi();
    registraFinestra(f, Voce::mnuPronostico, [&f] { return new frmPRONOSTICO(f); });
    // Each editor reads the mode code its row stored before it was built.
    for (Voce v : {Voce::mnuSegni, Voce::mnuInt})
        registraFinestra(f, v, [&f, &d] { return new frmCOND(d, &f); });
    for (Voce v : {Voce::mnuSim, Voce::mnuPar, Voce::mnuParP3})
        registraFinestra(f, v, [&f, &d] { return new frmCONDSP(d, &f); });
    registraFinestra(f, Voce::mnuSequele, [&f, &d] { return new frmSEQUELE(d, &f); });
    // The run and the merge work on their databases: without its table the
    // window refuses to open.
    f.registraComando(Voce::mnuElabora, [&f, &d] {
        if (!mostra(d, databasePronto(m1().CartellaApp, QStringLiteral("Ridotto.mdb")), kTitoloApp))
            return;
        apriComando(f, Voce::mnuElabora,
                    [&f, &d] { return new frmELABORA(d, f.progresso(), [&f] { f.sincronizza(); }); });
    });
    // One command for both halves of the toggle: the menu item and the two
    // toolbar buttons that share its place all run it.
    f.registraComando(Voce::mnuAccorpa, [&f, &d] {
        if (m1().NumColAccorpate >= 1) {
            ComandoDisaccorpa(d);
            return;
        }
        if (!mostra(d, databasePronto(m1().CartellaApp, QStringLiteral("Accorpa.mdb")), kTitoloApp))
            return;
        apriComando(f, Voce::mnuAccorpa,
                    [&f, &d] { return new frmACCORPA(d, f.progresso(), [&f] { f.sincronizza(); }, &f); });
    });
}

} // namespace mb13
