/*
 * Builds the final-results window and keeps its derived values current. The constructor lays out
 * the header, the 13 match rows, the prize frame and the buttons in twips, then Form_Load fills
 * them from CaricaRisultati and the system's matches. Each entry box reports entering through
 * daLasciare_ and leaving through lascia, so txtPro_LostFocus runs once per visit: a score box
 * rewrites itself and its sign box and recolours the sign, and every leave recounts the points.
 * concludiCaselle flushes boxes still marked before OK or printing. The azzeramento_ subscription
 * only sets azzerato_, which lets OK accept without confirming.
 */
#include "frmrisultati.h"

#include "attesafinestra.h"
#include "casella.h"
#include "dialoghi.h"
#include "disegni.h"
#include "modulo1.h"
#include "stamparisultati.h"
#include "twips.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace mb13 {

namespace {

// Sign colours: black when segnoAPunto finds the sign agrees with the forecast, red otherwise.
const QColor kRosso(255, 0, 0);
const QColor kNero(0, 0, 0);

// Rows of the match frame, 300 twips apart from its Top.
constexpr double kPassoRiga = 300;
// 15 twips less than kPassoRiga, so adjacent rows keep a gap.
constexpr double kAltezzaRiga = 285;
// Top of both the "Concorso" and the "Montepremi" frames.
constexpr double kAltoTabella = 360;

// The size of the logo in the printed page: it fits its box on the page.
constexpr int kLogoLarghezza = 270, kLogoAltezza = 84;

// Sets both Base, which line edits paint, and Window, which labels paint once autofill is on, so
// one helper colours either kind of widget.
void sfondo(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Changes only the given role, so a background set by sfondo survives.
void coloreTesto(QWidget *w, QPalette::ColorRole ruolo, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(ruolo, c);
    w->setPalette(p);
}

// A result sign typed over the one the score gave: "1", "X" ("3", "x"), "2",
// or "-" for a match without a valid result.
QChar segnoRisultato(QChar c)
{
    return c == QLatin1Char('-') ? c : segnoSchedina(c);
}

// Picks the key filter by entry: score boxes take digits and '-', sign boxes go through
// segnoRisultato, and every other entry (contest, date, prize figures) takes digits and ". , /".
FiltroTasti filtroVoce(int k)
{
    if (partitaDelPunteggio(k))
        return caratteriAmmessi(QStringLiteral("0123456789-"));
    if (partitaDelSegno(k))
        return segnoRisultato;
    return caratteriAmmessi(QStringLiteral("0123456789.,/"));
}

} // namespace

// The subscription is kept in a member for the window's life; its callback only raises the flag
// that cmdOK_Click reads.
frmRISULTATI::frmRISULTATI(Dialoghi &dialoghi, ImpiantoStampa *impianto, QWidget *parent)
    : QDialog(parent), dialoghi_(dialoghi), impianto_(impianto),
      azzeramento_(avvisi().azzeramento.iscrivi([this] { azzerato_ = true; }))
{
    setObjectName(QStringLiteral("frmRISULTATI"));
    setModal(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    creaTestata();
    creaPartite();
    creaMontepremi();
    creaPulsanti();

    // Scores in match order, then the prizes, then the signs.
    for (int k = 1; k < 33; ++k)
        setTabOrder(txtPro[std::size_t(k)], txtPro[std::size_t(k + 1)]);
    setTabOrder(txtPro[33], cmdOK);
    setTabOrder(cmdOK, cmdAnnulla);
    setTabOrder(cmdAnnulla, cmdStampa);

    // Form_Load comes last because it fills widgets that the crea* steps create.
    setFixedSize(twipsInPixel(11040), twipsInPixel(5640));
    Form_Load();
}

// Creates entry k and stores it in txtPro[k]. entrata marks it in daLasciare_ and uscita goes
// through lascia, so a leave without a matching entry does nothing. The box is returned so the
// caller can restyle it.
QLineEdit *frmRISULTATI::casella(QWidget *padre, int k, double sinistra, double alto, double larghezza)
{
    auto *t = new QLineEdit(padre);
    t->setObjectName(QStringLiteral("txtPro_%1").arg(k));
    t->setMaxLength(lunghezzaVoce(k));
    t->setAlignment(Qt::AlignCenter);
    collocaTwips(t, sinistra, alto, larghezza, kAltezzaRiga);
    auto *c = new CasellaTesto(t, filtroVoce(k));
    connect(c, &CasellaTesto::entrata, this, [this, k] { daLasciare_[std::size_t(k)] = true; });
    connect(c, &CasellaTesto::uscita, this, [this, k] { lascia(k); });
    txtPro[std::size_t(k)] = t;
    return t;
}

void frmRISULTATI::creaTestata()
{
    PicLogo = new QLabel(this);
    PicLogo->setObjectName(QStringLiteral("PicLogo"));
    // The pixmap is only the source for the printed logo, which is why the label stays hidden.
    PicLogo->setPixmap(immagineLogo(kLogoLarghezza, kLogoAltezza));
    collocaTwips(PicLogo, 36, 108, 3264, 300);
    PicLogo->hide();

    etichettaTwips(this, QStringLiteral("lblConcorso"), QStringLiteral("Concorso n."), 840, 135, 960, 255)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    casella(this, kVoceConcorso, 1860, 108, 420);
    etichettaTwips(this, QStringLiteral("lblPartiteDel"), QStringLiteral("Partite del"), 3060, 135, 1020, 255)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    casella(this, kVoceData, 4152, 108, 1200);

    // Never used, as the window was designed.
    txtPro[0] = new QLineEdit(this);
    txtPro[0]->setObjectName(QStringLiteral("txtPro_0"));
    txtPro[0]->hide();
}

void frmRISULTATI::creaPartite()
{
    frTot = new QGroupBox(QStringLiteral("Concorso"), this);
    frTot->setObjectName(QStringLiteral("frTot"));
    collocaTwips(frTot, 60, kAltoTabella, 6840, 4740);
    // Row i sits kPassoRiga * i from the frame's top: row 1 at 300 twips, row 13 at 3900.
    for (int i = 1; i <= 13; ++i) {
        const double alto = kPassoRiga * i;
        const auto n = std::size_t(i);
        lblN[n] = etichettaTwips(frTot, QStringLiteral("lblN_%1").arg(i), QString::number(i), 180, alto, 345,
                                 kAltezzaRiga);
        lblN[n]->setAlignment(Qt::AlignCenter);
        lblN[n]->setFrameShape(QFrame::Box);
        sfondo(lblN[n], QColor(0xE0, 0xE0, 0xE0));
        lblF[n] = etichettaTwips(frTot, QStringLiteral("lblF_%1").arg(i), QString(), 576, alto, 2052, kAltezzaRiga);
        lblC[n] = etichettaTwips(frTot, QStringLiteral("lblC_%1").arg(i), QString(), 2640, alto, 2052, kAltezzaRiga);
        casella(frTot, vocePunteggio(i), 4800, alto, 795);
        sfondo(casella(frTot, voceSegno(i), 5655, alto, 345), QColor(255, 255, 192));

        // Read-only and NoFocus, so Tab skips the forecast column.
        txtMioPro[n] = new QLineEdit(frTot);
        txtMioPro[n]->setObjectName(QStringLiteral("txtMioPro_%1").arg(i));
        txtMioPro[n]->setAlignment(Qt::AlignCenter);
        txtMioPro[n]->setReadOnly(true);
        txtMioPro[n]->setFocusPolicy(Qt::NoFocus);
        collocaTwips(txtMioPro[n], 6060, alto, 615, kAltezzaRiga);
        sfondo(txtMioPro[n], QColor(255, 224, 192));
    }
    // The points row sits at 300 * 14 + 60 = 4260 twips, 60 below where a 14th match row would be.
    const double alto = kPassoRiga * 14 + 60;
    etichettaTwips(frTot, QStringLiteral("lblPuntiTitolo"), QStringLiteral("Punti"), 4800, alto, 795, kAltezzaRiga)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPunti = etichettaTwips(frTot, QStringLiteral("lblPunti"), QString(), 5655, alto, 600, kAltezzaRiga);
    lblPunti->setAlignment(Qt::AlignCenter);
    QFont f = lblPunti->font();
    f.setBold(true);
    lblPunti->setFont(f);
    coloreTesto(lblPunti, QPalette::WindowText, QColor(0, 0, 255));
}

void frmRISULTATI::creaMontepremi()
{
    Frame1 = new QGroupBox(QStringLiteral("Montepremi"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    collocaTwips(Frame1, 7020, kAltoTabella, 3900, 2160);
    const struct {
        int voce;
        const char *titolo;
    } righe[] = {{kVoceMontepremi, "Montepremi (Euro)"},
                 {kVoceVinciteI, "Vincite I cat."},
                 {kVoceQuoteI, "Quote I cat."},
                 {kVoceVinciteII, "Vincite II cat."},
                 {kVoceQuoteII, "Quote II cat."}};
    // Rows step 345 twips from 330: 330, 675, 1020, 1365, 1710.
    double alto = 330;
    for (const auto &r : righe) {
        etichettaTwips(Frame1, QStringLiteral("lblMontepremi_%1").arg(r.voce), QString::fromUtf8(r.titolo), 120,
                       alto, 1740, kAltezzaRiga);
        casella(Frame1, r.voce, 1920, alto, 1800)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        alto += 345;
    }
}

void frmRISULTATI::creaPulsanti()
{
    cmdOK = pulsanteTwips(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"), 7020, 4695, 1215, 405);
    cmdAnnulla = pulsanteTwips(this, QStringLiteral("cmdAnnulla"), QStringLiteral("&Annulla"), 8355, 4695, 1215, 405);
    cmdStampa = pulsanteTwips(this, QStringLiteral("cmdStampa"), QStringLiteral("&Stampa"), 9690, 4695, 1215, 405);
    // No default button: Enter in a box confirms nothing, on a button it
    // presses that button.
    for (QPushButton *b : {cmdOK, cmdAnnulla, cmdStampa})
        invioPremeIlPulsante(b);
    connect(cmdOK, &QPushButton::clicked, this, &frmRISULTATI::cmdOK_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmRISULTATI::cmdAnnulla_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmRISULTATI::cmdStampa_Click);
    lblStampante = etichettaTwips(this, QStringLiteral("lblStampante"), QString(), 120, 5220, 10800, 285);
}

// The printer name is called only when its callable is set; otherwise the label reads "Stampa su:
// " alone. Signs are coloured before ContaPunti, and the load outcome is shown only after every
// box is filled.
void frmRISULTATI::Form_Load()
{
    const Modulo1 &m = m1();
    setWindowTitle(m.NomeSistema + QStringLiteral(" - Risultati Finali"));
    lblStampante->setText(QStringLiteral("Stampa su: ") + (m.nomeStampante ? m.nomeStampante() : QString()));

    const CaricamentoRisultati c = CaricaRisultati();
    for (int k = 1; k <= kVociRisultati; ++k)
        txtPro[std::size_t(k)]->setText(c.voci[std::size_t(k)]);
    for (int i = 1; i <= 13; ++i) {
        const Partita partita(m.Partite[std::size_t(i)]);
        lblF[std::size_t(i)]->setText(QLatin1Char(' ') + partita.casa());
        lblC[std::size_t(i)]->setText(QLatin1Char(' ') + partita.ospite());
        txtMioPro[std::size_t(i)]->setText(pronosticoPartita(partita));
        coloraSegno(i);
    }
    ContaPunti();
    mostra(dialoghi_, c.esito, kTitoloApp);
}

VociRisultati frmRISULTATI::voci() const
{
    // Index 0 stays empty, matching the unused txtPro[0].
    VociRisultati v;
    for (int k = 1; k <= kVociRisultati; ++k)
        v[std::size_t(k)] = txtPro[std::size_t(k)]->text();
    return v;
}

void frmRISULTATI::coloraSegno(int partita)
{
    QLineEdit *s = txtPro[std::size_t(voceSegno(partita))];
    const bool preso = segnoAPunto(s->text(), txtMioPro[std::size_t(partita)]->text());
    coloreTesto(s, QPalette::Text, preso ? kNero : kRosso);
}

// The flag is cleared before the work runs, so a box reached both by uscita and by concludiCaselle
// is processed once.
void frmRISULTATI::lascia(int k)
{
    if (!daLasciare_[std::size_t(k)])
        return;
    daLasciare_[std::size_t(k)] = false;
    txtPro_LostFocus(k);
}

// The two lookups return 0 for entries that are not a score or a sign. Leaving a score overwrites
// its sign box, so a sign typed by hand is replaced each time its score is left.
void frmRISULTATI::txtPro_LostFocus(int k)
{
    if (const int i = partitaDelPunteggio(k)) {
        const Punteggio p = leggiPunteggio(txtPro[std::size_t(k)]->text());
        txtPro[std::size_t(k)]->setText(p.testo);
        txtPro[std::size_t(voceSegno(i))]->setText(p.segno);
        coloraSegno(i);
    } else if (const int j = partitaDelSegno(k)) {
        coloraSegno(j);
    }
    ContaPunti();
}

void frmRISULTATI::ContaPunti()
{
    // Index 0 stays empty so matches use their numbers 1..13.
    std::array<QString, 14> pronostici;
    for (int i = 1; i <= 13; ++i)
        pronostici[std::size_t(i)] = txtMioPro[std::size_t(i)]->text();
    Punti = contaPunti(voci(), pronostici);
    lblPunti->setText(QString::number(Punti));
}

void frmRISULTATI::concludiCaselle()
{
    for (int k = 1; k <= kVociRisultati; ++k)
        lascia(k);
}

// Pending boxes are concluded first, so a score still being typed has its sign before the entries
// are confirmed. A false answer from mostra keeps the window open.
void frmRISULTATI::cmdOK_Click()
{
    concludiCaselle();
    // A reset closes this window; should it still be here, its entries
    // belong to the old system and go nowhere.
    if (!azzerato_ && !mostra(dialoghi_, ConfermaRisultati(voci()), kTitoloApp))
        return;
    accept();
}

void frmRISULTATI::cmdAnnulla_Click()
{
    reject();
}

// The inner block destroys the temporary directory, and the logo file with it, only after
// StampaRisultati returns; the message comes after that. An empty logo path is passed when the
// directory is invalid or the save fails.
void frmRISULTATI::cmdStampa_Click()
{
    if (!impianto_)
        return;
    concludiCaselle();
    Esito esito;
    {
        // The device reads the logo from a file for the length of the job;
        // a logo that cannot be written leaves its box empty rather than
        // failing the page.
        QTemporaryDir cartella;
        QString logo = QDir(cartella.path()).filePath(QStringLiteral("logo.png"));
        if (!cartella.isValid() || !PicLogo->pixmap().save(logo, "PNG"))
            logo.clear();
        Attesa senzaAttesa; // the page goes straight to the printer
        ProgressoNullo barra;
        ContornoFinestra contorno(this);
        AmbienteStampa a{*impianto_, barra, senzaAttesa, contorno};
        esito = StampaRisultati(a, voci(), logo);
    }
    mostra(dialoghi_, esito, kTitoloApp);
}

} // namespace mb13
