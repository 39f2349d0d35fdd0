/*
 * Builds the signs and interruptions editor on EditorCondizioni with boxes 1 to 16. Three frames
 * hold the boxes, dispone adds the forecast table and the buttons, and a seven-panel status bar
 * goes below. Form_Load then picks the title, icon and bar by mode, loads the stored texts and
 * enables only the boxes that the mode allows. Both checks pass the mode and the current texts to
 * the functions of condizioni.h.
 */
#include "frmcond.h"

#include "comandi.h"
#include "disegni.h"
#include "modulo1.h"
#include "tabellapronostico.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>

namespace mb13 {

namespace {

// The indexes 1..16 in order, which is also the tab order: k[0] = 1 and k[15] = 16.
std::vector<int> caselleCond()
{
    std::vector<int> k(16);
    for (int i = 0; i < 16; ++i)
        k[std::size_t(i)] = i + 1;
    return k;
}

} // namespace

frmCOND::frmCOND(Dialoghi &dialoghi, std::function<void()> aggiornaPrincipale, QWidget *parent)
    : EditorCondizioni("frmCOND", dialoghi, std::move(aggiornaPrincipale), caselleCond(), parent)
{
    // Counts and longest runs: three rows of a minimum and a maximum each.
    auto griglia = [this](QGroupBox *fra, int primo) {
        auto *g = new QGridLayout(fra);
        g->addWidget(intestazione(QStringLiteral("Minimo"), fra), 0, 1);
        g->addWidget(intestazione(QStringLiteral("Massimo"), fra), 0, 2);
        const char *righe[] = {"Segni 1", "Segni X", "Segni 2"};
        for (int r = 0; r < 3; ++r) {
            g->addWidget(new QLabel(QString::fromLatin1(righe[r]), fra), r + 1, 0);
            for (int c = 0; c < 2; ++c) {
                // Boxes run row by row, minimum before maximum; from primo, the Segni X maximum (r
                // = 1, c = 1) is box primo + 3.
                g->addWidget(creaCasella(fra, primo + 2 * r + c, 2, soloCifre), r + 1, c + 1, Qt::AlignCenter);
            }
        }
    };
    fraS = new QGroupBox(QStringLiteral("Presenze Segni"), this);
    fraS->setObjectName(QStringLiteral("fraS"));
    griglia(fraS, kMinSegni1);
    Frame1 = new QGroupBox(QStringLiteral("Segni Consecutivi"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    griglia(Frame1, kMinConsecutivi1);

    // Interruptions: one row, "Presenze" then "Cons.".
    fraSC = new QGroupBox(QStringLiteral("Interruzioni"), this);
    fraSC->setObjectName(QStringLiteral("fraSC"));
    {
        auto *g = new QGridLayout(fraSC);
        g->addWidget(intestazione(QStringLiteral("Presenze"), fraSC), 0, 0, 1, 2);
        g->addWidget(intestazione(QStringLiteral("Cons."), fraSC), 0, 2, 1, 2);
        for (int c = 0; c < 4; ++c) {
            g->addWidget(intestazione(c % 2 == 0 ? QStringLiteral("Minimo") : QStringLiteral("Massimo"), fraSC), 1, c);
            // Left to right the boxes are kMinInterruzioni to kMinInterruzioni + 3: the presence
            // minimum and maximum, then the consecutive minimum and maximum.
            g->addWidget(creaCasella(fraSC, kMinInterruzioni + c, 2, soloCifre), 2, c, Qt::AlignCenter);
        }
    }

    // dispone needs the boxes made first; the row it returns holds the table, the frames and the
    // buttons, and goes above the status bar.
    QHBoxLayout *corpo = dispone({fraS, Frame1, fraSC});

    BarraInfo = new QStatusBar(this);
    BarraInfo->setObjectName(QStringLiteral("BarraInfo"));
    BarraInfo->setSizeGripEnabled(false);
    for (int i = 1; i <= 7; ++i) {
        auto *p = new QLabel(BarraInfo);
        p->setObjectName(QStringLiteral("BarraInfo_%1").arg(i));
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        // Panels fill indexes 1..7, so pannelliInfo[0] stays null; only panel 1 has stretch 0, and
        // the others share the remaining width.
        pannelliInfo[std::size_t(i)] = p;
        BarraInfo->addWidget(p, i == 1 ? 0 : 1);
    }
    pannelliInfo[1]->setText(QStringLiteral("Totale Segni"));

    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(corpo);
    tutto->addWidget(BarraInfo);

    Form_Load();
}

void frmCOND::Form_Load()
{
    const Modulo1 &m = m1();
    // Only the signs mode shows the bar; each of panels 2..7 pairs a caption with a count read
    // from Modulo1.
    if (modo_ == kModoSegni) {
        setWindowTitle(m.NomeSistema + QStringLiteral(" - Segni"));
        setWindowIcon(iconaPulsante(Voce::tmSegni));
        BarraInfo->setVisible(true);
        const std::pair<const char *, int> pannelli[] = {
            {" Segni 1: ", m.Segni1}, {" Segni 1 Fissi: ", m.Segni1Fissi}, {" Segni X: ", m.SegniX},
            {" Segni X Fissi: ", m.SegniXFissi}, {" Segni 2: ", m.Segni2}, {" Segni 2 Fissi: ", m.Segni2Fissi},
        };
        for (int i = 0; i < 6; ++i)
            pannelliInfo[std::size_t(i + 2)]->setText(QString::fromLatin1(pannelli[i].first)
                                                      + testoNumero(pannelli[i].second));
    } else {
        setWindowIcon(iconaPulsante(Voce::tmInt));
        setWindowTitle(m.NomeSistema + QStringLiteral(" - Interruzioni"));
        BarraInfo->setVisible(false);
    }
    caricaTesti();
    // casellaAttivaCond decides, box by box, whether it can be edited in this mode.
    for (int k : caselle())
        txtCond[std::size_t(k)]->setEnabled(casellaAttivaCond(modo_, k));
}

EsitoVerifica frmCOND::verificaUscita(int k)
{
    // The sign limits are read from limitiSegniCorrenti at each check, not once when the window is
    // built.
    return verificaUscitaCond(modo_, k, testi(), limitiSegniCorrenti());
}

EsitoVerifica frmCOND::conferma()
{
    return confermaCond(modo_, testi());
}

} // namespace mb13
