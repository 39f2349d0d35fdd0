#include "frmconcorso.h"

#include "modulo1.h"
#include "twips.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

namespace mb13 {

frmCONCORSO::frmCONCORSO(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCONCORSO"));
    setModal(true);
    setFixedSize(twipsInPixel(5190), twipsInPixel(3855));

    lblConc = new QLabel(QStringLiteral("Nr. Concorso:"), this);
    lblConc->setObjectName(QStringLiteral("lblConc"));
    collocaTwips(lblConc, 120, 150, 1260, 255);

    txtConc = new QLineEdit(QStringLiteral("0"), this);
    txtConc->setObjectName(QStringLiteral("txtConc"));
    txtConc->setMaxLength(2);
    txtConc->installEventFilter(this);
    collocaTwips(txtConc, 1440, 105, 450, 315);

    lblDel = new QLabel(QStringLiteral("del"), this);
    lblDel->setObjectName(QStringLiteral("lblDel"));
    lblDel->setAlignment(Qt::AlignCenter);
    collocaTwips(lblDel, 1950, 150, 420, 255);

    lblData = new QLabel(this);
    lblData->setObjectName(QStringLiteral("lblData"));
    lblData->setAlignment(Qt::AlignCenter);
    lblData->setAutoFillBackground(true);
    QPalette p = lblData->palette();
    p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    lblData->setPalette(p);
    collocaTwips(lblData, 2430, 105, 1380, 315);

    Calendario = new QCalendarWidget(this);
    Calendario->setObjectName(QStringLiteral("Calendario"));
    Calendario->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    Calendario->setFirstDayOfWeek(Qt::Monday);
    Calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    collocaTwips(Calendario, 120, 540, 4950, 2700);
    // The label shows the date that "&OK" will store, however it was chosen;
    // only a click moves on to "&OK".
    connect(Calendario, &QCalendarWidget::selectionChanged, this,
            [this] { lblData->setText(testoData(Calendario->selectedDate())); });
    connect(Calendario, &QCalendarWidget::clicked, this, &frmCONCORSO::Calendario_DateClick);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    collocaTwips(cmdOK, 2475, 3345, 1215, 405);
    cmdAnnulla = new QPushButton(QStringLiteral("&Annulla"), this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    collocaTwips(cmdAnnulla, 3855, 3345, 1215, 405);
    connect(cmdOK, &QPushButton::clicked, this, &frmCONCORSO::cmdOK_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmCONCORSO::cmdAnnulla_Click);

    Form_Load();
}

void frmCONCORSO::Form_Load()
{
    setWindowTitle(m1().NomeSistema + QStringLiteral(" - Concorso e Data"));
    Calendario->setSelectedDate(dataInizialeConcorso());
    lblData->setText(testoData(Calendario->selectedDate()));
    txtConc->setText(m1().NumConcorso.testo());
    copie_ = copieConcorso();
}

void frmCONCORSO::Calendario_DateClick(const QDate &data)
{
    Calendario->setSelectedDate(data);
    lblData->setText(testoData(Calendario->selectedDate()));
    cmdOK->setFocus();
}

void frmCONCORSO::txtConc_GotFocus()
{
    txtConc->setSelection(0, txtConc->maxLength());
}

bool frmCONCORSO::txtConc_KeyPress(QKeyEvent *e) const
{
    // The shortcuts that would put other characters into the box.
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)
        || e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo))
        return false;
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete)
        return true;
    const QString t = e->text();
    if (t.isEmpty())
        return true; // movement, Delete and the like type nothing
    if (t.size() == 1 && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9'))
        return true;
    // Enter, Escape and Tab must still reach the dialog and its buttons.
    if (t.size() == 1 && t[0].unicode() < 0x20)
        return true;
    return false;
}

bool frmCONCORSO::eventFilter(QObject *o, QEvent *e)
{
    if (o == txtConc) {
        if (e->type() == QEvent::KeyPress)
            return !txtConc_KeyPress(static_cast<QKeyEvent *>(e));
        if (e->type() == QEvent::FocusIn) {
            txtConc_GotFocus();
            // A click places the cursor after the focus arrives; select again after it.
            if (static_cast<QFocusEvent *>(e)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, txtConc, [this] { txtConc_GotFocus(); });
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmCONCORSO::cmdOK_Click()
{
    ConfermaConcorso(txtConc->text(), Calendario->selectedDate(), copie_);
    accept();
}

void frmCONCORSO::cmdAnnulla_Click()
{
    reject();
}

} // namespace mb13
