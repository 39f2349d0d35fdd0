/*
 * Builds the about box by hand, placing each widget at twip coordinates turned into pixels. The
 * constructor creates the picture, the two overlapping title labels, the version label, five
 * sunken lines, the description and the close button. The texts that depend on the program (title,
 * version) are set at its end. The dialog is modal and of fixed size, and its only slot accepts
 * it.
 */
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
    // 5460 x 3165 twips; the pixel size follows from the conversion in twips.h.
    setFixedSize(twipsInPixel(5460), twipsInPixel(3165));
    // Drops the title-bar help button, which this dialog does not serve.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Image1 = etichettaTwips(this, QStringLiteral("Image1"), QString(), 240, 240, 1200, 840);
    // The label is placed first, so its width and height in pixels are known and the picture is
    // drawn at exactly that size.
    Image1->setPixmap(immagineCampo(Image1->width(), Image1->height()));

    QFont titolo(QStringLiteral("Arial"));
    titolo.setPointSize(16);
    titolo.setBold(true);
    // The title is drawn twice, slightly apart, for a raised look.
    lblTitleBis = etichettaTwips(this, QStringLiteral("lblTitleBis"), QString(), 1710, 270, 3600, 480);
    lblTitleBis->setFont(titolo);
    lblTitleBis->setStyleSheet(QStringLiteral("color: rgb(160, 160, 160);"));
    lblTitle = etichettaTwips(this, QStringLiteral("lblTitle"), QString(), 1680, 240, 3600, 480);
    lblTitle->setFont(titolo);
    lblTitle->setStyleSheet(QStringLiteral("color: rgb(0, 100, 0);"));

    lblVersion = etichettaTwips(this, QStringLiteral("lblVersion"), QString(), 1680, 780, 3600, 285);

    for (int i = 0; i < 5; ++i) {
        Line1[i] = new QFrame(this);
        Line1[i]->setObjectName(QStringLiteral("Line1_%1").arg(i));
        // Index 3 is the only vertical line: it runs 840 twips down at x = 1560, between the
        // picture and the title.
        Line1[i]->setFrameStyle((i == 3 ? QFrame::VLine : QFrame::HLine) | QFrame::Sunken);
    }
    collocaTwips(Line1[0], 1680, 1110, 3600, 30);
    collocaTwips(Line1[1], 120, 1260, 5220, 30);
    collocaTwips(Line1[2], 120, 2340, 5220, 30);
    collocaTwips(Line1[3], 1560, 240, 30, 840);
    collocaTwips(Line1[4], 120, 3090, 5220, 30);

    lblDescription = etichettaTwips(
        this, QStringLiteral("lblDescription"),
        QStringLiteral("Programma per la realizzazione di Sistemi Condizionati per Miralbento"), 240, 1440, 4980, 780);
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignCenter);

    cmdOK = pulsanteTwips(this, QStringLiteral("cmdOK"), QStringLiteral("&Chiudi"), 4020, 2580, 1260, 405);
    cmdOK->setDefault(true);
    // Escape reaches reject(), the close box too: both close like "&Chiudi".
    connect(cmdOK, &QPushButton::clicked, this, &frmABOUT::cmdOK_Click);

    // kTitoloApp fills the window title and both title labels, so they always match.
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
