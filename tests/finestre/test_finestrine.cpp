/*
 * Tests three small windows: the splash, the about box and the wait window, checking their sizes,
 * texts and how each one closes. Sizes are given in twips and converted with twipsInPixel before
 * being compared with the real pixel size. The wait window reads the shared m1() state when it is
 * built, so each wait test first calls test::reimposta and then sets the system name and operation
 * code before creating the window. The wait cases run once per operation code, and each case says
 * which picture, if any, must appear.
 */
#include "disegni.h"
#include "frmabout.h"
#include "frmattesa.h"
#include "frmsplash.h"
#include "interfaccia_prova.h"
#include "modulo1.h"
#include "qt_gtest.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace mb13;

namespace {

// Built from the version macros so the splash and the about box are checked against the same text.
const QString kVersione = QStringLiteral("Versione %1.%2.%3")
                              .arg(MB13_VERSION_MAJOR)
                              .arg(MB13_VERSION_MINOR)
                              .arg(MB13_VERSION_PATCH);

// Turns a label's pixmap into a QImage so that expected and actual pictures are compared pixel by
// pixel.
QImage immagine(const QLabel *l)
{
    return l->pixmap().toImage();
}

} // namespace

TEST(Splash, ShowsTitleAndVersionAndClosesByItself)
{
    // The argument sets the timer interval in milliseconds, so the test waits 50 ms instead of the
    // default 2500 checked below.
    frmSPLASH splash(50);
    EXPECT_EQ(splash.size(), QSize(twipsInPixel(6630), twipsInPixel(4515)));
    EXPECT_EQ(splash.lblAppTit->text(), QStringLiteral("MIRALBENTO 13"));
    EXPECT_EQ(splash.Label1->text(), QStringLiteral("per Windows"));
    EXPECT_EQ(splash.lblversione->text(), kVersione);
    EXPECT_EQ(splash.lblversione->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(splash.lblversione->font().pointSize(), 12);
    EXPECT_EQ(splash.Timer1->interval(), 50);
    EXPECT_FALSE(splash.Image1->pixmap().isNull());
    EXPECT_EQ(frmSPLASH().Timer1->interval(), 2500);

    splash.open();
    EXPECT_TRUE(splash.isVisible());
    // Polls for up to 5000 ms until the timer hides the splash, which must then have been
    // accepted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !splash.isVisible(); }, 5000));
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}

TEST(About, CaptionTextsAndOneButtonThatClosesIt)
{
    frmABOUT about;
    EXPECT_EQ(about.size(), QSize(twipsInPixel(5460), twipsInPixel(3165)));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("MIRALBENTO 13 - Informazioni"));
    EXPECT_EQ(about.lblTitle->text(), QStringLiteral("MIRALBENTO 13"));
    EXPECT_EQ(about.lblTitleBis->text(), QStringLiteral("MIRALBENTO 13"));
    EXPECT_EQ(about.lblVersion->text(), kVersione);
    EXPECT_EQ(about.lblDescription->text(),
              QStringLiteral("Programma per la realizzazione di Sistemi Condizionati per Miralbento"));
    EXPECT_EQ(about.cmdOK->text(), QStringLiteral("&Chiudi"));
    EXPECT_TRUE(about.cmdOK->isDefault());

    about.open();
    QTest::mouseClick(about.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());

    about.open();
    // Escape must hide the box just as the button does.
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
}

struct CasoAttesa {
    const char *codice;
    // Draws the expected picture at a given width; nullptr means the code must leave the window
    // without a picture.
    QPixmap (*figura)(int);
};

class Attesa : public ::testing::TestWithParam<CasoAttesa> {
protected:
    // Clears the m1() values left by earlier cases, because the wait window reads them in its
    // constructor.
    void SetUp() override { test::reimposta(); }
};

TEST_P(Attesa, PictureFollowsTheOperationCode)
{
    m1().NomeSistema = QStringLiteral("Schedina di prova");
    m1().TipoOperazione = QString::fromLatin1(GetParam().codice);
    frmATTESA attesa;
    EXPECT_EQ(attesa.windowTitle(), QStringLiteral("Schedina di prova"));
    EXPECT_EQ(attesa.size(), QSize(twipsInPixel(6270), twipsInPixel(1680)));
    if (GetParam().figura) {
        EXPECT_EQ(attesa.immagine(), QString::fromLatin1(GetParam().codice));
        // The expected picture is drawn at the label's width, so the label pixmap and the window
        // icon are compared at that size.
        const QImage attesa_ = GetParam().figura(attesa.Icona->width()).toImage();
        EXPECT_EQ(immagine(attesa.Icona), attesa_);
        // The icon is converted to the expected image's format, because images in different
        // formats do not compare equal.
        EXPECT_EQ(attesa.windowIcon().pixmap(attesa.Icona->size()).toImage().convertToFormat(attesa_.format()), attesa_);
    } else {
        EXPECT_TRUE(attesa.immagine().isEmpty());
        EXPECT_TRUE(attesa.Icona->pixmap().isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(Codici, Attesa,
                         ::testing::Values(CasoAttesa{"TEMP", immagineClessidra}, CasoAttesa{"STAM", immagineStampante},
                                           CasoAttesa{"COMP", immagineComputer}, CasoAttesa{"CInt", nullptr},
                                           CasoAttesa{"temp", nullptr}));

TEST(AttesaEtichette, DesignTextsAndRepaintOnDemand)
{
    test::reimposta();
    m1().TipoOperazione = QStringLiteral("STAM");
    frmATTESA attesa;
    EXPECT_EQ(attesa.lblMessaggio->text(), QStringLiteral("Generazione del Sistema Integrale. Attendere...!"));
    EXPECT_EQ(attesa.lblHide->text(), QStringLiteral("Generazione delle Colonne del Sistema Integrale. Attendere..."));
    EXPECT_TRUE(attesa.lblHide->isHidden());
    EXPECT_TRUE(attesa.lblProgressivo->text().isEmpty());
    EXPECT_TRUE(attesa.lblProgressivo->font().bold());
    EXPECT_TRUE(attesa.lblMessaggio->alignment() & Qt::AlignHCenter);
    // The picture was chosen when the window was made; a later code changes nothing.
    m1().TipoOperazione = QStringLiteral("TEMP");
    attesa.show();
    attesa.lblProgressivo->setText(QStringLiteral(" 3 di 13"));
    attesa.aggiorna();
    EXPECT_EQ(attesa.immagine(), QStringLiteral("STAM"));
    // The wait window has no close button.
    EXPECT_FALSE(attesa.windowFlags() & Qt::WindowCloseButtonHint);
}
