#pragma once
// The symmetries and parallels editor. The mode ("SIMM", "PARA", "PAR3", read
// from ModoFinestra when the window is built) decides which group of four
// boxes can be edited and how the forecast labels are coloured by pair; the
// other groups keep their stored values, which "&OK" writes back unchanged.

#include "editorcondizioni.h"

namespace mb13 {

class frmCONDSP : public EditorCondizioni {
    Q_OBJECT
public:
    // Boxes 17..24 and 46..49. `aggiornaPrincipale` shows the stored
    // conditions in the main window.
    frmCONDSP(Dialoghi &dialoghi, std::function<void()> aggiornaPrincipale, QWidget *parent = nullptr);

    QGroupBox *fraSC = nullptr;
    QGroupBox *fraPC = nullptr;
    QGroupBox *fraFC = nullptr;

protected:
    EsitoVerifica verificaUscita(int k) override;
    EsitoVerifica conferma() override;

private:
    void Form_Load();
};

} // namespace mb13
