#pragma once
// The main window: a frame of menu bar, toolbar, the area of the child
// windows, the progress bar and the two status bars. Everything it shows comes
// from its Interfaccia (interfaccia.h), which the logic tells what changed;
// the window copies it into its widgets in sincronizza(). It holds the command registry
// (registrocomandi.h), which builds its menus and buttons into commands, and
// the window manager (gestorefinestre.h), which places the windows that
// commands open; the subsystems reach both through ServiziFinestre.

#include "avviso.h"
#include "barrapannelli.h"
#include "comandi.h"
#include "comandisistema.h"
#include "dialoghi.h"
#include "gestorefinestre.h"
#include "interfaccia.h"
#include "registrocomandi.h"
#include "servizifinestre.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace mb13 {

class BarraAttesa;
class ImpiantoStampa;
class Progresso;

class frmMIRALBENTO : public QMainWindow, public ServiziFinestre {
    Q_OBJECT
public:
    // `interfaccia` is what the window shows; it outlives the window.
    frmMIRALBENTO(Dialoghi &dialoghi, Interfaccia &interfaccia, QWidget *parent = nullptr);
    ~frmMIRALBENTO() override;

    // ---- What the subsystems use
    Dialoghi &dialoghi() const override { return dialoghi_; }
    Progresso &progresso() override;
    ImpiantoStampa *impiantoStampa() const override { return impianto_; }
    // The printer panel follows what the print system last learnt.
    void setImpiantoStampa(ImpiantoStampa &i);
    void aggiornaPannelloStampante() override;
    RegistroComandi &comandi() override { return comandi_; }
    Interfaccia &interfaccia() override { return interfaccia_; }
    GestoreFinestre &finestre() override { return *finestre_; }
    // Copies the Interfaccia into the widgets, then tells sincronizzata().
    void sincronizza() override;
    Avviso &sincronizzata() override { return sincronizzata_; }
    QWidget *principale() override { return this; }

    // How the program ends; QCoreApplication::exit(0) unless a test replaces it.
    void setUscita(std::function<void()> esci);

    // ---- Parts that tests look at
    BarraAttesa *barraAttesa() const { return barraAttesa_; }
    QMdiArea *areaMdi() const { return area_; }
    // The menu item, submenu or toolbar button of `v`.
    QAction *azione(Voce v) const { return comandi_.azione(v); }
    QMenu *menu(Voce v) const { return menu_[std::size_t(v)]; }
    QToolBar *barraStrumenti() const { return barraStrumenti_; }
    QWidget *barraStatoRid() const { return barraStatoRid_; }
    QLabel *pannelloStato(int i) const { return barraStato_->pannello(i); }       // 1..6
    QLabel *pannelloStatoRid(int i) const { return barraStatoRid_->pannello(i); } // 1..8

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
    void termina();
    // The questions of "&Esci" (and of closing the window); true when the
    // program may end.
    bool chiediUscita();
    void impostaStampante();
    void barraDegliStrumenti();

    Dialoghi &dialoghi_;
    ImpiantoStampa *impianto_ = nullptr;
    Interfaccia &interfaccia_;
    RegistroComandi comandi_;
    QMdiArea *area_ = nullptr;
    std::unique_ptr<GestoreFinestre> finestre_;
    Avviso sincronizzata_;
    QToolBar *barraStrumenti_ = nullptr;
    BarraAttesa *barraAttesa_ = nullptr;
    BarraPannelli *barraStato_ = nullptr;
    BarraPannelli *barraStatoRid_ = nullptr;
    std::array<QMenu *, kNumeroVoci> menu_{};
    std::function<void()> uscita_;
};

} // namespace mb13
