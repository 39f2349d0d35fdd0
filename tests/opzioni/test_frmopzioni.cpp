// The options dialog, driven through its handlers; no test waits on a modal window.

#include "dialoghi_scriptati.h"
#include "frmopzioni.h"
#include "opzioni.h"
#include "qt_gtest.h"
#include "supporto.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace mb13;
using mb13::test::DialoghiScriptati;
using mb13::test::TipoChiamata;

namespace {

// Each test gets a program folder and a scripted dialog service that records the message boxes and
// folder choosers the form asks for, instead of showing them.
class Opzioni : public mb13::test::CartellaProgramma {
protected:
    void SetUp() override
    {
        CartellaProgramma::SetUp();
        // Indexed like the options: slot 0 is an unused empty string, so valori[i] lines up with
        // txtOpt[i] and m1().Opzioni[i]; slot 7, "S", is the information flag.
        valori = {QString(), QStringLiteral("C:\\Giochi\\Sistemi"), QStringLiteral(".52"), QStringLiteral("3"),
                  QStringLiteral("150"), QStringLiteral("2003-2004"), QStringLiteral("riservato"),
                  QStringLiteral("S")};
        // The name the form puts in the title of its message boxes, checked as "Prova" below.
        m1().NomeSistema = QStringLiteral("Prova");
    }
    // An options file in place, read as start-up reads it.
    void fileEsistente()
    {
        // Writes slots 1 to 7, skipping slot 0, in the options file format, then loads them so the
        // dialog starts from these values in memory.
        scrivi(m1().FileOpzioni, righe(QStringList(valori.begin() + 1, valori.end())));
        ASSERT_TRUE(LeggiOpzioni().ok());
    }
    QStringList righeFile() const
    {
        // Splitting on '\n' leaves an empty piece after the final CRLF, which is skipped;
        // chopped(1) removes each line's '\r' before the Windows-1252 decoding, and the quotes
        // around each value are kept.
        QByteArray b = contenuto(m1().FileOpzioni);
        QStringList l;
        for (const QByteArray &r : b.split('\n')) {
            if (!r.isEmpty())
                l << cp1252::decodifica(r.chopped(1));
        }
        return l;
    }
    // The dialog is shown (not exec'd) so that closing and focus can be observed.
    static void mostra(frmOPZIONI &f)
    {
        f.show();
        // An ASSERT inside a helper returns only from the helper, so a window that never appears
        // is reported but the test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    }

    // Eight slots so that indices 1 to 7 match the box numbers.
    std::array<QString, 8> valori;
    DialoghiScriptati dialoghi;
};

TEST_F(Opzioni, LooksAsDesigned)
{
    fileEsistente();
    // false opens the dialog in normal mode; true, used by the FirstRun tests, starts it from the
    // design values instead.
    frmOPZIONI f(dialoghi, false);
    EXPECT_EQ(f.objectName(), QStringLiteral("frmOPZIONI"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("MIRALBENTO 13 - Opzioni"));
    EXPECT_EQ(f.Label1[1]->text(), QStringLiteral("Cartella dei Sistemi"));
    EXPECT_EQ(f.Label1[2]->text(), QStringLiteral("Costo Colonna (Euro)"));
    EXPECT_EQ(f.Label1[3]->text(), QStringLiteral("Quote Default (1-255)"));
    EXPECT_EQ(f.Label1[4]->text(), QStringLiteral("Default 'Statistiche: Ultime Colonne'"));
    EXPECT_EQ(f.Label1[5]->text(), QStringLiteral("Default \"Statistiche: Ultima Stagione\""));
    // Row 6 has neither label text nor visible box, and box 7 is hidden because chkInfo stands for
    // it.
    EXPECT_TRUE(f.Label1[6]->text().isEmpty());
    EXPECT_TRUE(f.Label1[6]->isHidden());
    EXPECT_EQ(f.Label1[7]->text(), QStringLiteral("Visualizza finestra Informazioni Pronostico all'apertura"));
    EXPECT_EQ(f.chkInfo->text(), QStringLiteral("Si"));
    EXPECT_EQ(f.cmdCerca->text(), QStringLiteral("&Cerca"));
    EXPECT_EQ(f.cmdOK->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(f.cmdOK->isDefault());
    EXPECT_EQ(f.cmdAnnulla->text(), QStringLiteral("&Chiudi"));
    // Lengths match the values they hold: a cost such as ".52", shares up to 255 in three digits,
    // and a season such as "2003-2004", which is nine characters.
    EXPECT_EQ(f.txtOpt[2]->maxLength(), 4);
    EXPECT_EQ(f.txtOpt[3]->maxLength(), 3);
    EXPECT_EQ(f.txtOpt[4]->maxLength(), 4);
    EXPECT_EQ(f.txtOpt[5]->maxLength(), 9);
    EXPECT_TRUE(f.txtOpt[6]->isHidden());
    EXPECT_TRUE(f.txtOpt[7]->isHidden());
    EXPECT_FALSE(f.txtOpt[1]->isHidden());
    // Boxes also carry object names with the index in parentheses.
    EXPECT_EQ(f.findChild<QLineEdit *>(QStringLiteral("txtOpt(3)")), f.txtOpt[3]);

    // Loaded from the options in memory.
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(f.txtOpt[i]->text(), valori[i]) << "box " << i;
    EXPECT_TRUE(f.chkInfo->isChecked());
}

TEST_F(Opzioni, InfoBoxIsTickedOnlyByExactlyS)
{
    // A lower-case "s" leaves the box unticked: the comparison is case-sensitive.
    valori[7] = QStringLiteral("s");
    fileEsistente();
    frmOPZIONI f(dialoghi, false);
    EXPECT_FALSE(f.chkInfo->isChecked());
}

TEST_F(Opzioni, FirstRunStartsFromDesignValues)
{
    frmOPZIONI f(dialoghi, true);
    // opzioniPredefinite is indexed like valori, slot 0 unused.
    const auto p = opzioniPredefinite();
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(f.txtOpt[i]->text(), p[i]) << "box " << i;
    EXPECT_FALSE(f.chkInfo->isChecked());
}

TEST_F(Opzioni, OkWritesTheFolderTrimmedWithoutTrailingSeparator)
{
    fileEsistente();
    // Both separators are tested; the blanks are trimmed first, which exposes the trailing
    // separator so that it can be removed.
    for (const QString &sep : {QStringLiteral("\\"), QStringLiteral("/")}) {
        frmOPZIONI f(dialoghi, false);
        f.txtOpt[1]->setText(QStringLiteral("  C:\\Giochi\\Città") + sep + QStringLiteral("  "));
        f.cmdOK_Click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        const QStringList l = righeFile();
        // One quoted line per option.
        ASSERT_EQ(l.size(), 7);
        EXPECT_EQ(l[0], QStringLiteral("\"C:\\Giochi\\Città\""));
        EXPECT_EQ(m1().Opzioni[1], QStringLiteral("C:\\Giochi\\Città"));
    }
    // On disk "à" is the single Windows-1252 byte 0xE0 and lines end with CRLF.
    EXPECT_TRUE(contenuto(m1().FileOpzioni).startsWith("\"C:\\Giochi\\Citt\xE0\"\r\n"));
    EXPECT_TRUE(dialoghi.chiamate().empty());
}

TEST_F(Opzioni, OkWritesAllBoxesAndTheInfoFlag)
{
    fileEsistente();
    for (const bool spunta : {true, false}) {
        frmOPZIONI f(dialoghi, false);
        // Clearing the hidden box shows that the flag written comes from the check box, not from
        // box 7's text.
        f.txtOpt[7]->clear(); // hidden; taken from the check box
        f.chkInfo->setChecked(spunta);
        f.cmdOK_Click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        const QString s = spunta ? QStringLiteral("S") : QStringLiteral("N");
        EXPECT_EQ(righeFile(), (QStringList{QStringLiteral("\"C:\\Giochi\\Sistemi\""), QStringLiteral("\".52\""),
                                            QStringLiteral("\"3\""), QStringLiteral("\"150\""),
                                            QStringLiteral("\"2003-2004\""), QStringLiteral("\"riservato\""),
                                            QLatin1Char('"') + s + QLatin1Char('"')}));
        EXPECT_EQ(m1().Opzioni[7], s);
    }
}

// Parameters: the box to spoil, the text put in it, and the message the OK must raise.
class OkRifiuta : public Opzioni, public ::testing::WithParamInterface<std::tuple<int, std::string, std::string>> {};

TEST_P(OkRifiuta, KeepsTheDialogOpenAndWritesNothing)
{
    const auto [casella, testo, messaggio] = GetParam();
    fileEsistente();
    const QByteArray prima = contenuto(m1().FileOpzioni);
    frmOPZIONI f(dialoghi, false);
    mostra(f);
    f.txtOpt[casella]->setText(QString::fromStdString(testo));
    // Focus starts on OK, as after a real click, so that its move back to box 3 can be observed.
    f.cmdOK->setFocus();
    // The answer to the expected message box is queued before the click raises it.
    dialoghi.risposta(Risposta::OK);
    f.cmdOK_Click();
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    EXPECT_EQ(dialoghi.ultima().testo, QString::fromStdString(messaggio));
    EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("Prova"));
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Esclamazione);
    EXPECT_TRUE(f.isVisible());
    // Byte for byte the same file, and the value in memory unchanged.
    EXPECT_EQ(contenuto(m1().FileOpzioni), prima);
    EXPECT_EQ(m1().Opzioni[casella], valori[casella]);
    // Only the shares error sends focus back to box 3 and keeps the wrong text in it; the other
    // errors are not checked for focus.
    if (QString::fromStdString(messaggio) == QStringLiteral("Valore Quote errato")) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.txtOpt[3]->hasFocus(); }));
        EXPECT_EQ(f.txtOpt[3]->text(), QString::fromStdString(testo));
    }
}

