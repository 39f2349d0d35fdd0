#include "frmcond.h"

#include "casella.h"
#include "disegni.h"
#include "esitocaselle.h"
#include "modulo1.h"
#include "tabellapronostico.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace mb13 {

namespace {

QLineEdit *casellaCondizione(QWidget *parent, int indice)
{
    auto *box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(QStringLiteral("txtCond_%1").arg(indice));
    box->setMaxLength(2);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    new CasellaTesto(box, soloCifre);
    return box;
}

QLabel *intestazione(const QString &testo, QWidget *parent)
{
    auto *l = new QLabel(testo, parent);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

frmCOND::frmCOND(Dialoghi &dialoghi, std::function<void()> aggiornaPrincipale, QWidget *parent)
    : QDialog(parent), dialoghi_(dialoghi), aggiornaPrincipale_(std::move(aggiornaPrincipale)), modo_(m1().ModoFinestra.testo())
{
    setObjectName(QStringLiteral("frmCOND"));
    setModal(true);

    // Counts and longest runs: three rows of a minimum and a maximum each.
    auto griglia = [this](QGroupBox *fra, int primo) {
        auto *g = new QGridLayout(fra);
        g->addWidget(intestazione(QStringLiteral("Minimo"), fra), 0, 1);
        g->addWidget(intestazione(QStringLiteral("Massimo"), fra), 0, 2);
        const char *righe[] = {"Segni 1", "Segni X", "Segni 2"};
        for (int r = 0; r < 3; ++r) {
            g->addWidget(new QLabel(QString::fromLatin1(righe[r]), fra), r + 1, 0);
            for (int c = 0; c < 2; ++c) {
                const int k = primo + 2 * r + c;
                txtCond[std::size_t(k)] = casellaCondizione(fra, k);
                g->addWidget(txtCond[std::size_t(k)], r + 1, c + 1, Qt::AlignCenter);
            }
        }
    };
    fraS = new QGroupBox(QStringLiteral("Presenze Segni"), this);
    fraS->setObjectName(QStringLiteral("fraS"));
    griglia(fraS, 1);
    Frame1 = new QGroupBox(QStringLiteral("Segni Consecutivi"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    griglia(Frame1, 7);

    // Interruptions: one row, "Presenze" then "Cons.".
    fraSC = new QGroupBox(QStringLiteral("Interruzioni"), this);
    fraSC->setObjectName(QStringLiteral("fraSC"));
    {
        auto *g = new QGridLayout(fraSC);
        g->addWidget(intestazione(QStringLiteral("Presenze"), fraSC), 0, 0, 1, 2);
        g->addWidget(intestazione(QStringLiteral("Cons."), fraSC), 0, 2, 1, 2);
        for (int c = 0; c < 4; ++c) {
            const int k = 13 + c;
            g->addWidget(intestazione(c % 2 == 0 ? QStringLiteral("Minimo") : QStringLiteral("Massimo"), fraSC), 1, c);
            txtCond[std::size_t(k)] = casellaCondizione(fraSC, k);
            g->addWidget(txtCond[std::size_t(k)], 2, c, Qt::AlignCenter);
        }
    }

    Frame3 = new TabellaPronostico(this);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdChiudi = new QPushButton(QStringLiteral("&Annulla"), this);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    connect(cmdOK, &QPushButton::clicked, this, &frmCOND::cmdOK_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &frmCOND::cmdChiudi_Click);

    BarraInfo = new QStatusBar(this);
    BarraInfo->setObjectName(QStringLiteral("BarraInfo"));
    BarraInfo->setSizeGripEnabled(false);
    for (int i = 1; i <= 7; ++i) {
        auto *p = new QLabel(BarraInfo);
        p->setObjectName(QStringLiteral("BarraInfo_%1").arg(i));
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        pannelliInfo[std::size_t(i)] = p;
        BarraInfo->addWidget(p, i == 1 ? 0 : 1);
    }
    pannelliInfo[1]->setText(QStringLiteral("Totale Segni"));

    auto *destra = new QVBoxLayout;
    destra->addWidget(fraS);
    destra->addWidget(Frame1);
    destra->addWidget(fraSC);
    destra->addStretch(1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(cmdOK);
    pulsanti->addWidget(cmdChiudi);
    destra->addLayout(pulsanti);

    auto *corpo = new QHBoxLayout;
    corpo->addWidget(Frame3, 1);
    corpo->addLayout(destra);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(corpo);
    tutto->addWidget(BarraInfo);

    // Tab order follows the index of the boxes.
    for (int k = 1; k < 16; ++k)
        setTabOrder(txtCond[std::size_t(k)], txtCond[std::size_t(k + 1)]);
    setTabOrder(txtCond[16], cmdOK);
    setTabOrder(cmdOK, cmdChiudi);

    for (int k = 1; k <= 16; ++k) {
        connect(CasellaTesto::di(txtCond[std::size_t(k)]), &CasellaTesto::uscita, this,
                [this, k] { txtCond_LostFocus(k); });
    }

    Form_Load();
}

void frmCOND::Form_Load()
{
    const Modulo1 &m = m1();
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
    Frame3->carica();
    const TestiCondizioni t = testiCondizioniCorrenti();
    for (int k = 1; k <= 16; ++k) {
        txtCond[std::size_t(k)]->setText(t[std::size_t(k)]);
        txtCond[std::size_t(k)]->setEnabled(casellaAttivaCond(modo_, k));
    }
}

TestiCondizioni frmCOND::testi() const
{
    TestiCondizioni t;
    for (int k = 1; k <= 16; ++k)
        t[std::size_t(k)] = txtCond[std::size_t(k)]->text();
    return t;
}

void frmCOND::applica(const EsitoVerifica &e)
{
    applicaEsito(dialoghi_, e, txtCond);
}

void frmCOND::txtCond_LostFocus(int Index)
{
    if (Index < 1 || Index > 16)
        return;
    applica(verificaUscitaCond(modo_, Index, testi(), limitiSegniCorrenti()));
}

void frmCOND::cmdOK_Click()
{
    const EsitoVerifica e = confermaCond(modo_, testi());
    // The main window shows the system as modified at once, also while a
    // refusal keeps this window open.
    if (aggiornaPrincipale_)
        aggiornaPrincipale_();
    if (!e.ok) {
        applica(e);
        return;
    }
    accept();
}

void frmCOND::cmdChiudi_Click()
{
    reject();
}

} // namespace mb13
