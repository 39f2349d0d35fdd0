/*
 * Edits one record of the winning-column archive as a row of line edits in one of three modes read
 * from m1().ModoArchivio: "NUOV", "MODI" or "CANC". The boxes are indexed by field: 0 is the year,
 * 1 the concorso, 2 to 14 the 13 signs, 15 a hidden copy of the series combo, and 16 the Si/No
 * answer. cmdOK_Click deletes by the row's key without checks in "CANC". Otherwise it verifies the
 * boxes and updates or inserts, then signals the outcome to the archive window through
 * ModoArchivio and rigaScritta. reject clears the mode, so the caller changes nothing.
 */
#include "frmrecord.h"

#include "casella.h"
#include "filetesto.h"
#include "modulo1.h"
#include "puntatore_qt.h"
#include "twips.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb13 {

namespace {

// The series codes offered in the combo; a new record starts on "ABC".
const char *const kSerie[] = {"A__", "ABC", "BOC", "VAR", "IND"};

// A sign of the winning column: "1", "2", "-", and "3", "x", "X" as "X".
QChar segnoArchivio(QChar c)
{
    return c == QLatin1Char('-') ? c : segnoSchedina(c);
}

} // namespace

frmRECORD::frmRECORD(Dialoghi &dialoghi, ArchivioColonne &archivio, std::optional<RigaArchivio> corrente,
                     std::int32_t numeroRecord, QWidget *parent)
    : QDialog(parent), dialoghi_(dialoghi), archivio_(archivio), corrente_(std::move(corrente)),
      numeroRecord_(numeroRecord)
{
    setObjectName(QStringLiteral("frmRECORD"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QStringLiteral("Archivio"));

    for (int i = 0; i < kCaselleRecord; ++i) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("txtPro_%1").arg(i));
        txtPro[std::size_t(i)] = t;
    }
    txtPro[0]->setMaxLength(9);
    txtPro[1]->setMaxLength(2);
    txtPro[15]->setMaxLength(3);
    // Box 15 is never typed into; copiaSerie fills it from the combo so that caselle() and
    // verificaRecord see the series like any other field.
    txtPro[15]->hide();
    txtPro[16]->setMaxLength(2);

    // ---- "Colonna Vincente"
    auto *fraColonna = new QGroupBox(QStringLiteral("Colonna Vincente"), this);
    auto *gc = new QGridLayout(fraColonna);
    QFont grassetto = font();
    grassetto.setBold(true);
    for (int k = 1; k <= kSegniColonna; ++k) {
        // Sign k of the column is box k+1, so matches 1 to 13 use boxes 2 to 14, shown in grid
        // column k-1.
        QLineEdit *t = txtPro[std::size_t(k + 1)];
        t->setMaxLength(1);
        t->setAlignment(Qt::AlignCenter);
        t->setFont(grassetto);
        t->setFixedWidth(twipsInPixel(375));
        auto *n = new QLabel(QString::number(k), fraColonna);
        n->setAlignment(Qt::AlignCenter);
        gc->addWidget(n, 0, k - 1);
        gc->addWidget(t, 1, k - 1);
    }

    // ---- "Dati Colonna"
    auto *fraDati = new QGroupBox(QStringLiteral("Dati Colonna"), this);
    auto *gd = new QGridLayout(fraDati);
    cboSerie = new QComboBox(fraDati);
    cboSerie->setObjectName(QStringLiteral("cboSerie"));
    for (const char *s : kSerie)
        cboSerie->addItem(QString::fromLatin1(s));
    gd->addWidget(new QLabel(QStringLiteral("Anno (AAAA-AAAA)"), fraDati), 0, 0);
    gd->addWidget(txtPro[0], 1, 0);
    gd->addWidget(new QLabel(QStringLiteral("Concorso n."), fraDati), 0, 1);
    gd->addWidget(txtPro[1], 1, 1);
    gd->addWidget(new QLabel(QStringLiteral("Campionati (Serie)"), fraDati), 0, 2);
    gd->addWidget(cboSerie, 1, 2);
    gd->addWidget(new QLabel(QStringLiteral("Posticipo/i in fondo (Si/No)"), fraDati), 0, 3);
    gd->addWidget(txtPro[16], 1, 3);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdAnnulla = new QPushButton(QStringLiteral("&Annulla"), this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    cmdAggiorna = new QPushButton(QStringLiteral("Aggiorna tutte le &Colonne"), this);
    cmdAggiorna->setObjectName(QStringLiteral("cmdAggiorna"));
    cmdAggiorna->hide();

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(cmdOK);
    pulsanti->addWidget(cmdAnnulla);
    auto *v = new QVBoxLayout(this);
    v->addWidget(fraColonna);
    v->addWidget(fraDati);
    v->addLayout(pulsanti);

    // ---- keys and leaving
    for (int i = 0; i < kCaselleRecord; ++i) {
        // Boxes 0, 1 and 15 keep an empty FiltroTasti, the sign boxes take segnoArchivio, and box
        // 16 accepts only S, s, N and n.
        FiltroTasti filtro;
        if (i >= 2 && i <= 14)
            filtro = segnoArchivio;
        else if (i == 16)
            filtro = caratteriAmmessi(QStringLiteral("SsNn"));
        auto *c = new CasellaTesto(txtPro[std::size_t(i)], filtro);
        c->setValoreIntero(i == 16);
        connect(c, &CasellaTesto::tastoAccettato, this, [this, i](QChar ch) { txtPro_TastoAccettato(i, ch); });
        connect(c, &CasellaTesto::uscita, this, [this, i] { txtPro_LostFocus(i); });
    }
    connect(cboSerie, &QComboBox::currentTextChanged, this, [this] { copiaSerie(); });
    connect(cmdOK, &QPushButton::clicked, this, &frmRECORD::cmdOK_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmRECORD::cmdAnnulla_Click);
    connect(cmdAggiorna, &QPushButton::clicked, this, &frmRECORD::cmdAggiorna_Click);

    // The signs first, the focus on match 1.
    QWidget *prima = txtPro[2];
    for (QWidget *w : std::initializer_list<QWidget *>{txtPro[3], txtPro[4], txtPro[5], txtPro[6], txtPro[7],
                                                      txtPro[8], txtPro[9], txtPro[10], txtPro[11], txtPro[12],
                                                      txtPro[13], txtPro[14], txtPro[0], txtPro[1], cboSerie,
                                                      txtPro[16], cmdOK, cmdAnnulla}) {
        setTabOrder(prima, w);
        prima = w;
    }
    Form_Load();
    txtPro[2]->setFocus();
}

