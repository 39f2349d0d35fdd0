/*
 * Paints a job's wait window and busy state by hand. AttesaFinestra opens the window, fills its
 * labels and repaints at the pace its Cadenza allows, but in full on each new message.
 * ContornoFinestra sets the busy pointer and disables the calling window. Each one saves the focus
 * when it starts and gives it back when it ends.
 */
#include "attesafinestra.h"

#include "frmattesa.h"
#include "gestorefinestre.h"
#include "servizifinestre.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>

namespace mb13 {

void AttesaFinestra::mostra(const QString &messaggio, Riga riga)
{
    fuoco_ = FuocoDaRendere();
    auto *nuova = new frmATTESA(principale_.principale());
    w_ = qobject_cast<frmATTESA *>(principale_.finestre().apri(nuova, ModoApertura::Principale));
    // apri may give back no window of this type; every later call then does nothing, since each
    // one checks w_.
    if (!w_)
        return;
    if (riga == Riga::Prima) {
        w_->lblMessaggio->setText(messaggio);
    } else {
        w_->lblMessaggio->hide();
        w_->lblHide->setText(messaggio);
        w_->lblHide->show();
    }
    dipingi();
}

void AttesaFinestra::progressivo(const QString &testo, bool ultimo)
{
    if (!w_)
        return;
    w_->lblProgressivo->setText(testo);
    if (cadenza_.passa(ultimo))
        w_->aggiorna();
}

void AttesaFinestra::tieni()
{
    if (w_ && cadenza_.passa())
        w_->aggiorna();
}

void AttesaFinestra::secondaFase(const QString &messaggio)
{
    if (!w_)
        return;
    w_->lblHide->setText(messaggio);
    w_->lblHide->show();
    w_->lblProgressivo->clear();
    w_->lblMessaggio->clear();
    dipingi();
}

void AttesaFinestra::chiudi()
{
    if (!w_)
        return;
    w_->close();
    w_ = nullptr;
    fuoco_.rendi();
}

void AttesaFinestra::dipingi()
{
    w_->aggiorna();
    cadenza_.segna();
}

void ContornoFinestra::occupa()
{
    // occupato_ pairs occupa with libera, so repeated calls never stack override cursors that
    // restoreOverrideCursor would have to undo one by one.
    if (occupato_)
        return;
    occupato_ = true;
    fuoco_ = FuocoDaRendere(chiamante_);
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    if (chiamante_)
        chiamante_->setEnabled(false);
}

void ContornoFinestra::libera()
{
    if (!occupato_)
        return;
    occupato_ = false;
    QGuiApplication::restoreOverrideCursor();
    if (chiamante_)
        chiamante_->setEnabled(true);
    fuoco_.rendi();
}

} // namespace mb13
