#pragma once
// The two condition editors as logic: the signs and interruptions editor
// (frmCOND, modes "SEGN" and "INTE", elements 1..16 of Condizioni) and the
// symmetries and parallels editor (frmCONDSP, modes "SIMM", "PARA", "PAR3",
// elements 17..24 and 46..49). The checks take the texts of the boxes and
// return the first rule that fails; the windows only show the message and
// apply the correction and the focus.
//
// A box's value is its leading digits (numeroCasella): an empty text counts as
// 0 and a value too long for any integer saturates, so no text, however long,
// makes a check fail in any other way than by its rules.

#include "verifica.h"

#include <QString>
#include <array>
#include <cstdint>

namespace mb13 {

// Where each group of bounds starts in Condizioni: its minimum, then its
// maximum; for the four pairs, the minimum and maximum of the longest run
// follow at +2 and +3.
enum IndiceCondizioni : int {
    kMinSegni1 = 1,
    kMinSegniX = 3,
    kMinSegni2 = 5,
    kMinConsecutivi1 = 7,
    kMinConsecutiviX = 9,
    kMinConsecutivi2 = 11,
    kMinInterruzioni = 13,
    kMinSimmetrie = 17,
    kMinParalleli = 21,
    kMinParalleliP3 = 46,
};

// The texts of an editor's boxes, each at the index of the element of
// Condizioni that it edits; the entries of boxes the editor lacks stay empty.
using TestiCondizioni = std::array<QString, 50>;

inline const QString kModoSegni = QStringLiteral("SEGN");
inline const QString kModoInterruzioni = QStringLiteral("INTE");
inline const QString kModoSimmetrie = QStringLiteral("SIMM");
inline const QString kModoParalleli = QStringLiteral("PARA");
inline const QString kModoParalleliP3 = QStringLiteral("PAR3");

inline const QString kCasellaVuota = QStringLiteral("Casella Vuota !");

// The bounds that the confirmed forecast sets on the counts of each sign.
struct LimitiSegni {
    int segni1 = 0, segniX = 0, segni2 = 0;    // matches whose forecast holds the sign
    int fissi1 = 0, fissiX = 0, fissi2 = 0;    // matches fixed on the sign
};
LimitiSegni limitiSegniCorrenti();

// The boxes of both editors, loaded from Condizioni: each value as a number
// text without blanks.
TestiCondizioni testiCondizioniCorrenti();

// An empty (or all blank) box may not be left.
EsitoVerifica verificaCasellaVuota(int indice, const QString &testo);

// ---- Signs and interruptions (frmCOND)

// Whether the boxes of `indice` (1..16) can be edited in `modo`: "SEGN" edits
// 1..12, every other mode 13..16.
bool casellaAttivaCond(const QString &modo, int indice);

// The checks of a box being left, after the empty-box check: in "SEGN" the six
// count bounds first, whichever box is left, then the rules of that box; in
// "INTE" the upper bound of 12 of boxes 13 and 14; in any other mode nothing.
EsitoVerifica ControlloInput(const QString &modo, int indice, const TestiCondizioni &t,
                             const LimitiSegni &limiti);
// Leaving box `indice`: the empty-box check, then ControlloInput.
EsitoVerifica verificaUscitaCond(const QString &modo, int indice, const TestiCondizioni &t,
                                 const LimitiSegni &limiti);
// The checks of "&OK": the minimum/maximum pairs in "SEGN", the nine checks
// of "INTE".
EsitoVerifica verificaConfermaCond(const QString &modo, const TestiCondizioni &t);
// "&OK": the system is marked modified before anything is checked, so also
// when the checks refuse; when they pass, the elements of the mode are stored
// and "&Elabora Ridotto" is enabled. A refusal stores nothing.
EsitoVerifica confermaCond(const QString &modo, const TestiCondizioni &t);

// ---- Symmetries and parallels (frmCONDSP)

// The first of the four boxes (m, M, c, C) of the mode's group: 17, 21 or 46;
// 0 for any other mode.
int primaCasellaCondSP(const QString &modo);
inline constexpr std::array<int, 12> kCaselleCondSP{17, 18, 19, 20, 21, 22, 23, 24, 46, 47, 48, 49};
// Characters the boxes take in `modo`: up to 6 pairs of symmetries or
// parallels, any two digits for the parallels at step 3.
QString cifreAmmesseCondSP(const QString &modo);
// Maximum length of box `indice`: 1 for symmetries and parallels, 2 for step 3.
int lunghezzaCasellaCondSP(int indice);
// Leaving box `indice`: the empty-box check, then the rules of that box for
// the group of the current mode.
EsitoVerifica verificaUscitaCondSP(const QString &modo, int indice, const TestiCondizioni &t);
// "&OK": marks the system modified, stores all twelve elements (the other
// groups' boxes hold their stored values) and enables "&Elabora Ridotto".
void confermaCondSP(const TestiCondizioni &t);

// Background of the forecast label of match i (1..13) in `modo`, as 0xRRGGBB,
// so that the two matches of each pair share a colour; match 7 has no pair in
// "SIMM" and "PARA" and is shown white on black.
std::uint32_t colorePronosticoCondSP(const QString &modo, int partita);
inline constexpr std::uint32_t kGrigioChiaro = 0xE0E0E0;
inline constexpr std::uint32_t kNero = 0x000000;

} // namespace mb13
