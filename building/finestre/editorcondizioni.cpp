/*
 * Shared modal dialog body of the two condition editors. An editor makes its boxes with
 * creaCasella, lays them out with dispone and fills them with caricaTesti. The mode code is read
 * from ModoFinestra once, at construction, so it must be stored before the window is built.
 * Leaving a box and pressing OK call verificaUscita and conferma on the boxes' current texts, and
 * applicaEsito shows the result on txtCond.
 */
#include "editorcondizioni.h"

#include "esitocaselle.h"
#include "modulo1.h"
#include "tabellapronostico.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace mb13 {

EditorCondizioni::EditorCondizioni(const char *nome, Dialoghi &dialoghi, std::function<void()> aggiornaPrincipale,
                                   std::vector<int> caselle, QWidget *parent)
    : QDialog(parent), dialoghi_(dialoghi), modo_(m1().ModoFinestra.testo()),
      aggiornaPrincipale_(std::move(aggiornaPrincipale)), caselle_(std::move(caselle))
{
    setObjectName(QString::fromLatin1(nome));
    setModal(true);
}

QLabel *EditorCondizioni::intestazione(const QString &testo, QWidget *padre)
{
    auto *l = new QLabel(testo, padre);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLineEdit *EditorCondizioni::creaCasella(QWidget *padre, int k, int lunghezza, FiltroTasti filtro)
{
    // Each box starts at "0", is wide enough for three digits plus a margin, and is kept in
    // txtCond at its element index, so checks and corrections address it by that index.
    auto *box = new QLineEdit(QStringLiteral("0"), padre);
    box->setObjectName(QStringLiteral("txtCond_%1").arg(k));
    box->setMaxLength(lunghezza);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    // Its uscita signal drives the leave check that dispone wires up.
    new CasellaTesto(box, std::move(filtro));
    txtCond[std::size_t(k)] = box;
    return box;
}

QHBoxLayout *EditorCondizioni::dispone(std::initializer_list<QGroupBox *> gruppi)
{
    // Made after the boxes: the first box is the first to take the focus.
    Frame3 = new TabellaPronostico(this);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdChiudi = new QPushButton(QStringLiteral("&Annulla"), this);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    connect(cmdOK, &QPushButton::clicked, this, &EditorCondizioni::cmdOK_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &EditorCondizioni::cmdChiudi_Click);

    auto *destra = new QVBoxLayout;
    for (QGroupBox *g : gruppi)
        destra->addWidget(g);
    destra->addStretch(1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(cmdOK);
    pulsanti->addWidget(cmdChiudi);
    destra->addLayout(pulsanti);
    auto *corpo = new QHBoxLayout;
    corpo->addWidget(Frame3, 1);
    corpo->addLayout(destra);

    // Tab order follows the index of the boxes.
    QWidget *prima = nullptr;
    for (int k : caselle_) {
        if (prima)
            setTabOrder(prima, txtCond[std::size_t(k)]);
        prima = txtCond[std::size_t(k)];
    }
    setTabOrder(prima, cmdOK);
    setTabOrder(cmdOK, cmdChiudi);

    for (int k : caselle_) {
        // Each box's index is captured, so the check knows which box was left.
        connect(CasellaTesto::di(txtCond[std::size_t(k)]), &CasellaTesto::uscita, this,
                [this, k] { txtCond_LostFocus(k); });
    }
    return corpo;
}

void EditorCondizioni::caricaTesti()
{
    // The forecast table is refreshed before the boxes take their texts from Condizioni.
    Frame3->carica();
    const TestiCondizioni t = testiCondizioniCorrenti();
    for (int k : caselle_)
        txtCond[std::size_t(k)]->setText(t[std::size_t(k)]);
}

TestiCondizioni EditorCondizioni::testi() const
{
    TestiCondizioni t;
    // Boxes this editor lacks stay empty and read as 0 in the checks.
    for (int k : caselle_)
        t[std::size_t(k)] = txtCond[std::size_t(k)]->text();
    return t;
}

void EditorCondizioni::applica(const EsitoVerifica &e)
{
    applicaEsito(dialoghi_, e, txtCond);
}

void EditorCondizioni::txtCond_LostFocus(int Index)
{
    // Only the boxes this editor owns are checked.
    if (std::find(caselle_.begin(), caselle_.end(), Index) == caselle_.end())
        return;
    applica(verificaUscita(Index));
}

void EditorCondizioni::cmdOK_Click()
{
    const EsitoVerifica e = conferma();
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

void EditorCondizioni::cmdChiudi_Click()
{
    reject();
}

} // namespace mb13
