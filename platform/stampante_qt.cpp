#include "stampante_qt.h"

#include "filetesto.h"
#include "puntatore_qt.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QPointer>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace mb13 {

namespace {

// Where the machine has no Arial or Courier New, the fonts of the same
// metrics stand in for them, so that texts measure as the layouts expect.
void sostituzioniFont()
{
    static const bool fatto = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        return true;
    }();
    (void)fatto;
}

QPageSize::PageSizeId formatoQt(FormatoCarta f)
{
    switch (f) {
    case FormatoCarta::A3:
        return QPageSize::A3;
    case FormatoCarta::Letter:
        return QPageSize::Letter;
    case FormatoCarta::A4:
        break;
    }
    return QPageSize::A4;
}

const QString kServerMuto = QStringLiteral("il server di stampa non risponde");
// A job is handed over held, and let go once the server has said its id:
// a job the server did not confirm in time is still held when it answers,
// and is cancelled before it can print. Only a late let-go may print.
const QString kNonConfermata = QStringLiteral(
    "il server di stampa non ha confermato la stampa in tempo: resta ferma nella coda "
    "e viene annullata appena il server risponde, senza uscire");
const QString kForseStampata = QStringLiteral(
    "il server di stampa non ha confermato in tempo l'avvio della stampa: potrebbe uscire "
    "ugualmente, controllare la coda della stampante prima di ristamparla");

// A wait on the window's thread lets its events run, so that its windows
// repaint and its timers fire. Clicks, keys and a window closed by the user
// are thrown away rather than kept: kept, they would start something once
// the job is over, such as a second print of what was being printed.
class SenzaInput : public QObject {
public:
    SenzaInput() { QCoreApplication::instance()->installEventFilter(this); }
    ~SenzaInput() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
            return true;
        case QEvent::Close:
            return e->spontaneous();
        default:
            return false;
        }
    }
};

// Whether a wait here can let the window's events run: on the thread of the
// application's event loop only.
bool attesaConEventi()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Runs the events until `ciclo` is ended or `limiteMs` pass; false at the limit.
bool attendiCiclo(QEventLoop &ciclo, int limiteMs)
{
    bool scaduto = false;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &ciclo, [&] {
        scaduto = true;
        ciclo.quit();
    });
    limite.start(std::max(limiteMs, 0));
    const SenzaInput filtro;
    ciclo.exec();
    return !scaduto;
}

// The id of the job that lp queued, from what it said: "request id is
// A4-12 (1 file(s))", in the user's language; the id is the queue's name, a
// dash and the job's number. A user's instance of a queue ("A4/bozza") has
// the queue's jobs.
QString idLavoro(const QByteArray &detto, const QString &stampante)
{
    static const QString modello = QStringLiteral("(?:^|\\s)(%1-\\d+)(?:\\s|$)");
    const QString coda = stampante.section(QLatin1Char('/'), 0, 0);
    const QRegularExpression id(modello.arg(QRegularExpression::escape(coda)));
    return id.match(QString::fromLocal8Bit(detto)).captured(1);
}

// The requests the server did not answer in time, and the cancels of their
// jobs. Each lp is left to end: the server, once it answers, may still take
// the request whole; the job is then cancelled by its id.
class Ritardi : public QObject {
public:
    static Ritardi &tutti()
    {
        static QPointer<Ritardi> r;
        if (!r)
            r = new Ritardi(QCoreApplication::instance());
        return *r;
    }

    // `lp` asks for job `id` (a let-go), or queues a job and says its id.
    void affida(std::unique_ptr<QProcess> lp, const QString &stampante, const QString &id = {})
    {
        QProcess *p = lp.release();
        p->setParent(this);
        ++inSospeso_;
        connect(p, &QProcess::finished, this, [this, p, stampante, id] {
            const QString lavoro = id.isEmpty() && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0
                ? idLavoro(p->readAllStandardOutput(), stampante)
                : id;
            p->deleteLater();
            if (!lavoro.isEmpty())
                annulla(lavoro);
            --inSospeso_;
        });
    }

