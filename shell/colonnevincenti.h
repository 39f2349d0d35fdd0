#pragma once
// A record of the table ColonneVincenti: the archive of winning columns
// ("ColVin13.mdb") and the export of the column viewer ("Export.mdb") share
// its 32 fields, addressed by position: 0 Anno, 1 Conc, 2..14 Segno1..Segno13,
// 15 Serie, 16 Post, 17 Comp, 18..31 the fourteen measures S1..FC.

#include "misure.h"
#include "tipi.h"

#include <QString>
#include <QStringList>
#include <array>

namespace mb13 {

class Database;
class Istruzione;

inline constexpr int kCampiColonneVincenti = 32;
inline constexpr int kCampoPrimoSegno = 2;
inline constexpr int kCampoComp = 17;
inline constexpr int kCampoS1 = 18;

struct RecordColonneVincenti {
    // A null text leaves its field empty (NULL), as the export leaves the
    // fields it does not write.
    QString Anno;  // "2001-2002"
    QString Conc;  // as typed; the field orders it as a number
    std::array<char, kSegniColonna> segni{}; // Segno1..Segno13: "1", "X", "2" or "-"
    QString Serie; // "A__", "ABC", "BOC", "VAR", "IND"
    QString Post;  // "Si" / "No"
    MisureColonna misure;
    // False where the parallels at step 3 are not written (FG and FC stay empty).
    bool passo3 = true;

    // The 13 signs joined, as the column the measures are computed on.
    QString colonna() const { return QString::fromLatin1(segni.data(), kSegniColonna); }
    bool operator==(const RecordColonneVincenti &) const = default;
};

// Sets the signs and computes Comp and the measures from them.
void impostaColonna(RecordColonneVincenti &r, const char *colonna);

// An archive record: every field written, the measures computed.
RecordColonneVincenti recordArchivio(const QString &anno, const QString &conc, const char *colonna,
                                     const QString &serie, const QString &post);

// "INSERT INTO ColonneVincenti (Anno, ..., FC) VALUES (?1, ..., ?32)", built once.
const QString &sqlInserimentoColonneVincenti();
// "UPDATE ColonneVincenti SET Anno = ?1, ..., FC = ?32 WHERE rowid = ?33":
// every field of one record, found by its key.
const QString &sqlAggiornamentoColonneVincenti();
// The 32 field names, in the order of their positions.
const QStringList &nomiCampiColonneVincenti();
// Binds the 32 fields of `r` to parameters 1..32 of `ins`.
void legaRecord(Istruzione &ins, const RecordColonneVincenti &r);
// The record at the current row of a "SELECT *" over the table.
RecordColonneVincenti leggiRecord(const Istruzione &sel);

// The archive's index on (Anno, Conc), which its season-and-contest reads
// (the window, the listings, the most recent columns) walk instead of
// sorting the table. An archive made before it gets it when it is opened;
// one that already has it is left as it is. False where the file cannot take
// it (read-only, say): it is read as before, only more slowly.
bool indicizzaArchivio(Database &db);
bool indicizzaArchivio(const QString &percorso);

} // namespace mb13
