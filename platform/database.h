#pragma once
// Thin RAII layer over the SQLite C API, the engine behind the program's
// ".mdb" databases.

#include "esito.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace mb13 {

class Istruzione;

class Database {
public:
    Database() = default;
    ~Database();
    Database(Database &&o) noexcept;
    Database &operator=(Database &&o) noexcept;
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens an existing database (never creates one unless `crea` is true).
    // `attesa`: how long the opening waits for a lock another program holds
    // (milliseconds; attesaBlocco() when negative).
    bool apri(const QString &percorso, bool crea = false, int attesa = -1);
    void chiudi();
    bool aperto() const { return db_ != nullptr; }
    bool esegui(const QString &sql); // one or more statements without parameters
    qint64 ultimoRowid() const;      // rowid of the last row inserted
    int righeModificate() const;     // rows changed by the last statement
    // The last failure of the connection: of opening it, of esegui(), or of
    // the last statement of it that failed, as every message shows it (see
    // descrizioneErrore). A statement keeps its own too.
    QString ultimoErrore() const { return descrizioneErrore(); }
    // The number of that failure in the program's messages (3024 file not
    // found, 3343 not a database, 3050 locked, 3078 no such table, ...).
    int numeroErrore() const;
    // That failure in Italian where its number says it all (the engine's
    // common failures: "file bloccato da un altro programma", "disco
    // pieno"...), in the engine's words otherwise, which name the table,
    // column or rule.
    QString descrizioneErrore() const;
    // Whether the database holds the table `tabella`.
    bool haTabella(const QString &tabella);
    // How long a statement waits for a lock held by another connection.
    void attesaBlocco(int ms);
    // Whether the last failure was a lock held by another connection.
    bool occupato() const;
    // Replaces the whole content with that of the database `percorso`, in one
    // transaction of this connection.
    bool ricopiaDa(const QString &percorso);

    // How long a statement of a connection opened from now on waits for a
    // lock that another program holds before it fails (2 s; tests that hold
    // a lock on purpose do not wait).
    static void setAttesaBlocco(int millisecondi);
    static int attesaBlocco();

private:
    friend class Istruzione;
    friend class Transazione;
    friend class InserimentoMultiplo;
    void registraErrore();
    // Runs without touching the last failure: a rollback after a failure
    // must leave the reason the caller gave up for.
    void eseguiSenzaErrore(const char *sql);
    sqlite3 *db_ = nullptr;
    QString errore_;
    int codice_ = 0; // the engine's code of that failure
};

// Prepared statement: prepared in the constructor, finalized in the destructor.
// Parameters are bound by index, from 1.
class Istruzione {
public:
    Istruzione(Database &db, const QString &sql);
    ~Istruzione();
    Istruzione(const Istruzione &) = delete;
    Istruzione &operator=(const Istruzione &) = delete;

    bool valida() const { return st_ != nullptr; }
    Istruzione &lega(int indice, const QString &testo);
    Istruzione &lega(int indice, QByteArrayView testoAscii);
    Istruzione &lega(int indice, const QByteArray &testoAscii) { return lega(indice, QByteArrayView(testoAscii)); }
    Istruzione &lega(int indice, const char *testoUtf8) { return lega(indice, QByteArrayView(testoUtf8)); }
    Istruzione &lega(int indice, qint64 numero);
    Istruzione &lega(int indice, int numero) { return lega(indice, qint64(numero)); }
    Istruzione &lega(int indice, double numero);
    Istruzione &legaNullo(int indice);
    // Binds without a copy: the bytes must stay alive and unchanged until the
    // statement has run (the writes of millions of short cells spend a third
    // of their time copying them otherwise).
    Istruzione &legaStatico(int indice, QByteArrayView testoAscii);
    // Next row: true while there is one; false at the end or on error (see errore()).
    bool passo();
    // Runs to completion and resets, for statements without rows; bindings
    // are kept, so a loop rebinds only what changes.
    bool esegui();
    // Ends the current run of a query, keeping its bindings: the next passo()
    // starts it again, and a read no longer holds the database until then.
    void riavvolgi();
    int colonne() const;
    QString testo(int colonna) const;
    QByteArrayView grezzo(int colonna) const; // valid until the next step
    qint64 intero(int colonna) const;
    bool nullo(int colonna) const;
    QVariant valore(int colonna) const;
    // True when the last step or run failed, or a parameter could not be
    // bound (esegui() then refuses to run and returns false).
    bool errore() const { return errore_ || legaFallita_; }
    // What failed last in this statement, as Database::ultimoErrore says it.
    QString ultimoErrore() const { return testoErrore_; }

private:
    void esito(int rc);
    void registraErrore();
    Database &db_;
    QString testoErrore_;
    sqlite3_stmt *st_ = nullptr;
    bool errore_ = false;
    bool legaFallita_ = false;
};