    void annulla(const QString &id)
    {
        auto *cancel = new QProcess(this);
        ++inSospeso_;
        connect(cancel, &QProcess::finished, this, [this, cancel] {
            --inSospeso_;
            cancel->deleteLater();
        });
        connect(cancel, &QProcess::errorOccurred, this, [this, cancel](QProcess::ProcessError e) {
            if (e != QProcess::FailedToStart)
                return;
            --inSospeso_;
            cancel->deleteLater();
        });
        cancel->start(QStringLiteral("cancel"), {id});
    }

    int inSospeso() const { return inSospeso_; }

private:
    using QObject::QObject;
    int inSospeso_ = 0;
};

// A PDF file has no unprintable edge; a printer's usual one keeps the pages
// as they come out of a printer.
const QMarginsF kMarginiPdf(5, 5, 5, 5);

// Whether a PDF file is whole: the offset after its last "startxref" points
// at its cross-reference table, which holds only when every byte written
// before it reached the file, and the file ends with "%%EOF".
bool pdfIntero(int fd)
{
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size < 16)
        return false;
    QByteArray coda(qsizetype(std::min<off_t>(st.st_size, 1024)), '\0');
    if (::pread(fd, coda.data(), size_t(coda.size()), st.st_size - coda.size()) != coda.size())
        return false;
    if (!coda.trimmed().endsWith("%%EOF"))
        return false;
    const qsizetype pos = coda.lastIndexOf("startxref");
    if (pos < 0)
        return false;
    bool ok = false;
    const qint64 xref = coda.mid(pos + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    char tabella[4] = {};
    return ok && xref >= 0 && xref + 4 <= st.st_size && ::pread(fd, tabella, 4, off_t(xref)) == 4
        && QByteArrayView(tabella, 4) == "xref";
}

} // namespace

// ---------------------------------------------------------------- DispositivoQt

QFont fontStampa(const Carattere &c)
{
    QFont f(c.nome);
    f.setPointSizeF(c.dimensione);
    f.setBold(c.grassetto);
    f.setItalic(c.corsivo);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

DispositivoQt::DispositivoQt(QString file, DestinazioneStampa destinazione)
    : file_(std::move(file)), scritto_(file_), stampante_(destinazione.stampante), margini_(destinazione.margini),
      destinazione_(std::move(destinazione)), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    sostituzioniFont();
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(file_);
    printer_->setFullPage(false);
    printer_->setPageLayout(impaginazione(Impaginazione{}));
    scala_ = printer_->resolution() / 1440.0;
}

DispositivoQt::~DispositivoQt()
{
    annulla();
}

QPageLayout DispositivoQt::impaginazione(const Impaginazione &imp) const
{
    if (imp.modulo) {
        // Without a printer, the PDF file's paper is the one the forms come on.
        const QPageSize carta = destinazione_.carta.isValid() ? destinazione_.carta : QPageSize(QPageSize::A4);
        return QPageLayout(carta, QPageLayout::Portrait,
                           QMarginsF(kMargineModulo, kMargineModulo, kMargineModulo, kMargineModulo),
                           QPageLayout::Millimeter);
    }
    return QPageLayout(QPageSize(formatoQt(imp.formato)),
                       imp.orientamento == Orientamento::Orizzontale ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait,
                       stampante_.isEmpty() ? kMarginiPdf : margini_, QPageLayout::Millimeter);
}

bool DispositivoQt::inizia(const QString &documento, const Impaginazione &imp)
{
    const QString cartella = QFileInfo(file_).absolutePath();
    errno = 0;
    if (!QDir().mkpath(cartella)) {
        causa_ = QDir::toNativeSeparators(cartella) + QStringLiteral(": ") + motivoErrno(errno ? errno : EACCES);
        return false;
    }
    if (stampante_.isEmpty() && !creaTemporaneo())
        return false;
    printer_->setDocName(documento);
    printer_->setCreator(QCoreApplication::applicationName());
    printer_->setPageLayout(impaginazione(imp));
    prima_ = imp;
    iniziato_ = true;
    if (!painter_.begin(printer_.get()))
        return false;
    ultimo_ = nullptr;
    penna_.reset();
    tratto_.reset();
    return true;
}

bool DispositivoQt::nuovaPagina(const Impaginazione &imp)
{
    printer_->setPageLayout(impaginazione(imp));
    if (!printer_->newPage())
        return false;
    // A new page may not carry the last page's pen, brush and font into its
    // content: set them again before the next drawing.
    painter_.setPen(QPen(Qt::black));
    painter_.setBrush(Qt::NoBrush);
    ultimo_ = nullptr;
    penna_.reset();
    tratto_.reset();
    return true;
}

