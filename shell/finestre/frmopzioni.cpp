#include "frmopzioni.h"

#include "modulo1.h"
#include "opzioni.h"
#include "twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace mb13 {

namespace {

const char *const kIndice = "indice";

// The number of shares as it is kept: the whole part, without blanks ("012" -> "12").
QString testoQuote(double v)
{
    return testoNumero(std::floor(v)).trimmed();
}

bool quoteValide(double v)
{
    return v >= 1 && v <= 255;
}

} // namespace

frmOPZIONI::frmOPZIONI(Dialoghi &dialoghi, bool primaEsecuzione, QWidget *parent)
    : QDialog(parent), dialoghi_(dialoghi), primaEsecuzione_(primaEsecuzione)
{
    setObjectName(QStringLiteral("frmOPZIONI"));
    setWindowTitle(kTitoloApp + QStringLiteral(" - Opzioni"));
    setFixedSize(twipsInPixel(7575), twipsInPixel(4005));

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

    // Created in tab order.
    auto casella = [this](int i) {
        txtOpt[i] = new QLineEdit(this);
        txtOpt[i]->setObjectName(QStringLiteral("txtOpt(%1)").arg(i));
        txtOpt[i]->setProperty(kIndice, i);
        txtOpt[i]->installEventFilter(this);
    };
    casella(1);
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

    txtOpt[2]->setMaxLength(4);
    txtOpt[3]->setMaxLength(3);
    txtOpt[4]->setMaxLength(4);
    txtOpt[5]->setMaxLength(9);
    // Composed input would bypass the key filter of the numeric boxes.
    txtOpt[2]->setAttribute(Qt::WA_InputMethodEnabled, false);
    txtOpt[3]->setAttribute(Qt::WA_InputMethodEnabled, false);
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
    const std::array<QString, 8> valori = primaEsecuzione_ ? opzioniPredefinite() : m1().Opzioni;
    for (int i = 1; i <= 7; ++i)
        txtOpt[i]->setText(valori[i]);
    chkInfo->setChecked(txtOpt[7]->text() == QLatin1String("S"));

    connect(cmdCerca, &QPushButton::clicked, this, &frmOPZIONI::cmdCerca_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmOPZIONI::cmdOK_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmOPZIONI::cmdAnnulla_Click);
}

bool frmOPZIONI::tastoAmmesso(int indice, QChar c)
{
    if (c == QLatin1Char('\b') || c == QLatin1Char(' '))
        return true;
    const bool cifra = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    switch (indice) {
    case 2: return cifra || c == QLatin1Char('.');
    case 3: return cifra;
    default: return true;
    }
}

bool frmOPZIONI::eventFilter(QObject *oggetto, QEvent *evento)
{
    const QVariant p = oggetto->property(kIndice);
    if (!p.isValid())
        return QDialog::eventFilter(oggetto, evento);
    const int indice = p.toInt();

    switch (evento->type()) {
    case QEvent::KeyPress: {
        if (indice != 2 && indice != 3)
            break;
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->matches(QKeySequence::Paste))
            return true; // pasting would bring in what the filter keeps out
        for (QChar c : k->text()) {
            // Control keys (Enter, Escape, Tab, Backspace, shortcuts) keep their own meaning.
            if (c.unicode() < 32 || c.unicode() == 127)
                continue;
            if (!tastoAmmesso(indice, c))
                return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // After the line edit's own handling, which moves the caret on a click.
        QMetaObject::invokeMethod(this, [this, indice] { txtOpt_GotFocus(indice); }, Qt::QueuedConnection);
        break;
    case QEvent::FocusOut: {
        const auto motivo = static_cast<QFocusEvent *>(evento)->reason();
        // Switching to another window is not leaving the box.
        if (indice == 3 && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (isVisible())
                        txtOpt_LostFocus(3);
                },
                Qt::QueuedConnection);
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(oggetto, evento);
}

void frmOPZIONI::txtOpt_GotFocus(int indice)
{
    QLineEdit *t = txtOpt[indice];
    // The systems folder has no length limit and gets only the caret at its start.
    if (indice == 1)
        t->setCursorPosition(0);
    else
        t->setSelection(0, t->maxLength());
}

void frmOPZIONI::txtOpt_LostFocus(int indice)
{
    if (indice != 3)
        return;
    const double v = valoreNumerico(txtOpt[3]->text());
    if (!quoteValide(v)) {
        // The typed text stays; "&OK" refuses it.
        avviso(QStringLiteral("Valore Quote errato"));
        return;
    }
    txtOpt[3]->setText(testoQuote(v));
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
    if (cartella)
        txtOpt[1]->setText(*cartella);
}

void frmOPZIONI::cmdOK_Click()
{
    if (inMessaggio_)
        return;
    // Box 7 mirrors the check box; it is filled first so that it never counts as blank.
    txtOpt[7]->setText(chkInfo->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    // Only the boxes the user can fill are required; box 6 is reserved.
    for (int i = 1; i <= 5; ++i) {
        if (txtOpt[i]->text().trimmed().isEmpty()) {
            avviso(QStringLiteral("Errore nei dati! Riprovare"));
            return;
        }
    }
    // Every new system takes its number of shares from option 3, and the cost
    // of a share is divided by it: only 1..255 may be stored.
    const double quote = valoreNumerico(txtOpt[3]->text());
    if (!quoteValide(quote)) {
        avviso(QStringLiteral("Valore Quote errato"));
        txtOpt[3]->setFocus(Qt::OtherFocusReason);
        txtOpt_GotFocus(3);
        return;
    }
    txtOpt[3]->setText(testoQuote(quote));

    QString cartella = txtOpt[1]->text().trimmed();
    if (cartella.size() > 1 && (cartella.endsWith(QLatin1Char('\\')) || cartella.endsWith(QLatin1Char('/'))))
        cartella.chop(1);
    txtOpt[1]->setText(cartella);

    std::array<QString, 8> valori;
    for (int i = 1; i <= 7; ++i)
        valori[i] = txtOpt[i]->text();
    const EsitoFile esito = SalvaOpzioni(valori);
    if (!esito.ok) {
        inMessaggio_ = true;
        dialoghi_.messaggio(esito.errore, m1().NomeSistema, Icona::Critica, Pulsanti::OK);
        inMessaggio_ = false;
        return;
    }
    primaEsecuzione_ = false;
    accept();
}

void frmOPZIONI::cmdAnnulla_Click()
{
    reject();
}

void frmOPZIONI::reject()
{
    if (inMessaggio_)
        return;
    if (primaEsecuzione_) {
        // Without an options file the program cannot go on: the design values
        // are stored, as if confirmed.
        const EsitoFile esito = SalvaOpzioni(opzioniPredefinite());
        if (!esito.ok) {
            inMessaggio_ = true;
            dialoghi_.messaggio(esito.errore, m1().NomeSistema, Icona::Critica, Pulsanti::OK);
            inMessaggio_ = false;
        }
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
