#include "database.h"

#include "filetesto.h"
#include "insiemefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sqlite3.h>

namespace mb13 {

namespace {

// How long a statement waits for a lock held by someone else before it fails.
int attesaBloccoMs = 2000;

// The number a failure of the engine has in the program's messages.
int numeroDaCodice(int codice, const QString &testo)
{
    switch (codice & 0xff) {
    case SQLITE_OK:
        return 0;
    case SQLITE_CANTOPEN:
        return 3024; // file not found
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
        return 3051; // the file cannot be opened
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return 3050; // locked by someone else
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
        return 3343; // not a database, or a damaged one
    case SQLITE_FULL:
        return 3026; // disk full
    case SQLITE_IOERR:
        return 3043; // disk error
    case SQLITE_CONSTRAINT:
        return 3022; // duplicate value
    case SQLITE_NOMEM:
        return 7; // out of memory
    case SQLITE_MISUSE:
        return 3420; // the database is not open
    default:
        break;
    }
    if (testo.startsWith(QLatin1String("no such table")))
        return 3078;
    if (testo.startsWith(QLatin1String("no such column")))
        return 3265;
    return 3000;
}

} // namespace

Esito erroreDatabase(int numero, QString descrizione)
{
    // The full stop of a sentence does not go inside the brackets.
    if (descrizione.endsWith(QLatin1Char('.')))
        descrizione.chop(1);
    return Esito::numerato(numero, descrizione);
}

// ---------------------------------------------------------------- Database

Database::~Database()
{
    chiudi();
}

Database::Database(Database &&o) noexcept : db_(o.db_), errore_(std::move(o.errore_)), codice_(o.codice_)
{
    o.db_ = nullptr;
}

Database &Database::operator=(Database &&o) noexcept
{
    if (this != &o) {
        chiudi();
        db_ = o.db_;
        errore_ = std::move(o.errore_);
        codice_ = o.codice_;
        o.db_ = nullptr;
    }
    return *this;
}

void Database::setAttesaBlocco(int millisecondi)
{
    attesaBloccoMs = millisecondi;
}

int Database::attesaBlocco()
{
    return attesaBloccoMs;
}

bool Database::apri(const QString &percorso, bool crea, int attesa)
{
    chiudi();
    errore_.clear();
    codice_ = SQLITE_OK;
    // Every connection lives and dies on the one thread that opened it: no
    // lock around each call (a tenth of a million-row write otherwise).
    int flag = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (crea)
        flag |= SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(percorso.toUtf8().constData(), &db_, flag, nullptr);
    if (rc != SQLITE_OK) {
        errore_ = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
        // A file that is there but cannot be opened is not a missing one.
        codice_ = (rc & 0xff) == SQLITE_CANTOPEN && QFileInfo::exists(percorso) ? SQLITE_PERM : rc;
        chiudi();
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, attesa < 0 ? attesaBloccoMs : attesa);
    // SQLite reads the file lazily: reading the schema now tells at once
    // whether the file is a database at all, and rolls back a hot journal
    // left by an interrupted write.
    if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        registraErrore();
        const QString e = errore_;
        chiudi();
        errore_ = e;
        return false;
    }
    return true;
}

void Database::chiudi()
{
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void Database::attesaBlocco(int ms)
{
    if (db_)
        sqlite3_busy_timeout(db_, ms);
}

bool Database::occupato() const
{
    return db_ && (sqlite3_errcode(db_) & 0xFF) == SQLITE_BUSY;
}

bool Database::ricopiaDa(const QString &percorso)
{
    Database origine;
    if (!origine.apri(percorso)) {
        errore_ = origine.errore_;
        codice_ = origine.codice_;
        return false;
    }
    sqlite3_backup *copia = sqlite3_backup_init(db_, "main", origine.db_, "main");
    if (!copia) {
        registraErrore();
        return false;
    }
    const int rc = sqlite3_backup_step(copia, -1);
    sqlite3_backup_finish(copia);
    if (rc != SQLITE_DONE) {
        errore_ = QString::fromUtf8(sqlite3_errstr(rc));
        codice_ = rc;
        return false;
    }
    return true;
}

bool Database::esegui(const QString &sql)
{
    if (!db_) {
        errore_ = QStringLiteral("database non aperto");
        codice_ = SQLITE_MISUSE;
        return false;
    }
    char *msg = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) {
        errore_ = msg ? QString::fromUtf8(msg) : QString::fromUtf8(sqlite3_errstr(rc));
        codice_ = rc;
        sqlite3_free(msg);
        return false;
    }
    return true;
}

