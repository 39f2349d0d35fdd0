#pragma once
// The printer as the print jobs use it, in the manner of a page printer: a
// current position, a current font, text placed by its top-left corner that
// continues the line or ends it, tab columns, lines, boxes, circles, pictures
// and pages. Stampante keeps that state and the layout; a DispositivoStampa
// draws on real paper, in a PDF file or in a record for tests.
//
// Failures are sticky: the first failing operation turns the document's
// result into the printer-failure error and every later operation does
// nothing, so a job writes its pages without testing each call and looks at
// ok() where it can stop early (after a line, a band, a page).

#include "esito.h"

#include <QDateTime>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace mb13 {

// The printer error of the print jobs' messages.
inline constexpr int kErroreStampante = 482;
// "Errore 482 (Errore della stampante)": "Errore", the number as a number
// text and the description in brackets, with the critical icon.
Esito erroreStampa(int numero, const QString &descrizione);
// With the device's cause when it told one: "Errore 482 (Errore della
// stampante: No space left on device)".
Esito erroreStampante(const QString &causa = {});
// A failure as the coupons and the final-results page tell it: the printer
// error becomes "Stampa fallita ! (482)" with its cause on a line of its own; any other
// stays as it is.
Esito stampaFallita(const Esito &errore);

// Twips per millimetre and per point.
inline constexpr double kTwipsMm = 1440.0 / 25.4;
inline constexpr double kTwipsPunto = 20.0;
// How far (twips) a line may already reach past a tab column and still
// stay on its line.
inline constexpr double kTolleranzaTab = 10.0;

enum class ScalaStampa { Twips, Millimetri };
enum class Orientamento { Verticale, Orizzontale };
enum class FormatoCarta { A4, A3, Letter };
// 0xRRGGBB.
using Colore = quint32;

struct Carattere {
    QString nome = QStringLiteral("Arial");
    double dimensione = 10; // points
    bool grassetto = false;
    bool corsivo = false;
    bool operator==(const Carattere &) const = default;
};

// How lines, boxes and circles are drawn. The width is in twips; the pen
// stays inside the shape (boxes and circles), as the coupon marks need.
struct Tratto {
    Colore colore = 0;
    double spessore = 0; // 0: the thinnest line the device draws
    bool pieno = false;  // the shape filled with the fill colour
    Colore riempimento = 0;
    bool operator==(const Tratto &) const = default;
};

struct Impaginazione {
    FormatoCarta formato = FormatoCarta::A4;
    Orientamento orientamento = Orientamento::Verticale;
    // A pre-printed form fed by hand (the coupons): the printer's own paper as
    // it is set, printed at its size, with the origin kMargineModulo from the
    // paper's corner, so that a mark lands at the same millimetres on every
    // printer and in the PDF file. `formato` does not count then.
    bool modulo = false;
};

// The origin of a form, from the paper's top-left corner (mm).
inline constexpr double kMargineModulo = 5.0;

// A font's measures on the device, in twips.
struct MisureCarattere {
    double ascesa = 0;   // from the top of the line to the baseline
    double altezza = 0;  // the line height
    double unitaTab = 0; // the width of one tab column
};

// Where a document is drawn. Positions are twips from the top-left corner of
// the printable area. Every drawing operation returns false when it failed.
class DispositivoStampa {
public:
    virtual ~DispositivoStampa() = default;
    // Opens the document on its first page; `documento` names it.
    virtual bool inizia(const QString &documento, const Impaginazione &imp) = 0;
    virtual bool nuovaPagina(const Impaginazione &imp) = 0;
    // Sends the pages.
    virtual bool fine() = 0;
    // Throws the document away: nothing of it is printed or kept.
    virtual void annulla() = 0;
    // Why the last operation failed, when the device can say it.
    virtual QString causa() const { return {}; }

    virtual QSizeF areaStampabile(const Impaginazione &imp) const = 0;
    virtual MisureCarattere misure(const Carattere &c) = 0;
    virtual double larghezza(const Carattere &c, const QString &testo) = 0;

    // `in` is the top-left corner of the text's line; the device puts the
    // baseline at the font's ascent below it.
    virtual bool testo(QPointF in, const Carattere &c, Colore colore, const QString &testo) = 0;
    virtual bool linea(QPointF da, QPointF a, const Tratto &t) = 0;
    virtual bool rettangolo(const QRectF &r, const Tratto &t) = 0;
    virtual bool cerchio(QPointF centro, double raggio, const Tratto &t) = 0;
    // A picture at its own size (96 pixels an inch), top-left corner at `in`.
    virtual bool immagine(QPointF in, const QString &percorso) = 0;
};

// The average width of a text character from the widths of the lowercase
// letters and the blank, each weighted by how often it occurs in text (the
// weights fonts use for their average character width). The widest glyphs of
// a large font (accents, symbols) do not count, so tab columns stay close.
double larghezzaMediaPesata(const std::function<double(QChar)> &larghezza);

// One document on one device.
class Stampante {
public:
    explicit Stampante(std::unique_ptr<DispositivoStampa> dispositivo);
    ~Stampante();
    Stampante(const Stampante &) = delete;
    Stampante &operator=(const Stampante &) = delete;

