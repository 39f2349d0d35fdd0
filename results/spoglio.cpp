#include "spoglio.h"

#include "codici.h"
#include "modulo1.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mb13 {

namespace {

// Columns are read as two overlapping 8-byte words, bytes 0..7 and 5..12, so
// that a column costs two loads and two comparisons instead of thirteen.
constexpr int kSecondaParola = kSegniColonna - 8;

std::uint64_t parola(const char *p)
{
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// 1 in the low bit of every byte of x that is zero, 0 elsewhere; exact, with
// no borrow from one byte into the next.
std::uint64_t byteNulli(std::uint64_t x)
{
    constexpr std::uint64_t k7F = 0x7F7F7F7F7F7F7F7FULL;
    return (~(((x & k7F) + k7F) | x | k7F)) >> 7;
}

// Sum of the bytes of x (at most 255 in all): a multiply rather than a
// popcount, which the baseline instruction set lacks.
int sommaByte(std::uint64_t x)
{
    return int((x * 0x0101010101010101ULL) >> 56);
}

// Everything a pass needs to count the hits of a column word by word.
struct Confronto {
    std::uint64_t prima;     // winning bytes 0..7
    std::uint64_t seconda;   // winning bytes 5..12
    std::uint64_t ripetuti;  // bytes 5..7 of the second word are counted in the first: never a hit there

    explicit Confronto(const std::array<char, kSegniColonna> &s)
    {
        prima = parola(s.data());
        seconda = parola(s.data() + kSecondaParola);
        const unsigned char maschera[8] = {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0};
        ripetuti = parola(reinterpret_cast<const char *>(maschera));
    }

    int punti(const char *c) const
    {
        return sommaByte(byteNulli(parola(c) ^ prima) + byteNulli((parola(c + kSecondaParola) ^ seconda) | ripetuti));
    }
};

#if defined(__SSE2__)
// Hits of 13 sign comparisons at once: one 16-byte load compared byte by
// byte, the 13 results taken as a bit mask and counted by table. The load
// takes 3 bytes of the next column, which the mask drops; so it never reads
// the last column of the buffer, which the word-wise count takes.
constexpr auto kBitAccesi = [] {
    std::array<std::uint8_t, 1 << kSegniColonna> t{};
    for (std::size_t m = 1; m < t.size(); ++m)
        t[m] = std::uint8_t(t[m >> 1] + (m & 1));
    return t;
}();

struct ConfrontoSimd {
    __m128i vincente;

    explicit ConfrontoSimd(const std::array<char, kSegniColonna> &s)
    {
        char b[16] = {};
        std::memcpy(b, s.data(), kSegniColonna);
        vincente = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b));
    }

    int punti(const char *c) const
    {
        const __m128i col = _mm_loadu_si128(reinterpret_cast<const __m128i *>(c));
        const int uguali = _mm_movemask_epi8(_mm_cmpeq_epi8(col, vincente)) & ((1 << kSegniColonna) - 1);
        return kBitAccesi[std::size_t(uguali)];
    }
};
#endif

} // namespace

ColonnaVincente::ColonnaVincente(const QStringList &caselle)
{
    for (int i = 0; i < kSegniColonna && i < caselle.size(); ++i) {
        const QString &t = caselle[i];
        // A column holds signs, never a zero byte: 0 is a hit for no column.
        if (t.size() == 1 && t[0].unicode() > 0 && t[0].unicode() < 128)
            segni_[std::size_t(i)] = char(t[0].unicode());
    }
}

int ColonnaVincente::punti(const char *colonna) const
{
    return Confronto(segni_).punti(colonna);
}

std::int32_t SpoglioCategoria(const Colonne &colonne, const ColonnaVincente &vincente, int categoria,
                              const AvanzamentoSpoglio &avanzamento)
{
    const std::int32_t n = colonne.numero();
    std::array<char, kSegniColonna> segni{};
    for (int i = 1; i <= kSegniColonna; ++i)
        segni[std::size_t(i - 1)] = vincente.segno(i);
    const Confronto confronto(segni);
    const int obiettivo = puntiCategoria(categoria);
#if defined(__SSE2__)
    const ConfrontoSimd simd(segni);
    // Columns before this index (0-based) may be read 16 bytes at a time.
    const std::int32_t finePiena = n - 1;
#endif

    std::int32_t vincite = 0;
    const char *c = n > 0 ? colonne.colonna(1) : nullptr;
    for (std::int32_t inizio = 0; inizio < n; inizio += kBloccoAvanzamento) {
        const std::int32_t fine = std::min(n, inizio + kBloccoAvanzamento);
        std::int32_t j = inizio;
#if defined(__SSE2__)
        for (const std::int32_t f = std::min(fine, finePiena); j < f; ++j, c += kSegniColonna)
            vincite += simd.punti(c) == obiettivo;
#endif
        for (; j < fine; ++j, c += kSegniColonna)
            vincite += confronto.punti(c) == obiettivo;
        if (avanzamento && fine < n)
            avanzamento(fine, vincite);
    }
    if (avanzamento)
        avanzamento(n, vincite);
    return vincite;
}

Vincite Spoglio(const Colonne &colonne, const ColonnaVincente &vincente, const Spuntate &spuntate)
{
    Vincite v;
    for (int k = 1; k <= kCategorie; ++k) {
        if (spuntate[std::size_t(k)])
            v[std::size_t(k)] = SpoglioCategoria(colonne, vincente, k);
    }
    return v;
}

const Colonne *colonneDaControllare(const QString &codice)
{
    const std::optional<ModoColonne> modo = modoColonne(codice);
    if (modo == ModoColonne::Ridotto)
        return &m1().ColRid;
    if (modo == ModoColonne::Integrale)
        return &m1().ColInt;
    return nullptr;
}

} // namespace mb13
