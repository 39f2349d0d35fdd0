/*
 * Reads and writes the program's line-per-value data files, converting text to and from the
 * Windows-1252 code page with the kAlti table for bytes 0x80..0x9F. It also maps file names to and
 * from their exact file-system bytes, so a name that is not valid UTF-8 still reaches the same
 * file. Saves write a working file beside the target and rename it over the target, with fsync on
 * the file and its folder. Reads open without blocking, accept only regular files and stop reading
 * as soon as the content passes a byte limit. leggiValori ties these together: leggiFile supplies
 * the bytes, LettoreDati splits them into lines, and Valore holds each result.
 */
#include "filetesto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cmath>
#include <cstring>
#include <new>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mb13 {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes it
// leaves unassigned stand for the control characters of the same value, as
// Windows reads them, so that any file comes back byte for byte.
constexpr char16_t kAlti[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Maps one character to its code-page byte: ASCII and U+00A0..U+00FF map to themselves, and the 32
// characters of kAlti map to 0x80 plus their index. Anything else becomes '?', which callers
// cannot tell apart from a real '?'.
char unCarattere(QChar c)
{
    const char16_t u = c.unicode();
    // U+0080..U+009F are left out here on purpose, so those control characters are looked up in
    // kAlti and map to a byte only where the table holds them.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (int i = 0; i < 32; ++i) {
        if (kAlti[i] == u)
            return char(0x80 + i);
    }
    return '?';
}

} // namespace

namespace cp1252 {

// The output has one byte per UTF-16 unit, so a surrogate pair becomes two '?' bytes.
QByteArray codifica(const QString &s)
{
    QByteArray b;
    b.resize(s.size());
    for (qsizetype i = 0; i < s.size(); ++i)
        b[i] = unCarattere(s[i]);
    return b;
}

bool rappresentabile(const QString &s)
{
    for (QChar c : s) {
        // A literal '?' is representable, so only a '?' that came from a failed lookup makes the
        // text unrepresentable.
        if (c != QLatin1Char('?') && unCarattere(c) == '?')
            return false;
    }
    return true;
}

QString decodifica(QByteArrayView b)
{
    QString s;
    s.resize(b.size());
    for (qsizetype i = 0; i < b.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(b[i]);
        // Every byte decodes to exactly one character, so decoding and then encoding gives back
        // the same bytes.
        s[i] = (c >= 0x80 && c < 0xA0) ? QChar(kAlti[c - 0x80]) : QChar(c);
    }
    return s;
}

} // namespace cp1252

// A text is converted on every call, never cached: Valore("12.7abc").numero() gives 12.7.
double Valore::numero() const
{
    if (isNumero())
        return std::get<double>(v_);
    return valoreNumerico(std::get<QString>(v_));
}

QString Valore::testo() const
{
    if (isTesto())
        return std::get<QString>(v_);
    // testoNumero puts a blank before a non-negative number, so it is trimmed here: 5.0 gives "5",
    // not " 5".
    return testoNumero(std::get<double>(v_)).trimmed();
}

// Stops at the first non-digit and counts only the digits before it. Whatever the text holds, the
// value stays at or below tetto.
CifreIniziali cifreIniziali(QStringView s, qint64 tetto)
{
    CifreIniziali c;
    for (QChar ch : s) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            break;
        const int d = ch.unicode() - u'0';
        // Clamps before multiplying so the value cannot overflow. With tetto 100 and digits "987",
        // the value goes 9, then 98, and at '7' the test 98 > (100-7)/10 = 9 sets it to 100.
        c.valore = c.valore > (tetto - d) / 10 ? tetto : c.valore * 10 + d;
        ++c.quante;
    }
    return c;
}

// Only leading blanks, one sign, digits and one "." with more digits are taken, with no exponent.
// "  -12.5x" takes "-12.5", and ".5" gives 0.5.
double valoreNumerico(QStringView s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    const qsizetype inizio = i;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        ++i;
    qsizetype cifre = cifreIniziali(s.sliced(i)).quante;
    i += cifre;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        const qsizetype decimali = cifreIniziali(s.sliced(i)).quante;
        i += decimali;
        cifre += decimali;
    }
    if (cifre == 0)
        return 0.0;
    return s.mid(inizio, i - inizio).toString().toDouble();
}

