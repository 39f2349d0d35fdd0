/*
 * Keeps the ColonneVincenti table of the archive through Database and Istruzione.
 * apriDatabaseArchivio checks that the file exists, opens and has the table; ArchivioColonne::apri
 * adds the index and counts the rows as a first read. leggi fills a RigheArchivio, which packs
 * each record and keeps each distinct text once. Writes find their row by rowid, and fallito turns
 * a row that is gone into error 3021. The record editor's checks and its conversions between boxes
 * and records close the file.
 */
#include "archivio.h"

#include "modulo1.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace mb13 {

namespace {

// The contest number as a number within its season (Conc stores the numbers
// typed as numbers); rowid keeps records of one contest in the order they
// were added. The archive's index gives this order without a sort. The
// fields are named, so that a column another program added to the table
// moves neither them nor the key.
QString sqlLeggi()
{
    // The rowid comes after all the named fields, so leggi reads it at column
    // kCampiColonneVincenti.
    return QStringLiteral("SELECT ") + nomiCampiColonneVincenti().join(QStringLiteral(", "))
           + QStringLiteral(", rowid FROM ColonneVincenti ORDER BY Anno, Conc, rowid");
}

QString sqlMisure()
{
    QStringList campi;
    const QStringList &nomi = nomiCampiColonneVincenti();
    // Comp and the fields after it become ?1 onward and the rowid the next number; legaMisure
    // binds ?1 to ?15 and ricalcolaTutte the rowid as ?16, which holds while 15 fields run from
    // kCampoComp to the end.
    for (int i = kCampoComp; i < kCampiColonneVincenti; ++i)
        campi << nomi[i] + QStringLiteral(" = ?%1").arg(i - kCampoComp + 1);
    return QStringLiteral("UPDATE ColonneVincenti SET ") + campi.join(QStringLiteral(", "))
           + QStringLiteral(" WHERE rowid = ?%1").arg(kCampiColonneVincenti - kCampoComp + 1);
}

void legaMisure(Istruzione &upd, const MisureColonna &m)
{
    upd.lega(1, QByteArrayView(m.Comp.data(), m.Comp.size()));
    const std::array<int, 14> v = m.valori();
    for (int i = 0; i < 14; ++i)
        upd.lega(2 + i, v[std::size_t(i)]);
}

bool vuota(const QString &t)
{
    return t.trimmed().isEmpty();
}

} // namespace

QString percorsoArchivio(const QString &cartellaApp)
{
    return QDir(cartellaApp).filePath(QStringLiteral("ColVin13.mdb"));
}

Esito apriDatabaseArchivio(Database &db, const QString &percorso)
{
    // Checked before opening, so a missing path is refused and no file is made for it.
    if (!QFileInfo::exists(percorso))
        return erroreDatabase(3024, messaggioDatabase(QStringLiteral("trovare"), percorso, QString()));
    if (!db.apri(percorso))
        return erroreDatabase(db.numeroErrore(), messaggioDatabase(QStringLiteral("aprire"), percorso,
                                                                   db.descrizioneErrore()));
    if (!db.haTabella(QStringLiteral("ColonneVincenti"))) {
        // A failed lookup reports the engine's number and words; otherwise the table is simply
        // absent. The database is closed either way, so aperto() is false after a refusal.
        const bool guasto = !db.ultimoErrore().isEmpty();
        const Esito e = erroreDatabase(guasto ? db.numeroErrore() : 3078,
                                       messaggioDatabase(QStringLiteral("usare"), percorso,
                                                         guasto ? db.descrizioneErrore()
                                                                : QStringLiteral("manca la tabella ColonneVincenti")));
        db.chiudi();
        return e;
    }
    return {};
}

Esito ArchivioColonne::fallito(const QString &azione, const QString &motivo) const
{
    // A failure in other words than the engine's last is a record no longer there.
    if (motivo != db_.ultimoErrore())
        return erroreDatabase(3021, messaggioDatabase(azione, percorso_, motivo));
    return erroreDatabase(db_.numeroErrore(), messaggioDatabase(azione, percorso_, db_.descrizioneErrore()));
}

Esito ArchivioColonne::apri(const QString &percorso)
{
    percorso_ = percorso;
    // The result of indicizzaArchivio is not looked at, so its failure does not stop the opening.
    if (Esito e = apriDatabaseArchivio(db_, percorso); !e)
        return e;
    (void)indicizzaArchivio(db_);
    // A damaged file opens: the first read finds the damage.
    const Risultato<std::int32_t> n = conta();
    if (!n) {
        // Closed so that an archive that cannot be read is never left open.
        db_.chiudi();
        return n.esito();
    }
    return {};
}

