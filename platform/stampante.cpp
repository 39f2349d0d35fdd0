/*
 * Builds print errors and the message shown when printing fails, and drives a DispositivoStampa
 * through Stampante. The device's document is opened at the first output, every call is skipped
 * once an error is held, and text moves a cursor whose width is measured only when needed. The end
 * closes the document, or abandons it on error. It also names PDF files from user-given names so
 * that they fit the file system and take no existing name.
 */
#include "stampante.h"

#include "filetesto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <utility>

namespace mb13 {

Esito erroreStampa(int numero, const QString &descrizione)
{
    return Esito::numerato(numero, descrizione);
}

namespace {

const QString kErroreDellaStampante = QStringLiteral("Errore della stampante");

} // namespace

Esito erroreStampante(const QString &causa)
{
    // An empty cause gives the bare phrase; otherwise ": " joins it, the form stampaFallita looks
    // for.
    return erroreStampa(kErroreStampante,
                        causa.isEmpty() ? kErroreDellaStampante : kErroreDellaStampante + QStringLiteral(": ") + causa);
}

// Only an error made by erroreStampante is rewritten: the message shows its number, and a cause
// after ": " goes on a second line; any other error is returned unchanged.
Esito stampaFallita(const Esito &errore)
{
    if (errore.numero() != kErroreStampante || !errore.descrizione().startsWith(kErroreDellaStampante))
        return errore;
    const QString causa = errore.descrizione().mid(kErroreDellaStampante.size());
    QString t = QStringLiteral("Stampa fallita ! (%1)").arg(kErroreStampante);
    if (causa.startsWith(QStringLiteral(": ")))
        t += QLatin1Char('\n') + causa.mid(2);
    return Esito::fallito(t);
}

// Weighted mean of the widths of the blank and of a to z, divided by the sum of the weights, so
// the result is an average width of ordinary text in the callback's unit.
double larghezzaMediaPesata(const std::function<double(QChar)> &larghezza)
{
    // Occurrences in a thousand characters of text, a to z, then the blank.
    static constexpr std::array<int, 26> kPesi = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                                  56, 56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2};
    static constexpr int kPesoSpazio = 166;
    double somma = kPesoSpazio * larghezza(QLatin1Char(' '));
    int pesi = kPesoSpazio;
    for (int i = 0; i < 26; ++i) {
        somma += kPesi[std::size_t(i)] * larghezza(QChar(u'a' + i));
        pesi += kPesi[std::size_t(i)];
    }
    return somma / pesi;
}

// ---------------------------------------------------------------- Stampante

Stampante::Stampante(std::unique_ptr<DispositivoStampa> dispositivo) : d_(std::move(dispositivo)) {}

Stampante::~Stampante()
{
    // A document still open here belongs to a job that never finished it.
    annulla();
}

void Stampante::inizia(const QString &documento)
{
    documento_ = documento;
}

// The device's document is opened on the first drawing call, so a job that draws nothing never
// starts one; once an error is held, this returns false and nothing more is drawn.
bool Stampante::pronta()
{
    if (!esito_.ok())
        return false;
    if (!aperto_) {
        if (!d_->inizia(documento_, imp_)) {
            causa_ = d_->causa();
            esito_ = erroreStampante(causa_);
            return false;
        }
        aperto_ = true;
    }
    return true;
}

// Only the first failure is kept; later ones do not replace its cause.
void Stampante::esegui(bool riuscito)
{
    if (!riuscito && esito_.ok()) {
        causa_ = d_->causa();
        esito_ = erroreStampante(causa_);
    }
}

// A document closed cleanly clears aperto_, so the later annulla here and in the destructor does
// nothing; on any error the open document is abandoned and the first error returned.
Esito Stampante::fine()
{
    if (aperto_ && esito_.ok()) {
        esegui(d_->fine());
        if (esito_.ok())
            aperto_ = false;
    }
    if (!esito_.ok())
        annulla();
    return esito_;
}

void Stampante::annulla()
{
    if (aperto_)
        d_->annulla();
    aperto_ = false;
}

void Stampante::nuovaPagina()
{
    if (!pronta())
        return;
    esegui(d_->nuovaPagina(imp_));
    ++pagina_;
    // The cursor goes back to the top left and no text is left to measure.
    x_ = y_ = 0;
    pendente_.reset();
}

double Stampante::larghezzaStampabile() const
{
    return daTwips(d_->areaStampabile(imp_).width());
}

void Stampante::setCarattere(const QString &nome)
{
    car_.nome = nome;
    misureValide_ = false;
}

void Stampante::setDimensione(double punti)
{
    car_.dimensione = punti;
    misureValide_ = false;
}

void Stampante::setGrassetto(bool b)
{
    car_.grassetto = b;
    misureValide_ = false;
}

void Stampante::setCorsivo(bool b)
{
    car_.corsivo = b;
    misureValide_ = false;
}

const MisureCarattere &Stampante::misure()
{
    if (!misureValide_) {
        misure_ = d_->misure(car_);
        misureValide_ = true;
    }
    return misure_;
}

