/*
 * Shows the program's message boxes, input box, file dialogs and folder chooser with Qt widgets,
 * as the on-screen implementation of Dialoghi. Each public DialoghiQt method first restores the
 * normal pointer, then builds its dialog, runs it modally with exec() and turns the outcome into a
 * Risposta or an optional path, where a cancelled dialog gives nullopt. Message boxes and file
 * dialogs are built by free functions (creaMessaggio, creaDialogoFile), so they can be examined
 * before they run, and rispostaMessaggio reads the answer back from a closed box. Sizes and
 * positions given in twips become pixels at the logical resolution of the parent's screen (or the
 * primary screen), or at 96 dpi when there is no screen. Pure helpers turn the program's
 * "|"-separated filter text into Qt name filters and find the nearest existing folder to start
 * from.
 */
#include "dialoghi_qt.h"

#include "puntatore_qt.h"
#include "twipspixel.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

namespace mb13 {

namespace {

QString titoloFinestra(const QString &titolo)
{
    // An empty title falls back to the application's display name, so no window is left untitled.
    return titolo.isEmpty() ? QGuiApplication::applicationDisplayName() : titolo;
}

QScreen *schermo(QWidget *parent)
{
    // Without a parent, or when the parent has no screen, the primary screen is used; the result
    // can still be null, and callers then assume 96 dpi.
    QScreen *s = parent ? parent->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

QSize twipsInPixel(QWidget *parent, int larghezza, int altezza)
{
    const QScreen *s = schermo(parent);
    const QPoint p = twipsInPixelSchermo(QPoint(larghezza, altezza), s ? s->logicalDotsPerInchX() : 96.0,
                                         s ? s->logicalDotsPerInchY() : 96.0);
    return QSize(p.x(), p.y());
}

QMessageBox::Icon iconaQt(Icona i)
{
    // Icona::Nessuna falls out of the switch to NoIcon.
    switch (i) {
    case Icona::Informazione:
        return QMessageBox::Information;
    case Icona::Esclamazione:
        return QMessageBox::Warning;
    case Icona::Domanda:
        return QMessageBox::Question;
    case Icona::Critica:
        return QMessageBox::Critical;
    case Icona::Nessuna:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton pulsanteQt(Risposta r)
{
    // Risposta::OK maps to Ok. On a Yes/No box that button does not exist, and creaMessaggio then
    // makes the first button the default.
    switch (r) {
    case Risposta::Si:
        return QMessageBox::Yes;
    case Risposta::No:
        return QMessageBox::No;
    case Risposta::Annulla:
        return QMessageBox::Cancel;
    case Risposta::OK:
        break;
    }
    return QMessageBox::Ok;
}

// The answer given by Escape or by the close box.
Risposta rispostaDiUscita(Pulsanti p)
{
    // On an OK-only box, Escape and the close box answer OK.
    switch (p) {
    case Pulsanti::SiNo:
        return Risposta::No;
    case Pulsanti::SiNoAnnulla:
        return Risposta::Annulla;
    case Pulsanti::OK:
        break;
    }
    return Risposta::OK;
}

bool haCaratteriJolly(const QString &nome)
{
    // A name holding * or ? is a pattern, so it is not preselected as a file.
    return nome.contains(QLatin1Char('*')) || nome.contains(QLatin1Char('?'));
}

// The folder chooser frmCARTELLA: a tree of the folders, OK and Annulla.
class DialogoCartella : public QDialog {
public:
    DialogoCartella(QWidget *parent, const QString &titolo, const QString &etichetta, const QString &iniziale)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("frmCARTELLA"));
        setWindowTitle(titoloFinestra(titolo));
        // The dialog's size is fixed in twips (6645 by 4305) and converted for the parent's
        // screen.
        resize(twipsInPixel(parent, 6645, 4305));

        auto *label = new QLabel(etichetta, this);
        label->setObjectName(QStringLiteral("Label1"));
        label->setWordWrap(true);

        modello_ = new QFileSystemModel(this);
        // Only folders and drives are listed, without the "." and ".." entries.
        modello_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
        modello_->setRootPath(QDir::rootPath());

        albero_ = new QTreeView(this);
        albero_->setObjectName(QStringLiteral("DirCerca"));
        albero_->setModel(modello_);
        albero_->setHeaderHidden(true);
        // Column 0 holds the name; hiding every other column leaves a plain folder tree.
        for (int c = 1; c < modello_->columnCount(); ++c)
            albero_->hideColumn(c);

        // The starting folder is kept so that scelta() still has an answer when the tree has no
        // current item.
        partenza_ = cartellaDiPartenza(iniziale);
        const QModelIndex indice = modello_->index(partenza_);
        albero_->setCurrentIndex(indice);
        albero_->expand(indice);
        albero_->scrollTo(indice, QAbstractItemView::PositionAtCenter);
        // The model fills its folders in the background; keep the starting
        // folder in view once its parent has been read.
        connect(modello_, &QFileSystemModel::directoryLoaded, this, [this] {
            albero_->scrollTo(albero_->currentIndex(), QAbstractItemView::PositionAtCenter);
        });

        auto *ok = new QPushButton(QStringLiteral("&OK"), this);
        ok->setObjectName(QStringLiteral("cmdOK"));
        ok->setDefault(true);
        auto *annulla = new QPushButton(QStringLiteral("&Annulla"), this);
        annulla->setObjectName(QStringLiteral("cmdAnnulla"));
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(annulla, &QPushButton::clicked, this, &QDialog::reject);

        auto *pulsanti = new QHBoxLayout;
        pulsanti->addStretch();
        pulsanti->addWidget(ok);
        pulsanti->addWidget(annulla);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(label);
        layout->addWidget(albero_, 1);
        layout->addLayout(pulsanti);
    }

    QString scelta() const
    {
        const QModelIndex i = albero_->currentIndex();
        // cleanPath removes redundant separators and "." parts, so the path comes back in one
        // normal form.
        return i.isValid() ? QDir::cleanPath(modello_->filePath(i)) : partenza_;
    }

private:
    QFileSystemModel *modello_;
    QTreeView *albero_;
    QString partenza_;
};

} // namespace

// ---------------------------------------------------------------- pure helpers

QStringList filtriQt(const QString &filtro)
{
    // Example: "Tutti i file (*.*)|*.*|Pronostico (*.pro)|*.pro|" splits into five parts. The
    // empty last part is dropped, which leaves two description-pattern pairs, and the result is
    // "Tutti i file (*)" and "Pronostico (*.pro)".
    QStringList parti = filtro.split(QLatin1Char('|'));
    // The trailing "|" would leave an empty part. Dropping it keeps the parts in pairs.
    if (!parti.isEmpty() && parti.back().isEmpty())
        parti.removeLast();
    QStringList filtri;
    for (qsizetype i = 0; i < parti.size(); i += 2) {
        QString descrizione = parti[i].trimmed();
        QStringList modelli;
        // A description with no patterns after it gets "*".
        if (i + 1 < parti.size()) {
            for (QString m : parti[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                m = m.trimmed();
                if (m == QLatin1String("*.*"))
                    m = QStringLiteral("*");
                // Blank and repeated patterns are skipped, so each appears once in the brackets.
                if (!m.isEmpty() && !modelli.contains(m))
                    modelli << m;
            }
        }
        if (modelli.isEmpty())
            modelli << QStringLiteral("*");
        // The description carries its own patterns in brackets, as Windows
        // shows them; Qt reads the patterns from the brackets, so they are
        // written once, the Qt way.
        if (descrizione.endsWith(QLatin1Char(')'))) {
            const qsizetype aperta = descrizione.lastIndexOf(QLatin1Char('('));
            if (aperta >= 0)
                descrizione = descrizione.left(aperta).trimmed();
        }
        // A description that was only brackets becomes its own patterns. For example, "(*.pro)" is
        // stripped to nothing and ends up as "*.pro (*.pro)".
        if (descrizione.isEmpty())
            descrizione = modelli.join(QLatin1Char(' '));
        filtri << descrizione + QStringLiteral(" (") + modelli.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filtri;
}

QString cartellaDiPartenza(const QString &iniziale)
{
    const QString t = iniziale.trimmed();
    if (t.isEmpty())
        return QDir::homePath();
    // absolutePath resolves a relative text against the current folder before the climb.
    QString p = QDir::cleanPath(QDir(t).absolutePath());
    // The loop climbs one level at a time. For example, a missing "/dati/vecchio/x.pro" tries
    // "/dati/vecchio", then "/dati". Once path() returns the same text, the root is reached
    // without finding a folder, and the home folder is used.
    while (!QFileInfo(p).isDir()) {
        const QString su = QFileInfo(p).path();
        if (su == p)
            return QDir::homePath();
        p = su;
    }
    return p;
}

QPoint twipsInPixelSchermo(QPoint twips, double dpiX, double dpiY)
{
    // Each axis is converted at its own resolution, since horizontal and vertical dpi may differ.
    return QPoint(pixelDaTwips(twips.x(), dpiX), pixelDaTwips(twips.y(), dpiY));
}

std::unique_ptr<QMessageBox> creaMessaggio(QWidget *parent, const QString &testo, const QString &titolo, Icona icona,
                                           Pulsanti pulsanti, Risposta predefinito)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(titoloFinestra(titolo));
    // Plain text keeps a message holding "<" from being read as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(testo);
    box->setIcon(iconaQt(icona));
    switch (pulsanti) {
    case Pulsanti::OK:
        // Button texts are set explicitly, so they are Italian whatever Qt's own translation.
        box->addButton(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        break;
    case Pulsanti::SiNoAnnulla:
    case Pulsanti::SiNo:
        box->addButton(QMessageBox::Yes)->setText(QStringLiteral("&Sì"));
        box->addButton(QMessageBox::No)->setText(QStringLiteral("&No"));
        if (pulsanti == Pulsanti::SiNoAnnulla)
            box->addButton(QMessageBox::Cancel)->setText(QStringLiteral("&Annulla"));
        break;
    }
    QAbstractButton *def = box->button(pulsanteQt(predefinito));
    // When the requested default is not among the buttons (Si on an OK box), the first button
    // added becomes the default.
    box->setDefaultButton(qobject_cast<QPushButton *>(def ? def : box->buttons().value(0)));
    // Escape is bound to No for SiNo, Cancel for SiNoAnnulla and Ok for an OK box, matching what
    // rispostaMessaggio reports for an exit.
    box->setEscapeButton(box->button(pulsanteQt(rispostaDiUscita(pulsanti))));
    return box;
}

Risposta rispostaMessaggio(const QMessageBox &box, Pulsanti pulsanti)
{
    // A box closed without a standard button being clicked gives NoButton. It reaches the default
    // branch and gets the same answer as Escape.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return Risposta::OK;
    case QMessageBox::Yes:
        return Risposta::Si;
    case QMessageBox::No:
        return Risposta::No;
    case QMessageBox::Cancel:
        return Risposta::Annulla;
    default:
        return rispostaDiUscita(pulsanti);
    }
}

// ---------------------------------------------------------------- DialoghiQt

Risposta DialoghiQt::messaggio(const QString &testo, const QString &titolo, Icona icona, Pulsanti pulsanti,
                               Risposta predefinito)
{
    const PuntatoreNormale normale; // a command may be running under the busy pointer
    auto box = creaMessaggio(parent_, testo, titolo, icona, pulsanti, predefinito);
    box->exec();
    return rispostaMessaggio(*box, pulsanti);
}

std::optional<QString> DialoghiQt::input(const QString &prompt, const QString &titolo, const QString &predefinito,
                                         std::optional<QPoint> posizioneTwips)
{
    const PuntatoreNormale normale; // a command may be running under the busy pointer
    QDialog dlg(parent_);
    dlg.setWindowTitle(titoloFinestra(titolo));
    auto *etichetta = new QLabel(prompt, &dlg);
    etichetta->setWordWrap(true);
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *casella = new QLineEdit(predefinito, &dlg);
    // The default text is selected, so typing replaces it.
    casella->selectAll();
    auto *ok = new QPushButton(QStringLiteral("OK"), &dlg);
    ok->setDefault(true);
    auto *annulla = new QPushButton(QStringLiteral("Annulla"), &dlg);
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    QObject::connect(annulla, &QPushButton::clicked, &dlg, &QDialog::reject);

    auto *pulsanti = new QVBoxLayout;
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    pulsanti->addStretch();
    // The prompt and the column of buttons share the top row, and the text box spans both columns
    // below. Column 0 stretches, so extra width goes to the prompt and the box.
    auto *layout = new QGridLayout(&dlg);
    layout->addWidget(etichetta, 0, 0);
    layout->addLayout(pulsanti, 0, 1);
    layout->addWidget(casella, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    // The size is fixed in twips (6180 by 2280), like the folder chooser's.
    dlg.resize(twipsInPixel(parent_, 6180, 2280));
    casella->setFocus();

    if (posizioneTwips) {
        const QScreen *s = schermo(parent_);
        // The position is taken from the screen's own top-left corner, so on a secondary screen it
        // is offset by that screen's origin. Without a screen, (0,0) is used.
        const QPoint origine = s ? s->geometry().topLeft() : QPoint();
        dlg.move(origine
                 + twipsInPixelSchermo(*posizioneTwips, s ? s->logicalDotsPerInchX() : 96.0,
                                       s ? s->logicalDotsPerInchY() : 96.0));
    }
    // Annulla, Escape and the close box all reject, so any text typed is discarded.
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return casella->text();
}

std::unique_ptr<QFileDialog> creaDialogoFile(QWidget *parent, const RichiestaFile &r, bool salva)
{
    auto dlg = std::make_unique<QFileDialog>(parent, r.titolo);
    // The Qt dialog, not the platform's, is the one that has the child view named "treeView" whose
    // columns are adjusted below.
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    dlg->setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening requires an existing file; saving asks before overwriting one
    // (Qt's default for a save dialog).
    dlg->setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filtri = filtriQt(r.filtro);
    if (!filtri.isEmpty()) {
        dlg->setNameFilters(filtri);
        // filtroScelto is 1-based and clamped to the filters present. With two filters, 0 selects
        // the first and 5 selects the second.
        dlg->selectNameFilter(filtri.value(qBound(1, r.filtroScelto, int(filtri.size())) - 1));
    }
    QString estensione = r.estensione;
    // ".pro" and "pro" give the same default suffix.
    if (estensione.startsWith(QLatin1Char('.')))
        estensione.remove(0, 1);
    if (!estensione.isEmpty())
        dlg->setDefaultSuffix(estensione);
    if (!r.cartellaIniziale.isEmpty())
        dlg->setDirectory(cartellaDiPartenza(r.cartellaIniziale));
    if (!r.nomeIniziale.isEmpty() && !haCaratteriJolly(r.nomeIniziale))
        dlg->selectFile(r.nomeIniziale);
    // Size, kind and date take the width their texts need; the name has the rest.
    if (auto *vista = dlg->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *intestazione = vista->header();
        // With last-section stretch off, column 0 alone takes the width the other columns leave.
        intestazione->setStretchLastSection(false);
        intestazione->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < intestazione->count(); ++c)
            intestazione->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    return dlg;
}

std::optional<QString> DialoghiQt::dialogoFile(const RichiestaFile &r, bool salva)
{
    const PuntatoreNormale normale; // a command may be running under the busy pointer
    const auto dlg = creaDialogoFile(parent_, r, salva);
    if (dlg->exec() != QDialog::Accepted)
        return std::nullopt;
    // An accepted dialog with no selected file is also treated as cancelled.
    const QString scelto = dlg->selectedFiles().value(0);
    if (scelto.isEmpty())
        return std::nullopt;
    return scelto;
}

std::optional<QString> DialoghiQt::apriFile(const RichiestaFile &r)
{
    return dialogoFile(r, false);
}

std::optional<QString> DialoghiQt::salvaFile(const RichiestaFile &r)
{
    return dialogoFile(r, true);
}

std::optional<QString> DialoghiQt::scegliCartella(const QString &titolo, const QString &etichetta,
                                                  const QString &iniziale)
{
    const PuntatoreNormale normale; // a command may be running under the busy pointer
    DialogoCartella dlg(parent_, titolo, etichetta, iniziale);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    // Returns the highlighted folder, or the starting folder when the tree has no current item.
    return dlg.scelta();
}

} // namespace mb13