qint64 Database::ultimoRowid() const
{
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

int Database::righeModificate() const
{
    return db_ ? sqlite3_changes(db_) : 0;
}

void Database::registraErrore()
{
    errore_ = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("database non aperto");
    codice_ = db_ ? sqlite3_extended_errcode(db_) : SQLITE_MISUSE;
}

int Database::numeroErrore() const
{
    return numeroDaCodice(codice_, errore_);
}

QString Database::descrizioneErrore() const
{
    switch (numeroErrore()) {
    case 3024:
        return QStringLiteral("file non trovato");
    case 3051:
        return QStringLiteral("file non accessibile");
    case 3050:
        return QStringLiteral("file bloccato da un altro programma");
    case 3343:
        return QStringLiteral("formato di database non riconosciuto o file danneggiato");
    case 3026:
        return QStringLiteral("disco pieno");
    case 3043:
        return QStringLiteral("errore del disco");
    case 3420:
        return QStringLiteral("database non aperto");
    case 7:
        return QStringLiteral("memoria esaurita");
    default:
        return errore_; // the engine's own words name the table, column or rule
    }
}

void Database::eseguiSenzaErrore(const char *sql)
{
    if (db_)
        sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

bool Database::haTabella(const QString &tabella)
{
    Istruzione q(*this, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1"));
    q.lega(1, tabella);
    return q.passo() && q.intero(0) > 0;
}

// ---------------------------------------------------------------- Istruzione

Istruzione::Istruzione(Database &db, const QString &sql) : db_(db)
{
    if (!db.db_) {
        testoErrore_ = db.errore_ = QStringLiteral("database non aperto");
        db.codice_ = SQLITE_MISUSE;
        errore_ = true;
        return;
    }
    const QByteArray testo = sql.toUtf8();
    if (sqlite3_prepare_v2(db.db_, testo.constData(), int(testo.size()), &st_, nullptr) != SQLITE_OK) {
        registraErrore();
        sqlite3_finalize(st_);
        st_ = nullptr;
        errore_ = true;
    }
}

Istruzione::~Istruzione()
{
    sqlite3_finalize(st_);
}

void Istruzione::registraErrore()
{
    db_.registraErrore();
    testoErrore_ = db_.ultimoErrore();
}

// A failed bind marks the statement, so that esegui() refuses to run it with
// a parameter left over from the previous row.
void Istruzione::esito(int rc)
{
    if (rc != SQLITE_OK) {
        legaFallita_ = true;
        registraErrore();
    }
}

Istruzione &Istruzione::lega(int indice, const QString &testo)
{
    if (st_) {
        const QByteArray u = testo.toUtf8();
        esito(sqlite3_bind_text64(st_, indice, u.constData(), sqlite3_uint64(u.size()), SQLITE_TRANSIENT,
                                  SQLITE_UTF8));
    }
    return *this;
}

Istruzione &Istruzione::lega(int indice, QByteArrayView testoAscii)
{
    if (st_) {
        // An empty view may carry a null pointer, which SQLite would store as NULL.
        const char *p = testoAscii.data() ? testoAscii.data() : "";
        esito(sqlite3_bind_text64(st_, indice, p, sqlite3_uint64(testoAscii.size()), SQLITE_TRANSIENT, SQLITE_UTF8));
    }
    return *this;
}

Istruzione &Istruzione::legaStatico(int indice, QByteArrayView testoAscii)
{
    if (st_) {
        const char *p = testoAscii.data() ? testoAscii.data() : "";
        esito(sqlite3_bind_text64(st_, indice, p, sqlite3_uint64(testoAscii.size()), SQLITE_STATIC, SQLITE_UTF8));
    }
    return *this;
}

Istruzione &Istruzione::lega(int indice, qint64 numero)
{
    if (st_)
        esito(sqlite3_bind_int64(st_, indice, numero));
    return *this;
}

Istruzione &Istruzione::lega(int indice, double numero)
{
    if (st_)
        esito(sqlite3_bind_double(st_, indice, numero));
    return *this;
}

Istruzione &Istruzione::legaNullo(int indice)
{
    if (st_)
        esito(sqlite3_bind_null(st_, indice));
    return *this;
}

bool Istruzione::passo()
{
    if (!st_ || legaFallita_) {
        errore_ = true;
        return false;
    }
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE) {
        errore_ = true;
        registraErrore();
    }
    return false;
}

bool Istruzione::esegui()
{
    if (!st_) {
        errore_ = true;
        return false;
    }
    bool ok = !legaFallita_;
    if (ok) {
        int rc;
        while ((rc = sqlite3_step(st_)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) {
            registraErrore();
            ok = false;
        }
    }
    sqlite3_reset(st_);
    legaFallita_ = false;
    errore_ = !ok;
    return ok;
}

void Istruzione::riavvolgi()
{
    if (st_)
        sqlite3_reset(st_);
}

int Istruzione::colonne() const
{
    return st_ ? sqlite3_column_count(st_) : 0;
}

QString Istruzione::testo(int colonna) const
{
    if (!st_)
        return {};
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st_, colonna));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(st_, colonna)) : QString();
}

