/*
 * Builds a modal dialog with the match table on the left and, on the right, a grid of sequence
 * rows. Each row holds a signs box, a numbers box, a hidden flag box and a check box. Boxes are
 * addressed by their element of Condizioni: each row takes three consecutive indices from 25, so
 * the offset modulo 3 tells the kind of box. Entering a box bolds the matching column of the
 * table, and leaving it checks the box. "&OK" empties rows without signs, normalises and checks
 * every row, stores the rows and accepts. Every rewrite of the boxes goes through mostra.
 */
#include "frmsequele.h"

#include "casella.h"
#include "esitocaselle.h"
#include "modulo1.h"
#include "tabellapronostico.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb13 {

namespace {

bool eSegni(int indice)
{
    // These tests hold only for indices 25..45. Indices 25, 28, 31 and so on are signs; 26, 29, 32
    // and so on are numbers; the rest (27, 30, ... 45) are flags.
    return (indice - 25) % 3 == 0;
}

bool eNumeri(int indice)
{
    return (indice - 25) % 3 == 1;
}

} // namespace

frmSEQUELE::frmSEQUELE(Dialoghi &dialoghi, QWidget *parent) : QDialog(parent), dialoghi_(dialoghi)
{
    setObjectName(QStringLiteral("frmSEQUELE"));
    setModal(true);

    Frame3 = new TabellaPronostico(this);

    fraSEQ = new QGroupBox(QStringLiteral("Sequele da Eliminare"), this);
    fraSEQ->setObjectName(QStringLiteral("fraSEQ"));
    auto *griglia = new QGridLayout(fraSEQ);
    const char *titoli[] = {"Sequela ( 2X12...)", "Campo ( X-Y-Z...)", "Attiva"};
    for (int c = 1; c <= 3; ++c) {
        lblTitolo[c] = new QLabel(QString::fromLatin1(titoli[c - 1]), fraSEQ);
        lblTitolo[c]->setObjectName(QStringLiteral("lblTitolo_%1").arg(c));
        griglia->addWidget(lblTitolo[c], 0, c - 1, Qt::AlignLeft | Qt::AlignBottom);
    }

    // The numbers boxes accept only digits and hyphens. The signs boxes filter through
    // segnoSchedina instead, and the hidden flag boxes also receive the digit filter.
    const FiltroTasti cifre = caratteriAmmessi(QStringLiteral("0123456789-"));
    QWidget *precedente = nullptr;
    // Each widget is chained after the one before it, so Tab runs row by row: signs, numbers,
    // check box, and finally "&OK" and "&Annulla".
    auto inTabulazione = [&precedente, this](QWidget *w) {
        if (precedente)
            setTabOrder(precedente, w);
        precedente = w;
    };
    for (int r = 1; r <= kRigheSequele; ++r) {
        for (int k : {indiceSegni(r), indiceNumeri(r), indiceFlag(r)}) {
            auto *b = new QLineEdit(fraSEQ);
            b->setObjectName(QStringLiteral("txtCond_%1").arg(k));
            auto *c = new CasellaTesto(b, eSegni(k) ? FiltroTasti(segnoSchedina) : cifre);
            // k is captured by value, so each box reports its own Condizioni index to the focus
            // handlers.
            connect(c, &CasellaTesto::entrata, this, [this, k] { txtCond_GotFocus(k); });
            connect(c, &CasellaTesto::uscita, this, [this, k] { txtCond_LostFocus(k); });
            txtCond[k] = b;
        }
        QLineEdit *segni = txtCond[indiceSegni(r)];
        segni->setMaxLength(13);
        QFont grassetto = segni->font();
        grassetto.setBold(true);
        segni->setFont(grassetto);
        // The minimum width fits 14 'X' for a limit of 13 characters; the numbers box below
        // likewise fits 30 zeros for a limit of 29.
        segni->setMinimumWidth(segni->fontMetrics().horizontalAdvance(QString(14, QLatin1Char('X'))));
        QLineEdit *numeri = txtCond[indiceNumeri(r)];
        numeri->setMaxLength(29);
        numeri->setMinimumWidth(numeri->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('0'))));
        QLineEdit *flag = txtCond[indiceFlag(r)];
        flag->setMaxLength(1);
        // The flag box starts as "N" and is never shown or focused, but righe still reads its text
        // and mostra still writes it.
        flag->setText(QStringLiteral("N"));
        flag->setFocusPolicy(Qt::NoFocus);
        flag->setVisible(false);

        auto *ck = new QCheckBox(fraSEQ);
        // The check box is named and stored under its row's flag index, not under the row number.
        ck->setObjectName(QStringLiteral("ckATT_%1").arg(indiceFlag(r)));
        ckATT[indiceFlag(r)] = ck;

        griglia->addWidget(segni, r, 0);
        griglia->addWidget(numeri, r, 1);
        griglia->addWidget(ck, r, 2, Qt::AlignCenter);
        inTabulazione(segni);
        inTabulazione(numeri);
        inTabulazione(ck);
    }

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, "&OK" takes Enter while a box keeps the focus, so no LostFocus check
    // runs before cmdOK_Click.
    cmdOK->setDefault(true);
    // The filter lets eventFilter see "&OK" receiving focus, so rows without signs are emptied as
    // soon as the user tabs or clicks onto it.
    cmdOK->installEventFilter(this);
    cmdChiudi = new QPushButton(QStringLiteral("&Annulla"), this);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    inTabulazione(cmdOK);
    inTabulazione(cmdChiudi);
    connect(cmdOK, &QPushButton::clicked, this, &frmSEQUELE::cmdOK_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &frmSEQUELE::cmdChiudi_Click);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(cmdOK);
    pulsanti->addWidget(cmdChiudi);
    auto *destra = new QVBoxLayout;
    destra->addWidget(fraSEQ);
    destra->addStretch(1);
    destra->addLayout(pulsanti);
    auto *tutto = new QHBoxLayout(this);
    tutto->addWidget(Frame3);
    tutto->addLayout(destra);
    // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
    tutto->setSizeConstraint(QLayout::SetFixedSize);

    Form_Load();
}

