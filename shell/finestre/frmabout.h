/*
 * Declares the modal about box, whose widgets are public members built by its constructor and
 * whose only slot closes it.
 */
#pragma once
// The about box of "&Info".

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace mb13 {

class frmABOUT : public QDialog {
    Q_OBJECT
public:
    explicit frmABOUT(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblTitleBis = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    std::array<QFrame *, 5> Line1{};
    QPushButton *cmdOK = nullptr;

public slots:
    void cmdOK_Click();
};

} // namespace mb13