QByteArrayView Istruzione::grezzo(int colonna) const
{
    if (!st_)
        return {};
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st_, colonna));
    return p ? QByteArrayView(p, sqlite3_column_bytes(st_, colonna)) : QByteArrayView();
}

qint64 Istruzione::intero(int colonna) const
{
    return st_ ? sqlite3_column_int64(st_, colonna) : 0;
}

bool Istruzione::nullo(int colonna) const
{
    return !st_ || sqlite3_column_type(st_, colonna) == SQLITE_NULL;
}

QVariant Istruzione::valore(int colonna) const
{
    if (!st_)
        return {};
    switch (sqlite3_column_type(st_, colonna)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(st_, colonna)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st_, colonna));
    case SQLITE_TEXT:
        return QVariant(testo(colonna));
    case SQLITE_BLOB: {
        const auto *p = static_cast<const char *>(sqlite3_column_blob(st_, colonna));
        return QVariant(QByteArray(p, sqlite3_column_bytes(st_, colonna)));
    }
    default:
        return {};
    }
}

// ---------------------------------------------------------------- InserimentoMultiplo

namespace {

// Rows of one statement: beyond a few dozen the statement only grows; the
// engine's limit on parameters bounds it too.
constexpr int kRigheBlocco = 64;

} // namespace

InserimentoMultiplo::InserimentoMultiplo(Database &db, const QString &tabella, int campi)
    : db_(db), tabella_(tabella), campi_(std::max(1, campi))
{
    prepara(db);
}

InserimentoMultiplo::InserimentoMultiplo(Database &db, const QString &tabella, const QStringList &colonne)
    : db_(db), tabella_(tabella), colonne_(QLatin1Char('(') + colonne.join(QStringLiteral(", ")) + QStringLiteral(") ")),
      campi_(std::max<int>(1, int(colonne.size())))
{
    prepara(db);
}

