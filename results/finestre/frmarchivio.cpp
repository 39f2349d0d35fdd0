/*
 * Shows the archive of winning columns in a read-only, single-row-selection grid and edits it
 * through frmRECORD. Form_Load reads every row from the archive into ModelloArchivio. The selected
 * row then drives the text of lblRecord and which buttons are enabled. apriEditore passes the
 * selected row, the row count and a mode code in m1().ModoArchivio to the editor, then reads the
 * mode back. "CLSE" reloads everything, while a reported written row replaces only that row.
 * Closing with cmdEsci calls chiudi on the archive before accepting.
 */
#include "frmarchivio.h"

#include "filetesto.h"
#include "frmrecord.h"
#include "modulo1.h"
#include "puntatore_qt.h"
#include "twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace mb13 {

// ---- frmARCHIVIO

frmARCHIVIO::frmARCHIVIO(Dialoghi &dialoghi, std::unique_ptr<ArchivioColonne> archivio, Stampa stampa,
                         QWidget *parent)
    : QDialog(parent), dialoghi_(dialoghi), archivio_(std::move(archivio)), stampa_(std::move(stampa)),
      editore_([](frmRECORD &e) { e.exec(); })
{
    // editore_ starts as a plain modal exec() of frmRECORD; setEditore swaps it, so apriEditore
    // never depends on how the editor is shown.
    setObjectName(QStringLiteral("frmARCHIVIO"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    modello = new ModelloArchivio(this);
    dtaGrid = new QTableView(this);
    dtaGrid->setObjectName(QStringLiteral("dtaGrid"));
    dtaGrid->setModel(modello);
    dtaGrid->verticalHeader()->hide();
    dtaGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    dtaGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    dtaGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dtaGrid->verticalHeader()->setDefaultSectionSize(dtaGrid->fontMetrics().height() + 4);
    QPalette pal = dtaGrid->palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 192));
    dtaGrid->setPalette(pal);
    // Widths are given in twips and converted; the kSegniColonna sign columns starting at
    // kCampoPrimoSegno share one narrow width, and columns 0, 1, 15 and 16 get their own.
    dtaGrid->setColumnWidth(0, twipsInPixel(1200));
    dtaGrid->setColumnWidth(1, twipsInPixel(700));
    for (int c = kCampoPrimoSegno; c < kCampoPrimoSegno + kSegniColonna; ++c)
        dtaGrid->setColumnWidth(c, twipsInPixel(420));
    dtaGrid->setColumnWidth(15, twipsInPixel(700));
    dtaGrid->setColumnWidth(16, twipsInPixel(700));
    dtaGrid->setMinimumSize(twipsInPixel(9000), twipsInPixel(4500));

    lblRecord = new QLabel(this);
    lblRecord->setObjectName(QStringLiteral("lblRecord"));

    // Each button is parented to the dialog, given its object name and handed to
    // invioPremeIlPulsante before being returned.
    auto pulsante = [this](const char *nome, const char *testo) {
        auto *b = new QPushButton(QString::fromUtf8(testo), this);
        b->setObjectName(QString::fromLatin1(nome));
        invioPremeIlPulsante(b);
        return b;
    };
    cmdPri = pulsante("cmdPri", "&I");
    cmdPrec = pulsante("cmdPrec", "&P");
    cmdSucc = pulsante("cmdSucc", "&S");
    cmdUlt = pulsante("cmdUlt", "&F");
    cmdVaiAnno = pulsante("cmdVaiAnno", "&Vai");
    cmdNuova = pulsante("cmdNuova", "&Nuova Colonna");
    cmdModifica = pulsante("cmdModifica", "&Modifica Colonna");
    cmdCancella = pulsante("cmdCancella", "&Cancella Colonna");
    cmdStampa = pulsante("cmdStampa", "&Stampa");
    cmdEsci = pulsante("cmdEsci", "&Chiudi");
    for (QPushButton *b : {cmdPri, cmdPrec, cmdSucc, cmdUlt})
        b->setFixedWidth(twipsInPixel(450));

    auto *picButtons = new QHBoxLayout;
    for (QPushButton *b : {cmdPri, cmdPrec, cmdSucc, cmdUlt, cmdVaiAnno})
        picButtons->addWidget(b);
    picButtons->addSpacing(twipsInPixel(200));
    for (QPushButton *b : {cmdNuova, cmdModifica, cmdCancella, cmdStampa})
        picButtons->addWidget(b);
    picButtons->addStretch();
    picButtons->addWidget(cmdEsci);
    auto *v = new QVBoxLayout(this);
    v->addWidget(dtaGrid, 1);
    v->addWidget(lblRecord);
    v->addLayout(picButtons);

    connect(cmdPri, &QPushButton::clicked, this, &frmARCHIVIO::cmdPri_Click);
    connect(cmdPrec, &QPushButton::clicked, this, &frmARCHIVIO::cmdPrec_Click);
    connect(cmdSucc, &QPushButton::clicked, this, &frmARCHIVIO::cmdSucc_Click);
    connect(cmdUlt, &QPushButton::clicked, this, &frmARCHIVIO::cmdUlt_Click);
    connect(cmdVaiAnno, &QPushButton::clicked, this, &frmARCHIVIO::cmdVaiAnno_Click);
    connect(cmdNuova, &QPushButton::clicked, this, &frmARCHIVIO::cmdNuova_Click);
    connect(cmdModifica, &QPushButton::clicked, this, &frmARCHIVIO::cmdModifica_Click);
    connect(cmdCancella, &QPushButton::clicked, this, &frmARCHIVIO::cmdCancella_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmARCHIVIO::cmdStampa_Click);
    connect(cmdEsci, &QPushButton::clicked, this, &frmARCHIVIO::cmdEsci_Click);
    // Double-clicking edits only when cmdModifica is enabled, that is, only when a row is
    // selected.
    connect(dtaGrid, &QTableView::doubleClicked, this, [this] {
        if (cmdModifica->isEnabled())
            cmdModifica_Click();
    });
    // Every selection change, including the one made by selezionaRiga, refreshes the label and the
    // button states.
    connect(dtaGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        dtaData_Reposition();
        aggiornaPulsanti();
    });
    // The grid is filled before the dialog is shown; a false result from a failed read is not
    // acted on here.
    Form_Load();
}