    // Names the document. The device opens it at the first output, as a page
    // printer does: a job that prints nothing leaves nothing.
    void inizia(const QString &documento);
    // Ends the document and sends its pages; the document's result.
    Esito fine();
    // Throws the document away (a failed job); nothing when it is closed.
    void annulla();
    bool ok() const { return esito_.ok(); }
    const Esito &esito() const { return esito_; }
    // What the device said of the failure; empty when it said nothing.
    const QString &causa() const { return causa_; }

    // ---- pages
    void nuovaPagina();
    int pagina() const { return pagina_; } // from 1
    void setOrientamento(Orientamento o) { imp_.orientamento = o; }
    void setFormato(FormatoCarta f) { imp_.formato = f; }
    void setModulo(bool m) { imp_.modulo = m; }
    // The printable width in the current scale.
    double larghezzaStampabile() const;

    // ---- scale and position (current scale, from the printable area's corner)
    void setScala(ScalaStampa s) { scala_ = s; }
    double x() const
    {
        misuraPendente();
        return daTwips(x_);
    }
    double y() const { return daTwips(y_); }
    void setX(double x)
    {
        x_ = inTwips(x);
        pendente_.reset();
    }
    void setY(double y) { y_ = inTwips(y); }

    // ---- text
    void setCarattere(const QString &nome);
    void setDimensione(double punti);
    void setGrassetto(bool b);
    void setCorsivo(bool b);
    const Carattere &carattere() const { return car_; }
    void setColoreTesto(Colore c) { coloreTesto_ = c; }
    // The text at the current position; the line continues after it.
    void stampa(const QString &testo);
    // Ends the line: back to the left edge, one line of the current font down.
    void aCapo();
    void riga(const QString &testo)
    {
        stampa(testo);
        aCapo();
    }
    // Moves to tab column n (from 1, in units of the current font's average
    // character width); to the next line first when the line is already past it.
    void tab(int colonna);
    double larghezzaTesto(const QString &testo);

    // ---- drawing (current scale)
    void setTratto(const Tratto &t) { tratto_ = t; }
    const Tratto &tratto() const { return tratto_; }
    void linea(QPointF da, QPointF a);
    void rettangolo(QPointF da, QPointF a);
    void cerchio(QPointF centro, double raggio);
    void immagine(QPointF in, const QString &percorso);

private:
    double inTwips(double v) const { return scala_ == ScalaStampa::Millimetri ? v * kTwipsMm : v; }
    double daTwips(double v) const { return scala_ == ScalaStampa::Millimetri ? v / kTwipsMm : v; }
    QPointF inTwips(QPointF p) const { return {inTwips(p.x()), inTwips(p.y())}; }
    Tratto trattoInTwips() const;
    const MisureCarattere &misure();
    // Moves x_ past the text printed last.
    void misuraPendente() const;
    // Opens the device's document before the first output; false after a failure.
    bool pronta();
    void esegui(bool riuscito);

    std::unique_ptr<DispositivoStampa> d_;
    QString documento_;
    bool aperto_ = false;
    Esito esito_;
    QString causa_;
    Impaginazione imp_;
    int pagina_ = 1;
    ScalaStampa scala_ = ScalaStampa::Twips;
    // Twips. x_ stops before the text printed last until a position after
    // it is needed: most texts end their line, and measuring them all was a
    // large part of a listing's time.
    mutable double x_ = 0;
    double y_ = 0;
    struct Pendente {
        QString testo;
        Carattere carattere;
    };
    mutable std::optional<Pendente> pendente_;
    Carattere car_;
    bool misureValide_ = false;
    MisureCarattere misure_;
    Colore coloreTesto_ = 0;
    Tratto tratto_;
};

// The printers of the machine, the chosen one and the dialogs that choose it.
class ImpiantoStampa {
public:
    virtual ~ImpiantoStampa() = default;
    // Whether the machine has a printer; without one, documents become PDF
    // files in cartellaStampe().
    virtual bool haStampante() const = 0;
    virtual QString cartellaStampe() const = 0;
    // What the status bar's printer panel shows: the printer that printing
    // uses, or the folder of the PDF files.
    virtual QString testoPannello() const = 0;
    // The print dialog of a job; its choice (the printer and the number of
    // copies) is what the job prints with. False when cancelled, or when it
    // could not open (motivoRifiuto() then says why). Skipped (true) without
    // a printer.
    virtual bool dialogoStampa() = 0;
    // Why the last dialog did not open; empty when the user cancelled it.
    virtual QString motivoRifiuto() const { return {}; }
    // The printer set-up: the printer and its set-up, nothing of a job;
    // false when cancelled or when there is no printer.
    virtual bool impostaStampante() = 0;
    // Where a document of system `sistema` called `documento` is drawn.
    virtual std::unique_ptr<DispositivoStampa> dispositivo(const QString &sistema, const QString &documento) = 0;
    // A job has ended, printed or not: what its dialog chose is done with,
    // and the printers may have changed (one refused, one removed).
    virtual void lavoroFinito() {}

    // Who shows the printers is told each time the print server has said
    // anew what they are, whichever window's job asked it.
    void setAlCambio(std::function<void()> f) { alCambio_ = std::move(f); }

protected:
    void cambiato()
    {
        if (alCambio_)
            alCambio_();
    }

private:
    std::function<void()> alCambio_;
};

// The name of a document's PDF file: the system, the document and the time,
// with the characters that a file name cannot hold replaced; a number is
// added when a file of that name is already in `cartella`.
QString percorsoPdf(const QString &cartella, const QString &sistema, const QString &documento,
                    const QDateTime &quando);

} // namespace mb13
