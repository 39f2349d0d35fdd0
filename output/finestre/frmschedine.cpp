/*
 * Builds a modal dialog for printing a range of coupons and calibrating the printer. Two scroll
 * bars hold the vertical and horizontal offsets in tenths of a millimetre, and a box holds the dot
 * diameter. Form_Load reads the saved calibration into the bars and boxes. "&Memorizza" writes it
 * back, while the test and print buttons build a Calibrazione from the controls as they stand.
 * Printing goes through principale_'s print system, and those buttons do nothing while it is null.
 * Text-change connections are made before the load and focus-out checks after it.
 */
#include "frmschedine.h"

#include "accorciato.h"
#include "casella.h"
#include "disegni.h"
#include "esitocaselle.h"
#include "filetesto.h"
#include "modulo1.h"
#include "schedine.h"
#include "servizifinestre.h"
#include "stampafinestra.h"
#include "stampaschedine.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QFontMetrics>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

namespace mb13 {

namespace {

// The bars reach ±200 tenths, that is ±20 mm, either way.
constexpr int kDecimiMassimi = 200;

QLabel *etichettaIn(QWidget *padre, const char *nome, const QString &testo, double l, double t, double w, double h,
                    Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel *e = etichettaTwips(padre, QString::fromLatin1(nome), testo, l, t, w, h);
    e->setAlignment(allineamento);
    return e;
}

QGroupBox *riquadro(QWidget *padre, const char *nome, const QString &titolo, double l, double t, double w, double h)
{
    return riquadroTwips(padre, QString::fromLatin1(nome), titolo, l, t, w, h);
}

QPushButton *pulsante(QWidget *padre, const char *nome, const QString &testo, double l, double t, double w)
{
    return pulsanteTwips(padre, QString::fromLatin1(nome), testo, l, t, w, 375);
}

QLineEdit *casella(QWidget *padre, const char *nome, const QString &testo, int lunghezza, double l, double t,
                   FiltroTasti filtro)
{
    // Every box is 780 x 330 twips, right-aligned, with its key filter attached through a
    // CasellaTesto it parents.
    auto *c = new QLineEdit(testo, padre);
    c->setObjectName(QString::fromLatin1(nome));
    c->setMaxLength(lunghezza);
    c->setAlignment(Qt::AlignRight);
    collocaTwips(c, l, t, 780, 330);
    new CasellaTesto(c, std::move(filtro));
    return c;
}

QScrollBar *barra(QWidget *padre, const char *nome, Qt::Orientation o, double l, double t, double w, double h)
{
    auto *b = new QScrollBar(o, padre);
    b->setObjectName(QString::fromLatin1(nome));
    b->setRange(-kDecimiMassimi, kDecimiMassimi);
    // One arrow step moves 0.1 mm and one page step moves 1 mm.
    b->setSingleStep(1);
    b->setPageStep(10);
    // Qt leaves scroll bars out of the Tab chain; the calibration is often
    // set with the keyboard alone, standing at the printer.
    b->setFocusPolicy(Qt::StrongFocus);
    // A scroll bar's controls are inverted for the wheel, and Qt reads Left
    // and Right through the same setting: the offset would move away from
    // the arrow pressed.
    if (o == Qt::Horizontal)
        b->setInvertedControls(false);
    collocaTwips(b, l, t, w, h);
    return b;
}

// An offset label: the millimetres as a number text, trimmed ("-.3", "1.5").
QString testoOffset(int decimi)
{
    // Divides by 10.0 so that the tenths become millimetres, for example 15 becomes 1.5.
    return testoNumero(decimi / 10.0).trimmed();
}

} // namespace

frmSCHEDINE::frmSCHEDINE(ServiziFinestre &principale, QWidget *parent)
    : QDialog(parent), principale_(principale), dialoghi_(principale.dialoghi())
{
    costruisci();
}

frmSCHEDINE::~frmSCHEDINE() = default;

void frmSCHEDINE::costruisci()
{
    setObjectName(QStringLiteral("frmSCHEDINE"));
    setModal(true);
    // The size is fixed at 7800 x 5040 twips; every child is then placed in twips relative to its
    // frame.
    setFixedSize(twipsInPixel(7800), twipsInPixel(5040));

    fraIntervallo = riquadro(this, "fraIntervallo", QStringLiteral("Intervallo Schedine"), 120, 60, 3600, 840);
    Label3 = etichettaIn(fraIntervallo, "Label3", QStringLiteral("Dalla nr."), 120, 360, 780, 300);
    txtDA = casella(fraIntervallo, "txtDA", QStringLiteral("1"), 6, 900, 330, soloCifre);
    Label4 = etichettaIn(fraIntervallo, "Label4", QStringLiteral("alla nr."), 1800, 360, 720, 300);
    txtA = casella(fraIntervallo, "txtA", QStringLiteral("1"), 6, 2580, 330, soloCifre);

    fraStampante = riquadro(this, "fraStampante", QStringLiteral("Stampante Predefinita e Orientamento"), 120, 960,
                            3600, 2520);
    Image1 = new QLabel(fraStampante);
    Image1->setObjectName(QStringLiteral("Image1"));
    collocaTwips(Image1, 960, 300, 1680, 1800);
    // The coupon as it enters the printer: turned, its matches across.
    const QPixmap schedina = immagineSchedinaDettatura(Image1->height(), Image1->width());
    Image1->setPixmap(schedina.transformed(QTransform().rotate(-90)));
    lblStampante = etichettaIn(fraStampante, "lblStampante", QString(), 120, 2160, 3360, 270, Qt::AlignCenter);

    fraStampa = riquadro(this, "fraStampa", QStringLiteral("Stampa Schedine"), 120, 3540, 1740, 780);
    cmdStampa = pulsante(fraStampa, "cmdStampa", QStringLiteral("&Stampa Schedine"), 120, 300, 1500);
    cmdStampa->setDefault(true);
    fraDaStampare = riquadro(this, "fraDaStampare", QStringLiteral("Schedine da Stampare"), 1920, 3540, 1800, 780);
    lblTotSched = etichettaIn(fraDaStampare, "lblTotSched", QString(), 120, 330, 1560, 300, Qt::AlignCenter);

    fraTest = riquadro(this, "fraTest", QStringLiteral("Test"), 3840, 60, 3840, 4260);
    Label1 = etichettaIn(fraTest, "Label1", QStringLiteral("Verticale                        Orizzontale"), 240,
                         300, 3480, 270);
    vscAlto = barra(fraTest, "vscAlto", Qt::Vertical, 480, 600, 255, 1800);
    lblVert = etichettaIn(fraTest, "lblVert", QStringLiteral("0"), 120, 2460, 1000, 270, Qt::AlignCenter);
    vscSini = barra(fraTest, "vscSini", Qt::Horizontal, 1560, 1380, 2040, 255);
    lblOriz = etichettaIn(fraTest, "lblOriz", QStringLiteral("0"), 2040, 1680, 1080, 270, Qt::AlignCenter);
    Label2 = etichettaIn(fraTest, "Label2", QStringLiteral("Diametro Punto di Stampa                 mm"), 120,
                         2820, 3600, 300);
    txtDIA = casella(fraTest, "txtDIA", QStringLiteral("1,6"), 4, 0, 2805,
                     caratteriAmmessi(QStringLiteral("1234567890,")));
    // The box stands in the blanks of its caption, before "mm".
    const QFontMetrics fm(Label2->font());
    // prima is where the blanks after the caption begin, and mm is where the final two characters
    // start. The box fills the gap between them less 4 pixels, but is never narrower than 600
    // twips, which overrides the x of 0 passed to casella.
    const int prima = Label2->x() + fm.horizontalAdvance(QStringLiteral("Diametro Punto di Stampa  "));
    const int mm = Label2->x() + fm.horizontalAdvance(Label2->text().chopped(2));
    txtDIA->setGeometry(prima, txtDIA->y(), std::max(mm - prima - 4, twipsInPixel(600)), txtDIA->height());
    cmdOK = pulsante(fraTest, "cmdOK", QStringLiteral("&Memorizza"), 120, 3360, 1140);
    cmdTest = pulsante(fraTest, "cmdTest", QStringLiteral("&Test"), 1320, 3360, 1080);
    cmdTestAV = pulsante(fraTest, "cmdTestAV", QStringLiteral("Test &Avanzato"), 2460, 3360, 1260);
    cmdEsci = pulsante(this, "cmdEsci", QStringLiteral("&Chiudi"), 6480, 4500, 1200);

    // The load writes the boxes through their change handlers, so the label
    // reads "10 su 10"; a single coupon leaves the design text and "1".
    connect(txtDA, &QLineEdit::textChanged, this, &frmSCHEDINE::txtDA_Change);
    connect(txtA, &QLineEdit::textChanged, this, &frmSCHEDINE::txtA_Change);
    Form_Load();
    // Focus-out checks are connected only after the load, so that the boxes it fills are not
    // checked there.
    connect(CasellaTesto::di(txtA), &CasellaTesto::uscita, this, &frmSCHEDINE::txtA_LostFocus);
    connect(CasellaTesto::di(txtDIA), &CasellaTesto::uscita, this, &frmSCHEDINE::txtDIA_LostFocus);
    connect(vscAlto, &QScrollBar::valueChanged, this, &frmSCHEDINE::vscAlto_Change);
    connect(vscSini, &QScrollBar::valueChanged, this, &frmSCHEDINE::vscSini_Change);
    connect(cmdOK, &QPushButton::clicked, this, &frmSCHEDINE::cmdOK_Click);
    connect(cmdTest, &QPushButton::clicked, this, &frmSCHEDINE::cmdTest_Click);
    connect(cmdTestAV, &QPushButton::clicked, this, &frmSCHEDINE::cmdTestAV_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmSCHEDINE::cmdStampa_Click);
    connect(cmdEsci, &QPushButton::clicked, this, &frmSCHEDINE::cmdEsci_Click);
}

std::int32_t frmSCHEDINE::numeroSchedine() const
{
    return mb13::numeroSchedine(colonneDaDistribuire());
}

void frmSCHEDINE::Form_Load()
{
    const Modulo1 &m = m1();
    setWindowTitle(m.NomeSistema + QStringLiteral(" - Stampa Schedine"));
    mostraStampante();
    const std::int32_t schedine = numeroSchedine();
    lblTotSched->setText(QString::number(schedine));
    txtDA->setText(QStringLiteral("1"));
    txtA->setText(QString::number(schedine));

    // Bars are set by rounding millimetres × 10: a saved 1.26 becomes 13.
    const Calibrazione c = leggiCalibrazione(percorsoCalibrazione(m.CartellaApp));
    // Kept as the fallback diameter that calibrazione uses whenever the box text does not parse.
    DiametroPunto = c.diametro;
    // The offsets were brought within the bars' reach when read.
    vscAlto->setValue(int(std::nearbyint(c.alto * 10)));
    vscSini->setValue(int(std::nearbyint(c.sinistra * 10)));
    txtDIA->setText(testoDiametro(DiametroPunto));
    // The bars' valueChanged connections are made only after Form_Load, so the two offset labels
    // are refreshed here by hand.
    vscSini_Change();
    vscAlto_Change();
}

void frmSCHEDINE::mostraStampante()
{
    // With no print system the printer label keeps whatever it showed before.
    if (ImpiantoStampa *i = principale_.impiantoStampa())
        mostraAccorciato(lblStampante, i->testoPannello());
}

void frmSCHEDINE::vscAlto_Change()
{
    lblVert->setText(testoOffset(vscAlto->value()));
}

void frmSCHEDINE::vscSini_Change()
{
    lblOriz->setText(testoOffset(vscSini->value()));
}

void frmSCHEDINE::scriviTotale()
{
    lblTotSched->setText(testoSchedineIntervallo(txtDA->text(), txtA->text()) + QStringLiteral(" su") +
                         testoNumero(numeroSchedine()));
}

void frmSCHEDINE::txtDA_Change()
{
    const EsitoVerifica e = verificaDa(txtDA->text(), numeroSchedine());
    if (e.ok)
        scriviTotale();
    applica(e);
}

// The end box refreshes the total on every change without a check; its check runs on focus-out.
void frmSCHEDINE::txtA_Change()
{
    scriviTotale();
}

void frmSCHEDINE::txtA_LostFocus()
{
    applica(verificaA(txtDA->text(), txtA->text(), numeroSchedine()));
}

void frmSCHEDINE::txtDIA_LostFocus()
{
    applica(verificaDiametro(txtDIA->text()));
}

void frmSCHEDINE::applica(const EsitoVerifica &e)
{
    // Slot 0 stays null, so the boxes sit at positions 1 to 3 as the result expects.
    const std::array<QLineEdit *, 4> caselle{nullptr, txtDA, txtA, txtDIA};
    applicaEsito(dialoghi_, e, caselle, m1().NomeSistema);
}

bool frmSCHEDINE::diametroValido()
{
    const EsitoVerifica e = verificaDiametro(txtDIA->text());
    if (!e.ok) {
        // A button's check: the box the focus leaves reports nothing.
        VerificaInCorso v;
        applica(e);
    }
    return e.ok;
}

Calibrazione frmSCHEDINE::calibrazione() const
{
    // The bars hold the offsets in tenths of a millimetre.
    Calibrazione c{vscAlto->value() / 10.0, vscSini->value() / 10.0, DiametroPunto};
    // The diameter comes from the box when its text parses, otherwise from the stored
    // DiametroPunto. For example, bars at -3 and 15 with the box at "1,6" give -0.3, 1.5 and the
    // parsed box value.
    if (const auto d = diametroCasella(txtDIA->text()))
        c.diametro = *d;
    return c;
}

void frmSCHEDINE::cmdOK_Click()
{
    if (!diametroValido())
        return;
    // DiametroPunto is not updated here, so the stored value stays the one read at load.
    mostra(dialoghi_, scriviCalibrazione(percorsoCalibrazione(m1().CartellaApp), calibrazione()), m1().NomeSistema);
}

void frmSCHEDINE::stampaTest(bool avanzato)
{
    ImpiantoStampa *i = principale_.impiantoStampa();
    // A missing print system or a diameter that fails its check stops the test before anything is
    // sent.
    if (!i || !diametroValido())
        return;
    const Esito esito = StampaTest(*i, calibrazione(), avanzato);
    // The job asked the print server again: the printer may be gone.
    mostraStampante();
    mostra(dialoghi_, esito, kTitoloApp);
}

void frmSCHEDINE::cmdTest_Click()
{
    stampaTest(false);
}

void frmSCHEDINE::cmdTestAV_Click()
{
    stampaTest(true);
}

void frmSCHEDINE::cmdStampa_Click()
{
    if (!principale_.impiantoStampa() || !diametroValido())
        return;
    // Both ends are read as numbers through numeroCasella, and the range is not checked again
    // here.
    const RichiestaSchedine r{numeroCasella(txtDA->text()), numeroCasella(txtA->text()), calibrazione()};
    const Esito esito = eseguiStampaFinestra(principale_, this, ConAttesa::Si,
                                             [&r](AmbienteStampa &a) { return StampaSchedine(a, r); });
    mostraStampante();
    if (!mostra(dialoghi_, esito, kTitoloApp)) {
        // A run that failed takes the window with it.
        reject();
        return;
    }
    // After a successful run the focus returns to the start box, ready for the next range.
    txtDA->setFocus(Qt::OtherFocusReason);
}

void frmSCHEDINE::cmdEsci_Click()
{
    reject();
}

} // namespace mb13
