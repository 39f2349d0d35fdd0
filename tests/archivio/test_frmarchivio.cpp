/*
 * Drives frmARCHIVIO and frmRECORD directly, using scripted dialogs and real records written to a
 * temporary archive. FinestraArchivio opens the archive, builds the window with a print callback
 * that logs how many rows it receives, and installs an editor hook. That hook logs the
 * ModoArchivio value each time an editor opens, then runs the test's own `editore` or cancels. The
 * Editore fixture builds a frmRECORD on its own in a chosen mode, so key maps, focus moves and
 * validation can be tested without the grid. Both fixtures destroy their window before checking
 * that every scripted dialog answer was used.
 */
#include "dialoghi_scriptati.h"
#include "frmarchivio.h"
#include "frmrecord.h"
#include "qt_gtest.h"
#include "supporto_archivio.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace mb13::test {
namespace {

class FinestraArchivio : public ArchivioDiProva {
protected:
    void TearDown() override
    {
        // The window is destroyed first, so anything it shows while closing happens before the
        // script is checked.
        f.reset();
        EXPECT_TRUE(dialoghi.scriptEsaurito());
    }

    frmARCHIVIO &apri()
    {
        auto a = std::make_unique<ArchivioColonne>();
        EXPECT_TRUE(a->apri(percorsoArchivio(cartella.path())).ok());
        f = std::make_unique<frmARCHIVIO>(
            dialoghi, std::move(a), [this](const RigheArchivio &r, QWidget *) { stampate.push_back(r.size()); });
        f->setEditore([this](frmRECORD &e) {
            // The mode is logged as it is when the editor opens, for example "NUOV" for New and
            // "MODI" for Edit.
            aperti.push_back(m1().ModoArchivio);
            if (editore)
                editore(e);
            else
                e.cmdAnnulla_Click();
        });
        return *f;
    }
    QString cella(int riga, int colonna) const
    {
        return f->modello->data(f->modello->index(riga, colonna), Qt::DisplayRole).toString();
    }
    // Writes the signs into boxes 2 to 14; `segni` must hold at least 13 characters.
    static void scriviSegni(frmRECORD &e, const char *segni)
    {
        for (int k = 0; k < 13; ++k)
            e.txtPro[std::size_t(2 + k)]->setText(QString(QLatin1Char(segni[k])));
    }

    DialoghiScriptati dialoghi;
    std::unique_ptr<frmARCHIVIO> f;
    std::function<void(frmRECORD &)> editore;
    QStringList aperti;
    std::vector<std::size_t> stampate;
};

TEST_F(FinestraArchivio, UnArchivioVuotoSiApreConZero)
{
    apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("MIRALBENTO 13 - Archivio Colonne Vincenti   ( 0 )"));
    // With no rows, every button that needs a current record is disabled; only New and Exit stay
    // active.
    for (QPushButton *b : {f->cmdPri, f->cmdPrec, f->cmdSucc, f->cmdUlt, f->cmdVaiAnno, f->cmdModifica,
                           f->cmdCancella, f->cmdStampa})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(f->cmdNuova->isEnabled());
    EXPECT_TRUE(f->cmdEsci->isEnabled());
    EXPECT_EQ(f->rigaCorrente(), -1);
    f->cmdModifica_Click(); // nothing to edit: no editor
    EXPECT_TRUE(aperti.isEmpty());
}

TEST_F(FinestraArchivio, LaGrigliaInOrdineNumericoEUltimaRigaScelta)
{
    // Contest 10 is inserted before contest 2, yet the grid lists 2 first, so rows are ordered by
    // contest as a number rather than as text.
    aggiungi("2025-2026", "10", "1111111111111", "ABC");
    aggiungi("2025-2026", "2", "2222222222222", "BOC");
    apri();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("MIRALBENTO 13 - Archivio Colonne Vincenti   ( 2 )"));
    EXPECT_EQ(cella(0, 1), QStringLiteral("2"));
    EXPECT_EQ(cella(1, 1), QStringLiteral("10"));
    // On opening, the last row is the current one, and the label describes it: its season, contest
    // and series.
    EXPECT_EQ(f->rigaCorrente(), 1);
    EXPECT_EQ(f->lblRecord->text(),
              QStringLiteral("Stagione 2025-2026     -     Concorso 10     -     Serie ABC"));
    // Column 1 holds the contest and column 2 the first sign.
    EXPECT_EQ(f->modello->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Segno1"));
}