// Boxes 1 to 5 left empty or blank give the general error; shares of 0, 256 and 300 fall outside
// 1..255; a folder in Greek letters cannot be stored.
INSTANTIATE_TEST_SUITE_P(
    Casi, OkRifiuta,
    ::testing::Values(std::make_tuple(1, std::string("   "), std::string("Errore nei dati! Riprovare")),
                      std::make_tuple(2, std::string(""), std::string("Errore nei dati! Riprovare")),
                      std::make_tuple(3, std::string(""), std::string("Errore nei dati! Riprovare")),
                      std::make_tuple(4, std::string(" "), std::string("Errore nei dati! Riprovare")),
                      std::make_tuple(5, std::string("  "), std::string("Errore nei dati! Riprovare")),
                      std::make_tuple(3, std::string("0"), std::string("Valore Quote errato")),
                      std::make_tuple(3, std::string("300"), std::string("Valore Quote errato")),
                      std::make_tuple(3, std::string("256"), std::string("Valore Quote errato")),
                      // The options file is Windows-1252: this folder would come back as "?".
                      std::make_tuple(1, std::string("C:\\Σύστημα"),
                                      std::string("La cartella dei Sistemi contiene caratteri che il file delle "
                                                  "opzioni non può registrare. Sceglierne un'altra."))));

