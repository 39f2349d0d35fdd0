/*
 * Builds the "Pronostico" group box: a four-column grid with the match number, home team, away
 * team and a boxed, bold forecast for each of the 13 matches. A two-tone rule follows matches 3, 6
 * and 9. The texts are read from the match table through carica, called at construction. The two
 * bold toggles let an editor highlight the number column or the forecast column while one of its
 * boxes has focus.
 */
#include "tabellapronostico.h"

#include "modulo1.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace mb13 {

namespace {

// A rule across the table: a dark grey line over a light grey one.
QWidget *regola(QWidget *parent)
{
    auto *w = new QWidget(parent);
    auto *v = new QVBoxLayout(w);
    // The one-pixel margins above and below, plus the two one-pixel lines, make each rule four
    // pixels tall.
    v->setContentsMargins(0, 1, 0, 1);
    v->setSpacing(0);
    for (const QColor &c : {QColor(128, 128, 128), QColor(224, 224, 224)}) {
        auto *l = new QFrame(w);
        l->setFixedHeight(1);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, c);
        l->setPalette(p);
        v->addWidget(l);
    }
    return w;
}

void grassetto(const std::array<QLabel *, 14> &etichette, bool si)
{
    // Index 0 of each array is never created, so the loop starts at 1.
    for (int i = 1; i <= 13; ++i) {
        QFont f = etichette[i]->font();
        f.setBold(si);
        etichette[i]->setFont(f);
    }
}

} // namespace

TabellaPronostico::TabellaPronostico(QWidget *parent) : QGroupBox(QStringLiteral("Pronostico"), parent)
{
    setObjectName(QStringLiteral("Frame3"));
    auto *g = new QGridLayout(this);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(1);
    // riga counts grid rows separately from i because each rule takes a row of its own. Match 4
    // lands on row 4 after the first rule, and match 13 on row 15.
    int riga = 0;
    for (int i = 1; i <= 13; ++i) {
        lblN[i] = new QLabel(QStringLiteral("%1.").arg(i), this);
        lblN[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblCa[i] = new QLabel(this);
        lblFc[i] = new QLabel(this);
        lblPro[i] = new QLabel(this);
        lblPro[i]->setAlignment(Qt::AlignCenter);
        lblPro[i]->setFrameShape(QFrame::Box);
        lblPro[i]->setAutoFillBackground(true);
        // The width fits four 'X' plus 8 pixels, measured with the group box's font, not the bold
        // font the label gets below.
        lblPro[i]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("XXXX")) + 8);
        QPalette p = lblPro[i]->palette();
        p.setColor(QPalette::Window, QColor(224, 224, 224));
        lblPro[i]->setPalette(p);
        QFont f = lblPro[i]->font();
        f.setBold(true);
        lblPro[i]->setFont(f);
        const QString n = QString::number(i);
        lblN[i]->setObjectName(QStringLiteral("lblN_") + n);
        lblCa[i]->setObjectName(QStringLiteral("lblCa_") + n);
        lblFc[i]->setObjectName(QStringLiteral("lblFc_") + n);
        lblPro[i]->setObjectName(QStringLiteral("lblPro_") + n);
        g->addWidget(lblN[i], riga, 0);
        g->addWidget(lblCa[i], riga, 1);
        g->addWidget(lblFc[i], riga, 2);
        g->addWidget(lblPro[i], riga, 3);
        ++riga;
        if (i == 3 || i == 6 || i == 9)
            g->addWidget(regola(this), riga++, 0, 1, 4);
    }
    // Only the two name columns stretch, so extra width goes to the team names while the number
    // and forecast columns stay narrow.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    carica();
}

void TabellaPronostico::carica()
{
    for (int i = 1; i <= 13; ++i) {
        const Partita p(m1().Partite[i]);
        // The names are trimmed here, whereas the forecast window instead prefixes them with a
        // space.
        lblCa[i]->setText(p.casa().trimmed());
        lblFc[i]->setText(p.ospite().trimmed());
        lblPro[i]->setText(p.segni().trimmed());
    }
}

void TabellaPronostico::numeriInGrassetto(bool si)
{
    grassetto(lblN, si);
}

void TabellaPronostico::pronosticiInGrassetto(bool si)
{
    grassetto(lblPro, si);
}

} // namespace mb13
