/*
 * Shows the run of the conditioned reduction in a child window. The constructor lays out one row
 * of title, count and cost per reduction step, all hidden until the run reveals them through the
 * VistaRiduzione methods at the end. "&Elabora" runs EseguiRiduzione with this window as its view,
 * then shows the result and, on completion, the time and "&Conferma". "&Conferma" stores the
 * reduction. Any deactivation withdraws "&Conferma", and after a reset notice either button only
 * closes the window.
 */
#include "frmelabora.h"

#include "barrastato.h"
#include "disegni.h"
#include "fuoco.h"
#include "modulo1.h"
#include "puntatore_qt.h"
#include "twips.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QWindow>

namespace mb13 {

namespace {

// The three buttons share a row and a size.
QPushButton *pulsante(QWidget *padre, const char *nome, const char *testo, double left)
{
    QPushButton *b = pulsanteTwips(padre, QString::fromLatin1(nome), QString::fromUtf8(testo), left, 5040, 1275, 310);
    b->setAutoDefault(false);
    return b;
}

// A one-pixel line across the whole width at `top` twips; a grey line with a white one just below
// it makes each sunken rule.
void linea(QWidget *padre, double top, const QColor &colore)
{
    auto *l = new QFrame(padre);
    l->setFrameShape(QFrame::NoFrame);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, colore);
    l->setPalette(p);
    l->setGeometry(0, twipsInPixel(top), twipsInPixel(7065), 1);
}

} // namespace

frmELABORA::frmELABORA(Dialoghi &dialoghi, Progresso &progresso, std::function<void()> aggiornaPrincipale,
                       QWidget *parent)
    : QWidget(parent), dialoghi_(dialoghi), progresso_(progresso),
      aggiornaPrincipale_(std::move(aggiornaPrincipale)),
      azzeramento_(avvisi().azzeramento.iscrivi([this] { azzerato_ = true; }))
{
    setObjectName(QStringLiteral("frmELABORA"));
    setWindowTitle(m1().NomeSistema + QStringLiteral(" - Elabora Sistema Condizionato"));
    setFixedSize(twipsInPixel(7065), twipsInPixel(5490));
    beep = [] { QApplication::beep(); };

    static const char *const conteggi[] = {"lblSegniMinMax", "lblSegniCons", "lblInterruzioni", "lblSim",
                                           "lblPar",         "lblSeq1",      "lblSeq2",         "lblSeq3",
                                           "lblSeq4",        "lblSeq5",      "lblSeq6",         "lblSeq7",
                                           "lblParalleliP3"};
    static const char *const costi[] = {"lblSMM", "lblSC",  "lblInt", "lblS",   "lblP",   "lblSQ1", "lblSQ2",
                                        "lblSQ3", "lblSQ4", "lblSQ5", "lblSQ6", "lblSQ7", "lblPar3"};
    for (int r = 1; r <= kRigheRiduzione; ++r) {
        // Rows are 315 twips apart, starting at 210 twips, so row 3 starts at 210 + 2 * 315 = 840;
        // the last row is 288 twips high and the others 285.
        const double top = 210 + 315 * (r - 1);
        const double h = r == kRigheRiduzione ? 288 : 285;
        // The longest title (" ... Paralleli Passo 3") needs 3300 twips; the
        // count, aligned right, keeps its right edge.
        QLabel *t = etichettaTwips(this, QStringLiteral("Label%1").arg(r), QString(), 180, top, 3300, h);
        t->setText(titoloRigaRiduzione(r));
        // The count sits 30 twips higher than its title and cost.
        QLabel *c = etichettaTwips(this, QString::fromLatin1(conteggi[r - 1]), QString(), 3480, top - 30, 1755, h);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLabel *k = etichettaTwips(this, QString::fromLatin1(costi[r - 1]), QString(), 5310, top, 1590, h);
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Each row stays hidden until the run calls mostraRiga for it.
        for (QLabel *l : {t, c, k})
            l->hide();
        lblTitolo[std::size_t(r)] = t;
        lblConteggio[std::size_t(r)] = c;
        lblCosto[std::size_t(r)] = k;
    }

    linea(this, 4500, QColor(0x80, 0x80, 0x80));
    linea(this, 4515, Qt::white);
    linea(this, 4860, QColor(0x80, 0x80, 0x80));
    linea(this, 4875, Qt::white);

    lblStrTmp = etichettaTwips(this, QStringLiteral("lblStrTmp"), QString(), 2115, 4575, 1725, 240);
    lblStrTmp->setText(QStringLiteral("Tempo di Elaborazione:"));
    lblTempo = etichettaTwips(this, QStringLiteral("lblTempo"), QString(), 3885, 4590, 1005, 210);
    evidenziaValore(lblTempo);
    lblStrTmp->hide();
    lblTempo->hide();

    cmdAvvia = pulsante(this, "cmdAvvia", "&Elabora", 2910);
    cmdOK = pulsante(this, "cmdOK", "&Conferma", 4275);
    cmdAnnulla = pulsante(this, "cmdAnnulla", "&Annulla", 5625);
    cmdAvvia->setDefault(true);
    cmdOK->hide();
    connect(cmdAvvia, &QPushButton::clicked, this, &frmELABORA::cmdAvvia_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmELABORA::cmdOK_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmELABORA::cmdAnnulla_Click);

    // A window of the application other than the main one (a dialog, a
    // top-level window) taking the focus deactivates this one too.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) {
        // Menus, drop-down lists and tooltips open over a window without
        // taking its place.
        if (!w || w->type() == Qt::Popup || w->type() == Qt::ToolTip)
            return;
        const QWidget *sopra = window();
        // window() is the main window when this is a child window, so only a different top-level
        // window counts.
        if (sopra && w != sopra->windowHandle())
            Form_Deactivate();
    });
}

