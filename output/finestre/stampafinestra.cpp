#include "stampafinestra.h"

#include "attesafinestra.h"
#include "frmmiralbento.h"
#include "modulo1.h"
#include "stampacolonne.h"

namespace mb13 {

void StampaColonneDa(frmMIRALBENTO &f, const QString &modo, QWidget *chiamante)
{
    ImpiantoStampa *impianto = f.impiantoStampa();
    if (!impianto)
        return;
    Esito esito;
    {
        AttesaFinestra attesa(f);
        ContornoFinestra contorno(chiamante);
        AmbienteStampa a{*impianto, f.progresso(), attesa, contorno};
        esito = StampaColonne(modo, a);
    }
    // The print dialog may have chosen another printer.
    f.aggiornaPannelloStampante();
    // After the clean-up: no wait window over the message, the normal pointer.
    mostra(f.dialoghi(), esito, kTitoloApp);
}

} // namespace mb13
