#pragma once
// The archive of winning columns, table ColonneVincenti of "ColVin13.mdb":
// every record with its row key, so that a window showing the records in
// any order always edits or deletes the record it shows; the record
// editor's rules; the recompute of every record's measures.

#include "colonnevincenti.h"
#include "database.h"
#include "esito.h"
#include "verifica.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace mb13 {

// One record and the key that finds it again (its rowid).
struct RigaArchivio {
    qint64 chiave = 0;
    RecordColonneVincenti record;
};

// The rows of the archive as a window keeps them, in their order: each in a
// few dozen bytes of fixed size, its texts (seasons, contest numbers, kinds,
// which repeat from record to record) kept once for all the rows. A record
// with its four texts on the heap took some 300 bytes, a third of a gigabyte
// for a million records.
class RigheArchivio {
public:
    std::size_t size() const { return righe_.size(); }
    bool empty() const { return righe_.empty(); }
    void reserve(std::size_t n) { righe_.reserve(n); }
    void aggiungi(const RigaArchivio &r);
    void sostituisci(std::size_t i, const RigaArchivio &r);

    qint64 chiave(std::size_t i) const { return righe_[i].chiave; }
    RecordColonneVincenti record(std::size_t i) const;
    RigaArchivio riga(std::size_t i) const { return {chiave(i), record(i)}; }
    QString anno(std::size_t i) const { return testo(righe_[i].testi[0]); }

private:
    struct Compatta {
        qint64 chiave = 0;
        // Anno, Conc, Serie, Post: 0 for a null text, else 1 + its place in testi_.
        std::array<std::uint32_t, 4> testi{};
        std::array<char, kSegniColonna> segni{};
        std::array<std::uint8_t, 14> misure{};
        bool completa = true; // Comp "Si"
        bool passo3 = true;
    };
    Compatta compatta(const RigaArchivio &r);
    std::uint32_t codice(const QString &t);
    QString testo(std::uint32_t codice) const;

    std::vector<Compatta> righe_;
    std::vector<QString> testi_;
    QHash<QString, std::uint32_t> codici_;
};

// "ColVin13.mdb" of the program folder.
QString percorsoArchivio(const QString &cartellaApp);

// Opens the archive database `percorso` for reading and writing its table;
// a missing file, one that is no database or has no ColonneVincenti is
// refused with the message that every window shows for it: "Errore",
// the number and, in brackets, what went wrong.
Esito apriDatabaseArchivio(Database &db, const QString &percorso);

class ArchivioColonne {
public:
    ArchivioColonne() = default;
    ArchivioColonne(const ArchivioColonne &) = delete;
    ArchivioColonne &operator=(const ArchivioColonne &) = delete;

    // Opens an existing archive and reads it once, so that a damaged or
    // locked file is refused here, before any window relies on it. The
    // archive is never created.
    Esito apri(const QString &percorso);
    void chiudi() { db_.chiudi(); }
    bool aperto() const { return db_.aperto(); }

    // Every record, by season, then contest number as a number, then the
    // order in which they were added.
    Risultato<RigheArchivio> leggi();
    Risultato<std::int32_t> conta();
    // Each write stores all 32 fields, the measures computed from the signs.
    Risultato<qint64> inserisci(const RecordColonneVincenti &r);
    Esito aggiorna(qint64 chiave, const RecordColonneVincenti &r);
    Esito cancella(qint64 chiave);
    // Recomputes Comp and the measures of every record from its signs, in
    // one transaction.
    Esito ricalcolaTutte();

private:
    Esito fallito(const QString &azione, const QString &motivo) const;
    Database db_;
    QString percorso_;
};

// ---- The record editor's boxes: 0 Anno, 1 Conc, 2..14 the signs, 15 Serie,
// 16 Post.
inline constexpr int kCaselleRecord = 17;
using CaselleRecord = std::array<QString, kCaselleRecord>;

inline const QString kSegnoVuotoArchivio = QStringLiteral("Rilevata casella vuota su Colonna Vincente !");
inline const QString kDatiConcorsoArchivio = QStringLiteral("Inserire correttamente i Dati del Concorso !");
inline const QString kPosticipoArchivio = QStringLiteral("Inserire il valore 'Posticipo/i in fondo'");

// The checks of "&OK", in their order; `fuoco` is the box the message is
// about. The contest number must be 1 or 2 digits, so that it orders as a
// number.
EsitoVerifica verificaRecord(const CaselleRecord &c);
// The boxes of a stored record, and the record the boxes describe.
CaselleRecord caselleDaRecord(const RecordColonneVincenti &r);
RecordColonneVincenti recordDaCaselle(const CaselleRecord &c);

// "NUOV" boxes: the contest number of the current system (record 16 of the
// match table, its first 2 characters).
QString concorsoCorrente();

} // namespace mb13
