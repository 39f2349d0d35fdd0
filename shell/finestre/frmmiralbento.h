#pragma once
// The main window: menu bar, toolbar, the area of the child windows, the
// progress bar and the two status bars. Everything it shows comes from the
// shared state m1().ui; logic changes that state and the window copies it in
// sincronizza().
//
// Commands. Each menu item and toolbar button is a row of tabellaVoci().
// A command's work is registered by id with registraComando() (cablaggio.h);
// the menu item, its shortcut and the toolbar buttons that name it in the
// table all end in eseguiComando(), which runs the work and then calls
// sincronizza(). A command with nothing registered shows disabled. Menu items
// are enabled only while they are usable (they and every menu above them
// enabled), so the shortcut of an item under a disabled menu does nothing;
// toolbar buttons follow their own state.
//
// Windows. Every window that a command opens goes through apriFinestra(),
// which places it centred on the main window (CentraTop / CentraLeft, plus an
// optional amount added to Top) and shows it modally, as a child window or as
// a top-level window. A window that needs a mode code reads it in its
// constructor, so the caller stores the code in m1() before creating it.
// Non-modal windows are kept by object name: opening one that is already open
// brings the open one forward instead. They are deleted when closed, so
// callers keep them only in a QPointer.

#include "barrapannelli.h"
#include "comandi.h"
#include "comandisistema.h"
#include "dialoghi.h"
#include "frmprocond.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>

class QAction;
class QDialog;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace mb13 {

class BarraAttesa;
class ImpiantoStampa;
class Progresso;
class frmABILITA;

class frmMIRALBENTO : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMIRALBENTO(Dialoghi &dialoghi, QWidget *parent = nullptr);
    ~frmMIRALBENTO() override;

    // ---- Commands
    // The work of command `v` (a menu item, or tmRidotto, the one button with
    // an action of its own). Replaces any earlier registration.
    void registraComando(Voce v, std::function<void()> gestore);
    bool comandoRegistrato(Voce v) const;
    // Runs the work of `v`, whether or not its item is enabled (commands call
    // each other, as "&Nuovo" opens the matches editor), then sincronizza().
    void eseguiComando(Voce v);

    // ---- Windows
    // Places `w` and shows it. Modale: returns when it has closed (a dialog
    // through the modal runner, any other window in a loop of its own), and
    // the caller keeps ownership. Figlia: a child window inside
    // the main window. Principale: a top-level window above the main window.
    // For Figlia and Principale the window is deleted when it closes; when a
    // window with the same object name is already open, that one is brought
    // forward, `w` is deleted, and the open one is returned.
    // `extraTopTwips` is added to the centred Top; `extraLarghezzaTwips` makes
    // Left the one of a window that much wider (the statistics window).
    QWidget *apriFinestra(QWidget *w, ModoApertura modo, double extraTopTwips = 0,
                          double extraLarghezzaTwips = 0);
    // The open non-modal window with that object name, or nullptr.
    QWidget *finestraAperta(const QString &nome) const;
    // Brings the open non-modal window with that object name forward, a
    // top-level one placed again as apriFinestra places it; false when there
    // is none.
    bool portaAvanti(const QString &nome, double extraTopTwips = 0, double extraLarghezzaTwips = 0);
    // How modal windows are run; exec() unless a test replaces it.
    void setEsecutoreModale(std::function<int(QDialog &)> esegui);
    // How the program ends; QCoreApplication::exit(0) unless a test replaces it.
    void setUscita(std::function<void()> esci);

    // ---- State
    // Copies m1().ui into the widgets.
    void sincronizza();

    // The panel of enabled condition kinds as a child window at AbilitaLeft,
    // AbilitaTop (start-up).
    void mostraAbilita();
    // Shows the forecast panel at ProCondLeft, ProCondTop, or brings it forward
    // and refreshes it when it is open.
    void mostraProCond();

    // The window list of "Fi&nestra", rebuilt each time the menu opens.
    void ricostruisciMenuFinestra();

    // ---- Members that other windows use
    Dialoghi &dialoghi() const { return dialoghi_; }
    // The printer panel shows the printer that printing uses now.
    void aggiornaPannelloStampante();
    // The printers; nullptr until set (then the print commands do nothing).
    ImpiantoStampa *impiantoStampa() const { return impianto_; }
    // The printer panel follows what the print system last learnt.
    void setImpiantoStampa(ImpiantoStampa &i);
    Progresso &progresso();
    BarraAttesa *barraAttesa() const { return barraAttesa_; }
    QMdiArea *areaMdi() const { return area_; }
    // The menu item, submenu or toolbar button of `v`.
    QAction *azione(Voce v) const { return azioni_[std::size_t(v)]; }
    QMenu *menu(Voce v) const { return menu_[std::size_t(v)]; }
    QToolBar *barraStrumenti() const { return barraStrumenti_; }
    QWidget *barraStatoRid() const { return barraStatoRid_; }
    QLabel *pannelloStato(int i) const { return barraStato_->pannello(i); }       // 1..6
    QLabel *pannelloStatoRid(int i) const { return barraStatoRid_->pannello(i); } // 1..8
    frmABILITA *abilita() const { return abilita_; }
    frmPROCOND *proCond() const { return proCond_; }
    // The main window's outer size in twips, as the placing procedures read it.
    double altezzaTwips() const;
    double larghezzaTwips() const;

protected:
    // Closing the window asks the questions of "&Esci", so that unsaved work
    // is not lost by a click on the close box.
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    QMenu *createPopupMenu() override { return nullptr; }

private:
    void creaMenu();
    void creaBarraStrumenti();
    void creaBarreStato();
    void mostraBarraStatoRid(bool si);
    // Mirrors the state of one menu item or button onto its action.
    void aggiornaAzione(const DefinizioneVoce &d);
    QMdiSubWindow *aggiungiPannello(QWidget *pannello, double leftTwips, double topTwips);
    void registraAperta(QWidget *w);
    void porta(QWidget *w);
    void chiudiProCond();
    void termina();

    // Top and Left (twips) that apriFinestra gives a window of that size.
    double topCentrato(double altezzaTwips) const;
    double leftCentrato(double larghezzaTwips) const;
    // Where apriFinestra places `w` (pixels from the screen's top left corner).
    QPoint posizioneCentrata(QWidget *w, double extraTopTwips, double extraLarghezzaTwips) const;
    QPoint origineSchermo() const;
    // The questions of "&Esci" (and of closing the window); true when the
    // program may end.
    bool chiediUscita();

    void impostaStampante();
    void barraDegliStrumenti();
    void eseguiModale(QWidget *w);

    Dialoghi &dialoghi_;
    ImpiantoStampa *impianto_ = nullptr;
    QMdiArea *area_ = nullptr;
    QToolBar *barraStrumenti_ = nullptr;
    BarraAttesa *barraAttesa_ = nullptr;
    BarraPannelli *barraStato_ = nullptr;
    BarraPannelli *barraStatoRid_ = nullptr;
    std::array<QAction *, kNumeroVoci> azioni_{};
    std::array<QMenu *, kNumeroVoci> menu_{};
    std::array<std::function<void()>, kNumeroVoci> gestori_;
    frmABILITA *abilita_ = nullptr;
    QPointer<frmPROCOND> proCond_;
    unsigned riposizionaAbilita_ = 0;
    unsigned azzeramenti_ = 0;
    QHash<QString, QPointer<QWidget>> aperte_;
    std::function<int(QDialog &)> esecutoreModale_;
    std::function<void()> uscita_;
};

} // namespace mb13
