/*
 * Tests the main window frmMIRALBENTO as the FinestraPrincipale fixture builds it. They check its
 * menu tree and toolbar against tables of expected items, and the enabling of commands through the
 * stages and events of test::ui().comandi, which sincronizza copies onto the QActions. They also
 * cover the status bars and their panel widths in twips, the shut-down questions, printer set-up,
 * the pace at which the wait window repaints, and how child, top-level and modal windows are
 * placed and tracked. Nearly every test first calls azzera to start from the empty stage, then
 * changes the shared m1() or ui() state and calls sincronizza before reading widgets.
 */
#include "ambiente.h"
#include "attesafinestra.h"
#include "avviso.h"
#include "barrastato.h"
#include "carattere.h"
#include "frmabilita.h"
#include "frmprocond.h"
#include "interfaccia_prova.h"
#include "stadi_comandi.h"
#include "pannelli.h"
#include "pittura_attesa.h"
#include "progresso_qt.h"
#include "qt_gtest.h"
#include "ridotto.h"
#include "twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <set>
#include <tuple>

using namespace mb13;
using namespace mb13::test;

namespace {

// Where an item sits: the object name of its menu, "" for the menu bar.
QString menuDi(QAction *a)
{
    // The first QMenu the action is attached to gives its name, and a QMenuBar gives the empty
    // string.
    for (QObject *o : a->associatedObjects()) {
        if (auto *m = qobject_cast<QMenu *>(o))
            return m->objectName();
        if (qobject_cast<QMenuBar *>(o))
            return QString();
    }
    // "?" for an action attached to neither, which matches no entry of kAlbero.
    return QStringLiteral("?");
}

// One expected item: object name, caption with its & accelerator, shortcut text (empty for none)
// and the object name of the menu that holds it.
struct AttesaVoce {
    const char *nome;
    const char *testo;
    const char *tasto;
    const char *menu;
};

// The tree as the user meets it, item by item.
const AttesaVoce kAlbero[] = {
    {"mnuFile", "&File", "", ""},
    {"mnuNuovo", "&Nuovo", "Ctrl+N", "mnuFile"},
    {"mnuApri", "&Apri", "Ctrl+A", "mnuFile"},
    {"mnuSalva", "&Salva", "Ctrl+S", "mnuFile"},
    {"mnuSalvaCome", "Sa&lva con nome...", "", "mnuFile"},
    {"mnuImposta", "&Imposta Stampante", "", "mnuFile"},
    {"mnuStampa", "Stam&pa", "", "mnuFile"},
    {"mnuStampaPro", "Solo P&ronostico", "", "mnuStampa"},
    {"mnuStampaProCol", "Pronostico e Colonne", "", "mnuStampa"},
    {"mnuRidotto", "&Ridotto", "", "mnuStampaProCol"},
    {"mnuIntegrale", "&Integrale", "", "mnuStampaProCol"},
    {"mnuSchedine", "Sc&hedine", "F3", "mnuStampa"},
    {"mnuEsci", "&Esci", "Ctrl+Q", "mnuFile"},
    {"mnuModifica", "&Modifica", "", ""},
    {"mnuConcData", "Co&ncorso e Data", "Ctrl+K", "mnuModifica"},
    {"mnuIncontri", "&Incontri", "Ctrl+C", "mnuModifica"},
    {"mnuPronostico", "&Pronostico", "Ctrl+R", "mnuModifica"},
    {"mnuCond", "&Condizioni", "", "mnuModifica"},
    {"mnuSegni", "Se&gni", "Ctrl+G", "mnuCond"},
    {"mnuInt", "&Interruzioni", "Ctrl+I", "mnuCond"},
    {"mnuSim", "Si&mmetrie", "Ctrl+M", "mnuCond"},
    {"mnuPar", "Para&lleli", "Ctrl+L", "mnuCond"},
    {"mnuSequele", "Seq&uele", "Ctrl+U", "mnuCond"},
    {"mnuParP3", "Parallei P&3", "Ctrl+F", "mnuCond"},
    {"mnuQuote", "&Quote (0)", "Ctrl+T", "mnuModifica"},
    {"mnuElabora", "&Elabora Ridotto", "Ctrl+E", "mnuModifica"},
    {"mnuRisultati", "&Risultati Finali", "Ctrl+J", "mnuModifica"},
    {"mnuOpzioni", "&Opzioni", "", ""},
    {"mnuSquadre", "Sq&uadre", "Ctrl+Y", "mnuOpzioni"},
    {"mnuApplicazione", "App&licazione", "Ctrl+Z", "mnuOpzioni"},
    {"mnuAccorpa", "&Accorpa Colonne", "F5", "mnuOpzioni"},
    {"mnuDetta", "&Dettatura Colonne", "Ctrl+B", "mnuOpzioni"},
    {"mnuColVincente", "&Spoglio Schedine", "", "mnuOpzioni"},
    {"mnuConColRid", "Sistema Ridotto", "Ctrl+X", "mnuColVincente"},
    {"mnuConColInt", "Sistema Integrale", "F2", "mnuColVincente"},
    {"mnuVisualizza", "&Visualizza", "", ""},
    {"mnuProprieta", "Pr&oprietà Sistema", "Ctrl+O", "mnuVisualizza"},
    {"mnuVediColRid", "Colonne Ri&dotto", "Ctrl+D", "mnuVisualizza"},
    {"mnuVediColInt", "Colonne Inte&grale", "Ctrl+W", "mnuVisualizza"},
    {"mnuToolBar", "Barra degli Strumenti", "", "mnuVisualizza"},
    {"mnuArchivio", "Arc&hivio", "", ""},
    {"mnuAggiungiCol", "&Colonne Vincenti", "Ctrl+V", "mnuArchivio"},
    {"mnuStatistiche", "Statistic&he", "Ctrl+H", "mnuArchivio"},
    {"mnuFinestra", "Fi&nestra", "", ""},
    {"mnuAbout", "&Info", "", ""},
};

} // namespace

TEST_F(FinestraPrincipale, MenuTreeHasEveryItemWithCaptionShortcutAndPlace)
{
    // Starts from the empty stage before the menus are read.
    azzera();
    for (const AttesaVoce &e : kAlbero) {
        SCOPED_TRACE(e.nome);
        QAction *a = finestra->findChild<QAction *>(QString::fromLatin1(e.nome));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(e.testo));
        // An empty string gives an empty QKeySequence, which matches items without a shortcut.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(e.tasto)));
        EXPECT_EQ(menuDi(a), QString::fromLatin1(e.menu));
    }
    // The menu bar in its order.
    QStringList barra;
    for (QAction *a : finestra->menuBar()->actions())
        barra << a->objectName();
    EXPECT_EQ(barra, (QStringList{"mnuFile", "mnuModifica", "mnuOpzioni", "mnuVisualizza", "mnuArchivio",
                                  "mnuFinestra", "mnuAbout"}));
    // Separators where the groups of a menu change.
    QStringList file;
    // Separators have no object name, so they are written as "-".
    for (QAction *a : finestra->menu(Voce::mnuFile)->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(file, (QStringList{"mnuNuovo", "mnuApri", "-", "mnuSalva", "mnuSalvaCome", "-", "mnuImposta", "-",
                                 "mnuStampa", "-", "mnuEsci"}));
    // The toolbar item starts checked, matching a shown toolbar.
    EXPECT_TRUE(finestra->azione(Voce::mnuToolBar)->isChecked());
}