bool DispositivoQt::fine()
{
    if (!painter_.isActive())
        return false;
    if (!painter_.end())
        return false;
    if (stampante_.isEmpty())
        return consegnaPdf();
    // To the printer through the print system; the file was only the way there.
    // Removed also when the server is late: an lp that has not read it yet
    // then fails, and one that has sent it has its job cancelled.
    const bool inviato = invia();
    QFile::remove(file_);
    iniziato_ = false;
    return inviato;
}

bool DispositivoQt::invia()
{
    const QPageLayout carta = impaginazione(prima_);
    QStringList argomenti{QStringLiteral("-d"), stampante_, QStringLiteral("-t"), printer_->docName(),
                          QStringLiteral("-o"), QStringLiteral("media=") + carta.pageSize().key()};
    if (destinazione_.copie > 1) {
        argomenti << QStringLiteral("-n") << QString::number(destinazione_.copie);
        if (destinazione_.fascicola)
            argomenti << QStringLiteral("-o") << QStringLiteral("collate=true");
    }
    // A form is the printer's own paper as it is: the server may not fit it
    // to another, which would move every mark.
    if (prima_.modulo)
        argomenti << QStringLiteral("-o") << QStringLiteral("print-scaling=none") << QStringLiteral("-o")
                  << QStringLiteral("fit-to-page=false");
    argomenti << QStringLiteral("-H") << QStringLiteral("hold") << file_;
    const Risposta accodato = chiedi(argomenti);
    if (accodato != Risposta::Data) {
        if (accodato == Risposta::Tarda)
            causa_ = kNonConfermata;
        return false;
    }
    const QString id = idLavoro(detto_, stampante_);
    // Without its id the job cannot be let go: it stays held, and never prints.
    if (id.isEmpty()) {
        causa_ = QStringLiteral("il server di stampa non ha detto il numero della stampa, che resta ferma nella coda");
        return false;
    }
    const Risposta avviato = chiedi({QStringLiteral("-i"), id, QStringLiteral("-H"), QStringLiteral("resume")}, id);
    if (avviato == Risposta::Data)
        return true;
    if (avviato == Risposta::Tarda)
        causa_ = kForseStampata;
    else if (attesaConEventi()) // still held: it goes from the queue
        Ritardi::tutti().annulla(id);
    else
        QProcess::startDetached(QStringLiteral("cancel"), {id});
    return false;
}

DispositivoQt::Risposta DispositivoQt::chiedi(const QStringList &argomenti, const QString &id)
{
    auto lp = std::make_unique<QProcess>();
    lp->start(QStringLiteral("lp"), argomenti);
    if (!lp->waitForStarted()) {
        causa_ = QStringLiteral("manca il programma lp, che invia le stampe alla stampante "
                                "(pacchetto cups-client)");
        return Risposta::Rifiuto;
    }
    if (!attesaConEventi()) {
        // Without the application's events nobody could wait for a late
        // answer: the request ends here.
        if (!lp->waitForFinished(destinazione_.limiteInvioMs)) {
            lp->kill();
            lp->waitForFinished();
            causa_ = kServerMuto;
            return Risposta::Rifiuto;
        }
    } else {
        QEventLoop ciclo;
        QObject::connect(lp.get(), &QProcess::finished, &ciclo, &QEventLoop::quit);
        if (!attendiCiclo(ciclo, destinazione_.limiteInvioMs) && lp->state() != QProcess::NotRunning) {
            Ritardi::tutti().affida(std::move(lp), stampante_, id);
            return Risposta::Tarda;
        }
    }
    detto_ = lp->readAllStandardOutput();
    if (lp->exitStatus() == QProcess::NormalExit && lp->exitCode() == 0)
        return Risposta::Data;
    const QString detto = QString::fromLocal8Bit(lp->readAllStandardError()).trimmed();
    causa_ = detto.isEmpty() ? QStringLiteral("lp ha terminato con il codice %1").arg(lp->exitCode())
                             : detto.section(QLatin1Char('\n'), 0, 0).trimmed();
    return Risposta::Rifiuto;
}