void frmSEQUELE::Form_Load()
{
    setWindowTitle(m1().NomeSistema + QStringLiteral(" - Elimina Sequele"));
    mostra(caricaSequele());
}

RigheSequele frmSEQUELE::righe() const
{
    RigheSequele g;
    for (int r = 1; r <= kRigheSequele; ++r) {
        g[r].segni = txtCond[indiceSegni(r)]->text();
        g[r].numeri = txtCond[indiceNumeri(r)]->text();
        g[r].flag = txtCond[indiceFlag(r)]->text();
        g[r].attiva = ckATT[indiceFlag(r)]->isChecked();
    }
    return g;
}

void frmSEQUELE::mostra(const RigheSequele &g)
{
    for (int r = 1; r <= kRigheSequele; ++r) {
        // Only boxes whose text changes are rewritten, so a box being edited
        // keeps its cursor and selection.
        auto scrivi = [](QLineEdit *b, const QString &t) {
            if (b->text() != t)
                b->setText(t);
        };
        scrivi(txtCond[indiceSegni(r)], g[r].segni);
        scrivi(txtCond[indiceNumeri(r)], g[r].numeri);
        scrivi(txtCond[indiceFlag(r)], g[r].flag);
        // Check boxes are set on every row; only the text boxes are compared first, to keep their
        // cursors.
        ckATT[indiceFlag(r)]->setChecked(g[r].attiva);
    }
}

void frmSEQUELE::NumBold()
{
    Frame3->numeriInGrassetto(true);
}

void frmSEQUELE::NumNoBold()
{
    Frame3->numeriInGrassetto(false);
}

void frmSEQUELE::txtCond_GotFocus(int indice)
{
    // All the text is selected so that typing replaces the whole entry.
    selezionaTutto(txtCond[indice]);
    if (eNumeri(indice))
        NumBold();
    else if (eSegni(indice))
        Frame3->pronosticiInGrassetto(true);
}

void frmSEQUELE::txtCond_LostFocus(int indice)
{
    QLineEdit *b = txtCond[indice];
    const int r = rigaDi(indice);
    // The leave is reported once the focus has moved: a box of the same kind
    // that has it now keeps its labels bold.
    const QWidget *ora = QApplication::focusWidget();
    auto fuocoSu = [this, ora](bool (*tipo)(int)) {
        for (int k = 25; k <= 45; ++k)
            if (tipo(k) && txtCond[k] == ora)
                return true;
        return false;
    };
    if (eNumeri(indice)) {
        if (!fuocoSu(eNumeri))
            NumNoBold();
        // The numbers are checked against the signs of the same row, and the outcome is shown
        // whether or not the check passes.
        applica(verificaNumeri(r, b->text(), txtCond[indiceSegni(r)]->text()));
    } else if (eSegni(indice)) {
        const EsitoVerifica e = verificaSegni(r, b->text());
        applica(e);
        // The forecast column returns to normal only when the signs pass; after a failed check it
        // stays bold.
        if (e.ok && !fuocoSu(eSegni))
            Frame3->pronosticiInGrassetto(false);
    } else {
        // The flag box is only trimmed, never checked.
        b->setText(b->text().trimmed());
    }
}

void frmSEQUELE::applica(const EsitoVerifica &esito)
{
    applicaEsito(dialoghi_, esito, txtCond);
}

void frmSEQUELE::cmdOK_GotFocus()
{
    RigheSequele g = righe();
    // The rows are emptied on a copy, and mostra then rewrites only the boxes whose text changed.
    svuotaRigheSenzaSegni(g);
    mostra(g);
}

void frmSEQUELE::cmdOK_Click()
{
    // A click that lands while the message of a check is up is not a confirmation.
    if (CasellaTesto::inVerifica())
        return;
    // Enter takes the default button without leaving the box being edited:
    // every row is cleared and checked here, however "&OK" was reached.
    cmdOK_GotFocus();
    // The normalised rows are shown before the check, so any message refers to text that is on the
    // screen.
    const RigheSequele g = normalizzaSequele(righe());
    mostra(g);
    const EsitoVerifica e = verificaSequele(g);
    if (!e.ok) {
        applica(e);
        return;
    }
    // The rows are stored only after the check passes; accept then closes the dialog with an
    // accepted result.
    memorizzaSequele(g);
    accept();
}

void frmSEQUELE::cmdChiudi_Click()
{
    reject();
}

bool frmSEQUELE::eventFilter(QObject *o, QEvent *e)
{
    if (o == cmdOK && e->type() == QEvent::FocusIn)
        cmdOK_GotFocus();
    // The event is never consumed: after the refresh it continues to the button as usual.
    return QDialog::eventFilter(o, e);
}

} // namespace mb13
