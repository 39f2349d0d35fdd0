/*
 * Builds the options dialog, fills its seven boxes from the current options (or from
 * opzioniPredefinite() on first run) and saves them through SalvaOpzioni when "&OK" is pressed.
 * Leaving box 3 checks and rewrites the shares on the spot. "&OK" first copies the check box into
 * hidden box 7, then checks all seven values with verificaOpzioni, and only then saves them. On
 * first run, closing without "&OK" saves the design values. The flag inMessaggio_ is true while
 * one of its message boxes is open, and the handlers that check it then return without acting.
 */
#include "frmopzioni.h"

#include "casella.h"
#include "modulo1.h"
#include "opzioni.h"
#include "twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mb13 {

frmOPZIONI::frmOPZIONI(Dialoghi &dialoghi, bool primaEsecuzione, QWidget *parent)
    : QDialog(parent), dialoghi_(dialoghi), primaEsecuzione_(primaEsecuzione)
{
    setObjectName(QStringLiteral("frmOPZIONI"));
    setWindowTitle(kTitoloApp + QStringLiteral(" - Opzioni"));
    setFixedSize(twipsInPixel(7575), twipsInPixel(4005));

    // Index 0 is unused, so each caption's index matches its box number; caption 6 is empty and
    // its label is hidden below.
    const QString didascalie[8] = {
        QString(),
        QStringLiteral("Cartella dei Sistemi"),
        QStringLiteral("Costo Colonna (Euro)"),
        QStringLiteral("Quote Default (1-255)"),
        QStringLiteral("Default 'Statistiche: Ultime Colonne'"),
        QStringLiteral("Default \"Statistiche: Ultima Stagione\""),
        QString(),
        QStringLiteral("Visualizza finestra Informazioni Pronostico all'apertura"),
    };
    for (int i = 1; i <= 7; ++i) {
        Label1[i] = new QLabel(didascalie[i], this);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
    }

    // Created in tab order. Backspace and the space bar always pass; the
    // price takes digits and the point, the shares digits only.
    auto casella = [this](int i) {
        txtOpt[i] = new QLineEdit(this);
        txtOpt[i]->setObjectName(QStringLiteral("txtOpt(%1)").arg(i));
        // Boxes other than 2 and 3 keep a default-constructed filter.
        FiltroTasti filtro;
        if (i == 2)
            filtro = caratteriAmmessi(QStringLiteral("0123456789. "));
        else if (i == 3)
            filtro = caratteriAmmessi(QStringLiteral("0123456789 "));
        auto *c = new CasellaTesto(txtOpt[i], filtro);
        connect(c, &CasellaTesto::entrata, this, [this, i] { txtOpt_GotFocus(i); });
        connect(c, &CasellaTesto::uscita, this, [this, i] { txtOpt_LostFocus(i); });
    };
    casella(1);
    // Placed between box 1 and box 2, so Tab goes from the folder box to its "&Cerca" button
    // before the price.
    cmdCerca = new QPushButton(QStringLiteral("&Cerca"), this);
    cmdCerca->setObjectName(QStringLiteral("cmdCerca"));
    for (int i = 2; i <= 7; ++i)
        casella(i);
    chkInfo = new QCheckBox(QStringLiteral("Si"), this);
    chkInfo->setObjectName(QStringLiteral("chkInfo"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdAnnulla = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));

    // The lengths bound what can be typed: 4 characters for the price, 3 for the shares (enough
    // for 255).
    txtOpt[2]->setMaxLength(4);
    txtOpt[3]->setMaxLength(3);
    txtOpt[4]->setMaxLength(4);
    txtOpt[5]->setMaxLength(9);
    // Composed input would bypass the key filter of the numeric boxes.
    txtOpt[2]->setAttribute(Qt::WA_InputMethodEnabled, false);
    txtOpt[3]->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Box 7 holds the "S"/"N" of chkInfo, so it is kept but not shown.
    txtOpt[6]->hide();
    txtOpt[7]->hide();
    Label1[6]->hide();

    collocaTwips(Label1[1], 120, 150, 3000, 255);
    collocaTwips(txtOpt[1], 120, 420, 5775, 315);
    collocaTwips(cmdCerca, 6120, 390, 1215, 375);
    collocaTwips(Label1[2], 120, 990, 3600, 255);
    collocaTwips(txtOpt[2], 3840, 945, 855, 315);
    collocaTwips(Label1[3], 120, 1440, 3600, 255);
    collocaTwips(txtOpt[3], 3840, 1395, 855, 315);
    collocaTwips(Label1[4], 120, 1890, 3600, 255);
    collocaTwips(txtOpt[4], 3840, 1845, 855, 315);
    collocaTwips(Label1[5], 120, 2340, 3600, 255);
    collocaTwips(txtOpt[5], 3840, 2295, 1335, 315);
    collocaTwips(txtOpt[6], 5400, 1395, 855, 315);
    collocaTwips(txtOpt[7], 5400, 1845, 855, 315);
    collocaTwips(Label1[6], 5400, 990, 855, 255);
    collocaTwips(Label1[7], 120, 2835, 5700, 255);
    collocaTwips(chkInfo, 6000, 2805, 975, 315);
    collocaTwips(cmdOK, 4680, 3435, 1215, 405);
    collocaTwips(cmdAnnulla, 6120, 3435, 1215, 405);

    // Form load: the options as they are now, or the design values when
    // there is no options file yet.
    const ValoriOpzioni valori = primaEsecuzione_ ? opzioniPredefinite() : m1().Opzioni;
    for (int i = 1; i <= 7; ++i)
        txtOpt[i]->setText(valori[i]);
    // Only the exact text "S" checks the box; any other text, blank included, leaves it unchecked.
    chkInfo->setChecked(txtOpt[7]->text() == QLatin1String("S"));

    connect(cmdCerca, &QPushButton::clicked, this, &frmOPZIONI::cmdCerca_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmOPZIONI::cmdOK_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmOPZIONI::cmdAnnulla_Click);
}

