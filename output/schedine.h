#pragma once
// The dealing of columns onto pool coupons, shared by coupon printing and
// dictation so that a coupon keeps one number in both. Four columns go to a
// coupon, in order, and coupons are numbered from 1; when n = 4q + 1 with
// q >= 1 the second-to-last coupon takes 3 columns, so that the last takes 2
// rather than 1. The rule looks at n itself, for reduced and merged columns
// alike. Counters are 32-bit: 3^13 columns make 398,581 coupons.

#include "accorpa.h"
#include "esito.h"
#include "verifica.h"

#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace mb13 {

inline constexpr int kColonnePerSchedina = 4;

// The number of coupons that n columns fill, Int(n / 4 + 0.9); 0 for n < 1.
std::int32_t numeroSchedine(std::int32_t n);

// Where column i (1..n) of n lands: its coupon (from 1) and its place on it
// (1..4). The k-th column of a coupon is always in coupon column k.
struct PostoColonna {
    std::int32_t schedina = 0;
    int posto = 0;
    bool operator==(const PostoColonna &) const = default;
};
PostoColonna postoColonna(std::int32_t i, std::int32_t n);

// The columns coupon s (1..numeroSchedine(n)) holds: `numero` columns from
// `prima` on. An empty span for a coupon that does not exist.
struct ColonneSchedina {
    std::int32_t prima = 0;
    int numero = 0;
    std::int32_t ultima() const { return prima + numero - 1; }
    bool operator==(const ColonneSchedina &) const = default;
};
ColonneSchedina colonneSchedina(std::int32_t s, std::int32_t n);

// The columns that coupons and dictation deal for the current system: the
// merged columns while it is merged, the reduced ones otherwise.
std::int32_t colonneDaDistribuire();

// ---------------------------------------------------------------- the marks
// Millimetres from the corner of the printable area, before the calibration
// offsets are added. The coupon enters the printer turned: its 13 matches
// run left to right, its coupon columns from 1 at the bottom to 4 at the top.

// The x of match j (1..13); the step is 4.35, 4.4 after matches 3, 6 and 9.
inline constexpr std::array<double, kSegniColonna> kXPartita{31.10, 35.45, 39.80, 44.20, 48.55, 52.90, 57.30,
                                                             61.65, 66.00, 70.40, 74.75, 79.10, 83.45};
// The y of the "1" row of coupon column c (1..4); "X" is 4.5 above it, "2" 9.0.
double yRigaUno(int posto);
// The y of grid row r (1..12, row 1 the "2" of coupon column 4 at the top).
double yRiga(int riga);
inline constexpr double kPassoSegno = 4.5;

// The calibration of "DefPrnV.sys": the offsets T (down) and L (right) and
// the diameter of the marks, in millimetres.
struct Calibrazione {
    double alto = 0;
    double sinistra = 0;
    double diametro = 1.6;
    bool operator==(const Calibrazione &) const = default;
};
inline constexpr double kOffsetMassimo = 20.0;
inline constexpr double kDiametroMassimo = 2.54;

// The file in the program folder; a missing or damaged file gives the
// default of each value it lacks, and offsets beyond 20 mm are brought back
// to 20, which is as far as the window's scroll bars reach.
QString percorsoCalibrazione(const QString &cartella);
Calibrazione leggiCalibrazione(const QString &percorso);
// The three lines, written atomically.
Esito scriviCalibrazione(const QString &percorso, const Calibrazione &c);

// The range of coupons of the coupon and dictation windows: boxes 1 (txtDA)
// and 2 (txtA), as EsitoVerifica names them; a refused box keeps its text
// and takes the focus back.
inline constexpr int kCasellaDa = 1;
inline constexpr int kCasellaA = 2;
inline const QString kValoreNonConsentito = QStringLiteral("Valore non consentito !");
// A change of txtDA: 0, empty or above the number of coupons is refused.
EsitoVerifica verificaDa(const QString &da, std::int32_t schedine);
// txtA left: the first above the last, or the last above the number of coupons.
EsitoVerifica verificaA(const QString &da, const QString &a, std::int32_t schedine);
// How many coupons the range holds, as text: last - first + 1.
QString testoSchedineIntervallo(const QString &da, const QString &a);

