#pragma once
// The properties window: the current system on one screen, read-only, with
// "&Stampa" printing the same summary as the report page ("StPr").

#include "stampafinestra.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace mb13 {

class TabellaPronostico;

class frmPRESENTA : public QDialog {
    Q_OBJECT
public:
    explicit frmPRESENTA(StampaDaFinestra stampa, QWidget *parent = nullptr);

    void cmdOK_Click();
    void cmdStampa_Click();

    TabellaPronostico *Frame3 = nullptr; // "Pronostico"
    QGroupBox *Frame1 = nullptr;         // "Sistema Integrale"
    QLabel *lblINT1 = nullptr, *lblINT2 = nullptr, *lblINT3 = nullptr;
    QLabel *lblVAL1 = nullptr, *lblVAL2 = nullptr, *lblVAL3 = nullptr;
    std::array<QLabel *, 6> lbl1{};      // the dash columns
    QGroupBox *Frame2 = nullptr;         // "Sistema Ridotto"
    QLabel *lblRID1 = nullptr, *lblRID2 = nullptr, *lblRID3 = nullptr;
    QLabel *lblVRID1 = nullptr, *lblVRID2 = nullptr, *lblVRID3 = nullptr;
    QLabel *LblSeqCamp = nullptr;
    QPushButton *cmdOK = nullptr;        // "&Chiudi"
    QPushButton *cmdStampa = nullptr;    // "&Stampa"

private:
    void Form_Load();

    StampaDaFinestra stampa_;
};

} // namespace mb13
