#pragma once
// The signs and interruptions editor. Mode "SEGN" (read from ModoFinestra when
// the window is built) edits the counts and longest runs of each sign, any
// other mode the interruptions. The checks are in condizioni.h; the window
// shows their message, corrects and focuses the box they name.

#include "condizioni.h"
#include "dialoghi.h"

#include <QDialog>
#include <functional>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace mb13 {

class TabellaPronostico;

class frmCOND : public QDialog {
    Q_OBJECT
public:
    // `aggiornaPrincipale` shows the stored conditions in the main window.
    frmCOND(Dialoghi &dialoghi, std::function<void()> aggiornaPrincipale, QWidget *parent = nullptr);

    // Leaving box `Index` (reported by its CasellaTesto once the focus has moved):
    // the empty-box check, then the rules of the box (ControlloInput).
    void txtCond_LostFocus(int Index);
    void cmdOK_Click();
    void cmdChiudi_Click();

    // The texts of the 16 boxes, at their indexes.
    TestiCondizioni testi() const;
    QString modo() const { return modo_; }

    std::array<QLineEdit *, 17> txtCond{}; // 1..16
    QGroupBox *fraS = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *fraSC = nullptr;
    TabellaPronostico *Frame3 = nullptr;
    QStatusBar *BarraInfo = nullptr;
    std::array<QLabel *, 8> pannelliInfo{}; // panels 1..7 of BarraInfo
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
