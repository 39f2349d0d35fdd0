#pragma once
// Thin RAII layer over the SQLite C API, the engine behind the program's
// ".mdb" databases.

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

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
    bool apri(const QString &percorso, bool crea = false);
    void chiudi();
    bool aperto() const { return db_ != nullptr; }
    bool esegui(const QString &sql); // one or more statements without parameters
    QString ultimoErrore() const { return errore_; }
    sqlite3 *handle() const { return db_; }

private:
    friend class Istruzione;
    void registraErrore();
    sqlite3 *db_ = nullptr;
    QString errore_;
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
    Istruzione &lega(int indice, qint64 numero);
    Istruzione &lega(int indice, int numero) { return lega(indice, qint64(numero)); }
    Istruzione &lega(int indice, double numero);
    Istruzione &legaNullo(int indice);
    // Next row: true while there is one; false at the end or on error (see errore()).
    bool passo();
    bool esegui(); // runs to completion and resets, for statements without rows
    void reimposta();
    int colonne() const;
    QString testo(int colonna) const;
    QByteArrayView grezzo(int colonna) const; // valid until the next step
    qint64 intero(int colonna) const;
    double reale(int colonna) const;
    bool nullo(int colonna) const;
    QVariant valore(int colonna) const;
    bool errore() const { return errore_; }

private:
    Database &db_;
    sqlite3_stmt *st_ = nullptr;
    bool errore_ = false;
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

struct EsitoCompattazione {
    enum Stato { Compattato, Mancante, Fallito };
    Stato stato = Compattato;
    QString errore;
};

// Compacts `percorso` into `percorsoTemp` (a stale file there is removed first)
// and renames the copy over the original in one step. On failure the original
// is kept and the temporary file removed.
EsitoCompattazione compattaDatabase(const QString &percorso, const QString &percorsoTemp);

} // namespace mb13
