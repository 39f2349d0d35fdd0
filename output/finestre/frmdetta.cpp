/*
 * Builds the modal dictation dialog and acts as the view of its Dettatura member. Each click is
 * passed to the run, and the run calls back through the VistaDettatura overrides to set label
 * texts, highlight a sign, show one coupon frame and set the buttons. All widgets must exist
 * before Form_Load fills them. The range boxes are connected only after that load. The public
 * constructors either create and own the sound and timing, or borrow the caller's.
 */
#include "frmdetta.h"

#include "casella.h"
#include "disegni.h"
#include "esitocaselle.h"
#include "filetesto.h"
#include "modulo1.h"
#include "schedine.h"
#include "suono_qt.h"
#include "twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>

namespace mb13 {

namespace {

// Background of a sign label while it is not being read; stileSegno swaps it for black when
// highlighted.
const QColor kFondoSegno(224, 224, 224);

// Wraps etichettaTwips so that every label here can set its alignment in the same call; the
// default is left and vertically centred.
QLabel *etichettaIn(QWidget *padre, const QString &nome, const QString &testo, double l, double t, double w,
                    double h, Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel *e = etichettaTwips(padre, nome, testo, l, t, w, h);
    e->setAlignment(allineamento);
    return e;
}

QGroupBox *riquadro(QWidget *padre, const char *nome, const QString &titolo, double l, double t, double w, double h)
{
    return riquadroTwips(padre, QString::fromLatin1(nome), titolo, l, t, w, h);
}

// Every button sits in the right-hand column at x 5520 twips, 1215 wide and 375 high, so only the
// top varies: 240, 720 and 1200 put the three buttons 480 twips apart.
QPushButton *pulsante(QWidget *padre, const char *nome, const QString &testo, double t)
{
    auto *p = new QPushButton(testo, padre);
    p->setObjectName(QString::fromLatin1(nome));
    collocaTwips(p, 5520, t, 1215, 375);
    return p;
}

// The style of a sign: 8 points black on grey, or, while it is read,
// 10 points bold white on black.
void stileSegno(QLabel *l, bool evidenziato)
{
    QFont f = l->font();
    f.setPointSize(evidenziato ? 10 : 8);
    f.setBold(evidenziato);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, evidenziato ? Qt::white : Qt::black);
    p.setColor(QPalette::Window, evidenziato ? QColor(Qt::black) : kFondoSegno);
    l->setPalette(p);
}

// The coupon picture (schedinadettatura.svg) is 310 x 182; coupon column n
// is the block from x = 26 + 70 (n - 1), 62 wide, from y = 14, 164 high.
constexpr double kLarghezzaSchedina = 310;
constexpr double kAltezzaSchedina = 182;

} // namespace

// Creates its own sound and real-time clock and hands them to the owning constructor. The owned
// pointers are declared before dettatura_, so they are already set when dettatura_ binds to them.
frmDETTA::frmDETTA(Dialoghi &dialoghi, QWidget *parent)
    : frmDETTA(dialoghi, creaSuono(), std::make_unique<TempoReale>(), parent)
{
}

// The unique_ptr members must be initialised before dettatura_ dereferences them; member
// declaration order in the class guarantees this.
frmDETTA::frmDETTA(Dialoghi &dialoghi, std::unique_ptr<Suono> suono, std::unique_ptr<TempoDettatura> tempo,
                   QWidget *parent)
    : QDialog(parent), dialoghi_(dialoghi), suonoProprio_(std::move(suono)), tempoProprio_(std::move(tempo)),
      dettatura_(*this, *suonoProprio_, *tempoProprio_)
{
    costruisci();
}

// Leaves the owned pointers empty, so the caller must keep suono and tempo alive for as long as
// this window exists.
frmDETTA::frmDETTA(Dialoghi &dialoghi, Suono &suono, TempoDettatura &tempo, QWidget *parent)
    : QDialog(parent), dialoghi_(dialoghi), dettatura_(*this, suono, tempo)
{
    costruisci();
}

frmDETTA::~frmDETTA() = default;

