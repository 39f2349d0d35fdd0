#include "cablaggio.h"

#include "comandisistema.h"
#include "frmconcorso.h"
#include "frmincontri.h"
#include "frmmiralbento.h"
#include "frmopzioni.h"
#include "frmsquadre.h"
#include "modulo1.h"
#include "puntatore_qt.h"

#include <QFileInfo>

namespace mb13 {

namespace {

// Opens a modal window of the shell as its command's row says.
void apriModale(frmMIRALBENTO &f, Voce v, QDialog &w)
{
    const AperturaFinestra *a = aperturaPer(v);
    f.apriFinestra(&w, ModoApertura::Modale, a ? a->piuTopTwips : 0);
}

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
        ComandoSalva(d);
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
        frmINCONTRI w(f.progresso(), &f);
        apriModale(f, Voce::mnuIncontri, w);
    });
    f.registraComando(Voce::mnuConcData, [&f] {
        frmCONCORSO w(&f);
        apriModale(f, Voce::mnuConcData, w);
    });
    f.registraComando(Voce::mnuApplicazione, [&f, &d] {
        frmOPZIONI w(d, !QFileInfo::exists(m1().FileOpzioni), &f);
        apriModale(f, Voce::mnuApplicazione, w);
    });
    f.registraComando(Voce::mnuSquadre, [&f, &d] {
        frmSQUADRE w(d, &f);
        apriModale(f, Voce::mnuSquadre, w);
    });
    for (Voce v : {Voce::mnuStampaPro, Voce::mnuIntegrale, Voce::mnuRidotto, Voce::tmRidotto})
        registraStampa(f, v);
}

} // namespace mb13
