// The dictation window: what it shows while a run goes on, and how it closes,
// driven with the recording player and a clock of the test's own.
#include "../finestre/ambiente.h"
#include "cablaggio.h"
#include "frmdetta.h"
#include "interfaccia_prova.h"
#include "stadi_comandi.h"
#include "supporto.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace mb13::test {
namespace {

// Fixture for the dictation window. Each test starts from a system named "Prova" with five reduced
// columns, and its window is built on a recording sound player and a fake clock that the fixture
// owns, so no sound is played and no real time passes.
class FinestraDettatura : public FinestraConCartella {
protected:
    void SetUp() override
    {
        FinestraConCartella::SetUp();
        Modulo1 &m = m1();
        m.NomeSistema = QStringLiteral("Prova");
        // Five columns, each 13 copies of one sign picked by i % 3 from "1X2": for i = 1..5 they
        // are all X, all 2, all 1, all X and all 2. So column 2 of coupon 1 reads only "2", which
        // the sign-reading test waits for.
        for (int i = 1; i <= 5; ++i)
            m.ColRid.aggiungi(QString(13, QLatin1Char("1X2"[i % 3])).toLatin1().constData());
        m.ColInt.ridimensiona(3);
        m.Quote = 1;
        // The confirmed reduction is applied to the command states, and the status bar and main
        // window are brought in line with it before any dictation window is opened.
        test::ui().comandi.applica(Evento::RiduzioneConferma);
        AggiornaBarraStato();
        finestra->sincronizza();
        // The player stamps each sound with the fake clock's time, so the gaps between entries in
        // suono.chiamate are in the test's milliseconds, not real ones.
        suono.orologio = [this] { return tempo.ms; };
    }

    // Shown so that visibility, focus and keystrokes behave as on screen. The unique_ptr owns the
    // window, so a close only hides it, and the close-box test checks this with a QPointer.
    std::unique_ptr<frmDETTA> apri()
    {
        auto w = std::make_unique<frmDETTA>(dialoghi, suono, tempo);
        w->show();
        return w;
    }

    // The highlighted look of the label for the sign being read: 10 point bold, white on black.
    static bool evidenziato(const QLabel *l)
    {
        return l->font().pointSize() == 10 && l->font().bold() &&
               l->palette().color(QPalette::WindowText) == QColor(255, 255, 255) &&
               l->palette().color(QPalette::Window) == QColor(0, 0, 0);
    }
    // The resting look of a sign's label: 8 point, not bold, black on light grey (224, 224, 224).
    static bool normale(const QLabel *l)
    {
        return l->font().pointSize() == 8 && !l->font().bold() &&
               l->palette().color(QPalette::WindowText) == QColor(0, 0, 0) &&
               l->palette().color(QPalette::Window) == QColor(224, 224, 224);
    }