// lblCol holds slot 0 for the coupon number, slots 1 to the sign count for the signs, 14 for the
// column number and 15 for the range still to dictate. Every slot is created before Form_Load
// writes to it.
void frmDETTA::costruisci()
{
    setObjectName(QStringLiteral("frmDETTA"));
    setModal(true);
    setFixedSize(twipsInPixel(6900), twipsInPixel(5520));

    fraSchedina = riquadro(this, "fraSchedina", QStringLiteral("Schedina n."), 120, 60, 2520, 660);
    lblCol[0] = etichettaIn(fraSchedina, QStringLiteral("lblCol_0"), QString(), 120, 240, 1000, 330,
                            Qt::AlignRight | Qt::AlignVCenter);
    lblTotSched = etichettaIn(fraSchedina, QStringLiteral("lblTotSched"), QString(), 1200, 240, 1200, 330);
    fraColonna = riquadro(this, "fraColonna", QStringLiteral("Colonna n."), 2760, 60, 1320, 660);
    lblCol[14] = etichettaIn(fraColonna, QStringLiteral("lblCol_14"), QString(), 120, 240, 1080, 330, Qt::AlignCenter);
    for (QLabel *l : {lblCol[0], lblTotSched, lblCol[14]})
        evidenziaValore(l);

    creaSchedina();
    creaSegni();
    creaIntervallo();
    creaCursore();

    cmdDetta = pulsante(this, "cmdDetta", QStringLiteral("&Detta"), 240);
    cmdDetta->setDefault(true);
    cmdPausa = pulsante(this, "cmdPausa", QStringLiteral("&Pausa"), 720);
    cmdEsci = pulsante(this, "cmdEsci", QStringLiteral("&Chiudi"), 1200);
    connect(cmdDetta, &QPushButton::clicked, this, &frmDETTA::cmdDetta_Click);
    connect(cmdPausa, &QPushButton::clicked, this, &frmDETTA::cmdPausa_Click);
    connect(cmdEsci, &QPushButton::clicked, this, &frmDETTA::cmdEsci_Click);

    lblAudio = etichettaIn(this, QStringLiteral("lblAudio"),
                           QStringLiteral("Audio non disponibile: la dettatura prosegue senza suoni."), 120, 5160,
                           6660, 270);
    lblAudio->hide();

    // Form_Load needs Slider, the boxes and the lblCol labels already built.
    Form_Load();
    // Connected after the load, which fills the boxes itself.
    connect(txtDA, &QLineEdit::textChanged, this, &frmDETTA::txtDA_Change);
    connect(txtA, &QLineEdit::textChanged, this,
            [this] { lblCol[kEtichettaDaDettare]->setText(testoSchedineIntervallo(txtDA->text(), txtA->text())); });
    connect(CasellaTesto::di(txtA), &CasellaTesto::uscita, this, &frmDETTA::txtA_LostFocus);
    // The initial value 4 set in Form_Load does not pass through this connection, because it is
    // made afterwards.
    connect(Slider, &QSlider::valueChanged, this, [this](int v) { dettatura_.setSlider(v); });
}

// Scales the 310 x 182 picture units to the label's pixels. Each red frame starts 3 units left of
// and above its coupon column and is 6 units larger each way: for n = 3 and sx = 1, x = 163 and
// the width is 68, around the block at 166 to 228. Index 0 of Cornice stays null.
void frmDETTA::creaSchedina()
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    collocaTwips(Image1, 120, 840, 3960, 2325);
    Image1->setPixmap(immagineSchedinaDettatura(Image1->width(), Image1->height()));
    const double sx = Image1->width() / kLarghezzaSchedina;
    const double sy = Image1->height() / kAltezzaSchedina;
    for (int n = 1; n <= 4; ++n) {
        auto *c = new QFrame(Image1);
        c->setObjectName(QStringLiteral("Cornice_%1").arg(n));
        c->setStyleSheet(QStringLiteral("QFrame { border: 2px solid #c80000; background: transparent; }"));
        c->setGeometry(int((23 + 70 * (n - 1)) * sx), int(11 * sy), int(68 * sx), int(170 * sy));
        c->hide();
        Cornice[std::size_t(n)] = c;
    }
}

