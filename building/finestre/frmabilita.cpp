/*
 * Builds the floating panel of seven checkboxes over the shared CaselleAbilita state. Each box is
 * kept both in its named member and in caselle_ at its kind's index, and a tick writes into the
 * state at that same index. sincronizza goes the other way, from the state to the boxes. Closing
 * the panel is refused.
 */
#include "frmabilita.h"

#include "modulo1.h"
#include "twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QSignalBlocker>

namespace mb13 {

frmABILITA::frmABILITA(CaselleAbilita &caselle, QWidget *parent) : QWidget(parent), stato_(caselle)
{
    setObjectName(QStringLiteral("frmABILITA"));
    setWindowTitle(QStringLiteral("Abilitazioni"));
    setFixedSize(twipsInPixel(1905), twipsInPixel(2580));
    // The boxes' captions must fit the designed width.
    QFont piccolo = font();
    piccolo.setPointSize(8);
    setFont(piccolo);

    const struct {
        QCheckBox **membro;
        const char *nome;
        const char *testo;
    } righe[] = {
        {&ckSegniMinMax, "ckSegniMinMax", "Segni Min./Max."},
        {&ckSegniCons, "ckSegniCons", "Segni Consecutivi"},
        {&ckInt, "ckInt", "Interruzioni"},
        {&ckSim, "ckSim", "Simmetrie"},
        {&ckPar, "ckPar", "Paralleli"},
        {&ckSequele, "ckSequele", "Elimina Sequele"},
        {&ckParalleliP3, "ckParalleliP3", "Paralleli a Passo 3"},
    };
    // Rows are 345 twips apart, starting 120 twips down; box 3 therefore starts at 120 + 3 * 345 =
    // 1155 twips.
    for (int i = 0; i < 7; ++i) {
        auto *c = new QCheckBox(QString::fromUtf8(righe[i].testo), this);
        c->setObjectName(QString::fromLatin1(righe[i].nome));
        c->setGeometry(twipsInPixel(60), twipsInPixel(120 + i * 345), twipsInPixel(1845), twipsInPixel(300));
        *righe[i].membro = c;
        caselle_[std::size_t(i)] = c;
        // A tick counts for the next reduction only: no other state changes.
        connect(c, &QCheckBox::toggled, this, [this, i](bool si) { stato_[std::size_t(i)] = si; });
    }
    sincronizza();
}

void frmABILITA::sincronizza()
{
    for (std::size_t i = 0; i < caselle_.size(); ++i) {
        // Signals are blocked while each box is set, so writing the boxes from the state does not
        // write back into it through toggled.
        const QSignalBlocker blocco(caselle_[i]);
        caselle_[i]->setChecked(stato_[i]);
    }
}

void frmABILITA::closeEvent(QCloseEvent *e)
{
    e->ignore();
}

} // namespace mb13
