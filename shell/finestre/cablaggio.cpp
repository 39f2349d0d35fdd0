#include "cablaggio.h"

#include "comandisistema.h"
#include "filesistema.h"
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
    if (a->modo != ModoApertura::Modale && f.portaAvanti(QString::fromLatin1(a->finestra)))
        return;
    memorizzaCodice(*a);
    QWidget *w = crea();
    w->setObjectName(QString::fromLatin1(a->finestra));
    if (a->modo == ModoApertura::Modale) {
        const std::unique_ptr<QWidget> proprieta(w);
        f.apriFinestra(w, a->modo, a->piuTopTwips);
    } else {
        f.apriFinestra(w, a->modo, a->piuTopTwips); // deleted when it closes
    }
}

namespace {

void registraStampa(frmMIRALBENTO &f, Voce v)
{
    // The print routines come with the column output; until then the command
    // only records its print code.
    f.registraComando(v, [v] { richiestaStampa(v); });
}

} // namespace

void registraComandiSistema(frmMIRALBENTO &f)
{
    Dialoghi &d = f.dialoghi();
    f.registraComando(Voce::mnuNuovo, [&f, &d] {
        ComandoNuovo(d, [&f] { f.eseguiComando(Voce::mnuIncontri); });
    });
    // The dialogs these commands show put the normal pointer back while they are open.
    f.registraComando(Voce::mnuApri, [&f, &d] {
        PuntatoreOccupato p;
        ComandoApri(d, [&f] { f.eseguiComando(Voce::mnuProprieta); });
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
    f.registraComando(Voce::mnuAccorpa, [&d] {
        // Merging opens its own window, which comes with the system building.
        if (m1().NumColAccorpate >= 1)
            ComandoDisaccorpa(d);
    });
    f.registraComando(Voce::mnuIncontri, [&f] {
        apriComando(f, Voce::mnuIncontri, [&f] { return new frmINCONTRI(f.progresso(), &f); });
    });
    f.registraComando(Voce::mnuConcData, [&f] {
        apriComando(f, Voce::mnuConcData, [&f] { return new frmCONCORSO(&f); });
    });
    f.registraComando(Voce::mnuApplicazione, [&f, &d] {
        apriComando(f, Voce::mnuApplicazione,
             [&f, &d] { return new frmOPZIONI(d, !QFileInfo::exists(m1().FileOpzioni), &f); });
    });
    f.registraComando(Voce::mnuSquadre, [&f, &d] {
        apriComando(f, Voce::mnuSquadre, [&f, &d] { return new frmSQUADRE(d, &f); });
    });
    for (Voce v : {Voce::mnuStampaPro, Voce::mnuIntegrale, Voce::mnuRidotto, Voce::tmRidotto})
        registraStampa(f, v);

    registraComandiPronostico(f);
    registraComandiCondizioni(f);
    registraComandiSequele(f);
    registraComandiRiduzione(f);
    registraComandiAccorpa(f);
    registraComandiControlla(f);
}

} // namespace mb13