namespace {

// The toolbar as designed, left to right: each button, its tooltip and its
// Left in twips (buttons 360 wide; a larger step is a gap between groups).
struct PulsanteAtteso {
    const char *nome;
    const char *suggerimento;
    // Left edge of the button in twips as laid out in the design.
    int sinistra;
};
// tmAccorpa and tmDisaccorpa share 6984 because only one of the two is visible at a time.
const PulsanteAtteso kBarra[] = {
    {"tmNuovo", "Nuovo Pronostico", 144},
    {"tmApri", "Apri Pronostico", 504},
    {"tmSalva", "Salva Pronostico", 864},
    {"tmStampaPro", "Stampa Prospetto", 1368},
    {"tmRidotto", "Stampa Colonne", 1728},
    {"tmStCompl", "Stampa Prospetto e Colonne", 2088},
    {"tmSchedine", "Stampa su Schedine", 2448},
    {"tmConcData", "Concorso e Data", 2952},
    {"tmIncontri", "Incontri", 3312},
    {"tmPronostico", "Pronostico", 3672},
    {"tmSegni", "Segni Min/Max/Cons", 4176},
    {"tmInt", "Interruzioni", 4536},
    {"tmSim", "Simmetrie", 4896},
    {"tmPar", "Paralleli", 5256},
    {"tmParP3", "Paralleli Passo 3", 5616},
    {"tmSequele", "Escludi Sequele", 5976},
    {"tmElabora", "Elabora", 6480},
    {"tmAccorpa", "Accorpa Colonne", 6984},
    {"tmDisaccorpa", "Disaccorpa", 6984},
    {"tmProprieta", "Informazioni Sistema", 7488},
    {"tmDetta", "Detta Colonne", 7992},
    {"tmVediColInt", "Vedi Colonne Integrale", 8496},
    {"tmVediColRid", "Vedi Colonne Ridotto", 8856},
    {"tmConColRid", "Spoglio Schedine", 9216},
    {"tmAggiungiCol", "Archivio Colonne Vincenti", 9720},
    {"tmStatistiche", "Statistiche", 10080},
    {"tmAbout", "Info", 10584},
};

// The share of a picture's pixels that show (not transparent).
double parteVisibile(const QImage &disegno)
{
    // ARGB32 gives every pixel an alpha channel, so a picture with no alpha counts as fully shown.
    const QImage argb = disegno.convertToFormat(QImage::Format_ARGB32);
    int visibili = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            visibili += qAlpha(argb.pixel(x, y)) >= 128;
    // A null image gives 0 instead of a division by zero.
    return argb.isNull() ? 0 : double(visibili) / (argb.width() * argb.height());
}

} // namespace

TEST_F(FinestraPrincipale, ToolbarHasItsButtonsInOrderWithTipsPicturesAndGapsBetweenGroups)
{
    azzera();
    finestra->show();
    // Toolbar geometry and visibility settle only once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
    QToolBar *barra = finestra->barraStrumenti();
    QStringList ordine;
    // Separators have empty object names and are left out of the order.
    for (QAction *a : barra->actions()) {
        if (!a->objectName().isEmpty())
            ordine << a->objectName();
    }
    QStringList attesi;
    for (const PulsanteAtteso &p : kBarra)
        attesi << QString::fromLatin1(p.nome);
    ASSERT_EQ(ordine, attesi);

    auto azione = [&](const char *nome) { return barra->findChild<QAction *>(QString::fromLatin1(nome)); };
    for (const PulsanteAtteso &p : kBarra) {
        SCOPED_TRACE(p.nome);
        const QAction *a = azione(p.nome);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->toolTip(), QString::fromUtf8(p.suggerimento));
        // A picture that shows, at the size the toolbar draws it.
        EXPECT_GT(parteVisibile(a->icon().pixmap(barra->iconSize()).toImage()), 0.02);
    }
    // Buttons and menu items are separate actions.
    EXPECT_NE(finestra->azione(Voce::tmNuovo), finestra->azione(Voce::mnuNuovo));

    // Geometry of the widget the toolbar made for the action.
    auto pulsante = [&](Voce v) { return barra->widgetForAction(finestra->azione(v))->geometry(); };
    // Pixels between a's right edge and b's left; QRect::right is inclusive, hence the -1.
    auto spazio = [&](Voce a, Voce b) { return pulsante(b).left() - pulsante(a).right() - 1; };
    // The spacing Qt leaves between two buttons of one group serves as the baseline for every gap.
    const int dentroGruppo = spazio(Voce::tmNuovo, Voce::tmApri);
    // Between two neighbours shown, the space of their Lefts beyond a button.
    const PulsanteAtteso *prima = nullptr;
    for (const PulsanteAtteso &p : kBarra) {
        // Hidden buttons, such as tmDisaccorpa at first, are skipped, so the next visible button
        // is compared with the last visible one.
        if (!azione(p.nome)->isVisible())
            continue;
        if (prima) {
            SCOPED_TRACE(testing::Message() << prima->nome << " .. " << p.nome);
            const QWidget *a = barra->widgetForAction(azione(prima->nome));
            const QWidget *b = barra->widgetForAction(azione(p.nome));
            // The gap beyond the baseline must equal the design's spare twips: tmSalva at 864 and
            // tmStampaPro at 1368 are 504 apart, less the 360-wide button leaves 144; neighbours
            // 360 apart leave 0.
            EXPECT_EQ(b->geometry().left() - a->geometry().right() - 1 - dentroGruppo,
                      twipsInPixel(p.sinistra - prima->sinistra - 360));
        }
        prima = &p;
    }

    // Merge and unmerge take turns in one place.
    const QRect accorpa = pulsante(Voce::tmAccorpa);
    EXPECT_TRUE(finestra->azione(Voce::tmAccorpa)->isVisible());
    EXPECT_FALSE(finestra->azione(Voce::tmDisaccorpa)->isVisible());
    // Gives the system columns and 2 merged ones, then applies the merge event so the command
    // table swaps the two buttons.
    m1().ColRid.ridimensiona(4);
    m1().ColInt.ridimensiona(9);
    m1().NumColAccorpate = 2;
    test::ui().comandi.applica(Evento::Accorpa);
    AggiornaBarraStatoRid();
    finestra->sincronizza();
    // Forces the toolbar layout to place the newly shown button before its position is read.
    barra->layout()->activate();
    EXPECT_FALSE(finestra->azione(Voce::tmAccorpa)->isVisible());
    EXPECT_TRUE(finestra->azione(Voce::tmDisaccorpa)->isVisible());
    // tmDisaccorpa takes tmAccorpa's slot, so the buttons after it do not move.
    EXPECT_EQ(pulsante(Voce::tmDisaccorpa).left(), accorpa.left());
}

TEST_F(FinestraPrincipale, AfterTheResetOnlyTheAlwaysAvailableCommandsAreUsable)
{
    azzera();
    registraComandiSistema(*finestra);
    // What the user can reach: an enabled, visible item in menus that are too.
    std::function<bool(Voce)> raggiungibile = [&](Voce v) {
        const QAction *a = finestra->azione(v);
        const Voce padre = definizione(v).padre;
        return a->isEnabled() && a->isVisible() && (padre == Voce::Numero || raggiungibile(padre));
    };
    std::set<Voce> usabili;
    for (const DefinizioneVoce &d : tabellaVoci()) {
        if (raggiungibile(d.id))
            usabili.insert(d.id);
        // A menu item is enabled exactly when the user can reach it.
        if (d.tipo == TipoVoce::Menu) {
            // A menu is enabled exactly when it is reachable, so a menu under a disabled menu is
            // itself disabled.
            EXPECT_EQ(finestra->azione(d.id)->isEnabled(), raggiungibile(d.id)) << d.nome;
        }
    }
    // Every command has its window or its job: all of them are offered.
    EXPECT_EQ(usabili, usabiliNelloStadio(StadioVuoto));
    // With no system name the title is the bare program name.
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13"));
}