// The width of the last printed text is added only when the cursor is next needed, measured in the
// font it was printed in; a line break drops it unmeasured.
void Stampante::misuraPendente() const
{
    if (pendente_) {
        x_ += d_->larghezza(pendente_->carattere, pendente_->testo);
        pendente_.reset();
    }
}

void Stampante::stampa(const QString &testo)
{
    if (!pronta() || testo.isEmpty())
        return;
    misuraPendente();
    esegui(d_->testo(QPointF(x_, y_), car_, coloreTesto_, testo));
    // The font is stored with the text, because a font change before the next call must not alter
    // the width measured for this text.
    pendente_ = Pendente{testo, car_};
}

void Stampante::aCapo()
{
    if (!pronta())
        return;
    x_ = 0;
    pendente_.reset();
    // The line height is the current font's, fetched from the device only after a font change.
    y_ += misure().altezza;
}

void Stampante::tab(int colonna)
{
    if (!pronta())
        return;
    misuraPendente();
    // Columns count from 1, and anything below 1 counts as 1; e.g. column 3 with a unitaTab of 100
    // stands at 200.
    const double dove = std::max(0, colonna - 1) * misure().unitaTab;
    // A text that ends on the column, or a few twips past it (one font's
    // measures against another's), is not past it.
    if (x_ > dove + kTolleranzaTab)
        aCapo();
    // After a line break the text starts at the same column of the new line.
    x_ = dove;
}

double Stampante::larghezzaTesto(const QString &testo)
{
    return daTwips(d_->larghezza(car_, testo));
}

Tratto Stampante::trattoInTwips() const
{
    Tratto t = tratto_;
    t.spessore = inTwips(t.spessore);
    return t;
}

void Stampante::linea(QPointF da, QPointF a)
{
    if (pronta())
        esegui(d_->linea(inTwips(da), inTwips(a), trattoInTwips()));
}

void Stampante::rettangolo(QPointF da, QPointF a)
{
    if (pronta())
        esegui(d_->rettangolo(QRectF(inTwips(da), inTwips(a)).normalized(), trattoInTwips()));
}

void Stampante::cerchio(QPointF centro, double raggio)
{
    if (pronta())
        esegui(d_->cerchio(inTwips(centro), inTwips(raggio), trattoInTwips()));
}

void Stampante::immagine(QPointF in, const QString &percorso)
{
    if (pronta())
        esegui(d_->immagine(inTwips(in), percorso));
}

// ---------------------------------------------------------------- file names

QString percorsoPdf(const QString &cartella, const QString &sistema, const QString &documento,
                    const QDateTime &quando)
{
    // The names come from the user: only a plain file name may come out.
    // A byte of a name that is not UTF-8 (a lone surrogate, see
    // decodificaNome) is no character the PDF engine can name a file with.
    auto pulito = [](QString t) {
        static const QString kVietati = QStringLiteral("\\/:*?\"<>|");
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar c = t[i];
            // A high surrogate is whole when a low one follows, a low one when a high one
            // precedes; any other character counts as whole.
            const bool coppia = c.isHighSurrogate() ? i + 1 < t.size() && t[i + 1].isLowSurrogate()
                                                    : !c.isLowSurrogate() || (i > 0 && t[i - 1].isHighSurrogate());
            if (kVietati.contains(c) || c.unicode() < 32 || !coppia)
                t[i] = QLatin1Char('_');
        }
        // A name of blanks and dots alone becomes empty and is then left out of base().
        t = t.trimmed();
        while (t.startsWith(QLatin1Char('.')))
            t.remove(0, 1);
        return t;
    };
    // However long the system's name, the file's name fits the file system
    // (255 bytes), with room for a number, ".pdf" and a temporary suffix:
    // the system's name is shortened.
    constexpr qsizetype kByteNome = 200;
    const QString resto = pulito(documento);
    const QString ora = quando.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QString nomeSistema = pulito(sistema);
    const auto base = [&] {
        QStringList parti;
        // Empty parts are left out, so the time always ends the name; e.g. system "S" and an empty
        // document give "S - " and the time.
        for (const QString &p : {nomeSistema, resto}) {
            if (!p.isEmpty())
                parti << p;
        }
        parti << ora;
        return parti.join(QStringLiteral(" - "));
    };
    // Bytes are counted in the local file name encoding; the system's name loses one character at
    // a time, two for a surrogate pair, until the name fits or nothing of it is left.
    while (!nomeSistema.isEmpty() && QFile::encodeName(base()).size() > kByteNome) {
        nomeSistema.chop(nomeSistema.size() >= 2 && nomeSistema.back().isLowSurrogate() ? 2 : 1);
        nomeSistema = nomeSistema.trimmed();
    }
    const QDir dir(cartella);
    QString nome = base() + QStringLiteral(".pdf");
    // The first free name is taken: "X.pdf", then "X (2).pdf", "X (3).pdf" and so on.
    for (int n = 2; QFileInfo::exists(dir.filePath(nome)); ++n)
        nome = base() + QStringLiteral(" (%1).pdf").arg(n);
    return dir.filePath(nome);
}

} // namespace mb13