QByteArray numeroPerFile(double n)
{
    // Whole numbers below 1e15 are printed as integers, so 3.0 is written "3" and not "3e+00".
    if (n == std::floor(n) && std::fabs(n) < 1e15)
        return QByteArray::number(qint64(n));
    QByteArray t = QByteArray::number(n, 'g', 15);
    // The zero before the point is dropped: 0.25 becomes ".25" and -0.5 becomes "-.5".
    if (t.startsWith("0."))
        t.remove(0, 1);
    else if (t.startsWith("-0."))
        t.remove(1, 1);
    return t;
}

QString testoNumero(double n)
{
    const QString t = QString::fromLatin1(numeroPerFile(n));
    // Negative zero fails n < 0 and numeroPerFile prints it as "0", so the result is " 0".
    return n < 0 ? t : QLatin1Char(' ') + t;
}

void ScrittoreDati::testo(const QString &t)
{
    buf_.append('"');
    buf_.append(cp1252::codifica(t));
    buf_.append("\"\r\n", 3);
}

// Writes the bytes as they are, with no code-page conversion. The caller must pass n bytes of
// plain ASCII with no quote in them.
void ScrittoreDati::testoAscii(const char *p, qsizetype n)
{
    const qsizetype pos = buf_.size();
    // One resize for the quote, the bytes, the closing quote and CR LF: n + 4 bytes in all.
    buf_.resize(pos + n + 4);
    char *d = buf_.data() + pos;
    d[0] = '"';
    std::memcpy(d + 1, p, size_t(n));
    d[n + 1] = '"';
    d[n + 2] = '\r';
    d[n + 3] = '\n';
}

void ScrittoreDati::numero(double n)
{
    buf_.append(numeroPerFile(n));
    buf_.append("\r\n", 2);
}

void ScrittoreDati::valore(const Valore &v)
{
    if (v.isNumero())
        numero(v.numero());
    else
        testo(v.testo());
}

// Returns the next line without its LF and at most one CR before it. An empty line is an empty
// view, and nullopt comes only once the data is used up.
std::optional<QByteArrayView> LettoreDati::riga()
{
    if (pos_ >= dati_.size())
        return std::nullopt;
    const char *base = dati_.constData();
    const void *nl = std::memchr(base + pos_, '\n', size_t(dati_.size() - pos_));
    // The last line may have no LF; it then runs to the end of the data.
    qsizetype fine = nl ? static_cast<const char *>(nl) - base : dati_.size();
    const qsizetype inizio = pos_;
    pos_ = nl ? fine + 1 : dati_.size();
    if (fine > inizio && base[fine - 1] == '\r')
        --fine;
    return QByteArrayView(base + inizio, fine - inizio);
}

bool LettoreDati::finito()
{
    // Trailing empty lines do not count as values.
    qsizetype p = pos_;
    while (p < dati_.size() && (dati_[p] == '\r' || dati_[p] == '\n'))
        ++p;
    return p >= dati_.size();
}

QByteArrayView valoreGrezzo(QByteArrayView v)
{
    // A lone '"' is shorter than two bytes, so it falls through to trimming and is returned as
    // '"'.
    if (v.size() >= 2 && v.front() == '"') {
        // The last quote closes the text, so quotes inside stay in it. When the opening quote is
        // the only one, the rest of the line is returned.
        const qsizetype chiusa = v.lastIndexOf('"');
        if (chiusa > 0)
            return v.sliced(1, chiusa - 1);
        return v.sliced(1);
    }
    return v.trimmed();
}

std::optional<QByteArrayView> LettoreDati::prossimoGrezzo()
{
    auto r = riga();
    if (!r)
        return std::nullopt;
    return valoreGrezzo(*r);
}

