#include "avviofinestra.h"

#include "databaseprogramma.h"
#include "frmmiralbento.h"
#include "frmsplash.h"
#include "modulo1.h"
#include "puntatore_qt.h"

namespace mb13 {

PassiAvvioFinestra::PassiAvvioFinestra(frmMIRALBENTO &finestra, int durataSplashMs)
    : finestra_(finestra), durataSplashMs_(durataSplashMs)
{
}

PassiAvvioFinestra::~PassiAvvioFinestra() = default;

Dialoghi &PassiAvvioFinestra::dialoghi()
{
    return finestra_.dialoghi();
}

void PassiAvvioFinestra::puntatoreOccupato(bool si)
{
    if (si && !puntatore_)
        puntatore_ = std::make_unique<PuntatoreOccupato>();
    else if (!si)
        puntatore_.reset();
}

void PassiAvvioFinestra::mostraSplash()
{
    frmSPLASH splash(durataSplashMs_, &finestra_);
    finestra_.apriFinestra(&splash, ModoApertura::Modale);
}

void PassiAvvioFinestra::comando(Voce v)
{
    // The dialogs that start-up opens are worked in: the normal pointer.
    PuntatoreNormale normale;
    finestra_.eseguiComando(v);
}

bool PassiAvvioFinestra::controllaDatabase()
{
    const auto controllo = ControllaDatabase(m1().CartellaApp);
    PuntatoreNormale normale;
    if (!controllo)
        return mostra(dialoghi(), controllo.esito(), kTitoloApp);
    for (const Esito &avviso : *controllo)
        mostra(dialoghi(), avviso, kTitoloApp);
    return true;
}

void PassiAvvioFinestra::mostraAbilita()
{
    finestra_.mostraAbilita();
}

} // namespace mb13
