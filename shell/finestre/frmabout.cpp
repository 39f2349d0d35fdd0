#include "frmabout.h"

#include "disegni.h"
#include "modulo1.h"
#include "twips.h"
#include "versione.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace mb13 {

frmABOUT::frmABOUT(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmABOUT"));
    setModal(true);
    setFixedSize(twipsInPixel(5460), twipsInPixel(3165));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    collocaTwips(Image1, 240, 240, 1200, 840);
    Image1->setPixmap(immagineCampo(Image1->width(), Image1->height()));

    QFont titolo(QStringLiteral("Arial"));
    titolo.setPointSize(16);
    titolo.setBold(true);
    // The title is drawn twice, slightly apart, for a raised look.
    lblTitleBis = new QLabel(this);
    lblTitleBis->setObjectName(QStringLiteral("lblTitleBis"));
    lblTitleBis->setFont(titolo);
    lblTitleBis->setStyleSheet(QStringLiteral("color: rgb(160, 160, 160);"));
    collocaTwips(lblTitleBis, 1710, 270, 3600, 480);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(titolo);
    lblTitle->setStyleSheet(QStringLiteral("color: rgb(0, 100, 0);"));
    collocaTwips(lblTitle, 1680, 240, 3600, 480);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    collocaTwips(lblVersion, 1680, 780, 3600, 285);

    for (int i = 0; i < 5; ++i) {
        Line1[i] = new QFrame(this);
        Line1[i]->setObjectName(QStringLiteral("Line1_%1").arg(i));
        Line1[i]->setFrameStyle((i == 3 ? QFrame::VLine : QFrame::HLine) | QFrame::Sunken);
    }
    collocaTwips(Line1[0], 1680, 1110, 3600, 30);
    collocaTwips(Line1[1], 120, 1260, 5220, 30);
    collocaTwips(Line1[2], 120, 2340, 5220, 30);
    collocaTwips(Line1[3], 1560, 240, 30, 840);
    collocaTwips(Line1[4], 120, 3090, 5220, 30);

    lblDescription = new QLabel(
        QStringLiteral("Programma per la realizzazione di Sistemi Condizionati per Miralbento"), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignCenter);
    collocaTwips(lblDescription, 240, 1440, 4980, 780);

    cmdOK = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    collocaTwips(cmdOK, 4020, 2580, 1260, 405);
    // Escape reaches reject(), the close box too: both close like "&Chiudi".
    connect(cmdOK, &QPushButton::clicked, this, &frmABOUT::cmdOK_Click);

    setWindowTitle(kTitoloApp + QStringLiteral(" - Informazioni"));
    lblVersion->setText(testoVersione());
    lblTitle->setText(kTitoloApp);
    lblTitleBis->setText(kTitoloApp);
}

void frmABOUT::cmdOK_Click()
{
    accept();
}

} // namespace mb13
