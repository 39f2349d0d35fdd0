#pragma once
// The printer layer on Qt: documents drawn with QPainter on a QPrinter at
// high resolution, origin at the printable area. Every document is first a
// PDF file: on a machine with a printer it goes to that printer through the
// print system (CUPS, its client program lp) when it ends; on a machine
// without one it stays as the document itself in the folder "Stampe" beside
// the executable. A document thrown away leaves no file and reaches no
// printer.
//
// The print server is asked what printers there are only at set times (the
// start, the printer set-up, before and after a document is sent), in the
// background and for a short time at most; in between the last answer
// stands. Qt's print dialog and its printer ask the server on the window's
// thread for as long as it takes: without an answer in time neither is made,
// so a server that does not answer never holds a window. While a question or
// a document's hand-over is waited for, the window's thread goes on with its
// timers and its painting; a click or a key meanwhile is thrown away.

#include "stampante.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QTemporaryDir;
class QWidget;

namespace mb13 {

// The printer that receives a document, as last known from the print server.
struct DestinazioneStampa {
    QString stampante; // empty: the PDF file is kept as the document
    int copie = 1;
    bool fascicola = true; // the copies of a document one after the other
    QPageSize carta;   // the paper set on the printer: the forms' paper
    QMarginsF margini; // its unprintable edges (mm), for the other documents
    // How long the server may take to answer a request for the document;
    // past it the job is cancelled as soon as the server tells its id.
    int limiteInvioMs = 30000;
};

// The requests the server did not answer in time, and the cancels of their
// jobs, not yet done: a job is handed over held and let go once confirmed,
// so a job not confirmed is cancelled by its id as soon as the server
// answers, and never prints.
int inviiDaAnnullare();

// The Qt font of a printer font: the same widths at every resolution, since
// the layouts count characters.
QFont fontStampa(const Carattere &c);

class DispositivoQt : public DispositivoStampa {
public:
    // `file`: the PDF file drawn. `destinazione`: the printer that receives
    // it when it ends (the file is then removed); none to keep the file.
    DispositivoQt(QString file, DestinazioneStampa destinazione = {});
    ~DispositivoQt() override;

    bool inizia(const QString &documento, const Impaginazione &imp) override;
    bool nuovaPagina(const Impaginazione &imp) override;
    bool fine() override;
    void annulla() override;
    QString causa() const override { return causa_; }

    QSizeF areaStampabile(const Impaginazione &imp) const override;
    MisureCarattere misure(const Carattere &c) override;
    double larghezza(const Carattere &c, const QString &testo) override;

    bool testo(QPointF in, const Carattere &c, Colore colore, const QString &testo) override;
    bool linea(QPointF da, QPointF a, const Tratto &t) override;
    bool rettangolo(const QRectF &r, const Tratto &t) override;
    bool cerchio(QPointF centro, double raggio, const Tratto &t) override;
    bool immagine(QPointF in, const QString &percorso) override;

private:
    struct Font {
        Carattere carattere;
        QFont font;
        QFontMetricsF metriche;
        MisureCarattere misure; // twips
    };
    const Font &font(const Carattere &c);
    double dev(double twips) const { return twips * scala_; }
    QPointF dev(QPointF twips) const { return twips * scala_; }
    void penna(const Tratto &t);
    QPageLayout impaginazione(const Impaginazione &imp) const;
    bool invia();
    // One request to the server through lp: answered, refused (causa_ says
    // why) or not answered in time (the request is then left to end, and the
    // job it names or queues is cancelled).
    enum class Risposta { Data, Rifiuto, Tarda };
    Risposta chiedi(const QStringList &argomenti, const QString &id = {});

    bool creaTemporaneo();
    bool consegnaPdf();

    QString file_;
    // What the printer writes: file_ on its way to a printer; for a PDF that
    // stays, a temporary file beside it that becomes file_ once whole on disk.
    QString scritto_;
    int fd_ = -1; // the temporary file, open until it is renamed
    QString stampante_;
    QMarginsF margini_; // millimetres
    DestinazioneStampa destinazione_;
    Impaginazione prima_; // the first page's: the job's paper
    QString causa_;
    QByteArray detto_;      // what lp said last
    bool iniziato_ = false; // begun and not yet sent: annulla removes the file
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    double scala_ = 1; // device pixels per twip
    std::vector<std::unique_ptr<Font>> fonts_;
    const Font *trovato_ = nullptr; // the font last looked up
    const Font *ultimo_ = nullptr;  // the font last set on the painter
    std::optional<Colore> penna_;   // the text colour of the painter's pen, while it holds one
    std::optional<Tratto> tratto_;  // the drawing style of the painter's pen and brush, while they hold one
};

// What the print server said when it was last asked.
struct StampantiNote {
    QStringList nomi;
    QString predefinita;
    // The printer that printing uses (the chosen one, else the default, else
    // the first): its paper and edges.
    QString inUso;
    QPageSize carta;
    QMarginsF margini;
};

// Asks the print server (CUPS_SERVER, else the machine's own); it may take
// as long as the server does.
StampantiNote interrogaStampanti(const QString &scelta);

// The printers of this machine through Qt: the chosen printer is kept here.
class ImpiantoStampaQt : public ImpiantoStampa {
public:
    explicit ImpiantoStampaQt(QString cartellaStampe);
    ~ImpiantoStampaQt() override;
    // The window over which the dialogs open.
    void setFinestra(QWidget *w) { finestra_ = w; }

    bool haStampante() const override;
    QString cartellaStampe() const override { return cartella_; }
    QString testoPannello() const override;
    bool dialogoStampa() override;
    QString motivoRifiuto() const override { return rifiuto_; }
    bool impostaStampante() override;
    std::unique_ptr<DispositivoStampa> dispositivo(const QString &sistema, const QString &documento) override;
    void lavoroFinito() override;

    // The printer that printing uses: the one chosen last, even when it has
    // been removed since (printing then refuses and names it: a form goes
    // only into the printer it was fed into), or the system's default
    // printer; empty without printers.
    QString nomeStampante() const;

    // Asks the print server again, waiting at most `limiteMs` (the limit set
    // when negative); without an answer by then the last one stands (and a
    // question still pending is not asked twice). False when no answer came.
    bool aggiorna(int limiteMs = -1);
    static constexpr int kLimiteServerMs = 2000;
    // The limit of the questions asked at set times; tests shorten it.
    void setLimiteServer(int ms) { limite_ = ms; }
    // How long the server may take to accept a document; tests shorten it.
    void setLimiteInvio(int ms) { limiteInvio_ = ms; }

    // What a print dialog chose: the printer and the copies of the next job.
    void scegli(const QString &stampante, int copie, bool fascicola = true);

private:
    struct Domanda;
    bool sceltaStampante(bool lavoro);
    // Whether the server answers a question asked now within the limit.
    bool rispondeOra();
    QString cartella_;
    QString scelta_;
    int copie_ = 1;
    bool fascicola_ = true;
    int limite_ = kLimiteServerMs;
    int limiteInvio_ = DestinazioneStampa{}.limiteInvioMs;
    QString rifiuto_;
    StampantiNote note_;
    std::shared_ptr<Domanda> domanda_;
    // Where the documents for a printer are drawn: a folder of this program's
    // own, so that no other program's document of the same name meets them.
    std::unique_ptr<QTemporaryDir> invii_;
    QWidget *finestra_ = nullptr;
};

} // namespace mb13