bool frmELABORA::event(QEvent *e)
{
    // A fixed border with the close box only: the window is neither
    // minimised nor maximised. The frame inside the main window takes it
    // before it is first shown.
    if (e->type() == QEvent::ParentChange) {
        if (auto *cornice = qobject_cast<QMdiSubWindow *>(parentWidget()))
            cornice->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    }
    return QWidget::event(e);
}

void frmELABORA::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The frame exists only once the window is inside it, so the activation link is made at show
    // time.
    seguiAttivazione();
}

// Inside the main window, another child window becoming active shows as this
// window's frame losing its active state.
void frmELABORA::seguiAttivazione()
{
    // Later shows would otherwise connect the frame a second time.
    if (attivazioneSeguita_)
        return;
    auto *cornice = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!cornice)
        return;
    attivazioneSeguita_ = true;
    connect(cornice, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates prima, Qt::WindowStates dopo) {
                // Only the change from active to inactive counts; becoming active again does not
                // bring "&Conferma" back.
                if ((prima & Qt::WindowActive) && !(dopo & Qt::WindowActive))
                    Form_Deactivate();
            });
}

void frmELABORA::Form_Deactivate()
{
    // Clearing confermabile_ makes cmdOK_Click do nothing even if it is called directly; only a
    // new completed run can be confirmed.
    confermabile_ = false;
    cmdOK->hide();
}

void frmELABORA::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return clicks the focused button if it is shown, otherwise "&Elabora" if that is shown;
        // Escape clicks "&Annulla" only while it is shown. After colonneTenute has hidden both
        // buttons, both keys do nothing.
        if (auto *b = qobject_cast<QPushButton *>(focusWidget()); b && !b->isHidden())
            b->click();
        else if (!cmdAvvia->isHidden())
            cmdAvvia->click();
        return;
    case Qt::Key_Escape:
        if (!cmdAnnulla->isHidden())
            cmdAnnulla->click();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void frmELABORA::chiudi()
{
    // Inside the main window the frame is closed, not just this widget.
    if (auto *cornice = qobject_cast<QMdiSubWindow *>(parentWidget()))
        cornice->close();
    else
        close();
}