QString frmRECORD::modo() const
{
    return m1().ModoArchivio;
}

void frmRECORD::Form_Load()
{
    const QString m = modo();
    const bool esistente = m == QLatin1String("MODI") || m == QLatin1String("CANC");
    // An existing-record mode without a row leaves every box empty.
    if (esistente && corrente_) {
        const CaselleRecord c = caselleDaRecord(corrente_->record);
        for (int i = 0; i < kCaselleRecord; ++i)
            txtPro[std::size_t(i)]->setText(c[std::size_t(i)]);
        // A code the list does not offer is kept, so that a change elsewhere
        // in the record does not lose it.
        if (cboSerie->findText(c[15]) < 0 && !c[15].isEmpty())
            cboSerie->addItem(c[15]);
        cboSerie->setCurrentText(c[15]);
    } else if (m == QLatin1String("NUOV")) {
        cboSerie->setCurrentText(QStringLiteral("ABC"));
        // A new record gets series "ABC" and the current concorso; the year and the signs start
        // empty.
        txtPro[1]->setText(concorsoCorrente());
    }
    // Box 15 is cleared even after loading. Every box exit and cmdOK_Click copy the combo back
    // into it before it is read.
    txtPro[15]->clear();
    const QString dati = txtPro[1]->text() + QStringLiteral(" del ") + txtPro[0]->text();
    if (m == QLatin1String("MODI")) {
        setWindowTitle(QStringLiteral("Archivio - Modifica Colonna ") + dati);
    } else if (m == QLatin1String("NUOV")) {
        // In new mode OK starts disabled. txtPro_LostFocus enables it once no box is empty, and
        // never disables it again.
        cmdOK->setEnabled(false);
        // The title carries the record count plus one, so 120 records give number 121.
        setWindowTitle(QStringLiteral("Archivio - Nuova Colonna") + testoNumero(double(numeroRecord_) + 1));
    } else if (m == QLatin1String("CANC")) {
        // In delete mode every field is read-only; only the relabelled OK button and Annulla can
        // be used.
        for (QLineEdit *t : txtPro)
            t->setEnabled(false);
        cboSerie->setEnabled(false);
        cmdOK->setText(QStringLiteral("&Cancella"));
        setWindowTitle(QStringLiteral("Archivio - Cancella Colonna ") + dati);
        cmdOK->setFocus();
    }
}

