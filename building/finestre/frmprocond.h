#pragma once
// The floating panel with the 13 forecasts of the current system. It reads
// them from the match table every time it becomes the active window, so a
// forecast confirmed while it is open shows at the next activation.

#include <QWidget>
#include <array>

class QFrame;
class QLabel;

namespace mb13 {

class frmPROCOND : public QWidget {
    Q_OBJECT
public:
    explicit frmPROCOND(QWidget *parent = nullptr);

    QFrame *Frame1 = nullptr;
    std::array<QLabel *, 14> lblPro{}; // 1..13

public slots:
    // lblPro(i) = the forecast signs of match i, trimmed.
    void Form_Activate();

protected:
    void showEvent(QShowEvent *e) override;
    // No close box: the program closes the panel, the user does not.
    void closeEvent(QCloseEvent *e) override;
};

} // namespace mb13
