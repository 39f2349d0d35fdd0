// The column viewer as the user meets it: the listing of the chosen system,
// its print, and the export with its message, whether it succeeds or fails.
#include "../finestre/ambiente.h"
#include "comandisistema.h"
#include "database.h"
#include "filesistema.h"
#include "frmpresenta.h"
#include "dialoghi_scriptati.h"
#include "frmvedicol.h"
#include "qt_gtest.h"
#include "sistema.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QAction>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace mb13::test {
namespace {

// Records only the last maximum and value the window gives the progress bar; the minimum is
// ignored because no test here checks it.
class BarraRegistrata : public Progresso {
public:
    void setMinimo(int) override {}
    void setMassimo(int v) override { massimo = v; }
    void setValore(int v) override { valore = v; }
    int massimo = -1, valore = -1;
};

// One print request the window handed to the print callback: the listing code and the widget it
// came from.
struct Stampa {
    TipoStampa codice;
    QWidget *chiamante = nullptr;
};

// Each test starts with the shipped export database copied into the system folder, the system
// named "Prova", five reduced columns and the window mode "CRid", so a window opened with no other
// setup shows the reduced listing.
class FinestraVisore : public CartellaSistema {
protected:
    void SetUp() override
    {
        CartellaSistema::SetUp();
        creaDatabaseSpedito(cartella.path(), QStringLiteral("Export.mdb"));
        m1().NomeSistema = QStringLiteral("Prova");
        for (const char *c : {"1X21X21X21X21", "111111111111X", "2222222222222", "1X1X1X1X1X1X1", "XXXX11112222X"})
            m1().ColRid.aggiungi(c);
        m1().ModoFinestra = QStringLiteral("CRid");
    }
    // Every answer a test scripted must have been used by a dialog, so a message that was expected
    // but never shown fails the test.
    void TearDown() override { EXPECT_TRUE(dialoghi.scriptEsaurito()); }

    // Each call builds a new window, and the window reads m1().ModoFinestra as it is built, so a
    // test changes the mode before calling this. Print requests go into `stampe` instead of
    // reaching a printer.
    std::unique_ptr<frmVEDICOL> apri()
    {
        return std::make_unique<frmVEDICOL>(dialoghi, barra, [this](TipoStampa c, QWidget *w) {
            stampe.push_back({c, w});
        });
    }
    // Counts the rows the export left in the table, opening the database on its own connection; -1
    // when the query returns no row.
    std::int64_t righeEsportate()
    {
        Database db;
        EXPECT_TRUE(db.apri(QDir(cartella.path()).filePath(QStringLiteral("Export.mdb"))));
        Istruzione q(db, QStringLiteral("SELECT count(*) FROM ColonneVincenti"));
        return q.passo() ? q.intero(0) : -1;
    }

