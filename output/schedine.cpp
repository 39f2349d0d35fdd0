/*
 * Deals n columns onto coupons of four and turns each column's cells into mark positions in
 * millimetres for the coupon printer. numeroSchedine, postoColonna and colonneSchedina share the 3
 * + 2 ending of treEDue, so a column's coupon and a coupon's columns agree. Calibration is read
 * and written as three numbers in the order top, left, diameter. DistribuzioneSchedine is fed
 * columns in order through colonna. It gathers the marks and cost of each coupon inside da..a and
 * hands the coupon to its callback when the coupon's last column arrives; passa then counts the
 * remaining columns without their cells.
 */
#include "schedine.h"

#include "barrastato.h"
#include "filetesto.h"
#include "modulo1.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

#include <algorithm>

namespace mb13 {

namespace {

// Whether n columns end in a coupon of 3 and a coupon of 2.
bool treEDue(std::int32_t n)
{
    // n = 4q + 1 with q >= 1, so 5, 9 and 13 qualify, while n = 1 stays a single coupon of one
    // column.
    return n >= 5 && n % kColonnePerSchedina == 1;
}

} // namespace

// For n = 9: 8 / 4 + 1 = 3 coupons; n = 8 gives 2.
std::int32_t numeroSchedine(std::int32_t n)
{
    // Int(n / 4 + 0.9) in whole numbers: n / 4 rounded up.
    return n < 1 ? 0 : (n - 1) / kColonnePerSchedina + 1;
}

PostoColonna postoColonna(std::int32_t i, std::int32_t n)
{
    if (i < 1 || i > n)
        return {};
    // With n = 9, columns 8 and 9 go to coupon 3 at places 1 and 2, while column 7 falls to the
    // general rule as coupon 2, place 3, so coupon 2 closes after three.
    if (treEDue(n) && i >= n - 1)
        return {numeroSchedine(n), int(i - (n - 2))};
    return {(i - 1) / kColonnePerSchedina + 1, int((i - 1) % kColonnePerSchedina) + 1};
}

ColonneSchedina colonneSchedina(std::int32_t s, std::int32_t n)
{
    const std::int32_t totale = numeroSchedine(n);
    if (s < 1 || s > totale)
        return {};
    const std::int32_t prima = (s - 1) * kColonnePerSchedina + 1;
    // For n = 9, coupon 3 is {8, 2} and coupon 2 is {5, 3}. Other coupons take four from prima,
    // and a plain last coupon is cut by n: for n = 10, coupon 3 is {9, 2}.
    if (treEDue(n)) {
        if (s == totale)
            return {n - 1, 2};
        if (s == totale - 1)
            return {prima, 3};
    }
    return {prima, int(std::min<std::int32_t>(kColonnePerSchedina, n - prima + 1))};
}

std::int32_t colonneDaDistribuire()
{
    const Modulo1 &m = m1();
    return m.NumColAccorpate >= 1 ? m.NumColAccorpate : m.NumColRid();
}

} // namespace mb13

// ---------------------------------------------------------------- the marks

