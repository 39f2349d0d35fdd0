/*
 * Builds the symmetries and parallels editor with the boxes of kCaselleCondSP: three frames of
 * four boxes each, plus the forecast table and the buttons from dispone. Form_Load loads the
 * stored texts, colours the thirteen forecast labels by mode, sets the title and icon, and enables
 * only the four boxes that start at the mode's first box. The mode also decides which keys the
 * boxes accept.
 */
#include "frmcondsp.h"

#include "comandi.h"
#include "disegni.h"
#include "modulo1.h"
#include "tabellapronostico.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace mb13 {

namespace {

// Splits a 0xRRGGBB value into its channels; for example, 0x00FF80 gives red 0, green 255 and blue
// 128.
QColor colore(std::uint32_t rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

} // namespace

frmCONDSP::frmCONDSP(Dialoghi &dialoghi, std::function<void()> aggiornaPrincipale, QWidget *parent)
    : EditorCondizioni("frmCONDSP", dialoghi, std::move(aggiornaPrincipale),
                       std::vector<int>(std::begin(kCaselleCondSP), std::end(kCaselleCondSP)), parent)
{
    // One key filter for every box, built from the digits the current mode allows; only the length
    // depends on the box.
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
            // lunghezzaCasellaCondSP gives each box its own length, so boxes in the same frame may
            // accept different numbers of characters.
            g->addWidget(creaCasella(fra, k, lunghezzaCasellaCondSP(k), filtro), 2, c, Qt::AlignCenter);
        }
        return fra;
    };
    fraSC = gruppo(QStringLiteral("Simmetrie"), "fraSC", kMinSimmetrie);
    fraPC = gruppo(QStringLiteral("Paralleli"), "fraPC", kMinParalleli);
    fraFC = gruppo(QStringLiteral("Paralleli a Passo 3"), "fraFC", kMinParalleliP3);

    setLayout(dispone({fraSC, fraPC, fraFC}));

    Form_Load();
}

void frmCONDSP::Form_Load()
{
    const Modulo1 &m = m1();
    caricaTesti();

    for (int i = 1; i <= 13; ++i) {
        QLabel *l = Frame3->lblPro[std::size_t(i)];
        const std::uint32_t sfondo = colorePronosticoCondSP(modo_, i);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, colore(sfondo));
        // White text on a black background keeps the number readable.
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
    // primaCasellaCondSP picks the group to edit from the mode.
    const int primo = primaCasellaCondSP(modo_);
    for (int k : kCaselleCondSP)
        txtCond[std::size_t(k)]->setEnabled(primo != 0 && k >= primo && k < primo + 4);
}

EsitoVerifica frmCONDSP::verificaUscita(int k)
{
    return verificaUscitaCondSP(modo_, k, testi());
}

EsitoVerifica frmCONDSP::conferma()
{
    // confermaCondSP gives back no result to test, so "&OK" always passes here.
    confermaCondSP(testi());
    return EsitoVerifica::riuscita();
}

} // namespace mb13