void frmDETTA::creaSegni()
{
    lblAttuale = riquadro(this, "lblAttuale", QStringLiteral("Colonna"), 4200, 60, 1200, 5040);
    // Tops advance by 345 twips per sign, plus 120 after signs 3, 6 and 9. For example, sign 4
    // starts at 270 + 3 × 345 + 120 = 1425.
    double alto = 270;
    for (int j = 1; j <= kSegniColonna; ++j) {
        QLabel *l = etichettaIn(lblAttuale, QStringLiteral("lblCol_%1").arg(j), QString(), 240, alto, 720, 300,
                                Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        stileSegno(l, false);
        lblCol[std::size_t(j)] = l;
        // A small gap after matches 3, 6 and 9, as on the coupon.
        alto += 345 + (j % 3 == 0 && j < 12 ? 120 : 0);
    }
}

// Both boxes start at "1", hold at most six characters and accept only digits through their
// CasellaTesto filter. Form_Load then sets the real range.
void frmDETTA::creaIntervallo()
{
    fraIntervallo = riquadro(this, "fraIntervallo", QStringLiteral("Intervallo Schedine"), 120, 3240, 3960, 840);
    Label3 = etichettaIn(fraIntervallo, QStringLiteral("Label3"), QStringLiteral("Da"), 120, 360, 300, 300);
    txtDA = new QLineEdit(QStringLiteral("1"), fraIntervallo);
    txtDA->setObjectName(QStringLiteral("txtDA"));
    collocaTwips(txtDA, 420, 330, 780, 330);
    Label4 = etichettaIn(fraIntervallo, QStringLiteral("Label4"), QStringLiteral("a"), 1320, 360, 200, 300);
    txtA = new QLineEdit(QStringLiteral("1"), fraIntervallo);
    txtA->setObjectName(QStringLiteral("txtA"));
    collocaTwips(txtA, 1560, 330, 780, 330);
    for (QLineEdit *t : {txtDA, txtA}) {
        t->setMaxLength(6);
        t->setAlignment(Qt::AlignRight);
        new CasellaTesto(t, soloCifre);
    }
    fraDaDettare = riquadro(fraIntervallo, "fraDaDettare", QStringLiteral("Da Dettare"), 2520, 150, 1320, 600);
    lblCol[15] = etichettaIn(fraDaDettare, QStringLiteral("lblCol_15"), QString(), 120, 240, 1080, 300,
                             Qt::AlignCenter);
    evidenziaValore(lblCol[15]);
}

// Places one number label over each of the ten slider positions. margine is half the handle
// length, so value 1 lines up with the handle centre at the left end and value 10 with it at the
// right end.
void frmDETTA::creaCursore()
{
    // The scale "1" to "10" above the slider, "Veloce" and "Lento" below its ends.
    constexpr double kSinistra = 240, kLarghezza = 3720, kAlto = 4440;
    Slider = new QSlider(Qt::Horizontal, this);
    Slider->setObjectName(QStringLiteral("Slider"));
    Slider->setRange(1, 10);
    Slider->setTickPosition(QSlider::TicksAbove);
    // A page step of 1 makes a click on the groove move one position, like an arrow key.
    Slider->setPageStep(1);
    collocaTwips(Slider, kSinistra, kAlto, kLarghezza, 330);
    const int margine = Slider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, Slider) / 2;
    for (int v = 1; v <= 10; ++v) {
        auto *l = new QLabel(QString::number(v), this);
        l->setAlignment(Qt::AlignCenter);
        // Integer arithmetic: with a width of 248 and a margine of 10, value 5 gets 10 + 228 × 4 /
        // 9 = 111 pixels from the slider's left. The label, 300 twips wide, is then centred on
        // that point.
        const int x = Slider->x() + margine + (Slider->width() - 2 * margine) * (v - 1) / 9;
        l->setGeometry(x - twipsInPixel(150), twipsInPixel(kAlto - 240), twipsInPixel(300), twipsInPixel(240));
    }
    etichettaIn(this, QStringLiteral("lblVeloce"), QStringLiteral("Veloce"), kSinistra - 60, kAlto + 330, 900, 240);
    etichettaIn(this, QStringLiteral("lblLento"), QStringLiteral("Lento"), kSinistra + kLarghezza - 840,
                kAlto + 330, 900, 240, Qt::AlignRight | Qt::AlignVCenter);
}

// Recomputed from colonneDaDistribuire on every call rather than stored, so each check sees the
// current count.
std::int32_t frmDETTA::numeroSchedine() const
{
    return mb13::numeroSchedine(colonneDaDistribuire());
}