void frmOPZIONI::txtOpt_GotFocus(int indice)
{
    selezionaTutto(txtOpt[indice]);
}

void frmOPZIONI::txtOpt_LostFocus(int indice)
{
    // Only the shares are checked on leaving. While a message is open, a focus change it causes
    // would otherwise raise a second message.
    if (indice != 3 || inMessaggio_)
        return;
    const Risultato<QString> quote = opzioneAmmessa(3, txtOpt[3]->text());
    if (!quote) {
        // The typed text stays and the focus moves on; "&OK" refuses it.
        // A blank box is a wrong number of shares here too.
        avviso(QStringLiteral("Valore Quote errato"));
        return;
    }
    // The accepted value replaces the typed text, so the box shows the form opzioneAmmessa
    // returns.
    txtOpt[3]->setText(*quote);
}

void frmOPZIONI::cmdCerca_Click()
{
    if (inMessaggio_)
        return;
    const auto cartella = dialoghi_.scegliCartella(
        kTitoloApp + QStringLiteral(" - Cartella dei Sistemi"),
        QStringLiteral("Fare Click sulla cartella desiderata quindi premere OK per confermare oppure Annulla "
                       "per uscire"),
        txtOpt[1]->text());
    // An empty result (the chooser cancelled) leaves the folder box as it was.
    if (cartella)
        txtOpt[1]->setText(*cartella);
}

void frmOPZIONI::cmdOK_Click()
{
    if (inMessaggio_)
        return;
    // Box 7 mirrors the check box; it is filled first so that it never counts as blank.
    txtOpt[7]->setText(chkInfo->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    ValoriOpzioni valori;
    for (int i = 1; i <= 7; ++i)
        valori[i] = txtOpt[i]->text();
    const VerificaOpzioni verifica = verificaOpzioni(valori);
    // Any non-zero errata refuses the whole set; only 3, the shares, sends the focus back to a
    // box, with its text selected.
    if (verifica.errata) {
        VerificaInCorso inCorso;
        avviso(verifica.esito.messaggio());
        if (verifica.errata == 3) {
            txtOpt[3]->setFocus(Qt::OtherFocusReason);
            txtOpt_GotFocus(3);
        }
        return;
    }
    for (int i = 1; i <= 7; ++i)
        txtOpt[i]->setText(valori[i]);
    const Esito salvato = SalvaOpzioni(valori);
    // On a failed save the dialog stays open and primaEsecuzione_ is untouched, so a later close
    // still writes the design values.
    if (!salvato) {
        inMessaggio_ = true;
        mostra(dialoghi_, salvato, m1().NomeSistema);
        inMessaggio_ = false;
        return;
    }
    // Cleared before closing, so a later reject() cannot write the design values over what was
    // just saved.
    primaEsecuzione_ = false;
    accept();
}

void frmOPZIONI::cmdAnnulla_Click()
{
    reject();
}

void frmOPZIONI::reject()
{
    // Escape or the close box while a message is open does nothing.
    if (inMessaggio_)
        return;
    if (primaEsecuzione_) {
        // Without an options file the program cannot go on: the design values
        // are stored, as if confirmed.
        inMessaggio_ = true;
        // The dialog closes even when this save fails; mostra only reports the outcome.
        mostra(dialoghi_, SalvaOpzioni(opzioniPredefinite()), m1().NomeSistema);
        inMessaggio_ = false;
        primaEsecuzione_ = false;
    }
    QDialog::reject();
}

void frmOPZIONI::avviso(const QString &testo)
{
    inMessaggio_ = true;
    dialoghi_.messaggio(testo, m1().NomeSistema, Icona::Esclamazione, Pulsanti::OK);
    inMessaggio_ = false;
}

} // namespace mb13
