// The coupon window: its load from "DefPrnV.sys", the boxes' checks, the
// calibration stored, the test prints and a run of coupons.
#include "../finestre/ambiente.h"
#include "barrastato.h"
#include "cablaggio.h"
#include "filetesto.h"
#include "frmschedine.h"
#include "esposizione_tardiva.h"
#include "pittura_attesa.h"
#include "schedine.h"
#include "tasti.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace mb13::test {
namespace {

// Fixture for the coupon window: a main window on a system folder named "Prova", with option 2 set
// to "0.5" and 37 reduced columns, which make 10 coupons.
class FinestraSchedine : public FinestraConCartella {
protected:
    void SetUp() override
    {
        FinestraConCartella::SetUp();
        Modulo1 &m = m1();
        m.NomeSistema = QStringLiteral("Prova");
        m.Opzioni[2] = QStringLiteral("0.5");
        // The status bar counts floor(37 / 4 + 0.9) = floor(10.15) = 10 coupons, which the load
        // test expects as "10 su 10".
        colonne(37); // 10 coupons
    }
    // Replaces the reduced columns with n columns of 13 equal signs, sets one share and confirms
    // the reduction. It then refreshes the status bar and synchronises the main window, so it must
    // run before apri() for the window to read the new count.
    void colonne(int n)
    {
        Modulo1 &m = m1();
        m.ColRid.svuota();
        for (int i = 1; i <= n; ++i)
            m.ColRid.aggiungi(QString(13, QLatin1Char("1X2"[i % 3])).toLatin1().constData());
        m.ColInt.ridimensiona(n);
        m.Quote = 1;
        m.ui.comandi.applica(Evento::RiduzioneConferma);
        AggiornaBarraStato();
        finestra->sincronizza();
    }
    // Shows the window because the keyboard tests need it on screen. The caller owns it, so the
    // end of a scope destroys it, and the calibration test relies on that.
    std::unique_ptr<frmSCHEDINE> apri()
    {
        auto w = std::make_unique<frmSCHEDINE>(*finestra);
        w->show();
        return w;
    }
    QString calibrazione() const { return percorsoCalibrazione(cartella.path()); }
    // Counts the discs recorded across every job since the fixture started, so a second print adds
    // to the first.
    int cerchi() const { return int(impianto.di(Azione::Cerchio).size()); }
};

TEST_F(FinestraSchedine, LoadsWithTheDefaultsAndAllTheCoupons)
{
    const auto w = apri();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Prova - Stampa Schedine"));
    EXPECT_EQ(w->txtDA->text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtA->text(), QStringLiteral("10"));
    EXPECT_EQ(w->lblTotSched->text(), QStringLiteral("10 su 10"));
    EXPECT_EQ(w->vscAlto->value(), 0);
    EXPECT_EQ(w->vscSini->value(), 0);
    EXPECT_EQ(w->lblVert->text(), QStringLiteral("0"));
    EXPECT_EQ(w->lblOriz->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtDIA->text(), QStringLiteral("1,6"));
    // The bars work in tenths of a millimetre: -200..200 is ±20 mm, and a stored 45 shows as 200
    // and "20".
    EXPECT_EQ(w->vscAlto->minimum(), -200);
    EXPECT_EQ(w->vscSini->maximum(), 200);
    EXPECT_EQ(w->cmdStampa->text(), QStringLiteral("&Stampa Schedine"));
    EXPECT_TRUE(dialoghi.chiamate().empty());
}

// 3 columns give floor(0.75 + 0.9) = 1 coupon, and then the label drops the "su" total.
TEST_F(FinestraSchedine, WithOneCouponTheLabelShowsItAlone)
{
    colonne(3);
    const auto w = apri();
    EXPECT_EQ(w->txtA->text(), QStringLiteral("1"));
    EXPECT_EQ(w->lblTotSched->text(), QStringLiteral("1"));
}

// The first window sits in its own braces, so it is gone before the second one reads the file
// back.
TEST_F(FinestraSchedine, TheCalibrationStoredComesBackAtTheNextLoad)
{
    {
        const auto w = apri();
        w->vscAlto->setValue(15);
        w->vscSini->setValue(-3);
        EXPECT_EQ(w->lblVert->text(), QStringLiteral("1.5"));
        // -3 tenths shows as "-.3", with no zero before the point, and the file stores it the same
        // way.
        EXPECT_EQ(w->lblOriz->text(), QStringLiteral("-.3"));
        w->txtDIA->setText(QStringLiteral("2"));
        w->cmdOK->click();
    }
    EXPECT_EQ(*leggiFile(calibrazione()), QByteArray("1.5\r\n-.3\r\n2\r\n"));
    const auto w = apri();
    EXPECT_EQ(w->vscAlto->value(), 15);
    EXPECT_EQ(w->vscSini->value(), -3);
    EXPECT_EQ(w->lblOriz->text(), QStringLiteral("-.3"));
    EXPECT_DOUBLE_EQ(w->calibrazione().sinistra, -0.3);
    EXPECT_EQ(w->txtDIA->text(), QStringLiteral("2"));
}

// "45" is above the 20 mm limit and is clamped to 200 tenths. "xyz" falls back to 0, and the
// missing third line gives the 1,6 diameter, all without a message.
TEST_F(FinestraSchedine, ADamagedCalibrationFileOpensWithDefaultsAndClampedOffsets)
{
    QFile f(calibrazione());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("45\r\nxyz\r\n");
    f.close();
    const auto w = apri();
    EXPECT_EQ(w->vscAlto->value(), 200);
    EXPECT_EQ(w->lblVert->text(), QStringLiteral("20"));
    EXPECT_EQ(w->vscSini->value(), 0);
    EXPECT_EQ(w->txtDIA->text(), QStringLiteral("1,6"));
    EXPECT_TRUE(dialoghi.chiamate().empty());
}

TEST_F(FinestraSchedine, ABadDiameterPrintsAndStoresNothing)
{
    const auto w = apri();
    // Each bad text is tried on all four buttons, and every one answers with the same message
    // under the system's name.
    for (const char *t : {"", ",", "1,,6", "0"}) {
        w->txtDIA->setText(QString::fromLatin1(t));
        for (QPushButton *b : {w->cmdOK, w->cmdTest, w->cmdTestAV, w->cmdStampa}) {
            // An OK answer is queued before each click that is expected to raise a message box.
            dialoghi.risposta(Risposta::OK);
            b->click();
            EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Valore non consentito !")) << t;
            EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("Prova"));
        }
    }
    // 2,6 is a well-formed number above the 2,5 limit, so it gets the limit message with an
    // exclamation icon instead of the generic one.
    w->txtDIA->setText(QStringLiteral("2,6"));
    dialoghi.risposta(Risposta::OK);
    w->cmdTest->click();
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Valore Diametro Massimo = 2,5 mm !"));
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Esclamazione);
    // A rejected diameter neither writes the calibration file nor starts a print job.
    EXPECT_FALSE(QFile::exists(calibrazione()));
    EXPECT_TRUE(impianto.iniziati.isEmpty());
    EXPECT_EQ(w->txtDIA->text(), QStringLiteral("2,6")) << "the box keeps its text";
}

