/*
 * Counts how many columns of the current system reach each ticked prize category against a winning
 * column that the user types. The 13 winning-sign boxes have no layout. allineaCaselle places each
 * one level with its row in the TabellaPronostico frame, and the event filter and showEvent rerun
 * it. Leaving box 13 with every box filled enables cmdAvvia. cmdAvvia builds a ColonnaVincente
 * from the box texts, takes the columns from colonneDaControllare with the TipoOperazione code,
 * and runs SpoglioCategoria once per ticked category. Progress is painted through
 * mostraAvanzamento, paced by cadenza_.
 */
#include "frmcontrolla.h"

#include "barrastato.h"
#include "casella.h"
#include "filetesto.h"
#include "modulo1.h"
#include "orologio.h"
#include "progresso_qt.h"
#include "puntatore_qt.h"
#include "tabellapronostico.h"
#include "twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace mb13 {

namespace {

// Index 0 is an unused empty string, so kRomani[k] is the numeral of category k for k from 1 to
// kCategorie.
const char *const kRomani[kCategorie + 1] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII"};

// The mark of a finished count: a gold coin with a tick.
QPixmap iconaVincita()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(12, 11), 18);
    g.setColorAt(0, QColor(255, 240, 150));
    g.setColorAt(1, QColor(205, 155, 20));
    p.setPen(QPen(QColor(130, 95, 10), 1.5));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    QPainterPath segno;
    segno.moveTo(9, 16.5);
    segno.lineTo(14, 22);
    segno.lineTo(23.5, 10);
    p.setPen(QPen(QColor(0, 120, 0), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(segno);
    return pm;
}

void coloraTesto(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

// A hidden widget keeps its space in the layout, so showing the icons, the bar or the time label
// does not shift the other widgets.
void mantieniPostoSeNascosto(QWidget *w)
{
    QSizePolicy sp = w->sizePolicy();
    sp.setRetainSizeWhenHidden(true);
    w->setSizePolicy(sp);
}

// "1", "2", "X" ("3" and "x" become "X") and "-" for a match without a valid result.
QChar segnoVincente(QChar c)
{
    return c == QLatin1Char('-') ? c : segnoSchedina(c);
}

} // namespace

frmCONTROLLA::frmCONTROLLA(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCONTROLLA"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // ---- "Pronostico"
    Frame3 = new TabellaPronostico(this);

    // ---- "Colonna Vincente": placed by hand, row by row, level with Frame3
    Frame1 = new QGroupBox(QStringLiteral("Colonna Vincente"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The frame is at least 1335 twips wide, or wider if its title plus a 300-twip margin needs
    // more room.
    Frame1->setFixedWidth(std::max(twipsInPixel(1335),
                                   Frame1->fontMetrics().horizontalAdvance(Frame1->title()) + twipsInPixel(300)));
    // Moves and resizes of Frame1 and of every forecast label come back through eventFilter, so
    // the boxes follow the forecast rows.
    Frame1->installEventFilter(this);
    for (int i = 1; i <= 13; ++i) {
        // The boxes are children of Frame1 but belong to no layout; allineaCaselle sets their
        // geometry.
        auto *t = new QLineEdit(Frame1);
        t->setObjectName(QStringLiteral("txtColVin_%1").arg(i));
        t->setMaxLength(1);
        t->setAlignment(Qt::AlignCenter);
        auto *c = new CasellaTesto(t, segnoVincente);
        // i is captured by value, so each box reports its own match number.
        connect(c, &CasellaTesto::tastoAccettato, this, [this, i] { txtColVin_TastoAccettato(i); });
        connect(c, &CasellaTesto::uscita, this, [this, i] { txtColVin_LostFocus(i); });
        txtColVin[i] = t;
        Frame3->lblPro[i]->installEventFilter(this);
    }

    // ---- "Risultati Vincite"
    Frame2 = new QGroupBox(QStringLiteral("Risultati Vincite"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *v2 = new QVBoxLayout(Frame2);
    auto *g2 = new QGridLayout;
    g2->setVerticalSpacing(twipsInPixel(60));
    const QPixmap icona = iconaVincita();
    for (int k = 1; k <= kCategorie; ++k) {
        chkAb[k] = new QCheckBox(QStringLiteral(" Vincite %1 Categoria").arg(QLatin1String(kRomani[k])), Frame2);
        chkAb[k]->setObjectName(QStringLiteral("chkAb_%1").arg(k));
        // Categories 1 to 4 start ticked and the rest unticked.
        chkAb[k]->setChecked(k <= 4);
        if (k == 1)
            coloraTesto(chkAb[k], QColor(255, 0, 0));
        else if (k == 2)
            coloraTesto(chkAb[k], QColor(0, 0, 255));

        lblV[k] = new QLabel(Frame2);
        lblV[k]->setObjectName(QStringLiteral("lblV_%1").arg(k));
        lblV[k]->setFrameShape(QFrame::Box);
        lblV[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblV[k]->setAutoFillBackground(true);
        lblV[k]->setMinimumWidth(twipsInPixel(1215));
        lblV[k]->setFixedHeight(std::max(twipsInPixel(285), lblV[k]->fontMetrics().height() + 4));
        QPalette p = lblV[k]->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 225));
        lblV[k]->setPalette(p);

        AB[k] = new QLabel(Frame2);
        AB[k]->setObjectName(QStringLiteral("AB_%1").arg(k));
        AB[k]->setPixmap(icona);
        AB[k]->setFixedSize(32, 32);
        mantieniPostoSeNascosto(AB[k]);

        g2->addWidget(chkAb[k], k - 1, 0);
        g2->addWidget(lblV[k], k - 1, 1);
        g2->addWidget(AB[k], k - 1, 2);
    }
    v2->addLayout(g2);
    v2->addStretch(1);
    BarraWait = new QProgressBar(Frame2);
    BarraWait->setObjectName(QStringLiteral("BarraWait"));
    BarraWait->setTextVisible(false);
    // A range of 0..1 at value 0 shows an empty bar rather than a busy indicator.
    BarraWait->setRange(0, 1);
    BarraWait->setValue(0);
    mantieniPostoSeNascosto(BarraWait);
    v2->addWidget(BarraWait);
    auto *riga = new QHBoxLayout;
    lblDescr = new QLabel(QStringLiteral("Tempo di Elaborazione:"), Frame2);
    lblDescr->setObjectName(QStringLiteral("lblDescr"));
    mantieniPostoSeNascosto(lblDescr);
    lblTempo = new QLabel(Frame2);
    lblTempo->setObjectName(QStringLiteral("lblTempo"));
    riga->addWidget(lblDescr);
    riga->addWidget(lblTempo, 1);
    v2->addLayout(riga);

    // ---- buttons
    cmdEsci = new QPushButton(QStringLiteral("&Chiudi"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    cmdAvvia = new QPushButton(QStringLiteral("&Spoglio"), this);
    cmdAvvia->setObjectName(QStringLiteral("cmdAvvia"));
    cmdAvvia->setDefault(true);
    for (QPushButton *b : {cmdEsci, cmdAvvia})
        b->setFixedSize(twipsInPixel(1215), twipsInPixel(405));
    connect(cmdAvvia, &QPushButton::clicked, this, &frmCONTROLLA::cmdAvvia_Click);
    connect(cmdEsci, &QPushButton::clicked, this, &frmCONTROLLA::cmdEsci_Click);

    auto *fondo = new QVBoxLayout(this);
    auto *cornici = new QHBoxLayout;
    cornici->addWidget(Frame3, 1);
    cornici->addWidget(Frame1);
    cornici->addWidget(Frame2);
    fondo->addLayout(cornici);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(cmdEsci);
    pulsanti->addWidget(cmdAvvia);
    fondo->addLayout(pulsanti);

    // The Tab order that a typed sign follows: the boxes in match order.
    setTabOrder(txtColVin[13], cmdAvvia);
    for (int i = 13; i > 1; --i)
        setTabOrder(txtColVin[i - 1], txtColVin[i]);
    setTabOrder(cmdAvvia, cmdEsci);
    setTabOrder(cmdEsci, chkAb[1]);
    for (int k = 1; k < kCategorie; ++k)
        setTabOrder(chkAb[k], chkAb[k + 1]);

    // Form_Load runs before setFixedSize, so the size hint already includes the loaded forecast
    // table.
    Form_Load();
    // A fixed border: the size the layout asks for.
    setFixedSize(sizeHint());
}

void frmCONTROLLA::Form_Load()
{
    setWindowTitle(m1().NomeSistema + QStringLiteral(" - Spoglio Schedine"));
    // Spoglio stays disabled until box 13 is left with all 13 boxes filled.
    cmdAvvia->setEnabled(false);
    BarraWait->hide();
    lblDescr->hide();
    lblTempo->clear();
    for (int i = 1; i <= 13; ++i)
        txtColVin[i]->show();
    for (int k = 1; k <= kCategorie; ++k)
        AB[k]->hide();
    // Loads the forecast into Frame3; the winning boxes are aligned to its rows only once the
    // dialog is shown.
    Frame3->carica();
    // A forecast is marked only when the result is outside it.
    Frame3->pronosticiInGrassetto(false);
}

void frmCONTROLLA::setOrologioMs(Cadenza::Orologio orologio)
{
    cadenza_.setOrologio(std::move(orologio));
}

void frmCONTROLLA::Form_Activate()
{
    txtColVin[1]->setFocus(Qt::OtherFocusReason);
}

void frmCONTROLLA::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The label positions that mapTo reports are only final after the dialog has been laid out and
    // shown.
    allineaCaselle();
    Form_Activate();
}

bool frmCONTROLLA::eventFilter(QObject *o, QEvent *e)
{
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && o->isWidgetType())
        allineaCaselle();
    return QDialog::eventFilter(o, e);
}

void frmCONTROLLA::allineaCaselle()
{
    // The filter on Frame1 is installed before any box exists, so events may arrive while the
    // array is still partly empty.
    if (!txtColVin[13])
        return; // still being built
    const int larghezza = twipsInPixel(375);
    // Each box top is its label's top in dialog coordinates minus Frame1's top, because the box is
    // placed in Frame1's coordinates. The box is centred horizontally, 375 twips wide and as tall
    // as the label.
    const int yCornice = Frame1->mapTo(this, QPoint(0, 0)).y();
    for (int i = 1; i <= 13; ++i) {
        const QLabel *l = Frame3->lblPro[i];
        const int y = l->mapTo(this, QPoint(0, 0)).y() - yCornice;
        txtColVin[i]->setGeometry((Frame1->width() - larghezza) / 2, y, larghezza, l->height());
    }
}

void frmCONTROLLA::txtColVin_TastoAccettato(int)
{
    // focusNextChild follows the Tab order built in the constructor, so a typed sign moves to the
    // next match box.
    focusNextChild();
}

void frmCONTROLLA::txtColVin_LostFocus(int i)
{
    QLabel *pro = Frame3->lblPro[i];
    // A result outside the forecast is bolded in dark red. For example, forecast "1X" with result
    // "2" is marked. An empty box is never marked, because every text contains the empty string.
    const bool fuori = !pro->text().contains(txtColVin[i]->text(), Qt::CaseSensitive);
    QFont f = pro->font();
    f.setBold(fuori);
    pro->setFont(f);
    QPalette p = pro->palette();
    p.setColor(QPalette::WindowText, fuori ? QColor(128, 0, 0) : QColor(0, 0, 0));
    pro->setPalette(p);

    // Only leaving box 13 checks completeness. The first empty box found takes the focus;
    // otherwise Spoglio is enabled and focused.
    if (i != 13)
        return;
    for (int j = 1; j <= 13; ++j) {
        if (txtColVin[j]->text().isEmpty()) {
            txtColVin[j]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    cmdAvvia->setEnabled(true);
    cmdAvvia->setFocus(Qt::OtherFocusReason);
}

void frmCONTROLLA::cmdAvvia_Click()
{
    // Both buttons are disabled for the whole run, which does not return to the event loop until
    // it ends.
    cmdAvvia->setEnabled(false);
    cmdEsci->setEnabled(false);
    lblTempo->clear();
    lblDescr->hide();
    BarraWait->show();
    // The timer starts before the old results are cleared, and its seconds are shown once every
    // pass has finished.
    const Cronometro cronometro;
    {
        const PuntatoreOccupato puntatore;
        for (int k = 1; k <= kCategorie; ++k) {
            AB[k]->hide();
            lblV[k]->clear();
        }
        QStringList testi;
        for (int i = 1; i <= 13; ++i)
            testi << txtColVin[i]->text();
        const ColonnaVincente vincente(testi);
        // When colonneDaControllare yields nothing, no pass runs, every icon stays hidden and only
        // the time is shown.
        if (const auto colonne = colonneDaControllare(m1().TipoOperazione.testo())) {
            for (int k = 1; k <= kCategorie; ++k) {
                // Unticked categories keep an empty count and a hidden icon.
                if (chkAb[k]->isChecked())
                    passaCategoria(k, *colonne, vincente);
            }
        }
    }
    lblTempo->setText(FormattaTempo(cronometro.secondi()));
    lblDescr->show();
    BarraWait->hide();
    cmdAvvia->setEnabled(true);
    cmdEsci->setEnabled(true);
    txtColVin[1]->setFocus(Qt::OtherFocusReason);
}

void frmCONTROLLA::passaCategoria(int k, const Colonne &colonne, const ColonnaVincente &vincente)
{
    const std::int32_t n = colonne.numero();
    // A range of 0..0 would turn the bar into a busy indicator: an empty set
    // of columns keeps a range of one step and leaves the bar at its start.
    BarraWait->setRange(0, std::max(n, 1));
    // The starting zero is always painted because sempre is true.
    mostraAvanzamento(k, 0, 0, true);
    SpoglioCategoria(colonne, vincente, k, [&](std::int32_t esaminate, std::int32_t vincite) {
        // The report with esaminate == n is forced through, so the final count is always painted.
        // With no columns the callback may never be called, and the bar stays at 0 of 1.
        mostraAvanzamento(k, esaminate, vincite, esaminate == n);
    });
    // The icon appears only after SpoglioCategoria has returned for this category.
    AB[k]->show();
}

void frmCONTROLLA::mostraAvanzamento(int k, std::int32_t esaminate, std::int32_t vincite, bool sempre)
{
    // The run does not serve the event loop, so the bar and the count paint
    // here; a paint per column would cost more than the count itself.
    if (!cadenza_.passa(sempre))
        return;
    valoreSenzaDipingere(BarraWait, esaminate);
    lblV[k]->setText(testoNumero(vincite));
    // repaint paints at once, since no queued update would be served during the run.
    BarraWait->repaint();
    lblV[k]->repaint();
}

void frmCONTROLLA::cmdEsci_Click()
{
    reject();
}

} // namespace mb13