std::optional<Valore> LettoreDati::prossimo()
{
    auto r = riga();
    if (!r)
        return std::nullopt;
    const QByteArrayView v = *r;
    if (!v.isEmpty() && v.front() == '"') {
        // One value per line: the closing quote is the last one, so a quote
        // typed inside a name comes back with it.
        const qsizetype chiusa = v.lastIndexOf('"');
        return Valore(cp1252::decodifica(chiusa > 0 ? v.sliced(1, chiusa - 1) : v.sliced(1)));
    }
    const QByteArrayView t = v.trimmed();
    bool ok = false;
    const double n = t.toByteArray().toDouble(&ok);
    if (ok || t.isEmpty())
        return Valore(ok ? n : 0.0);
    // Not a number and not quoted: keep the text as it stands.
    return Valore(cp1252::decodifica(t));
}

namespace messaggioFile {

QString nonTrovato(const QString &percorso)
{
    return QStringLiteral("Impossibile trovare il File ! (53)  ") + QDir::toNativeSeparators(percorso);
}

QString nonLeggibile(const QString &percorso, const QString &motivo)
{
    return QStringLiteral("Impossibile leggere il file %1 (%2)").arg(QDir::toNativeSeparators(percorso), motivo);
}

QString nonScrivibile(const QString &percorso, const QString &motivo)
{
    return QStringLiteral("Impossibile salvare il file %1 (%2)").arg(QDir::toNativeSeparators(percorso), motivo);
}

QString nonValido(const QString &percorso, const QString &motivo)
{
    return QStringLiteral("Il file ") + QDir::toNativeSeparators(percorso) + QStringLiteral(" non è valido: ") + motivo
        + QLatin1Char('.');
}

} // namespace messaggioFile

QString motivoErrno(int numero)
{
    return QString::fromLocal8Bit(std::strerror(numero));
}

void scrittureOltreIlLimiteFalliscono()
{
    ::signal(SIGXFSZ, SIG_IGN);
}


QString scriviDescrittore(int fd, QByteArrayView dati, bool suDisco)
{
    const char *p = dati.data();
    qint64 resto = dati.size();
    // write may take only part of the buffer, so the loop resumes after the bytes already written.
    while (resto > 0) {
        const ssize_t n = ::write(fd, p, size_t(resto));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes nothing, with no reason given, is a full disk.
        if (n <= 0)
            return motivoErrno(n < 0 ? errno : ENOSPC);
        p += n;
        resto -= n;
    }
    // fsync runs only after every byte has been written, and its failure is reported like a write
    // failure.
    if (suDisco && ::fsync(fd) != 0)
        return motivoErrno(errno);
    return {};
}

namespace {

// The length of the well-formed UTF-8 sequence at `p` (of `n` bytes), 0 when
// there is none: overlong forms, encoded surrogates and code points beyond
// U+10FFFF are not UTF-8.
int sequenzaUtf8(const unsigned char *p, qsizetype n)
{
    const unsigned char c = p[0];
    int lunghezza = 0;
    char32_t minimo = 0;
    char32_t u = 0;
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0) {
        // lunghezza is the whole sequence length, minimo is the smallest code point that length
        // may encode, and u starts with the payload bits of the lead byte.
        lunghezza = 2, minimo = 0x80, u = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        lunghezza = 3, minimo = 0x800, u = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        lunghezza = 4, minimo = 0x10000, u = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the name is not UTF-8, so its lead byte becomes a stray
    // byte.
    if (n < lunghezza)
        return 0;
    for (int i = 1; i < lunghezza; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        u = (u << 6) | (p[i] & 0x3F);
    }
    // Example: C3 A9 gives u = (0x03 << 6) | 0x29 = 0xE9, which is at least 0x80, so the length is
    // 2. The overlong C0 80 gives u = 0 and is rejected.
    if (u < minimo || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF))
        return 0;
    return lunghezza;
}

constexpr char16_t kByteSciolto = 0xDC00;

bool byteSciolto(const QString &s, qsizetype i)
{
    const char16_t u = s[i].unicode();
    // Bytes below 0x80 are always valid UTF-8, so only U+DC80..U+DCFF can stand for stray bytes. A
    // low surrogate that follows a high surrogate is half of a real character.
    return u >= kByteSciolto + 0x80 && u <= kByteSciolto + 0xFF && (i == 0 || !s[i - 1].isHighSurrogate());
}

} // namespace

