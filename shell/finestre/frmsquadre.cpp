/*
 * Builds the team editor: four group boxes side by side, one per series, with 18, 20, 18 and 18
 * name boxes created from one table. casella() maps a position 1..74 onto those boxes. "&OK" fills
 * blank boxes with placeholder names and writes all 74 with ScriviSquadre. It closes only when
 * that write succeeds.
 */
#include "frmsquadre.h"

#include "casella.h"
#include "modulo1.h"
#include "squadre.h"
#include "twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace mb13 {

namespace {

// Also the width the names are padded to when loaded.
constexpr int kLunghezzaNome = 15;

} // namespace

frmSQUADRE::frmSQUADRE(Dialoghi &dialoghi, QWidget *parent) : QDialog(parent), dialoghi_(dialoghi)
{
    setObjectName(QStringLiteral("frmSQUADRE"));
    setWindowTitle(kTitoloApp + QStringLiteral(" - Squadre"));
    setFixedSize(twipsInPixel(9630), twipsInPixel(7020));

    using Entrata = void (frmSQUADRE::*)(int);
    // One row per series: where to store its frame, its 1-based box array, how many boxes it has
    // and which focus slot its boxes report to.
    struct Serie {
        QGroupBox **cornice;
        const char *nomeCornice;
        const char *titolo;
        QLineEdit **caselle;
        int numero;
        const char *nomeCaselle;
        Entrata entrata;
    };
    const Serie serie[4] = {
        {&fraSerieA, "fraSerieA", "Serie A", txtSerieA.data(), 18, "txtSerieA", &frmSQUADRE::txtSerieA_GotFocus},
        {&Frame2, "Frame2", "Serie B", txtSerieB.data(), 20, "txtSerieB", &frmSQUADRE::txtSerieB_GotFocus},
        {&Frame3, "Frame3", "Serie C1 - Girone A", txtSerieC1A.data(), 18, "txtSerieC1A",
         &frmSQUADRE::txtSerieC1A_GotFocus},
        {&Frame1, "Frame1", "Serie C1 - Girone B", txtSerieC1B.data(), 18, "txtSerieC1B",
         &frmSQUADRE::txtSerieC1B_GotFocus},
    };
    for (int s = 0; s < 4; ++s) {
        QGroupBox *cornice = new QGroupBox(QString::fromLatin1(serie[s].titolo), this);
        cornice->setObjectName(QString::fromLatin1(serie[s].nomeCornice));
        // Frames step 2400 twips across: series s=2 starts at 60 + 4800 = 4860, and each frame is
        // 2310 wide, leaving a 90-twip gap.
        collocaTwips(cornice, 60 + s * 2400, 60, 2310, 6345);
        *serie[s].cornice = cornice;
        for (int i = 1; i <= serie[s].numero; ++i) {
            auto *t = new QLineEdit(cornice);
            t->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(serie[s].nomeCaselle)).arg(i));
            t->setMaxLength(kLunghezzaNome);
            // Boxes step 300 twips down: box 20 of Serie B sits at 240 + 19*300 = 5940 and ends at
            // 6225, inside the 6345-high frame.
            collocaTwips(t, 105, 240 + (i - 1) * 300, 2100, 285);
            // The filter is empty and only entrata is connected; i is captured so each box reports
            // its own index to its series' slot.
            connect(new CasellaTesto(t, {}), &CasellaTesto::entrata, this,
                    [this, entrata = serie[s].entrata, i] { (this->*entrata)(i); });
            serie[s].caselle[i] = t;
        }
    }

    cmdOK = pulsanteTwips(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"), 6840, 6525, 1215, 405);
    cmdOK->setDefault(true);
    cmdAnnulla = pulsanteTwips(this, QStringLiteral("cmdAnnulla"), QStringLiteral("&Annulla"), 8280, 6525, 1215, 405);

    // Form load: every name with the blanks that pad it to 15 characters.
    for (int n = 1; n <= 74; ++n)
        casella(n)->setText(m1().Squadre[n].testo());

    connect(cmdOK, &QPushButton::clicked, this, &frmSQUADRE::cmdOK_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmSQUADRE::cmdAnnulla_Click);
}

// n must be 1..74; for example n=40 falls past 38 and gives txtSerieC1A[40-38], that is,
// txtSerieC1A[2].
QLineEdit *frmSQUADRE::casella(int n) const
{
    if (n <= 18)
        return txtSerieA[n];
    if (n <= 38)
        return txtSerieB[n - 18];
    if (n <= 56)
        return txtSerieC1A[n - 38];
    return txtSerieC1B[n - 56];
}

void frmSQUADRE::txtSerieA_GotFocus(int indice)
{
    selezionaTutto(txtSerieA[indice]);
}

void frmSQUADRE::txtSerieB_GotFocus(int indice)
{
    selezionaTutto(txtSerieB[indice]);
}

void frmSQUADRE::txtSerieC1A_GotFocus(int indice)
{
    selezionaTutto(txtSerieC1A[indice]);
}

void frmSQUADRE::txtSerieC1B_GotFocus(int indice)
{
    selezionaTutto(txtSerieC1B[indice]);
}

void frmSQUADRE::cmdOK_Click()
{
    // Sized 75 so that index n is position n; testi[0] stays empty.
    std::array<QString, 75> testi;
    for (int n = 1; n <= 74; ++n) {
        QLineEdit *t = casella(n);
        // A box that is empty or holds only spaces gets the placeholder for its position, which
        // also becomes visible in the dialog.
        if (t->text().trimmed().isEmpty())
            t->setText(segnapostoSquadra(n));
        testi[n] = t->text();
    }
    // On a failed write mostra returns false and the dialog stays open, showing the placeholders
    // it filled in.
    if (!mostra(dialoghi_, ScriviSquadre(testi), m1().NomeSistema))
        return;
    accept();
}

void frmSQUADRE::cmdAnnulla_Click()
{
    reject();
}

} // namespace mb13
