// The statistics window as the user reaches it, from "Statistic&he".
#include "avviso.h"
#include "../finestre/ambiente.h"
#include "archivio_prova.h"
#include "frmstatistiche.h"
#include "stadi_comandi.h"
#include "twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

namespace mb13::test {
namespace {

// Runs on the base fixture's main window, its folder cartella holding the archive, its scripted
// dialogs (dialoghi) and its recorded printer (impianto).
class FinestraStatistiche : public FinestraConSistemi {
protected:
    void SetUp() override
    {
        FinestraConSistemi::SetUp();
        // Options 4 and 5 are what txtUltime and txtStagione show when the window opens, as the
        // first test checks.
        m1().Opzioni[4] = QStringLiteral("50");
        m1().Opzioni[5] = QStringLiteral("2021-2022");
    }
    void TearDown() override
    {
        // Every scripted dialog answer must have been used. Closing schedules the window's
        // deletion, and flushing deferred deletes removes it before the base tears the main window
        // down.
        EXPECT_TRUE(dialoghi.scriptEsaurito());
        if (w)
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FinestraConSistemi::TearDown();
    }
    QString archivio() const { return QDir(cartella.path()).filePath(QStringLiteral("ColVin13.mdb")); }

    // Opens the window as the menu does and fetches it from the main window's register of open
    // windows by object name; null when the command did not open it.
    frmSTATISTICHE *apri()
    {
        finestra->comandi().esegui(Voce::mnuStatistiche);
        w = qobject_cast<frmSTATISTICHE *>(finestra->finestre().aperta(QStringLiteral("frmSTATISTICHE")));
        return w;
    }
    // The window as built by hand, with a listing that records its filters.
    frmSTATISTICHE *apriConStampa()
    {
        // The print callback records each filter it receives in stampati and returns esitoStampa
        // instead of printing.
        w = new frmSTATISTICHE(dialoghi, [this](const FiltroRicercaStatistiche &f, QWidget *) {
            stampati.push_back(f);
            return esitoStampa;
        }, finestra.get());
        // With WA_DeleteOnClose, the close in TearDown deletes the window, and w then reads as
        // null.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        return w;
    }
    // Texts of every cell in row r, from left to right.
    QStringList riga(int r) const
    {
        QStringList celle;
        for (int c = 0; c < w->GridSTAT->columnCount(); ++c)
            celle << w->GridSTAT->item(r, c)->text();
        return celle;
    }
    QStringList intestazioni() const
    {
        QStringList t;
        for (int c = 0; c < w->GridSTAT->columnCount(); ++c)
            t << w->GridSTAT->horizontalHeaderItem(c)->text();
        return t;
    }

