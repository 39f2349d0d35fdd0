/*
 * Keeps one PannelliCostruzione per main window as a direct child of that window, found again on
 * later calls. Construction builds the enabled-kinds panel hidden and subscribes to three notices.
 * On synchronisation, the forecast panel follows proCondVisibile; a reset closes it; an open moves
 * the enabled-kinds panel back to AbilitaLeft, AbilitaTop. Panels enter the main window through
 * its window manager, with positions in twips.
 */
#include "pannelli.h"

#include "frmabilita.h"
#include "frmprocond.h"
#include "gestorefinestre.h"
#include "interfaccia.h"
#include "modulo1.h"
#include "servizifinestre.h"
#include "twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace mb13 {

namespace {

QMdiSubWindow *cornice(QWidget *w)
{
    return qobject_cast<QMdiSubWindow *>(w->parentWidget());
}

} // namespace

PannelliCostruzione &PannelliCostruzione::di(ServiziFinestre &s)
{
    QWidget *principale = s.principale();
    // With FindDirectChildrenOnly, only an object attached directly below the main window is
    // found, never one belonging to a nested widget.
    if (auto *p = principale->findChild<PannelliCostruzione *>(QString(), Qt::FindDirectChildrenOnly))
        return *p;
    auto *p = new PannelliCostruzione(s);
    // Parented to the main window, the object and its three subscriptions end when that window
    // does.
    p->setParent(principale);
    return *p;
}

PannelliCostruzione::PannelliCostruzione(ServiziFinestre &s)
    : s_(s), abilita_(new frmABILITA(s.interfaccia().caselleAbilita)),
      sincronizzata_(s.sincronizzata().iscrivi([this] { sincronizza(); })),
      azzeramento_(avvisi().azzeramento.iscrivi([this] { chiudiProCond(); })),
      apertura_(avvisi().apertura.iscrivi([this] { riposizionaAbilita(); }))
{
    abilita_->hide();
    abilita_->sincronizza();
}

PannelliCostruzione::~PannelliCostruzione()
{
    // The panel may never have been put inside the window.
    if (abilita_ && !abilita_->parentWidget())
        delete abilita_;
}

frmABILITA *PannelliCostruzione::abilita() const
{
    return abilita_;
}

frmPROCOND *PannelliCostruzione::proCond() const
{
    return proCond_;
}

void PannelliCostruzione::sincronizza()
{
    abilita_->sincronizza();
    const bool visibile = s_.interfaccia().proCondVisibile;
    // Only a mismatch acts: a panel that is open and wanted, or closed and not wanted, is left as
    // it is.
    if (visibile && !proCond_)
        mostraProCond();
    else if (!visibile && proCond_)
        chiudiProCond();
}

void PannelliCostruzione::mostraAbilita()
{
    QMdiSubWindow *c = cornice(abilita_);
    if (!c)
        c = s_.finestre().aggiungiPannello(abilita_, m1().AbilitaLeft, m1().AbilitaTop);
    else
        c->move(twipsInPixel(m1().AbilitaLeft), twipsInPixel(m1().AbilitaTop));
    abilita_->sincronizza();
    abilita_->show();
    c->show();
}

void PannelliCostruzione::riposizionaAbilita()
{
    if (QMdiSubWindow *c = cornice(abilita_))
        c->move(twipsInPixel(m1().AbilitaLeft), twipsInPixel(m1().AbilitaTop));
}

void PannelliCostruzione::mostraProCond()
{
    // The flag is set first, so a later sincronizza finds the panel wanted and keeps it open.
    s_.interfaccia().proCondVisibile = true;
    if (proCond_) {
        s_.finestre().porta(proCond_);
        proCond_->Form_Activate();
        return;
    }
    proCond_ = new frmPROCOND;
    QMdiSubWindow *c = s_.finestre().aggiungiPannello(proCond_, m1().ProCondLeft, m1().ProCondTop);
    proCond_->show();
    c->show();
    s_.finestre().area().setActiveSubWindow(c);
    // Also while the main window itself is not on the screen yet.
    proCond_->Form_Activate();
}

void PannelliCostruzione::chiudiProCond()
{
    if (!proCond_)
        return;
    // The panel goes with its frame, at once: no close is asked of it.
    if (QMdiSubWindow *c = cornice(proCond_))
        delete c;
    else
        delete proCond_.data();
}

} // namespace mb13