    DialoghiScriptati dialoghi;
    BarraRegistrata barra;
    std::vector<Stampa> stampe;
};

TEST_F(FinestraVisore, ReducedSystemListsItsColumns)
{
    const auto w = apri();
    // The title carries the system name, and the label carries the number of columns in the chosen
    // mode: 5 here.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Prova - Colonne Sistema Ridotto"));
    EXPECT_EQ(w->lblCol->text(), QStringLiteral("Colonne del Sistema Ridotto - 5"));
    const QAbstractItemModel *m = w->lstCOL->model();
    ASSERT_EQ(m->rowCount(), 5);
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("0000001  -  1X2 1X2 1X2 1X21"));
    EXPECT_EQ(m->index(4, 0).data().toString(), QStringLiteral("0000005  -  XXX X11 112 222X"));
    // The listing is meant to line up in columns, so the font must be fixed-pitch or at least be
    // asked for as Courier New.
    EXPECT_TRUE(w->lstCOL->font().fixedPitch() || w->lstCOL->font().family() == QStringLiteral("Courier New"));
    EXPECT_TRUE(w->cmdEsci->isDefault());
    // The temporary listing is gone once the window has loaded.
    EXPECT_FALSE(QFileInfo::exists(QDir(cartella.path()).filePath(QStringLiteral("~mibe13_.tmp"))));
    // No override cursor is left standing, so any wait cursor set while loading was taken down
    // again.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The largest system opens and scrolls to its last line at once.
TEST_F(FinestraVisore, LargestIntegralSystemReachesItsLastLine)
{
    Colonne &c = m1().ColInt;
    c.ridimensiona(kMaxColonne);
    // colonna() counts from 1, so colonna(kMaxColonne) is the last one. Filling it with "2" gives
    // the last row a text unlike all the rows before it.
    std::memcpy(c.colonna(kMaxColonne), "2222222222222", kSegniColonna);
    m1().ModoFinestra = QStringLiteral("CInt");
    const auto w = apri();
    // Resizing to kMaxColonne columns makes the label read 1594323.
    EXPECT_EQ(w->lblCol->text(), QStringLiteral("Colonne del Sistema Integrale - 1594323"));
    w->show();
    w->lstCOL->scrollToBottom();
    QCoreApplication::processEvents();
    const QModelIndex ultima = w->lstCOL->model()->index(kMaxColonne - 1, 0);
    // The row at index kMaxColonne - 1 must actually sit inside the visible viewport after one
    // scroll, not just exist in the model.
    EXPECT_TRUE(w->lstCOL->viewport()->rect().intersects(w->lstCOL->visualRect(ultima)));
    EXPECT_EQ(ultima.data().toString(), QStringLiteral("1594323  -  222 222 222 2222"));
}

TEST_F(FinestraVisore, PrintHandsTheListingCodeAndTheWindow)
{
    const auto w = apri();
    w->cmdStampa_Click();
    // The first window has already printed, so changing the mode only affects the window opened
    // next.
    m1().ModoFinestra = QStringLiteral("CInt");
    const auto integrale = apri();
    integrale->cmdStampa_Click();
    ASSERT_EQ(stampe.size(), 2u);
    EXPECT_STREQ(testoTipoStampa(stampe[0].codice), "VCCR");
    // The callback is given the viewer window itself, so whatever it opens can use it as parent.
    EXPECT_EQ(stampe[0].chiamante, w.get());
    EXPECT_STREQ(testoTipoStampa(stampe[1].codice), "VCCI");
}

// Enter presses the button that has the focus; elsewhere it takes the
// default "&Chiudi".
TEST_F(FinestraVisore, EnterPressesTheFocusedButtonElseCloses)
{
    const auto w = apri();
    w->show();
    w->cmdStampa->setFocus();
    // Return on the focused Print button prints once and leaves the window open.
    QTest::keyClick(w->cmdStampa, Qt::Key_Return);
    EXPECT_EQ(stampe.size(), 1u);
    EXPECT_TRUE(w->isVisible());
    w->lstCOL->setFocus();
    // With the focus on the list, Return goes to the default Close button. The window closes and
    // nothing more is printed.
    QTest::keyClick(w->lstCOL, Qt::Key_Return);
    EXPECT_EQ(stampe.size(), 1u);
    EXPECT_FALSE(w->isVisible());
}

// A mode code that names no columns, not even in another letter case,
// shows an empty listing and prints nothing.
TEST_F(FinestraVisore, AnotherModeShowsNoColumnsAndPrintsNothing)
{
    // Mode matching is exact: lower case "cint", a print code and an empty mode all match no
    // columns.
    for (const char *altro : {"cint", "VCCI", ""}) {
        m1().ModoFinestra = QString::fromLatin1(altro);
        const auto w = apri();
        EXPECT_EQ(w->lstCOL->model()->rowCount(), 0) << altro;
        EXPECT_TRUE(w->lblCol->text().isEmpty()) << altro;
        // Print with no valid mode must not call the print callback.
        w->cmdStampa_Click();
    }
    EXPECT_TRUE(stampe.empty());
}

TEST_F(FinestraVisore, ExportEndsWithItsMessage)
{
    // The single OK answer is for the one message the export shows.
    dialoghi.risposta(Risposta::OK);
    const auto w = apri();
    w->cmdCreaMDB_Click();
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("File 'Export.mdb' creato con successo !"));
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Nessuna);
    EXPECT_EQ(righeEsportate(), 5);
    // The bar's maximum is the number of exported columns, and the bar is put back to 0 at the
    // end.
    EXPECT_EQ(barra.massimo, 5);
    EXPECT_EQ(barra.valore, 0);
}

// A missing database: "Errore" instead of the success message, the pointer
// and the bar back to normal, and no database made up in its place.
TEST_F(FinestraVisore, ExportThatFailsSaysSoAndOnlySo)
{
    const QString percorso = QDir(cartella.path()).filePath(QStringLiteral("Export.mdb"));
    // With the database removed, the export has nothing to open and must fail.
    ASSERT_TRUE(QFile::remove(percorso));
    dialoghi.risposta(Risposta::OK);
    const auto w = apri();
    w->cmdCreaMDB_Click();
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    // The message gives the error number and then the database path with the platform's
    // separators. The full text is printed when the check fails.
    EXPECT_TRUE(
        dialoghi.ultima().testo.startsWith(QStringLiteral("Errore 3024 (") + QDir::toNativeSeparators(percorso)))
        << dialoghi.ultima().testo.toStdString();
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Critica);
    EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("MIRALBENTO 13"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(barra.valore, 0);
    // The failed export must not create an empty database at the path.
    EXPECT_FALSE(QFileInfo::exists(percorso));
}

