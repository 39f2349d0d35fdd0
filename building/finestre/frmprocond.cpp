/*
 * Builds the fixed-size forecast panel: a sunken frame holding 13 bold, centred labels on a cyan
 * background. Each label starts as "1X2" and holds that text only until the first refresh replaces
 * it with the stored signs. The panel refreshes on every show and, once it sits inside the main
 * window, each time its frame is about to become active.
 */
#include "frmprocond.h"

#include "modulo1.h"
#include "twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>

namespace mb13 {

frmPROCOND::frmPROCOND(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPROCOND"));
    setWindowTitle(QStringLiteral("Pronostico"));
    setFixedSize(twipsInPixel(975), twipsInPixel(3555));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setGeometry(twipsInPixel(60), twipsInPixel(30), twipsInPixel(855), twipsInPixel(3465));

    QPalette ciano;
    ciano.setColor(QPalette::Window, QColor(192, 255, 255));
    ciano.setColor(QPalette::WindowText, Qt::black);
    // Label i sits at 90 + (i - 1) * 255 twips. Label 1 is at 90 and label 13 at 3150, so the last
    // one ends at 3375, inside the 3465-twip frame.
    for (int i = 1; i <= 13; ++i) {
        auto *l = new QLabel(QStringLiteral("1X2"), Frame1);
        l->setObjectName(QStringLiteral("lblPro_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setPalette(ciano);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setGeometry(twipsInPixel(75), twipsInPixel(90 + (i - 1) * 255), twipsInPixel(705), twipsInPixel(225));
        lblPro[std::size_t(i)] = l;
    }
}

void frmPROCOND::Form_Activate()
{
    for (int i = 1; i <= 13; ++i)
        lblPro[std::size_t(i)]->setText(Partita(m1().Partite[std::size_t(i)]).segni().trimmed());
}

void frmPROCOND::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Inside the main window the panel is activated through its frame.
    if (auto *cornice = qobject_cast<QMdiSubWindow *>(parentWidget()))
        connect(cornice, &QMdiSubWindow::aboutToActivate, this, &frmPROCOND::Form_Activate, Qt::UniqueConnection);
    // Refreshes on every show, even when there is no frame to follow. UniqueConnection above stops
    // repeated shows from connecting the same refresh more than once.
    Form_Activate();
}

void frmPROCOND::closeEvent(QCloseEvent *e)
{
    // Every close request is refused, so the widget goes away only when its frame is deleted, as
    // PannelliCostruzione::chiudiProCond does.
    e->ignore();
}

} // namespace mb13