Risultato<std::int32_t> ArchivioColonne::conta()
{
    Istruzione sel(db_, QStringLiteral("SELECT COUNT(*) FROM ColonneVincenti"));
    // If preparing failed, the error is on the database; if the step failed, it is on the
    // statement.
    if (!sel.valida() || !sel.passo())
        return fallito(QStringLiteral("leggere"), sel.valida() ? sel.ultimoErrore() : db_.ultimoErrore());
    return std::int32_t(sel.intero(0));
}

Risultato<RigheArchivio> ArchivioColonne::leggi()
{
    const Risultato<std::int32_t> n = conta();
    if (!n)
        return n.esito();
    Istruzione sel(db_, sqlLeggi());
    if (!sel.valida())
        return fallito(QStringLiteral("leggere"), db_.ultimoErrore());
    RigheArchivio righe;
    // The count only sizes the reservation; the loop takes as many rows as the select returns.
    righe.reserve(std::size_t(*n));
    while (sel.passo())
        righe.aggiungi({sel.intero(kCampiColonneVincenti), leggiRecord(sel)});
    // passo returns false both at the end and on an error; errore tells them apart, so a read cut
    // short is not returned as a shorter archive.
    if (sel.errore())
        return fallito(QStringLiteral("leggere"), sel.ultimoErrore());
    return righe;
}

Risultato<qint64> ArchivioColonne::inserisci(const RecordColonneVincenti &r)
{
    Istruzione ins(db_, sqlInserimentoColonneVincenti());
    if (!ins.valida())
        return fallito(QStringLiteral("aggiornare"), db_.ultimoErrore());
    legaRecord(ins, r);
    if (!ins.esegui())
        return fallito(QStringLiteral("aggiornare"), ins.ultimoErrore());
    // The rowid of the row just inserted, the key later calls take.
    return db_.ultimoRowid();
}

Esito ArchivioColonne::aggiorna(qint64 chiave, const RecordColonneVincenti &r)
{
    Istruzione upd(db_, sqlAggiornamentoColonneVincenti());
    if (!upd.valida())
        return fallito(QStringLiteral("aggiornare"), db_.ultimoErrore());
    legaRecord(upd, r);
    // The key is bound after the record's own parameters.
    upd.lega(kCampiColonneVincenti + 1, chiave);
    if (!upd.esegui())
        return fallito(QStringLiteral("aggiornare"), upd.ultimoErrore());
    // Reported, not passed over: the record was removed behind the window.
    if (db_.righeModificate() != 1)
        return fallito(QStringLiteral("aggiornare"), QStringLiteral("la colonna non esiste più"));
    return {};
}

Esito ArchivioColonne::cancella(qint64 chiave)
{
    Istruzione del(db_, QStringLiteral("DELETE FROM ColonneVincenti WHERE rowid = ?1"));
    if (!del.valida())
        return fallito(QStringLiteral("aggiornare"), db_.ultimoErrore());
    del.lega(1, chiave);
    if (!del.esegui())
        return fallito(QStringLiteral("aggiornare"), del.ultimoErrore());
    if (db_.righeModificate() != 1)
        return fallito(QStringLiteral("aggiornare"), QStringLiteral("la colonna non esiste più"));
    return {};
}

Esito ArchivioColonne::ricalcolaTutte()
{
    // All the row updates fall inside this transaction, committed only by conferma at the end.
    Transazione t(db_);
    Istruzione sel(db_, QStringLiteral("SELECT Segno1, Segno2, Segno3, Segno4, Segno5, Segno6, Segno7, Segno8, "
                                       "Segno9, Segno10, Segno11, Segno12, Segno13, rowid FROM ColonneVincenti"));
    Istruzione upd(db_, sqlMisure());
    if (!sel.valida() || !upd.valida())
        return fallito(QStringLiteral("aggiornare"), db_.ultimoErrore());
    // Rows updated while the same table is read: SQLite reads the rows as
    // they were when the scan reached them, and an update keeps the rowid.
    char colonna[kSegniColonna];
    while (sel.passo()) {
        for (int k = 0; k < kSegniColonna; ++k) {
            const QByteArrayView s = sel.grezzo(k);
            // A sign that is not exactly one byte (null, empty or longer) is taken as a blank
            // before the measures are computed.
            colonna[k] = s.size() == 1 ? s[0] : ' ';
        }
        legaMisure(upd, CalcolaMisure(colonna));
        // The rowid is the column after the 13 signs.
        upd.lega(16, sel.intero(kSegniColonna));
        if (!upd.esegui())
            return fallito(QStringLiteral("aggiornare"), upd.ultimoErrore());
    }
    if (sel.errore())
        return fallito(QStringLiteral("leggere"), sel.ultimoErrore());
    if (!t.conferma())
        return fallito(QStringLiteral("aggiornare"), db_.ultimoErrore());
    return {};
}

