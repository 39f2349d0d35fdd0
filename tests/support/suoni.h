#pragma once
// The dictation sounds as shipped, and a WAV file built in a test.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <cstdint>

namespace mb13::test {

inline QString cartellaSuoniSpediti()
{
    return QDir(QStringLiteral(MB13_DATA_DIR)).filePath(QStringLiteral("suoni"));
}

inline QStringList nomiSuoniSpediti()
{
    return {QStringLiteral("1.wav"),    QStringLiteral("X.wav"),    QStringLiteral("2.wav"),
            QStringLiteral("1X.wav"),   QStringLiteral("X2.wav"),   QStringLiteral("12.wav"),
            QStringLiteral("Col1.wav"), QStringLiteral("Col2.wav"), QStringLiteral("Col3.wav"),
            QStringLiteral("Col4.wav"), QStringLiteral("Nuova.wav")};
}

// A chunk of a RIFF file: its tag, its size and its body (padded when odd).
inline QByteArray bloccoRiff(const char *tag, const QByteArray &corpo)
{
    QByteArray b(tag, 4);
    char misura[4];
    qToLittleEndian<std::uint32_t>(std::uint32_t(corpo.size()), misura);
    b.append(misura, 4).append(corpo);
    if (corpo.size() % 2)
        b.append('\0');
    return b;
}

inline QByteArray corpoFmt(int canali, int frequenza, int bit, int formato = 1)
{
    QByteArray c(16, '\0');
    const int fotogramma = canali * bit / 8;
    qToLittleEndian<std::uint16_t>(std::uint16_t(formato), c.data());
    qToLittleEndian<std::uint16_t>(std::uint16_t(canali), c.data() + 2);
    qToLittleEndian<std::uint32_t>(std::uint32_t(frequenza), c.data() + 4);
    qToLittleEndian<std::uint32_t>(std::uint32_t(frequenza * fotogramma), c.data() + 8);
    qToLittleEndian<std::uint16_t>(std::uint16_t(fotogramma), c.data() + 12);
    qToLittleEndian<std::uint16_t>(std::uint16_t(bit), c.data() + 14);
    return c;
}

// "RIFF", the size of what follows, "WAVE" and the chunks.
inline QByteArray fileRiff(const QByteArray &blocchi)
{
    QByteArray f("RIFF");
    char misura[4];
    qToLittleEndian<std::uint32_t>(std::uint32_t(blocchi.size() + 4), misura);
    return f.append(misura, 4).append("WAVE").append(blocchi);
}

// A silent mono 16-bit file of `ms` milliseconds at 8000 Hz.
inline QByteArray wavMuto(int ms)
{
    return fileRiff(bloccoRiff("fmt ", corpoFmt(1, 8000, 16)) + bloccoRiff("data", QByteArray(ms * 16, '\0')));
}

} // namespace mb13::test
