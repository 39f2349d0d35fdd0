#pragma once
// The reduction window: "&Elabora" runs the reduction, "&Conferma" makes its
// result the reduced system and closes, "&Annulla" closes without changing
// anything. A child window of the main window, not modal: "&Conferma" is
// hidden as soon as another window of the application becomes active, since
// that is where the conditions, the enabled kinds or the forecast change, so
// a result can be committed only straight after its run.

#include "avviso.h"
#include "dialoghi.h"
#include "progresso.h"
#include "riduzione.h"

#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QWindow;

namespace mb13 {

class frmELABORA : public QWidget, private VistaRiduzione {
    Q_OBJECT
public:
    // `aggiornaPrincipale` brings the main window up to date after a commit.
    // `caselle` are the live boxes of the panel of enabled condition kinds.
    frmELABORA(Dialoghi &dialoghi, Progresso &progresso, const CaselleAbilita &caselle,
               std::function<void()> aggiornaPrincipale = {}, QWidget *parent = nullptr);

    // Rows 1..13 (index 0 unused): title, count, cost.
    std::array<QLabel *, 14> lblTitolo{};
    std::array<QLabel *, 14> lblConteggio{};
    std::array<QLabel *, 14> lblCosto{};
    // Each label also carries its own name ("Label1", "lblSegniMinMax", "lblSMM").
    QLabel *lblStrTmp = nullptr;
    QLabel *lblTempo = nullptr;
    QPushButton *cmdAvvia = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdAnnulla = nullptr;

    // The short beep at the end of a complete run; replaceable by tests.
    std::function<void()> beep;

    // The outcome of the last run.
    const EsitoRiduzione &esito() const { return esito_; }
    // True while "&Conferma" may commit: straight after a complete run.
    bool confermabile() const { return confermabile_; }

public slots:
    void cmdAvvia_Click();
    void cmdOK_Click();
    void cmdAnnulla_Click();
    // Another window of the application became active.
    void Form_Deactivate();

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void chiudi();
    void seguiAttivazione();

    // VistaRiduzione
    void azzera() override;
    void mostraRiga(int riga) override;
    void conteggio(int riga, const QString &testo) override;
    void costo(int riga, const QString &testo) override;
    void colonneTenute(int riga) override;

    Dialoghi &dialoghi_;
    Progresso &progresso_;
    // The live boxes of the panel of enabled condition kinds.
    const CaselleAbilita &caselle_;
    std::function<void()> aggiornaPrincipale_;
    EsitoRiduzione esito_;
    bool confermabile_ = false;
    bool inCorso_ = false;
    bool attivazioneSeguita_ = false;
    // A reset since the window opened: a result of one system never reaches
    // the next.
    bool azzerato_ = false;
    Avviso::Iscrizione azzeramento_;
    // The boxes of the enabled kinds as the last run read them.
    CaselleAbilita caselleCorsa_{};
};

} // namespace mb13
