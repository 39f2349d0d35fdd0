#pragma once
// The check of the current system's columns against the winning column: the
// user types the 13 results, ticks the prize categories to count and runs
// the check; the window stores nothing. It checks the reduced or the integral
// system, as the mode code in TipoOperazione ("CRid", "CInt") says.

#include "orologio.h"
#include "spoglio.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace mb13 {

class TabellaPronostico;

class frmCONTROLLA : public QDialog {
    Q_OBJECT
public:
    explicit frmCONTROLLA(QWidget *parent = nullptr);

    TabellaPronostico *Frame3 = nullptr;           // "Pronostico": lblN, lblCa, lblFc, lblPro
    QGroupBox *Frame1 = nullptr;                   // "Colonna Vincente"
    std::array<QLineEdit *, 14> txtColVin{};       // 1..13
    QGroupBox *Frame2 = nullptr;                   // "Risultati Vincite"
    std::array<QCheckBox *, kCategorie + 1> chkAb{}; // 1..8
    std::array<QLabel *, kCategorie + 1> lblV{};     // 1..8, the counts
    std::array<QLabel *, kCategorie + 1> AB{};       // 1..8, shown when the count is complete
    QProgressBar *BarraWait = nullptr;
    QLabel *lblDescr = nullptr;
    QLabel *lblTempo = nullptr;
    QPushButton *cmdAvvia = nullptr;               // "&Spoglio"
    QPushButton *cmdEsci = nullptr;                // "&Chiudi"

    // A run refreshes its bar and count at the pace of a Cadenza, and always
    // at the start and at the end of each pass. Tests drive its clock.
    void setOrologioMs(Cadenza::Orologio orologio);

public slots:
    void Form_Activate();
    // After a key accepted in box i: on to the next box, as a Tab would.
    void txtColVin_TastoAccettato(int i);
    // Box i has been left.
    void txtColVin_LostFocus(int i);
    void cmdAvvia_Click();
    void cmdEsci_Click();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Form_Load();
    // The boxes of the winning column stand level with the match rows of the
    // forecast frame, wherever its layout puts them.
    void allineaCaselle();
    void passaCategoria(int k, const Colonne &colonne, const ColonnaVincente &vincente);
    void mostraAvanzamento(int k, std::int32_t esaminate, std::int32_t vincite, bool sempre);

    Cadenza cadenza_;
};

} // namespace mb13