TEST_F(FinestraSchedine, TheRangeBoxesAnswerWrongValues)
{
    const auto w = apri();
    dialoghi.risposta(Risposta::OK);
    // The range box is checked as its text changes, so setText alone raises the message.
    w->txtDA->setText(QString());
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Valore non consentito !"));
    dialoghi.risposta(Risposta::OK);
    w->txtDA->setText(QStringLiteral("11"));
    // "11" is past the 10 coupons, so a second message is counted. The reversed range 5..3 raises
    // none and shows 3 - 5 + 1 = -1.
    EXPECT_EQ(dialoghi.chiamate().size(), 2u);
    w->txtDA->setText(QStringLiteral("5"));
    w->txtA->setText(QStringLiteral("3"));
    EXPECT_EQ(w->lblTotSched->text(), QStringLiteral("-1 su 10"));
    EXPECT_EQ(dialoghi.chiamate().size(), 2u);
}

TEST_F(FinestraSchedine, TheTestPrintsDrawFourAndAHundredFiftySixDiscs)
{
    const auto w = apri();
    w->txtDIA->setText(QStringLiteral("2"));
    // With a 2 mm diameter, the simple test prints 4 discs. The advanced test prints 4 columns ×
    // 13 matches × 3 signs = 156, each as its own job.
    w->cmdTest->click();
    EXPECT_EQ(cerchi(), 4);
    w->cmdTestAV->click();
    EXPECT_EQ(cerchi(), 4 + 156);
    EXPECT_EQ(impianto.finiti.size(), 2);
    // The first disc's stored extent is its radius: 1.0 mm for a diameter of 2.
    EXPECT_NEAR(impianto.di(Azione::Cerchio).front().fine.x() / kTwipsMm, 1.0, 1e-9);
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(FinestraSchedine, ARunPrintsTheRangeAndGivesTheFocusBack)
{
    const auto w = apri();
    // The range 9..10 holds two coupons, and each coupon is one finished document.
    w->txtDA->setText(QStringLiteral("9"));
    w->cmdStampa->click();
    EXPECT_EQ(impianto.finiti.size(), 2);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->focusWidget(), w->txtDA);
    EXPECT_TRUE(dialoghi.chiamate().empty());
}

