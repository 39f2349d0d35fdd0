#include "frmpresenta.h"

#include "disegni.h"
#include "modulo1.h"
#include "presenta.h"
#include "tabellapronostico.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb13 {

namespace {

// A label of several lines, read from its top, so that line k of a value
// label stands beside line k of its name label.
QLabel *etichetta(QWidget *padre, const char *nome)
{
    auto *e = new QLabel(padre);
    e->setObjectName(QString::fromLatin1(nome));
    e->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return e;
}

QLabel *valore(QWidget *padre, const char *nome)
{
    QLabel *e = etichetta(padre, nome);
    evidenziaValore(e);
    return e;
}

// Name, dashes and value side by side from column `colonna` of `g`.
void terna(QGridLayout *g, int colonna, QLabel *nome, QLabel *lineette, QLabel *val)
{
    g->addWidget(nome, 0, colonna, Qt::AlignTop);
    g->addWidget(lineette, 0, colonna + 1, Qt::AlignTop);
    g->addWidget(val, 0, colonna + 2, Qt::AlignTop);
    g->setColumnMinimumWidth(colonna + 3, 12);
}

} // namespace

frmPRESENTA::frmPRESENTA(StampaDaFinestra stampa, QWidget *parent) : QDialog(parent), stampa_(std::move(stampa))
{
    setObjectName(QStringLiteral("frmPRESENTA"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    Frame3 = new TabellaPronostico(this);

    Frame1 = new QGroupBox(QStringLiteral("Sistema Integrale"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *g1 = new QGridLayout(Frame1);
    lblINT1 = etichetta(Frame1, "lblINT1");
    lblINT2 = etichetta(Frame1, "lblINT2");
    lblINT3 = etichetta(Frame1, "lblINT3");
    lblVAL1 = valore(Frame1, "lblVAL1");
    lblVAL2 = valore(Frame1, "lblVAL2");
    lblVAL3 = valore(Frame1, "lblVAL3");
    for (int i = 0; i < 3; ++i)
        lbl1[std::size_t(i)] = etichetta(Frame1, "lbl1");
    terna(g1, 0, lblINT1, lbl1[0], lblVAL1);
    terna(g1, 4, lblINT2, lbl1[1], lblVAL2);
    terna(g1, 8, lblINT3, lbl1[2], lblVAL3);
    g1->setColumnStretch(11, 1);

    Frame2 = new QGroupBox(QStringLiteral("Sistema Ridotto"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *g2 = new QGridLayout(Frame2);
    lblRID1 = etichetta(Frame2, "lblRID1");
    lblRID2 = etichetta(Frame2, "lblRID2");
    lblRID3 = etichetta(Frame2, "lblRID3");
    lblVRID1 = valore(Frame2, "lblVRID1");
    lblVRID2 = valore(Frame2, "lblVRID2");
    lblVRID3 = valore(Frame2, "lblVRID3");
    for (int i = 3; i < 6; ++i)
        lbl1[std::size_t(i)] = etichetta(Frame2, "lbl1");
    terna(g2, 0, lblRID1, lbl1[3], lblVRID1);
    terna(g2, 4, lblRID2, lbl1[4], lblVRID2);
    terna(g2, 8, lblRID3, lbl1[5], lblVRID3);
    g2->setColumnStretch(11, 1);
    LblSeqCamp = etichetta(Frame2, "LblSeqCamp");
    g2->addWidget(LblSeqCamp, 1, 0, 1, 12);
    g2->setRowStretch(2, 1);

    cmdStampa = new QPushButton(QStringLiteral("&Stampa"), this);
    cmdStampa->setObjectName(QStringLiteral("cmdStampa"));
    cmdStampa->setAutoDefault(false);
    cmdOK = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdStampa, &QPushButton::clicked, this, &frmPRESENTA::cmdStampa_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPRESENTA::cmdOK_Click);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(cmdStampa);
    pulsanti->addWidget(cmdOK);
    auto *destra = new QVBoxLayout;
    destra->addWidget(Frame1);
    destra->addWidget(Frame2, 1);
    destra->addLayout(pulsanti);
    auto *tutto = new QHBoxLayout(this);
    tutto->addWidget(Frame3);
    tutto->addLayout(destra, 1);

    Form_Load();
    setFixedSize(sizeHint());
}

void frmPRESENTA::Form_Load()
{
    const DidascaliePresenta d = didascaliePresenta();
    setWindowTitle(d.didascalia);
    for (std::size_t i = 1; i <= 13; ++i) {
        Frame3->lblCa[i]->setText(d.lblCa[i]);
        Frame3->lblFc[i]->setText(d.lblFc[i]);
        Frame3->lblPro[i]->setText(d.lblPro[i]);
    }
    const std::pair<QLabel *, const QString *> testi[] = {
        {lblINT1, &d.lblINT1},   {lblINT2, &d.lblINT2},   {lblINT3, &d.lblINT3},   {lblVAL1, &d.lblVAL1},
        {lblVAL2, &d.lblVAL2},   {lblVAL3, &d.lblVAL3},   {lblRID1, &d.lblRID1},   {lblRID2, &d.lblRID2},
        {lblRID3, &d.lblRID3},   {lblVRID1, &d.lblVRID1}, {lblVRID2, &d.lblVRID2}, {lblVRID3, &d.lblVRID3},
        {LblSeqCamp, &d.LblSeqCamp}};
    for (const auto &[l, testo] : testi)
        l->setText(*testo);
    for (std::size_t i = 0; i < lbl1.size(); ++i)
        lbl1[i]->setText(d.lbl1[i]);
    cmdStampa->setEnabled(d.stampaAbilitata);
}

void frmPRESENTA::cmdOK_Click()
{
    accept();
}

void frmPRESENTA::cmdStampa_Click()
{
    m1().CodiceStampa = QStringLiteral("StPr");
    if (stampa_)
        stampa_(m1().CodiceStampa, this);
}

} // namespace mb13
