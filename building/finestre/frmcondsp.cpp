#include "frmcondsp.h"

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
#include <QVBoxLayout>

namespace mb13 {

namespace {

QLabel *intestazione(const QString &testo, QWidget *parent)
{
    auto *l = new QLabel(testo, parent);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QColor colore(std::uint32_t rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

} // namespace

frmCONDSP::frmCONDSP(Dialoghi &dialoghi, std::function<void()> aggiornaPrincipale, QWidget *parent)
    : QDialog(parent), dialoghi_(dialoghi), aggiornaPrincipale_(std::move(aggiornaPrincipale)), modo_(m1().ModoFinestra.testo())
{
    setObjectName(QStringLiteral("frmCONDSP"));
    setModal(true);

    const FiltroTasti filtro = caratteriAmmessi(cifreAmmesseCondSP(modo_));
    // One row of four boxes per frame: "Presenze" minimum and maximum, then "Cons.".
    auto gruppo = [this, &filtro](const QString &titolo, const char *nome, int primo) {
        auto *fra = new QGroupBox(titolo, this);
        fra->setObjectName(QString::fromLatin1(nome));
        auto *g = new QGridLayout(fra);
        g->addWidget(intestazione(QStringLiteral("Presenze"), fra), 0, 0, 1, 2);
        g->addWidget(intestazione(QStringLiteral("Cons."), fra), 0, 2, 1, 2);
        for (int c = 0; c < 4; ++c) {
            const int k = primo + c;
            g->addWidget(intestazione(c % 2 == 0 ? QStringLiteral("Minimo") : QStringLiteral("Massimo"), fra), 1, c);
            auto *box = new QLineEdit(QStringLiteral("0"), fra);
            box->setObjectName(QStringLiteral("txtCond_%1").arg(k));
            box->setMaxLength(lunghezzaCasellaCondSP(k));
            box->setAlignment(Qt::AlignCenter);
            box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
            new CasellaTesto(box, filtro);
            txtCond[std::size_t(k)] = box;
            g->addWidget(box, 2, c, Qt::AlignCenter);
        }
        return fra;
    };
    fraSC = gruppo(QStringLiteral("Simmetrie"), "fraSC", 17);
    fraPC = gruppo(QStringLiteral("Paralleli"), "fraPC", 21);
    fraFC = gruppo(QStringLiteral("Paralleli a Passo 3"), "fraFC", 46);

    Frame3 = new TabellaPronostico(this);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdChiudi = new QPushButton(QStringLiteral("&Annulla"), this);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    connect(cmdOK, &QPushButton::clicked, this, &frmCONDSP::cmdOK_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &frmCONDSP::cmdChiudi_Click);

    auto *destra = new QVBoxLayout;
    destra->addWidget(fraSC);
    destra->addWidget(fraPC);
    destra->addWidget(fraFC);
    destra->addStretch(1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(cmdOK);
    pulsanti->addWidget(cmdChiudi);
    destra->addLayout(pulsanti);
    auto *corpo = new QHBoxLayout(this);
    corpo->addWidget(Frame3, 1);
    corpo->addLayout(destra);

    // Tab order follows the index of the boxes.
    QWidget *prima = nullptr;
    for (int k : kCaselleCondSP) {
        if (prima)
            setTabOrder(prima, txtCond[std::size_t(k)]);
        prima = txtCond[std::size_t(k)];
    }
    setTabOrder(prima, cmdOK);
    setTabOrder(cmdOK, cmdChiudi);

    for (int k : kCaselleCondSP) {
        connect(CasellaTesto::di(txtCond[std::size_t(k)]), &CasellaTesto::uscita, this,
                [this, k] { txtCond_LostFocus(k); });
    }

    Form_Load();
}

void frmCONDSP::Form_Load()
{
    const Modulo1 &m = m1();
    Frame3->carica();
    const TestiCondizioni t = testiCondizioniCorrenti();
    for (int k : kCaselleCondSP)
        txtCond[std::size_t(k)]->setText(t[std::size_t(k)]);

    for (int i = 1; i <= 13; ++i) {
        QLabel *l = Frame3->lblPro[std::size_t(i)];
        const std::uint32_t sfondo = colorePronosticoCondSP(modo_, i);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, colore(sfondo));
        if (sfondo == kNero)
            p.setColor(QPalette::WindowText, QColor(255, 255, 255));
        l->setPalette(p);
    }

    if (modo_ == kModoSimmetrie) {
        setWindowTitle(m.NomeSistema + QStringLiteral(" - Simmetrie"));
        setWindowIcon(iconaPulsante(Voce::tmSim));
    } else if (modo_ == kModoParalleli) {
        setWindowTitle(m.NomeSistema + QStringLiteral(" - Paralleli"));
        setWindowIcon(iconaPulsante(Voce::tmPar));
    } else if (modo_ == kModoParalleliP3) {
        setWindowTitle(m.NomeSistema + QStringLiteral(" - Paralleli a Passo 3"));
        setWindowIcon(iconaPulsante(Voce::tmParP3));
    }
    const int primo = primaCasellaCondSP(modo_);
    for (int k : kCaselleCondSP)
        txtCond[std::size_t(k)]->setEnabled(primo != 0 && k >= primo && k < primo + 4);
}

TestiCondizioni frmCONDSP::testi() const
{
    TestiCondizioni t;
    for (int k : kCaselleCondSP)
        t[std::size_t(k)] = txtCond[std::size_t(k)]->text();
    return t;
}

void frmCONDSP::applica(const EsitoVerifica &e)
{
    applicaEsito(dialoghi_, e, txtCond);
}

void frmCONDSP::txtCond_LostFocus(int Index)
{
    if (Index < 0 || Index >= int(txtCond.size()) || !txtCond[std::size_t(Index)])
        return;
    applica(verificaUscitaCondSP(modo_, Index, testi()));
}

void frmCONDSP::cmdOK_Click()
{
    confermaCondSP(testi());
    if (aggiornaPrincipale_)
        aggiornaPrincipale_();
    accept();
}

void frmCONDSP::cmdChiudi_Click()
{
    reject();
}

} // namespace mb13