QString decodificaNome(QByteArrayView byte)
{
    const auto *p = reinterpret_cast<const unsigned char *>(byte.data());
    const qsizetype n = byte.size();
    QString s;
    qsizetype inizio = 0;
    qsizetype i = 0;
    while (i < n) {
        // Valid runs are not copied one by one; they are flushed with fromUtf8 when a stray byte
        // or the end is reached.
        const int l = sequenzaUtf8(p + i, n - i);
        if (l > 0) {
            i += l;
            continue;
        }
        // For "Caf\xe9.pro", E9 looks like a three-byte lead but '.' is no continuation byte, so
        // "Caf" is flushed and U+DCE9 is added.
        s += QString::fromUtf8(byte.sliced(inizio, i - inizio));
        s += QChar(char16_t(kByteSciolto + p[i]));
        inizio = ++i;
    }
    s += QString::fromUtf8(byte.sliced(inizio, n - inizio));
    return s;
}

QByteArray codificaNome(const QString &nome)
{
    QByteArray b;
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < nome.size(); ++i) {
        if (!byteSciolto(nome, i))
            continue;
        b += QStringView(nome).sliced(inizio, i - inizio).toUtf8();
        // Reverses decodificaNome: U+DCE9 becomes the single byte E9 between the UTF-8 runs.
        b += char(nome[i].unicode() - kByteSciolto);
        inizio = i + 1;
    }
    b += QStringView(nome).sliced(inizio).toUtf8();
    return b;
}

QStringList fileDellaCartella(const QString &cartella)
{
    QStringList nomi;
    DIR *d = ::opendir(codificaNome(cartella).constData());
    if (!d)
        return nomi;
    const int fd = ::dirfd(d);
    while (const dirent *e = ::readdir(d)) {
        // fstatat follows links, so a link to a folder is left out. An entry that cannot be
        // stat'ed, such as a broken link, is listed.
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode))
            continue;
        nomi << decodificaNome(e->d_name);
    }
    ::closedir(d);
    // If the folder cannot be opened, the empty list looks the same as an empty folder.
    nomi.sort();
    return nomi;
}

bool esiste(const QString &percorso)
{
    struct stat st {};
    // stat follows links, so a broken link counts as nothing being there.
    return ::stat(codificaNome(percorso).constData(), &st) == 0;
}

QString percorsoLavoro(const QString &percorso, const QString &coda)
{
    return percorso + QLatin1String(kMarcaLavoro) + coda;
}

// mkostemp replaces the six "X" in place, so callers must pass a writable copy of this buffer.
QByteArray modelloTemporaneo(const QString &percorso)
{
    return codificaNome(percorsoLavoro(percorso, QStringLiteral("XXXXXX")));
}