    // A QPointer, so tests can see whether the window has been destroyed.
    QPointer<frmSTATISTICHE> w;
    std::vector<FiltroRicercaStatistiche> stampati;
    Esito esitoStampa;
};

// Two archived records show as 2 in lblColArc and NumRec. The window is a modeless top-level one
// with no search shown yet, so printing is off, and it opens 6360 twips wide.
TEST_F(FinestraStatistiche, OpensBesideTheMainWindowInItsDesignState)
{
    scriviArchivio(archivio(), {colonnaArchiviata("2020-2021", 1, "1111111111111"),
                                colonnaArchiviata("2020-2021", 2, "1X21X21X21X21")});
    ASSERT_TRUE(apri());
    EXPECT_TRUE(modali.empty());
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("MIRALBENTO 13 - Statistiche"));
    EXPECT_EQ(w->lblColArc->text(), QStringLiteral("2"));
    EXPECT_EQ(w->NumRec, 2);
    EXPECT_EQ(w->txtUltime->text(), QStringLiteral("50"));
    EXPECT_EQ(w->txtStagione->text(), QStringLiteral("2021-2022"));
    EXPECT_TRUE(w->ckUltime->isChecked());
    EXPECT_TRUE(w->ckComplete->isChecked());
    EXPECT_FALSE(w->ckPosticipo->isChecked());
    const bool serie[] = {false, true, false, false, true};
    for (int i = 0; i < kNumeroSerie; ++i)
        EXPECT_EQ(w->ckSerie[std::size_t(i)]->isChecked(), serie[i]) << i;
    ASSERT_EQ(w->cboTipo->count(), 14);
    EXPECT_EQ(w->cboTipo->currentText(), QStringLiteral("Presenze Segni 1"));
    EXPECT_EQ(w->cboTipo->itemText(13), QStringLiteral("Paralleli P3 Consecutivi"));
    EXPECT_FALSE(w->cmdStampa->isEnabled());
    EXPECT_EQ(w->width(), twipsInPixel(6360));
}

// Ctrl+H again brings the same window forward, placed where it opened.
TEST_F(FinestraStatistiche, ASecondCommandPlacesTheWindowAgainAndBringsItForward)
{
    // Qt shortcuts fire in the active window, so the main window is made active before Ctrl+H is
    // sent.
    QApplication::setActiveWindow(finestra.get());
    QTest::keyClick(finestra.get(), Qt::Key_H, Qt::ControlModifier);
    w = qobject_cast<frmSTATISTICHE *>(finestra->finestre().aperta(QStringLiteral("frmSTATISTICHE")));
    ASSERT_TRUE(w);
    const QPoint posto = w->pos();
    w->cboTipo->setCurrentIndex(4);
    w->move(posto + QPoint(-100, 120)); // moved aside by the user

    finestra->activateWindow(); // the user goes back to the main window
    QCoreApplication::processEvents();
    QTest::keyClick(finestra.get(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(finestra->finestre().aperta(QStringLiteral("frmSTATISTICHE")), w.data());
    EXPECT_EQ(w->pos(), posto);
    // Raising the window goes through the event loop, so the active window is checked only after
    // events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), w.data());
    EXPECT_EQ(w->cboTipo->currentIndex(), 4);
}

// Default filter: last 50, complete columns only, ABC and IND in, VAR out. The VAR record and the
// one with "-" drop, leaving ABC all-2, ABC all-1 and IND "1XXXXXXXXXXXX": sign-1 counts 0, 13 and
// 1, one column each, 1 of 3 = 33 %, right-aligned in six characters, rows in ascending count.
TEST_F(FinestraStatistiche, ASearchCountsShowsPercentagesAndWidensTheWindow)
{
    scriviArchivio(archivio(), {colonnaArchiviata("2020-2021", 1, "2222222222222"),
                                colonnaArchiviata("2020-2021", 2, "1111111111111"),
                                colonnaArchiviata("2021-2022", 1, "1XXXXXXXXXXXX", "IND"),
                                colonnaArchiviata("2021-2022", 2, "1111111111111", "VAR"),
                                colonnaArchiviata("2021-2022", 3, "11111-1111111")});
    ASSERT_TRUE(apri());
    w->cmdRicerca->click();
    EXPECT_EQ(w->lblTOT->text(), QStringLiteral("Tot Colonne: 3"));
    EXPECT_EQ(intestazioni(), (QStringList{"Colonne", "Segni 1", "Perc. %"}));
    ASSERT_EQ(w->GridSTAT->rowCount(), 3);
    EXPECT_EQ(riga(0), (QStringList{"1", "0", "    33"}));
    EXPECT_EQ(riga(1), (QStringList{"1", "1", "    33"}));
    EXPECT_EQ(riga(2), (QStringList{"1", "13", "    33"}));
    // Showing results widens the window from 6360 to 9210 twips, and the wait cursor is gone once
    // the search ends.
    EXPECT_EQ(w->width(), twipsInPixel(9210));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Another measure, one season, every kind, incomplete columns too.
    w->cboTipo->setCurrentIndex(6);
    // ckStagione picks the season interval, and clicking ckComplete clears it, so columns holding
    // "-" count too.
    w->ckStagione->click();
    w->txtStagione->setText(QStringLiteral("2021-2022"));
    w->ckComplete->click();
    for (QCheckBox *c : w->ckSerie)
        c->setChecked(true);
    w->cmdRicerca->click();
    // Index 6 counts the places where a sign differs from the one before it.
    EXPECT_EQ(intestazioni().value(1), QStringLiteral("Interruzioni"));
    EXPECT_EQ(w->lblTOT->text(), QStringLiteral("Tot Colonne: 3"));
    ASSERT_EQ(w->GridSTAT->rowCount(), 3);
    EXPECT_EQ(riga(0), (QStringList{"1", "0", "    33"}));  // 1111111111111
    EXPECT_EQ(riga(1), (QStringList{"1", "1", "    33"}));  // 1XXXXXXXXXXXX
    EXPECT_EQ(riga(2), (QStringList{"1", "2", "    33"}));  // the "-" breaks the run twice
}

// With every series box cleared, the search shows one exclamation message titled with the program
// name, and neither widens the window nor fills lblTOT.
TEST_F(FinestraStatistiche, NoSerieTickedIsRefusedWithNothingElseDone)
{
    ASSERT_TRUE(apri());
    for (QCheckBox *c : w->ckSerie)
        c->setChecked(false);
    dialoghi.risposta(Risposta::OK);
    w->cmdRicerca->click();
    ASSERT_EQ(dialoghi.testiMessaggi(), QStringList{QStringLiteral("Selezionare almeno una casella Serie !")});
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Esclamazione);
    EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("MIRALBENTO 13"));
    EXPECT_EQ(w->width(), twipsInPixel(6360));
    EXPECT_EQ(w->lblTOT->text(), QString());
}

// txtUltime takes at most four characters. A non-number, zero, a negative and an empty box are
// each refused with their own message, and focus moves from the button back to the box.
TEST_F(FinestraStatistiche, ABadNumberOfColumnsIsRefusedAndTheFocusGoesBackToItsBox)
{
    ASSERT_TRUE(apri());
    QApplication::setActiveWindow(w);
    EXPECT_EQ(w->txtUltime->maxLength(), 4);
    for (const char *n : {"abc", "0", "-1", ""}) {
        w->txtUltime->setText(QString::fromLatin1(n));
        w->cmdRicerca->setFocus();
        dialoghi.risposta(Risposta::OK);
        w->cmdRicerca->click();
        EXPECT_EQ(dialoghi.ultima().icona, Icona::Esclamazione) << n;
        EXPECT_EQ(QApplication::focusWidget(), w->txtUltime) << n;
        EXPECT_EQ(w->lblTOT->text(), QString()) << n;
    }
    EXPECT_EQ(dialoghi.testiMessaggi().size(), 4);
    // With another interval the box is not read.
    w->ckTutte->click();
    w->cmdRicerca->click();
    EXPECT_EQ(w->lblTOT->text(), QStringLiteral("Tot Colonne: 0"));
}

// The table is dropped after the window is open, so the failure comes from the search itself: one
// critical message, the wait cursor restored and printing left disabled.
TEST_F(FinestraStatistiche, AFailedQueryIsOneMessageAndTheWindowStaysUsable)
{
    ASSERT_TRUE(apriConStampa());
    {
        Database db;
        ASSERT_TRUE(db.apri(archivio()));
        ASSERT_TRUE(db.esegui(QStringLiteral("DROP TABLE ColonneVincenti")));
    }
    dialoghi.risposta(Risposta::OK);
    w->cmdRicerca->click();
    ASSERT_EQ(dialoghi.testiMessaggi().size(), 1);
    EXPECT_TRUE(dialoghi.ultima().testo.startsWith(QStringLiteral("Errore 3078 (")))
        << dialoghi.ultima().testo.toStdString();
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Critica);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(w->cmdStampa->isEnabled());
}

