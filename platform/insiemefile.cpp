#include "insiemefile.h"

#include "filetesto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace mb13 {

namespace {

const QByteArray kAvanti = "AVANTI";
const QByteArray kIndietro = "INDIETRO";

// A failure of the file layer, told as one of the set's files.
Esito su(const QString &finale, Esito e)
{
    return e ? e : Esito::fallito(messaggioFile::nonScrivibile(finale, e.messaggio()));
}

// What the record says: which way the save goes, and for each final file
// whether an old one was there before the save.
struct Registro {
    bool avanti = true;
    struct Voce {
        QString percorso;
        bool vecchio = false;
    };
    std::vector<Voce> voci;
};

// The record lives among the files it lists and names them without their
// folder. It is the program's own, never a user's file: UTF-8 keeps any file
// name the file system allows.
QByteArray testoRegistro(const Registro &r)
{
    QByteArray b = (r.avanti ? kAvanti : kIndietro) + "\r\n";
    for (const auto &v : r.voci)
        b += (v.vecchio ? "S" : "N") + QFileInfo(v.percorso).fileName().toUtf8() + "\r\n";
    return b;
}

std::optional<Registro> leggiRegistro(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> righe = f.readAll().split('\n');
    Registro r;
    const QDir cartella = QFileInfo(percorso).absoluteDir();
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const QByteArray riga = righe[i].endsWith('\r') ? righe[i].chopped(1) : righe[i];
        if (i == 0) {
            if (riga != kAvanti && riga != kIndietro)
                return std::nullopt;
            r.avanti = riga == kAvanti;
        } else if (riga.size() > 1 && (riga[0] == 'S' || riga[0] == 'N')) {
            r.voci.push_back({cartella.filePath(QString::fromUtf8(riga.mid(1))), riga[0] == 'S'});
        }
    }
    return r;
}

// The record replaces its previous state in one step too.
Esito scriviRegistro(const QString &percorso, const Registro &r, OperazioniFile &op)
{
    const QString nuovo = percorsoNuovo(percorso);
    if (Esito e = op.scrivi(nuovo, testoRegistro(r)); !e) {
        (void)op.elimina(nuovo);
        return su(percorso, e);
    }
    return su(percorso, op.rinomina(nuovo, percorso));
}

// Every new file takes its place; the old ones set aside go.
Esito avanti(const QString &registro, const Registro &r, OperazioniFile &op)
{
    for (const auto &v : r.voci) {
        if (op.esiste(percorsoNuovo(v.percorso))) {
            if (Esito e = op.rinomina(percorsoNuovo(v.percorso), v.percorso); !e)
                return su(v.percorso, e);
        }
    }
    for (const auto &v : r.voci) {
        if (Esito e = op.elimina(percorsoVecchio(v.percorso)); !e)
            return su(v.percorso, e);
    }
    op.sincronizzaCartella(QFileInfo(registro).absolutePath());
    return su(registro, op.elimina(registro));
}

// Every old file back in its place; a file the save created goes.
Esito indietro(const QString &registro, const Registro &r, OperazioniFile &op)
{
    for (const auto &v : r.voci) {
        const QString nuovo = percorsoNuovo(v.percorso);
        const QString vecchio = percorsoVecchio(v.percorso);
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
    return su(registro, op.elimina(registro));
}

} // namespace

QString percorsoNuovo(const QString &percorso)
{
    return percorso + QStringLiteral(".nuovo");
}

QString percorsoVecchio(const QString &percorso)
{
    return percorso + QStringLiteral(".vecchio");
}

Esito OperazioniFile::scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Esito::fallito(motivoErrno(errno ? errno : EIO));
    // Written through the descriptor, so that a full disk is told by its own
    // name rather than as an unknown error.
    const int fd = f.handle();
    const char *p = dati.constData();
    qint64 resto = dati.size();
    while (resto > 0) {
        const ssize_t n = ::write(fd, p, size_t(resto));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Esito::fallito(motivoErrno(n < 0 ? errno : ENOSPC));
        p += n;
        resto -= n;
    }
    if (::fsync(fd) != 0)
        return Esito::fallito(motivoErrno(errno));
    return {};
}

Esito OperazioniFile::rinomina(const QString &da, const QString &a)
{
    if (std::rename(QFile::encodeName(da).constData(), QFile::encodeName(a).constData()) != 0)
        return Esito::fallito(motivoErrno(errno));
    return {};
}

Esito OperazioniFile::elimina(const QString &percorso)
{
    if (::unlink(QFile::encodeName(percorso).constData()) != 0 && errno != ENOENT)
        return Esito::fallito(motivoErrno(errno));
    return {};
}

bool OperazioniFile::esiste(const QString &percorso)
{
    return QFileInfo::exists(percorso);
}

void OperazioniFile::sincronizzaCartella(const QString &cartella)
{
    const int fd = ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

OperazioniFile &operazioniFileReali()
{
    static OperazioniFile reali;
    return reali;
}

Esito completaInsieme(const QString &registro, const std::vector<QString> &possibili, OperazioniFile &op)
{
    if (op.esiste(registro)) {
        const auto r = leggiRegistro(registro);
        // A record that cannot be read was never put in place whole: the
        // save it belongs to never became due.
        if (r)
            return r->avanti ? avanti(registro, *r, op) : indietro(registro, *r, op);
    }
    // What is left without a record is from a save that never became due
    // (new files) or from one completed all but its last clean-up (old ones).
    for (const QString &p : possibili) {
        for (const QString &resto : {percorsoNuovo(p), percorsoVecchio(p)}) {
            if (Esito e = op.elimina(resto); !e)
                return su(p, e);
        }
    }
    (void)op.elimina(percorsoNuovo(registro));
    return su(registro, op.elimina(registro));
}

Esito scriviInsieme(const QString &registro, const std::vector<FileDellInsieme> &files, OperazioniFile &op)
{
    std::vector<QString> finali;
    for (const auto &f : files)
        finali.push_back(f.percorso);
    if (Esito e = completaInsieme(registro, finali, op); !e)
        return e;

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
    if (Esito e = scriviRegistro(registro, r, op); !e) {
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
            if (scriviRegistro(registro, ritorno, op))
                (void)indietro(registro, ritorno, op);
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