int inviiDaAnnullare()
{
    return attesaConEventi() ? Ritardi::tutti().inSospeso() : 0;
}

void DispositivoQt::annulla()
{
    if (painter_.isActive())
        painter_.end();
    if (iniziato_)
        QFile::remove(scritto_);
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    iniziato_ = false;
}

bool DispositivoQt::creaTemporaneo()
{
    // Created where nothing stands, so that the PDF is never written
    // through a link, nor seen under its name before it is whole.
    QByteArray nome = modelloTemporaneo(file_);
    fd_ = ::mkostemp(nome.data(), O_CLOEXEC);
    if (fd_ < 0) {
        causa_ = QDir::toNativeSeparators(QFileInfo(file_).absolutePath()) + QStringLiteral(": ") + motivoErrno(errno);
        return false;
    }
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    ::fchmod(fd_, 0666 & ~maschera);
    scritto_ = QFile::decodeName(nome);
    printer_->setOutputFileName(scritto_);
    return true;
}

bool DispositivoQt::consegnaPdf()
{
    // The painter does not tell a write that failed: the file is whole only
    // when its cross-reference table stands where its last line says.
    if (!pdfIntero(fd_)) {
        struct statvfs spazio {};
        const bool pieno = ::fstatvfs(fd_, &spazio) == 0 && spazio.f_bavail == 0;
        causa_ = pieno ? motivoErrno(ENOSPC) : QStringLiteral("il file PDF è incompleto");
    } else if (::fsync(fd_) != 0 || ::rename(QFile::encodeName(scritto_).constData(), QFile::encodeName(file_).constData()) != 0) {
        causa_ = motivoErrno(errno);
    } else {
        ::close(fd_);
        fd_ = -1;
        iniziato_ = false;
        sincronizzaCartella(QFileInfo(file_).absolutePath());
        return true;
    }
    annulla();
    return false;
}

QSizeF DispositivoQt::areaStampabile(const Impaginazione &imp) const
{
    return impaginazione(imp).paintRect(QPageLayout::Point).size() * kTwipsPunto;
}

const DispositivoQt::Font &DispositivoQt::font(const Carattere &c)
{
    // Texts come in long runs of one font: the last one found is asked first.
    if (trovato_ && trovato_->carattere == c)
        return *trovato_;
    for (const std::unique_ptr<Font> &f : fonts_) {
        if (f->carattere == c)
            return *(trovato_ = f.get());
    }
    const QFont f = fontStampa(c);
    auto v = std::make_unique<Font>(Font{c, f, QFontMetricsF(f, printer_.get()), {}});
    const QFontMetricsF &fm = v->metriche;
    v->misure.ascesa = fm.ascent() / scala_;
    v->misure.altezza = fm.height() / scala_;
    v->misure.unitaTab = larghezzaMediaPesata([&fm](QChar ch) { return fm.horizontalAdvance(ch); }) / scala_;
    fonts_.push_back(std::move(v));
    return *(trovato_ = fonts_.back().get());
}

MisureCarattere DispositivoQt::misure(const Carattere &c)
{
    return font(c).misure;
}

double DispositivoQt::larghezza(const Carattere &c, const QString &testo)
{
    if (testo.isEmpty())
        return 0;
    return font(c).metriche.horizontalAdvance(testo) / scala_;
}

bool DispositivoQt::testo(QPointF in, const Carattere &c, Colore colore, const QString &testo)
{
    if (!painter_.isActive())
        return false;
    const Font &f = font(c);
    if (ultimo_ != &f) {
        painter_.setFont(f.font);
        ultimo_ = &f;
    }
    if (!penna_ || *penna_ != colore) {
        painter_.setPen(QColor::fromRgb(colore));
        penna_ = colore;
        tratto_.reset();
    }
    // The painter writes from the baseline; the layout places a text by the
    // top of its line.
    painter_.drawText(dev(QPointF(in.x(), in.y() + f.misure.ascesa)), testo);
    return true;
}

