#pragma once
// The dictation window: the coupon, the column and the 13 signs being read,
// the range of coupons, the pause after each sign, and "&Detta"/"&Stop",
// "&Pausa"/"&Riprendi", "&Chiudi". The run itself is Dettatura (dettatura.h);
// the window shows what it is told and passes the clicks on.
//
// However it is asked to close ("&Chiudi", the close box, Escape, a reset of
// the system), the window hides at once and the run meets "Esci" at its next
// test and unwinds; the window is deleted by whoever opened it once its
// modal loop has ended, which is after the click that started the run.

#include "dettatura.h"
#include "dialoghi.h"

#include <QDialog>
#include <array>
#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace mb13 {

class frmDETTA : public QDialog, private VistaDettatura {
    Q_OBJECT
public:
    // Through this machine's sound and real time.
    explicit frmDETTA(Dialoghi &dialoghi, QWidget *parent = nullptr);
    frmDETTA(Dialoghi &dialoghi, Suono &suono, TempoDettatura &tempo, QWidget *parent = nullptr);
    ~frmDETTA() override;

    void cmdDetta_Click();
    void cmdPausa_Click();
    void cmdEsci_Click();
    const Dettatura &dettatura() const { return dettatura_; }

    // "&Chiudi", the close box and Escape all end here.
    void reject() override;

    QGroupBox *fraSchedina = nullptr;
    QGroupBox *fraColonna = nullptr;
    QGroupBox *lblAttuale = nullptr; // the frame "Colonna" around the 13 signs
    QGroupBox *fraIntervallo = nullptr;
    QGroupBox *fraDaDettare = nullptr;
    std::array<QLabel *, 16> lblCol{};
    QLabel *lblTotSched = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *txtDA = nullptr;
    QLineEdit *txtA = nullptr;
    QPushButton *cmdDetta = nullptr;
    QPushButton *cmdPausa = nullptr;
    QPushButton *cmdEsci = nullptr;
    QSlider *Slider = nullptr;
    QLabel *Image1 = nullptr;
    std::array<QFrame *, 5> Cornice{}; // 1..4
    QLabel *lblAudio = nullptr;        // shown once the sounds cannot be heard

private:
    frmDETTA(Dialoghi &dialoghi, std::unique_ptr<Suono> suono, std::unique_ptr<TempoDettatura> tempo,
             QWidget *parent);
    void costruisci();
    void creaSegni();
    void creaIntervallo();
    void creaCursore();
    void creaSchedina();
    void Form_Load();
    void txtDA_Change();
    void txtA_LostFocus();
    std::int32_t numeroSchedine() const;

    void etichetta(int k, const QString &testo) override;
    void evidenzia(int j, bool si) override;
    void cornice(int posto) override;
    void pulsanti(const StatoPulsanti &s) override;
    void fuocoDa() override;
    void chiudi() override;
    void senzaSuono() override;

    Dialoghi &dialoghi_;
    std::unique_ptr<Suono> suonoProprio_;
    std::unique_ptr<TempoDettatura> tempoProprio_;
    Dettatura dettatura_;
};

} // namespace mb13
