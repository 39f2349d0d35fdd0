#pragma once
// The options dialog: the seven options of "Opzioni.sys", the systems folder
// chosen by hand or with the folder chooser.

#include "dialoghi.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mb13 {

class frmOPZIONI : public QDialog {
    Q_OBJECT
public:
    // `primaEsecuzione`: "Opzioni.sys" does not exist yet; the boxes start from
    // the design values, and closing without "&OK" writes those values so that
    // the program has options to go on with.
    frmOPZIONI(Dialoghi &dialoghi, bool primaEsecuzione, QWidget *parent = nullptr);

    std::array<QLineEdit *, 8> txtOpt{}; // 1..7; 6 and 7 hidden
    std::array<QLabel *, 8> Label1{};    // 1..7; 6 empty and hidden
    QCheckBox *chkInfo = nullptr;
    QPushButton *cmdCerca = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdAnnulla = nullptr;

public slots:
    void txtOpt_GotFocus(int indice);
    void txtOpt_LostFocus(int indice);
    void cmdCerca_Click();
    void cmdOK_Click();
    void cmdAnnulla_Click();
    // "&Chiudi", Escape and the close box all end here.
    void reject() override;

private:
    void avviso(const QString &testo);
    Dialoghi &dialoghi_;
    bool primaEsecuzione_;
    bool inMessaggio_ = false;
};

} // namespace mb13
