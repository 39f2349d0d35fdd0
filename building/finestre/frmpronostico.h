#pragma once
// The forecast window: a child window of the main window, not modal. The
// user types the signs of the 13 matches; the window shows the running
// counts and cost, and "&OK" stores a changed forecast and generates the
// integral system, staying open. The rules are in pronostico.h.

#include "pronostico.h"

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mb13 {

class PannelliCostruzione;
class ServiziFinestre;

class frmPRONOSTICO : public QWidget {
    Q_OBJECT
public:
    frmPRONOSTICO(ServiziFinestre &principale, PannelliCostruzione &pannelli, QWidget *parent = nullptr);

    std::array<QLineEdit *, 14> txtPro{}; // 1..13
    std::array<QLabel *, 14> lblF{};      // 1..13 home teams; 0 the caption "Fisse"
    std::array<QLabel *, 14> lblC{};      // 1..13 away teams
    QLabel *lblD = nullptr;
    QLabel *lblT = nullptr;
    QLabel *lblFISSE = nullptr;
    QLabel *lblDOPPIE = nullptr;
    QLabel *lblTRIPLE = nullptr;
    std::array<QLabel *, 16> lblI{};      // 0 "Costo Sistema Integrale", 15 "Colonne Integrale"
    QLabel *lblINTEGRALE = nullptr;
    QLabel *lblEURO = nullptr;
    QLabel *lblLIRE = nullptr;
    QLabel *lblDescr = nullptr;
    QLabel *lblTempo = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdAnnulla = nullptr;
    QFrame *Line1 = nullptr;
    QFrame *Line2 = nullptr;

    // The 13 boxes as they stand.
    CasellePronostico caselle() const;

public slots:
    // Recomputes the running counts from the boxes; changes no shared state.
    void txtPro_KeyUp();
    void cmdOK_Click();
    void cmdAnnulla_Click();

private:
    void Form_Load();
    // Closes the window (with its frame inside the main window).
    void chiudi();

    ServiziFinestre &principale_;
    PannelliCostruzione &pannelli_;
};

} // namespace mb13