// Keys alone: Enter prints (the default button); after the run the window has
// the keyboard again, so Enter prints again and Escape closes.
TEST_F(FinestraSchedine, AfterARunEnterPrintsAgainAndEscapeCloses)
{
    const auto w = apri();
    w->activateWindow();
    // Keys go to the active window, so the test waits for activation before pressing anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ASSERT_TRUE(premi(Qt::Key_Return));
    EXPECT_EQ(impianto.finiti.size(), 10);
    // Pending events are delivered first, so activation and focus are checked as they stand after
    // the run.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), w.get());
    EXPECT_EQ(QApplication::focusWidget(), w->txtDA);
    ASSERT_TRUE(premi(Qt::Key_Return));
    EXPECT_EQ(impianto.finiti.size(), 20);
    // Escape hides the window without any message.
    ASSERT_TRUE(premi(Qt::Key_Escape));
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(dialoghi.chiamate().empty());
}

// The calibration is set by hand at the printer, often with the keyboard
// alone: both bars are reached with Tab and moved with the arrows.
TEST_F(FinestraSchedine, TheCalibrationBarsAreReachedWithTabAndMovedWithTheArrows)
{
    const auto w = apri();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // Tabbing starts from the first range box. Up to 12 presses are allowed to reach each bar.
    w->txtDA->setFocus();
    struct Caso {
        QScrollBar *barra;
        Qt::Key tasto;
        int valore;
        QLabel *etichetta;
        const char *testo;
    };
    for (const Caso &c :
         {Caso{w->vscAlto, Qt::Key_Down, 1, w->lblVert, ".1"}, Caso{w->vscSini, Qt::Key_Left, -1, w->lblOriz, "-.1"}}) {
        // The bar's object name labels any failure inside this loop.
        SCOPED_TRACE(c.barra->objectName().toStdString());
        for (int i = 0; i < 12 && QApplication::focusWidget() != c.barra; ++i)
            ASSERT_TRUE(premi(Qt::Key_Tab));
        ASSERT_EQ(QApplication::focusWidget(), c.barra);
        ASSERT_TRUE(premi(c.tasto));
        EXPECT_EQ(c.barra->value(), c.valore);
        EXPECT_EQ(c.etichetta->text(), QString::fromLatin1(c.testo));
    }
    EXPECT_TRUE(dialoghi.chiamate().empty());
}

// The job never serves the event loop: a wait window that the window system
// shows late would stay empty for the whole run unless it is painted before
// the first coupon.
TEST_F(FinestraSchedine, TheWaitWindowIsWholeOnTheScreenBeforeTheFirstCoupon)
{
    const auto w = apri();
    PitturaAttesa pittura;
    EsposizioneTardiva tardi;
    QStringList primaDelLavoro;
    int aperti = 0;
    // The callback runs as each coupon's document opens. Only the first call copies the widgets
    // painted so far, which is what the wait window showed before any coupon.
    impianto.allApertura = [&] {
        if (aperti++ == 0)
            primaDelLavoro = pittura.dipinte;
    };
    qApp->installEventFilter(&pittura);
    // The filters are removed in the reverse order they were installed.
    qApp->installEventFilter(&tardi);
    w->cmdStampa->click();
    qApp->removeEventFilter(&tardi);
    qApp->removeEventFilter(&pittura);
    EXPECT_EQ(aperti, 10);
    // A deferred count above zero shows that the check ran with the wait window shown late.
    EXPECT_GT(tardi.rinviate, 0);
    EXPECT_TRUE(primaDelLavoro.contains(QStringLiteral("lblHide=Stampa su Schedine in corso... Attendere !")))
        << primaDelLavoro.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(primaDelLavoro.contains(QStringLiteral("Icona=")));
}

