/*
 * Builds a read-only dialog showing the current system. A prediction table sits on the left, and
 * two frames on the right each hold three name, dash and value columns above the buttons. All
 * texts come from didascaliePresenta in a single Form_Load during construction, and the window is
 * fixed to the size those texts need. "&Stampa" stores the print code in the shared m1() state and
 * then calls the injected print callback, passing itself as the caller.
 */
#include "frmpresenta.h"

#include "codici.h"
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
    // A value label is a plain label given the evidenziaValore look.
    QLabel *e = etichetta(padre, nome);
    evidenziaValore(e);
    return e;
}

// Three names, each with its column of dashes and its values, side by side
// in frame `f`; `oggetti` names the three name labels, then the three value
// labels.
QGridLayout *terne(QGroupBox *f, const std::array<QLabel **, 3> &nomi, const std::array<QLabel **, 3> &valori,
                   QLabel **lineette, const std::array<const char *, 6> &oggetti)
{
    // Triple k takes grid columns 4k to 4k + 3: name, dashes, value, then a gap at least 12 pixels
    // wide. For k = 2 these are columns 8, 9, 10 and 11. Only column 11 stretches, which keeps the
    // triples packed to the left.
    auto *g = new QGridLayout(f);
    for (std::size_t k = 0; k < 3; ++k) {
        const int colonna = 4 * int(k);
        *nomi[k] = etichetta(f, oggetti[k]);
        // The three dash labels are written from lineette[0], so the caller passes &lbl1[0] or
        // &lbl1[3] to fill one half of the six-slot array. All six share the object name "lbl1".
        lineette[k] = etichetta(f, "lbl1");
        *valori[k] = valore(f, oggetti[3 + k]);
        g->addWidget(*nomi[k], 0, colonna, Qt::AlignTop);
        g->addWidget(lineette[k], 0, colonna + 1, Qt::AlignTop);
        g->addWidget(*valori[k], 0, colonna + 2, Qt::AlignTop);
        g->setColumnMinimumWidth(colonna + 3, 12);
    }
    g->setColumnStretch(11, 1);
    return g;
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
    terne(Frame1, {&lblINT1, &lblINT2, &lblINT3}, {&lblVAL1, &lblVAL2, &lblVAL3}, &lbl1[0],
          {"lblINT1", "lblINT2", "lblINT3", "lblVAL1", "lblVAL2", "lblVAL3"});

    Frame2 = new QGroupBox(QStringLiteral("Sistema Ridotto"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    QGridLayout *g2 = terne(Frame2, {&lblRID1, &lblRID2, &lblRID3}, {&lblVRID1, &lblVRID2, &lblVRID3}, &lbl1[3],
                            {"lblRID1", "lblRID2", "lblRID3", "lblVRID1", "lblVRID2", "lblVRID3"});
    LblSeqCamp = etichetta(Frame2, "LblSeqCamp");
    // The sequence text takes row 1 across all twelve columns, and row 2 absorbs any spare height
    // below it.
    g2->addWidget(LblSeqCamp, 1, 0, 1, 12);
    g2->setRowStretch(2, 1);

    cmdStampa = new QPushButton(QStringLiteral("&Stampa"), this);
    cmdStampa->setObjectName(QStringLiteral("cmdStampa"));
    // Enter presses the focused button; away from the buttons it takes the
    // default "&Chiudi".
    cmdStampa->setAutoDefault(true);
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
    // Fixed only after Form_Load, so that sizeHint measures the loaded texts rather than empty
    // labels.
    setFixedSize(sizeHint());
}

void frmPRESENTA::Form_Load()
{
    const DidascaliePresenta d = didascaliePresenta();
    setWindowTitle(d.didascalia);
    // Rows 1 to 13 are filled, so each of the three label arrays in Frame3 needs at least 14
    // slots.
    for (std::size_t i = 1; i <= 13; ++i) {
        Frame3->lblCa[i]->setText(d.lblCa[i]);
        Frame3->lblFc[i]->setText(d.lblFc[i]);
        Frame3->lblPro[i]->setText(d.lblPro[i]);
    }
    // Pairs each label with the address of its text. The addresses point into d, which lives until
    // the end of this function.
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
    // The code is stored even when stampa_ is empty, in which case nothing is printed.
    m1().CodiceStampa = QString::fromLatin1(testoTipoStampa(TipoStampa::SoloProspetto));
    if (stampa_)
        stampa_(TipoStampa::SoloProspetto, this);
}

} // namespace mb13
