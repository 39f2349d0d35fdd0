/*
 * Runs a print job started from a window: eseguiStampaFinestra builds the AmbienteStampa the job
 * prints through, runs it and returns its outcome, and the two wrappers hand it a lambda and then
 * show that outcome with mostra.
 */
#include "stampafinestra.h"

#include "attesafinestra.h"
#include "lavorostampa.h"
#include "modulo1.h"
#include "servizifinestre.h"
#include "stampaaccorpate.h"
#include "stampacolonne.h"

namespace mb13 {

Esito eseguiStampaFinestra(ServiziFinestre &s, QWidget *chiamante, ConAttesa attesa,
                           const std::function<Esito(AmbienteStampa &)> &lavoro)
{
    ImpiantoStampa *impianto = s.impiantoStampa();
    if (!impianto)
        return {};
    Esito esito;
    {
        AttesaFinestra finestra(s);
        Attesa senzaFinestra;
        ContornoFinestra contorno(chiamante);
        // Both waits exist so the reference can bind to either; with ConAttesa::No the job reports
        // to the plain Attesa.
        AmbienteStampa a{*impianto, s.progresso(),
                         attesa == ConAttesa::Si ? static_cast<Attesa &>(finestra) : senzaFinestra, contorno};
        esito = lavoro(a);
    }
    // A print dialog may have chosen another printer.
    s.aggiornaPannelloStampante();
    return esito;
}

void StampaColonneDa(ServiziFinestre &s, TipoStampa codice, QWidget *chiamante)
{
    mostra(s.dialoghi(),
           eseguiStampaFinestra(s, chiamante, ConAttesa::Si,
                                [codice](AmbienteStampa &a) { return StampaColonne(codice, a); }),
           kTitoloApp);
}

void StampaAccorpateDa(ServiziFinestre &s, TipoStampa codice)
{
    mostra(s.dialoghi(),
           eseguiStampaFinestra(s, nullptr, ConAttesa::Si,
                                [codice](AmbienteStampa &a) { return StampaAccorpate(codice, a); }),
           kTitoloApp);
}

} // namespace mb13