frmARCHIVIO::~frmARCHIVIO() = default;

bool frmARCHIVIO::Form_Load()
{
    // The busy pointer is held only for the read, inside the lambda, so it is gone before mostra
    // can show a message.
    Risultato<RigheArchivio> righe = [this] {
        PuntatoreOccupato occupato;
        return archivio_->leggi();
    }();
    // On a failed read the model keeps whatever rows it had, so a failed reload leaves the
    // previous grid in place.
    if (!mostra(dialoghi_, righe.esito(), kTitoloApp))
        return false;
    modello->imposta(righe.prendi());
    setWindowTitle(kTitoloApp + QStringLiteral(" - Archivio Colonne Vincenti") + QStringLiteral("   ( ")
                   + QString::number(modello->rowCount()) + QStringLiteral(" )"));
    // Selects the last row. On an empty archive this asks for row -1, which selezionaRiga ignores.
    cmdUlt_Click();
    // Called explicitly because no selectionChanged fires when the selection does not change, for
    // example on an empty grid or when the same row stays selected.
    dtaData_Reposition();
    aggiornaPulsanti();
    return true;
}

int frmARCHIVIO::rigaCorrente() const
{
    const QModelIndexList sel = dtaGrid->selectionModel()->selectedRows();
    // With single selection there is at most one selected row.
    return sel.isEmpty() ? -1 : sel.first().row();
}