TEST_F(Opzioni, OkTakesTheWholeNumberOfShares)
{
    fileEsistente();
    frmOPZIONI f(dialoghi, false);
    // The shares are read as a whole number and stored without leading zeros, so "007" becomes
    // "7".
    f.txtOpt[3]->setText(QStringLiteral("007"));
    f.cmdOK_Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(m1().Opzioni[3], QStringLiteral("7"));
}

TEST_F(Opzioni, FirstRunOkSucceedsOnceTheVisibleBoxesAreFilled)
{
    frmOPZIONI f(dialoghi, true);
    mostra(f);
    // Boxes 4 and 5 start with one blank and must be filled; the hidden ones need not.
    dialoghi.risposta(Risposta::OK);
    // On a first run boxes 4 and 5 still hold one blank, so this OK fails and creates no file.
    f.cmdOK_Click();
    EXPECT_EQ(dialoghi.testiMessaggi(), QStringList{QStringLiteral("Errore nei dati! Riprovare")});
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(QFile::exists(m1().FileOpzioni));

    f.txtOpt[4]->setText(QStringLiteral("100"));
    f.txtOpt[5]->setText(QStringLiteral("2003-2004"));
    f.cmdOK_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(dialoghi.chiamate().size(), 1u);
    // Design values for the rest: the folder relative to the program folder, cost "0.5", shares
    // "1", box 6 empty, and "N" because the check box stayed clear.
    EXPECT_EQ(righeFile(),
              (QStringList{QStringLiteral("\"Sistemi\""),
                           QStringLiteral("\"0.5\""), QStringLiteral("\"1\""), QStringLiteral("\"100\""),
                           QStringLiteral("\"2003-2004\""), QStringLiteral("\"\""), QStringLiteral("\"N\"")}));
    EXPECT_EQ(m1().Opzioni[7], QStringLiteral("N"));
}