void DispositivoQt::penna(const Tratto &t)
{
    // A coupon draws its marks in one style: setting the pen and the brush
    // for each of them costs the PDF engine more than the marks.
    if (tratto_ && *tratto_ == t)
        return;
    tratto_ = t;
    QPen p(QColor::fromRgb(t.colore));
    p.setWidthF(dev(t.spessore));
    p.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(p);
    penna_.reset();
    painter_.setBrush(t.pieno ? QBrush(QColor::fromRgb(t.riempimento)) : QBrush(Qt::NoBrush));
}

bool DispositivoQt::linea(QPointF da, QPointF a, const Tratto &t)
{
    if (!painter_.isActive())
        return false;
    penna(t);
    painter_.drawLine(dev(da), dev(a));
    return true;
}

bool DispositivoQt::rettangolo(const QRectF &r, const Tratto &t)
{
    if (!painter_.isActive())
        return false;
    penna(t);
    const double meta = dev(t.spessore) / 2;
    painter_.drawRect(QRectF(dev(r.topLeft()), dev(r.bottomRight())).adjusted(meta, meta, -meta, -meta));
    return true;
}

bool DispositivoQt::cerchio(QPointF centro, double raggio, const Tratto &t)
{
    if (!painter_.isActive())
        return false;
    penna(t);
    // The pen stays inside the circle: its outer edge is the radius.
    const double r = std::max(0.0, dev(raggio) - dev(t.spessore) / 2);
    painter_.drawEllipse(dev(centro), r, r);
    return true;
}

bool DispositivoQt::immagine(QPointF in, const QString &percorso)
{
    if (!painter_.isActive())
        return false;
    const QImage img(percorso);
    if (img.isNull())
        return false;
    const double s = printer_->resolution() / 96.0;
    painter_.drawImage(QRectF(dev(in), QSizeF(img.width() * s, img.height() * s)), img);
    return true;
}

// ---------------------------------------------------------------- ImpiantoStampaQt

namespace {

// A document that cannot begin, for the reason given: it measures as a
// plain device would, so that a job lays out its first page before it fails.
class DispositivoRifiutato : public DispositivoStampa {
public:
    explicit DispositivoRifiutato(QString causa) : causa_(std::move(causa)) {}

    bool inizia(const QString &, const Impaginazione &) override { return false; }
    bool nuovaPagina(const Impaginazione &) override { return false; }
    bool fine() override { return false; }
    void annulla() override {}
    QString causa() const override { return causa_; }

    QSizeF areaStampabile(const Impaginazione &imp) const override
    {
        const QSizeF mm = QPageSize(formatoQt(imp.formato)).size(QPageSize::Millimeter);
        const QSizeF carta = imp.orientamento == Orientamento::Orizzontale ? mm.transposed() : mm;
        return carta * kTwipsMm;
    }
    MisureCarattere misure(const Carattere &c) override
    {
        return {c.dimensione * kTwipsPunto, c.dimensione * kTwipsPunto * 1.2, c.dimensione * kTwipsPunto * 0.5};
    }
    double larghezza(const Carattere &c, const QString &testo) override
    {
        return double(testo.size()) * c.dimensione * kTwipsPunto * 0.5;
    }
    bool testo(QPointF, const Carattere &, Colore, const QString &) override { return false; }
    bool linea(QPointF, QPointF, const Tratto &) override { return false; }
    bool rettangolo(const QRectF &, const Tratto &) override { return false; }
    bool cerchio(QPointF, double, const Tratto &) override { return false; }
    bool immagine(QPointF, const QString &) override { return false; }

private:
    QString causa_;
};

// Qt's print dialog offers more than a job here takes: of a job, the
// printer, the number of copies and whether they are collated; of the
// printer set-up, the printer alone. The rest (a page range, the page order, duplex and colour, the
// printer's properties) would be chosen and then dropped. The dialog sets
// its parts again each time it is shown (on a CUPS printer the page range
// comes back, for the server to select pages), so they are hidden after.
class DialogoStampante : public QPrintDialog {
public:
    DialogoStampante(QPrinter *printer, QWidget *padre, bool lavoro) : QPrintDialog(printer, padre), lavoro_(lavoro)
    {
        setOption(PrintToFile, false);
        setOption(PrintSelection, false);
        setOption(PrintPageRange, false);
        setOption(PrintCurrentPage, false);
        setOption(PrintShowPageSize, false);
        if (!lavoro_)
            setWindowTitle(QStringLiteral("Imposta Stampante"));
    }

