#include "insiemefile.h"

#include "filetesto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mb13 {

namespace {

const QByteArray kAvanti = "AVANTI";
const QByteArray kIndietro = "INDIETRO";
// After the way, in the records this program writes: the files being worked
// on carry the program's mark. A record without it was written by an earlier
// version, whose working copies were "X.pro.nuovo" and "X.pro.vecchio": it is
// still completed, and only such a record ever touches files of those names.
const QByteArray kMarcati = " ~mb13";

// A failure of the file layer, told as one of the set's files.
Esito su(const QString &finale, Esito e)
{
    return e ? e : Esito::fallito(messaggioFile::nonScrivibile(finale, e.messaggio()));
}

// A failure on a file the save works with ("X.pro.nuovo", the record), told
// as the set's file the user saves, with the one that stood in the way.
Esito su(const QString &finale, const QString &lavoro, Esito e)
{
    if (e)
        return e;
    return Esito::fallito(
        messaggioFile::nonScrivibile(finale, QDir::toNativeSeparators(lavoro) + QStringLiteral(": ") + e.messaggio()));
}

// A record names file names, never paths, and is far shorter than this.
constexpr qint64 kLimiteRegistro = 2048;

// What the record says: which way the save goes, and for each final file
// whether an old one was there before the save.
struct Registro {
    bool avanti = true;
    bool marcati = true;
    struct Voce {
        QString percorso;
        bool vecchio = false;
    };
    std::vector<Voce> voci;
};

// The record lives among the files it lists and names them without their
// folder. It is the program's own, never a user's file: it holds each name
// as the bytes the file system has (UTF-8, as a rule).
QByteArray testoRegistro(const Registro &r)
{
    QByteArray b = (r.avanti ? kAvanti : kIndietro) + (r.marcati ? kMarcati : QByteArray()) + "\r\n";
    for (const auto &v : r.voci)
        b += (v.vecchio ? "S" : "N") + codificaNome(QFileInfo(v.percorso).fileName()) + "\r\n";
    return b;
}

// A record names only the files of its own set (`possibili`, by their file
// names; the extension's letter case may differ, as the set keeps the case
// its files were found with). Anything else makes it void: what it says is
// not done, and the message names the record and why.
bool delInsieme(const QString &nome, const std::vector<QString> &possibili)
{
    for (const QString &p : possibili) {
        const QString proprio = QFileInfo(p).fileName();
        const qsizetype punto = proprio.lastIndexOf(QLatin1Char('.'));
        if (nome.size() == proprio.size() && punto > 0 && QStringView(nome).left(punto) == QStringView(proprio).left(punto)
            && QStringView(nome).sliced(punto).compare(QStringView(proprio).sliced(punto), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

Risultato<Registro> leggiRegistro(const QString &percorso, const std::vector<QString> &possibili)
{
    auto dati = leggiFile(percorso, kLimiteRegistro);
    if (!dati)
        return dati.esito();
    const auto nullo = [&](const QString &motivo) {
        return Esito::fallito(messaggioFile::nonValido(percorso, motivo));
    };
    const QList<QByteArray> righe = dati->split('\n');
    Registro r;
    const QDir cartella = QFileInfo(percorso).absoluteDir();
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const QByteArray riga = righe[i].endsWith('\r') ? righe[i].chopped(1) : righe[i];
        if (i == 0) {
            r.marcati = riga.endsWith(kMarcati);
            const QByteArray verso = r.marcati ? riga.chopped(kMarcati.size()) : riga;
            if (verso != kAvanti && verso != kIndietro)
                return nullo(QStringLiteral("non è un registro di salvataggio"));
            r.avanti = verso == kAvanti;
        } else if (riga.size() > 1 && (riga[0] == 'S' || riga[0] == 'N')) {
            const QString nome = decodificaNome(riga.mid(1));
            if (!delInsieme(nome, possibili))
                return nullo(QStringLiteral("nomina il file %1, che non è un file del suo sistema").arg(nome));
            r.voci.push_back({cartella.filePath(nome), riga[0] == 'S'});
        } else if (!riga.isEmpty()) {
            return nullo(QStringLiteral("la riga %1 non nomina un file del suo sistema").arg(i + 1));
        }
    }
    return r;
}

// The working copies of a file of the record's set.
QString nuovoDi(const Registro &r, const QString &percorso)
{
    return r.marcati ? percorsoNuovo(percorso) : percorso + QStringLiteral(".nuovo");
}

QString vecchioDi(const Registro &r, const QString &percorso)
{
    return r.marcati ? percorsoVecchio(percorso) : percorso + QStringLiteral(".vecchio");
}

// The record replaces its previous state in one step too.
Esito scriviRegistro(const QString &percorso, const Registro &r, const QString &finale, OperazioniFile &op)
{
    const QString nuovo = percorsoNuovo(percorso);
    if (Esito e = op.scrivi(nuovo, testoRegistro(r)); !e) {
        (void)op.elimina(nuovo);
        return su(finale, e);
    }
    return su(finale, percorso, op.rinomina(nuovo, percorso));
}

// Every new file takes its place; the old ones set aside go.
Esito avanti(const QString &registro, const Registro &r, const QString &finale, OperazioniFile &op)
{
    for (const auto &v : r.voci) {
        if (op.esiste(nuovoDi(r, v.percorso))) {
            if (Esito e = op.rinomina(nuovoDi(r, v.percorso), v.percorso); !e)
                return su(v.percorso, e);
        }
    }
    for (const auto &v : r.voci) {
        if (Esito e = op.elimina(vecchioDi(r, v.percorso)); !e)
            return su(v.percorso, e);
    }
    op.sincronizzaCartella(QFileInfo(registro).absolutePath());
    return su(finale, registro, op.elimina(registro));
}

// Every old file back in its place; a file the save created goes.
Esito indietro(const QString &registro, const Registro &r, const QString &finale, OperazioniFile &op)
{
    for (const auto &v : r.voci) {
        const QString nuovo = nuovoDi(r, v.percorso);
        const QString vecchio = vecchioDi(r, v.percorso);
        Esito e;
        if (op.esiste(vecchio))
            e = op.rinomina(vecchio, v.percorso);
        else if (!v.vecchio && !op.esiste(nuovo))
            e = op.elimina(v.percorso);
        if (e)
            e = op.elimina(nuovo);
        if (!e)
            return su(v.percorso, e);
    }
    op.sincronizzaCartella(QFileInfo(registro).absolutePath());
    return su(finale, registro, op.elimina(registro));
}

} // namespace

QString percorsoNuovo(const QString &percorso)
{
    return percorsoLavoro(percorso, QStringLiteral("nuovo"));
}

QString percorsoVecchio(const QString &percorso)
{
    return percorsoLavoro(percorso, QStringLiteral("vecchio"));
}

Esito OperazioniFile::scrivi(const QString &percorso, const QByteArray &dati)
{
    // Never through what stands in the file's place: a symbolic link, or a
    // hard link that shares its content with a file elsewhere. Such a file
    // or link goes, and the file is created anew, exclusively. A folder, a
    // device or a FIFO is nothing a save made: it stays, and the save fails.
    const QByteArray nome = codificaNome(percorso);
    struct stat st {};
    if (::lstat(nome.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return Esito::fallito(motivoErrno(EISDIR));
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
            return Esito::fallito(QStringLiteral("non è un file regolare"));
        if (::unlink(nome.constData()) != 0 && errno != ENOENT)
            return Esito::fallito(motivoErrno(errno));
    } else if (errno != ENOENT) {
        return Esito::fallito(motivoErrno(errno));
    }
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return Esito::fallito(motivoErrno(errno));
    // Written through the descriptor, so that a full disk is told by its own
    // name rather than as an unknown error.
    QString motivo = scriviDescrittore(fd, dati, true);
    if (::close(fd) != 0 && motivo.isEmpty())
        motivo = motivoErrno(errno);
    if (!motivo.isEmpty())
        return Esito::fallito(motivo);
    return {};
}

Esito OperazioniFile::rinomina(const QString &da, const QString &a)
{
    if (std::rename(codificaNome(da).constData(), codificaNome(a).constData()) != 0)
        return Esito::fallito(motivoErrno(errno));
    return {};
}

Esito OperazioniFile::elimina(const QString &percorso)
{
    if (::unlink(codificaNome(percorso).constData()) != 0 && errno != ENOENT)
        return Esito::fallito(motivoErrno(errno));
    return {};
}

bool OperazioniFile::esiste(const QString &percorso)
{
    return mb13::esiste(percorso);
}

void OperazioniFile::sincronizzaCartella(const QString &cartella)
{
    mb13::sincronizzaCartella(cartella);
}

OperazioniFile &operazioniFileReali()
{
    static OperazioniFile reali;
    return reali;
}

Esito completaInsieme(const QString &registro, const std::vector<QString> &possibili, OperazioniFile &op)
{
    const QString finale = possibili.empty() ? registro : possibili.back();
    if (QFileInfo(registro).isDir())
        return su(finale, registro, Esito::fallito(motivoErrno(EISDIR)));
    if (op.esiste(registro)) {
        const auto r = leggiRegistro(registro, possibili);
        if (r)
            return r->avanti ? avanti(registro, *r, finale, op) : indietro(registro, *r, finale, op);
        // A record is put in place whole, by a rename: one that cannot be
        // read, or names anything but its own set, is no save of ours. It
        // goes, so that it is told once, and nothing it names is touched.
        QString messaggio = r.esito().messaggio();
        if (Esito e = op.elimina(registro); !e)
            messaggio += QLatin1Char(' ') + su(finale, registro, e).messaggio();
        else
            messaggio += QStringLiteral(" È stato eliminato senza toccare altri file.");
        return Esito::fallito(messaggio, Icona::Esclamazione);
    }
    // What is left without a record is from a save that never became due
    // (new files) or from one completed all but its last clean-up (old ones,
    // beside their new file). An old file without its file is all there is
    // of it: it takes its place again.
    for (const QString &p : possibili) {
        const QString vecchio = percorsoVecchio(p);
        if (!op.esiste(p) && op.esiste(vecchio)) {
            if (Esito e = op.rinomina(vecchio, p); !e)
                return su(p, vecchio, e);
        }
        for (const QString &resto : {percorsoNuovo(p), vecchio}) {
            if (Esito e = op.elimina(resto); !e)
                return su(p, resto, e);
        }
    }
    (void)op.elimina(percorsoNuovo(registro));
    return su(finale, registro, op.elimina(registro));
}

Esito scriviInsieme(const QString &registro, const std::vector<FileDellInsieme> &files, OperazioniFile &op,
                    const std::vector<QString> &altri)
{
    std::vector<QString> finali;
    for (const auto &f : files)
        finali.push_back(f.percorso);
    std::vector<QString> insieme = altri;
    insieme.insert(insieme.end(), finali.begin(), finali.end());
    if (Esito e = completaInsieme(registro, insieme, op); !e)
        return e;
    const QString &finale = finali.back();

    Registro r;
    const auto lasciaStare = [&](Esito motivo) {
        for (const auto &f : files)
            (void)op.elimina(percorsoNuovo(f.percorso));
        return motivo;
    };
    for (const auto &f : files) {
        // A folder in the place of a file would be set aside like one.
        if (QFileInfo(f.percorso).isDir())
            return lasciaStare(su(f.percorso, Esito::fallito(motivoErrno(EISDIR))));
        if (Esito e = op.scrivi(percorsoNuovo(f.percorso), f.dati); !e)
            return lasciaStare(su(f.percorso, e));
        r.voci.push_back({f.percorso, op.esiste(f.percorso)});
    }
    op.sincronizzaCartella(QFileInfo(registro).absolutePath());
    if (Esito e = scriviRegistro(registro, r, finale, op); !e) {
        (void)op.elimina(percorsoNuovo(registro));
        return lasciaStare(e);
    }

    for (const auto &v : r.voci) {
        Esito e;
        if (v.vecchio)
            e = op.rinomina(v.percorso, percorsoVecchio(v.percorso));
        if (e)
            e = op.rinomina(percorsoNuovo(v.percorso), v.percorso);
        if (!e) {
            // Taken back: the old set is whole again. Should even that fail,
            // the record stays as it is and the next open completes the save.
            Registro ritorno = r;
            ritorno.avanti = false;
            if (scriviRegistro(registro, ritorno, finale, op))
                (void)indietro(registro, ritorno, finale, op);
            return su(v.percorso, e);
        }
    }
    for (const auto &v : r.voci)
        (void)op.elimina(percorsoVecchio(v.percorso));
    op.sincronizzaCartella(QFileInfo(registro).absolutePath());
    (void)op.elimina(registro);
    return {};
}

} // namespace mb13
