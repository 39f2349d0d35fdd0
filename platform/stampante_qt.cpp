#include "stampante_qt.h"

#include "puntatore_qt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cmath>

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

// A PDF file has no unprintable edge; a printer's usual one keeps the pages
// as they come out of a printer.
const QMarginsF kMarginiPdf(5, 5, 5, 5);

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

DispositivoQt::DispositivoQt(QString file, QString stampante)
    : file_(std::move(file)), stampante_(std::move(stampante)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    sostituzioniFont();
    if (!stampante_.isEmpty()) {
        // The printer's own unprintable edges, as its driver states them.
        const QPrinter p(QPrinterInfo::printerInfo(stampante_), QPrinter::HighResolution);
        margini_ = p.pageLayout().margins(QPageLayout::Millimeter);
    }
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
    return QPageLayout(QPageSize(formatoQt(imp.formato)),
                       imp.orientamento == Orientamento::Orizzontale ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait,
                       stampante_.isEmpty() ? kMarginiPdf : margini_, QPageLayout::Millimeter);
}

bool DispositivoQt::inizia(const QString &documento, const Impaginazione &imp)
{
    if (!QDir().mkpath(QFileInfo(file_).absolutePath()))
        return false;
    printer_->setDocName(documento);
    printer_->setCreator(QCoreApplication::applicationName());
    printer_->setPageLayout(impaginazione(imp));
    iniziato_ = true;
    if (!painter_.begin(printer_.get()))
        return false;
    ultimo_ = nullptr;
    penna_.reset();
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
    return true;
}

bool DispositivoQt::fine()
{
    if (!painter_.isActive())
        return false;
    if (!painter_.end())
        return false;
    if (stampante_.isEmpty()) {
        iniziato_ = !QFileInfo::exists(file_);
        return !iniziato_;
    }
    // To the printer through the print system; the file was only the way there.
    const int esito = QProcess::execute(QStringLiteral("lp"), {QStringLiteral("-d"), stampante_, QStringLiteral("-t"),
                                                               printer_->docName(), file_});
    QFile::remove(file_);
    iniziato_ = false;
    return esito == 0;
}

void DispositivoQt::annulla()
{
    if (painter_.isActive())
        painter_.end();
    if (iniziato_)
        QFile::remove(file_);
    iniziato_ = false;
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
    }
    // The painter writes from the baseline; the layout places a text by the
    // top of its line.
    painter_.drawText(dev(QPointF(in.x(), in.y() + f.misure.ascesa)), testo);
    return true;
}

void DispositivoQt::penna(const Tratto &t)
{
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

bool ImpiantoStampaQt::haStampante() const
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString ImpiantoStampaQt::nomeStampante() const
{
    const QStringList nomi = QPrinterInfo::availablePrinterNames();
    if (nomi.isEmpty())
        return {};
    if (nomi.contains(scelta_))
        return scelta_;
    const QString predefinita = QPrinterInfo::defaultPrinterName();
    return predefinita.isEmpty() ? nomi.first() : predefinita;
}

QString ImpiantoStampaQt::testoPannello() const
{
    return haStampante() ? nomeStampante() : QDir::toNativeSeparators(cartella_);
}

bool ImpiantoStampaQt::sceltaStampante()
{
    if (!haStampante())
        return false;
    QPrinter printer(QPrinterInfo::printerInfo(nomeStampante()));
    QPrintDialog dlg(&printer, finestra_);
    // One whole document to one printer: no selection, no page range, no file.
    dlg.setOption(QAbstractPrintDialog::PrintToFile, false);
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    const PuntatoreNormale normale; // a command may be running under the busy pointer
    if (dlg.exec() != QDialog::Accepted)
        return false;
    scelta_ = printer.printerName();
    return true;
}

bool ImpiantoStampaQt::dialogoStampa()
{
    // Without a printer there is nothing to choose: the document becomes a file.
    return haStampante() ? sceltaStampante() : true;
}

bool ImpiantoStampaQt::impostaStampante()
{
    return sceltaStampante();
}

std::unique_ptr<DispositivoStampa> ImpiantoStampaQt::dispositivo(const QString &sistema, const QString &documento)
{
    const QDateTime adesso = QDateTime::currentDateTime();
    if (!haStampante())
        return std::make_unique<DispositivoQt>(percorsoPdf(cartella_, sistema, documento, adesso));
    const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return std::make_unique<DispositivoQt>(percorsoPdf(temp, sistema, documento, adesso), nomeStampante());
}

} // namespace mb13
