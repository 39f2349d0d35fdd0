#include "cablaggio.h"

#include "comandisistema.h"
#include "frmmiralbento.h"

namespace mb13 {

namespace {

// The print jobs come with the printer layer. Until they exist the print
// commands get no handler, so that they show disabled rather than do nothing.
constexpr bool kStampeDisponibili = false;

} // namespace

void eseguiStampa(frmMIRALBENTO &f, const RichiestaStampa &richiesta)
{
    // Here goes the print job: StampaAccorpate(richiesta.argomento) when
    // richiesta.accorpate, else StampaColonne(richiesta.argomento).
    Q_UNUSED(f);
    Q_UNUSED(richiesta);
}

void registraComandiUscita(frmMIRALBENTO &f)
{
    if constexpr (!kStampeDisponibili)
        return;
    for (const DefinizioneVoce &d : tabellaVoci()) {
        if (*d.codiceStampa)
            f.registraComando(d.id, [&f, v = d.id] { eseguiStampa(f, richiestaStampa(v)); });
    }
}

} // namespace mb13
