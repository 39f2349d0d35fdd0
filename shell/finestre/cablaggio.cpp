#include "cablaggio.h"

#include "comandisistema.h"
#include "filesistema.h"
#include "frmabout.h"
#include "frmconcorso.h"
#include "frmincontri.h"
#include "frmmiralbento.h"
#include "frmopzioni.h"
#include "frmsquadre.h"
#include "modulo1.h"
#include "puntatore_qt.h"

#include <QFileInfo>
#include <memory>

namespace mb13 {

void apriComando(frmMIRALBENTO &f, Voce v, const std::function<QWidget *()> &crea)
{
    const AperturaFinestra *a = aperturaPer(v);
    Q_ASSERT(a);
    if (!a)
        return;
    if (a->modo != ModoApertura::Modale
        && f.portaAvanti(QString::fromLatin1(a->finestra), a->piuTopTwips, a->piuLarghezzaTwips))
        return;
    memorizzaCodice(*a);
    QWidget *w = crea();
    if (!w)
        return; // the window has said why it cannot open
    w->setObjectName(QString::fromLatin1(a->finestra));
    if (a->modo == ModoApertura::Modale) {
        // apriFinestra returns once the window has closed.
        const std::unique_ptr<QWidget> proprieta(w);
        f.apriFinestra(w, a->modo, a->piuTopTwips, a->piuLarghezzaTwips);
    } else {
        f.apriFinestra(w, a->modo, a->piuTopTwips, a->piuLarghezzaTwips); // deleted when it closes
    }
}

void registraFinestra(frmMIRALBENTO &f, Voce v, std::function<QWidget *()> crea)
{
    f.registraComando(v, [&f, v, crea = std::move(crea)] { apriComando(f, v, crea); });
}

void registraComandiSistema(frmMIRALBENTO &f)
{
    registraComandiShell(f);
    registraComandiCostruzione(f);
    registraComandiUscita(f);
    registraComandiRisultati(f);
}

void registraComandiShell(frmMIRALBENTO &f)
{
    Dialoghi &d = f.dialoghi();
    f.registraComando(Voce::mnuNuovo, [&f, &d] {
        // The windows that a reset closes go before the next window opens.
        ComandoNuovo(d, [&f] {
            f.sincronizza();
            f.eseguiComando(Voce::mnuIncontri);
        });
    });
    // The dialogs these commands show put the normal pointer back while they are open.
    f.registraComando(Voce::mnuApri, [&f, &d] {
        PuntatoreOccupato p;
        ComandoApri(d, [&f] {
            f.sincronizza();
            f.eseguiComando(Voce::mnuProprieta);
        });
    });
    f.registraComando(Voce::mnuSalva, [&d] {
        PuntatoreOccupato p;
        SalvaPronostico(d);
    });
    f.registraComando(Voce::mnuSalvaCome, [&d] {
        PuntatoreOccupato p;
        ComandoSalvaConNome(d);
    });
    f.registraComando(Voce::mnuQuote, [&d] { ComandoQuote(d); });
    registraFinestra(f, Voce::mnuIncontri, [&f] { return new frmINCONTRI(f.progresso(), &f); });
    registraFinestra(f, Voce::mnuConcData, [&f] { return new frmCONCORSO(&f); });
    registraFinestra(f, Voce::mnuApplicazione,
                     [&f, &d] { return new frmOPZIONI(d, !QFileInfo::exists(m1().FileOpzioni), &f); });
    registraFinestra(f, Voce::mnuSquadre, [&f, &d] { return new frmSQUADRE(d, &f); });
    registraFinestra(f, Voce::mnuAbout, [&f] { return new frmABOUT(&f); });
}

} // namespace mb13
