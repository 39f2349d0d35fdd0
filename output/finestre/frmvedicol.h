#pragma once
// The column viewer: the numbered listing of the integral ("CInt") or the
// reduced ("CRid") columns, as ModoFinestra says, its print and its export
// into "Export.mdb".

#include "dialoghi.h"
#include "progresso.h"
#include "stampafinestra.h"
#include "vedicol.h"

#include <QDialog>

class QLabel;
class QListView;
class QPushButton;

namespace mb13 {

class frmVEDICOL : public QDialog {
    Q_OBJECT
public:
    frmVEDICOL(Dialoghi &dialoghi, Progresso &barra, StampaDaFinestra stampa, QWidget *parent = nullptr);

    void cmdStampa_Click();
    void cmdCreaMDB_Click();
    void cmdEsci_Click();

    QLabel *lblCol = nullptr;
    QListView *lstCOL = nullptr;
    QPushButton *cmdCreaMDB = nullptr; // "Esporta MDB"
    QPushButton *cmdStampa = nullptr;  // "&Stampa"
    QPushButton *cmdEsci = nullptr;    // "&Chiudi"

private:
    void Form_Load();

    Dialoghi &dialoghi_;
    Progresso &barra_;
    StampaDaFinestra stampa_;
    ColonneVisore colonne_;
};

} // namespace mb13
