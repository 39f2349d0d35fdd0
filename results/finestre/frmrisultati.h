#pragma once
// The final results of the current system's contest: the 13 scores, from
// which the window derives the result signs, beside the system's forecast;
// the points; the prize pool and the quotas of categories I and II. A
// top-level window that is not modal: the user may go on working in the main
// window. "&OK" writes the system's results file; "&Stampa" prints the page
// as the boxes stand. A reset of the current system closes it unwritten.

#include "avviso.h"
#include "risultati.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mb13 {

class Dialoghi;
class ImpiantoStampa;

class frmRISULTATI : public QDialog {
    Q_OBJECT
public:
    // `impianto` prints the page; without one "&Stampa" does nothing.
    frmRISULTATI(Dialoghi &dialoghi, ImpiantoStampa *impianto, QWidget *parent = nullptr);

    QLabel *PicLogo = nullptr;                 // the logo of the printed page, not shown
    QGroupBox *frTot = nullptr;                // "Concorso"
    QGroupBox *Frame1 = nullptr;               // "Montepremi"
    std::array<QLineEdit *, 34> txtPro{};      // 0..33; 0 is never used
    std::array<QLabel *, 14> lblN{};           // 1..13, the match numbers
    std::array<QLabel *, 14> lblF{};           // 1..13, home teams
    std::array<QLabel *, 14> lblC{};           // 1..13, away teams
    std::array<QLineEdit *, 14> txtMioPro{};   // 1..13, the forecast
    QLabel *lblPunti = nullptr;
    QLabel *lblStampante = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdAnnulla = nullptr;
    QPushButton *cmdStampa = nullptr;

    std::uint8_t Punti = 0;

    // The entries as the boxes hold them.
    VociRisultati voci() const;

public slots:
    // Box k has been left: a score gives its sign, and the points are counted again.
    void txtPro_LostFocus(int k);
    void ContaPunti();
    void cmdOK_Click();
    void cmdAnnulla_Click();
    void cmdStampa_Click();

private:
    void creaTestata();
    void creaPartite();
    void creaMontepremi();
    void creaPulsanti();
    QLineEdit *casella(QWidget *padre, int k, double sinistra, double alto, double larghezza);
    void Form_Load();
    void coloraSegno(int partita);
    // A box entered and not yet reported left: a button reached by its access
    // key leaves the focus in it, and its score must still become a sign.
    void concludiCaselle();
    void lascia(int k);

    Dialoghi &dialoghi_;
    ImpiantoStampa *impianto_;
    std::array<bool, 34> daLasciare_{};
    bool azzerato_ = false;
    Avviso::Iscrizione azzeramento_;
};

} // namespace mb13
