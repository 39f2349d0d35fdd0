#pragma once
// The signs and interruptions editor. Mode "SEGN" (read from ModoFinestra when
// the window is built) edits the counts and longest runs of each sign, any
// other mode the interruptions. The checks are in condizioni.h; the window
// shows their message, corrects and focuses the box they name.

#include "editorcondizioni.h"

#include <array>

class QLabel;
class QStatusBar;

namespace mb13 {

class frmCOND : public EditorCondizioni {
    Q_OBJECT
public:
    // Boxes 1..16. `aggiornaPrincipale` shows the stored conditions in the main window.
    frmCOND(Dialoghi &dialoghi, std::function<void()> aggiornaPrincipale, QWidget *parent = nullptr);

    QGroupBox *fraS = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *fraSC = nullptr;
    QStatusBar *BarraInfo = nullptr;
    std::array<QLabel *, 8> pannelliInfo{}; // panels 1..7 of BarraInfo

protected:
    // The empty-box check, then the rules of the box (ControlloInput).
    EsitoVerifica verificaUscita(int k) override;
    EsitoVerifica conferma() override;

private:
    void Form_Load();
};

} // namespace mb13
