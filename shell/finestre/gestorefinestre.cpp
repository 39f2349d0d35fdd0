#include "gestorefinestre.h"

#include "avviso.h"
#include "barrastato.h"
#include "tastialt.h"
#include "twips.h"

#include <QAction>
#include <QDialog>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

namespace mb13 {

namespace {

// Window sizes are whole twips for the placing procedures' 16-bit width.
std::int16_t comeIntero16(double v)
{
    const double r = std::round(v);
    return std::int16_t(std::clamp(r, double(std::numeric_limits<std::int16_t>::min()),
                                   double(std::numeric_limits<std::int16_t>::max())));
}

QSize dimensioni(QWidget *w)
{
    if (!w->testAttribute(Qt::WA_Resized))
        w->adjustSize();
    return w->size();
}

QMdiSubWindow *cornice(QWidget *w)
{
    return qobject_cast<QMdiSubWindow *>(w->parentWidget());
}

// A closed window lingers until it is deleted; it no longer counts.
bool visibile(QWidget *w)
{
    if (QMdiSubWindow *c = cornice(w))
        return !c->isHidden();
    return !w->isHidden();
}

// Ends a local event loop when its window is closed or hidden.
class FineModale : public QObject {
public:
    FineModale(QWidget *w, QEventLoop &ciclo) : QObject(w), ciclo_(ciclo) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Hide && static_cast<QWidget *>(o)->isHidden())
            ciclo_.quit();
        return false;
    }

private:
    QEventLoop &ciclo_;
};

// Closes its window at every reset, for as long as the window lives.
class ChiusuraAzzeramento : public QObject {
public:
    explicit ChiusuraAzzeramento(QWidget *w)
        : QObject(w), iscrizione_(avvisi().azzeramento.iscrivi([w] {
              if (!visibile(w))
                  return;
              if (QMdiSubWindow *c = cornice(w))
                  c->close();
              else
                  w->close();
          }))
    {
    }

private:
    Avviso::Iscrizione iscrizione_;
};

} // namespace

GestoreFinestre::GestoreFinestre(QWidget &principale, QMdiArea &area)
    : principale_(principale), area_(area), esecutoreModale_([](QDialog &d) { return d.exec(); })
{
}

double GestoreFinestre::altezzaTwips() const
{
    return pixelInTwips(principale_.frameGeometry().height());
}

double GestoreFinestre::larghezzaTwips() const
{
    return pixelInTwips(principale_.frameGeometry().width());
}

void GestoreFinestre::setEsecutoreModale(std::function<int(QDialog &)> esegui)
{
    esecutoreModale_ = std::move(esegui);
}

QWidget *GestoreFinestre::aperta(const QString &nome) const
{
    QWidget *w = aperte_.value(nome);
    return w && visibile(w) ? w : nullptr;
}

void GestoreFinestre::registraAperta(QWidget *w)
{
    if (!w->objectName().isEmpty())
        aperte_.insert(w->objectName(), w);
}

void GestoreFinestre::porta(QWidget *w)
{
    if (QMdiSubWindow *c = cornice(w)) {
        c->show();
        area_.setActiveSubWindow(c);
        return;
    }
    w->show();
    w->raise();
    w->activateWindow();
}

bool GestoreFinestre::portaAvanti(const QString &nome, double extraTopTwips, double extraLarghezzaTwips)
{
    QWidget *w = aperta(nome);
    if (!w)
        return false;
    // A top-level window is placed again, as its command placed it first.
    if (!cornice(w))
        w->move(origineSchermo() + posizioneCentrata(w, extraTopTwips, extraLarghezzaTwips));
    porta(w);
    return true;
}

QPoint GestoreFinestre::origineSchermo() const
{
    const QScreen *schermo = principale_.screen();
    return schermo ? schermo->geometry().topLeft() : QPoint();
}

