#pragma once
// The contest window: number and date of the contest.

#include "concorso.h"

#include <QDialog>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mb13 {

class frmCONCORSO : public QDialog {
    Q_OBJECT
public:
    explicit frmCONCORSO(QWidget *parent = nullptr);

    void Calendario_DateClick(const QDate &data);
    // Entering the number box, which takes digits only (its CasellaTesto).
    void txtConc_GotFocus();
    void cmdOK_Click();
    void cmdAnnulla_Click();

    QLabel *lblConc = nullptr;
    QLineEdit *txtConc = nullptr;
    QLabel *lblDel = nullptr;
    QLabel *lblData = nullptr;
    QCalendarWidget *Calendario = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdAnnulla = nullptr;

private:
    void Form_Load();

    CopieConcorso copie_;
};

} // namespace mb13
