#pragma once
// The final results of a contest for the current system: 33 texts (contest
// number and date, the 13 scores, the prize pool, winners and quota of prize
// categories I and II, the 13 result signs), the rules that turn a score into
// a result sign and count the points against the forecast, and the results
// file ".rsl" in the systems folder, named after the system.

#include "esito.h"
#include "modulo1.h"
#include "tipi.h"

#include <QString>
#include <array>
#include <cstdint>

namespace mb13 {

// Entries 1..33, as in m1().Risultati (index 0 unused).
using VociRisultati = std::array<QString, 34>;
inline constexpr int kVociRisultati = 33;

// The entries by number.
inline constexpr int kVoceConcorso = 1;
inline constexpr int kVoceData = 2;
inline constexpr int kVoceMontepremi = 16;
inline constexpr int kVoceVinciteI = 17;
inline constexpr int kVoceQuoteI = 18;
inline constexpr int kVoceVinciteII = 19;
inline constexpr int kVoceQuoteII = 20;
constexpr int vocePunteggio(int partita) { return partita + 2; } // 3..15
constexpr int voceSegno(int partita) { return partita + 20; }    // 21..33
// The match of a score entry or of a result-sign entry; 0 for other entries.
constexpr int partitaDelPunteggio(int voce) { return voce >= 3 && voce <= 15 ? voce - 2 : 0; }
constexpr int partitaDelSegno(int voce) { return voce >= 21 && voce <= 33 ? voce - 20 : 0; }

// The longest text each entry's box takes.
int lunghezzaVoce(int voce);

// What an unreadable score becomes, and its sign.
inline const QString kPunteggioIllegibile = QStringLiteral("*");
inline const QString kSegnoIllegibile = QStringLiteral("-");

// A score as it stands after its box is left, with its result sign: the text
// is split at its first dash, the away goals being the two characters after
// it at most, and each side is read as a number from its start, blanks
// ignored, up to the first character that is not a digit ("2-1" gives "1",
// "0-0" "X", "1-10" "2", "5-012" is 5 against 1, "2-1-" is 2 against 1). A
// side that does not start with a digit ("3-", "-2", "--", "21", "1--3",
// empty) makes the score unreadable: it becomes "*" and the sign "-", which
// scores nothing.
struct Punteggio {
    QString testo;
    QString segno;
};
Punteggio leggiPunteggio(const QString &testo);

// The forecast signs of a match record (characters 31-33, blanks trimmed).
QString pronosticoPartita(const Partita &partita);
// Whether a result sign scores a point: it is a sign and one of the forecast's.
bool segnoAPunto(const QString &segno, const QString &pronostico);
// The points of the 13 result signs (entries 21..33) against the forecasts
// of matches 1..13 (index 0 unused).
std::uint8_t contaPunti(const VociRisultati &voci, const std::array<QString, 14> &pronostici);
// The forecasts of matches 1..13 of the current system.
std::array<QString, 14> pronosticiCorrenti();

// ---- The results file
// The current system's ".rsl" in the systems folder.
QString percorsoRisultati();
// The entries of a system without a results file: its contest number and
// date, everything else empty.
VociRisultati risultatiIniziali();
// The 33 entries of a results file. A short or unreadable file is refused
// with a message naming it.
Risultato<VociRisultati> leggiFileRisultati(const QString &percorso);
// Writes the 33 entries as quoted lines, atomically: on failure the old file
// is whole and the message names it.
Esito scriviFileRisultati(const QString &percorso, const VociRisultati &voci);

// What the results window starts from: the current system's file when there
// is one, else the defaults; stored in m1().Risultati. A file that cannot be
// read gives the defaults and the message that says why.
struct CaricamentoRisultati {
    VociRisultati voci;
    Esito esito;
};
CaricamentoRisultati CaricaRisultati();
// "&OK": writes the current system's file and, once it is written, stores
// the entries in m1().Risultati. On failure nothing changes.
Esito ConfermaRisultati(const VociRisultati &voci);

} // namespace mb13
