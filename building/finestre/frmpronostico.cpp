/*
 * Lays out the forecast window in twips: for each of the 13 matches, a home label, an away label
 * and a sign box of up to three characters, beside the counts, the integral columns, the cost in
 * euro and lire, and the time of the last confirmation. Loading fills everything from the match
 * table; after that, each edit recomputes the counts from the boxes alone. "&OK" checks the boxes
 * and closes when nothing changed; otherwise it confirms the forecast under a busy pointer and a
 * wait, then asks the main window to synchronise. "&Chiudi" and Escape show the forecast panel and
 * close.
 */
#include "frmpronostico.h"

#include "barrastato.h"
#include "casella.h"
#include "attesafinestra.h"
#include "frmprocond.h"
#include "pannelli.h"
#include "servizifinestre.h"
#include "modulo1.h"
#include "orologio.h"
#include "puntatore_qt.h"
#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

namespace mb13 {

namespace {

// Space passes (a box may be cleared with it), "3" and "x" become "X".
QChar tastoPronostico(QChar c)
{
    if (c == QLatin1Char(' '))
        return c;
    return segnoSchedina(c);
}

} // namespace

frmPRONOSTICO::frmPRONOSTICO(ServiziFinestre &principale, PannelliCostruzione &pannelli, QWidget *parent)
    : QWidget(parent), principale_(principale), pannelli_(pannelli)
{
    setObjectName(QStringLiteral("frmPRONOSTICO"));
    setFixedSize(twipsInPixel(8385), twipsInPixel(4665));

    QFont grassetto = font();
    grassetto.setBold(true);
    for (int i = 1; i <= 13; ++i) {
        // Row i starts at 120 + (i - 1) * 330 twips, so row 1 is at 120 and row 13 at 4080. The
        // two team labels sit 30 twips lower than the 300-twip box beside them.
        const double y = 120 + (i - 1) * 330;
        lblF[std::size_t(i)] = etichettaTwips(this, QStringLiteral("lblF_%1").arg(i), QString(),
                                              120, y + 30, 1800, 255);
        lblC[std::size_t(i)] = etichettaTwips(this, QStringLiteral("lblC_%1").arg(i), QString(),
                                              1980, y + 30, 1800, 255);
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("txtPro_%1").arg(i));
        t->setMaxLength(3);
        t->setFont(grassetto);
        t->setAlignment(Qt::AlignCenter);
        collocaTwips(t, 3840, y, 600, 300);
        new CasellaTesto(t, tastoPronostico);
        txtPro[std::size_t(i)] = t;
    }

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::VLine);
    Line1->setFrameShadow(QFrame::Sunken);
    collocaTwips(Line1, 4590, 120, 30, 4260);

    lblF[0] = etichettaTwips(this, QStringLiteral("lblF_0"), QStringLiteral("Fisse"), 4800, 150, 1000, 255);
    lblD = etichettaTwips(this, QStringLiteral("lblD"), QStringLiteral("Doppie"), 4800, 480, 1000, 255);
    lblT = etichettaTwips(this, QStringLiteral("lblT"), QStringLiteral("Triple"), 4800, 810, 1000, 255);
    lblFISSE = etichettaTwips(this, QStringLiteral("lblFISSE"), QStringLiteral("0"), 5850, 150, 700, 255);
    lblDOPPIE = etichettaTwips(this, QStringLiteral("lblDOPPIE"), QStringLiteral("0"), 5850, 480, 700, 255);
    lblTRIPLE = etichettaTwips(this, QStringLiteral("lblTRIPLE"), QStringLiteral("0"), 5850, 810, 700, 255);
    for (QLabel *l : {lblFISSE, lblDOPPIE, lblTRIPLE})
        l->setFont(grassetto);

    Line2 = new QFrame(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line2->setFrameShape(QFrame::HLine);
    Line2->setFrameShadow(QFrame::Sunken);
    collocaTwips(Line2, 4800, 1200, 3465, 30);

    // lblI only ever gets indices 0 and 15; all its other slots stay null.
    lblI[15] = etichettaTwips(this, QStringLiteral("lblI_15"), QStringLiteral("Colonne Integrale"),
                              4800, 1380, 1800, 255);
    lblINTEGRALE = etichettaTwips(this, QStringLiteral("lblINTEGRALE"), QStringLiteral("0"), 6650, 1380, 1600, 255);
    lblI[0] = etichettaTwips(this, QStringLiteral("lblI_0"), QStringLiteral("Costo Sistema Integrale"),
                             4800, 1800, 3400, 255);
    lblEURO = etichettaTwips(this, QStringLiteral("lblEURO"), QStringLiteral("0"), 4800, 2130, 3400, 255);
    lblLIRE = etichettaTwips(this, QStringLiteral("lblLIRE"), QStringLiteral("0"), 4800, 2460, 3400, 255);
    for (QLabel *l : {lblINTEGRALE, lblEURO, lblLIRE})
        l->setFont(grassetto);
    lblDescr = etichettaTwips(this, QStringLiteral("lblDescr"), QStringLiteral("Tempo di Elaborazione"),
                              4800, 2940, 2000, 255);
    lblTempo = etichettaTwips(this, QStringLiteral("lblTempo"), QString(), 6850, 2940, 1400, 255);

    cmdOK = pulsanteTwips(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"), 4800, 3960, 1215, 405);
    cmdAnnulla = pulsanteTwips(this, QStringLiteral("cmdAnnulla"), QStringLiteral("&Chiudi"), 6300, 3960, 1215, 405);
    // Outside a dialog Qt gives Enter to a focused button only when it is
    // auto-default; the window has no default button of its own, so Enter in
    // a sign box still does nothing.
    cmdOK->setAutoDefault(true);
    cmdAnnulla->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmPRONOSTICO::cmdOK_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmPRONOSTICO::cmdAnnulla_Click);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &frmPRONOSTICO::cmdAnnulla_Click);

    Form_Load();
    // Connected after the load, which shows the confirmed counts instead.
    for (int i = 1; i <= 13; ++i)
        connect(txtPro[std::size_t(i)], &QLineEdit::textChanged, this, &frmPRONOSTICO::txtPro_KeyUp);
}

