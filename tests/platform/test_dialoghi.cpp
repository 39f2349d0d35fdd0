/*
 * Exercises the Qt side of the program's dialogs without running any of them modally.
 * Bar-separated filter text becomes Qt name filters, a start folder falls back to its nearest
 * existing parent, and twips become screen pixels. Message boxes from creaMessaggio are checked
 * for Italian labels, default and Escape buttons, and for the answer rispostaMessaggio reads back.
 * A real file dialog is shown, the test waits for its background model, and every visible column
 * must fit its texts.
 */
#include "dialoghi_qt.h"
#include "qt_gtest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace mb13;

namespace {

// One filter case: the program's text, where descriptions and patterns alternate between bars, and
// the Qt filter list it must become.
struct CasoFiltro {
    const char *filtro;
    QStringList attesi;
};

class FiltriQt : public ::testing::TestWithParam<CasoFiltro> {};

TEST_P(FiltriQt, ConvertsTheProgramsFilterText)
{
    EXPECT_EQ(filtriQt(QString::fromUtf8(GetParam().filtro)), GetParam().attesi);
}

// The first case shows two rules together: "*.*" becomes "*", and the trailing bar adds no empty
// entry.
INSTANTIATE_TEST_SUITE_P(
    Programma, FiltriQt,
    ::testing::Values(
        CasoFiltro{"Tutti i file (*.*)|*.*|Pronostico (*.pro)|*.pro|",
                   {QStringLiteral("Tutti i file (*)"), QStringLiteral("Pronostico (*.pro)")}},
        // Without the closing bar, and with the patterns missing from the description.
        CasoFiltro{"Pronostico|*.pro", {QStringLiteral("Pronostico (*.pro)")}},
        // Several patterns of one entry, separated by ";".
        CasoFiltro{"Sistemi (*.pro;*.cln)|*.pro;*.cln|", {QStringLiteral("Sistemi (*.pro *.cln)")}},
        // A description without patterns means every file.
        CasoFiltro{"Tutto|", {QStringLiteral("Tutto (*)")}},
        CasoFiltro{"", {}}));

// A start folder is the given path if it exists, otherwise its nearest existing ancestor. A file
// gives its folder, and surrounding spaces and a trailing slash are dropped. An empty path gives
// the home folder, and a path with no existing part gives the root.
TEST(CartellaDiPartenza, NearestExistingParent)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = QDir::cleanPath(dir.path());
    ASSERT_TRUE(QDir(base).mkpath(QStringLiteral("Sistemi/Vecchi")));
    QFile file(QDir(base).filePath(QStringLiteral("Sistemi/nota.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_EQ(cartellaDiPartenza(base + QStringLiteral("/Sistemi/Vecchi")), base + QStringLiteral("/Sistemi/Vecchi"));
    EXPECT_EQ(cartellaDiPartenza(base + QStringLiteral("/Sistemi/Vecchi/")), base + QStringLiteral("/Sistemi/Vecchi"));
    EXPECT_EQ(cartellaDiPartenza(base + QStringLiteral("/Sistemi/Manca/Anche")), base + QStringLiteral("/Sistemi"));
    EXPECT_EQ(cartellaDiPartenza(base + QStringLiteral("/Sistemi/nota.txt")), base + QStringLiteral("/Sistemi"));
    EXPECT_EQ(cartellaDiPartenza(QStringLiteral("  ") + base + QStringLiteral("  ")), base);
    EXPECT_EQ(cartellaDiPartenza(QString()), QDir::homePath());
    EXPECT_EQ(cartellaDiPartenza(QStringLiteral("/manca-del-tutto-mb13/Sistemi")), QDir::rootPath());
}

TEST(PosizioneInput, TwipsBecomePixelsAtTheLogicalResolution)
{
    // Pixels are twips times dots per inch over 1440, with x using the first resolution and y the
    // second: 3000 * 120 / 1440 = 250 and 100 * 144 / 1440 = 10.
    EXPECT_EQ(twipsInPixelSchermo(QPoint(1440, 2880), 96, 96), QPoint(96, 192));
    EXPECT_EQ(twipsInPixelSchermo(QPoint(3000, 100), 120, 144), QPoint(250, 10));
}

// A message case: the buttons asked for, the preselected answer, the labels expected, and the Qt
// buttons that must be default and Escape.
struct CasoMessaggio {
    Pulsanti pulsanti;
    Risposta predefinito;
    QStringList testi;
    QMessageBox::StandardButton difetto;
    QMessageBox::StandardButton uscita;
};

class Messaggio : public ::testing::TestWithParam<CasoMessaggio> {};

// The box is built and inspected, never executed.
TEST_P(Messaggio, ItalianButtonsDefaultAndEscape)
{
    const CasoMessaggio &c = GetParam();
    auto box = creaMessaggio(nullptr, QStringLiteral("Uscire dal programma ?"), QStringLiteral("MIRALBENTO 13"),
                             Icona::Domanda, c.pulsanti, c.predefinito);
    QStringList testi;
    for (QAbstractButton *b : box->buttons())
        testi << b->text();
    // Both lists are sorted, so only the set of labels counts, not the order in which Qt lays the
    // buttons out.
    testi.sort();
    QStringList attesi = c.testi;
    attesi.sort();
    EXPECT_EQ(testi, attesi);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("MIRALBENTO 13"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    // The default follows predefinito (Si as Yes, No as No). Escape is No for a yes/no box and
    // Cancel when Annulla is offered.
    EXPECT_EQ(box->defaultButton(), box->button(c.difetto));
    EXPECT_EQ(box->escapeButton(), box->button(c.uscita));
    // Closed without a button: the answer of Escape.
    EXPECT_EQ(rispostaMessaggio(*box, c.pulsanti),
              c.uscita == QMessageBox::Ok ? Risposta::OK
                                          : (c.uscita == QMessageBox::No ? Risposta::No : Risposta::Annulla));
}

INSTANTIATE_TEST_SUITE_P(
    Pulsanti, Messaggio,
    ::testing::Values(
        CasoMessaggio{Pulsanti::OK, Risposta::OK, {QStringLiteral("OK")}, QMessageBox::Ok, QMessageBox::Ok},
        CasoMessaggio{Pulsanti::SiNo, Risposta::Si, {QStringLiteral("&Sì"), QStringLiteral("&No")}, QMessageBox::Yes,
                      QMessageBox::No},
        CasoMessaggio{Pulsanti::SiNo, Risposta::No, {QStringLiteral("&Sì"), QStringLiteral("&No")}, QMessageBox::No,
                      QMessageBox::No},
        CasoMessaggio{Pulsanti::SiNoAnnulla,
                      Risposta::Si,
                      {QStringLiteral("&Sì"), QStringLiteral("&No"), QStringLiteral("&Annulla")},
                      QMessageBox::Yes,
                      QMessageBox::Cancel}));

TEST(MessaggioQt, ClickedButtonGivesItsAnswerAndTextStaysPlain)
{
    auto box = creaMessaggio(nullptr, QStringLiteral("<b>1X2</b>"), QString(), Icona::Esclamazione,
                             Pulsanti::SiNoAnnulla, Risposta::No);
    // Plain text shows the markup in the message literally, and the exclamation icon maps to Qt's
    // warning icon.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    // click() records the clicked button without exec, so rispostaMessaggio reads No from it
    // rather than from Escape.
    box->button(QMessageBox::No)->click();
    EXPECT_EQ(rispostaMessaggio(*box, Pulsanti::SiNoAnnulla), Risposta::No);
}

TEST(DialogoFile, EveryColumnShowsItsTextsWhole)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    for (const char *nome : {"Campionato 2026 giornata 12.pro", "Prova.pro", "Tredici.pro"}) {
        QFile f(QDir(cartella.path()).filePath(QString::fromUtf8(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Without the column widths an earlier dialog saved for the user, in the
    // program's small font, at the dialog's own size.
    QTemporaryDir impostazioni;
    ASSERT_TRUE(impostazioni.isValid());
    // Pointing user-scope native settings at an empty folder keeps column widths saved by earlier
    // runs out of the check.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, impostazioni.path());
    const QFont prima = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    // Both the open and the save form of the dialog are checked with the same request.
    for (bool salva : {false, true}) {
        RichiestaFile r;
        r.titolo = QStringLiteral("Apri Pronostico");
        r.cartellaIniziale = cartella.path();
        r.filtro = QStringLiteral("Tutti i file (*.*)|*.*|Pronostico (*.pro)|*.pro|");
        r.filtroScelto = 2;
        const auto dlg = creaDialogoFile(nullptr, r, salva);
        auto *vista = dlg->findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_NE(vista, nullptr);
        dlg->show();
        const QHeaderView *h = vista->header();
        const QAbstractItemView *elenco = vista; // the width its texts need
        // The folder and its files' details are read in the background.
        const QAbstractItemModel *m = vista->model();
        // The dialog is ready only when all three files are listed and every visible cell of their
        // rows has text, since the model fills rows and details asynchronously.
        auto letti = [&] {
            if (m->rowCount(vista->rootIndex()) != 3)
                return false;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < h->count(); ++c)
                    if (!h->isSectionHidden(c) && m->index(r, c, vista->rootIndex()).data().toString().isEmpty())
                        return false;
            return true;
        };
        ASSERT_TRUE(QTest::qWaitFor(letti));
        // What they changed is laid out by the work they left queued.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        for (int c = 0; c < h->count(); ++c) {
            if (h->isSectionHidden(c))
                continue;
            // sizeHintForColumn is the width the view's own texts need in that column; a narrower
            // section would cut them.
            EXPECT_GE(h->sectionSize(c), elenco->sizeHintForColumn(c)) << "column " << c << (salva ? " save" : " open");
        }
        dlg->reject();
    }
    // The application font is global, so it is put back for the tests that run after this one.
    QApplication::setFont(prima);
}

} // namespace
