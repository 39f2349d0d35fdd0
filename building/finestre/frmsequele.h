#pragma once
// The excluded-sequences editor: seven rows of signs, match numbers and an
// active flag (Condizioni 25..45), beside the match table of the system.

#include "dialoghi.h"
#include "sequele.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mb13 {

class TabellaPronostico;

class frmSEQUELE : public QDialog {
    Q_OBJECT
public:
    explicit frmSEQUELE(Dialoghi &dialoghi, QWidget *parent = nullptr);

    // The 13 match-number labels bold or not.
    void NumBold();
    void NumNoBold();

    TabellaPronostico *Frame3 = nullptr;
    QGroupBox *fraSEQ = nullptr;
    // Indexed by the element of Condizioni each box edits: 25..45. The flag
    // boxes (27, 30, .. 45) are hidden; ckATT shares their index.
    std::array<QLineEdit *, 46> txtCond{};
    std::array<QCheckBox *, 46> ckATT{};
    std::array<QLabel *, 4> lblTitolo{}; // 1..3: the column headers
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdChiudi = nullptr;

public slots:
    void txtCond_GotFocus(int indice);
    void txtCond_LostFocus(int indice);
    void cmdOK_GotFocus();
    void cmdOK_Click();
    void cmdChiudi_Click();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Form_Load();
    RigheSequele righe() const;
    void mostra(const RigheSequele &righe);
    // Shows the result of a check: the corrected text, the message, the focus.
    void applica(const EsitoVerifica &esito);

    Dialoghi &dialoghi_;
};

} // namespace mb13
