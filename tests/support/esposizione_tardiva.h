#pragma once
// A window system that puts the wait window on the screen late, as an X
// server tells a program that its window is visible a while after the window
// was mapped: the first few times Qt hears that the wait window is exposed,
// the news is held back and told again at the next turn of the event loop.
// Until it gets through, nothing painted in the window reaches the screen.
// Install it on qApp around the job.

#include <QApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QWidget>
#include <QWindow>

namespace mb13::test {

class EsposizioneTardiva : public QObject {
public:
    explicit EsposizioneTardiva(int rinvii = 3) : rinvii_(rinvii) {}

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Expose || rinviate >= rinvii_)
            return false;
        auto *finestra = qobject_cast<QWindow *>(o);
        if (!finestra || !diAttesa(finestra))
            return false;
        ++rinviate;
        QCoreApplication::postEvent(finestra, new QExposeEvent(QRegion(QRect(QPoint(), finestra->size()))));
        return true;
    }
    int rinviate = 0;

private:
    static bool diAttesa(const QWindow *finestra)
    {
        for (const QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("frmATTESA") && w->windowHandle() == finestra)
                return true;
        }
        return false;
    }
    int rinvii_;
};

} // namespace mb13::test
