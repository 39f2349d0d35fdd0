#pragma once
// The coupon window: the range of coupons, the printer calibration (two
// offsets in tenths of a millimetre and the diameter of the marks) kept in
// "DefPrnV.sys", the two test prints and the run of the coupon print engine
// (stampaschedine.h). The window only reads its boxes and shows results.
//
// The coupon settings of the printer (millimetres, filled discs) belong to
// each coupon document the engine opens, so closing the window, however it
// closes, leaves the listings' twips untouched: there is nothing to give back.

#include "schedine.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace mb13 {

class Dialoghi;
class ServiziFinestre;

class frmSCHEDINE : public QDialog {
    Q_OBJECT
public:
    explicit frmSCHEDINE(ServiziFinestre &principale, QWidget *parent = nullptr);
    ~frmSCHEDINE() override;

    void cmdOK_Click();
    void cmdTest_Click();
    void cmdTestAV_Click();
    void cmdStampa_Click();
    void cmdEsci_Click();

    // The calibration as the window holds it now (the diameter as typed,
    // when it is one).
    Calibrazione calibrazione() const;

    QGroupBox *fraIntervallo = nullptr;
    QGroupBox *fraStampante = nullptr;
    QGroupBox *fraStampa = nullptr;
    QGroupBox *fraDaStampare = nullptr;
    QGroupBox *fraTest = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *txtDA = nullptr;
    QLineEdit *txtA = nullptr;
    QLineEdit *txtDIA = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *lblStampante = nullptr;
    QLabel *lblTotSched = nullptr;
    QLabel *lblVert = nullptr;
    QLabel *lblOriz = nullptr;
    QScrollBar *vscAlto = nullptr;
    QScrollBar *vscSini = nullptr;
    QPushButton *cmdStampa = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdTest = nullptr;
    QPushButton *cmdTestAV = nullptr;
    QPushButton *cmdEsci = nullptr;

    // The diameter read at the load, for when the box holds none.
    double DiametroPunto = 1.6;

private:
    void costruisci();
    void Form_Load();
    // The printer that the coupons go to, as the print server last said.
    void mostraStampante();
    void txtDA_Change();
    void txtA_Change();
    void txtA_LostFocus();
    void txtDIA_LostFocus();
    void vscAlto_Change();
    void vscSini_Change();
    void scriviTotale();
    std::int32_t numeroSchedine() const;
    // A check's result applied to the window's boxes.
    void applica(const EsitoVerifica &e);
    // The diameter box checked; false (message shown, focus back) when it
    // holds no diameter that can be printed or stored.
    bool diametroValido();
    void stampaTest(bool avanzato);

    ServiziFinestre &principale_;
    Dialoghi &dialoghi_;
};

} // namespace mb13
