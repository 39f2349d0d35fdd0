/*
 * Builds the statistics window and runs its searches. Construction lays out the filters, the
 * interval, the measure, the result grid and the buttons, then Form_Load counts the archive's
 * records and types options 4 and 5 into the interval boxes. cmdRicerca_Click turns the widgets
 * into a filter through filtro(), checks it, counts the chosen measure under a busy pointer, fills
 * the grid, widens the window to uncover it and keeps that filter. Each filter widget reaches
 * CambioFiltro, which disables printing, so "&Stampa Intervallo" lists only the filter whose
 * result is on screen.
 */
#include "frmstatistiche.h"

#include "archivio.h"
#include "casella.h"
#include "dialoghi.h"
#include "modulo1.h"
#include "puntatore_qt.h"
#include "twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace mb13 {

namespace {

// The window opens 6360 twips wide and grows to 9210 after a successful search; the height stays
// 5265.
constexpr double kLarghezza = 6360, kLarghezzaRisultato = 9210, kAltezza = 5265;
// The result grid sits beyond the window's first width: a search uncovers it.
constexpr double kSinistraGriglia = 6480;

const QColor kGiallino(255, 255, 192);
const QColor kBlu(0, 0, 255);

// Callers pass the matching default of FiltroRicercaStatistiche, so the boxes start as an
// untouched filter.
QCheckBox *casellaSpunta(QWidget *padre, const char *nome, const char *testo, double alto, bool spuntata)
{
    auto *c = new QCheckBox(QString::fromUtf8(testo), padre);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(spuntata);
    collocaTwips(c, 120, alto, 2880, 285);
    return c;
}

// "   " and the whole percentage written with its leading blank.
QString testoPercentuale(int p)
{
    return QStringLiteral("   ") + (p >= 0 ? QStringLiteral(" ") : QString()) + QString::number(p);
}

} // namespace

