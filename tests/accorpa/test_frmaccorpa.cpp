// The merge window, and the merge toggle as the user reaches it from the main
// window's menu and toolbar.
#include "../finestre/ambiente.h"
#include "cablaggio.h"
#include "frmaccorpa.h"
#include "stadi_comandi.h"
#include "supporto.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace mb13::test {
namespace {

// The five columns merge into 3 records, so the ratio 5/3 shows as "1,67".
const QStringList kCinque = {QStringLiteral("1111111111111"), QStringLiteral("X111111111111"),
                             QStringLiteral("1X11111111111"), QStringLiteral("2X11111111111"),
                             QStringLiteral("2X11111111112")};

class Accorpamento : public FinestraConCartella {
protected:
    // Each test starts with an empty merge table and these five columns, and the main window is
    // synchronised with that state before any command runs.
    void SetUp() override
    {
        FinestraConCartella::SetUp();
        creaAccorpa(cartella.path());
        preparaRidotto(kCinque);
        finestra->sincronizza();
    }
    // Path of the merge table inside the test folder.
    QString percorso() const { return QDir(cartella.path()).filePath(QStringLiteral("Accorpa.mdb")); }
    bool visibile(Voce v) const { return finestra->azione(v)->isVisible(); }
    QString testo(Voce v) const { return finestra->azione(v)->text(); }
};

TEST_F(Accorpamento, WindowBeforeTheMerge)
{
    frmACCORPA w(dialoghi, finestra->progresso());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Prova - Accorpa Colonne"));
    // Before a merge the result labels are hidden and the value fields are empty.
    for (QLabel *l : {w.lbl1, w.lbl2, w.lbl3, w.lbl4})
        EXPECT_TRUE(l->isHidden()) << l->objectName().toStdString();
    for (QLabel *l : {w.lblTotColRid, w.lblTotColAcc, w.lblRapp, w.lblTempo})
        EXPECT_EQ(l->text(), QString());
    EXPECT_TRUE(w.cmdAccorpa->isEnabled());
    EXPECT_TRUE(w.cmdAccorpa->isDefault());
    EXPECT_EQ(w.cmdAccorpa->text(), QStringLiteral("A&ccorpa"));
    EXPECT_EQ(w.cmdAnnulla->text(), QStringLiteral("&Annulla"));
}

// Through the menu: the window merges once and shows what it did; the main
// window shows the merged stage while the window is still open.
TEST_F(Accorpamento, MenuCommandOpensTheWindowThatMerges)
{
    // risposta is called with each modal window shown, so the test clicks inside it while it is
    // open.
    risposta = [this](QDialog &d) {
        auto &w = static_cast<frmACCORPA &>(d);
        w.cmdAccorpa_Click();
        for (QLabel *l : {w.lbl1, w.lbl2, w.lbl3, w.lbl4})
            EXPECT_FALSE(l->isHidden()) << l->objectName().toStdString();
        EXPECT_EQ(w.lbl1->text(), QStringLiteral("Colonne Sistema Ridotto : "));
        EXPECT_EQ(w.lblTotColRid->text(), QStringLiteral("5"));
        EXPECT_EQ(w.lblTotColAcc->text(), QStringLiteral("3"));
        EXPECT_EQ(w.lblRapp->text(), QStringLiteral("1,67"));
        EXPECT_EQ(w.lblTempo->text(), QStringLiteral("00:00:00"));
        EXPECT_FALSE(w.cmdAccorpa->isEnabled());
        EXPECT_EQ(w.cmdAnnulla->text(), QStringLiteral("&Chiudi"));
        EXPECT_EQ(testo(Voce::mnuAccorpa), QStringLiteral("Dis&accorpa"));
        EXPECT_EQ(finestra->pannelloStatoRid(8)->text(), QStringLiteral("Accorpate: 3"));

        // A second click does not merge again.
        QFile::remove(percorso());
        w.cmdAccorpa_Click();
        EXPECT_EQ(m1().NumColAccorpate, 3);
    };
    finestra->comandi().esegui(Voce::mnuAccorpa);
    // Exactly one modal window, the merge window, was opened.
    EXPECT_EQ(modali, std::vector<QString>{QStringLiteral("frmACCORPA")});
    EXPECT_EQ(m1().NumColAccorpate, 3);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova"));
    EXPECT_EQ(testo(Voce::mnuAccorpa), QStringLiteral("Dis&accorpa"));
    EXPECT_FALSE(visibile(Voce::tmAccorpa));
    EXPECT_TRUE(visibile(Voce::tmDisaccorpa));
    EXPECT_TRUE(finestra->azione(Voce::tmDisaccorpa)->isEnabled());
    EXPECT_EQ(finestra->pannelloStatoRid(8)->text(), QStringLiteral("Accorpate: 3"));
    EXPECT_EQ(finestra->pannelloStatoRid(2)->text(), QStringLiteral("Colonne: 5"));
    EXPECT_EQ(m1().NumSchedine, 1);
    // A successful merge shows no message box.
    EXPECT_TRUE(dialoghi.chiamate().empty());
}

// Closing the window without merging changes nothing.
TEST_F(Accorpamento, ClosingBeforeTheMergeChangesNothing)
{
    // One record in the table must survive the cancelled window.
    riempiAccorpa(percorso(), 1);
    risposta = [](QDialog &d) { static_cast<frmACCORPA &>(d).cmdAnnulla_Click(); };
    finestra->comandi().esegui(Voce::mnuAccorpa);
    EXPECT_EQ(m1().NumColAccorpate, 0);
    EXPECT_EQ(testo(Voce::mnuAccorpa), QStringLiteral("&Accorpa Colonne"));
    EXPECT_TRUE(visibile(Voce::tmAccorpa));
    EXPECT_EQ(finestra->pannelloStatoRid(8)->text(), QString());
    EXPECT_EQ(LeggiAccorpa(percorso())->size(), 1u);
}

// The toolbar: the merge button opens the window, the unmerge button that
// replaces it undoes the merge, with its notice; the table is left as it was.
TEST_F(Accorpamento, ToolbarButtonsMergeAndUnmerge)
{
    risposta = [](QDialog &d) { static_cast<frmACCORPA &>(d).cmdAccorpa_Click(); };
    finestra->azione(Voce::tmAccorpa)->trigger();
    ASSERT_EQ(m1().NumColAccorpate, 3);
    EXPECT_EQ(m1().NumSchedine, 1);

    // Answers OK to the notice the unmerge shows.
    dialoghi.risposta(Risposta::OK);
    finestra->azione(Voce::tmDisaccorpa)->trigger();
    // The unmerge runs without a window, so the modal count stays at the one from the merge.
    EXPECT_EQ(modali.size(), 1u); // no window for the unmerge
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Colonne disaccorpate"));
    EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("Prova"));
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Informazione);
    EXPECT_EQ(m1().NumColAccorpate, 0);
    EXPECT_EQ(m1().Modificato, 0);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova"));
    EXPECT_EQ(testo(Voce::mnuAccorpa), QStringLiteral("&Accorpa Colonne"));
    EXPECT_TRUE(visibile(Voce::tmAccorpa));
    EXPECT_FALSE(visibile(Voce::tmDisaccorpa));
    EXPECT_EQ(finestra->pannelloStatoRid(8)->text(), QString());
    EXPECT_EQ(finestra->pannelloStatoRid(2)->text(), QStringLiteral("Colonne: 5"));
    EXPECT_EQ(m1().NumSchedine, 2);
    EXPECT_EQ(m1().RestoSchedine, 1);
    // Unmerging leaves the three merged records in the table.
    EXPECT_EQ(LeggiAccorpa(percorso())->size(), 3u);

    // The menu merges again after the unmerge.
    finestra->comandi().esegui(Voce::mnuAccorpa);
    // risposta still clicks merge, so opening the window again through the menu merges once more.
    EXPECT_EQ(modali.size(), 2u);
    EXPECT_EQ(m1().NumColAccorpate, 3);
}

