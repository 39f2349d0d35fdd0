#include "vedicol.h"

#include "database.h"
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

const QLatin1String kModoIntegrale("CInt");
const QLatin1String kModoRidotto("CRid");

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
class InserimentoEsportate {
public:
    explicit InserimentoEsportate(Database &db) : db_(db), molte_(db, sql(kRighe)) {}
    bool valido() const { return molte_.valida(); }
    // The signs are bound where they lie, so the columns must not change
    // before concludi().
    bool aggiungi(const char *colonna)
    {
        colonne_[std::size_t(righe_++)] = colonna;
        return righe_ < kRighe || scrivi(molte_);
    }
    bool concludi()
    {
        if (righe_ == 0)
            return true;
        Istruzione ultime(db_, sql(righe_));
        return ultime.valida() && scrivi(ultime);
    }

private:
    static constexpr int kRighe = 64;
    // S1 to PC: the parallels at step 3 are not exported.
    static constexpr int kMisure = 12;

    static QString sql(int righe)
    {
        QString campi;
        for (int k = 1; k <= kSegniColonna; ++k)
            campi += QStringLiteral("Segno%1, ").arg(k);
        campi += QStringLiteral("Comp, S1, SX, S2, SC1, SCX, SC2, IG, IC, SG, SC, PG, PC");
        const QString riga = QStringLiteral("(") + QStringLiteral("?,").repeated(kSegniColonna)
            + QStringLiteral("'Si',") + QStringLiteral("?,").repeated(kMisure - 1) + QStringLiteral("?)");
        QStringList r(righe, riga);
        return QStringLiteral("INSERT INTO ColonneVincenti (") + campi + QStringLiteral(") VALUES ")
            + r.join(QLatin1Char(','));
    }

    bool scrivi(Istruzione &ins)
    {
        int p = 1;
        for (int r = 0; r < righe_; ++r) {
            const char *col = colonne_[std::size_t(r)];
            for (int k = 0; k < kSegniColonna; ++k)
                ins.legaStatico(p++, QByteArrayView(col + k, 1));
            const std::array<int, 14> v = CalcolaMisure(col).valori();
            for (int m = 0; m < kMisure; ++m)
                ins.lega(p++, v[std::size_t(m)]);
        }
        righe_ = 0;
        return ins.esegui();
    }

    Database &db_;
    Istruzione molte_;
    std::array<const char *, kRighe> colonne_{};
    int righe_ = 0;
};

} // namespace

ColonneVisore colonneVisore(const QString &modo)
{
    const Modulo1 &m = m1();
    if (modo == kModoRidotto)
        return {&m.ColRid, m.NumColRid(), true};
    if (modo == kModoIntegrale)
        return {&m.ColInt, m.NumColInt(), false};
    return {};
}

QString didascaliaVisore(const QString &modo)
{
    const ColonneVisore c = colonneVisore(modo);
    if (!c.valido())
        return {};
    return m1().NomeSistema + (c.ridotto ? QStringLiteral(" - Colonne Sistema Ridotto")
                                         : QStringLiteral(" - Colonne Sistema Integrale"));
}

QString etichettaVisore(const QString &modo)
{
    const ColonneVisore c = colonneVisore(modo);
    if (!c.valido())
        return {};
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
    InserimentoEsportate ins(db);
    if (!ins.valido())
        return errore(percorso, db);
    barra.setMinimo(0);
    barra.setMassimo(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!ins.aggiungi(c.colonne->colonna(i)))
            return errore(percorso, db);
        if (i % kPassoBarra == 0 || i == n)
            barra.setValore(i);
    }
    if (!ins.concludi() || !t.conferma())
        return errore(percorso, db);
    return {};
}

} // namespace mb13