    SuonoRegistrato suono;
    TempoFinto tempo;
};

// Five reduced columns give two coupons, so the range boxes start at 1 and 2 and lblCol[15] shows
// the 2 coupons to dictate. The later range test shows the same label going to 1 and then to 0.
TEST_F(FinestraDettatura, LoadsWithTheRangeOfAllTheCoupons)
{
    const auto w = apri();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Prova - Detta Colonne"));
    EXPECT_EQ(w->lblTotSched->text(), QStringLiteral("di 2"));
    EXPECT_EQ(w->txtDA->text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtA->text(), QStringLiteral("2"));
    EXPECT_EQ(w->lblCol[15]->text(), QStringLiteral("2"));
    for (int k = 0; k <= 14; ++k)
        EXPECT_TRUE(w->lblCol[std::size_t(k)]->text().isEmpty()) << k;
    for (int j = 1; j <= 13; ++j)
        EXPECT_TRUE(normale(w->lblCol[std::size_t(j)])) << j;
    EXPECT_EQ(w->Slider->minimum(), 1);
    EXPECT_EQ(w->Slider->maximum(), 10);
    EXPECT_EQ(w->Slider->value(), 4);
    // With the slider at its starting value 4, the pause between signs is 1000 ms. The other tests
    // set the slider to 1, which gives 250 ms.
    EXPECT_EQ(w->dettatura().pausaSegnoMs(), 1000);
    EXPECT_EQ(w->cmdDetta->text(), QStringLiteral("&Detta"));
    EXPECT_TRUE(w->cmdDetta->isEnabled());
    EXPECT_FALSE(w->cmdPausa->isEnabled());
    EXPECT_EQ(w->cmdEsci->text(), QStringLiteral("&Chiudi"));
    EXPECT_EQ(w->txtDA->maxLength(), 6);
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(w->Cornice[std::size_t(n)]->isHidden()) << n;
    EXPECT_TRUE(w->lblAudio->isHidden());
    EXPECT_EQ(w->fraSchedina->title(), QStringLiteral("Schedina n."));
    EXPECT_EQ(w->fraColonna->title(), QStringLiteral("Colonna n."));
    EXPECT_EQ(w->lblAttuale->title(), QStringLiteral("Colonna"));
    EXPECT_EQ(w->fraIntervallo->title(), QStringLiteral("Intervallo Schedine"));
    EXPECT_EQ(w->fraDaDettare->title(), QStringLiteral("Da Dettare"));
}

TEST_F(FinestraDettatura, ShowsTheSignBeingReadAndTheColumnsPlace)
{
    const auto w = apri();
    // Slider at 1: the shortest pace, 250 ms after each sign.
    w->Slider->setValue(1);
    bool visto = false;
    suono.durante = [&](const QString &f) {
        // Acts only once, on the first 2.wav played while lblCol[14] reads "2". The checks below
        // therefore run in the middle of the run, with the window showing that sign.
        if (f != QStringLiteral("2.wav") || visto || w->lblCol[14]->text() != QStringLiteral("2"))
            return;
        visto = true;
        // Column 2 of coupon 1, its first sign.
        EXPECT_EQ(w->lblCol[0]->text(), QStringLiteral("1"));
        EXPECT_EQ(w->lblCol[15]->text(), QStringLiteral("1"));
        EXPECT_TRUE(evidenziato(w->lblCol[1]));
        for (int j = 2; j <= 13; ++j)
            EXPECT_TRUE(normale(w->lblCol[std::size_t(j)])) << j;
        EXPECT_FALSE(w->Cornice[2]->isHidden());
        for (int n : {1, 3, 4})
            EXPECT_TRUE(w->Cornice[std::size_t(n)]->isHidden()) << n;
        EXPECT_EQ(w->cmdDetta->text(), QStringLiteral("&Stop"));
        EXPECT_TRUE(w->cmdPausa->isEnabled());
        EXPECT_FALSE(w->txtDA->isEnabled());
        EXPECT_FALSE(w->txtA->isEnabled());
    };
    // The whole run plays inside this call: the player's callback above does the checks while
    // sounds are still being played.
    w->cmdDetta_Click();
    EXPECT_TRUE(visto);
    // Entries 2 and 3 are the first two signs of the first column, after Nuova and Col1. At slider
    // 1 the fake clock moves 250 ms between them.
    EXPECT_EQ(suono.chiamate[3].ms - suono.chiamate[2].ms, 250);
    // A normal run opens no dialog.
    EXPECT_TRUE(dialoghi.chiamate().empty());
    // The end: the last column stays until "&Stop" clears it.
    EXPECT_EQ(w->lblCol[0]->text(), QStringLiteral("2"));
    EXPECT_FALSE(w->Cornice[2]->isHidden());
    w->cmdDetta_Click();
    EXPECT_EQ(w->cmdDetta->text(), QStringLiteral("&Detta"));
    EXPECT_TRUE(w->lblCol[0]->text().isEmpty());
    EXPECT_TRUE(w->Cornice[2]->isHidden());
    EXPECT_TRUE(w->txtDA->isEnabled());
}

// Closing the window from inside the player's callback must stop the run before the next sound,
// hide the window with a Rejected result, and leave the object alive.
TEST_F(FinestraDettatura, TheCloseBoxDuringARunEndsTheRunAndTheWindow)
{
    auto w = apri();
    QPointer<frmDETTA> guardia(w.get());
    bool chiesto = false;
    suono.durante = [&](const QString &f) {
        if (f == QStringLiteral("Col1.wav") && !chiesto) {
            chiesto = true;
            // Called while Col1.wav is playing, so the run ends with only Nuova.wav and Col1.wav
            // played.
            w->close();
            EXPECT_FALSE(w->isVisible());
        }
    };
    w->cmdDetta_Click();
    EXPECT_TRUE(chiesto);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), int(QDialog::Rejected));
    EXPECT_EQ(suono.file(), (QStringList{QStringLiteral("Nuova.wav"), QStringLiteral("Col1.wav")}));
    // The window object still exists after close(): only the unique_ptr frees it.
    EXPECT_TRUE(guardia);
}

