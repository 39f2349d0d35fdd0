#pragma once
// The printer layer on Qt: documents drawn with QPainter on a QPrinter at
// high resolution, origin at the printable area. Every document is first a
// PDF file: on a machine with a printer it goes to that printer through the
// print system (CUPS) when it ends; on a machine without one it stays as the
// document itself in the folder "Stampe" beside the executable. A document
// thrown away leaves no file and reaches no printer.

#include "stampante.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace mb13 {

// The Qt font of a printer font: the same widths at every resolution, since
// the layouts count characters.
QFont fontStampa(const Carattere &c);

class DispositivoQt : public DispositivoStampa {
public:
    // `file`: the PDF file drawn. `stampante`: the printer that receives it
    // when it ends (the file is then removed); empty to keep the file.
    DispositivoQt(QString file, QString stampante = {});
    ~DispositivoQt() override;

    bool inizia(const QString &documento, const Impaginazione &imp) override;
    bool nuovaPagina(const Impaginazione &imp) override;
    bool fine() override;
    void annulla() override;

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

    QString file_;
    QString stampante_;
    QMarginsF margini_; // millimetres
    bool iniziato_ = false; // begun and not yet sent: annulla removes the file
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    double scala_ = 1; // device pixels per twip
    std::vector<std::unique_ptr<Font>> fonts_;
    const Font *trovato_ = nullptr; // the font last looked up
    const Font *ultimo_ = nullptr;  // the font last set on the painter
    std::optional<Colore> penna_;   // the text colour of the painter's pen, while it holds one
};

// The printers of this machine through Qt: the chosen printer is kept here.
class ImpiantoStampaQt : public ImpiantoStampa {
public:
    explicit ImpiantoStampaQt(QString cartellaStampe) : cartella_(std::move(cartellaStampe)) {}
    // The window over which the dialogs open.
    void setFinestra(QWidget *w) { finestra_ = w; }

    bool haStampante() const override;
    QString cartellaStampe() const override { return cartella_; }
    QString testoPannello() const override;
    bool dialogoStampa() override;
    bool impostaStampante() override;
    std::unique_ptr<DispositivoStampa> dispositivo(const QString &sistema, const QString &documento) override;

    // The printer that printing uses: the one chosen last, or the system's
    // default printer; empty without printers.
    QString nomeStampante() const;

private:
    bool sceltaStampante();
    QString cartella_;
    QString scelta_;
    QWidget *finestra_ = nullptr;
};

} // namespace mb13