TEST_F(FinestraStatistiche, PrintIntervalIsOfferedOnlyForTheSearchJustShown)
{
    scriviArchivio(archivio(), {colonnaArchiviata("2020-2021", 1, "1111111111111")});
    ASSERT_TRUE(apriConStampa());
    w->cmdRicerca->click();
    // Printing is enabled only by a search that found rows.
    EXPECT_TRUE(w->cmdStampa->isEnabled());
    // Another measure keeps the subset.
    w->cboTipo->setCurrentIndex(3);
    EXPECT_TRUE(w->cmdStampa->isEnabled());
    // Every change of the filter disables it.
    std::vector<std::function<void()>> cambi{
        [&] { w->ckPosticipo->click(); }, [&] { w->ckComplete->click(); }, [&] { w->ckSerie[0]->click(); },
        [&] { w->ckTutte->click(); },     [&] { w->ckStagione->click(); }, [&] { w->txtUltime->setText("7"); },
        [&] { w->txtStagione->setText("2020-2021"); },
    };
    // Each round restores one known filter and searches, then applies one change from cambi, which
    // alone must disable printing.
    for (std::size_t i = 0; i < cambi.size(); ++i) {
        w->ckUltime->setChecked(true);
        w->txtUltime->setText(QStringLiteral("5"));
        for (QCheckBox *c : w->ckSerie)
            c->setChecked(true);
        w->ckPosticipo->setChecked(false);
        w->ckComplete->setChecked(true);
        w->cmdRicerca->click();
        ASSERT_TRUE(w->cmdStampa->isEnabled()) << i;
        cambi[i]();
        EXPECT_FALSE(w->cmdStampa->isEnabled()) << i;
    }
    // The listing gets the filter of the search; a new search is needed after it.
    w->ckUltime->setChecked(true);
    w->txtUltime->setText(QStringLiteral("5"));
    w->cmdRicerca->click();
    w->txtUltime->setText(QStringLiteral("6")); // typed after the search: not the subset shown
    // Searching again with 6 makes that the subset shown, so the listing gets ultime 6 with the
    // Ultime interval, and printing turns off once used.
    w->cmdRicerca->click();
    w->cmdStampa->click();
    ASSERT_EQ(stampati.size(), 1u);
    EXPECT_EQ(stampati[0].ultime, 6);
    EXPECT_EQ(stampati[0].intervallo, IntervalloStatistiche::Ultime);
    EXPECT_FALSE(w->cmdStampa->isEnabled());
    // A search without rows leaves it disabled.
    w->ckStagione->click();
    w->txtStagione->setText(QStringLiteral("1999-2000"));
    w->cmdRicerca->click();
    EXPECT_EQ(w->lblTOT->text(), QStringLiteral("Tot Colonne: 0"));
    EXPECT_EQ(w->GridSTAT->rowCount(), 0);
    EXPECT_EQ(intestazioni().value(2), QStringLiteral("Perc. %"));
    EXPECT_FALSE(w->cmdStampa->isEnabled());
}

