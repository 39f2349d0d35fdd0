/*
 * Tests CasellaTesto, which hooks a QLineEdit so that each typed character passes through a filter
 * function (segnoSchedina, soloCifre or none) that can map it or drop it, while backspace and
 * paste bypass the filter. A character that lands in the box is reported through tastoAccettato
 * after it is inserted. Leaving the box emits uscita once, after the focus has moved, with
 * inVerifica true for the length of that handler.
 */
#include "casella.h"
#include "qt_gtest.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace mb13 {
namespace {

// One parameterised case: the keys typed and the text the box must end with.
struct CasoTasto {
    const char *digitato;
    const char *atteso;
};

class TastiSegno : public ::testing::TestWithParam<CasoTasto> {};

TEST_P(TastiSegno, IlFiltroMappaOScarta)
{
    QWidget w;
    auto *box = new QLineEdit(&w);
    // A limit of 3 characters, so an accepted fourth key is lost.
    box->setMaxLength(3);
    new CasellaTesto(box, segnoSchedina);
    QTest::keyClicks(box, QString::fromLatin1(GetParam().digitato));
    EXPECT_EQ(box->text(), QString::fromLatin1(GetParam().atteso));
}

// Cases: lower-case x is raised to X, 3 maps to X, letters, spaces and dashes are dropped, 12X1
// stops at the limit of 3, and 0 is dropped.
INSTANTIATE_TEST_SUITE_P(Casella, TastiSegno,
                         ::testing::Values(CasoTasto{"1x2", "1X2"}, CasoTasto{"3", "X"},
                                           CasoTasto{"a1 -", "1"}, CasoTasto{"12X1", "12X"},
                                           CasoTasto{"0", ""}));

TEST(Casella, BackspaceEIncollaNonPassanoDalFiltro)
{
    QWidget w;
    auto *box = new QLineEdit(&w);
    new CasellaTesto(box, soloCifre);
    QTest::keyClicks(box, QStringLiteral("12"));
    // Backspace removes the 2 even though the digits filter would never accept it as a character.
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("1"));
}

TEST(Casella, SenzaFiltroPassaOgniTestoAncheIncollato)
{
    QWidget w;
    auto *box = new QLineEdit(&w);
    box->setMaxLength(15);
    // An empty filter lets every character through, spaces and punctuation included, up to the
    // limit of 15.
    new CasellaTesto(box, {});
    QTest::keyClicks(box, QStringLiteral("Roma 3-x!"));
    EXPECT_EQ(box->text(), QStringLiteral("Roma 3-x!"));
    QGuiApplication::clipboard()->setText(QStringLiteral("INTER"));
    // With everything selected the paste replaces the text instead of adding to it.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("INTER"));
}

TEST(Casella, IlTastoAccettatoVieneSegnalatoDopoLInserimento)
{
    QWidget w;
    auto *box = new QLineEdit(&w);
    auto *c = new CasellaTesto(box, segnoSchedina);
    QString visto;
    // The slot reads the box when the signal fires, so seeing X proves the signal comes after the
    // insertion.
    QObject::connect(c, &CasellaTesto::tastoAccettato, [&](QChar) { visto = box->text(); });
    // q is dropped and 3 is mapped to X, so X is both the text and the one key reported.
    QTest::keyClicks(box, QStringLiteral("q3"));
    EXPECT_EQ(visto, QStringLiteral("X"));
}

// Only a character that is in the box is reported: a full box without a
// selection refuses it; a selection, even of the same character, takes it.
TEST(Casella, IlTastoRifiutatoDalLimiteNonVieneSegnalato)
{
    QWidget w;
    auto *box = new QLineEdit(&w);
    box->setMaxLength(1);
    auto *c = new CasellaTesto(box, segnoSchedina);
    int segnalati = 0;
    QObject::connect(c, &CasellaTesto::tastoAccettato, [&](QChar) { ++segnalati; });
    // With a limit of 1 the box refuses the 2, so only the 1 is reported.
    QTest::keyClicks(box, QStringLiteral("12"));
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    EXPECT_EQ(segnalati, 1);
    box->selectAll();
    // With the text selected, typing 1 replaces the selection and is reported again.
    QTest::keyClicks(box, QStringLiteral("1"));
    EXPECT_EQ(segnalati, 2);
}

TEST(Casella, LUscitaArrivaDopoIlCambioDiFuocoEUnaSolaVolta)
{
    QWidget w;
    auto *a = new QLineEdit(&w);
    auto *b = new QLineEdit(&w);
    a->move(0, 0);
    b->move(0, 40);
    auto *ca = new CasellaTesto(a, soloCifre);
    auto *cb = new CasellaTesto(b, soloCifre);
    w.show();
    // Only an active window gets the focus events that setFocus produces.
    QApplication::setActiveWindow(&w);
    a->setFocus(Qt::OtherFocusReason);
    int usciteA = 0, usciteB = 0;
    bool fuocoGiaAltrove = false;
    // Inside a's exit handler b already has the focus and the check flag is set.
    QObject::connect(ca, &CasellaTesto::uscita, [&] {
        ++usciteA;
        fuocoGiaAltrove = b->hasFocus();
        EXPECT_TRUE(CasellaTesto::inVerifica());
        // A check that moves the focus back must not set off the check of b.
        a->setFocus(Qt::OtherFocusReason);
    });
    QObject::connect(cb, &CasellaTesto::uscita, [&] { ++usciteB; });
    // Tabbing into b is what starts a's exit check.
    b->setFocus(Qt::TabFocusReason);
    // Events are processed twice so a delayed exit has been delivered before the counts are read.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(usciteA, 1);
    EXPECT_TRUE(fuocoGiaAltrove);
    // a taking the focus back from b inside a's check does not start b's check.
    EXPECT_EQ(usciteB, 0);
    EXPECT_TRUE(a->hasFocus());
    // The flag is cleared once the handler has ended.
    EXPECT_FALSE(CasellaTesto::inVerifica());
}

} // namespace
} // namespace mb13