// Without a printer the prints go to a folder, whose path ends with the
// folder's name: shortened in its middle, never at its end.
TEST_F(FinestraSchedine, WithoutAPrinterTheFolderShowsBothItsEndsAndItsPathInTheTooltip)
{
    // With no printer, the label shows the output folder shortened in its middle: it keeps the
    // start and the final folder name, fits the label's width, and puts the full native path in
    // the tooltip.
    impianto.stampantePresente = false;
    impianto.cartella = QStringLiteral("/home/giocatore/Documenti/Schedine del sabato/Miralbento 13/programma/Stampe");
    const QString percorso = QDir::toNativeSeparators(impianto.cartella);
    const auto w = apri();
    const QLabel *l = w->lblStampante;
    EXPECT_NE(l->text(), percorso);
    EXPECT_TRUE(l->text().startsWith(QDir::toNativeSeparators(QStringLiteral("/home")))) << l->text().toStdString();
    EXPECT_TRUE(l->text().endsWith(QStringLiteral("Stampe"))) << l->text().toStdString();
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width());
    EXPECT_EQ(l->toolTip(), percorso);

    // A name that fits shows whole, with no tooltip.
    impianto.stampantePresente = true;
    w->cmdTest->click();
    EXPECT_EQ(l->text(), QStringLiteral("Stampante registrata"));
    EXPECT_EQ(l->toolTip(), QString());
}

// Each job asks the print server again; the printer it names is shown (the
// one in use may have been removed meanwhile).
TEST_F(FinestraSchedine, AJobShowsThePrinterThePrintServerNamesAfterIt)
{
    const auto w = apri();
    EXPECT_EQ(w->lblStampante->text(), QStringLiteral("Stampante registrata"));
    // dopoIlLavoro is the name the recorded print server gives after the next job.
    impianto.dopoIlLavoro = QStringLiteral("A4");
    w->cmdTest->click();
    EXPECT_EQ(w->lblStampante->text(), QStringLiteral("A4"));
    impianto.dopoIlLavoro = QStringLiteral("Letter");
    w->cmdStampa->click();
    EXPECT_EQ(w->lblStampante->text(), QStringLiteral("Letter"));
}

// Notes, as each coupon's document is opened, whether the window was usable.
class ImpiantoOsservato : public ImpiantoRegistrato {
public:
    // Records whether the watched window was enabled, or false while none is set, then hands the
    // request to the recorded setup.
    std::unique_ptr<DispositivoStampa> dispositivo(const QString &sistema, const QString &documento) override
    {
        abilitata << (finestra && finestra->isEnabled());
        return ImpiantoRegistrato::dispositivo(sistema, documento);
    }
    QWidget *finestra = nullptr;
    QList<bool> abilitata;
};

TEST_F(FinestraSchedine, TheWindowIsDisabledWhileTheCouponsPrint)
{
    ImpiantoOsservato osservato;
    // The observed setup is installed before the window opens. The window to watch is only known
    // once it exists.
    finestra->setImpiantoStampa(osservato);
    const auto w = apri();
    osservato.finestra = w.get();
    w->cmdStampa->click();
    // One entry per coupon: all 10 documents open while the window is disabled, and the window is
    // enabled again afterwards.
    EXPECT_EQ(osservato.abilitata, (QList<bool>{false, false, false, false, false, false, false, false, false, false}));
    EXPECT_TRUE(w->isEnabled());
    // The test prints leave it as it is.
    osservato.abilitata.clear();
    w->cmdTest->click();
    EXPECT_EQ(osservato.abilitata, QList<bool>{true});
}

TEST_F(FinestraSchedine, AFailedRunShowsItsMessageAndClosesTheWindow)
{
    const auto w = apri();
    // The recorded printer is made to fail at its third step. The message carries code 482 under
    // the fixed program title instead of the system name, and the window closes.
    impianto.falliscoAl(3);
    dialoghi.risposta(Risposta::OK);
    w->cmdStampa->click();
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Stampa fallita ! (482)"));
    EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("MIRALBENTO 13"));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(FinestraSchedine, TheCommandOpensTheWindow)
{
    // The menu command opens the window as a modal dialog, which the fixture records by class
    // name.
    finestra->comandi().esegui(Voce::mnuSchedine);
    ASSERT_EQ(modali.size(), 1u);
    EXPECT_EQ(modali.back(), QStringLiteral("frmSCHEDINE"));
}

} // namespace
} // namespace mb13::test
