#pragma once
// The 13 matches of the current system: home and away team of each match, in
// characters 1-15 and 16-30 of Partite(1..13). The forecast that follows them
// (characters 31-33) belongs to the forecast window and is never touched here.

#include <QString>
#include <array>

namespace mb13 {

inline constexpr int kIncontri = 13;
inline constexpr int kLunghezzaSquadra = 15;

// Names typed for the 13 matches, indexed 1..13 (index 0 unused).
using NomiIncontri = std::array<QString, kIncontri + 1>;

// The names given to a match left blank: "SQUADRA CASA 1 " and, because the
// away field is only 15 characters wide, "SQUADRA OSPITE " for every match.
QString segnapostoCasa(int i);
QString segnapostoFuori(int i);

// The stored names, all 15 characters, blanks included.
QString squadraCasa(int i);
QString squadraFuori(int i);

// "&OK" of the matches editor: stores every name as a whole 15-character
// field (a blank one gets its placeholder), marks the system as modified and
// moves it to the matches stage.
void ConfermaIncontri(const NomiIncontri &casa, const NomiIncontri &fuori);

// "&Annulla" of the matches editor: the matches stay as they are, but a named
// system is left in the named stage and marked as modified.
void AnnullaIncontri();

} // namespace mb13
