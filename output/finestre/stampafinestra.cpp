#include "stampafinestra.h"

#include "attesafinestra.h"
#include "modulo1.h"
#include "servizifinestre.h"
#include "stampaaccorpate.h"
#include "stampacolonne.h"

#include <functional>

namespace mb13 {

namespace {

// The job under the wait window; the message after the clean-up, so the wait
// window is never left over it and the pointer is normal again.
void eseguiDa(ServiziFinestre &f, QWidget *chiamante, const std::function<Esito(AmbienteStampa &)> &lavoro)
{
    ImpiantoStampa *impianto = f.impiantoStampa();
    if (!impianto)
        return;
    Esito esito;
    {
        AttesaFinestra attesa(f);
        ContornoFinestra contorno(chiamante);
        AmbienteStampa a{*impianto, f.progresso(), attesa, contorno};
        esito = lavoro(a);
    }
    // The print dialog may have chosen another printer.
    f.aggiornaPannelloStampante();
    mostra(f.dialoghi(), esito, kTitoloApp);
}

} // namespace

void StampaColonneDa(ServiziFinestre &f, const QString &modo, QWidget *chiamante)
{
    eseguiDa(f, chiamante, [&modo](AmbienteStampa &a) { return StampaColonne(modo, a); });
}

void StampaAccorpateDa(ServiziFinestre &f, const QString &prospetto)
{
    eseguiDa(f, nullptr, [&prospetto](AmbienteStampa &a) { return StampaAccorpate(prospetto, a); });
}

} // namespace mb13
