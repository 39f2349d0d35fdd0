// The editor of the table of teams, driven through its handlers.

#include "dialoghi_scriptati.h"
#include "frmsquadre.h"
#include "qt_gtest.h"
#include "squadre.h"
#include "supporto.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace mb13;
using mb13::test::DialoghiScriptati;

namespace {

// Each test gets a program folder and a scripted dialog service; righeFile decodes the teams file
// line by line as the options test does.
class Squadre : public mb13::test::CartellaProgramma {
protected:
    QStringList righeFile() const
    {
        QStringList l;
        for (const QByteArray &r : contenuto(m1().FileSquadre).split('\n')) {
            if (!r.isEmpty())
                l << cp1252::decodifica(r.chopped(1));
        }
        return l;
    }
    // tra adds the quotes each line of the file has; riempito pads with blanks on the right to the
    // 15 characters of a name.
    static QString tra(const QString &s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
    static QString riempito(const QString &s) { return s.leftJustified(15); }

    DialoghiScriptati dialoghi;
};

TEST_F(Squadre, LooksAsDesignedAndLoadsTheTable)
{
    // Positions 1 to 74 run through the four groups in order.
    for (int n = 1; n <= 74; ++n)
        m1().Squadre[n] = QStringLiteral("TEAM %1").arg(n);
    frmSQUADRE f(dialoghi);
    EXPECT_EQ(f.objectName(), QStringLiteral("frmSQUADRE"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("MIRALBENTO 13 - Squadre"));
    EXPECT_EQ(f.fraSerieA->title(), QStringLiteral("Serie A"));
    EXPECT_EQ(f.Frame2->title(), QStringLiteral("Serie B"));
    EXPECT_EQ(f.Frame3->title(), QStringLiteral("Serie C1 - Girone A"));
    EXPECT_EQ(f.Frame1->title(), QStringLiteral("Serie C1 - Girone B"));
    EXPECT_EQ(f.cmdOK->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(f.cmdOK->isDefault());
    EXPECT_EQ(f.cmdAnnulla->text(), QStringLiteral("&Annulla"));
    EXPECT_EQ(f.fraSerieA->findChildren<QLineEdit *>().size(), 18);
    EXPECT_EQ(f.Frame2->findChildren<QLineEdit *>().size(), 20);
    EXPECT_EQ(f.Frame3->findChildren<QLineEdit *>().size(), 18);
    EXPECT_EQ(f.Frame1->findChildren<QLineEdit *>().size(), 18);

    // casella maps a running position onto its group: 1–18 Serie A, 19–38 Serie B, 39–56 C1 group
    // A, 57–74 C1 group B, so casella(40) is txtSerieC1A[2].
    EXPECT_EQ(f.casella(1), f.txtSerieA[1]);
    EXPECT_EQ(f.casella(18), f.txtSerieA[18]);
    EXPECT_EQ(f.casella(19), f.txtSerieB[1]);
    EXPECT_EQ(f.casella(38), f.txtSerieB[20]);
    EXPECT_EQ(f.casella(39), f.txtSerieC1A[1]);
    EXPECT_EQ(f.casella(56), f.txtSerieC1A[18]);
    EXPECT_EQ(f.casella(57), f.txtSerieC1B[1]);
    EXPECT_EQ(f.casella(74), f.txtSerieC1B[18]);
    for (int n = 1; n <= 74; ++n) {
        EXPECT_EQ(f.casella(n)->maxLength(), 15);
        // Loaded names are shown padded to 15.
        EXPECT_EQ(f.casella(n)->text(), riempito(QStringLiteral("TEAM %1").arg(n))) << "position " << n;
    }
}

TEST_F(Squadre, AllBlankGetsThePlaceholders)
{
    frmSQUADRE f(dialoghi); // a table that holds no names: 15 blanks each
    EXPECT_EQ(f.casella(1)->text(), QString(15, QLatin1Char(' ')));
    // Each blank box is replaced by "SQUADRA n", after its position: unpadded in the file, padded
    // to 15 in memory.
    f.cmdOK_Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    QStringList attese;
    for (int n = 1; n <= 74; ++n)
        attese << tra(QStringLiteral("SQUADRA %1").arg(n));
    EXPECT_EQ(righeFile(), attese);
    EXPECT_EQ(m1().Squadre[7].testo(), riempito(QStringLiteral("SQUADRA 7")));
    EXPECT_EQ(m1().Squadre[74].testo(), riempito(QStringLiteral("SQUADRA 74")));
    EXPECT_TRUE(dialoghi.chiamate().empty());
}

TEST_F(Squadre, TypedNamesAreUpperCaseAndKeepTheirPaddingOnceLoaded)
{
    for (int n = 1; n <= 74; ++n)
        m1().Squadre[n] = QStringLiteral("TEAM %1").arg(n);
    {
        frmSQUADRE f(dialoghi);
        // Typed names are turned to upper case on OK; "Ì" is stored as the Windows-1252 byte 0xCC.
        f.casella(5)->setText(QStringLiteral("forlì"));
        // A box holding only blanks counts as empty and gets its placeholder.
        f.casella(40)->setText(QStringLiteral("   ")); // only blanks: empty
        f.cmdOK_Click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    QStringList l = righeFile();
    ASSERT_EQ(l.size(), 74);
    EXPECT_EQ(l[4], tra(QStringLiteral("FORLÌ")));
    EXPECT_EQ(l[39], tra(QStringLiteral("SQUADRA 40")));
    // Names left untouched keep the padding they were loaded with.
    EXPECT_EQ(l[0], tra(riempito(QStringLiteral("TEAM 1")))); // loaded: padded as it stood
    EXPECT_TRUE(contenuto(m1().FileSquadre).contains("\r\n\"FORL\xCC\"\r\n"));

    // Opened again, the name shows its padding and a second "&OK" writes it so.
    frmSQUADRE g(dialoghi);
    // Memory now holds the name padded, so the box shows the padding and a second OK writes it
    // that way.
    EXPECT_EQ(g.casella(5)->text(), QStringLiteral("FORLÌ          "));
    g.cmdOK_Click();
    l = righeFile();
    EXPECT_EQ(l[4], tra(QStringLiteral("FORLÌ          ")));
    EXPECT_EQ(l[39], tra(riempito(QStringLiteral("SQUADRA 40"))));
}

TEST_F(Squadre, BoxesTakeFifteenCharactersAndSelectThemOnEntry)
{
    frmSQUADRE f(dialoghi);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QLineEdit *t = f.txtSerieC1B[3];
    t->clear();
    QTest::keyClicks(t, QStringLiteral("abcdefghijklmnopqrs"));
    // The 15-character limit cuts the typing after "o".
    EXPECT_EQ(t->text(), QStringLiteral("abcdefghijklmno"));

    f.casella(2)->setText(QStringLiteral("ROMA           "));
    f.txtSerieA_GotFocus(2);
    // Entering a box selects all of its text, trailing blanks included.
    EXPECT_EQ(f.casella(2)->selectedText(), QStringLiteral("ROMA           "));
    f.txtSerieB_GotFocus(20);
    EXPECT_EQ(f.txtSerieB[20]->selectedText(), QString(15, QLatin1Char(' ')));
    f.txtSerieC1A_GotFocus(1);
    EXPECT_EQ(f.txtSerieC1A[1]->selectionStart(), 0);
    f.txtSerieC1B_GotFocus(3);
    EXPECT_EQ(f.txtSerieC1B[3]->selectedText(), QStringLiteral("abcdefghijklmno"));
}

TEST_F(Squadre, CancelStoresNothing)
{
    m1().Squadre[1] = QStringLiteral("PRIMA");
    frmSQUADRE f(dialoghi);
    f.show();
    f.casella(1)->setText(QStringLiteral("altra"));
    f.cmdAnnulla_Click();
    EXPECT_FALSE(f.isVisible());
    // Annulla writes no file.
    EXPECT_FALSE(QFile::exists(m1().FileSquadre));
    EXPECT_EQ(m1().Squadre[1].testo(), riempito(QStringLiteral("PRIMA")));
}

TEST_F(Squadre, FailedWriteShowsTheReasonAndStaysOpen)
{
    m1().Squadre[1] = QStringLiteral("PRIMA");
    // A path the save must fail on, as the expectations below require.
    m1().FileSquadre = percorsoImpossibile(QStringLiteral("Squadre.sys"));
    frmSQUADRE f(dialoghi);
    f.show();
    f.casella(1)->setText(QStringLiteral("altra"));
    dialoghi.risposta(Risposta::OK);
    f.cmdOK_Click();
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    EXPECT_TRUE(dialoghi.ultima().testo.startsWith(
        QStringLiteral("Impossibile salvare il file ") + QDir::toNativeSeparators(m1().FileSquadre)));
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Critica);
    EXPECT_TRUE(f.isVisible());
    // A failed write leaves the names in memory as they were.
    EXPECT_EQ(m1().Squadre[1].testo(), riempito(QStringLiteral("PRIMA")));
}

} // namespace