TEST_F(FinestraDettatura, EscapeWhilePausedEndsThePauseAndCloses)
{
    auto w = apri();
    suono.durante = [&](const QString &f) {
        // Each Col1.wav pauses the run. During the pause the fake clock's hook below presses
        // Escape.
        if (f == QStringLiteral("Col1.wav"))
            w->cmdPausa_Click();
    };
    bool chiesto = false;
    // Hook run by the fake clock. The first time it finds the dictation paused, it checks the
    // pause labels and presses Escape, which must end the pause and close the window at once.
    tempo.azione = [&] {
        if (w->dettatura().stato() == kPausa && !chiesto) {
            chiesto = true;
            EXPECT_EQ(w->cmdPausa->text(), QStringLiteral("&Riprendi"));
            EXPECT_FALSE(w->cmdDetta->isEnabled());
            QTest::keyClick(w.get(), Qt::Key_Escape);
            EXPECT_FALSE(w->isVisible());
        }
    };
    w->cmdDetta_Click();
    EXPECT_TRUE(chiesto);
    EXPECT_FALSE(w->isVisible());
    // Only two sounds played: nothing after Col1.wav, because Escape ended the run during its
    // pause.
    EXPECT_EQ(suono.file().size(), 2);
}

TEST_F(FinestraDettatura, WithoutSoundTheWindowSaysSo)
{
    auto w = apri();
    // No sound device. The range is cut to one coupon so that the silent run stays short.
    suono.dispositivo = false;
    w->txtA->setText(QStringLiteral("1"));
    w->cmdDetta_Click();
    EXPECT_FALSE(w->lblAudio->isHidden());
    EXPECT_EQ(w->lblAudio->text(), QStringLiteral("Audio non disponibile: la dettatura prosegue senza suoni."));
}

TEST_F(FinestraDettatura, TheRangeBoxesRefuseWhatNoCouponHolds)
{
    auto w = apri();
    QApplication::setActiveWindow(w.get());
    w->txtDA->setFocus();
    dialoghi.risposta(Risposta::OK);
    // Only two coupons exist, so "3" in the first box brings up one exclamation message. The typed
    // text stays and the focus stays in the box, but the count label is not updated from it.
    QTest::keyClick(w->txtDA, Qt::Key_3);
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Valore non consentito !"));
    EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("MIRALBENTO 13"));
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Esclamazione);
    EXPECT_EQ(w->txtDA->text(), QStringLiteral("3"));
    EXPECT_TRUE(w->txtDA->hasFocus());
    EXPECT_EQ(w->lblCol[15]->text(), QStringLiteral("2"));
    // Letters do not go in.
    QTest::keyClick(w->txtDA, Qt::Key_A);
    EXPECT_EQ(w->txtDA->text(), QStringLiteral("3"));

    w->txtDA->setText(QStringLiteral("2"));
    // Range 2..2 holds one coupon; range 2..1 holds none, so the count shows 0, not a negative
    // number.
    EXPECT_EQ(w->lblCol[15]->text(), QStringLiteral("1"));
    w->txtA->setFocus();
    w->txtA->setText(QStringLiteral("1"));
    EXPECT_EQ(w->lblCol[15]->text(), QStringLiteral("0"));
    // Leaving the last box with the first number above it.
    dialoghi.risposta(Risposta::OK);
    // One more OK is scripted for the message expected when the focus leaves txtA. cmdPausa is
    // enabled and cmdEsci is given the focus.
    w->cmdPausa->setEnabled(true);
    w->cmdEsci->setFocus();
    // The focus change reaches the box through the event loop. There, leaving txtA with 2 above 1
    // raises the second message and puts the focus back.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialoghi.chiamate().size(), 2u);
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Valore non consentito !"));
    EXPECT_TRUE(w->txtA->hasFocus());
}

