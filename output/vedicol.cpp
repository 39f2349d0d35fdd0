#include "vedicol.h"

#include "codici.h"
#include "database.h"
#include "colonnevincenti.h"
#include "filetesto.h"
#include "misure.h"
#include "modulo1.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStringList>
#include <algorithm>
#include <array>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace mb13 {

namespace {

// The bar is repainted every so many columns, not at each one.
constexpr std::int32_t kPassoBarra = 4096;

// The failure of the viewer or of the export: "Errore" and, in brackets, the
// file and what went wrong with it.
Esito errore(const QString &percorso, const QString &motivo)
{
    return Esito::fallito(QStringLiteral("Errore (") + QDir::toNativeSeparators(percorso) + QStringLiteral(": ")
                          + motivo + QLatin1Char(')'));
}

// A failure of the export's database, with its number as well.
Esito errore(const QString &percorso, const Database &db)
{
    return erroreDatabase(db.numeroErrore(), QDir::toNativeSeparators(percorso) + QStringLiteral(": ")
                                                 + db.descrizioneErrore());
}

// The export's rows, many to a statement: on a million rows the work per
// statement run, not the data, is what costs. Only the signs, Comp and
// S1..PC are written; the other fields stay empty, as in a row the
// database creates.
// The fields of an exported column: its signs, Comp and the measures S1 to
// PC; the parallels at step 3 are not exported.
constexpr int kMisureEsportate = 12;
const QStringList &campiEsportati()
{
    static const QStringList campi = [] {
        const QStringList &tutti = nomiCampiColonneVincenti();
        const qsizetype comp = tutti.indexOf(QStringLiteral("Comp"));
        return tutti.mid(tutti.indexOf(QStringLiteral("Segno1")), kSegniColonna) + tutti.mid(comp, 1 + kMisureEsportate);
    }();
    return campi;
}

} // namespace

ColonneVisore colonneVisore(ModoColonne modo)
{
    const Modulo1 &m = m1();
    if (modo == ModoColonne::Ridotto)
        return {&m.ColRid, m.NumColRid(), true};
    return {&m.ColInt, m.NumColInt(), false};
}

QString didascaliaVisore(ModoColonne modo)
{
    return m1().NomeSistema
        + (modo == ModoColonne::Ridotto ? QStringLiteral(" - Colonne Sistema Ridotto")
                                        : QStringLiteral(" - Colonne Sistema Integrale"));
}

QString etichettaVisore(ModoColonne modo)
{
    const ColonneVisore c = colonneVisore(modo);
    const QString testo = c.ridotto ? QStringLiteral("Colonne del Sistema Ridotto -")
                                    : QStringLiteral("Colonne del Sistema Integrale -");
    return testo + testoNumero(c.numero);
}

void rigaVisore(std::int32_t i, const char *colonna, char *riga)
{
    for (int k = 6; k >= 0; --k, i /= 10)
        riga[k] = char('0' + i % 10);
    char *p = riga + 7;
    for (const char c : {' ', ' ', '-', ' ', ' '})
        *p++ = c;
    for (int k = 0; k < kSegniColonna; ++k) {
        if (k == 3 || k == 6 || k == 9)
            *p++ = ' ';
        *p++ = colonna[k];
    }
}

QString testoRigaVisore(std::int32_t i, const char *colonna)
{
    char riga[kLunghezzaRigaVisore];
    rigaVisore(i, colonna, riga);
    return QString::fromLatin1(riga, kLunghezzaRigaVisore);
}

ModelloVisore::ModelloVisore(ColonneVisore colonne, QObject *parent) : QAbstractListModel(parent), c_(colonne) {}

int ModelloVisore::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !c_.valido() ? 0 : c_.numero;
}

QVariant ModelloVisore::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const std::int32_t i = index.row() + 1;
    return testoRigaVisore(i, c_.colonne->colonna(i));
}

QString percorsoListaTemporanea()
{
    return QDir(m1().CartellaApp).filePath(QStringLiteral("~mibe13_.tmp"));
}

Esito scriviListaTemporanea(const QString &percorso, const ColonneVisore &c)
{
    constexpr int kRiga = kLunghezzaRigaVisore + 2;
    constexpr std::int32_t kRigheBlocco = 32768;
    // Made anew: what stands in its place goes first, and the file is created
    // only where nothing is, so that a link there is never written through.
    const QByteArray nome = QFile::encodeName(percorso);
    if (::unlink(nome.constData()) != 0 && errno != ENOENT)
        return errore(percorso, motivoErrno(errno));
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return errore(percorso, motivoErrno(errno));
    QString motivo;
    QByteArray blocco;
    const std::int32_t n = c.valido() ? c.numero : 0;
    for (std::int32_t inizio = 1; inizio <= n && motivo.isEmpty(); inizio += kRigheBlocco) {
        const std::int32_t righe = std::min(kRigheBlocco, n - inizio + 1);
        blocco.resize(qsizetype(righe) * kRiga);
        char *p = blocco.data();
        for (std::int32_t i = inizio; i < inizio + righe; ++i, p += kRiga) {
            rigaVisore(i, c.colonne->colonna(i), p);
            p[kLunghezzaRigaVisore] = '\r';
            p[kLunghezzaRigaVisore + 1] = '\n';
        }
        motivo = scriviDescrittore(fd, blocco, false);
    }
    if (::close(fd) != 0 && motivo.isEmpty())
        motivo = motivoErrno(errno);
    if (!motivo.isEmpty()) {
        ::unlink(nome.constData());
        return errore(percorso, motivo);
    }
    return {};
}

QString percorsoExport()
{
    return QDir(m1().CartellaApp).filePath(QStringLiteral("Export.mdb"));
}

Esito EsportaColonne(const QString &percorso, const ColonneVisore &c, Progresso &barra)
{
    // The bar goes back to 0 however the export ends.
    const auto azzera = qScopeGuard([&barra] { barra.setValore(0); });
    Database db;
    if (!db.apri(percorso))
        return errore(percorso, db);
    Transazione t(db);
    if (!db.esegui(QStringLiteral("DELETE FROM ColonneVincenti")))
        return errore(percorso, db);
    const std::int32_t n = c.valido() ? c.numero : 0;
    // The signs are bound where they lie in the columns, which do not change
    // during the export.
    InserimentoMultiplo ins(db, QStringLiteral("ColonneVincenti"), campiEsportati());
    if (!ins.valida())
        return errore(percorso, db);
    barra.setMinimo(0);
    barra.setMassimo(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        const char *colonna = c.colonne->colonna(i);
        for (int k = 0; k < kSegniColonna; ++k)
            ins.campo(k + 1, QByteArrayView(colonna + k, 1));
        ins.campo(kSegniColonna + 1, QByteArrayView("Si")); // exported columns hold no "-"
        const std::array<int, 14> v = CalcolaMisure(colonna).valori();
        for (int m = 0; m < kMisureEsportate; ++m)
            ins.campo(kSegniColonna + 2 + m, qint64(v[std::size_t(m)]));
        if (!ins.aggiungi())
            return errore(percorso, db);
        if (i % kPassoBarra == 0 || i == n)
            barra.setValore(i);
    }
    if (!ins.concludi() || !t.conferma())
        return errore(percorso, db);
    return {};
}

} // namespace mb13