    void setVisible(bool visibile) override
    {
        QPrintDialog::setVisible(visibile);
        if (visibile)
            adatta();
    }

private:
    void nascondi(const char *nome)
    {
        if (auto *w = findChild<QWidget *>(QLatin1String(nome)))
            w->hide();
    }

    void adatta()
    {
        nascondi("gbPrintRange");
        nascondi("reverse");
        auto *schede = findChild<QTabWidget *>(QStringLiteral("tabs"));
        if (auto *opzioni = findChild<QWidget *>(QStringLiteral("optionsTab")); schede && opzioni)
            schede->setTabVisible(schede->indexOf(opzioni), false);
        if (lavoro_)
            return;
        // Nothing below the printer is left: neither the options nor their button.
        nascondi("QPrintSettingsOutput");
        if (auto *pulsanti = findChild<QDialogButtonBox *>()) {
            for (QAbstractButton *b : pulsanti->buttons()) {
                if (pulsanti->buttonRole(b) == QDialogButtonBox::AcceptRole)
                    b->setText(QStringLiteral("OK"));
                else if (pulsanti->buttonRole(b) == QDialogButtonBox::ResetRole)
                    b->hide();
            }
        }
    }

    bool lavoro_;
};

QString inUsoTra(const QStringList &nomi, const QString &predefinita, const QString &scelta)
{
    if (nomi.isEmpty())
        return {};
    if (nomi.contains(scelta))
        return scelta;
    return predefinita.isEmpty() ? nomi.first() : predefinita;
}

} // namespace

StampantiNote interrogaStampanti(const QString &scelta)
{
    StampantiNote n;
    n.nomi = QPrinterInfo::availablePrinterNames();
    n.predefinita = QPrinterInfo::defaultPrinterName();
    n.inUso = inUsoTra(n.nomi, n.predefinita, scelta);
    if (!n.inUso.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(n.inUso);
        n.carta = info.defaultPageSize();
        // The printer's own unprintable edges, as its driver states them.
        const QPrinter p(info, QPrinter::HighResolution);
        n.margini = p.pageLayout().margins(QPageLayout::Millimeter);
    }
    return n;
}

struct ImpiantoStampaQt::Domanda {
    std::mutex m;
    std::condition_variable pronta;
    std::optional<StampantiNote> risposta;
    // The waits on the window's thread, ended when the answer comes.
    std::vector<QEventLoop *> cicli;
};

ImpiantoStampaQt::ImpiantoStampaQt(QString cartellaStampe) : cartella_(std::move(cartellaStampe)) {}

ImpiantoStampaQt::~ImpiantoStampaQt() = default;

bool ImpiantoStampaQt::aggiorna(int limiteMs)
{
    if (limiteMs < 0)
        limiteMs = limite_;
    // The question runs on a thread of its own, which a server that does not
    // answer may keep as long as it likes: it is left behind, and its answer
    // is taken the next time.
    if (!domanda_) {
        domanda_ = std::make_shared<Domanda>();
        std::thread([d = domanda_, scelta = scelta_] {
            StampantiNote n = interrogaStampanti(scelta);
            const std::lock_guard blocco(d->m);
            d->risposta = std::move(n);
            d->pronta.notify_all();
            for (QEventLoop *c : d->cicli)
                QMetaObject::invokeMethod(c, &QEventLoop::quit, Qt::QueuedConnection);
        }).detach();
    }
    const std::shared_ptr<Domanda> d = domanda_;
    if (attesaConEventi()) {
        QEventLoop ciclo;
        bool attesa = false;
        {
            const std::lock_guard blocco(d->m);
            attesa = !d->risposta;
            if (attesa)
                d->cicli.push_back(&ciclo);
        }
        if (attesa)
            attendiCiclo(ciclo, limiteMs);
        const std::lock_guard blocco(d->m);
        std::erase(d->cicli, &ciclo);
    }
    std::unique_lock blocco(d->m);
    if (!d->pronta.wait_for(blocco, std::chrono::milliseconds(attesaConEventi() ? 0 : limiteMs),
                            [&d] { return d->risposta.has_value(); }))
        return false;
    // A wait that this one interrupted (a timer of a window asked too) may
    // have taken the answer already.
    if (domanda_ != d)
        return true;
    note_ = std::move(*d->risposta);
    domanda_.reset();
    cambiato();
    return true;
}

