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
        AmbienteStampa a{*impianto, s.progresso(),
                         attesa == ConAttesa::Si ? static_cast<Attesa &>(finestra) : senzaFinestra, contorno};
        esito = lavoro(a);
    }
    // A print dialog may have chosen another printer.
    s.aggiornaPannelloStampante();
    return esito;
}

void StampaColonneDa(ServiziFinestre &s, const QString &modo, QWidget *chiamante)
{
    mostra(s.dialoghi(),
           eseguiStampaFinestra(s, chiamante, ConAttesa::Si,
                                [&modo](AmbienteStampa &a) { return StampaColonne(modo, a); }),
           kTitoloApp);
}

void StampaAccorpateDa(ServiziFinestre &s, const QString &prospetto)
{
    mostra(s.dialoghi(),
           eseguiStampaFinestra(s, nullptr, ConAttesa::Si,
                                [&prospetto](AmbienteStampa &a) { return StampaAccorpate(prospetto, a); }),
           kTitoloApp);
}

} // namespace mb13
