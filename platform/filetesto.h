#pragma once
// Data files of the program: one value per line, texts between double quotes
// (nothing escaped), numbers bare with "." as decimal point, CR LF line ends,
// Windows-1252. Readers also accept LF.

#include "esito.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <limits>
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
bool rappresentabile(const QString &s); // every character has its byte in the code page
}

// Leading numeric part of a text ("12.7abc" -> 12.7, " 3" -> 3, "abc" -> 0),
// "." as decimal point.
double valoreNumerico(QStringView s);

// The run of digits "0".."9" at the start of a text: how many there are and
// their value. A box may hold more digits than any integer type: the value
// stops at `tetto` instead of overflowing.
struct CifreIniziali {
    qsizetype quante = 0;
    qint64 valore = 0;
};
CifreIniziali cifreIniziali(QStringView s, qint64 tetto = std::numeric_limits<qint32>::max());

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

// The value of one line as it stands: the bytes between the quotes of a
// quoted text, the trimmed line otherwise.
QByteArrayView valoreGrezzo(QByteArrayView riga);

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

// The messages about a file, built here only, each naming the file.
namespace messaggioFile {
// A missing file of a system: the program's fixed message, the bracketed 53
// and the two blanks included, followed by the file it could not find.
QString nonTrovato(const QString &percorso);
QString nonLeggibile(const QString &percorso, const QString &motivo);
QString nonScrivibile(const QString &percorso, const QString &motivo);
QString nonValido(const QString &percorso, const QString &motivo);
} // namespace messaggioFile

// The reason of the last failed system call, in the platform's words.
QString motivoErrno(int numero);

// A write past the file-size limit of the process (ulimit -f) then fails
// with its reason (EFBIG) and the usual message, instead of the signal that
// would end the program without a word. Called once, before anything is
// written.
void scrittureOltreIlLimiteFalliscono();

// File names travel as the bytes the file system holds. A name that is not
// UTF-8 ("Caf\xe9.pro", written on a Latin-1 system) is decoded with each
// stray byte as a character of its own, U+DC80 plus the byte (a lone
// surrogate, never a character of a real name), so that encoding it again
// gives back the very bytes: the file listed is the file opened. Qt's own
// conversion turns the byte into U+FFFD, the name of no file, and its
// listings leave such a name out.
QString decodificaNome(QByteArrayView byte);
QByteArray codificaNome(const QString &nome);
// The names of the entries of `cartella` but its folders, decoded as above,
// sorted.
QStringList fileDellaCartella(const QString &cartella);
// Whether something is at the path (a link counts as what it points to).
bool esiste(const QString &percorso);

// The mark in the name of every working file the program makes beside a
// file of its own ("Opzioni.sys.~mb13-a1B2c3", "X.pro.~mb13-nuovo"): a name
// no user would give a file, so that whatever the program removes or rolls
// forward unasked is provably its own, and a user's "X.rsl.backup" or
// "X.pro.vecchio" is never taken for a leftover.
inline constexpr char kMarcaLavoro[] = ".~mb13-";
// The name of a working file of `percorso`: its name, the mark and `coda`.
QString percorsoLavoro(const QString &percorso, const QString &coda);
// The pattern of a working file made by mkostemp: the mark and six "X".
QByteArray modelloTemporaneo(const QString &percorso);

// Writes the whole content atomically: the old file stays as it was unless the
// new one has been written completely. The message names the file. A stop
// half way leaves the content in "<file>.~mb13-XXXXXX" (six letters or digits).
Esito salvaFileAtomico(const QString &percorso, const QByteArray &dati);
// Writes all of `dati` to an open file, and forces it to disk when `suDisco`;
// empty on success, else the reason in the platform's words.
QString scriviDescrittore(int fd, QByteArrayView dati, bool suDisco);
// Removes from `cartella` what atomic writes of the files `modelli` (names,
// or patterns such as "*.rsl") left when they were stopped half way: only
// names that carry the program's mark and six letters or digits after it.
void rimuoviResiduiAtomici(const QString &cartella, const QStringList &modelli);
// Forces a folder's entries (a rename, a removal) to disk.
void sincronizzaCartella(const QString &cartella);
// Reads a whole file. A file larger than `limite` bytes (when given) is
// refused without being read, and a file that cannot be held in memory is
// refused rather than ending the program. The message names the file.
Risultato<QByteArray> leggiFile(const QString &percorso, qint64 limite = -1);
// Opens a file for reading as leggiFile does: without waiting, refused unless
// it is a regular file no larger than `limite` (when given). The caller
// closes the descriptor. The message names the file.
Risultato<int> apriInLettura(const QString &percorso, qint64 limite = -1);
// The message of a file found larger (`dimensione`) than its `limite`.
QString messaggioTroppoGrande(const QString &percorso, qint64 dimensione, qint64 limite);

// The values of a data file read in order: exactly `n` of them. With
// `nienteDopo` a file holding more than `n` values is refused (trailing empty
// lines do not count). Texts are kept as they stand between the quotes
// (`grezzi`), or read as values (numbers bare, texts quoted). A file that
// starts with the UTF-8 byte-order mark was saved as UTF-8 by an editor and
// is decoded as such.
struct FormatoValori {
    int n = 0;
    qint64 limiteByte = -1;
    bool nienteDopo = false;
    bool grezzi = true;
};
Risultato<std::vector<Valore>> leggiValori(const QString &percorso, const FormatoValori &formato);

// A whole file of `n` quoted texts (the options, the table of teams), read
// with leggiValori; at most `limiteByte` bytes.
Risultato<std::vector<QString>> leggiTesti(const QString &percorso, int n, qint64 limiteByte);
// Writes the texts as quoted lines, atomically; the message names the file.
Esito scriviTesti(const QString &percorso, const std::vector<QString> &testi);

} // namespace mb13
