/*
 * Lets the user set the contest number and date. The constructor places the widgets in twips and
 * wires them, then Form_Load fills them from m1() and keeps the CopieConcorso returned by
 * copieConcorso(). Picking a date, by click or by keyboard, keeps lblData in step with the
 * calendar. "&OK" passes the typed number, the selected date and the copies kept at load to
 * ConfermaConcorso, then closes the dialog; "&Annulla" only closes it.
 */
#include "frmconcorso.h"

#include "casella.h"
#include "modulo1.h"
#include "twips.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace mb13 {

frmCONCORSO::frmCONCORSO(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCONCORSO"));
    setModal(true);
    setFixedSize(twipsInPixel(5190), twipsInPixel(3855));

    lblConc = etichettaTwips(this, QStringLiteral("lblConc"), QStringLiteral("Nr. Concorso:"), 120, 150, 1260, 255);

    txtConc = new QLineEdit(QStringLiteral("0"), this);
    txtConc->setObjectName(QStringLiteral("txtConc"));
    // Two characters at most, so selezionaTutto selects positions 0 to 2, that is the whole
    // number.
    txtConc->setMaxLength(2);
    collocaTwips(txtConc, 1440, 105, 450, 315);
    // The CasellaTesto is a child of the box and drops every key that is not a digit; its entering
    // signal also runs txtConc_GotFocus.
    connect(new CasellaTesto(txtConc, soloCifre), &CasellaTesto::entrata, this, &frmCONCORSO::txtConc_GotFocus);

    lblDel = etichettaTwips(this, QStringLiteral("lblDel"), QStringLiteral("del"), 1950, 150, 420, 255);
    lblDel->setAlignment(Qt::AlignCenter);

    lblData = etichettaTwips(this, QStringLiteral("lblData"), QString(), 2430, 105, 1380, 315);
    lblData->setAlignment(Qt::AlignCenter);
    lblData->setAutoFillBackground(true);
    QPalette p = lblData->palette();
    p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    lblData->setPalette(p);

    Calendario = new QCalendarWidget(this);
    Calendario->setObjectName(QStringLiteral("Calendario"));
    // Italian month and day names, with the week starting on Monday.
    Calendario->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    Calendario->setFirstDayOfWeek(Qt::Monday);
    Calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    collocaTwips(Calendario, 120, 540, 4950, 2700);
    // The label shows the date that "&OK" will store, however it was chosen;
    // only a click moves on to "&OK".
    connect(Calendario, &QCalendarWidget::selectionChanged, this,
            [this] { lblData->setText(testoData(Calendario->selectedDate())); });
    connect(Calendario, &QCalendarWidget::clicked, this, &frmCONCORSO::Calendario_DateClick);

    cmdOK = pulsanteTwips(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"), 2475, 3345, 1215, 405);
    cmdOK->setDefault(true);
    cmdAnnulla = pulsanteTwips(this, QStringLiteral("cmdAnnulla"), QStringLiteral("&Annulla"), 3855, 3345, 1215, 405);
    connect(cmdOK, &QPushButton::clicked, this, &frmCONCORSO::cmdOK_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmCONCORSO::cmdAnnulla_Click);
    // The calendar keeps Enter for itself; the arrows choose the date and
    // Enter is the default "&OK"'s, as everywhere else in the window.
    invioPremeIlPulsante(Calendario->findChild<QAbstractItemView *>(), cmdOK);

    // Run last, when every widget it fills already exists.
    Form_Load();
}

void frmCONCORSO::Form_Load()
{
    setWindowTitle(m1().NomeSistema + QStringLiteral(" - Concorso e Data"));
    Calendario->setSelectedDate(dataInizialeConcorso());
    // Set here as well: if the starting date equals the one already selected, selectionChanged is
    // not emitted and the label would stay empty.
    lblData->setText(testoData(Calendario->selectedDate()));
    txtConc->setText(m1().NumConcorso.testo());
    // Taken once, at load, and given back unchanged by "&OK".
    copie_ = copieConcorso();
}

void frmCONCORSO::Calendario_DateClick(const QDate &data)
{
    Calendario->setSelectedDate(data);
    lblData->setText(testoData(Calendario->selectedDate()));
    // After a click, Enter goes straight to "&OK".
    cmdOK->setFocus();
}

void frmCONCORSO::txtConc_GotFocus()
{
    selezionaTutto(txtConc);
}

void frmCONCORSO::cmdOK_Click()
{
    // The number goes as typed; it may be empty, since the box allows deleting.
    ConfermaConcorso(txtConc->text(), Calendario->selectedDate(), copie_);
    accept();
}

void frmCONCORSO::cmdAnnulla_Click()
{
    reject();
}

} // namespace mb13