namespace mb13 {

namespace {

// Row 1 lies at y 78.3 (see yRiga) and match 1 at x 31.1, so the info line starts 12.0 to the left
// and 7.2 above.
constexpr double kInfoX = 31.1 - 12.0;
constexpr double kInfoY = 78.3 - 7.2;

double limita(double v, double massimo)
{
    return std::clamp(v, -massimo, massimo);
}

// How far above the "1" row the row of sign bit b (1, 2, 4) lies.
constexpr std::array<double, 3> kSopraUno{0, kPassoSegno, 2 * kPassoSegno};

} // namespace

double yRigaUno(int posto)
{
    // Coupon columns lie 14 mm apart (4.5 * 2 + 5.0), and higher places sit higher on the page:
    // place 4 gives 87.3 and place 1 gives 129.3.
    return 78.3 + 4.5 * (10 - 2 * posto) + 5.0 * (4 - posto);
}

double yRiga(int riga)
{
    // Rows come three per coupon column from the top. Row 1 is place 4, sign "2", so 87.3 - 9.0 =
    // 78.3; row 12 is place 1, sign "1", so 129.3.
    const int posto = 4 - (riga - 1) / 3;
    const int segno = 2 - (riga - 1) % 3; // 2 for the "2" row at the top of a coupon column
    return yRigaUno(posto) - kSopraUno[std::size_t(segno)];
}

QString percorsoCalibrazione(const QString &cartella)
{
    return QDir(cartella).filePath(QStringLiteral("DefPrnV.sys"));
}

Calibrazione leggiCalibrazione(const QString &percorso)
{
    Calibrazione c;
    if (!QFileInfo::exists(percorso))
        return c;
    Risultato<QByteArray> dati = leggiFile(percorso, 4096);
    if (!dati)
        return c;
    LettoreDati lettore(dati.prendi());
    // Each value on its own: a damaged line costs only its own value.
    auto prossimo = [&lettore]() -> std::optional<double> {
        const std::optional<Valore> v = lettore.prossimo();
        if (!v || !v->isNumero() || !std::isfinite(v->numero()))
            return std::nullopt;
        return v->numero();
    };
    // Each call takes the next value even when it is refused, so a bad top value does not shift
    // the left value onto it.
    if (const auto v = prossimo())
        c.alto = limita(*v, kOffsetMassimo);
    if (const auto v = prossimo())
        c.sinistra = limita(*v, kOffsetMassimo);
    // A diameter of 0 or less, or above 2.54, leaves the default 1.6.
    if (const auto v = prossimo(); v && *v > 0 && *v <= kDiametroMassimo)
        c.diametro = *v;
    return c;
}

Esito scriviCalibrazione(const QString &percorso, const Calibrazione &c)
{
    // The order must match the reading order of leggiCalibrazione.
    ScrittoreDati s;
    s.numero(c.alto);
    s.numero(c.sinistra);
    s.numero(c.diametro);
    return salvaFileAtomico(percorso, s.dati());
}

EsitoVerifica verificaDa(const QString &da, std::int32_t schedine)
{
    const int v = numeroCasella(da);
    if (v >= 1 && v <= schedine)
        return EsitoVerifica::riuscita();
    return EsitoVerifica::fallita(kValoreNonConsentito, kCasellaDa);
}

EsitoVerifica verificaA(const QString &da, const QString &a, std::int32_t schedine)
{
    const int ultima = numeroCasella(a);
    // The last box must not precede the first nor exceed the coupons; the first box's own bounds
    // are left to verificaDa.
    if (numeroCasella(da) <= ultima && ultima <= schedine)
        return EsitoVerifica::riuscita();
    return EsitoVerifica::fallita(kValoreNonConsentito, kCasellaA);
}

QString testoSchedineIntervallo(const QString &da, const QString &a)
{
    // Subtracting in 64 bits keeps large box values from overflowing; from 3 to 7 gives "5".
    return QString::number(std::int64_t(numeroCasella(a)) - numeroCasella(da) + 1);
}

namespace {

// The number that the diameter box holds, in or out of range: digits with at
// most one decimal comma (",5" reads as "0,5").
std::optional<double> numeroDiametro(const QString &testo)
{
    static const QRegularExpression kForma(QStringLiteral("^[0-9]*,?[0-9]*$"));
    // The pattern alone also accepts a lone comma, so at least one digit is required as well.
    if (!testo.contains(QRegularExpression(QStringLiteral("[0-9]"))) || !kForma.match(testo).hasMatch())
        return std::nullopt;
    QString t = testo;
    // ",5" becomes ".5" and then "0.5" before conversion.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    bool ok = false;
    const double d = t.toDouble(&ok); // QString::toDouble ignores the locale
    if (!ok)
        return std::nullopt;
    return d;
}

bool diametroAmmesso(double d)
{
    return d > 0 && d <= kDiametroMassimo;
}

} // namespace

std::optional<double> diametroCasella(const QString &testo)
{
    const std::optional<double> d = numeroDiametro(testo);
    if (!d || !diametroAmmesso(*d))
        return std::nullopt;
    return d;
}

EsitoVerifica verificaDiametro(const QString &testo)
{
    const std::optional<double> d = numeroDiametro(testo);
    // "0" fails with the generic message and "3" with the limit message.
    if (d && diametroAmmesso(*d))
        return EsitoVerifica::riuscita();
    // An over-large value that is otherwise well formed names the limit.
    return EsitoVerifica::fallita(d && *d > kDiametroMassimo ? QStringLiteral("Valore Diametro Massimo = 2,5 mm !")
                                                             : kValoreNonConsentito,
                                  kCasellaDiametro);
}

QString testoDiametro(double d)
{
    // Up to seven significant digits, so 1.6 shows as "1,6" and 2.54 as "2,54".
    return QString::number(d, 'g', 7).replace(QLatin1Char('.'), QLatin1Char(','));
}

RecordAccorpato celleColonna(const char *segni)
{
    RecordAccorpato r;
    for (int j = 0; j < kSegniColonna; ++j)
        r.celle[std::size_t(j)] = segni[j] == '1' ? 1 : segni[j] == 'X' ? 2 : segni[j] == '2' ? 4 : 0;
    return r;
}

int doppieColonna(const RecordAccorpato &celle)
{
    int d = 0;
    // Codes 3, 5 and 6 hold two signs; code 7, three signs, is not counted.
    for (std::uint8_t c : celle.celle)
        d += c == 3 || c == 5 || c == 6;
    return d;
}

void segniColonna(const RecordAccorpato &celle, int posto, const Calibrazione &c, std::vector<Segno> &segni)
{
    // uno is the "1" row of this place, offsets included, and bit b lifts a mark by kSopraUno[b]:
    // code 5 gives marks at uno and at uno - 9.0. Marks are appended, so clearing between coupons
    // is the caller's job.
    const double uno = c.alto + yRigaUno(posto);
    for (int j = 0; j < kSegniColonna; ++j) {
        const std::uint8_t cella = celle.celle[std::size_t(j)];
        // A code beyond the six cells (0 or 7) is no sign: no mark.
        if (cella == 0 || cella == 7)
            continue;
        const double x = c.sinistra + kXPartita[std::size_t(j)];
        for (int b = 0; b < 3; ++b)
            if (cella & (1 << b))
                segni.push_back({x, uno - kSopraUno[std::size_t(b)]});
    }
}

std::vector<Segno> segniTest(const Calibrazione &c, bool avanzato)
{
    std::vector<Segno> segni;
    // The simple test marks rows 1 and 12 at matches 1 and 13.
    if (!avanzato) {
        for (int riga : {1, 12})
            for (int j : {0, kSegniColonna - 1})
                segni.push_back({c.sinistra + kXPartita[std::size_t(j)], c.alto + yRiga(riga)});
        return segni;
    }
    for (int riga = 1; riga <= 12; ++riga)
        for (double x : kXPartita)
            segni.push_back({c.sinistra + x, c.alto + yRiga(riga)});
    return segni;
}

QPointF posizioneInfo(const Calibrazione &c)
{
    return {c.sinistra + kInfoX, c.alto + kInfoY};
}

QString testoInfo(std::int32_t schedina, double costo)
{
    return QStringLiteral("N.") + testoNumero(schedina) + QStringLiteral("  -  \u20ac") + testoNumero(costo);
}

DistribuzioneSchedine::DistribuzioneSchedine(const ParametriSchedine &p, Consegna consegna)
    : p_(p), consegna_(std::move(consegna))
{
}

bool DistribuzioneSchedine::colonna(const RecordAccorpato &celle)
{
    if (i_ >= p_.n)
        return false;
    ++i_;
    const PostoColonna posto = postoColonna(i_, p_.n);
    const bool stampata = posto.schedina >= p_.da && posto.schedina <= p_.a;
    if (stampata) {
        // A coupon is in or out of the range as a whole, so its place-1 column always arrives
        // first and resets the marks and the cost.
        if (posto.posto == 1) {
            corrente_.segni.clear();
            costo_ = 0;
        }
        segniColonna(celle, posto.posto, p_.calibrazione, corrente_.segni);
        // A merged column plays 2^d columns, d its double signs.
        costo_ += p_.accorpate ? p_.prezzo * double(std::int64_t(1) << doppieColonna(celle)) : 0;
    }
    const ColonneSchedina sue = colonneSchedina(posto.schedina, p_.n);
    if (stampata && i_ == sue.ultima()) {
        corrente_.numero = posto.schedina;
        corrente_.colonne = sue.numero;
        // A reduced coupon costs the price times its columns, e.g. 3 * prezzo for coupon 2 of n =
        // 9.
        const double costo = p_.accorpate ? costo_ : p_.prezzo * sue.numero;
        corrente_.info = testoInfo(posto.schedina, costo);
        corrente_.posizioneInfo = posizioneInfo(p_.calibrazione);
        consegna_(corrente_);
    }
    return true;
}

std::int32_t DistribuzioneSchedine::ultimaDisegnata() const
{
    // With n = 9 and a = 2 the last coupon drawn is 2, columns 5..7, so the result is 7; a range
    // past the coupons is cut to the last one.
    const std::int32_t ultima = std::min(p_.a, numeroSchedine(p_.n));
    if (ultima < 1 || ultima < p_.da)
        return 0;
    return colonneSchedina(ultima, p_.n).ultima();
}

void DistribuzioneSchedine::passa(std::int32_t k)
{
    Q_ASSERT(i_ >= ultimaDisegnata());
    // A k of 0 or less does nothing; a larger k stops at n.
    if (k > 0)
        i_ += std::min(k, p_.n - i_);
}

int colonneGruppoAccorpate(std::int32_t inizio, std::int32_t n, bool ultimaSemplice)
{
    // For n = 9 the groups start at 0 and 4; 4 = 9 - 5, so that group takes records 4..6 and the
    // last group the remaining two. With a double sign in the last column, every group takes 4.
    return inizio == n - 5 && ultimaSemplice ? 3 : kColonnePerSchedina;
}

} // namespace mb13
