/*
 * Edits the home and away team of each match through editable combo boxes. All the boxes share one
 * model of team names, filled once while the main window's progress bar counts the names. The
 * boxes' texts are then set from squadraCasa and squadraFuori. "&OK" gathers the typed texts into
 * NomiIncontri and passes them to ConfermaIncontri; "&Annulla", and plain Escape through it, calls
 * AnnullaIncontri before closing.
 */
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
#include <QStringListModel>

namespace mb13 {

namespace {

// The number of team names read from m1().Squadre, at indexes 1..74.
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
// Row i starts at 480 + (i - 1) * 375 twips: row 1 at 480, row 13 at 4980, ending at 5295 with the
// 315-twip boxes, before the buttons at 5430.
constexpr int kPassoRiga = 375;
constexpr int kTopPulsanti = 5430;

QComboBox *nuovaCombo(QWidget *padre, const QString &nome, QStringListModel *squadre)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nome);
    c->setEditable(true);
    c->setModel(squadre);
    // What is typed is what is stored: no names completed for the user, and no
    // typed name slipped into the list.
    c->setCompleter(nullptr);
    // NoInsert keeps a name typed and confirmed with Enter out of the list shared by all the
    // boxes.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(20);
    return c;
}

} // namespace

frmINCONTRI::frmINCONTRI(Progresso &barra, QWidget *parent)
    : QDialog(parent), squadre_(new QStringListModel(this)), barra_(barra)
{
    setObjectName(QStringLiteral("frmINCONTRI"));
    setModal(true);
    setFixedSize(twipsInPixel(kLarghezza), twipsInPixel(kAltezza));

    Label1 = etichettaTwips(this, QStringLiteral("Label1"), QStringLiteral("Casa"), kSinistraCasa, 120, kLarghezzaCbo,
                            255);
    Label2 = etichettaTwips(this, QStringLiteral("Label2"), QStringLiteral("Fuori Casa"), kSinistraFuori, 120,
                            kLarghezzaCbo, 255);

    for (int k = 0; k < 3; ++k) {
        Line1[k] = new QFrame(this);
        Line1[k]->setObjectName(QStringLiteral("Line1_%1").arg(k));
        Line1[k]->setFrameShape(QFrame::HLine);
        Line1[k]->setFrameShadow(QFrame::Sunken);
    }
    collocaTwips(Line1[0], kSinistraNum, 390, kLarghezza - 2 * kSinistraNum, 30);
    // Just below the last row: 480 + 13 * 375 + 30 = 5385 twips.
    collocaTwips(Line1[1], kSinistraNum, kPrimaRiga + kIncontri * kPassoRiga + 30,
              kLarghezza - 2 * kSinistraNum, 30);
    Line1[2]->setFrameShape(QFrame::VLine);
    // (540 + 2040 + 2640) / 2 - 15 = 2595: a 30-twip line centred at 2610, in the 60-twip gap
    // between the end of the home boxes (2580) and the start of the away boxes (2640).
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

        // The combos are indexed 1..13 while lblNum is 0..12, hence i and i - 1.
        cboCasa[i] = nuovaCombo(this, QStringLiteral("cboCasa_%1").arg(i), squadre_);
        collocaTwips(cboCasa[i], kSinistraCasa, top, kLarghezzaCbo, kAltezzaCbo);
        cboFuori[i] = nuovaCombo(this, QStringLiteral("cboFuori_%1").arg(i), squadre_);
        collocaTwips(cboFuori[i], kSinistraFuori, top, kLarghezzaCbo, kAltezzaCbo);
    }

    cmdOK = pulsanteTwips(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"), 1080, kTopPulsanti, 1215, 405);
    cmdOK->setDefault(true);
    cmdAnnulla = pulsanteTwips(this, QStringLiteral("cmdAnnulla"), QStringLiteral("&Annulla"), 2505, kTopPulsanti, 1215,
                               405);
    connect(cmdOK, &QPushButton::clicked, this, &frmINCONTRI::cmdOK_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmINCONTRI::cmdAnnulla_Click);

    Form_Load();
}

void frmINCONTRI::Form_Load()
{
    setWindowTitle(m1().NomeSistema + QStringLiteral(" - Incontri"));
    // The list is filled first and the texts are written after it, so filling the shared model
    // cannot overwrite a box's text.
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
    // Shows the busy pointer until the function returns.
    PuntatoreOccupato occupato;
    barra_.setMinimo(0);
    barra_.setMassimo(kSquadre);
    QStringList nomi;
    nomi.reserve(kSquadre);
    for (int n = 1; n <= kSquadre; ++n) {
        // The bar moves from 1 to 74 while the names are read, then goes back to 0 at the end.
        barra_.setValore(n);
        nomi << m1().Squadre[n].testo();
    }
    squadre_->setStringList(nomi);
    barra_.setValore(0);
}

void frmINCONTRI::cmdOK_Click()
{
    NomiIncontri casa, fuori;
    for (int i = 1; i <= kIncontri; ++i) {
        // currentText is the edit text, which may be a name that is not in the list.
        casa[i] = cboCasa[i]->currentText();
        fuori[i] = cboFuori[i]->currentText();
    }
    ConfermaIncontri(casa, fuori);
    accept();
}

void frmINCONTRI::cmdAnnulla_Click()
{
    // Called before reject(), so its work is done before the dialog returns.
    AnnullaIncontri();
    reject();
}

void frmINCONTRI::keyPressEvent(QKeyEvent *e)
{
    // Only plain Escape; with a modifier the key goes on to QDialog's own handling.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        cmdAnnulla->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace mb13
