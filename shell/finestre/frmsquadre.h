#pragma once
// The editor of the table of teams: 74 names in four frames, one per series.

#include "dialoghi.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace mb13 {

class frmSQUADRE : public QDialog {
    Q_OBJECT
public:
    explicit frmSQUADRE(Dialoghi &dialoghi, QWidget *parent = nullptr);

    QGroupBox *fraSerieA = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QLineEdit *, 19> txtSerieA{};   // 1..18: positions 1-18
    std::array<QLineEdit *, 21> txtSerieB{};   // 1..20: positions 19-38
    std::array<QLineEdit *, 19> txtSerieC1A{}; // 1..18: positions 39-56
    std::array<QLineEdit *, 19> txtSerieC1B{}; // 1..18: positions 57-74
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdAnnulla = nullptr;

    // The box of position n (1..74).
    QLineEdit *casella(int n) const;

public slots:
    // Entering a box (reported by its CasellaTesto, which has no key filter).
    void txtSerieA_GotFocus(int indice);
    void txtSerieB_GotFocus(int indice);
    void txtSerieC1A_GotFocus(int indice);
    void txtSerieC1B_GotFocus(int indice);
    void cmdOK_Click();
    void cmdAnnulla_Click();

private:
    Dialoghi &dialoghi_;
};

} // namespace mb13