// The diameter box's text, "," as the decimal separator whatever the
// locale: digits with at most one comma, 0 < d <= 2.54. Nothing otherwise.
std::optional<double> diametroCasella(const QString &testo);
// The box's check: box 3 (txtDIA) keeps its text and takes the focus back.
inline constexpr int kCasellaDiametro = 3;
EsitoVerifica verificaDiametro(const QString &testo);
// The diameter as the box shows it: "1,6".
QString testoDiametro(double d);

// The centre of a mark, millimetres with the offsets added.
struct Segno {
    double x = 0;
    double y = 0;
    bool operator==(const Segno &) const = default;
    bool operator<(const Segno &o) const { return x != o.x ? x < o.x : y < o.y; }
};
// The marks of a column in coupon column `posto`: one per sign of each cell
// (a double sign gets two), as RecordAccorpato codes (1 "1", 2 "X", 4 "2").
void segniColonna(const RecordAccorpato &celle, int posto, const Calibrazione &c, std::vector<Segno> &segni);
// A reduced column's 13 signs as cell codes.
RecordAccorpato celleColonna(const char *segni);
// Cells of a column holding a double sign.
int doppieColonna(const RecordAccorpato &celle);
// The grid of the test prints: the four corners, or all 156 boxes.
std::vector<Segno> segniTest(const Calibrazione &c, bool avanzato);

// The top-left corner of the info line: 12.0 left of match 1, 7.2 above row 1.
QPointF posizioneInfo(const Calibrazione &c);
// "N." 12 "  -  €" 2, in number texts (" 12", " 2", " .5").
QString testoInfo(std::int32_t schedina, double costo);

// ---------------------------------------------------------------- a run
// One coupon of the range, as it is printed.
struct SchedinaStampata {
    std::int32_t numero = 0;
    int colonne = 0; // how many columns it holds
    std::vector<Segno> segni;
    QString info;
    QPointF posizioneInfo;
};

struct ParametriSchedine {
    std::int32_t n = 0;      // columns dealt
    bool accorpate = false;  // merged columns: the cost doubles per double sign
    double prezzo = 0;
    std::int32_t da = 1, a = 0; // the range printed
    Calibrazione calibrazione;
};

// The dealing of one run: given every column in order, it hands over each
// coupon of the range when it closes. Columns outside the range are dealt
// and counted but not drawn, so a coupon keeps its number.
class DistribuzioneSchedine {
public:
    using Consegna = std::function<void(const SchedinaStampata &)>;
    DistribuzioneSchedine(const ParametriSchedine &p, Consegna consegna);
    // The next column; false once all n have been dealt.
    bool colonna(const RecordAccorpato &celle);
    std::int32_t distribuite() const { return i_; }
    // The last column that a coupon of the range holds (0 when the range
    // holds none): the columns after it are dealt without their cells.
    std::int32_t ultimaDisegnata() const;
    // Deals the next `k` columns, all after ultimaDisegnata(), without
    // reading them; at most up to n.
    void passa(std::int32_t k);

private:
    ParametriSchedine p_;
    Consegna consegna_;
    std::int32_t i_ = 0;
    SchedinaStampata corrente_;
    double costo_ = 0;
};

// ---------------------------------------------------------------- merged listing
// The merged print's own 3 + 2 rule: the group starting at 0-based record
// `inizio` takes 3 merged columns only when it starts at n - 5 and the last
// merged column holds no double sign; otherwise 4.
int colonneGruppoAccorpate(std::int32_t inizio, std::int32_t n, bool ultimaSemplice);

} // namespace mb13