// Through apri the listing goes to impianto. The default filter passes only the first record,
// since the second is VAR and the third incomplete: hence "Colonne Effettive : 1" and that record
// on the last line of page 1.
TEST_F(FinestraStatistiche, PrintIntervalPrintsTheSubsetOfTheSearch)
{
    scriviArchivio(archivio(), {colonnaArchiviata("2020-2021", 1, "1111111111111"),
                                colonnaArchiviata("2020-2021", 2, "1X21X21X21X21", "VAR"),
                                colonnaArchiviata("2021-2022", 1, "11111-1111111")});
    ASSERT_TRUE(apri());
    w->cmdRicerca->click();
    ASSERT_TRUE(w->cmdStampa->isEnabled());
    w->cmdStampa->click();
    ASSERT_EQ(impianto.finiti.size(), 1);
    const QStringList t = impianto.testi(1);
    ASSERT_GE(t.size(), 8);
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("   Statistiche sulle ultime 50 Colonne Vincenti")));
    EXPECT_EQ(t[1], QStringLiteral("   Colonne Effettive : 1"));
    EXPECT_TRUE(t.last().startsWith(QStringLiteral("   2020-2021  1     1111111111111  ABC")));
    EXPECT_FALSE(w->cmdStampa->isEnabled());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The title shows the number of columns as it was typed.
TEST_F(FinestraStatistiche, TheListingTitleShowsTheNumberAsTyped)
{
    scriviArchivio(archivio(), {colonnaArchiviata("2020-2021", 1, "1111111111111")});
    ASSERT_TRUE(apri());
    w->txtUltime->selectAll();
    QTest::keyClicks(w->txtUltime, QStringLiteral("050"));
    ASSERT_EQ(w->txtUltime->text(), QStringLiteral("050"));
    w->cmdRicerca->click();
    ASSERT_TRUE(w->cmdStampa->isEnabled());
    w->cmdStampa->click();
    const QStringList t = impianto.testi(1);
    ASSERT_FALSE(t.isEmpty());
    EXPECT_TRUE(t[0].startsWith(QStringLiteral("   Statistiche sulle ultime 050 Colonne Vincenti")))
        << t[0].toStdString();
}

// falliscoAl(3) makes the third device operation of the listing fail: one critical message, the
// job aborted and none finished, and the window comes back enabled with printing off and no wait
// cursor.
TEST_F(FinestraStatistiche, AFailedListingIsOneMessageAndItsJobIsAborted)
{
    scriviArchivio(archivio(), {colonnaArchiviata("2020-2021", 1, "1111111111111")});
    ASSERT_TRUE(apri());
    w->cmdRicerca->click();
    impianto.falliscoAl(3);
    dialoghi.risposta(Risposta::OK);
    w->cmdStampa->click();
    ASSERT_EQ(dialoghi.testiMessaggi().size(), 1);
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Critica);
    EXPECT_TRUE(impianto.finiti.isEmpty());
    EXPECT_EQ(impianto.annullati.size(), 1);
    EXPECT_FALSE(w->cmdStampa->isEnabled());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Focusing txtStagione ticks ckStagione, and ticking ckUltime sends focus to txtUltime; the window