TEST_F(Opzioni, FirstRunClosedWritesTheDesignValues)
{
    // Three ways out: the Chiudi button, the window's close box and the Escape key; on a first run
    // each must still write the design values.
    for (int modo = 0; modo < 3; ++modo) {
        QFile::remove(m1().FileOpzioni);
        // File and memory are reset so that each pass starts as a fresh first run.
        m1().Opzioni = {};
        frmOPZIONI f(dialoghi, true);
        mostra(f);
        f.txtOpt[2]->setText(QStringLiteral("9")); // not confirmed: not stored
        if (modo == 0)
            f.cmdAnnulla_Click();
        else if (modo == 1)
            f.close(); // the close box
        else
            QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible()) << "way " << modo;
        auto p = opzioniPredefinite();
        p[1] = QStringLiteral("Sistemi"); // the program folder's own, written relative to it
        EXPECT_EQ(contenuto(m1().FileOpzioni), righe(QStringList(p.begin() + 1, p.end()))) << "way " << modo;
        // Memory holds the design cost, not the "9" typed but never confirmed.
        EXPECT_EQ(m1().Opzioni[2], QStringLiteral("0.5"));
    }
}

TEST_F(Opzioni, CloseStoresNothing)
{
    fileEsistente();
    const QByteArray prima = contenuto(m1().FileOpzioni);
    frmOPZIONI f(dialoghi, false);
    mostra(f);
    f.txtOpt[1]->setText(QStringLiteral("altrove"));
    f.chkInfo->setChecked(false);
    f.cmdAnnulla_Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(contenuto(m1().FileOpzioni), prima);
    EXPECT_EQ(m1().Opzioni[1], valori[1]);
}

TEST_F(Opzioni, FailedWriteShowsTheReasonAndStaysOpen)
{
    fileEsistente();
    // A path the save must fail on, as the expectations below require.
    m1().FileOpzioni = percorsoImpossibile(QStringLiteral("Opzioni.sys"));
    frmOPZIONI f(dialoghi, false);
    mostra(f);
    f.txtOpt[2]->setText(QStringLiteral("1"));
    dialoghi.risposta(Risposta::OK);
    f.cmdOK_Click();
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    EXPECT_TRUE(dialoghi.ultima().testo.startsWith(
        QStringLiteral("Impossibile salvare il file ") + QDir::toNativeSeparators(m1().FileOpzioni)));
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Critica);
    EXPECT_TRUE(f.isVisible());
    // A failed write leaves the options in memory as they were, still matching the file.
    EXPECT_EQ(m1().Opzioni[2], valori[2]);
}

TEST_F(Opzioni, LeavingTheSharesBox)
{
    fileEsistente();
    frmOPZIONI f(dialoghi, false);
    const struct {
        const char *scritto;
        const char *dopo;
        bool messaggio;
    } casi[] = {{"012", "12", false}, {"7", "7", false}, {"255", "255", false}, {"1 5", "1", false},
                {"0", "0", true},     {"300", "300", true}, {"", "", true},       {"  ", "  ", true}};
    for (const auto &c : casi) {
        // Clears the recorded calls so each case counts only its own message.
        dialoghi.azzera();
        if (c.messaggio)
            dialoghi.risposta(Risposta::OK);
        f.txtOpt[3]->setText(QString::fromLatin1(c.scritto));
        f.txtOpt_LostFocus(3);
        EXPECT_EQ(f.txtOpt[3]->text(), QString::fromLatin1(c.dopo)) << c.scritto;
        EXPECT_EQ(dialoghi.testiMessaggi(),
                  c.messaggio ? QStringList{QStringLiteral("Valore Quote errato")} : QStringList{})
            << c.scritto;
        if (c.messaggio) {
            EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("Prova"));
            EXPECT_EQ(dialoghi.ultima().icona, Icona::Esclamazione);
        }
    }
    // Other boxes are not checked on leaving.
    dialoghi.azzera();
    // "0" would be a wrong number of shares, but box 2 is not checked on leaving.
    f.txtOpt[2]->setText(QStringLiteral("0"));
    f.txtOpt_LostFocus(2);
    EXPECT_TRUE(dialoghi.chiamate().empty());
}

TEST_F(Opzioni, LeavingTheSharesBoxByTabValidatesIt)
{
    fileEsistente();
    frmOPZIONI f(dialoghi, false);
    mostra(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.txtOpt[3]->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.txtOpt[3]->hasFocus(); }));
    f.txtOpt[3]->setText(QStringLiteral("042"));
    // Tab takes focus away through Qt's own focus events, which must lead to the same check as
    // calling txtOpt_LostFocus directly.
    QTest::keyClick(f.txtOpt[3], Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.txtOpt[3]->text() == QLatin1String("42"); }));
}