// A program folder that cannot take the temporary listing: the message, and
// the listing is shown all the same.
TEST_F(FinestraVisore, ListingFileThatCannotBeWrittenIsReported)
{
    // The temporary listing is written in the program folder. Pointing that folder at a path that
    // does not exist makes the write fail as soon as the window opens.
    m1().CartellaApp = QDir(cartella.path()).filePath(QStringLiteral("sparita"));
    dialoghi.risposta(Risposta::OK);
    const auto w = apri();
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    EXPECT_TRUE(dialoghi.ultima().testo.contains(QStringLiteral("~mibe13_.tmp"))) << dialoghi.ultima().testo.toStdString();
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Critica);
    // The failure is only reported: the list still shows all five columns.
    EXPECT_EQ(w->lstCOL->model()->rowCount(), 5);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The viewer's two commands and the properties command, from the menu and
// the toolbar, open their windows on the columns the command names.
class ComandiVisore : public FinestraConComandi {
protected:
    // The integral and reduced systems get 9 and 2 columns so the two labels can be told apart.
    // The three events enable the viewer commands, and sincronizza() brings the window's actions
    // in line with them.
    void SetUp() override
    {
        FinestraConComandi::SetUp();
        m1().NomeSistema = QStringLiteral("Prova");
        m1().ColInt.ridimensiona(9);
        m1().ColRid.ridimensiona(2);
        for (Evento e : {Evento::IncontriOK, Evento::PronosticoCambiato, Evento::RiduzioneConferma})
            m1().ui.comandi.applica(e);
        finestra->sincronizza();
        // Each handler runs when a modal dialog of that class opens and records its label or
        // title, so the test can see which columns each opened dialog showed.
        risposte[QStringLiteral("frmVEDICOL")] = [this](QDialog &d) {
            etichette << static_cast<frmVEDICOL &>(d).lblCol->text();
        };
        risposte[QStringLiteral("frmPRESENTA")] = [this](QDialog &d) {
            etichette << static_cast<frmPRESENTA &>(d).windowTitle();
        };
    }
    QStringList etichette;
};

TEST_F(ComandiVisore, OpenTheirWindows)
{
    // The reduced-columns menu command must be registered before it is run through the command
    // table.
    ASSERT_TRUE(finestra->comandi().registrato(Voce::mnuVediColRid));
    finestra->comandi().esegui(Voce::mnuVediColRid);
    // Running the command sets the mode the viewer is then opened with.
    EXPECT_EQ(m1().ModoFinestra.testo(), QStringLiteral("CRid"));
    finestra->azione(Voce::tmVediColInt)->trigger();
    EXPECT_EQ(m1().ModoFinestra.testo(), QStringLiteral("CInt"));
    finestra->azione(Voce::tmProprieta)->trigger();
    // `modali` lists the class names of the modal dialogs in the order they opened.
    EXPECT_EQ(modali, (std::vector<QString>{QStringLiteral("frmVEDICOL"), QStringLiteral("frmVEDICOL"),
                                             QStringLiteral("frmPRESENTA")}));
    // The viewer stands 450 twips below the centred place.
    EXPECT_EQ(aperturaPer(Voce::mnuVediColRid)->piuTopTwips, 450);
    EXPECT_EQ(aperturaPer(Voce::mnuVediColInt)->piuTopTwips, 450);
    EXPECT_EQ(etichette, (QStringList{QStringLiteral("Colonne del Sistema Ridotto - 2"),
                                      QStringLiteral("Colonne del Sistema Integrale - 9"),
                                      QStringLiteral("Prova - Propriet\u00e0")}));
}

// Option 7 "S": opening a system shows its properties.
TEST_F(ComandiVisore, OpeningASystemShowsItsPropertiesWhenOptionSevenSaysSo)
{
    // A fresh forecast is saved as Prova.pro in the folder of option 1, so that the Open command
    // below has a file to load.
    AzzeraPronostico();
    m1().NomeSistema = QStringLiteral("Prova");
    ASSERT_TRUE(ComandoSalva(dialoghi));
    const QString pro = QDir(m1().Opzioni[1]).filePath(QStringLiteral("Prova.pro"));
    // The same file is opened twice, first with option 7 "N" and then with "S". Only the second
    // open may bring up the properties window.
    for (const char *opzione : {"N", "S"}) {
        m1().Opzioni[7] = QLatin1String(opzione);
        // Scripts the file dialog of the next Open to pick the saved file.
        dialoghi.file(pro);
        finestra->comandi().esegui(Voce::mnuApri);
    }
    EXPECT_EQ(modali, std::vector<QString>{QStringLiteral("frmPRESENTA")});
    EXPECT_EQ(etichette, QStringList{QStringLiteral("Prova - Propriet\u00e0")});
    // Both file answers have been used, so both opens actually happened.
    EXPECT_TRUE(dialoghi.scriptEsaurito());
}

} // namespace
} // namespace mb13::test
