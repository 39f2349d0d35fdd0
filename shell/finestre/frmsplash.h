#pragma once
// The window shown while the program starts; it closes itself.

#include <QDialog>

class QLabel;
class QTimer;

namespace mb13 {

class frmSPLASH : public QDialog {
    Q_OBJECT
public:
    // `durataMs`: how long the window stays before it closes itself.
    explicit frmSPLASH(int durataMs = 2500, QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Image3 = nullptr;
    QLabel *lblAppTit = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblversione = nullptr;
    QTimer *Timer1 = nullptr;

public slots:
    void Timer1_Timer();
};

} // namespace mb13
