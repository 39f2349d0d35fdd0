#include "cablaggio.h"

#include "comandisistema.h"
#include "databaseprogramma.h"
#include "frmdetta.h"
#include "frmmiralbento.h"
#include "modulo1.h"
#include "stampafinestra.h"

namespace mb13 {

void eseguiStampa(frmMIRALBENTO &f, const RichiestaStampa &richiesta)
{
    if (!richiesta.accorpate)
        StampaColonneDa(f, richiesta.argomento);
}

// The merged columns' print is not built yet: while the system is merged the
// commands that would print them are offered disabled rather than doing nothing.
bool stampaDisponibile(Voce v)
{
    return !stampaAccorpata(v);
}

void registraComandiUscita(frmMIRALBENTO &f)
{
    // A merged system is read from its work database: without its table the
    // window refuses to open.
    f.registraComando(Voce::mnuDetta, [&f] {
        if (m1().NumColAccorpate >= 1 &&
            !mostra(f.dialoghi(), databasePronto(m1().CartellaApp, QStringLiteral("Accorpa.mdb")), kTitoloApp))
            return;
        apriComando(f, Voce::mnuDetta, [&f] { return new frmDETTA(f.dialoghi(), &f); });
    });
    registraFinestreUscita(f);
    for (const DefinizioneVoce &d : tabellaVoci()) {
        // The report page alone ("StPr") would print nothing until the report
        // page is built: that command stays without a handler, so disabled.
        if (*d.codiceStampa && qstrcmp(d.codiceStampa, "StPr") != 0)
            f.registraComando(
                d.id, [&f, v = d.id] { eseguiStampa(f, richiestaStampa(v)); }, [v = d.id] { return stampaDisponibile(v); });
    }
}

} // namespace mb13