// is made active so focusWidget reports its focus.
TEST_F(FinestraStatistiche, EnteringAnIntervalBoxChoosesItsOption)
{
    ASSERT_TRUE(apri());
    QApplication::setActiveWindow(w);
    w->ckTutte->click();
    w->txtStagione->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(w->ckStagione->isChecked());
    w->ckUltime->click();
    EXPECT_EQ(QApplication::focusWidget(), w->txtUltime);
}

// A reset notice neither closes nor deletes this window, even after the main window synchronises
// and deferred deletions run.
TEST_F(FinestraStatistiche, AResetLeavesTheWindowOpen)
{
    ASSERT_TRUE(apri());
    avvisi().azzeramento.avvisa();
    finestra->sincronizza();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
}

// Answering Si to the exit question ends the program once; destroying the main window destroys the
// statistics window too, so the QPointer turns null.
TEST_F(FinestraStatistiche, ClosingTheMainWindowEndsTheProgramAndTakesTheWindowAlong)
{
    ASSERT_TRUE(apri());
    dialoghi.risposta(Risposta::Si);
    finestra->close();
    EXPECT_EQ(uscite, 1);
    finestra.reset();
    EXPECT_TRUE(w.isNull());
}

// The archive window and the statistics say the same of an archive they
// cannot read, and neither opens on it.
struct CasoArchivioIllegibile {
    // Labels the case in failure output.
    const char *nome;
    // Damages the archive at the given path.
    std::function<void(const QString &)> guasta;
    // Expected start of the message text.
    const char *inizio;
};

// Each case breaks a fresh archive and queues two OK answers, one per window. Opening the archive
// window and then the statistics must give exactly two messages with the same critical text,
// starting with inizio and naming the archive's native path, with no modal left, no statistics
// window open and no wait cursor.
TEST_F(FinestraStatistiche, AnUnreadableArchiveIsTheSameMessageInBothWindowsAndNeitherOpens)
{
    const CasoArchivioIllegibile casi[] = {
        {"missing", [](const QString &p) { ASSERT_TRUE(QFile::remove(p)); },
         "Errore 3024 (Impossibile trovare il database "},
        {"not a database",
         [](const QString &p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(2048, 'z'));
         },
         "Errore 3343 (Impossibile aprire il database "},
        {"no table",
         [](const QString &p) {
             Database db;
             ASSERT_TRUE(db.apri(p));
             ASSERT_TRUE(db.esegui(QStringLiteral("DROP TABLE ColonneVincenti")));
         },
         "Errore 3078 (Impossibile usare il database "},
    };
    for (const CasoArchivioIllegibile &c : casi) {
        // The old file is removed before a new shipped copy is made, so each case starts from an
        // intact archive.
        QFile::remove(archivio());
        creaDatabaseSpedito(cartella.path(), QStringLiteral("ColVin13.mdb"));
        c.guasta(archivio());
        dialoghi.risposta(Risposta::OK).risposta(Risposta::OK);
        const std::size_t prima = dialoghi.chiamate().size();
        finestra->comandi().esegui(Voce::mnuAggiungiCol);
        finestra->comandi().esegui(Voce::mnuStatistiche);
        ASSERT_EQ(dialoghi.chiamate().size(), prima + 2) << c.nome;
        const auto &archivioMsg = dialoghi.chiamate()[prima];
        const auto &statisticheMsg = dialoghi.chiamate()[prima + 1];
        EXPECT_EQ(archivioMsg.testo, statisticheMsg.testo) << c.nome;
        EXPECT_TRUE(statisticheMsg.testo.startsWith(QString::fromUtf8(c.inizio))) << statisticheMsg.testo.toStdString();
        EXPECT_TRUE(statisticheMsg.testo.contains(QDir::toNativeSeparators(archivio())));
        EXPECT_EQ(archivioMsg.icona, Icona::Critica);
        EXPECT_EQ(statisticheMsg.icona, Icona::Critica);
        EXPECT_EQ(statisticheMsg.titolo, QStringLiteral("MIRALBENTO 13"));
        EXPECT_TRUE(modali.empty()) << c.nome;
        EXPECT_EQ(finestra->finestre().aperta(QStringLiteral("frmSTATISTICHE")), nullptr) << c.nome;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

} // namespace
} // namespace mb13::test