// Through the main window: the command opens the window, and a reset while
// it dictates ends the run and closes it.
TEST_F(FinestraDettatura, TheCommandOpensItAndAResetClosesIt)
{
    EXPECT_TRUE(finestra->azione(Voce::mnuDetta)->isEnabled());
    EXPECT_TRUE(finestra->azione(Voce::tmDetta)->isEnabled());
    QPointer<frmDETTA> dettatura;
    bool chiusaPrima = false;
    // Answers each modal dialog as it opens. For frmINCONTRI it only records whether the dictation
    // window was already hidden. Any other dialog is taken to be the dictation window, which is
    // shown and started.
    risposta = [&](QDialog &d) {
        if (d.objectName() == QStringLiteral("frmINCONTRI")) {
            chiusaPrima = dettatura && !dettatura->isVisible();
            return;
        }
        auto &w = static_cast<frmDETTA &>(d);
        dettatura = &w;
        w.show();
        // The program folder has no sounds: each is skipped at once, and the
        // run waits in real time.
        QTimer::singleShot(50, [this] {
            dialoghi.testo(QStringLiteral("Nuovo"));
            finestra->comandi().esegui(Voce::mnuNuovo);
        });
        // The run waits in real time. The timer fires during the run and runs New, which must end
        // the run and close the window before this call returns.
        w.cmdDetta_Click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(w.dettatura().inCorso());
    };
    m1().Modificato = 0;
    finestra->comandi().esegui(Voce::mnuDetta);
    // The dictation window comes first; frmINCONTRI comes from the New command, and chiusaPrima
    // shows it came after the dictation window was hidden.
    EXPECT_EQ(modali, (std::vector<QString>{QStringLiteral("frmDETTA"), QStringLiteral("frmINCONTRI")}));
    EXPECT_TRUE(chiusaPrima);
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Nuovo"));
    // The QPointer is null: the dictation window was deleted once its command returned.
    EXPECT_TRUE(dettatura.isNull());
}

TEST_F(FinestraDettatura, AMergedSystemWithoutItsTableDoesNotOpen)
{
    // An empty file where the merge table's database should be: it exists, but it has no table.
    QFile vuoto(QDir(cartella.path()).filePath(QStringLiteral("Accorpa.mdb")));
    ASSERT_TRUE(vuoto.open(QIODevice::WriteOnly)); // 0 bytes
    vuoto.close();
    // A merged system reads its columns from that database, so the command must refuse with one
    // message and open no window.
    m1().NumColAccorpate = 3;
    dialoghi.risposta(Risposta::OK);
    finestra->comandi().esegui(Voce::mnuDetta);
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    EXPECT_TRUE(dialoghi.ultima().testo.contains(QStringLiteral("manca la tabella Colonne")));
    EXPECT_TRUE(modali.empty());
    // Unmerged, the reduced columns need no database.
    m1().NumColAccorpate = 0;
    finestra->comandi().esegui(Voce::mnuDetta);
    // The same empty file is no obstacle once the system is not merged: the window opens.
    EXPECT_EQ(modali, std::vector<QString>{QStringLiteral("frmDETTA")});
}

} // namespace
} // namespace mb13::test