void frmPRONOSTICO::Form_Load()
{
    const Modulo1 &m = m1();
    // The title is the system name followed by " - Pronostico".
    setWindowTitle(m.NomeSistema + QStringLiteral(" - Pronostico"));
    for (int i = 1; i <= 13; ++i) {
        const Partita r(m.Partite[std::size_t(i)]);
        // The leading space insets each team name from the left edge of its label.
        lblF[std::size_t(i)]->setText(QLatin1Char(' ') + r.casa());
        lblC[std::size_t(i)]->setText(QLatin1Char(' ') + r.ospite());
        txtPro[std::size_t(i)]->setText(r.segni().trimmed());
    }
    // With no integral columns yet, the six value labels keep the "0" captions the constructor
    // gave them. Otherwise they show the confirmed counts stored in Modulo1, priced with the cost
    // of one column.
    if (m.NumColInt() > 0) {
        const TestiConteggi t = testiConteggi(m.NumFisse, m.NumDoppie, m.NumTriple, m.NumColInt(), prezzoColonna());
        lblFISSE->setText(t.fisse);
        lblDOPPIE->setText(t.doppie);
        lblTRIPLE->setText(t.triple);
        lblINTEGRALE->setText(t.integrale);
        lblEURO->setText(t.euro);
        lblLIRE->setText(t.lire);
    }
    // The time caption stays hidden until a confirmation completes; cmdOK_Click shows it again
    // with the elapsed time.
    lblDescr->hide();
    lblTempo->clear();
}

CasellePronostico frmPRONOSTICO::caselle() const
{
    CasellePronostico c;
    // Only indices 1..13 are filled; index 0 of the result is left as constructed.
    for (int i = 1; i <= 13; ++i)
        c[std::size_t(i)] = txtPro[std::size_t(i)]->text();
    return c;
}

// Wired to textChanged rather than to a key, so it also runs on paste and on any text change made
// by code after the load.
void frmPRONOSTICO::txtPro_KeyUp()
{
    const ConteggiPronostico c = contaCaselle(caselle());
    const TestiConteggi t = testiConteggi(c.fisse, c.doppie, c.triple, c.colonne, prezzoColonna());
    lblFISSE->setText(t.fisse);
    lblDOPPIE->setText(t.doppie);
    lblTRIPLE->setText(t.triple);
    lblEURO->setText(t.euro);
    lblLIRE->setText(t.lire);
    lblINTEGRALE->setText(t.integrale);
}

void frmPRONOSTICO::cmdOK_Click()
{
    const CasellePronostico c = caselle();
    // A false return from mostra after the check stops the confirmation here, leaving the boxes as
    // the user typed them.
    const EsitoPronostico esito = ControllaPronostico(c);
    if (!mostra(principale_.dialoghi(), esito.esito, m1().NomeSistema))
        return;
    // An unchanged forecast needs no regeneration, so the window closes just as "&Chiudi" would,
    // forecast panel included.
    if (!pronosticoCambiato(c)) {
        cmdAnnulla_Click();
        return;
    }

    // The stopwatch starts before the labels are cleared, so the time shown also covers the
    // repaints.
    const Cronometro tempo;
    lblDescr->hide();
    lblTempo->clear();
    // repaint() paints at once instead of waiting for the event loop, so the old time is off the
    // screen before the confirmation runs.
    lblDescr->repaint();
    lblTempo->repaint();
    {
        // The busy pointer and the wait both end at the closing brace, before the elapsed time is
        // written.
        PuntatoreOccupato p;
        AttesaFinestra attesa(principale_);
        ConfermaPronostico(c, principale_.progresso(), &attesa);
    }
    lblDescr->show();
    lblTempo->setText(FormattaTempo(tempo.secondi()));
    // The window stays open after a confirmation; the main window is then asked to bring its views
    // up to date.
    principale_.sincronizza();
}

void frmPRONOSTICO::cmdAnnulla_Click()
{
    // This either opens the forecast panel or brings it forward and refreshes it; in both cases it
    // also marks the panel as wanted in Interfaccia.
    pannelli_.mostraProCond();
    // At its fixed place also when it was open and had been moved.
    if (frmPROCOND *p = pannelli_.proCond()) {
        if (auto *cornice = qobject_cast<QMdiSubWindow *>(p->parentWidget()))
            cornice->move(twipsInPixel(m1().ProCondLeft), twipsInPixel(m1().ProCondTop));
    }
    chiudi();
}

void frmPRONOSTICO::chiudi()
{
    // Inside the main window the parent is the QMdiSubWindow frame, and closing the frame takes
    // the form with it. A free-standing window closes itself.
    if (auto *cornice = qobject_cast<QMdiSubWindow *>(parentWidget()))
        cornice->close();
    else
        close();
}

} // namespace mb13
