/*
 * Binds the shell's commands to the registry. Each handler either runs a system command such as
 * new, open or save, or goes through registraFinestra, which wraps a builder in apriComando.
 * apriComando reads the command's row, brings forward an already open non-modal window, stores the
 * mode code, then builds the window and opens it as the row says.
 */
#include "cablaggio.h"

#include "comandisistema.h"
#include "frmabout.h"
#include "frmconcorso.h"
#include "frmincontri.h"
#include "frmopzioni.h"
#include "frmsquadre.h"
#include "gestorefinestre.h"
#include "modulo1.h"
#include "puntatore_qt.h"
#include "registrocomandi.h"
#include "servizifinestre.h"

#include <QFileInfo>
#include <memory>

namespace mb13 {

void apriComando(ServiziFinestre &s, Voce v, const std::function<QWidget *()> &crea)
{
    const AperturaFinestra *a = aperturaPer(v);
    Q_ASSERT(a);
    if (!a)
        return;
    GestoreFinestre &finestre = s.finestre();
    // Modal windows are never brought forward: each open builds a new one.
    if (a->modo != ModoApertura::Modale
        && finestre.portaAvanti(QString::fromLatin1(a->finestra), a->piuTopTwips, a->piuLarghezzaTwips))
        return;
    memorizzaCodice(*a);
    QWidget *w = crea();
    if (!w)
        return; // the window has said why it cannot open
    w->setObjectName(QString::fromLatin1(a->finestra));
    // The manager is told, before the window opens, that a reset closes it.
    if (a->chiusaDaAzzeramento)
        finestre.chiudiAllAzzeramento(w);
    if (a->modo == ModoApertura::Modale) {
        // apri() returns once the window has closed.
        const std::unique_ptr<QWidget> proprieta(w);
        finestre.apri(w, a->modo, a->piuTopTwips, a->piuLarghezzaTwips);
    } else {
        finestre.apri(w, a->modo, a->piuTopTwips, a->piuLarghezzaTwips); // deleted when it closes
    }
}

void registraFinestra(ServiziFinestre &s, Voce v, std::function<QWidget *()> crea)
{
    // The lambda holds s by reference, so the ServiziFinestre must outlive every use of this
    // handler by the registry.
    s.comandi().registra(v, [&s, v, crea = std::move(crea)] { apriComando(s, v, crea); });
}

void registraComandiShell(ServiziFinestre &s)
{
    Dialoghi &d = s.dialoghi();
    RegistroComandi &c = s.comandi();
    QWidget *f = s.principale();
    c.registra(Voce::mnuNuovo, [&s, &d] {
        // The windows that a reset closes go before the next window opens.
        ComandoNuovo(d, [&s] {
            s.sincronizza();
            s.comandi().esegui(Voce::mnuIncontri);
        });
    });
    // The dialogs these commands show put the normal pointer back while they are open.
    c.registra(Voce::mnuApri, [&s, &d] {
        PuntatoreOccupato p;
        ComandoApri(d, [&s] {
            s.sincronizza();
            s.comandi().esegui(Voce::mnuProprieta);
        });
    });
    c.registra(Voce::mnuSalva, [&d] {
        PuntatoreOccupato p;
        ComandoSalva(d);
    });
    c.registra(Voce::mnuSalvaCome, [&d] {
        PuntatoreOccupato p;
        ComandoSalvaConNome(d);
    });
    c.registra(Voce::mnuQuote, [&d] { ComandoQuote(d); });
    registraFinestra(s, Voce::mnuIncontri, [&s, f] { return new frmINCONTRI(s.progresso(), f); });
    registraFinestra(s, Voce::mnuConcData, [f] { return new frmCONCORSO(f); });
    // The options window is told whether the options file is still missing, a fact checked anew at
    // each opening.
    registraFinestra(s, Voce::mnuApplicazione,
                     [f, &d] { return new frmOPZIONI(d, !QFileInfo::exists(m1().FileOpzioni), f); });
    registraFinestra(s, Voce::mnuSquadre, [f, &d] { return new frmSQUADRE(d, f); });
    registraFinestra(s, Voce::mnuAbout, [f] { return new frmABOUT(f); });
}

} // namespace mb13
