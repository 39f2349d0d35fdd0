/*
 * Carries out the start-up steps on the main window. These are the splash, shown modally for a set
 * time; the commands that start-up runs; the database check and its warnings; and the busy
 * pointer, held in a PuntatoreOccupato while it is wanted and dropped otherwise.
 */
#include "avviofinestra.h"

#include "databaseprogramma.h"
#include "frmsplash.h"
#include "gestorefinestre.h"
#include "modulo1.h"
#include "puntatore_qt.h"
#include "registrocomandi.h"
#include "servizifinestre.h"

namespace mb13 {

PassiAvvioFinestra::PassiAvvioFinestra(ServiziFinestre &finestra, std::function<void()> mostraAbilita,
                                       int durataSplashMs)
    : finestra_(finestra), mostraAbilita_(std::move(mostraAbilita)), durataSplashMs_(durataSplashMs)
{
}

PassiAvvioFinestra::~PassiAvvioFinestra() = default;

Dialoghi &PassiAvvioFinestra::dialoghi()
{
    return finestra_.dialoghi();
}

void PassiAvvioFinestra::puntatoreOccupato(bool si)
{
    // A second request while busy keeps the existing pointer rather than stacking another.
    if (si && !puntatore_)
        puntatore_ = std::make_unique<PuntatoreOccupato>();
    else if (!si)
        puntatore_.reset();
}

void PassiAvvioFinestra::mostraSplash()
{
    frmSPLASH splash(durataSplashMs_, finestra_.principale());
    finestra_.finestre().apri(&splash, ModoApertura::Modale);
}

void PassiAvvioFinestra::comando(Voce v)
{
    // The dialogs that start-up opens are worked in: the normal pointer.
    PuntatoreNormale normale;
    finestra_.comandi().esegui(v);
}

bool PassiAvvioFinestra::controllaDatabase()
{
    const auto controllo = ControllaDatabase(m1().CartellaApp);
    // Set after the check, so the check runs under whatever pointer start-up has, while its
    // messages show with the normal one.
    PuntatoreNormale normale;
    if (!controllo)
        return mostra(dialoghi(), controllo.esito(), kTitoloApp);
    for (const Esito &avviso : *controllo)
        mostra(dialoghi(), avviso, kTitoloApp);
    return true;
}

void PassiAvvioFinestra::mostraAbilita()
{
    if (mostraAbilita_)
        mostraAbilita_();
}

} // namespace mb13