TEST_F(FinestraPrincipale, CommandsWithNothingBuiltForThemShowDisabled)
{
    azzera();
    registraComandiSistema(*finestra);
    // Applies the events of a confirmed editor, a changed forecast and a confirmed reduction, then
    // copies the result onto the actions.
    test::ui().comandi.applica(Evento::IncontriOK);
    test::ui().comandi.applica(Evento::PronosticoCambiato);
    test::ui().comandi.applica(Evento::RiduzioneConferma);
    finestra->sincronizza();
    // The listings, the report page, the properties, the viewer, the coupons, the archive and the
    // statistics are built.
    for (Voce v : {Voce::mnuAggiungiCol, Voce::tmAggiungiCol, Voce::mnuStatistiche, Voce::tmStatistiche,
                   Voce::mnuIntegrale, Voce::mnuRidotto, Voce::tmRidotto, Voce::tmStCompl, Voce::mnuStampaPro,
                   Voce::tmStampaPro, Voce::mnuProprieta, Voce::mnuVediColRid, Voce::tmVediColRid, Voce::mnuSchedine,
                   Voce::tmSchedine})
        EXPECT_TRUE(finestra->azione(v)->isEnabled()) << definizione(v).nome;
    // Every command offered runs something.
    for (const DefinizioneVoce &d : tabellaVoci()) {
        // Submenus only open other menus; every other enabled item must have a handler registered
        // for the command comandoDi maps it to.
        if (d.tipo != TipoVoce::Sottomenu && finestra->azione(d.id)->isEnabled()) {
            EXPECT_TRUE(finestra->comandi().registrato(comandoDi(d.id))) << d.nome;
        }
    }
    // While merged, the reduced listings print the merged columns: offered,
    // and they reach the merged print. The integral listing does not depend
    // on the merge.
    QTemporaryDir programma;
    ASSERT_TRUE(programma.isValid());
    m1().CartellaApp = programma.path();
    // Three equal merged columns are written into the program folder, so the merged print has text
    // to print.
    scriviAccorpa(programma.path(), QStringList(3, QStringLiteral("1X 1 1 1 1 1 1 1 1 1 1 1 1")));
    m1().NumColAccorpate = 3;
    finestra->sincronizza();
    for (Voce v : {Voce::mnuRidotto, Voce::tmRidotto, Voce::tmStCompl})
        EXPECT_TRUE(finestra->azione(v)->isEnabled()) << definizione(v).nome;
    EXPECT_TRUE(finestra->azione(Voce::mnuIntegrale)->isEnabled());
    EXPECT_EQ(m1().CodiceStampa.testo(), QStringLiteral("    ")) << "refreshing the commands stores no print code";
    impianto.sceltaStampa(true);
    finestra->comandi().esegui(Voce::tmRidotto);
    // Exactly one job finished: its name ends with Accorpate and its text holds the 1X of the
    // written columns.
    ASSERT_EQ(impianto.finiti.size(), 1);
    EXPECT_TRUE(impianto.finiti.back().endsWith(QStringLiteral("Accorpate"))) << impianto.finiti.back().toStdString();
    EXPECT_TRUE(impianto.testi(1).join(QLatin1Char('|')).contains(QStringLiteral("1X")));
    m1().NumColAccorpate = 0;
    finestra->sincronizza();
    for (Voce v : {Voce::mnuRidotto, Voce::tmRidotto, Voce::tmStCompl})
        EXPECT_TRUE(finestra->azione(v)->isEnabled()) << definizione(v).nome;
    // Once a handler is registered, the command is offered.
    finestra->comandi().registra(Voce::mnuStatistiche, [] {});
    EXPECT_TRUE(finestra->azione(Voce::mnuStatistiche)->isEnabled());
    EXPECT_TRUE(finestra->azione(Voce::tmStatistiche)->isEnabled());
}

TEST_F(FinestraPrincipale, ItemsUnderADisabledMenuAreDisabledUntilTheMenuIs)
{
    azzera();
    registraComandiSistema(*finestra);
    EXPECT_TRUE(test::ui().comandi[Voce::mnuIncontri].abilitata); // its own state
    // The action is off because its parent mnuModifica is off, even though its own flag is on; the
    // button tmIncontri follows the item.
    EXPECT_FALSE(finestra->azione(Voce::mnuIncontri)->isEnabled());
    EXPECT_FALSE(finestra->azione(Voce::mnuModifica)->isEnabled());
    EXPECT_FALSE(finestra->azione(Voce::tmIncontri)->isEnabled());

    test::ui().comandi.applica(Evento::IncontriAnnulla); // a named system
    finestra->sincronizza();
    EXPECT_TRUE(finestra->azione(Voce::mnuModifica)->isEnabled());
    EXPECT_TRUE(finestra->azione(Voce::mnuIncontri)->isEnabled());
    EXPECT_TRUE(finestra->azione(Voce::tmIncontri)->isEnabled());
    EXPECT_FALSE(finestra->azione(Voce::mnuPronostico)->isEnabled());
    EXPECT_FALSE(finestra->azione(Voce::mnuSegni)->isEnabled()); // mnuCond still off
}

