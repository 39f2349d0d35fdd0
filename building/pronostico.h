#pragma once
// The forecast of the current system and its integral system: the check of
// the 13 forecast boxes, the window's running counts, the change test, the
// generation of the integral columns and everything "&OK" does to the shared
// state. The forecast window only shows what these return.

#include "attesa.h"
#include "esito.h"
#include "progresso.h"

#include <QString>
#include <array>
#include <cstdint>

namespace mb13 {

// The 13 boxes of the forecast window, as typed; index 0 unused.
using CasellePronostico = std::array<QString, 14>;

// The signs a box really holds: every blank removed, wherever it stands. A
// blank typed between two signs ("1 X") would otherwise count as a sign of
// its own and end up in the stored forecast.
QString segniCasella(const QString &testo);

// The forecast of match i as stored (characters 31-33 of its record), blanks removed.
QString pronosticoMemorizzato(int i);

inline constexpr std::uint8_t kPronosticoValido = 0;
inline constexpr std::uint8_t kPronosticoVuoto = 1;
inline constexpr std::uint8_t kPronosticoDoppiaRipetuta = 2;
inline constexpr std::uint8_t kPronosticoTriplaRipetuta = 3;

struct EsitoPronostico {
    std::uint8_t codice = kPronosticoValido;
    Esito esito;       // what to show (exclamation icon), title NomeSistema
    int casella = 0;   // the box that failed
    bool ok() const { return codice == kPronosticoValido; }
};

// Empty boxes first (over all 13), then repeated signs, box by box.
EsitoPronostico ControllaPronostico(const CasellePronostico &caselle);

// True when at least one box differs from the stored forecast of its match.
// The order of the signs counts: "X1" is not "1X".
bool pronosticoCambiato(const CasellePronostico &caselle);

// 3^triples x 2^doubles, 0 when that is 1 (no column without a double or a triple).
std::int32_t colonneIntegrale(int doppie, int triple);

struct ConteggiPronostico {
    int fisse = 0, doppie = 0, triple = 0;
    std::int32_t colonne = 0;
};
ConteggiPronostico contaCaselle(const CasellePronostico &caselle);

// What the window's count labels read.
struct TestiConteggi {
    QString fisse, doppie, triple;
    QString integrale; // the number text, leading blank kept: " 27"
    QString euro;      // "13.5 €"
    QString lire;      // "26139.645 £"
};
TestiConteggi testiConteggi(int fisse, int doppie, int triple, std::int32_t colonne, double prezzo);

// Expands the stored forecast into the integral columns, replacing ColInt.
// Column k (from 0) takes, at the j-th double in match order, the typed sign
// number (k div 2^j) mod 2 and, at the j-th triple, the typed sign number
// (k div 3^j) mod 3: two counters on the same k, not one odometer. Opens the
// wait window with "TEMP".
void GeneraIntegrale(Progresso &barra, Attesa *attesa = nullptr);

// "&OK" with a valid, changed forecast: stores it, drops the reduced and the
// merged columns, sets the counts, generates, marks the system as modified
// and moves the commands and the status bars to the forecast stage.
void ConfermaPronostico(const CasellePronostico &caselle, Progresso &barra, Attesa *attesa = nullptr);

} // namespace mb13