void frmELABORA::cmdAvvia_Click()
{
    // The stop message runs an event loop of its own; a second run must not
    // start inside the first.
    if (inCorso_ || cmdAvvia->isHidden())
        return;
    // After a reset notice the click runs nothing and only closes the window.
    if (azzerato_) {
        chiudi();
        return;
    }
    inCorso_ = true;
    // The run hides the buttons, the focus with them.
    FuocoDaRendere fuoco(this);
    // A result left from an earlier run can no longer be confirmed once a new run starts.
    Form_Deactivate();
    {
        const PuntatoreOccupato occupato;
        esito_ = EseguiRiduzione(progresso_, *this);
    }
    // The result's message is shown for every outcome, before the buttons are restored.
    mostra(dialoghi_, esito_.esito, m1().NomeSistema);
    // The boxes as the run applied them, which cmdOK_Click compares against before storing.
    caselleCorsa_ = m1().ui.caselleAbilita;
    inCorso_ = false;

    switch (esito_.stato) {
    case EsitoRiduzione::Completa:
        if (beep)
            beep();
        lblTempo->setText(FormattaTempo(esito_.secondi));
        lblTempo->show();
        lblStrTmp->show();
        cmdAvvia->show();
        cmdAnnulla->show();
        cmdOK->show();
        confermabile_ = true;
        repaint();
        break;
    case EsitoRiduzione::Fermata:
        // Signs minimum/maximum leaving nothing: nothing else can help.
        if (esito_.rigaFermata == 1)
            chiudi();
        break;
    case EsitoRiduzione::Fallita:
        // The store could not be written: the user may try again or leave.
        cmdAvvia->show();
        cmdAnnulla->show();
        break;
    }
    fuoco.rendi({cmdAvvia, cmdAnnulla});
}

void frmELABORA::cmdOK_Click()
{
    if (!confermabile_ || inCorso_)
        return;
    if (azzerato_) {
        Form_Deactivate();
        chiudi();
        return;
    }
    // Abilitazioni is taken from the boxes: they must still be those the run applied.
    if (m1().ui.caselleAbilita != caselleCorsa_) {
        // If the boxes changed since the run, "&Conferma" is withdrawn instead of storing, and a
        // new run is needed.
        Form_Deactivate();
        return;
    }
    // Cleared before storing, so a second click while the message is up does nothing.
    confermabile_ = false;
    Esito confermata;
    {
        const PuntatoreOccupato occupato;
        confermata = ConfermaRiduzione();
    }
    const bool ok = mostra(dialoghi_, confermata, m1().NomeSistema);
    // The main window is updated whether or not the store succeeded.
    if (aggiornaPrincipale_)
        aggiornaPrincipale_();
    if (ok) {
        chiudi();
        return;
    }
    FuocoDaRendere fuoco(this);
    // After a failed store only "&Elabora" and "&Annulla" remain; confermabile_ is already false.
    cmdOK->hide();
    fuoco.rendi({cmdAvvia, cmdAnnulla});
}

void frmELABORA::cmdAnnulla_Click()
{
    chiudi();
}

// ---------------------------------------------------------------- VistaRiduzione

void frmELABORA::azzera()
{
    // Hides the time and every row and empties the counts and costs; repaint draws at once rather
    // than waiting for the event loop.
    lblStrTmp->hide();
    lblTempo->hide();
    for (int r = 1; r <= kRigheRiduzione; ++r) {
        lblTitolo[std::size_t(r)]->hide();
        lblConteggio[std::size_t(r)]->clear();
        lblConteggio[std::size_t(r)]->hide();
        lblCosto[std::size_t(r)]->clear();
        lblCosto[std::size_t(r)]->hide();
    }
    repaint();
}

void frmELABORA::mostraRiga(int riga)
{
    // riga runs 1..kRigheRiduzione, the indexes the constructor filled.
    lblTitolo[std::size_t(riga)]->show();
    lblConteggio[std::size_t(riga)]->show();
    lblCosto[std::size_t(riga)]->show();
}

void frmELABORA::conteggio(int riga, const QString &testo)
{
    QLabel *l = lblConteggio[std::size_t(riga)];
    // repaint, not update, so the new text is drawn at once.
    l->setText(testo);
    l->repaint();
}

void frmELABORA::costo(int riga, const QString &testo)
{
    QLabel *l = lblCosto[std::size_t(riga)];
    l->setText(testo);
    l->repaint();
}

void frmELABORA::colonneTenute(int)
{
    // Both buttons stay hidden until cmdAvvia_Click shows them again according to the outcome.
    cmdAvvia->hide();
    cmdAnnulla->hide();
}

} // namespace mb13
