#include "frmincontri.h"

#include "modulo1.h"
#include "progresso.h"
#include "puntatore_qt.h"
#include "twips.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mb13 {

namespace {

constexpr int kSquadre = 74;

// Layout in twips.
constexpr int kLarghezza = 4800;
constexpr int kAltezza = 6015;
constexpr int kSinistraNum = 120;
constexpr int kLarghezzaNum = 330;
constexpr int kSinistraCasa = 540;
constexpr int kSinistraFuori = 2640;
constexpr int kLarghezzaCbo = 2040;
constexpr int kAltezzaCbo = 315;
constexpr int kPrimaRiga = 480;
constexpr int kPassoRiga = 375;
constexpr int kTopPulsanti = 5430;

QComboBox *nuovaCombo(QWidget *padre, const QString &nome)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nome);
    c->setEditable(true);
    // What is typed is what is stored: no names completed for the user, and no
    // typed name slipped into the list.
    c->setCompleter(nullptr);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(20);
    return c;
}

} // namespace

frmINCONTRI::frmINCONTRI(Progresso &barra, QWidget *parent)
    : QDialog(parent), barra_(barra)
{
    setObjectName(QStringLiteral("frmINCONTRI"));
    setModal(true);
    setFixedSize(twipsInPixel(kLarghezza), twipsInPixel(kAltezza));

    Label1 = new QLabel(QStringLiteral("Casa"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    collocaTwips(Label1, kSinistraCasa, 120, kLarghezzaCbo, 255);
    Label2 = new QLabel(QStringLiteral("Fuori Casa"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    collocaTwips(Label2, kSinistraFuori, 120, kLarghezzaCbo, 255);

    for (int k = 0; k < 3; ++k) {
        Line1[k] = new QFrame(this);
        Line1[k]->setObjectName(QStringLiteral("Line1_%1").arg(k));
        Line1[k]->setFrameShape(QFrame::HLine);
        Line1[k]->setFrameShadow(QFrame::Sunken);
    }
    collocaTwips(Line1[0], kSinistraNum, 390, kLarghezza - 2 * kSinistraNum, 30);
    collocaTwips(Line1[1], kSinistraNum, kPrimaRiga + kIncontri * kPassoRiga + 30,
              kLarghezza - 2 * kSinistraNum, 30);
    Line1[2]->setFrameShape(QFrame::VLine);
    collocaTwips(Line1[2], (kSinistraCasa + kLarghezzaCbo + kSinistraFuori) / 2 - 15, kPrimaRiga,
              30, kIncontri * kPassoRiga - 60);

    for (int i = 1; i <= kIncontri; ++i) {
        const int top = kPrimaRiga + (i - 1) * kPassoRiga;
        QLabel *n = new QLabel(QString::number(i), this);
        n->setObjectName(QStringLiteral("lblNum_%1").arg(i - 1));
        n->setAlignment(Qt::AlignCenter);
        n->setAutoFillBackground(true);
        QPalette p = n->palette();
        p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
        n->setPalette(p);
        collocaTwips(n, kSinistraNum, top, kLarghezzaNum, kAltezzaCbo);
        lblNum[i - 1] = n;

        cboCasa[i] = nuovaCombo(this, QStringLiteral("cboCasa_%1").arg(i));
        collocaTwips(cboCasa[i], kSinistraCasa, top, kLarghezzaCbo, kAltezzaCbo);
        cboFuori[i] = nuovaCombo(this, QStringLiteral("cboFuori_%1").arg(i));
        collocaTwips(cboFuori[i], kSinistraFuori, top, kLarghezzaCbo, kAltezzaCbo);
    }

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    collocaTwips(cmdOK, 1080, kTopPulsanti, 1215, 405);
    cmdAnnulla = new QPushButton(QStringLiteral("&Annulla"), this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    collocaTwips(cmdAnnulla, 2505, kTopPulsanti, 1215, 405);
    connect(cmdOK, &QPushButton::clicked, this, &frmINCONTRI::cmdOK_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmINCONTRI::cmdAnnulla_Click);

    Form_Load();
}

void frmINCONTRI::Form_Load()
{
    setWindowTitle(m1().NomeSistema + QStringLiteral(" - Incontri"));
    RiempieCboSquadre();
    for (int i = 1; i <= kIncontri; ++i) {
        cboCasa[i]->setEditText(squadraCasa(i));
        cboFuori[i]->setEditText(squadraFuori(i));
        // Show the start of the name, not its trailing blanks.
        cboCasa[i]->lineEdit()->setCursorPosition(0);
        cboFuori[i]->lineEdit()->setCursorPosition(0);
    }
}

void frmINCONTRI::RiempieCboSquadre()
{
    PuntatoreOccupato occupato;
    barra_.setMinimo(0);
    barra_.setMassimo(kSquadre);
    for (int n = 1; n <= kSquadre; ++n) {
        barra_.setValore(n);
        const QString &squadra = m1().Squadre[n].testo();
        for (int j = 1; j <= kIncontri; ++j) {
            cboCasa[j]->addItem(squadra);
            cboFuori[j]->addItem(squadra);
        }
    }
    barra_.setValore(0);
}

void frmINCONTRI::cmdOK_Click()
{
    NomiIncontri casa, fuori;
    for (int i = 1; i <= kIncontri; ++i) {
        casa[i] = cboCasa[i]->currentText();
        fuori[i] = cboFuori[i]->currentText();
    }
    ConfermaIncontri(casa, fuori);
    accept();
}

void frmINCONTRI::cmdAnnulla_Click()
{
    AnnullaIncontri();
    reject();
}

void frmINCONTRI::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        cmdAnnulla->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace mb13