void frmRECORD::copiaSerie()
{
    txtPro[15]->setText(cboSerie->currentText());
}

CaselleRecord frmRECORD::caselle() const
{
    CaselleRecord c;
    for (int i = 0; i < kCaselleRecord; ++i)
        c[std::size_t(i)] = txtPro[std::size_t(i)]->text();
    return c;
}

void frmRECORD::txtPro_LostFocus(int)
{
    copiaSerie();
    // Box 15 was just filled from the combo, so it blocks OK only when the combo text is empty.
    for (const QLineEdit *t : txtPro) {
        if (t->text().isEmpty())
            return;
    }
    cmdOK->setEnabled(true);
}

void frmRECORD::txtPro_TastoAccettato(int i, QChar c)
{
    // Whatever accepted letter is typed in box 16 is replaced by the whole word "Si" or "No". The
    // year, concorso and series boxes return without moving the focus.
    if (i == 16)
        txtPro[16]->setText(c.toUpper() == QLatin1Char('S') ? QStringLiteral("Si") : QStringLiteral("No"));
    else if (i < 2 || i > 14)
        return;
    // The leave check runs before the focus moves: the last box filled may
    // be what enables "&OK", and a disabled "&OK" would be skipped for
    // "&Annulla", where Enter throws the record away.
    txtPro_LostFocus(i);
    focusNextChild();
}

void frmRECORD::cmdOK_Click()
{
    const QString m = modo();
    Esito esito;
    {
        PuntatoreOccupato occupato;
        if (m == QLatin1String("CANC")) {
            // No checks: a malformed record must still be deletable.
            if (corrente_)
                esito = archivio_.cancella(corrente_->chiave);
        }
    }
    if (m != QLatin1String("CANC")) {
        copiaSerie();
        // The series is copied first so that verificaRecord checks the combo's current text;
        // v.fuoco is the index of the box at fault.
        const EsitoVerifica v = verificaRecord(caselle());
        if (!v.ok) {
            VerificaInCorso verifica;
            dialoghi_.messaggio(v.messaggio, kTitoloApp, Icona::Esclamazione);
            // A disabled box cannot take the focus, so the message is shown without moving it.
            if (txtPro[std::size_t(v.fuoco)]->isEnabled())
                txtPro[std::size_t(v.fuoco)]->setFocus();
            return;
        }
        PuntatoreOccupato occupato;
        const RecordColonneVincenti r = recordDaCaselle(caselle());
        if (m == QLatin1String("MODI") && corrente_) {
            esito = archivio_.aggiorna(corrente_->chiave, r);
            // scritta_ is set only after a successful update and keeps the old key, so frmARCHIVIO
            // can replace its row in place.
            if (esito)
                scritta_ = RigaArchivio{corrente_->chiave, r};
        } else if (m == QLatin1String("NUOV")) {
            // Only the failure of the insert is kept; the new key itself is not used.
            const Risultato<qint64> k = archivio_.inserisci(r);
            if (!k)
                esito = k.esito();
        }
    }
    // A failed write keeps the editor open with what was typed.
    if (!mostra(dialoghi_, esito, kTitoloApp))
        return;
    // Insert and delete set "CLSE" so that frmARCHIVIO reloads every row. A change keeps "MODI" so
    // that only the written row is replaced.
    if (m != QLatin1String("MODI"))
        m1().ModoArchivio = QStringLiteral("CLSE");
    accept();
}

void frmRECORD::cmdAnnulla_Click()
{
    reject();
}

void frmRECORD::reject()
{
    // Escape and closing the window also come through this override, so every cancel leaves an
    // empty mode, which frmARCHIVIO ignores.
    m1().ModoArchivio = QString();
    QDialog::reject();
}

void frmRECORD::cmdAggiorna_Click()
{
    Esito esito;
    {
        PuntatoreOccupato occupato;
        esito = archivio_.ricalcolaTutte();
    }
    // The dialog closes after the message whether or not the recalculation succeeded.
    mostra(dialoghi_, esito, kTitoloApp);
    // ModoArchivio stays as it was: the archive window does not reload.
    QDialog::done(QDialog::Rejected);
}

} // namespace mb13