// Sets the defaults on each load: slider position 4, a range from 1 to the total number of
// coupons, and the "di" total beside the coupon number.
void frmDETTA::Form_Load()
{
    setWindowTitle(m1().NomeSistema + QStringLiteral(" - Detta Colonne"));
    Slider->setValue(4);
    dettatura_.carica();
    lblTotSched->setText(QStringLiteral("di") + testoNumero(numeroSchedine()));
    txtDA->setText(QStringLiteral("1"));
    txtA->setText(QString::number(numeroSchedine()));
    lblCol[kEtichettaDaDettare]->setText(testoSchedineIntervallo(txtDA->text(), txtA->text()));
}

// ---------------------------------------------------------------- events

void frmDETTA::cmdDetta_Click()
{
    // Both ends are read from the boxes as they stand, and the result is reported with the system
    // name as title. The same button also stops a run, because the run relabels it through
    // pulsanti.
    const Esito e = dettatura_.cmdDetta(numeroCasella(txtDA->text()), numeroCasella(txtA->text()));
    mostra(dialoghi_, e, m1().NomeSistema);
}

void frmDETTA::cmdPausa_Click()
{
    dettatura_.cmdPausa();
}

void frmDETTA::cmdEsci_Click()
{
    reject();
}

void frmDETTA::reject()
{
    // The window goes at once; a run on the stack meets "Esci" at its next
    // test. The window is deleted only once the click that started the run
    // has returned, so never under a run.
    dettatura_.chiudi();
    QDialog::reject();
}

void frmDETTA::txtDA_Change()
{
    // The label follows the first box only while verificaDa accepts it, but the result is always
    // passed on so that a rejection is reported.
    const EsitoVerifica e = verificaDa(txtDA->text(), numeroSchedine());
    if (e.ok)
        lblCol[kEtichettaDaDettare]->setText(testoSchedineIntervallo(txtDA->text(), txtA->text()));
    // Slot 0 is left null so that txtDA and txtA sit at positions 1 and 2 of the array handed to
    // applicaEsito.
    const std::array<QLineEdit *, 3> caselle{nullptr, txtDA, txtA};
    applicaEsito(dialoghi_, e, caselle, kTitoloApp);
}

// The end of the range is checked only when the focus leaves it. Its textChanged connection only
// refreshes the label.
void frmDETTA::txtA_LostFocus()
{
    const std::array<QLineEdit *, 3> caselle{nullptr, txtDA, txtA};
    applicaEsito(dialoghi_, verificaA(txtDA->text(), txtA->text(), numeroSchedine()), caselle, kTitoloApp);
}

// ---------------------------------------------------------------- what the run shows

void frmDETTA::etichetta(int k, const QString &testo)
{
    // k is used unchecked as an index, so it must lie between 0 and 15.
    lblCol[std::size_t(k)]->setText(testo);
}

void frmDETTA::evidenzia(int j, bool si)
{
    QLabel *l = lblCol[std::size_t(j)];
    stileSegno(l, si);
    // repaint paints at once instead of waiting for the event loop, as update would.
    l->repaint();
}

void frmDETTA::cornice(int posto)
{
    // Shows only the frame for posto. Any value outside 1 to 4, such as 0, hides all four.
    for (int n = 1; n <= 4; ++n)
        Cornice[std::size_t(n)]->setVisible(n == posto);
}

void frmDETTA::pulsanti(const StatoPulsanti &s)
{
    cmdDetta->setText(s.testoDetta);
    cmdDetta->setEnabled(s.dettaAbilitato);
    cmdPausa->setText(s.testoPausa);
    cmdPausa->setEnabled(s.pausaAbilitato);
    // One flag enables or disables both range boxes together.
    txtDA->setEnabled(s.intervalloAbilitato);
    txtA->setEnabled(s.intervalloAbilitato);
}

void frmDETTA::fuocoDa()
{
    txtDA->setFocus(Qt::OtherFocusReason);
}

// Calls QDialog::reject directly, bypassing this class's reject, so a close requested by the run
// does not call dettatura_.chiudi again.
void frmDETTA::chiudi()
{
    QDialog::reject();
}

void frmDETTA::senzaSuono()
{
    // Nothing in this window hides the notice again once it has been shown.
    lblAudio->show();
}

} // namespace mb13