TEST_F(Opzioni, KeyFilters)
{
    fileEsistente();
    frmOPZIONI f(dialoghi, false);
    mostra(f);
    const struct {
        int casella;
        const char *tasti;
        const char *risultato;
    } casi[] = {
        {2, "a", ""},      {2, ",", ""},       {2, "1.5", "1.5"},  {2, "1,5x", "15"}, {2, "1 2", "1 2"},
        {2, "12345", "1234"}, {3, "a", ""},    {3, ".", ""},       {3, "1a2b3", "123"}, {3, "1234", "123"},
        {3, " 7", " 7"},   {4, "ab,", "ab,"},  {5, "x.y-z", "x.y-z"}, {1, "a,b.", "a,b."},
    };
    for (const auto &c : casi) {
        QLineEdit *t = f.txtOpt[c.casella];
        t->clear();
        QTest::keyClicks(t, QString::fromLatin1(c.tasti));
        EXPECT_EQ(t->text(), QString::fromLatin1(c.risultato)) << "box " << c.casella << ": " << c.tasti;
    }
    // Backspace always passes.
    f.txtOpt[3]->setText(QStringLiteral("12"));
    // Moves the cursor to the end without selecting, so Backspace deletes only the last digit.
    f.txtOpt[3]->end(false);
    QTest::keyClick(f.txtOpt[3], Qt::Key_Backspace);
    EXPECT_EQ(f.txtOpt[3]->text(), QStringLiteral("1"));
    // Pasting cannot bring in what typing keeps out.
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    f.txtOpt[3]->clear();
    // Ctrl+V with "abc" on the clipboard must leave box 3 empty.
    QTest::keyClick(f.txtOpt[3], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtOpt[3]->text(), QString());
}

TEST_F(Opzioni, EnteringABoxSelectsUpToItsLength)
{
    fileEsistente();
    frmOPZIONI f(dialoghi, false);
    for (int i = 2; i <= 5; ++i) {
        f.txtOpt[i]->deselect();
        // For boxes 2 to 5 the selection starts at 0 and, with these values, covers the whole
        // text; box 1 instead gets its cursor at the start and no selection.
        f.txtOpt_GotFocus(i);
        EXPECT_EQ(f.txtOpt[i]->selectionStart(), 0) << "box " << i;
        EXPECT_EQ(f.txtOpt[i]->selectedText(), valori[i]) << "box " << i;
    }
    f.txtOpt[1]->setCursorPosition(5);
    f.txtOpt_GotFocus(1);
    EXPECT_FALSE(f.txtOpt[1]->hasSelectedText());
    EXPECT_EQ(f.txtOpt[1]->cursorPosition(), 0);
}

TEST_F(Opzioni, SearchUsesTheFolderChooser)
{
    fileEsistente();
    frmOPZIONI f(dialoghi, false);
    // Scripts the folder the chooser returns; std::nullopt below is an empty answer, after which
    // the box keeps its text.
    dialoghi.cartella(QStringLiteral("/dati/Sistemi nuovi"));
    f.cmdCerca_Click();
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    const auto &c = dialoghi.ultima();
    EXPECT_EQ(c.tipo, TipoChiamata::Cartella);
    EXPECT_EQ(c.titolo, QStringLiteral("MIRALBENTO 13 - Cartella dei Sistemi"));
    EXPECT_EQ(c.testo, QStringLiteral("Fare Click sulla cartella desiderata quindi premere OK per confermare "
                                      "oppure Annulla per uscire"));
    // The chooser starts from the box's current text.
    EXPECT_EQ(c.predefinitoTesto, valori[1]);
    EXPECT_EQ(f.txtOpt[1]->text(), QStringLiteral("/dati/Sistemi nuovi"));

    dialoghi.cartella(std::nullopt);
    f.cmdCerca_Click();
    // The second search starts from the folder chosen by the first.
    EXPECT_EQ(dialoghi.ultima().predefinitoTesto, QStringLiteral("/dati/Sistemi nuovi"));
    EXPECT_EQ(f.txtOpt[1]->text(), QStringLiteral("/dati/Sistemi nuovi"));
    // The search changes only the box, never the options in memory.
    EXPECT_EQ(m1().Opzioni[1], valori[1]); // nothing stored before "&OK"
}

} // namespace