TEST_F(FinestraArchivio, PSullaPrimaESSullUltimaNonFannoNulla)
{
    aggiungi("2025-2026", "1", "1111111111111");
    aggiungi("2025-2026", "2", "1111111111111");
    aggiungi("2025-2026", "3", "1111111111111");
    apri();
    // Next moves from the last row to 2, which is where it already was, so Next on the last row
    // does nothing.
    f->cmdSucc_Click();
    EXPECT_EQ(f->rigaCorrente(), 2);
    f->cmdPrec_Click();
    EXPECT_EQ(f->rigaCorrente(), 1);
    f->cmdPri_Click();
    // Previous on row 0 stays on row 0.
    f->cmdPrec_Click();
    EXPECT_EQ(f->rigaCorrente(), 0);
    f->cmdUlt_Click();
    EXPECT_EQ(f->rigaCorrente(), 2);
}

// Nessun pulsante predefinito: Invio nella griglia non fa nulla, Invio su un
// pulsante preme quel pulsante.
TEST_F(FinestraArchivio, InvioPremeSoloIlPulsanteConIlFuoco)
{
    frmARCHIVIO &w = apri();
    // The window must be shown for focus and key events to reach its widgets.
    w.show();
    w.dtaGrid->setFocus();
    QTest::keyClick(w.dtaGrid, Qt::Key_Return);
    EXPECT_TRUE(aperti.isEmpty());
    EXPECT_TRUE(w.isVisible());
    w.cmdNuova->setFocus();
    QTest::keyClick(w.cmdNuova, Qt::Key_Return);
    EXPECT_EQ(aperti, QStringList{QStringLiteral("NUOV")});
}

TEST_F(FinestraArchivio, VaiCercaLaStagione)
{
    aggiungi("2024-2025", "1", "1111111111111");
    aggiungi("2025-2026", "3", "1111111111111");
    aggiungi("2025-2026", "4", "1111111111111");
    apri();
    struct Caso {
        std::optional<QString> risposta;
        int riga;
    };
    // The two seasons "2025-2026" and "2025" land on row 1, the first 2025-2026 record. "25", a
    // cancel and empty text all leave the selection on row 0, where cmdPri put it.
    const Caso casi[] = {{QStringLiteral("2025-2026"), 1}, {QStringLiteral("2025"), 1},
                         {QStringLiteral("25"), 0},        {std::nullopt, 0},
                         {QString(), 0}};
    for (const Caso &c : casi) {
        f->cmdPri_Click();
        dialoghi.testo(c.risposta);
        f->cmdVaiAnno_Click();
        EXPECT_EQ(f->rigaCorrente(), c.riga) << (c.risposta ? c.risposta->toStdString() : "cancel");
        // The proposed season is "2025-2026" whatever the answer was.
        EXPECT_EQ(dialoghi.ultima().predefinitoTesto, QStringLiteral("2025-2026"));
        EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("Scelta Anno"));
    }
}

// The program sets no clock of its own: the default comes from today's date.
TEST_F(FinestraArchivio, VaiSenzaOrologioDiProva)
{
    aggiungi("2025-2026", "3", "1111111111111");
    apri();
    // Removes the test clock. The expected default is then built from the current year; in 2027,
    // for example, it is "2026-2027".
    m1().oggi = nullptr;
    dialoghi.testo(std::nullopt);
    f->cmdVaiAnno_Click();
    const int anno = QDate::currentDate().year();
    EXPECT_EQ(dialoghi.ultima().predefinitoTesto, QStringLiteral("%1-%2").arg(anno - 1).arg(anno));
}

// Inserted 10 first and 2 after: the second row is contest 10, and editing
// it changes that record.
TEST_F(FinestraArchivio, ModificaLaRigaSceltaPerChiave)
{
    aggiungi("2025-2026", "10", "1111111111111");
    aggiungi("2025-2026", "2", "2222222222222");
    apri();
    // After sorting, row 1 is contest 10, the record inserted first.
    f->selezionaRiga(1);
    editore = [](frmRECORD &e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Archivio - Modifica Colonna 10 del 2025-2026"));
        EXPECT_EQ(e.txtPro[2]->text(), QStringLiteral("1"));
        scriviSegni(e, "XXXXXXXXXXXXX");
        e.cmdOK_Click();
    };
    f->cmdModifica_Click();
    EXPECT_EQ(aperti, QStringList{QStringLiteral("MODI")});
    EXPECT_EQ(m1().ModoArchivio, QStringLiteral("MODI"));
    // The row shows the new signs and measures without a reload.
    EXPECT_EQ(cella(1, 2), QStringLiteral("X"));
    EXPECT_EQ(cella(1, 19), QStringLiteral("13")); // SX
    EXPECT_EQ(cella(1, 18), QStringLiteral("0"));  // S1
    EXPECT_EQ(f->rigaCorrente(), 1);
    // Contest 2 keeps its signs. Contest 10 holds the new ones, and its SX measure has been
    // recomputed to 13.
    const auto r = righe();
    EXPECT_EQ(r[0].record.colonna(), QStringLiteral("2222222222222"));
    EXPECT_EQ(r[1].record.colonna(), QStringLiteral("XXXXXXXXXXXXX"));
    EXPECT_EQ(r[1].record.misure.SX, 13);
}

