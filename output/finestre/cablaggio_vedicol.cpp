#include "cablaggio.h"

#include "comandisistema.h"
#include "frmmiralbento.h"
#include "frmpresenta.h"
#include "frmvedicol.h"

namespace mb13 {

namespace {

// The print of the properties window and of the viewer, with the window
// disabled while the job runs.
void stampaDaFinestra(frmMIRALBENTO &f, const QString &codice, QWidget *chiamante)
{
    chiamante->setEnabled(false);
    eseguiStampa(f, RichiestaStampa{false, codice});
    chiamante->setEnabled(true);
}

} // namespace

void registraFinestreUscita(frmMIRALBENTO &f)
{
    Dialoghi &d = f.dialoghi();
    const StampaDaFinestra stampa = [&f](const QString &codice, QWidget *chiamante) {
        stampaDaFinestra(f, codice, chiamante);
    };
    registraFinestra(f, Voce::mnuProprieta, [&f, stampa] { return new frmPRESENTA(stampa, &f); });
    for (const Voce v : {Voce::mnuVediColInt, Voce::mnuVediColRid})
        registraFinestra(f, v, [&f, &d, stampa] { return new frmVEDICOL(d, f.progresso(), stampa, &f); });
}

} // namespace mb13