// Appends rows to one table with statements that insert many rows each,
// prepared once: on writes of a million rows the work per statement run, not
// the data, is what costs. The fields of a row are set by index (from 1) and
// bound without a copy, so the bytes must stay alive and unchanged until
// the row is written: at the latest by the aggiungi() that fills a batch, or
// by concludi(). Use it inside a Transazione.
class InserimentoMultiplo {
public:
    // `tabella` is one of the program's own table names, never a user's text;
    // each row fills all of its `campi` fields in order.
    InserimentoMultiplo(Database &db, const QString &tabella, int campi);
    // Each row fills the fields named in `colonne`, in that order; the
    // table's other fields take their defaults.
    InserimentoMultiplo(Database &db, const QString &tabella, const QStringList &colonne);
    InserimentoMultiplo(const InserimentoMultiplo &) = delete;
    InserimentoMultiplo &operator=(const InserimentoMultiplo &) = delete;

    bool valida() const { return molte_ && molte_->valida(); }
    // Field `indice` (from 1) of the row: a text bound where it lies, so it
    // must stay unchanged until the row is written (concludi() at the latest),
    // or a number.
    void campo(int indice, QByteArrayView testoAscii) { valore(indice) = {testoAscii, 0, false}; }
    void campo(int indice, qint64 numero) { valore(indice) = {{}, numero, true}; }
    // The row is complete; a full batch is written now. False when a write failed.
    bool aggiungi();
    // Writes the rows still waiting. False when a write failed.
    bool concludi();
    // Rows written by one full statement.
    int righePerIstruzione() const { return righeBlocco_; }

private:
    struct Valore {
        QByteArrayView testo;
        qint64 numero;
        bool numerico;
    };
    Valore &valore(int indice)
    {
        Q_ASSERT(indice >= 1 && indice <= campi_);
        return valori_[std::size_t(righe_ * campi_ + indice - 1)];
    }
    void prepara(Database &db);
    QString sqlRighe(int righe) const;
    bool scrivi(Istruzione &ins, int righe);
    Database &db_;
    QString tabella_;
    QString colonne_; // "(A, B, C) " or empty: every field in order
    int campi_;
    int righeBlocco_ = 1;
    int righe_ = 0; // rows waiting
    std::vector<Valore> valori_;
    std::unique_ptr<Istruzione> molte_;
};

// Rolls back unless committed.
class Transazione {
public:
    explicit Transazione(Database &db);
    ~Transazione();
    Transazione(const Transazione &) = delete;
    Transazione &operator=(const Transazione &) = delete;
    bool conferma();

private:
    Database &db_;
    bool attiva_ = false;
};

// "Errore 3024 (<descrizione>)": a failed database operation as the program
// reports it, with the critical icon.
Esito erroreDatabase(int numero, QString descrizione);

// The message about a database of the program, built here only:
// "Impossibile <azione> il database <file> (<motivo>)." and what follows.
QString messaggioDatabase(const QString &azione, const QString &percorso, const QString &motivo,
                          const QString &seguito = QString());

// Compacts `percorso` into `percorsoTemp` (a stale file there is removed first)
// and writes the copy back into the original in one transaction, holding the
// database exclusively throughout; a database that another connection is
// using, reading or holding it exclusively, is left as it is at once,
// without a message. On failure the original is
// kept, and neither the temporary file nor a journal of it is left; the
// message names the database and the reason. A missing database is never
// created.
Esito compattaDatabase(const QString &percorso, const QString &percorsoTemp);

// Whether the database file exists and holds `tabella`; the message names the
// file.
Esito verificaTabella(const QString &percorso, const QString &tabella);

} // namespace mb13
