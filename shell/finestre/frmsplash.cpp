/*
 * Shows a frameless, fixed-size modal splash window: a raised border, a drawn field image, the
 * title, a subtitle, the version, a separator and a drawn coupon image. A single-shot timer,
 * started in the constructor, accepts the dialog after durataMs. Whoever runs it with exec() gets
 * Accepted back without any user action.
 */
#include "frmsplash.h"

#include "disegni.h"
#include "modulo1.h"
#include "twips.h"
#include "versione.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace mb13 {

frmSPLASH::frmSPLASH(int durataMs, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSPLASH"));
    setModal(true);
    // Same size as the border frame placed below, which covers the whole window.
    setFixedSize(twipsInPixel(6630), twipsInPixel(4515));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(250, 250, 240));
    setPalette(pal);

    auto *bordo = new QFrame(this);
    bordo->setFrameStyle(QFrame::Box | QFrame::Raised);
    bordo->setLineWidth(2);
    collocaTwips(bordo, 0, 0, 6630, 4515);

    Image1 = etichettaTwips(this, QStringLiteral("Image1"), QString(), 240, 240, 2880, 1980);
    // The picture is drawn at the label's pixel size, so the label must already be placed by
    // etichettaTwips.
    Image1->setPixmap(immagineCampo(Image1->width(), Image1->height()));

    lblAppTit = etichettaTwips(this, QStringLiteral("lblAppTit"), QString(), 3240, 600, 3240, 600);
    lblAppTit->setAlignment(Qt::AlignCenter);
    QFont titolo(QStringLiteral("Arial"));
    titolo.setPointSize(20);
    titolo.setBold(true);
    lblAppTit->setFont(titolo);
    lblAppTit->setStyleSheet(QStringLiteral("color: rgb(0, 100, 0);"));

    Label1 = etichettaTwips(this, QStringLiteral("Label1"), QStringLiteral("per Windows"), 3240, 1260, 3240, 360);
    Label1->setAlignment(Qt::AlignCenter);
    QFont sotto(QStringLiteral("Arial"));
    sotto.setPointSize(12);
    sotto.setItalic(true);
    Label1->setFont(sotto);

    lblversione = etichettaTwips(this, QStringLiteral("lblversione"), QString(), 3240, 1800, 3240, 360);
    lblversione->setAlignment(Qt::AlignCenter);
    QFont versione(QStringLiteral("Arial"));
    versione.setPointSize(12);
    lblversione->setFont(versione);
    lblversione->setStyleSheet(QStringLiteral("color: blue;"));

    auto *riga = new QFrame(this);
    riga->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    collocaTwips(riga, 240, 2460, 6150, 60);

    Image3 = etichettaTwips(this, QStringLiteral("Image3"), QString(), 240, 2700, 6150, 1500);
    Image3->setPixmap(immagineSchedina(Image3->width(), Image3->height()));

    lblAppTit->setText(kTitoloApp);
    lblversione->setText(testoVersione());

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Single shot: accept() runs once. Since the timer starts here, the time counts from
    // construction, not from when the window is shown.
    Timer1->setSingleShot(true);
    Timer1->setInterval(durataMs);
    connect(Timer1, &QTimer::timeout, this, &frmSPLASH::Timer1_Timer);
    Timer1->start();
}

void frmSPLASH::Timer1_Timer()
{
    accept();
}

} // namespace mb13
