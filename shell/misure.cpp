#include "misure.h"

namespace mb13 {

MisureColonna CalcolaMisure(const char *c)
{
    MisureColonna m;
    for (int k = 0; k < 13; ++k) {
        if (c[k] == '-') {
            m.Comp = QLatin1String("No");
            break;
        }
    }
    m.S1 = std::uint8_t(misure::conta(c, '1'));
    m.SX = std::uint8_t(misure::conta(c, 'X'));
    m.S2 = std::uint8_t(misure::conta(c, '2'));
    m.SC1 = std::uint8_t(misure::corsaPiuLunga(c, '1'));
    m.SCX = std::uint8_t(misure::corsaPiuLunga(c, 'X'));
    m.SC2 = std::uint8_t(misure::corsaPiuLunga(c, '2'));
    const auto coppia = [](misure::Coppia p, std::uint8_t &g, std::uint8_t &corsa) {
        g = std::uint8_t(p.conta);
        corsa = std::uint8_t(p.corsa);
    };
    coppia(misure::interruzioni(c), m.IG, m.IC);
    coppia(misure::simmetrie(c), m.SG, m.SC);
    coppia(misure::paralleli(c), m.PG, m.PC);
    coppia(misure::paralleliPasso3(c), m.FG, m.FC);
    return m;
}

MisureColonna CalcolaMisure(QStringView c)
{
    // Characters beyond ASCII become bytes of their own above 0x7f, equal
    // among themselves exactly when the characters are, so the comparisons
    // give what they would give on the text.
    char b[13];
    char16_t altri[13];
    int nAltri = 0;
    for (int k = 0; k < 13; ++k) {
        const char16_t u = k < c.size() ? c[k].unicode() : u' ';
        if (u < 0x80) {
            b[k] = char(u);
            continue;
        }
        int i = 0;
        while (i < nAltri && altri[i] != u)
            ++i;
        if (i == nAltri)
            altri[nAltri++] = u;
        b[k] = char(0x80 + i);
    }
    return CalcolaMisure(b);
}

} // namespace mb13