bool ImpiantoStampaQt::rispondeOra()
{
    // A question left pending that is answered now answers for the time it
    // was asked: the server may have given up on it and still be silent.
    const bool pendente = domanda_ != nullptr;
    if (!aggiorna())
        return false;
    return !pendente || aggiorna();
}

bool ImpiantoStampaQt::haStampante() const
{
    return !note_.nomi.isEmpty();
}

QString ImpiantoStampaQt::nomeStampante() const
{
    return scelta_.isEmpty() ? inUsoTra(note_.nomi, note_.predefinita, scelta_) : scelta_;
}

QString ImpiantoStampaQt::testoPannello() const
{
    return haStampante() || !scelta_.isEmpty() ? nomeStampante() : QDir::toNativeSeparators(cartella_);
}

void ImpiantoStampaQt::scegli(const QString &stampante, int copie, bool fascicola)
{
    const bool altra = stampante != scelta_;
    scelta_ = stampante;
    copie_ = std::max(copie, 1);
    fascicola_ = fascicola;
    // The paper of the printer chosen is what its forms print on.
    if (altra)
        aggiorna();
}

bool ImpiantoStampaQt::sceltaStampante(bool lavoro)
{
    rifiuto_.clear();
    if (!haStampante())
        return false;
    // The dialog lists the printers asking the server on this thread.
    if (!rispondeOra()) {
        rifiuto_ = kServerMuto;
        return false;
    }
    QPrinter printer(QPrinterInfo::printerInfo(inUsoTra(note_.nomi, note_.predefinita, scelta_)));
    DialogoStampante dlg(&printer, finestra_, lavoro);
    const PuntatoreNormale normale; // a command may be running under the busy pointer
    if (dlg.exec() != QDialog::Accepted)
        return false;
    scegli(printer.printerName(), lavoro ? printer.copyCount() : 1, printer.collateCopies());
    return true;
}

bool ImpiantoStampaQt::dialogoStampa()
{
    // Without a printer there is nothing to choose: the document becomes a file.
    if (!haStampante())
        return true;
    copie_ = 1;
    return sceltaStampante(true);
}

bool ImpiantoStampaQt::impostaStampante()
{
    const bool scelta = sceltaStampante(false);
    // A server that did not answer before the dialog is not waited for twice.
    if (rifiuto_.isEmpty() && aggiorna() && !haStampante() && !scelta_.isEmpty()) {
        // Chosen again with nothing to choose from: the documents become files.
        scelta_.clear();
        cambiato();
    }
    return scelta;
}

void ImpiantoStampaQt::lavoroFinito()
{
    copie_ = 1;
    aggiorna();
}

std::unique_ptr<DispositivoStampa> ImpiantoStampaQt::dispositivo(const QString &sistema, const QString &documento)
{
    const QDateTime adesso = QDateTime::currentDateTime();
    // The document's printer (a QPrinter) asks the server on this thread:
    // it is made only on an answer, which also tells a printer removed.
    if ((haStampante() || !scelta_.isEmpty()) && !rispondeOra())
        return std::make_unique<DispositivoRifiutato>(kServerMuto);
    // The printer chosen is where the forms were fed: none other stands in for it.
    if (!scelta_.isEmpty() && !note_.nomi.contains(scelta_))
        return std::make_unique<DispositivoRifiutato>(
            QStringLiteral("la stampante %1 non è più installata: sceglierne un'altra con Imposta Stampante")
                .arg(scelta_));
    if (!haStampante())
        return std::make_unique<DispositivoQt>(percorsoPdf(cartella_, sistema, documento, adesso));
    DestinazioneStampa d;
    d.stampante = nomeStampante();
    d.copie = copie_;
    d.fascicola = fascicola_;
    d.limiteInvioMs = limiteInvio_;
    if (note_.inUso == d.stampante) {
        d.carta = note_.carta;
        d.margini = note_.margini;
    }
    if (!invii_)
        invii_ = std::make_unique<QTemporaryDir>();
    return std::make_unique<DispositivoQt>(percorsoPdf(invii_->path(), sistema, documento, adesso), std::move(d));
}

} // namespace mb13
