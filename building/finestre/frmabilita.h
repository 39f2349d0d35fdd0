#pragma once
// The floating panel of the enabled condition kinds: seven boxes, one per kind
// of condition, in the order in which the reduction applies them. The boxes
// are the live state `caselle` of the main window's Interfaccia; the main
// window writes them from that state and a tick writes it back, nothing more.

#include "tipi.h"

#include <QWidget>
#include <array>

class QCheckBox;

namespace mb13 {

class frmABILITA : public QWidget {
    Q_OBJECT
public:
    explicit frmABILITA(CaselleAbilita &caselle, QWidget *parent = nullptr);

    QCheckBox *ckSegniMinMax = nullptr;
    QCheckBox *ckSegniCons = nullptr;
    QCheckBox *ckInt = nullptr;
    QCheckBox *ckSim = nullptr;
    QCheckBox *ckPar = nullptr;
    QCheckBox *ckSequele = nullptr;
    QCheckBox *ckParalleliP3 = nullptr;

    // Box i (0..6) in the order of the kinds.
    QCheckBox *casella(int i) const { return caselle_[std::size_t(i)]; }
    // Boxes from the live state.
    void sincronizza();

protected:
    // The panel has no close box and stays open for the whole run.
    void closeEvent(QCloseEvent *e) override;

private:
    CaselleAbilita &stato_;
    std::array<QCheckBox *, 7> caselle_{};
};

} // namespace mb13
