#pragma once
// Data files of the program: one value per line, texts between double quotes
// (nothing escaped), numbers bare with "." as decimal point, CR LF line ends,
// Windows-1252. Readers also accept LF.

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace mb13 {

// A value that holds either a number or a text and remembers which.
class Valore {
public:
    Valore() : v_(0.0) {}
    Valore(double n) : v_(n) {}
    Valore(int n) : v_(double(n)) {}
    Valore(const QString &t) : v_(t) {}
    Valore(const char *t) : v_(QString::fromLatin1(t)) {}

    bool isNumero() const { return std::holds_alternative<double>(v_); }
    bool isTesto() const { return !isNumero(); }
    double numero() const; // a text gives its leading numeric part, 0 when none
    QString testo() const; // a number gives its number text, without blanks
    bool operator==(const Valore &o) const { return v_ == o.v_; }

private:
    std::variant<double, QString> v_;
};

namespace cp1252 {
QByteArray codifica(const QString &s); // characters outside the code page become '?'
QString decodifica(QByteArrayView b);
}

// Leading numeric part of a text ("12.7abc" -> 12.7, " 3" -> 3, "abc" -> 0),
// "." as decimal point.
double valoreNumerico(QStringView s);

// A number as written in data files: bare, "." as decimal point, no leading
// blank, no zero before the point of a value between -1 and 1.
QByteArray numeroPerFile(double n);

// Number text: a leading blank when not negative (" 12", "-3", " .5").
QString testoNumero(double n);

class ScrittoreDati {
public:
    void riservaRighe(qsizetype righe, qsizetype lunghezza) { buf_.reserve(righe * (lunghezza + 4)); }
    void testo(const QString &t);
    void testoAscii(const char *p, qsizetype n); // fast path for columns
    void numero(double n);
    void valore(const Valore &v);
    const QByteArray &dati() const { return buf_; }

private:
    QByteArray buf_;
};

// Reads values in order from the whole content of a file.
class LettoreDati {
public:
    explicit LettoreDati(QByteArray dati) : dati_(std::move(dati)) {}
    std::optional<Valore> prossimo();
    // Fast path for a quoted text of plain ASCII: the bytes between the quotes.
    std::optional<QByteArrayView> prossimoGrezzo();
    bool finito();

private:
    std::optional<QByteArrayView> riga();
    QByteArray dati_;
    qsizetype pos_ = 0;
};

struct EsitoFile {
    bool ok = true;
    QString errore; // the platform's description of what failed
};

// Writes the whole content atomically: the old file stays as it was unless the
// new one has been written completely.
EsitoFile salvaFileAtomico(const QString &percorso, const QByteArray &dati);
// Reads a whole file; nullopt with the reason in `errore` when it cannot.
std::optional<QByteArray> leggiFile(const QString &percorso, QString *errore = nullptr);

// A whole file of `n` quoted texts (the options, the table of teams): all of
// them, or nullopt with a message naming the file in `errore`.
std::optional<std::vector<QString>> leggiTesti(const QString &percorso, int n, QString &errore);
// Writes the texts as quoted lines, atomically; the message names the file.
EsitoFile scriviTesti(const QString &percorso, const std::vector<QString> &testi);

} // namespace mb13