TEST_F(FinestraArchivio, NuovaECancellaRicaricanoEScelgonoLUltima)
{
    aggiungi("2025-2026", "2", "2222222222222");
    // From this entry, the New editor proposes "7 " as its contest.
    m1().Partite[16] = QStringLiteral("7 12/12/2026");
    apri();
    editore = [](frmRECORD &e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Archivio - Nuova Colonna 2"));
        EXPECT_EQ(e.txtPro[1]->text(), QStringLiteral("7 "));
        EXPECT_EQ(e.cboSerie->currentText(), QStringLiteral("ABC"));
        EXPECT_FALSE(e.cmdOK->isEnabled());
        e.txtPro[0]->setText(QStringLiteral("2025-2026"));
        scriviSegni(e, "1X21X21X21X21");
        e.txtPro[16]->setText(QStringLiteral("No"));
        // setText raises no focus event, so the focus-loss handler is called by hand. Only after
        // Post is set and checked does OK become enabled.
        e.txtPro_LostFocus(16);
        EXPECT_TRUE(e.cmdOK->isEnabled());
        e.cmdOK_Click();
    };
    f->cmdNuova_Click();
    // "CLSE" is the mode left by a confirmed save. The grid then reloads, and contest 7 becomes
    // the last and current row.
    EXPECT_EQ(m1().ModoArchivio, QStringLiteral("CLSE"));
    EXPECT_EQ(f->modello->rowCount(), 2);
    EXPECT_EQ(f->rigaCorrente(), 1);
    EXPECT_EQ(cella(1, 1), QStringLiteral("7"));
    EXPECT_EQ(cella(1, 15), QStringLiteral("ABC"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("MIRALBENTO 13 - Archivio Colonne Vincenti   ( 2 )"));

    f->selezionaRiga(0);
    editore = [](frmRECORD &e) {
        // In delete mode, the OK button reads "&Cancella" and the fields are locked.
        EXPECT_EQ(e.cmdOK->text(), QStringLiteral("&Cancella"));
        EXPECT_FALSE(e.txtPro[0]->isEnabled());
        EXPECT_FALSE(e.cboSerie->isEnabled());
        e.cmdOK_Click();
    };
    f->cmdCancella_Click();
    EXPECT_EQ(f->modello->rowCount(), 1);
    // Contest 2 is removed, so the single remaining row is contest 7, and it is selected.
    EXPECT_EQ(cella(0, 1), QStringLiteral("7"));
    EXPECT_EQ(f->rigaCorrente(), 0);
}

TEST_F(FinestraArchivio, AnnullaNonRicaricaNulla)
{
    aggiungi("2025-2026", "2", "2222222222222");
    apri();
    f->selezionaRiga(0);
    // Written behind the window: only a reload would show it.
    aggiungi("2025-2026", "3", "2222222222222");
    // The default hook cancels, which clears the mode and skips the reload, so the row written
    // behind the window stays hidden.
    f->cmdNuova_Click();
    EXPECT_EQ(m1().ModoArchivio, QString());
    EXPECT_EQ(f->modello->rowCount(), 1);
}

TEST_F(FinestraArchivio, SiCancellaAncheUnRecordMalformato)
{
    Database db;
    ASSERT_TRUE(db.apri(percorsoArchivio(cartella.path())));
    // A short season and a NULL contest still produce a grid row, and that row can still be
    // deleted.
    ASSERT_TRUE(db.esegui(QStringLiteral("INSERT INTO ColonneVincenti (Anno, Conc, Segno1) VALUES ('25', NULL, '1')")));
    apri();
    ASSERT_EQ(f->modello->rowCount(), 1);
    editore = [](frmRECORD &e) { e.cmdOK_Click(); };
    f->cmdCancella_Click();
    EXPECT_EQ(f->modello->rowCount(), 0);
    EXPECT_TRUE(righe().empty());
}

TEST_F(FinestraArchivio, StampaPassaTutteLeRighe)
{
    // i % 99 + 1 maps 1..81 to the distinct contests 2..82.
    for (int i = 1; i <= 81; ++i)
        aggiungi("2025-2026", QByteArray::number(i % 99 + 1).constData(), "1111111111111");
    apri();
    f->cmdStampa_Click();
    ASSERT_EQ(stampate.size(), 1u);
    // The print callback runs once, with all 81 rows.
    EXPECT_EQ(stampate[0], 81u);
}

// ---- the editor alone

class Editore : public ArchivioDiProva {
protected:
    frmRECORD &apri(const char *modo, std::optional<RigaArchivio> riga = std::nullopt)
    {
        m1().ModoArchivio = QString::fromLatin1(modo);
        e = std::make_unique<frmRECORD>(dialoghi, archivio, std::move(riga), 0);
        // Showing and activating the editor lets focus moves and key clicks work as they would for
        // a user.
        e->show();
        QApplication::setActiveWindow(e.get());
        return *e;
    }
    void TearDown() override
    {
        e.reset();
        EXPECT_TRUE(dialoghi.scriptEsaurito());
    }
    DialoghiScriptati dialoghi;
    std::unique_ptr<frmRECORD> e;
};

TEST_F(Editore, LeMappeDeiTasti)
{
    apri("NUOV");
    struct Caso {
        char tasto;
        const char *testo;
        bool avanti;
    };
    // 'x', '3' and 'X' all give X, while '1' and '-' are kept. Each accepted key moves the focus
    // on to box 6. '0' and 'a' are refused: the box stays empty and keeps the focus.
    const Caso casi[] = {{'x', "X", true}, {'3', "X", true}, {'X', "X", true}, {'1', "1", true},
                         {'-', "-", true}, {'0', "", false}, {'a', "", false}};
    for (const Caso &c : casi) {
        e->txtPro[5]->clear();
        e->txtPro[5]->setFocus();
        QTest::keyClick(e->txtPro[5], c.tasto);
        EXPECT_EQ(e->txtPro[5]->text(), QString::fromLatin1(c.testo)) << c.tasto;
        EXPECT_EQ(QApplication::focusWidget() == e->txtPro[6], c.avanti) << c.tasto;
    }
    // 's' and 'S' give "Si", and 'N' gives "No". After 'q' the box reads "Si", the value left
    // there by the previous key.
    const std::pair<char, const char *> post[] = {{'s', "Si"}, {'N', "No"}, {'S', "Si"}, {'q', "Si"}};
    for (const auto &[tasto, testo] : post) {
        e->txtPro[16]->setFocus();
        QTest::keyClick(e->txtPro[16], tasto);
        EXPECT_EQ(e->txtPro[16]->text(), QString::fromLatin1(testo)) << tasto;
    }
}

// The keys of a user who fills a new record in the natural order and
// confirms with Enter; each key goes to the box that has the focus.
TEST_F(Editore, UnaColonnaNuovaScrittaDaTastieraVieneMemorizzata)
{
    apri("NUOV");
    auto tasti = [](const QString &t) {
        for (QChar c : t) {
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
            // Events are processed after each key, so a focus move made by the editor is in place
            // before the next key arrives.
            QCoreApplication::processEvents();
        }
    };
    auto tasto = [](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QCoreApplication::processEvents();
    };
    ASSERT_TRUE(e->txtPro[2]->hasFocus());
    // The thirteen keys fill boxes 2 to 14, with '3' stored as X. The focus then jumps to the
    // season box.
    tasti(QStringLiteral("1x2-31X21x2-1"));
    ASSERT_TRUE(e->txtPro[0]->hasFocus());
    tasti(QStringLiteral("2025-2026"));
    tasto(Qt::Key_Tab);
    tasti(QStringLiteral("14"));
    tasto(Qt::Key_Tab);
    // The second Tab skips the series list and reaches the Post box.
    tasto(Qt::Key_Tab);
    ASSERT_TRUE(e->txtPro[16]->hasFocus());
    // The Post key also moves the focus on to OK, so Return confirms.
    tasti(QStringLiteral("s"));
    EXPECT_TRUE(e->cmdOK->hasFocus());
    tasto(Qt::Key_Return);

    EXPECT_EQ(m1().ModoArchivio, QStringLiteral("CLSE"));
    EXPECT_EQ(e->result(), int(QDialog::Accepted));
    const auto r = righe();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].record.Anno, QStringLiteral("2025-2026"));
    EXPECT_EQ(r[0].record.Conc, QStringLiteral("14"));
    EXPECT_EQ(r[0].record.Serie, QStringLiteral("ABC"));
    EXPECT_EQ(r[0].record.Post, QStringLiteral("Si"));
    // The typed "1x2-31X21x2-1" is stored as "1X2-X1X21X2-1".
    EXPECT_EQ(r[0].record.colonna(), QStringLiteral("1X2-X1X21X2-1"));
}