void InserimentoMultiplo::prepara(Database &db)
{
    if (db.db_) {
        const int parametri = sqlite3_limit(db.db_, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
        righeBlocco_ = std::clamp(parametri / campi_, 1, kRigheBlocco);
    }
    valori_.resize(std::size_t(righeBlocco_ * campi_));
    molte_ = std::make_unique<Istruzione>(db, sqlRighe(righeBlocco_));
}

QString InserimentoMultiplo::sqlRighe(int righe) const
{
    QString riga = QStringLiteral("(?");
    for (int k = 1; k < campi_; ++k)
        riga += QStringLiteral(",?");
    riga += QLatin1Char(')');
    QString sql = QStringLiteral("INSERT INTO ") + tabella_ + QLatin1Char(' ') + colonne_ + QStringLiteral("VALUES ") + riga;
    for (int r = 1; r < righe; ++r)
        sql += QLatin1Char(',') + riga;
    return sql;
}

bool InserimentoMultiplo::scrivi(Istruzione &ins, int righe)
{
    const int n = righe * campi_;
    for (int i = 0; i < n; ++i) {
        const Valore &v = valori_[std::size_t(i)];
        if (v.numerico)
            ins.lega(i + 1, v.numero);
        else
            ins.legaStatico(i + 1, v.testo);
    }
    righe_ = 0;
    return ins.esegui();
}

bool InserimentoMultiplo::aggiungi()
{
    if (!valida())
        return false;
    if (++righe_ < righeBlocco_)
        return true;
    return scrivi(*molte_, righeBlocco_);
}

bool InserimentoMultiplo::concludi()
{
    if (!valida())
        return false;
    if (righe_ == 0)
        return true;
    // The last, shorter batch needs a statement of its own size.
    Istruzione ultime(db_, sqlRighe(righe_));
    if (!ultime.valida())
        return false;
    return scrivi(ultime, righe_);
}

// ---------------------------------------------------------------- Transazione

Transazione::Transazione(Database &db) : db_(db)
{
    attiva_ = db_.esegui(QStringLiteral("BEGIN"));
}

Transazione::~Transazione()
{
    if (attiva_)
        db_.eseguiSenzaErrore("ROLLBACK");
}

bool Transazione::conferma()
{
    if (!attiva_)
        return false;
    if (!db_.esegui(QStringLiteral("COMMIT")))
        return false; // still open: the destructor rolls it back
    attiva_ = false;
    return true;
}

// ---------------------------------------------------------------- Compaction

QString messaggioDatabase(const QString &azione, const QString &percorso, const QString &motivo,
                          const QString &seguito)
{
    QString t = QStringLiteral("Impossibile ") + azione + QStringLiteral(" il database ")
        + QDir::toNativeSeparators(percorso);
    if (!motivo.isEmpty())
        t += QStringLiteral(" (") + motivo + QLatin1Char(')');
    t += QLatin1Char('.');
    if (!seguito.isEmpty())
        t += QLatin1Char(' ') + seguito;
    return t;
}

namespace {

// What SQLite may leave beside a database file it wrote.
const char *const kCompagni[] = {"-journal", "-wal", "-shm"};

} // namespace

Esito compattaDatabase(const QString &percorso, const QString &percorsoTemp)
{
    const QString lasciato = QStringLiteral("Il database è stato lasciato com'era.");
    const auto rimuoviCopia = [&] {
        (void)operazioniFileReali().elimina(percorsoTemp);
        for (const char *c : kCompagni)
            (void)operazioniFileReali().elimina(percorsoTemp + QLatin1String(c));
    };
    auto fallito = [&](const QString &motivo) {
        rimuoviCopia();
        return Esito::fallito(messaggioDatabase(QStringLiteral("compattare"), percorso, motivo, lasciato),
                              Icona::Esclamazione);
    };

    if (!QFileInfo::exists(percorso))
        return Esito::fallito(messaggioDatabase(QStringLiteral("trovare"), percorso, QString()), Icona::Critica);

    // The system's reason: "Unknown error" is all that Qt would say of a
    // file it has not opened.
    if (Esito stantio = operazioniFileReali().elimina(percorsoTemp); !stantio) {
        return Esito::fallito(messaggioDatabase(QStringLiteral("compattare"), percorso,
                                                QStringLiteral("impossibile eliminare ")
                                                    + QDir::toNativeSeparators(percorsoTemp) + QStringLiteral(": ")
                                                    + stantio.messaggio(),
                                                lasciato),
                              Icona::Esclamazione);
    }

    // The database is held exclusively from the copy to its return, so that
    // no other connection writes a row the copy lacks. The copy goes back
    // into the same file through the engine's journal: a crash leaves the
    // old or the new content, a connection that keeps the file open goes on
    // writing where the data are, and a link keeps its target.
    // Another program (a database browser, a backup) that has it in use,
    // even exclusively, is not waited for: it is compacted at another start.
    Database db;
    const auto inUso = [&db] { return db.numeroErrore() == 3050; };
    if (!db.apri(percorso, false, 0)) {
        if (inUso())
            return {};
        return fallito(db.ultimoErrore());
    }
    if (!db.esegui(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")))
        return fallito(db.ultimoErrore());
    if (!db.esegui(QStringLiteral("BEGIN EXCLUSIVE"))) {
        if (inUso())
            return {};
        return fallito(db.ultimoErrore());
    }
    if (!db.esegui(QStringLiteral("COMMIT")))
        return fallito(db.ultimoErrore());
    {
        Istruzione vacuum(db, QStringLiteral("VACUUM INTO ?1"));
        if (!vacuum.valida())
            return fallito(vacuum.ultimoErrore());
        vacuum.lega(1, percorsoTemp);
        if (!vacuum.esegui())
            return fallito(vacuum.ultimoErrore());
    }
    if (!db.ricopiaDa(percorsoTemp))
        return fallito(db.ultimoErrore());
    db.chiudi();
    rimuoviCopia();
    return {};
}

Esito verificaTabella(const QString &percorso, const QString &tabella)
{
    const QString senza = QStringLiteral("Le finestre che lo usano non si apriranno.");
    if (!QFileInfo::exists(percorso))
        return Esito::fallito(messaggioDatabase(QStringLiteral("trovare"), percorso, QString(), senza),
                              Icona::Esclamazione);
    Database db;
    if (!db.apri(percorso))
        return Esito::fallito(messaggioDatabase(QStringLiteral("aprire"), percorso, db.ultimoErrore(), senza),
                              Icona::Esclamazione);
    if (!db.haTabella(tabella)) {
        return Esito::fallito(messaggioDatabase(QStringLiteral("usare"), percorso,
                                                QStringLiteral("manca la tabella ") + tabella, senza),
                              Icona::Esclamazione);
    }
    return {};
}

} // namespace mb13