TEST_F(FinestraPrincipale, ShortcutsOfItemsUnderDisabledMenusDoNothing)
{
    azzera();
    std::vector<Voce> eseguiti;
    for (Voce v : {Voce::mnuIncontri, Voce::mnuSegni, Voce::mnuConColInt, Voce::mnuNuovo})
        finestra->comandi().registra(v, [&eseguiti, v] { eseguiti.push_back(v); });
    finestra->show();
    finestra->activateWindow();
    // Shortcuts reach only the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));

    // Ctrl+C, Ctrl+G and F2 belong to items under the disabled mnuModifica, mnuCond and
    // mnuColVincente, so none of them runs.
    QTest::keyClick(finestra.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(finestra.get(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(finestra.get(), Qt::Key_F2);
    EXPECT_TRUE(eseguiti.empty());

    // The same keys work once the menus above are enabled, and Ctrl+N always.
    QTest::keyClick(finestra.get(), Qt::Key_N, Qt::ControlModifier);
    test::ui().comandi.applica(Evento::IncontriOK);
    test::ui().comandi.applica(Evento::PronosticoCambiato);
    finestra->sincronizza();
    QTest::keyClick(finestra.get(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(finestra.get(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(finestra.get(), Qt::Key_F2);
    // The order shows Ctrl+N ran before the events and the other three keys after them.
    EXPECT_EQ(eseguiti, (std::vector<Voce>{Voce::mnuNuovo, Voce::mnuIncontri, Voce::mnuSegni, Voce::mnuConColInt}));
}

TEST_F(FinestraPrincipale, ButtonsRunTheCommandOfTheirMenuItem)
{
    azzera();
    std::vector<Voce> eseguiti;
    for (Voce v : {Voce::mnuNuovo, Voce::mnuRidotto, Voce::tmRidotto, Voce::mnuAccorpa, Voce::mnuAbout})
        finestra->comandi().registra(v, [&eseguiti, v] { eseguiti.push_back(v); });
    // tmNuovo is an action of its own but runs mnuNuovo's handler.
    finestra->azione(Voce::tmNuovo)->trigger();
    finestra->azione(Voce::mnuNuovo)->trigger();
    EXPECT_EQ(eseguiti, (std::vector<Voce>{Voce::mnuNuovo, Voce::mnuNuovo}));

    // Once enabled: tmStCompl prints with the report ("&Ridotto"), tmRidotto
    // has its own print, both merge buttons toggle the merge.
    test::ui().comandi.applica(Evento::RiduzioneConferma);
    finestra->sincronizza();
    eseguiti.clear();
    finestra->azione(Voce::tmStCompl)->trigger();
    finestra->azione(Voce::tmRidotto)->trigger();
    finestra->azione(Voce::tmAccorpa)->trigger();
    finestra->azione(Voce::tmAbout)->trigger();
    EXPECT_EQ(eseguiti, (std::vector<Voce>{Voce::mnuRidotto, Voce::tmRidotto, Voce::mnuAccorpa, Voce::mnuAbout}));

    // A command with nothing registered yet does nothing.
    finestra->azione(Voce::tmSalva)->trigger();
    finestra->comandi().esegui(Voce::mnuSalvaCome);
    // Still four: tmSalva and mnuSalvaCome have no handler in this test, so triggering them adds
    // nothing.
    EXPECT_EQ(eseguiti.size(), 4u);
}

TEST_F(FinestraPrincipale, CommandsMirrorTheStateTheyChange)
{
    azzera();
    finestra->comandi().registra(Voce::mnuIncontri, [] {});
    finestra->comandi().registra(Voce::mnuNuovo, [] {
        m1().NomeSistema = QStringLiteral("Prova");
        segnaModificato();
        test::ui().comandi.applica(Evento::IncontriOK);
        test::ui().barraStato[2] = QStringLiteral("Colonne: 9");
    });
    // esegui runs the handler and then refreshes the title, the enabled states and the status
    // panels from the state it changed.
    finestra->comandi().esegui(Voce::mnuNuovo);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova *"));
    EXPECT_TRUE(finestra->azione(Voce::mnuIncontri)->isEnabled());
    EXPECT_EQ(finestra->pannelloStato(2)->text(), QStringLiteral("Colonne: 9"));
}

TEST_F(FinestraPrincipale, StatusBarsAsDesigned)
{
    azzera();
    EXPECT_EQ(finestra->pannelloStato(1)->text(), QStringLiteral("Sistema INTEGRALE"));
    EXPECT_EQ(finestra->pannelloStatoRid(1)->text(), QStringLiteral("Sistema CONDIZIONATO"));
    EXPECT_EQ(finestra->pannelloStato(6)->text(), QStringLiteral("Stampante di prova"));
    EXPECT_EQ(finestra->pannelloStato(6)->toolTip(), QStringLiteral("Imposta Stampante Predefinita"));
    // Designed widths in twips; index 0 is unused so that panel i reads larghezze[i].
    const int larghezze[] = {0, 2350, 1650, 1750, 1800, 1750, 1900};
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(finestra->pannelloStato(i)->width(), twipsInPixel(larghezze[i])) << i;
    const int larghezzeRid[] = {0, 2350, 1650, 1750, 1800, 900, 850, 1150, 1440};
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(finestra->pannelloStatoRid(i)->width(), twipsInPixel(larghezzeRid[i])) << i;
    EXPECT_TRUE(finestra->barraStatoRid()->isHidden());
    EXPECT_EQ(finestra->barraAttesa()->height(), twipsInPixel(312));

    // Options, shares and column counts feed AggiornaBarraStato, which fills ui().barraStato;
    // sincronizza then copies those texts to the labels.
    m1().Opzioni[2] = QStringLiteral("0.5");
    m1().Quote = 2;
    m1().ColInt.ridimensiona(81);
    m1().ColRid.ridimensiona(9);
    AggiornaBarraStato();
    finestra->sincronizza();
    // Reduced columns make the second bar appear.
    EXPECT_FALSE(finestra->barraStatoRid()->isHidden());
    EXPECT_EQ(finestra->pannelloStato(2)->text(), test::ui().barraStato[2]);
    EXPECT_EQ(finestra->pannelloStatoRid(6)->text(), QStringLiteral("Quote: 2"));
    EXPECT_EQ(finestra->pannelloStatoRid(1)->text(), QStringLiteral("Sistema CONDIZIONATO"));

    // A cost longer than its panel widens the panel instead of being cut.
    m1().ColInt.ridimensiona(1594323);
    AggiornaBarraStato();
    finestra->sincronizza();
    QLabel *lire = finestra->pannelloStato(4);
    EXPECT_GE(lire->width(), lire->fontMetrics().horizontalAdvance(lire->text()));
}

TEST(LarghezzePannelli, DesignedWidthsGiveWayOnlyToLongerTexts)
{
    struct Caso {
        std::vector<int> progetto, bisogno;
        int disponibile;
        std::vector<int> attese;
    };
    // Worked case four: the designs total 200 in 150, so 50 must go; the spare widths are 100 and
    // 40, giving up 50×100/140≈36 and 50×40/140≈14, which leaves 64 and 86.
    const Caso casi[] = {
        {{100, 50}, {80, 40}, 200, {100, 50}},            // all fit: as designed
        {{100, 50}, {120, 40}, 200, {120, 50}},           // a long text takes what it needs
        {{100, 50}, {120, 40}, 160, {120, 40}},           // the room comes from the other's spare width
        {{100, 100}, {0, 60}, 150, {64, 86}},             // spare widths give up in proportion
        {{100, 50}, {120, 60}, 150, {120, 60}},           // the needs alone are too many: nothing is cut
        {{100, 100, 100}, {0, 0, 0}, 200, {66, 67, 67}},  // rounding: exactly what is there
    };
    // larghezzePannelli keeps every design unless a text needs more. The room a long text needs
    // comes out of the other panels' spare width, in proportion, and the total is exactly what is
    // available. If the needs alone exceed the room, nothing is cut.
    for (const Caso &c : casi)
        EXPECT_EQ(larghezzePannelli(c.progetto, c.bisogno, c.disponibile), c.attese) << c.disponibile;
}

// Rebuilds the window under the program's own font with its panels built and shown, so measured
// text widths are the ones the user sees; TearDown restores the previous application font.
class BarreDiStato : public FinestraPrincipale {
protected:
    void SetUp() override
    {
        FinestraPrincipale::SetUp();
        prima = QApplication::font();
        QApplication::setFont(carattereProgramma());
        // The window is made again after setFont, so its widgets take the new font.
        finestra = std::make_unique<frmMIRALBENTO>(dialoghi, test::ui());
        PannelliCostruzione::di(*finestra);
        azzera();
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
    }
    void TearDown() override
    {
        FinestraPrincipale::TearDown();
        QApplication::setFont(prima);
    }
    // Sets the four counts, narrowed to the model's types, refreshes the bar texts, then processes
    // events so the layout settles.
    void conta(std::int64_t integrale, std::int64_t ridotto, std::int64_t accorpate, int quote)
    {
        m1().ColInt.ridimensiona(std::int32_t(integrale));
        m1().ColRid.ridimensiona(std::int32_t(ridotto));
        m1().NumColAccorpate = accorpate;
        m1().Quote = std::uint8_t(quote);
        AggiornaBarraStato();
        finestra->sincronizza();
        QCoreApplication::processEvents();
    }
    // For each shown bar, every panel's text fits its contents rectangle and no panel passes the
    // bar's right edge; the main bar is taken as the parent of panel 1.
    void ogniTestoIntero()
    {
        for (const auto &[barra, pannello, n] : {std::tuple{finestra->barraStatoRid(), &frmMIRALBENTO::pannelloStatoRid, 8},
                                                 std::tuple{static_cast<QWidget *>(finestra->pannelloStato(1)->parentWidget()),
                                                            &frmMIRALBENTO::pannelloStato, 6}}) {
            if (barra->isHidden())
                continue;
            for (int i = 1; i <= n; ++i) {
                // Calls the member-function pointer on the window to fetch panel i.
                const QLabel *p = (finestra.get()->*pannello)(i);
                EXPECT_LE(p->fontMetrics().horizontalAdvance(p->text()), p->contentsRect().width())
                    << p->objectName().toStdString() << " " << p->text().toStdString();
                EXPECT_LE(p->geometry().right(), barra->width()) << p->objectName().toStdString();
            }
        }
    }
    QFont prima;
};

TEST_F(BarreDiStato, LongCountsShowWholeWithoutWideningTheWindow)
{
    const int larghezza = finestra->width();
    m1().Opzioni[2] = QStringLiteral("5");
    // The largest system there is, merged, at the most shares.
    conta(1594323, 1594323, 1594323, 255);
    // The window keeps its width: the panels share the room out instead of growing it.
    EXPECT_EQ(finestra->width(), larghezza);
    ogniTestoIntero();
    conta(81, 9, 0, 2);
    EXPECT_EQ(finestra->width(), larghezza);
    ogniTestoIntero();
    // Short texts keep the designed widths.
    EXPECT_EQ(finestra->pannelloStato(2)->width(), twipsInPixel(1650));
}

// Without a printer the panel names the folder of the prints: shortened in
// its middle, so that the folder's name at its end stays readable, and
// without costing the other panels their font or their widths.
TEST_F(BarreDiStato, AFolderOfPrintsTooLongForThePanelShowsBothItsEnds)
{
    const QString cartella = QDir::toNativeSeparators(
        QStringLiteral("/home/giocatore/Documenti/Schedine del sabato/Miralbento 13/programma/Stampe"));
    const QString suggerimento = QStringLiteral("Imposta Stampante Predefinita");
    // Panel 2's font is read before the long name arrives, to show that it is not shrunk.
    conta(81, 0, 0, 1);
    const QFont carattere = finestra->pannelloStato(2)->font();
    // stampante supplies the printer panel's text; here it is the folder path.
    stampante = cartella;
    conta(81, 0, 0, 1);
    QLabel *p = finestra->pannelloStato(6);
    EXPECT_EQ(test::ui().barraStato[6], cartella);
    // Shortened: it starts with the path's first four characters and ends with its last folder.
    EXPECT_NE(p->text(), cartella);
    EXPECT_TRUE(p->text().startsWith(cartella.left(4))) << p->text().toStdString();
    EXPECT_TRUE(p->text().endsWith(QStringLiteral("Stampe"))) << p->text().toStdString();
    // The tooltip holds the full path on its own line above the usual hint.
    EXPECT_EQ(p->toolTip(), cartella + QLatin1Char('\n') + suggerimento);
    ogniTestoIntero();
    EXPECT_EQ(finestra->pannelloStato(2)->font(), carattere);
    EXPECT_EQ(finestra->pannelloStato(2)->width(), twipsInPixel(1650));

    // A wider window gives the panel the room it needs: the path whole.
    const int bisogno = p->fontMetrics().horizontalAdvance(cartella) - p->contentsRect().width();
    finestra->resize(finestra->width() + bisogno + 20, finestra->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(p->text(), cartella);
    // Once the path is shown whole, the tooltip goes back to the hint alone.
    EXPECT_EQ(p->toolTip(), suggerimento);
    ogniTestoIntero();

    // A printer's name that fits shows whole.
    stampante = QStringLiteral("Stampante di prova");
    conta(81, 0, 0, 1);
    EXPECT_EQ(p->text(), stampante);
    EXPECT_EQ(p->toolTip(), suggerimento);
}

TEST_F(BarreDiStato, TheSecondBarGrowsTheWindowAndLeavesTheForecastPanelWhole)
{
    // The forecast panel is shown so its frame's place can be checked once the second bar appears.
    test::ui().proCondVisibile = true;
    conta(81, 0, 0, 1);
    ASSERT_TRUE(finestra->barraStatoRid()->isHidden());
    const int altezza = finestra->height();
    const int area = finestra->areaMdi()->viewport()->height();
    auto *cornice = qobject_cast<QMdiSubWindow *>(PannelliCostruzione::di(*finestra).proCond()->parentWidget());
    ASSERT_NE(cornice, nullptr);

    conta(81, 9, 0, 1);
    ASSERT_FALSE(finestra->barraStatoRid()->isHidden());
    // The MDI viewport keeps its height, so the window grows by the height of the bar.
    EXPECT_EQ(finestra->areaMdi()->viewport()->height(), area);
    // The panel's frame still ends inside the viewport, and no vertical scroll bar appears.
    EXPECT_LE(cornice->geometry().bottom(), finestra->areaMdi()->viewport()->height());
    EXPECT_FALSE(finestra->areaMdi()->verticalScrollBar()->isVisible());

    conta(81, 0, 0, 1);
    // Hiding the bar again gives the window back its height.
    EXPECT_EQ(finestra->height(), altezza);
}

// ---------------------------------------------------------------- shut-down

// "&Esci" and the close box ask the same questions: whether to leave, then,
// with unsaved work, whether to save first. The program ends only when both
// answers let it and a save asked for has succeeded.
TEST_F(FinestraPrincipale, EsciAndTheCloseBoxAskTheQuestionsOfShutDown)
{
    // How the save goes in a case: not asked for, aimed at a folder that does not exist, or
    // written into the temporary folder.
    enum class Salvataggio { Nessuno, Fallisce, Riesce };
    struct Domanda {
        const char *testo; // nullptr: the save's own message, whatever it says
        const char *titolo;
        Icona icona;
        Pulsanti pulsanti;
    };
    const Domanda uscire{"Uscire dal programma ?", "MIRALBENTO 13", Icona::Domanda, Pulsanti::SiNo};
    const Domanda salvare{"Vuoi salvare il Pronostico corrente ?", "Prova", Icona::Esclamazione,
                          Pulsanti::SiNoAnnulla};
    const Domanda erroreSalvataggio{nullptr, nullptr, Icona::Critica, Pulsanti::OK};
    struct Caso {
        const char *come;
        bool modificato;
        Salvataggio salvataggio;
        std::vector<Risposta> risposte;
        bool esce;
        Domanda ultima;
    };
    using R = Risposta;
    const Caso casi[] = {
        {"no to leaving", true, Salvataggio::Nessuno, {R::No}, false, uscire},
        {"cancel to saving", true, Salvataggio::Nessuno, {R::Si, R::Annulla}, false, salvare},
        {"nothing to save", false, Salvataggio::Nessuno, {R::Si}, true, uscire},
        {"no to saving", true, Salvataggio::Nessuno, {R::Si, R::No}, true, salvare},
        {"a save that fails", true, Salvataggio::Fallisce, {R::Si, R::Si, R::OK}, false, erroreSalvataggio},
        {"a save that succeeds", true, Salvataggio::Riesce, {R::Si, R::Si}, true, salvare},
    };
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    // Each of the six cases runs twice: through the command, and through a QCloseEvent sent to the
    // window.
    for (const bool chiusura : {false, true}) {
        for (const Caso &c : casi) {
            SCOPED_TRACE(std::string(c.come) + (chiusura ? " (close box)" : " (Esci)"));
            azzera();
            if (c.modificato) {
                m1().NomeSistema = QStringLiteral("Prova");
                segnaModificato();
            }
            // Opzioni[1] is where the save writes; a missing subfolder makes it fail.
            m1().Opzioni[1] = c.salvataggio == Salvataggio::Fallisce ? cartella.filePath(QStringLiteral("non/esiste"))
                                                                       : cartella.path();
            // Removes the file of an earlier run, so the existence check at the end sees only this
            // run.
            QFile::remove(cartella.filePath(QStringLiteral("Prova.pro")));
            for (const Risposta r : c.risposte)
                dialoghi.risposta(r);
            // Counts taken before the run, so each case checks only its own questions and exits.
            const std::size_t chiamatePrima = dialoghi.chiamate().size();
            const int uscitePrima = uscite;

            if (chiusura) {
                QCloseEvent e;
                QCoreApplication::sendEvent(finestra.get(), &e);
                // The close event is accepted exactly when the program ends.
                EXPECT_EQ(e.isAccepted(), c.esce);
            } else {
                finestra->comandi().esegui(Voce::mnuEsci);
            }

            EXPECT_EQ(uscite - uscitePrima, c.esce ? 1 : 0);
            // Each scripted answer is used by exactly one question.
            EXPECT_EQ(dialoghi.chiamate().size() - chiamatePrima, c.risposte.size());
            const Chiamata &ultima = dialoghi.ultima();
            // The failure's own text is not checked, only its icon and buttons.
            if (c.ultima.testo) {
                EXPECT_EQ(ultima.testo, QString::fromUtf8(c.ultima.testo));
                EXPECT_EQ(ultima.titolo, QString::fromUtf8(c.ultima.titolo));
            }
            EXPECT_EQ(ultima.icona, c.ultima.icona);
            EXPECT_EQ(ultima.pulsanti, c.ultima.pulsanti);
            if (c.modificato && !c.esce) {
                // Everything stays, the unsaved work with it.
                EXPECT_EQ(m1().Modificato, 1);
                if (!chiusura) { // a command ends by showing the state
                    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Prova *"));
                }
            }
            // Prova.pro exists only after a save that succeeded.
            EXPECT_EQ(QFileInfo::exists(cartella.filePath(QStringLiteral("Prova.pro"))),
                      c.salvataggio == Salvataggio::Riesce);
        }
    }
}

// ---------------------------------------------------------------- toolbar, printer

TEST_F(FinestraPrincipale, ToolbarToggleKeepsMergeButtonsAsTheyWere)
{
    azzera();
    // The merge buttons are swapped by hand first, so the toggle can be seen to leave them as they
    // were.
    test::ui().comandi[Voce::tmAccorpa].visibile = false;
    test::ui().comandi[Voce::tmDisaccorpa].visibile = true;
    finestra->sincronizza();

    // trigger and esegui both toggle: each flips the bar, the item's check and the stored spuntata
    // flag together.
    finestra->azione(Voce::mnuToolBar)->trigger();
    EXPECT_TRUE(finestra->barraStrumenti()->isHidden());
    EXPECT_FALSE(finestra->azione(Voce::mnuToolBar)->isChecked());
    EXPECT_FALSE(test::ui().comandi[Voce::mnuToolBar].spuntata);

    finestra->comandi().esegui(Voce::mnuToolBar);
    EXPECT_FALSE(finestra->barraStrumenti()->isHidden());
    EXPECT_TRUE(finestra->azione(Voce::mnuToolBar)->isChecked());
    EXPECT_FALSE(finestra->azione(Voce::tmAccorpa)->isVisible());
    EXPECT_TRUE(finestra->azione(Voce::tmDisaccorpa)->isVisible());
}

TEST_F(FinestraPrincipale, PrinterSetUpRefreshesThePanelAlsoWhenCancelled)
{
    azzera();
    stampante = QStringLiteral("Altra stampante");
    // The set-up dialog is answered with a cancel.
    impianto.sceltaImposta(false);
    finestra->comandi().esegui(Voce::mnuImposta);
    EXPECT_EQ(impianto.dialoghiImposta, 1);
    // The panel shows the new printer name even though the dialog was cancelled.
    EXPECT_EQ(finestra->pannelloStato(6)->text(), QStringLiteral("Altra stampante"));
    // No override cursor is left behind by the command.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A click on the printer panel opens the same set-up.
    finestra->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
    stampante = QStringLiteral("Scelta");
    impianto.sceltaImposta(true);
    QTest::mouseClick(finestra->pannelloStato(6), Qt::LeftButton);
    EXPECT_EQ(impianto.dialoghiImposta, 2);
    EXPECT_EQ(finestra->pannelloStato(6)->text(), QStringLiteral("Scelta"));
    QTest::mouseClick(finestra->pannelloStato(5), Qt::LeftButton); // nothing
    EXPECT_EQ(impianto.dialoghiImposta, 2);
}

// The final results print without a command of the main window: the panel
// shows the print server's new answer all the same.
TEST_F(FinestraPrincipale, ThePrinterPanelShowsTheServersNewAnswerAtOnce)
{
    azzera();
    ASSERT_EQ(finestra->pannelloStato(6)->text(), QStringLiteral("Stampante di prova"));
    stampante = QStringLiteral("Rimasta");
    // The job ends outside any command, and still the panel and ui().barraStato show the new
    // answer at once.
    impianto.dopoIlLavoro = stampante;
    impianto.lavoroFinito();
    EXPECT_EQ(finestra->pannelloStato(6)->text(), QStringLiteral("Rimasta"));
    EXPECT_EQ(test::ui().barraStato[6], QStringLiteral("Rimasta"));
}

TEST_F(FinestraPrincipale, WithoutAPrinterTheSetUpTellsWhereThePrintsGo)
{
    azzera();
    // With no printer the set-up shows an information message naming the prints folder instead of
    // opening its dialog, and the panel shows that folder with native separators.
    impianto.stampantePresente = false;
    impianto.cartella = QStringLiteral("/programma/Stampe");
    stampante = impianto.testoPannello();
    dialoghi.risposta(Risposta::OK);
    finestra->comandi().esegui(Voce::mnuImposta);
    EXPECT_EQ(impianto.dialoghiImposta, 0);
    ASSERT_EQ(dialoghi.chiamate().size(), 1u);
    EXPECT_EQ(dialoghi.ultima().icona, Icona::Informazione);
    EXPECT_EQ(dialoghi.ultima().titolo, kTitoloApp);
    EXPECT_TRUE(dialoghi.ultima().testo.startsWith(QStringLiteral("Nessuna stampante installata.")));
    EXPECT_TRUE(dialoghi.ultima().testo.endsWith(QDir::toNativeSeparators(QStringLiteral("/programma/Stampe"))));
    EXPECT_EQ(finestra->pannelloStato(6)->text(), QDir::toNativeSeparators(QStringLiteral("/programma/Stampe")));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A long job serves no events, so whatever passes over the wait window stays
// until the window paints itself again: at the job's steps, at most once
// every 33 ms of the job's clock.
TEST_F(FinestraPrincipale, TheWaitWindowPaintsItselfAgainAtTheJobsStepsAtItsOwnPace)
{
    azzera();
    qint64 adesso = 0;
    AttesaFinestra attesa(*finestra);
    // A clock under the test's control sets the pace; adesso is read at every tieni.
    attesa.setOrologioMs([&adesso] { return adesso; });
    PitturaAttesa pittura;
    // Installed on the whole application, it records painted labels as name=text.
    qApp->installEventFilter(&pittura);
    attesa.apri(QStringLiteral("STAM"), QStringLiteral("Stampa in corso... Attendere !"), Attesa::Riga::Seconda);
    const QString messaggio = QStringLiteral("lblHide=Stampa in corso... Attendere !");
    EXPECT_TRUE(pittura.dipinte.contains(messaggio));
    // Traced: the open paints at 0; 1 and 32 are under 33 ms later, so no paint; 33 paints; 34 and
    // 65 are under 33 ms after that; 66 paints; 5000 paints; a second 5000 is 0 ms later and does
    // not.
    const struct {
        qint64 ms;
        bool dipinta;
    } passi[] = {{1, false},  {32, false}, {33, true},   {34, false},
                 {65, false}, {66, true},  {5000, true}, {5000, false}};
    for (const auto &p : passi) {
        adesso = p.ms;
        // Counting before each tieni isolates the paint that this step causes.
        const qsizetype prima = pittura.dipinte.count(messaggio);
        attesa.tieni();
        EXPECT_EQ(pittura.dipinte.count(messaggio) > prima, p.dipinta) << p.ms;
    }
    qApp->removeEventFilter(&pittura);
    attesa.chiudi();
    // chiudi removes the wait window from the windows being tracked.
    EXPECT_FALSE(finestra->finestre().aperta(QStringLiteral("frmATTESA")));
}

TEST_F(FinestraPrincipale, InfoShowsTheAboutBoxModally)
{
    azzera();
    registraComandiShell(*finestra);
    finestra->comandi().esegui(Voce::mnuAbout);
    ASSERT_EQ(modali.size(), 1u);
    EXPECT_EQ(modali[0], QStringLiteral("frmABOUT"));
}

// ---------------------------------------------------------------- windows

TEST_F(FinestraPrincipale, ChildWindowsAreCentredAndOpenedOnce)
{
    azzera();
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("frmPROVA"));
    // Fixed size in twips, so the expected centred place can be computed from the same numbers.
    w->setFixedSize(twipsInPixel(3000), twipsInPixel(2000));
    // The third argument, 450 twips, is added to the centred top.
    QWidget *aperta = finestra->finestre().apri(w, ModoApertura::Figlia, 450);
    ASSERT_EQ(aperta, w);
    auto *cornice = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_NE(cornice, nullptr);
    const double top = CentraTop(finestra->finestre().altezzaTwips(), pixelInTwips(w->height())) + 450;
    // CentraLeft takes the width as a 16-bit integer, hence the rounding and the cast.
    const double left = CentraLeft(finestra->finestre().larghezzaTwips(), std::int16_t(std::lround(pixelInTwips(w->width()))));
    EXPECT_GT(top, 0);
    EXPECT_EQ(cornice->pos(), QPoint(twipsInPixel(left), twipsInPixel(top)));
    EXPECT_EQ(finestra->finestre().aperta(QStringLiteral("frmPROVA")), w);

    auto *doppione = new QWidget;
    doppione->setObjectName(QStringLiteral("frmPROVA"));
    QPointer<QWidget> guardia(doppione);
    // A second window with the same object name is refused: the open one comes back and the
    // newcomer is queued for deletion.
    EXPECT_EQ(finestra->finestre().apri(doppione, ModoApertura::Figlia), w);
    EXPECT_EQ(finestra->areaMdi()->subWindowList().size(), 1);
    // Delivers the deferred delete so the QPointer can show the duplicate is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guardia.isNull());

    // Closed, it no longer counts as open.
    cornice->close();
    EXPECT_EQ(finestra->finestre().aperta(QStringLiteral("frmPROVA")), nullptr);
}

TEST_F(FinestraPrincipale, TopLevelAndModalWindowsArePlacedOnTheScreen)
{
    azzera();
    auto *w = new QWidget(nullptr, Qt::Window);
    w->setObjectName(QStringLiteral("frmSTATISTICHE"));
    w->resize(twipsInPixel(6360), twipsInPixel(5265));
    const QPoint origine = finestra->screen()->geometry().topLeft();
    const double top = CentraTop(finestra->finestre().altezzaTwips(), pixelInTwips(w->height())) + 550;
    const double left = CentraLeft(finestra->finestre().larghezzaTwips(), std::int16_t(std::lround(pixelInTwips(w->width()))));
    finestra->finestre().apri(w, ModoApertura::Principale, 550);
    // A top-level window is placed from the screen's origin, with the 550-twip offset added to its
    // top.
    EXPECT_EQ(w->frameGeometry().topLeft(), origine + QPoint(twipsInPixel(left), twipsInPixel(top)));
    EXPECT_TRUE(w->isWindow());
    // Parented to the main window, yet still a separate window.
    EXPECT_EQ(w->parentWidget(), finestra.get());
    EXPECT_EQ(finestra->finestre().aperta(QStringLiteral("frmSTATISTICHE")), w);
    w->close();
    EXPECT_EQ(finestra->finestre().aperta(QStringLiteral("frmSTATISTICHE")), nullptr);

    // Left as for a window 2850 twips wider.
    auto *largo = new QWidget(nullptr, Qt::Window);
    largo->setObjectName(QStringLiteral("frmLARGO"));
    largo->resize(twipsInPixel(6360), twipsInPixel(5265));
    const double leftLargo = CentraLeft(finestra->finestre().larghezzaTwips(),
                                        std::int16_t(std::lround(pixelInTwips(largo->width()) + 2850)));
    // The fourth argument widens the width used for centring by 2850 twips, moving the window
    // left; the left edge is then held at the screen's edge.
    finestra->finestre().apri(largo, ModoApertura::Principale, 0, 2850);
    EXPECT_EQ(largo->frameGeometry().left(), origine.x() + std::max(0, twipsInPixel(leftLargo)));

    QDialog dialogo(finestra.get());
    dialogo.setObjectName(QStringLiteral("frmCONCORSO"));
    dialogo.setFixedSize(twipsInPixel(5190), twipsInPixel(3855));
    finestra->finestre().apri(&dialogo, ModoApertura::Modale);
    ASSERT_EQ(modali.size(), 1u);
    const double topD = CentraTop(finestra->finestre().altezzaTwips(), pixelInTwips(dialogo.height()));
    const double leftD = CentraLeft(finestra->finestre().larghezzaTwips(), std::int16_t(std::lround(pixelInTwips(dialogo.width()))));
    // Modal windows are centred with no offset, with both coordinates held at 0 or more.
    EXPECT_EQ(posizioniModali[0], origine + QPoint(std::max(0, twipsInPixel(leftD)), std::max(0, twipsInPixel(topD))));
    // Modal windows are not kept: a second one opens again.
    finestra->finestre().apri(&dialogo, ModoApertura::Modale);
    // Unlike child windows, a modal window is not kept, so a second open runs it again.
    EXPECT_EQ(modali.size(), 2u);
}

TEST_F(FinestraPrincipale, WindowMenuListsTheChildWindows)
{
    azzera();
    // The enabled-kinds panel and the forecast panel are shown, so the Window menu has two
    // children.
    PannelliCostruzione::di(*finestra).mostraAbilita();
    test::ui().proCondVisibile = true;
    finestra->sincronizza();
    finestra->finestre().ricostruisciMenu(finestra->menu(Voce::mnuFinestra));
    QStringList voci;
    for (QAction *a : finestra->menu(Voce::mnuFinestra)->actions())
        voci << a->text();
    // Entries are numbered with & accelerators in the order of the panels.
    EXPECT_EQ(voci, (QStringList{"&1 Abilitazioni", "&2 Pronostico"}));
    // Triggering an entry activates that panel's subwindow.
    finestra->menu(Voce::mnuFinestra)->actions().at(0)->trigger();
    EXPECT_EQ(finestra->areaMdi()->activeSubWindow()->widget(), PannelliCostruzione::di(*finestra).abilita());
}

// ---------------------------------------------------------------- panels

TEST_F(FinestraPrincipale, PanelOfEnabledKindsChangesOnlyItsBoxes)
{
    azzera();
    PannelliCostruzione::di(*finestra).mostraAbilita();
    auto *cornice = qobject_cast<QMdiSubWindow *>(PannelliCostruzione::di(*finestra).abilita()->parentWidget());
    ASSERT_NE(cornice, nullptr);
    // The panel opens at 100,100 twips.
    EXPECT_EQ(cornice->pos(), QPoint(twipsInPixel(100), twipsInPixel(100)));
    EXPECT_TRUE(PannelliCostruzione::di(*finestra).abilita()->ckSegniMinMax->isChecked());
    EXPECT_FALSE(PannelliCostruzione::di(*finestra).abilita()->ckParalleliP3->isChecked());

    std::vector<bool> prima;
    for (const DefinizioneVoce &d : tabellaVoci())
        prima.push_back(finestra->azione(d.id)->isEnabled());
    PannelliCostruzione::di(*finestra).abilita()->ckSim->click();
    PannelliCostruzione::di(*finestra).abilita()->ckSegniMinMax->click();
    // The clicks reach ui().caselleAbilita and Abilitazioni, but they neither mark the system
    // modified nor change any command's enabled state.
    EXPECT_EQ(test::ui().caselleAbilita, (std::array<bool, 7>{false, false, false, true, false, false, false}));
    EXPECT_EQ(m1().Abilitazioni.testo(), QStringLiteral("1000000"));
    EXPECT_EQ(m1().Modificato, 0);
    std::vector<bool> dopo;
    for (const DefinizioneVoce &d : tabellaVoci())
        dopo.push_back(finestra->azione(d.id)->isEnabled());
    EXPECT_EQ(dopo, prima);

    // An open sets the boxes and sends the panel back to its place.
    cornice->move(400, 300);
    test::ui().caselleAbilita = {false, true, false, false, false, false, true};
    // An open notice makes the next sincronizza copy the boxes and send the panel back; without a
    // new notice the panel stays where it was moved.
    avvisi().apertura.avvisa();
    finestra->sincronizza();
    EXPECT_TRUE(PannelliCostruzione::di(*finestra).abilita()->ckSegniCons->isChecked());
    EXPECT_TRUE(PannelliCostruzione::di(*finestra).abilita()->ckParalleliP3->isChecked());
    EXPECT_FALSE(PannelliCostruzione::di(*finestra).abilita()->ckSim->isChecked());
    EXPECT_EQ(cornice->pos(), QPoint(twipsInPixel(100), twipsInPixel(100)));
    cornice->move(400, 300);
    finestra->sincronizza(); // no new request: it stays where the user put it
    EXPECT_EQ(cornice->pos(), QPoint(400, 300));

    // The user cannot close it.
    cornice->close();
    // Closing the frame is refused and it stays shown.
    EXPECT_FALSE(cornice->isHidden());
}

TEST_F(FinestraPrincipale, ForecastPanelShowsTheForecastWhenActivated)
{
    azzera();
    // Each match's forecast is written at position 31, 3 characters wide; the panel shows one per
    // row.
    m1().Partite[1].setParte(31, 3, QStringLiteral("1"));
    m1().Partite[2].setParte(31, 3, QStringLiteral("1X"));
    m1().Partite[3].setParte(31, 3, QStringLiteral("X21"));
    test::ui().proCondVisibile = true;
    finestra->sincronizza();
    QPointer<frmPROCOND> pannello = PannelliCostruzione::di(*finestra).proCond();
    ASSERT_FALSE(pannello.isNull());
    auto *cornice = qobject_cast<QMdiSubWindow *>(pannello->parentWidget());
    ASSERT_NE(cornice, nullptr);
    EXPECT_EQ(cornice->pos(), QPoint(twipsInPixel(100), twipsInPixel(3100)));
    EXPECT_EQ(pannello->lblPro[1]->text(), QStringLiteral("1"));
    EXPECT_EQ(pannello->lblPro[2]->text(), QStringLiteral("1X"));
    EXPECT_EQ(pannello->lblPro[3]->text(), QStringLiteral("X21"));
    // A match with no forecast shows an empty row.
    EXPECT_EQ(pannello->lblPro[13]->text(), QString());
    EXPECT_EQ(pannello->lblPro[1]->palette().color(QPalette::Window), QColor(192, 255, 255));

    // A new forecast shows at the next activation, not before.
    m1().Partite[1].setParte(31, 3, QStringLiteral("2"));
    // sincronizza alone does not refresh an open panel; mostraProCond does, and reuses the same
    // subwindow.
    finestra->sincronizza();
    EXPECT_EQ(pannello->lblPro[1]->text(), QStringLiteral("1"));
    PannelliCostruzione::di(*finestra).mostraProCond();
    EXPECT_EQ(pannello->lblPro[1]->text(), QStringLiteral("2"));
    EXPECT_EQ(finestra->areaMdi()->subWindowList().size(), 1);

    // The reset closes it.
    AzzeraPronostico();
    finestra->sincronizza();
    EXPECT_TRUE(pannello.isNull());
    EXPECT_EQ(finestra->finestre().aperta(QStringLiteral("frmPROCOND")), nullptr);
}

TEST_F(FinestraPrincipale, OpeningAnotherSystemShowsItsForecastInANewPanel)
{
    azzera();
    m1().Partite[1].setParte(31, 3, QStringLiteral("1"));
    test::ui().proCondVisibile = true;
    finestra->sincronizza();
    QPointer<frmPROCOND> vecchio = PannelliCostruzione::di(*finestra).proCond();
    // An open resets and shows the panel again within one command.
    AzzeraPronostico();
    m1().Partite[1].setParte(31, 3, QStringLiteral("X2"));
    test::ui().proCondVisibile = true;
    finestra->sincronizza();
    EXPECT_TRUE(vecchio.isNull());
    ASSERT_NE(PannelliCostruzione::di(*finestra).proCond(), nullptr);
    EXPECT_EQ(PannelliCostruzione::di(*finestra).proCond()->lblPro[1]->text(), QStringLiteral("X2"));
}
