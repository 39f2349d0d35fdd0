#pragma once
// The merge window: "A&ccorpa" merges the reduced columns once and shows the
// counts, the ratio and the time; "&Annulla" (then "&Chiudi") closes it.

#include "dialoghi.h"
#include "progresso.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace mb13 {

class frmACCORPA : public QDialog {
    Q_OBJECT
public:
    // `mostraStato` brings the main window up to date after a merge, while
    // this window is still open.
    frmACCORPA(Dialoghi &dialoghi, Progresso &barra, std::function<void()> mostraStato = {},
               QWidget *parent = nullptr);

    void cmdAccorpa_Click();
    void cmdAnnulla_Click();

    QLabel *lbl1 = nullptr;
    QLabel *lblTotColRid = nullptr;
    QLabel *lbl2 = nullptr;
    QLabel *lblTotColAcc = nullptr;
    QLabel *lbl3 = nullptr;
    QLabel *lblRapp = nullptr;
    QLabel *lbl4 = nullptr;
    QLabel *lblTempo = nullptr;
    QPushButton *cmdAccorpa = nullptr;
    QPushButton *cmdAnnulla = nullptr;

private:
    void Form_Load();

    Dialoghi &dialoghi_;
    Progresso &barra_;
    std::function<void()> mostraStato_;
};

} // namespace mb13
