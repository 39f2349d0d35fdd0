#pragma once
// The reduction window: "&Elabora" runs the reduction, "&Conferma" makes its
// result the reduced system and closes, "&Annulla" closes without changing
// anything. A child window of the main window, not modal: "&Conferma" is
// hidden as soon as another window of the application becomes active, since
// that is where the conditions, the enabled kinds or the forecast change, so
// a result can be committed only straight after its run.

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
    frmELABORA(Dialoghi &dialoghi, Progresso &progresso, std::function<void()> aggiornaPrincipale = {},
               QWidget *parent = nullptr);

    // Rows 1..13 (index 0 unused): title, count, cost.
    std::array<QLabel *, 14> lblTitolo{};
    std::array<QLabel *, 14> lblConteggio{};
    std::array<QLabel *, 14> lblCosto{};
    // The same labels under their own names.
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr;
    QLabel *lblSegniMinMax = nullptr, *lblSegniCons = nullptr, *lblInterruzioni = nullptr, *lblSim = nullptr,
           *lblPar = nullptr, *lblSeq1 = nullptr, *lblSeq2 = nullptr, *lblSeq3 = nullptr, *lblSeq4 = nullptr,
           *lblSeq5 = nullptr, *lblSeq6 = nullptr, *lblSeq7 = nullptr, *lblParalleliP3 = nullptr;
    QLabel *lblSMM = nullptr, *lblSC = nullptr, *lblInt = nullptr, *lblS = nullptr, *lblP = nullptr,
           *lblSQ1 = nullptr, *lblSQ2 = nullptr, *lblSQ3 = nullptr, *lblSQ4 = nullptr, *lblSQ5 = nullptr,
           *lblSQ6 = nullptr, *lblSQ7 = nullptr, *lblPar3 = nullptr;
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
    std::function<void()> aggiornaPrincipale_;
    EsitoRiduzione esito_;
    bool confermabile_ = false;
    bool inCorso_ = false;
    bool attivazioneSeguita_ = false;
    // The resets counted when the window opened: a result of one system
    // never reaches the next.
    unsigned azzeramenti_ = 0;
    // The boxes of the enabled kinds as the last run read them.
    std::array<bool, 7> caselleCorsa_{};
};

} // namespace mb13
