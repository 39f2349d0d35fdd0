#pragma once
// Merging of the reduced columns: one greedy pass over ColRid in its order
// packs two neighbouring columns that differ at exactly one match into one
// column with a double sign there; every other column is copied unchanged.
// The merged columns go to "Accorpa.mdb" (table Colonne, 13 fields by
// position), where the printing, the coupons and the dictation read them
// while NumColAccorpate > 0. A merge never touches ColRid, is never saved and
// never marks the system as modified.

#include "esito.h"
#include "progresso.h"
#include "tipi.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace mb13 {

// A merged column: the 13 signs of the first column it stands for and, when
// it stands for two, the match where the second one differs.
struct ColonnaAccorpata {
    std::array<char, kSegniColonna> segni{};
    std::int8_t doppia = -1; // 0-based match of the double sign; -1 for none
    char altro = 0;          // the second column's sign at that match

    // Cell k (1..13): "1", "X", "2", or a double sign "1X", "12", "X2".
    QByteArrayView cella(int k) const;
    QString testoCella(int k) const { return QString::fromLatin1(cella(k)); }
    // How many reduced columns it stands for.
    int ridotte() const { return doppia >= 0 ? 2 : 1; }
};

// The double sign of two different signs, always in the order 1, X, 2.
QByteArrayView segnoDoppio(char a, char b);

// The pass over the columns of `col`, in their order.
std::vector<ColonnaAccorpata> AccorpaColonne(const Colonne &col);

// "Accorpa.mdb" in the program folder.
QString percorsoAccorpa();

// Empties the table Colonne and writes the merged columns in their order, in
// one transaction: either all of them are there afterwards or the table is as
// it was. The progress bar runs over the reduced columns that the written
// records stand for.
Esito ScriviAccorpa(const QString &percorso, const std::vector<ColonnaAccorpata> &colonne, Progresso &p);

// A merged record as read back, one byte per cell: the signs the cell holds
// as bits, 1 for "1", 2 for "X", 4 for "2" (so 3 is "1X", 5 "12", 6 "X2").
// A large merged system is read record by record many times over (coupons,
// dictation, printing): a record stays 13 bytes.
struct RecordAccorpato {
    std::array<std::uint8_t, kSegniColonna> celle{};

    // Cell k (1..13) as text: "1", "X", "2", "1X", "12" or "X2".
    QByteArrayView cella(int k) const;
    QString testoCella(int k) const { return QString::fromLatin1(cella(k)); }
    bool operator==(const RecordAccorpato &) const = default;
};

// The code of a cell's text; 0 for a text that is none of the six.
std::uint8_t codiceCella(QByteArrayView testo);
// The text of a code (empty for 0 or 7).
QByteArrayView testoCodice(std::uint8_t codice);

// Called for each record in the order in which they were written; the
// reading stops early when it returns false.
using RigaAccorpata = std::function<bool(const RecordAccorpato &)>;

// Reads the table Colonne of `percorso` (13 fields, by position). A record
// with a cell that is no sign or double sign fails the reading there.
Esito ScorriAccorpa(const QString &percorso, const RigaAccorpata &riga);
// Every record, in order.
Risultato<std::vector<RecordAccorpato>> LeggiAccorpa(const QString &percorso);

// The records of the table Colonne one at a time, in order, for a run that
// takes its time over them (the dictation): each step reads the record after
// the last one read, so no lock is held on the database between steps and
// no record is read before it is wanted.
class CursoreAccorpa {
public:
    CursoreAccorpa();
    ~CursoreAccorpa();
    CursoreAccorpa(const CursoreAccorpa &) = delete;
    CursoreAccorpa &operator=(const CursoreAccorpa &) = delete;

    // Opens the table at its first record; fails as ScorriAccorpa does.
    Esito apri(const QString &percorso);
    // Moves past `n` records without reading their cells; fails when fewer
    // than `n` are left.
    Esito salta(std::int32_t n);
    // The next record. Fails when there is none left, or when a cell is no
    // sign or double sign.
    Risultato<RecordAccorpato> prossimo();

private:
    Esito fallito(const QString &motivo) const;
    struct Stato;
    std::unique_ptr<Stato> s_;
};

// How many records the table Colonne holds, counted without reading them.
Risultato<std::int32_t> ContaAccorpa(const QString &percorso);

// What a listing must know before it reads the records in order: how many
// there are, and the last of them (all blank cells when there is none).
struct CodaAccorpa {
    std::int32_t numero = 0;
    RecordAccorpato ultimo;
};
Risultato<CodaAccorpa> LeggiCodaAccorpa(const QString &percorso);

struct EsitoAccorpa {
    enum Stato {
        Accorpato,      // the table is written and the system is merged
        NessunaColonna, // no reduced column: nothing was touched
        Fallito,        // the table could not be written; the system is not merged
    };
    Stato stato = NessunaColonna;
    std::int32_t ridotte = 0;
    std::int32_t accorpate = 0;
    Esito esito; // what to show when Fallito (title NomeSistema)
};

// The merge of the current system's reduced columns: the pass, the table, and
// on success NumColAccorpate, the caption "Dis&accorpa", the unmerge button
// and the second status bar.
EsitoAccorpa Accorpa(Progresso &p);

// n / m with two decimals and the decimal comma ("#0.00").
QString testoRapporto(std::int32_t ridotte, std::int32_t accorpate);

} // namespace mb13