void frmARCHIVIO::selezionaRiga(int riga)
{
    // Out-of-range requests, including -1 from an empty grid, leave the current selection
    // untouched.
    if (riga < 0 || riga >= modello->rowCount())
        return;
    const QModelIndex i = modello->index(riga, 0);
    dtaGrid->setCurrentIndex(i);
    // ClearAndSelect with Rows selects the whole row, which emits selectionChanged and so updates
    // the label and the buttons.
    dtaGrid->selectionModel()->select(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    dtaGrid->scrollTo(i, QAbstractItemView::PositionAtTop);
}

void frmARCHIVIO::dtaData_Reposition()
{
    const int r = rigaCorrente();
    if (r < 0) {
        lblRecord->clear();
        return;
    }
    const RecordColonneVincenti rec = modello->righe().record(std::size_t(r));
    lblRecord->setText(QStringLiteral("Stagione ") + rec.Anno + QStringLiteral("     -     Concorso ") + rec.Conc
                       + QStringLiteral("     -     Serie ") + rec.Serie);
}

void frmARCHIVIO::aggiornaPulsanti()
{
    // Moving, jumping, printing and closing need no selection; only changing and deleting do.
    // cmdNuova and cmdEsci are never disabled here.
    const bool righe = modello->rowCount() > 0;
    const bool scelta = rigaCorrente() >= 0;
    for (QPushButton *b : {cmdPri, cmdPrec, cmdSucc, cmdUlt, cmdVaiAnno, cmdStampa})
        b->setEnabled(righe);
    cmdModifica->setEnabled(scelta);
    cmdCancella->setEnabled(scelta);
}

void frmARCHIVIO::cmdPri_Click()
{
    selezionaRiga(0);
}

void frmARCHIVIO::cmdPrec_Click()
{
    // From row 0, or with no selection, nothing happens.
    if (rigaCorrente() >= 1)
        selezionaRiga(rigaCorrente() - 1);
}

void frmARCHIVIO::cmdSucc_Click()
{
    const int r = rigaCorrente();
    // Stops at the last row; with no selection (r == -1) nothing happens.
    if (r >= 0 && r + 1 < modello->rowCount())
        selezionaRiga(r + 1);
}

void frmARCHIVIO::cmdUlt_Click()
{
    selezionaRiga(modello->rowCount() - 1);
}

void frmARCHIVIO::cmdVaiAnno_Click()
{
    // The suggested answer spans the previous and the current year, so a current year Y proposes
    // "(Y-1)-Y".
    const int anno = oggi().year();
    const std::optional<QString> risposta =
        dialoghi_.input(QStringLiteral("Digitare l'Anno iniziale (AAAA)"), QStringLiteral("Scelta Anno"),
                        QStringLiteral("%1-%2").arg(anno - 1).arg(anno));
    if (!risposta || risposta->isEmpty())
        return;
    // Only the first four characters count, padded with spaces, so an answer "19" becomes "19  "
    // and matches only a year field starting with exactly those four characters.
    const QString inizio = risposta->left(4).leftJustified(4, QLatin1Char(' '));
    const auto &righe = modello->righe();
    // The first matching row from the top wins; with no match the selection stays where it was.
    for (std::size_t r = 0; r < righe.size(); ++r) {
        if (righe.anno(r).startsWith(inizio)) {
            selezionaRiga(int(r));
            return;
        }
    }
}

void frmARCHIVIO::apriEditore(const char *modo)
{
    const int r = rigaCorrente();
    // The editor receives a copy of the selected row, or nothing when no row is selected, as
    // happens for a new record on an empty grid.
    std::optional<RigaArchivio> corrente;
    if (r >= 0)
        corrente = modello->righe().riga(std::size_t(r));
    m1().ModoArchivio = QString::fromLatin1(modo);
    frmRECORD editore(dialoghi_, *archivio_, corrente, std::int32_t(modello->rowCount()), this);
    editore_(editore);
    // The editor sets "CLSE" after a successful insert or delete, which triggers a full reload and
    // reselects the last row. After a successful change it keeps "MODI" and reports the written
    // row. A cancel clears the mode and changes nothing here.
    if (m1().ModoArchivio == QLatin1String("CLSE")) {
        Form_Load();
    } else if (editore.rigaScritta() && r >= 0) {
        // The row shows what was written, measures included.
        modello->sostituisci(r, *editore.rigaScritta());
        dtaData_Reposition();
    }
}

void frmARCHIVIO::cmdNuova_Click()
{
    apriEditore("NUOV");
}

void frmARCHIVIO::cmdModifica_Click()
{
    if (rigaCorrente() >= 0)
        apriEditore("MODI");
}

void frmARCHIVIO::cmdCancella_Click()
{
    if (rigaCorrente() >= 0)
        apriEditore("CANC");
}

void frmARCHIVIO::cmdStampa_Click()
{
    // stampa_ may be an empty std::function, and calling it empty would throw.
    if (stampa_ && modello->rowCount() > 0)
        stampa_(modello->righe(), this);
}

void frmARCHIVIO::cmdEsci_Click()
{
    // chiudi runs only on this button; the dialog is then accepted.
    archivio_->chiudi();
    accept();
}

} // namespace mb13
