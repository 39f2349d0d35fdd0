#include "frmvedicol.h"

#include "codici.h"
#include "disegni.h"
#include "modulo1.h"
#include "puntatore_qt.h"
#include "twips.h"

#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace mb13 {

namespace {

QPushButton *pulsante(QWidget *padre, const char *nome, const QString &testo, double left)
{
    auto *p = new QPushButton(testo, padre);
    p->setObjectName(QString::fromLatin1(nome));
    // Enter presses the focused button; away from the buttons it takes the
    // default "&Chiudi".
    p->setAutoDefault(true);
    collocaTwips(p, left, 6600, 1425, 405);
    return p;
}

} // namespace

frmVEDICOL::frmVEDICOL(Dialoghi &dialoghi, Progresso &barra, StampaDaFinestra stampa, QWidget *parent)
    : QDialog(parent), dialoghi_(dialoghi), barra_(barra), stampa_(std::move(stampa))
{
    setObjectName(QStringLiteral("frmVEDICOL"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(twipsInPixel(7425), twipsInPixel(7140));

    lblCol = new QLabel(this);
    lblCol->setObjectName(QStringLiteral("lblCol"));
    collocaTwips(lblCol, 120, 120, 7185, 285);
    lstCOL = new QListView(this);
    lstCOL->setObjectName(QStringLiteral("lstCOL"));
    collocaTwips(lstCOL, 120, 480, 7185, 5955);
    // Every line has the same height: the view then lays out a million lines
    // without asking for each one.
    lstCOL->setUniformItemSizes(true);
    lstCOL->setEditTriggers(QAbstractItemView::NoEditTriggers);

    cmdCreaMDB = pulsante(this, "cmdCreaMDB", QStringLiteral("Esporta MDB"), 120);
    cmdStampa = pulsante(this, "cmdStampa", QStringLiteral("&Stampa"), 4380);
    cmdEsci = pulsante(this, "cmdEsci", QStringLiteral("&Chiudi"), 5880);
    cmdEsci->setDefault(true);
    connect(cmdCreaMDB, &QPushButton::clicked, this, &frmVEDICOL::cmdCreaMDB_Click);
    connect(cmdStampa, &QPushButton::clicked, this, &frmVEDICOL::cmdStampa_Click);
    connect(cmdEsci, &QPushButton::clicked, this, &frmVEDICOL::cmdEsci_Click);

    Form_Load();
}

void frmVEDICOL::Form_Load()
{
    QFont carattere(QStringLiteral("Courier New"), 10);
    carattere.setStyleHint(QFont::Monospace);
    lstCOL->setFont(carattere);
    Esito scritto;
    {
        PuntatoreOccupato p;
        // Another mode shows no columns and prints nothing.
        if (const std::optional<ModoColonne> modo = modoColonne(m1().ModoFinestra.testo())) {
            colonne_ = colonneVisore(*modo);
            setWindowTitle(didascaliaVisore(*modo));
            setWindowIcon(iconaPulsante(colonne_.ridotto ? Voce::tmVediColRid : Voce::tmVediColInt));
            lblCol->setText(etichettaVisore(*modo));
        }
        // The temporary listing is still written and removed, so that a
        // program folder that cannot take it is reported as the viewer opens;
        // the listing itself is painted from the columns and needs no file.
        const QString percorso = percorsoListaTemporanea();
        scritto = scriviListaTemporanea(percorso, colonne_);
        lstCOL->setModel(new ModelloVisore(colonne_, lstCOL));
        QFile::remove(percorso);
    }
    mostra(dialoghi_, scritto, kTitoloApp);
}

void frmVEDICOL::cmdStampa_Click()
{
    if (colonne_.valido() && stampa_)
        stampa_(colonne_.ridotto ? TipoStampa::ColonneRidotto : TipoStampa::ColonneIntegrale, this);
}

void frmVEDICOL::cmdCreaMDB_Click()
{
    Esito e;
    {
        PuntatoreOccupato p;
        e = EsportaColonne(percorsoExport(), colonne_, barra_);
    }
    if (!mostra(dialoghi_, e, kTitoloApp))
        return;
    dialoghi_.messaggio(kExportRiuscito, kTitoloApp, Icona::Nessuna);
}

void frmVEDICOL::cmdEsci_Click()
{
    reject();
}

} // namespace mb13