// Codes count from 1 in the order texts first appear: the first text gets 1, the second 2; a text
// seen before gets its old code.
std::uint32_t RigheArchivio::codice(const QString &t)
{
    // QHash takes a null text for an empty one: the null one has its own code.
    if (t.isNull())
        return 0;
    auto it = codici_.constFind(t);
    if (it != codici_.constEnd())
        return *it;
    testi_.push_back(t);
    // Pushed first, so the new size is the text's 1-based code.
    return *codici_.insert(t, std::uint32_t(testi_.size()));
}

QString RigheArchivio::testo(std::uint32_t codice) const
{
    return codice == 0 ? QString() : testi_[codice - 1];
}

RigheArchivio::Compatta RigheArchivio::compatta(const RigaArchivio &r)
{
    const RecordColonneVincenti &rec = r.record;
    Compatta c;
    c.chiave = r.chiave;
    c.testi = {codice(rec.Anno), codice(rec.Conc), codice(rec.Serie), codice(rec.Post)};
    c.segni = rec.segni;
    const std::array<int, 14> v = rec.misure.valori();
    for (std::size_t i = 0; i < v.size(); ++i)
        c.misure[i] = std::uint8_t(v[i]);
    // Any Comp other than "No" counts as complete, and record() gives it back as "Si".
    c.completa = rec.misure.Comp != QLatin1String("No");
    c.passo3 = rec.passo3;
    return c;
}

void RigheArchivio::aggiungi(const RigaArchivio &r)
{
    righe_.push_back(compatta(r));
}

void RigheArchivio::sostituisci(std::size_t i, const RigaArchivio &r)
{
    righe_[i] = compatta(r);
}

RecordColonneVincenti RigheArchivio::record(std::size_t i) const
{
    const Compatta &c = righe_[i];
    RecordColonneVincenti r;
    r.Anno = testo(c.testi[0]);
    r.Conc = testo(c.testi[1]);
    r.Serie = testo(c.testi[2]);
    r.Post = testo(c.testi[3]);
    r.segni = c.segni;
    r.misure.Comp = c.completa ? QLatin1String("Si") : QLatin1String("No");
    r.misure.setValori(c.misure);
    r.passo3 = c.passo3;
    return r;
}

EsitoVerifica verificaRecord(const CaselleRecord &c)
{
    // Signs are checked first, so an empty sign is reported before any fault in the contest data.
    for (int i = kCampoPrimoSegno; i < kCampoPrimoSegno + kSegniColonna; ++i) {
        if (vuota(c[std::size_t(i)]))
            return EsitoVerifica::fallita(kSegnoVuotoArchivio, i);
    }
    static const QRegularExpression concorso(QStringLiteral("^[0-9]{1,2}$"));
    const QString anno = c[0].trimmed();
    // The trimmed season must be exactly 9 characters.
    if (anno.isEmpty() || anno.size() != 9)
        return EsitoVerifica::fallita(kDatiConcorsoArchivio, 0);
    if (!concorso.match(c[1].trimmed()).hasMatch())
        return EsitoVerifica::fallita(kDatiConcorsoArchivio, 1);
    // Only Post must be filled; Serie is not checked.
    if (vuota(c[16]))
        return EsitoVerifica::fallita(kPosticipoArchivio, 16);
    return EsitoVerifica::riuscita();
}

CaselleRecord caselleDaRecord(const RecordColonneVincenti &r)
{
    CaselleRecord c;
    c[0] = r.Anno;
    c[1] = r.Conc;
    for (int k = 0; k < kSegniColonna; ++k) {
        const char s = r.segni[std::size_t(k)];
        // A blank sign shows as an empty box.
        c[std::size_t(kCampoPrimoSegno + k)] = s == ' ' ? QString() : QString(QLatin1Char(s));
    }
    c[15] = r.Serie;
    c[16] = r.Post;
    return c;
}

RecordColonneVincenti recordDaCaselle(const CaselleRecord &c)
{
    // An empty box stays blank; from any other box only its first character is kept, as Latin-1.
    QByteArray colonna(kSegniColonna, ' ');
    for (int k = 0; k < kSegniColonna; ++k) {
        const QString &s = c[std::size_t(kCampoPrimoSegno + k)];
        if (!s.isEmpty())
            colonna[k] = s.at(0).toLatin1();
    }
    // Trimmed as the checks read them: a blank would keep the contest
    // number from ordering as a number.
    return recordArchivio(c[0].trimmed(), c[1].trimmed(), colonna.constData(), c[15], c[16]);
}

QString concorsoCorrente()
{
    return m1().Partite[16].parte(1, 2);
}

} // namespace mb13