frmSTATISTICHE::frmSTATISTICHE(Dialoghi &dialoghi, StampaIntervallo stampa, QWidget *parent)
    : QDialog(parent), dialoghi_(dialoghi), stampa_(std::move(stampa))
{
    setObjectName(QStringLiteral("frmSTATISTICHE"));
    setModal(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(kTitoloApp + QStringLiteral(" - Statistiche"));
    setFixedSize(twipsInPixel(kLarghezza), twipsInPixel(kAltezza));

    creaFiltri();
    creaIntervallo();
    creaRisultato();
    creaPulsanti();
    Form_Load();
}

void frmSTATISTICHE::creaFiltri()
{
    // Check boxes go 450 twips apart from 360: 360, 810, 1260, 1710, 2160.
    auto *serie = riquadroTwips(this, QStringLiteral("frSerie"), QStringLiteral("Serie"), 120, 60, 3120, 2580);
    const char *nomi[kNumeroSerie] = {"ckSerieA", "ckSerieABC", "ckSerieBOC", "ckSerieVAR", "ckSerieIND"};
    const char *testi[kNumeroSerie] = {"Schedine con solo Serie A", "Schedine con Serie A,B e C",
                                       "Schedine con Serie B e/o C", "Colonne Varie", "Colonne Indefinite"};
    const FiltroRicercaStatistiche progetto;
    for (int i = 0; i < kNumeroSerie; ++i) {
        ckSerie[std::size_t(i)] =
            casellaSpunta(serie, nomi[i], testi[i], 360 + 450 * i, progetto.serie[std::size_t(i)]);
        // clicked, not toggled: only the user's clicks count as a filter change, not setChecked.
        connect(ckSerie[std::size_t(i)], &QCheckBox::clicked, this, &frmSTATISTICHE::CambioFiltro);
    }
    auto *colonne = riquadroTwips(this, QStringLiteral("frColonne"), QStringLiteral("Colonne"), 120, 2700, 3120, 1140);
    ckPosticipo = casellaSpunta(colonne, "ckPosticipo", "Solo con Posticipo/i in Fondo", 360, progetto.posticipo);
    ckComplete = casellaSpunta(colonne, "ckComplete", "Solo Colonne Complete", 750, progetto.complete);
    for (QCheckBox *c : {ckPosticipo, ckComplete})
        connect(c, &QCheckBox::clicked, this, &frmSTATISTICHE::CambioFiltro);
}

void frmSTATISTICHE::creaIntervallo()
{
    auto *intervallo =
        riquadroTwips(this, QStringLiteral("frIntervallo"), QStringLiteral("Intervallo"), 3360, 60, 2880, 1620);
    auto opzione = [intervallo](const char *nome, const char *testo, double alto) {
        auto *o = new QRadioButton(QString::fromLatin1(testo), intervallo);
        o->setObjectName(QString::fromLatin1(nome));
        collocaTwips(o, 120, alto, 1200, 285);
        return o;
    };
    // The box is wrapped in a CasellaTesto with an empty filter so its entrata signal is available
    // to the wiring below.
    auto casella = [intervallo](const char *nome, int massimo, double alto, double larghezza) {
        auto *t = new QLineEdit(intervallo);
        t->setObjectName(QString::fromLatin1(nome));
        t->setMaxLength(massimo);
        collocaTwips(t, 1320, alto, larghezza, 300);
        new CasellaTesto(t, {});
        return t;
    };
    ckTutte = opzione("ckTutte", "Tutte le colonne", 360);
    // Widened to 2640 twips because this caption is longer than the 1200 the helper gives.
    collocaTwips(ckTutte, 120, 360, 2640, 285);
    ckStagione = opzione("ckStagione", "Stagione", 780);
    txtStagione = casella("txtStagione", 9, 765, 1260);
    ckUltime = opzione("ckUltime", "Ultime", 1200);
    txtUltime = casella("txtUltime", 4, 1185, 600);
    etichettaTwips(intervallo, QStringLiteral("lblColonne"), QStringLiteral("Colonne"), 2000, 1215, 800, 255);
    // Checked before any connection, so the default choice raises no filter change.
    ckUltime->setChecked(true);

    for (QRadioButton *o : {ckTutte, ckStagione, ckUltime})
        connect(o, &QRadioButton::clicked, this, &frmSTATISTICHE::CambioFiltro);
    // The option's click takes the user to its box; entering the box chooses its option.
    const std::pair<QRadioButton *, QLineEdit *> coppie[] = {{ckStagione, txtStagione}, {ckUltime, txtUltime}};
    for (auto [opzioneBox, box] : coppie) {
        connect(opzioneBox, &QRadioButton::clicked, box, [box] { box->setFocus(Qt::OtherFocusReason); });
        // setChecked does not emit clicked, so CambioFiltro is called here by hand.
        connect(CasellaTesto::di(box), &CasellaTesto::entrata, this, [this, o = opzioneBox] {
            if (!o->isChecked()) {
                o->setChecked(true);
                CambioFiltro();
            }
        });
        // textChanged also fires on setText, so Form_Load's values pass through CambioFiltro too.
        connect(box, &QLineEdit::textChanged, this, &frmSTATISTICHE::CambioFiltro);
    }

    auto *tipologia =
        riquadroTwips(this, QStringLiteral("frTipologia"), QStringLiteral("Tipologia"), 3360, 1740, 2880, 900);
    cboTipo = new QComboBox(tipologia);
    cboTipo->setObjectName(QStringLiteral("cboTipo"));
    // Items follow misureStatistiche's order, so the combo index is the measure index used by the
    // search and by the grid's header.
    for (const MisuraStatistica &m : misureStatistiche())
        cboTipo->addItem(QString::fromUtf8(m.voce));
    collocaTwips(cboTipo, 120, 390, 2640, 315);

    frColArc = riquadroTwips(this, QStringLiteral("frColArc"), QStringLiteral("Colonne in Archivio"), 3360, 2700,
                             2880, 1140);
    // The blue title would pass to the child label through palette inheritance; the label gets
    // black back explicitly.
    QPalette p = frColArc->palette();
    p.setColor(QPalette::WindowText, kBlu);
    frColArc->setPalette(p);
    lblColArc = etichettaTwips(frColArc, QStringLiteral("lblColArc"), QString(), 120, 480, 2640, 285);
    lblColArc->setAlignment(Qt::AlignCenter);
    QPalette nero = lblColArc->palette();
    nero.setColor(QPalette::WindowText, Qt::black);
    lblColArc->setPalette(nero);
}

void frmSTATISTICHE::creaRisultato()
{
    lblTOT = etichettaTwips(this, QStringLiteral("lblTOT"), QString(), kSinistraGriglia, 120, 2640, 285);
    GridSTAT = new QTableWidget(this);
    GridSTAT->setObjectName(QStringLiteral("GridSTAT"));
    GridSTAT->verticalHeader()->hide();
    GridSTAT->verticalHeader()->setDefaultSectionSize(twipsInPixel(255));
    // The grid only shows results; no cell can be edited.
    GridSTAT->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette p = GridSTAT->palette();
    p.setColor(QPalette::Base, kGiallino);
    GridSTAT->setPalette(p);
    collocaTwips(GridSTAT, kSinistraGriglia, 420, 2640, 4275);
}

void frmSTATISTICHE::creaPulsanti()
{
    cmdRicerca = pulsanteTwips(this, QStringLiteral("cmdRicerca"), QStringLiteral("&Ricerca"), 120, 4200, 1800, 495);
    cmdStampa = pulsanteTwips(this, QStringLiteral("cmdStampa"), QStringLiteral("&Stampa Intervallo"), 2280, 4200,
                              1800, 495);
    cmdChiudi = pulsanteTwips(this, QStringLiteral("cmdChiudi"), QStringLiteral("&Chiudi"), 4440, 4200, 1800, 495);
    // As the default button, Enter in any box starts a search.
    cmdRicerca->setDefault(true);
    cmdRicerca->setAutoDefault(true);
    connect(cmdRicerca, &QPushButton::clicked, this, &frmSTATISTICHE::cmdRicerca_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmSTATISTICHE::cmdStampa_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::close);
}

// A failed count leaves archivioLetto_ false, but the rest of the setup still runs.
void frmSTATISTICHE::Form_Load()
{
    ContaNumRec();
    cboTipo->setCurrentIndex(0);
    // Typed in after the boxes are wired: the design state has no search to spoil.
    txtUltime->setText(m1().Opzioni[4]);
    txtStagione->setText(m1().Opzioni[5]);
    cmdStampa->setEnabled(false);
}

void frmSTATISTICHE::ContaNumRec()
{
    // The lambda ends the busy pointer's scope before any message is shown.
    const Risultato<int> n = [this] {
        PuntatoreOccupato occupato;
        return contaNumRec(percorsoArchivio(m1().CartellaApp));
    }();
    // On failure NumRec stays 0 and the label stays empty.
    if (!mostra(dialoghi_, n.esito(), kTitoloApp))
        return;
    archivioLetto_ = true;
    NumRec = *n;
    lblColArc->setText(QString::number(NumRec));
}

// Interval precedence is Ultime, then Stagione, else Tutte. The raw text is kept beside the parsed
// count, which is 0 when it does not parse.
FiltroRicercaStatistiche frmSTATISTICHE::filtro() const
{
    FiltroRicercaStatistiche f;
    for (int i = 0; i < kNumeroSerie; ++i)
        f.serie[std::size_t(i)] = ckSerie[std::size_t(i)]->isChecked();
    f.complete = ckComplete->isChecked();
    f.posticipo = ckPosticipo->isChecked();
    f.intervallo = ckUltime->isChecked()      ? IntervalloStatistiche::Ultime
                   : ckStagione->isChecked() ? IntervalloStatistiche::Stagione
                                             : IntervalloStatistiche::Tutte;
    f.stagione = txtStagione->text();
    const auto n = leggiUltime(txtUltime->text());
    f.ultime = n.ok() ? *n : 0;
    f.testoUltime = txtUltime->text();
    return f;
}

void frmSTATISTICHE::CambioFiltro()
{
    cmdStampa->setEnabled(false);
}

// verificaFiltro goes first. For "Ultime" the count is parsed again so its own error is shown and
// the focus goes back to its box. A failed count also disables printing.
void frmSTATISTICHE::cmdRicerca_Click()
{
    const FiltroRicercaStatistiche f = filtro();
    if (!mostra(dialoghi_, verificaFiltro(f), kTitoloApp))
        return;
    if (f.intervallo == IntervalloStatistiche::Ultime) {
        const auto n = leggiUltime(txtUltime->text());
        if (!mostra(dialoghi_, n.esito(), kTitoloApp)) {
            txtUltime->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    const int misura = cboTipo->currentIndex();
    // The pointer is back before any message.
    const Risultato<RisultatoStatistica> r = [&] {
        PuntatoreOccupato occupato;
        return contaStatistica(percorsoArchivio(m1().CartellaApp), f, misura);
    }();
    if (!mostra(dialoghi_, r.esito(), kTitoloApp)) {
        cmdStampa->setEnabled(false);
        return;
    }
    // The filter is kept only after a successful count, so printing always uses the search on
    // screen.
    filtroRicerca_ = f;
    mostraRisultato(*r, misura);
    setFixedSize(twipsInPixel(kLarghezzaRisultato), twipsInPixel(kAltezza));
    // Printing needs both a print callback and at least one result row.
    cmdStampa->setEnabled(stampa_ && !r->righe.empty());
}

void frmSTATISTICHE::mostraRisultato(const RisultatoStatistica &r, int misura)
{
    lblTOT->setText(QStringLiteral("Tot Colonne: ") + QString::number(r.totale));
    // clear drops items and headers alike, so the header is set again each time.
    GridSTAT->clear();
    GridSTAT->setColumnCount(3);
    GridSTAT->setRowCount(int(r.righe.size()));
    GridSTAT->setHorizontalHeaderLabels({QStringLiteral("Colonne"),
                                         QString::fromUtf8(misureStatistiche()[std::size_t(misura)].intestazione),
                                         QStringLiteral("Perc. %")});
    GridSTAT->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // 750 + 1100 + 700 = 2550 twips, inside the grid's 2640.
    const double larghezze[] = {750, 1100, 700};
    for (int c = 0; c < 3; ++c)
        GridSTAT->setColumnWidth(c, twipsInPixel(larghezze[c]));
    for (int i = 0; i < int(r.righe.size()); ++i) {
        const RigaStatistica &riga = r.righe[std::size_t(i)];
        const QString celle[] = {QString::number(riga.colonne), riga.valore, testoPercentuale(riga.percentuale)};
        for (int c = 0; c < 3; ++c) {
            auto *cella = new QTableWidgetItem(celle[c]);
            cella->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            GridSTAT->setItem(i, c, cella);
        }
    }
}

// isEnabled is checked again because the slot is public and can be called without the button.
void frmSTATISTICHE::cmdStampa_Click()
{
    if (!stampa_ || !cmdStampa->isEnabled())
        return;
    const Esito e = stampa_(filtroRicerca_, this);
    // A new search is needed before the next listing, whether this one printed or not.
    cmdStampa->setEnabled(false);
    mostra(dialoghi_, e, kTitoloApp);
}

} // namespace mb13