QPoint GestoreFinestre::posizioneCentrata(QWidget *w, double extraTopTwips, double extraLarghezzaTwips) const
{
    const QSize dim = dimensioni(w);
    const double top = CentraTop(altezzaTwips(), pixelInTwips(dim.height())) + extraTopTwips;
    const double left = CentraLeft(larghezzaTwips(), comeIntero16(pixelInTwips(dim.width()) + extraLarghezzaTwips));
    // Placed so that at least the title bar stays reachable.
    return {std::max(0, twipsInPixel(left)), std::max(0, twipsInPixel(top))};
}

void GestoreFinestre::chiudiAllAzzeramento(QWidget *w)
{
    new ChiusuraAzzeramento(w);
}

QWidget *GestoreFinestre::apri(QWidget *w, ModoApertura modo, double extraTopTwips, double extraLarghezzaTwips)
{
    if (modo != ModoApertura::Modale) {
        if (QWidget *gia = aperta(w->objectName()); gia && gia != w) {
            w->deleteLater();
            porta(gia);
            return gia;
        }
    }

    const QPoint posizione = posizioneCentrata(w, extraTopTwips, extraLarghezzaTwips);

    if (modo == ModoApertura::Figlia) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow *c = area_.addSubWindow(w);
        precedenzaTastiAlt(w);
        w->show();
        c->adjustSize();
        c->move(posizione);
        registraAperta(w);
        w->show();
        c->show();
        area_.setActiveSubWindow(c);
        return w;
    }

    if (!w->parentWidget())
        w->setParent(&principale_, w->windowFlags() | Qt::Window);
    w->move(origineSchermo() + posizione);

    if (modo == ModoApertura::Principale) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        registraAperta(w);
        w->show();
        w->raise();
        // A window that only shows (the wait window) leaves the keyboard where it is.
        if (!w->testAttribute(Qt::WA_ShowWithoutActivating))
            w->activateWindow();
        return w;
    }

    registraAperta(w);
    if (auto *dialogo = qobject_cast<QDialog *>(w))
        esecutoreModale_(*dialogo);
    else
        eseguiModale(w);
    return w;
}

void GestoreFinestre::eseguiModale(QWidget *w)
{
    // A window that is not a dialog has no exec(): the command waits for it
    // in a loop of its own, as it would for a dialog, so that the caller does
    // not delete it while the user is still working in it.
    QEventLoop ciclo;
    QPointer<QWidget> finestra(w);
    auto *fine = new FineModale(w, ciclo);
    QObject::connect(w, &QObject::destroyed, &ciclo, &QEventLoop::quit);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    if (!w->isHidden())
        ciclo.exec(QEventLoop::DialogExec);
    if (finestra)
        delete fine;
}

QMdiSubWindow *GestoreFinestre::aggiungiPannello(QWidget *pannello, double leftTwips, double topTwips)
{
    // No close box, no minimise or maximise: the program decides when a
    // panel goes.
    QMdiSubWindow *c = area_.addSubWindow(pannello, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    c->setSystemMenu(nullptr);
    c->setAttribute(Qt::WA_DeleteOnClose, false);
    pannello->show(); // inside its hidden frame: the frame takes its size from it
    c->adjustSize();
    c->move(twipsInPixel(leftTwips), twipsInPixel(topTwips));
    registraAperta(pannello);
    return c;
}

void GestoreFinestre::ricostruisciMenu(QMenu *m)
{
    m->clear();
    QMdiSubWindow *attiva = area_.activeSubWindow();
    int n = 0;
    for (QMdiSubWindow *c : area_.subWindowList()) {
        if (c->isHidden())
            continue;
        ++n;
        QAction *a = m->addAction(QStringLiteral("&%1 %2").arg(n).arg(c->windowTitle()));
        a->setCheckable(true);
        a->setChecked(c == attiva);
        QPointer<QMdiSubWindow> p(c);
        QObject::connect(a, &QAction::triggered, a, [this, p] {
            if (p)
                area_.setActiveSubWindow(p);
        });
    }
}

} // namespace mb13