// A sign box clicked while it has the focus keeps its sign unselected; a
// sign refused by the length limit leaves the focus where it is. The Post
// box takes its key whatever is selected.
TEST_F(Editore, UnTastoRifiutatoNonSpostaIlFuoco)
{
    apri("NUOV");
    // The accepted '1' moves the focus to box 3, and Backtab returns it to box 2.
    QTest::keyClick(e->txtPro[2], Qt::Key_1);
    QTest::keyClick(e->txtPro[3], Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(e->txtPro[2]->hasFocus());
    QCoreApplication::processEvents();
    QTest::mouseClick(e->txtPro[2], Qt::LeftButton);
    QTest::keyClick(e->txtPro[2], Qt::Key_2);
    EXPECT_EQ(e->txtPro[2]->text(), QStringLiteral("1"));
    EXPECT_TRUE(e->txtPro[2]->hasFocus());

    e->txtPro[16]->setFocus();
    QTest::keyClick(e->txtPro[16], Qt::Key_N);
    e->txtPro[16]->setFocus();
    QCoreApplication::processEvents();
    QTest::mouseClick(e->txtPro[16], Qt::LeftButton);
    QTest::keyClick(e->txtPro[16], Qt::Key_S);
    EXPECT_EQ(e->txtPro[16]->text(), QStringLiteral("Si"));
    EXPECT_FALSE(e->txtPro[16]->hasFocus());
}

TEST_F(Editore, LaVerificaFermaPrimaDiScrivere)
{
    apri("NUOV");
    // The first attempt has a truncated season and no contest. Validation shows an exclamation
    // message, the mode stays "NUOV" and nothing is written.
    e->txtPro[0]->setText(QStringLiteral("2025-202"));
    for (int k = 2; k <= 14; ++k)
        e->txtPro[std::size_t(k)]->setText(QStringLiteral("1"));
    e->txtPro[16]->setText(QStringLiteral("Si"));
    dialoghi.risposta(Risposta::OK);
    e->cmdOK_Click();
    EXPECT_EQ(dialoghi.ultima().testo, kDatiConcorsoArchivio);
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Esclamazione);
    EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("MIRALBENTO 13"));
    EXPECT_EQ(m1().ModoArchivio, QStringLiteral("NUOV"));
    EXPECT_TRUE(righe().empty());

    // A new record keeps Serie "ABC" when the list is untouched.
    e->txtPro[0]->setText(QStringLiteral("2025-2026"));
    e->txtPro[1]->setText(QStringLiteral("7"));
    e->cmdOK_Click();
    EXPECT_EQ(m1().ModoArchivio, QStringLiteral("CLSE"));
    const auto r = righe();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].record.Serie, QStringLiteral("ABC"));
    EXPECT_EQ(r[0].record.Conc, QStringLiteral("7"));
}

TEST_F(Editore, EscRispondeComeAnnulla)
{
    // Edit mode for row 1, using a series code "XYZ".
    apri("MODI", RigaArchivio{1, recordArchivio(QStringLiteral("2025-2026"), QStringLiteral("4"), "1111111111111",
                                                 QStringLiteral("XYZ"), QStringLiteral("Si"))});
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Archivio - Modifica Colonna 4 del 2025-2026"));
    // A code the list does not offer is kept, not replaced by another.
    EXPECT_EQ(e->cboSerie->currentText(), QStringLiteral("XYZ"));
    // Box 15 stays empty here.
    EXPECT_EQ(e->txtPro[15]->text(), QString());
    // Esc clears the mode and rejects the dialog, exactly as Cancel does.
    QTest::keyClick(e.get(), Qt::Key_Escape);
    EXPECT_EQ(m1().ModoArchivio, QString());
    EXPECT_EQ(e->result(), int(QDialog::Rejected));
}

} // namespace
} // namespace mb13::test