// A merge of no column does nothing at all: no table, no ratio, no stage.
TEST_F(Accorpamento, WindowWithoutReducedColumnsDoesNothing)
{
    preparaRidotto({});
    finestra->sincronizza();
    riempiAccorpa(percorso(), 2);
    frmACCORPA w(dialoghi, finestra->progresso());
    // With no columns the click shows no result, keeps "&Annulla", reports nothing and leaves the
    // two old records.
    w.cmdAccorpa_Click();
    EXPECT_TRUE(w.lbl3->isHidden());
    EXPECT_EQ(w.lblRapp->text(), QString());
    EXPECT_EQ(w.cmdAnnulla->text(), QStringLiteral("&Annulla"));
    EXPECT_EQ(m1().NumColAccorpate, 0);
    EXPECT_TRUE(dialoghi.chiamate().empty());
    EXPECT_EQ(LeggiAccorpa(percorso())->size(), 2u);
}

// A table that cannot be written is reported, and the window may try again.
TEST_F(Accorpamento, WindowReportsATableThatCannotBeWritten)
{
    // Removing the table file makes the write fail.
    ASSERT_TRUE(QFile::remove(percorso()));
    frmACCORPA w(dialoghi, finestra->progresso());
    dialoghi.risposta(Risposta::OK);
    w.cmdAccorpa_Click();
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    EXPECT_TRUE(dialoghi.ultima().testo.startsWith(QStringLiteral("Impossibile scrivere il database ")));
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Critica);
    EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("Prova"));
    EXPECT_EQ(m1().NumColAccorpate, 0);
    // After the failure the window is as before a merge, so the user can try again.
    EXPECT_TRUE(w.cmdAccorpa->isEnabled());
    EXPECT_EQ(w.cmdAnnulla->text(), QStringLiteral("&Annulla"));
    EXPECT_TRUE(w.lbl1->isHidden());

    // Once the table exists again, the same window merges normally.
    creaAccorpa(cartella.path());
    w.cmdAccorpa_Click();
    EXPECT_EQ(m1().NumColAccorpate, 3);
    EXPECT_EQ(w.lblRapp->text(), QStringLiteral("1,67"));
}

} // namespace
} // namespace mb13::test
