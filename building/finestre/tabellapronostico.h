#pragma once
// The frame "Pronostico" that the condition editors and the check window show:
// the 13 matches of the current system, one row each, with their number, the
// two teams and the forecast signs, and a rule after matches 3, 6 and 9.

#include <QGroupBox>
#include <array>

class QLabel;

namespace mb13 {

class TabellaPronostico : public QGroupBox {
    Q_OBJECT
public:
    explicit TabellaPronostico(QWidget *parent = nullptr);

    // Fills the labels from the match table of the current system.
    void carica();
    // Bold or not bold, all 13 at once.
    void numeriInGrassetto(bool grassetto);
    void pronosticiInGrassetto(bool grassetto);

    std::array<QLabel *, 14> lblN{};   // 1..13, "1." .. "13."
    std::array<QLabel *, 14> lblCa{};  // home team
    std::array<QLabel *, 14> lblFc{};  // away team
    std::array<QLabel *, 14> lblPro{}; // forecast signs, bold on light grey
};

} // namespace mb13