Esito salvaFileAtomico(const QString &percorso, const QByteArray &dati)
{
    // Written beside the file under a name of its own, created exclusively,
    // then renamed over it: the rename replaces whatever stands there, a
    // link included, and nothing is ever written through a link.
    QByteArray temp = modelloTemporaneo(percorso);
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return Esito::fallito(messaggioFile::nonScrivibile(percorso, motivoErrno(errno)));
    // The file keeps its permissions; a new one gets those of any new file.
    struct stat st {};
    mode_t modo = 0;
    // lstat does not follow links: a link or non-regular file in the place of the target gets the
    // permissions of a new file.
    if (::lstat(codificaNome(percorso).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        modo = st.st_mode & 07777;
    } else {
        // umask cannot be read without also being set, so it is set to 0 and restored at once.
        const mode_t maschera = ::umask(0);
        ::umask(maschera);
        modo = 0666 & ~maschera;
    }
    // The data reaches the disk before the rename, and fchmod runs before close because it acts on
    // the descriptor. The first error found is the one reported.
    QString motivo = scriviDescrittore(fd, dati, true);
    if (motivo.isEmpty() && ::fchmod(fd, modo) != 0)
        motivo = motivoErrno(errno);
    if (::close(fd) != 0 && motivo.isEmpty())
        motivo = motivoErrno(errno);
    if (motivo.isEmpty() && ::rename(temp.constData(), codificaNome(percorso).constData()) != 0)
        motivo = motivoErrno(errno);
    if (!motivo.isEmpty()) {
        ::unlink(temp.constData());
        return Esito::fallito(messaggioFile::nonScrivibile(percorso, motivo));
    }
    // The rename is made durable by syncing the folder that holds the new entry.
    sincronizzaCartella(QFileInfo(percorso).absolutePath());
    return {};
}

void rimuoviResiduiAtomici(const QString &cartella, const QStringList &modelli)
{
    std::vector<QRegularExpression> basi;
    for (const QString &m : modelli)
        basi.push_back(QRegularExpression::fromWildcard(m, Qt::CaseInsensitive));
    static const QRegularExpression coda(QRegularExpression::escape(QLatin1String(kMarcaLavoro))
                                         + QStringLiteral("[A-Za-z0-9]{6}$"));
    // The mark is 7 characters (sizeof counts the terminator) plus 6, so 13 characters are cut
    // off. "X.pro.~mb13-a1B2c3" leaves "X.pro", which matches "*.pro". The "nuovo" and "vecchio"
    // working names never match the six-character tail.
    const qsizetype lunghezzaCoda = qsizetype(sizeof kMarcaLavoro - 1) + 6;
    const QDir dir(cartella);
    for (const QString &f : fileDellaCartella(cartella)) {
        // A name that is only the tail is skipped, so the base is never empty.
        if (f.size() <= lunghezzaCoda || !coda.match(f).hasMatch())
            continue;
        const QString base = f.chopped(lunghezzaCoda);
        if (std::any_of(basi.begin(), basi.end(), [&base](const QRegularExpression &r) { return r.match(base).hasMatch(); }))
            ::unlink(codificaNome(dir.filePath(f)).constData());
    }
}

// A folder that cannot be opened, or an fsync that fails, is ignored.
void sincronizzaCartella(const QString &cartella)
{
    const int fd = ::open(codificaNome(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

namespace {

QString troppoGrande(qint64 dimensione, qint64 limite)
{
    return QStringLiteral("è più grande (%1 byte) di quanto il suo contenuto possa richiedere (%2 byte)")
        .arg(dimensione)
        .arg(limite);
}

} // namespace

QString messaggioTroppoGrande(const QString &percorso, qint64 dimensione, qint64 limite)
{
    return messaggioFile::nonValido(percorso, troppoGrande(dimensione, limite));
}

Risultato<int> apriInLettura(const QString &percorso, qint64 limite)
{
    // Opened without waiting, and refused unless it is a regular file: a FIFO
    // or a device in the place of a file would hold the open or the read
    // forever, and tells no size to bound the read by.
    const int fd = ::open(codificaNome(percorso).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A directory opens read-only, so it is refused after fstat with the EISDIR reason.
    if (fd < 0)
        return Esito::fallito(messaggioFile::nonLeggibile(percorso, motivoErrno(errno)));
    // The guard closes the descriptor on every refusal below; dismiss hands it to the caller only
    // on success.
    auto chiudi = qScopeGuard([fd] { ::close(fd); });
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return Esito::fallito(messaggioFile::nonLeggibile(percorso, motivoErrno(errno)));
    if (S_ISDIR(st.st_mode))
        return Esito::fallito(messaggioFile::nonLeggibile(percorso, motivoErrno(EISDIR)));
    if (!S_ISREG(st.st_mode))
        return Esito::fallito(messaggioFile::nonValido(percorso, QStringLiteral("non è un file regolare")));
    if (limite >= 0 && st.st_size > limite)
        return Esito::fallito(messaggioTroppoGrande(percorso, st.st_size, limite));
    chiudi.dismiss();
    return fd;
}

Risultato<QByteArray> leggiFile(const QString &percorso, qint64 limite)
{
    const Risultato<int> aperto = apriInLettura(percorso, limite);
    if (!aperto)
        return aperto.esito();
    const int fd = *aperto;
    const auto chiudi = qScopeGuard([fd] { ::close(fd); });
    struct stat st {};
    ::fstat(fd, &st);
    try {
        // The size is where the read starts, not a promise: the file may grow
        // while it is read, and the bound holds all the same.
        QByteArray dati;
        // reserve, resize and a growing file can all run out of memory; the catch below turns
        // bad_alloc into a message.
        dati.reserve(qsizetype(st.st_size));
        constexpr qsizetype kBlocco = 1 << 16;
        for (;;) {
            const qsizetype pos = dati.size();
            // At most one byte past the limit is asked for. With limite 100, the first read asks
            // for 101 bytes, and getting all 101 proves the file grew past the limit.
            const qsizetype voglio = limite >= 0 ? std::min<qint64>(kBlocco, limite + 1 - pos) : kBlocco;
            dati.resize(pos + voglio);
            const ssize_t n = ::read(fd, dati.data() + pos, size_t(voglio));
            // An interrupted read adds nothing, so the size goes back to pos before retrying.
            if (n < 0 && errno == EINTR) {
                dati.resize(pos);
                continue;
            }
            if (n < 0)
                return Esito::fallito(messaggioFile::nonLeggibile(percorso, motivoErrno(errno)));
            dati.resize(pos + n);
            if (limite >= 0 && dati.size() > limite)
                return Esito::fallito(messaggioTroppoGrande(percorso, dati.size(), limite));
            // Only a read of zero bytes ends the loop, so a short read never ends it early.
            if (n == 0)
                return dati;
        }
    } catch (const std::bad_alloc &) {
        return Esito::fallito(
            messaggioFile::nonLeggibile(percorso, QStringLiteral("memoria insufficiente per leggerlo")));
    }
}

Risultato<std::vector<Valore>> leggiValori(const QString &percorso, const FormatoValori &formato)
{
    auto dati = leggiFile(percorso, formato.limiteByte);
    if (!dati)
        return dati.esito();
    QByteArray b = dati.prendi();
    // With the byte-order mark, only raw texts are decoded as UTF-8; prossimo always uses the code
    // page.
    const bool utf8 = b.startsWith("\xEF\xBB\xBF");
    if (utf8)
        b.remove(0, 3);
    LettoreDati lettore(std::move(b));
    std::vector<Valore> valori;
    valori.reserve(std::size_t(formato.n));
    const auto incompleto = [&] {
        return Esito::fallito(
            messaggioFile::nonValido(percorso, QStringLiteral("contiene meno di %1 valori").arg(formato.n)));
    };
    for (int i = 0; i < formato.n; ++i) {
        if (formato.grezzi) {
            // finito is checked first so that trailing empty lines do not count as empty raw
            // texts.
            const std::optional<QByteArrayView> v = lettore.finito() ? std::nullopt : lettore.prossimoGrezzo();
            if (!v)
                return incompleto();
            valori.emplace_back(utf8 ? QString::fromUtf8(*v) : cp1252::decodifica(*v));
        } else {
            // In this path an empty line yields the number 0 and counts toward n.
            auto v = lettore.prossimo();
            if (!v)
                return incompleto();
            valori.push_back(std::move(*v));
        }
    }
    // Lines after the n-th value are ignored unless nienteDopo is set; even then, trailing CR and
    // LF alone are allowed.
    if (formato.nienteDopo && !lettore.finito()) {
        return Esito::fallito(
            messaggioFile::nonValido(percorso, QStringLiteral("contiene più di %1 valori").arg(formato.n)));
    }
    return valori;
}

// Uses the default format: raw texts, with anything after the n-th line ignored.
Risultato<std::vector<QString>> leggiTesti(const QString &percorso, int n, qint64 limiteByte)
{
    FormatoValori formato;
    formato.n = n;
    formato.limiteByte = limiteByte;
    auto valori = leggiValori(percorso, formato);
    if (!valori)
        return valori.esito();
    std::vector<QString> testi;
    testi.reserve(valori->size());
    for (const Valore &v : *valori)
        testi.push_back(v.testo());
    return testi;
}

// Characters outside the code page are saved as '?', and quotes inside a text are written as they
// are.
Esito scriviTesti(const QString &percorso, const std::vector<QString> &testi)
{
    ScrittoreDati scrittore;
    for (const QString &t : testi)
        scrittore.testo(t);
    return salvaFileAtomico(percorso, scrittore.dati());
}

} // namespace mb13
