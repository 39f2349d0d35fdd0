#pragma once
// The matches editor: home and away team of each of the 13 matches.

#include "incontri.h"

#include <QDialog>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QStringListModel;

namespace mb13 {

class Progresso;

class frmINCONTRI : public QDialog {
    Q_OBJECT
public:
    // `barra` is the main window's progress bar, driven while the lists fill.
    explicit frmINCONTRI(Progresso &barra, QWidget *parent = nullptr);

    // Fills the list of teams, in table order, that the 26 boxes share.
    void RiempieCboSquadre();

    void cmdOK_Click();
    void cmdAnnulla_Click();

    std::array<QComboBox *, kIncontri + 1> cboCasa{};  // 1..13
    std::array<QComboBox *, kIncontri + 1> cboFuori{}; // 1..13
    std::array<QLabel *, kIncontri> lblNum{};          // 0..12
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdAnnulla = nullptr;
    std::array<QFrame *, 3> Line1{};

protected:
    // Escape is "&Annulla", which has work to do; the close box has none.
    void keyPressEvent(QKeyEvent *e) override;

private:
    void Form_Load();

    QStringListModel *squadre_;
    Progresso &barra_;
};

} // namespace mb13
