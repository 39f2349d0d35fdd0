#include "cablaggio_costruzione.h"

#include "cablaggio.h"
#include "comandisistema.h"
#include "databaseprogramma.h"
#include "frmaccorpa.h"
#include "frmcond.h"
#include "frmcondsp.h"
#include "frmelabora.h"
#include "frmpronostico.h"
#include "frmsequele.h"
#include "interfaccia.h"
#include "modulo1.h"
#include "pannelli.h"
#include "registrocomandi.h"
#include "servizifinestre.h"

namespace mb13 {

PannelliCostruzione &registraComandiCostruzione(ServiziFinestre &s)
{
    Dialoghi &d = s.dialoghi();
    QWidget *f = s.principale();
    PannelliCostruzione &pannelli = PannelliCostruzione::di(s);
    const auto aggiorna = [&s] { s.sincronizza(); };
    registraFinestra(s, Voce::mnuPronostico, [&s, &pannelli] { return new frmPRONOSTICO(s, pannelli); });
    // Each editor reads the mode code its row stored before it was built.
    for (Voce v : {Voce::mnuSegni, Voce::mnuInt})
        registraFinestra(s, v, [&d, aggiorna, f] { return new frmCOND(d, aggiorna, f); });
    for (Voce v : {Voce::mnuSim, Voce::mnuPar, Voce::mnuParP3})
        registraFinestra(s, v, [&d, aggiorna, f] { return new frmCONDSP(d, aggiorna, f); });
    registraFinestra(s, Voce::mnuSequele, [&d, f] { return new frmSEQUELE(d, f); });
    // The run and the merge work on their databases: without its table the
    // window refuses to open.
    s.comandi().registra(Voce::mnuElabora, [&s, &d, aggiorna] {
        if (!mostra(d, databasePronto(m1().CartellaApp, QStringLiteral("Ridotto.mdb")), kTitoloApp))
            return;
        apriComando(s, Voce::mnuElabora, [&s, &d, aggiorna] {
            return new frmELABORA(d, s.progresso(), s.interfaccia().caselleAbilita, aggiorna);
        });
    });
    // One command for both halves of the toggle: the menu item and the two
    // toolbar buttons that share its place all run it.
    s.comandi().registra(Voce::mnuAccorpa, [&s, &d, aggiorna, f] {
        if (m1().NumColAccorpate >= 1) {
            ComandoDisaccorpa(d);
            return;
        }
        if (!mostra(d, databasePronto(m1().CartellaApp, QStringLiteral("Accorpa.mdb")), kTitoloApp))
            return;
        apriComando(s, Voce::mnuAccorpa,
                    [&s, &d, aggiorna, f] { return new frmACCORPA(d, s.progresso(), aggiorna, f); });
    });
    return pannelli;
}

} // namespace mb13
