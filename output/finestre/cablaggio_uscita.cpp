#include "cablaggio.h"

#include "comandisistema.h"
#include "frmmiralbento.h"
#include "stampafinestra.h"

namespace mb13 {

void eseguiStampa(frmMIRALBENTO &f, const RichiestaStampa &richiesta)
{
    // The merged columns' print (StampaAccorpate with "Si"/"No") comes with
    // its own issue; until then a merged system prints nothing here.
    if (!richiesta.accorpate)
        StampaColonneDa(f, richiesta.argomento);
}

void registraComandiUscita(frmMIRALBENTO &f)
{
    for (const DefinizioneVoce &d : tabellaVoci()) {
        // The report page alone ("StPr") would print nothing until the report
        // page is built: that command stays without a handler, so disabled.
        if (*d.codiceStampa && qstrcmp(d.codiceStampa, "StPr") != 0)
            f.registraComando(d.id, [&f, v = d.id] { eseguiStampa(f, richiestaStampa(v)); });
    }
}

} // namespace mb13
