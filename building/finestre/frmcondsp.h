#pragma once
// The symmetries and parallels editor. The mode ("SIMM", "PARA", "PAR3", read
// from ModoFinestra when the window is built) decides which group of four
// boxes can be edited and how the forecast labels are coloured by pair; the
// other groups keep their stored values, which "&OK" writes back unchanged.

#include "condizioni.h"
#include "dialoghi.h"

#include <QDialog>
#include <functional>
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace mb13 {

class TabellaPronostico;

class frmCONDSP : public QDialog {
    Q_OBJECT
public:
    // `aggiornaPrincipale` shows the stored conditions in the main window.
    frmCONDSP(Dialoghi &dialoghi, std::function<void()> aggiornaPrincipale, QWidget *parent = nullptr);

    // Leaving box `Index` (reported by its CasellaTesto once the focus has moved).
    void txtCond_LostFocus(int Index);
    void cmdOK_Click();
    void cmdChiudi_Click();

    // The texts of the twelve boxes, at their indexes.
    TestiCondizioni testi() const;
    QString modo() const { return modo_; }

    std::array<QLineEdit *, 50> txtCond{}; // 17..24 and 46..49
    QGroupBox *fraSC = nullptr;
    QGroupBox *fraPC = nullptr;
    QGroupBox *fraFC = nullptr;
    TabellaPronostico *Frame3 = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdChiudi = nullptr;

private:
    void Form_Load();
    void applica(const EsitoVerifica &e);

    Dialoghi &dialoghi_;
    std::function<void()> aggiornaPrincipale_;
    QString modo_;
};

} // namespace mb13
