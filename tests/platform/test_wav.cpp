// The reader of the dictation's WAV files and the silent player.
#include "qt_gtest.h"
#include "suoni.h"
#include "suono.h"
#include "wav.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace mb13::test {
namespace {

// The LIST chunk is placed between fmt and data, so the reader must walk past chunks it does not
// know. Its three-byte body is odd, so a pad byte follows it, and the data start comes to 12 + 24
// + 12 + 8 = 56.
TEST(Wav, ReadsTheFormatAndFindsTheSamplesPastOtherChunks)
{
    // 44100 frames a second at 4 bytes per stereo 16-bit frame, halved, gives 88200 bytes, which
    // durataMs turns into 500.
    const QByteArray campioni(44100 * 4 / 2, '\x01'); // half a second of stereo 16-bit
    const QByteArray file = fileRiff(bloccoRiff("fmt ", corpoFmt(2, 44100, 16)) + bloccoRiff("LIST", "abc") +
                                     bloccoRiff("data", campioni));
    const Risultato<FormatoWav> f = leggiFormatoWav(file);
    ASSERT_TRUE(f.ok()) << f.esito().messaggio().toStdString();
    EXPECT_EQ(f->canali, 2);
    EXPECT_EQ(f->campioniAlSecondo, 44100);
    EXPECT_EQ(f->bitPerCampione, 16);
    EXPECT_EQ(f->byteDati, campioni.size());
    // After the format (8 + 16), the odd list chunk and its pad byte (8 + 4).
    EXPECT_EQ(f->inizioDati, 12 + 24 + 12 + 8);
    EXPECT_EQ(f->durataMs(), 500);
}

// One malformed file: the case's name and the bytes handed to the reader.
struct Rifiuto {
    const char *nome;
    QByteArray file;
};

// gtest picks this up by argument-dependent lookup in the same namespace. It prints the case's
// name instead of dumping its bytes.
void PrintTo(const Rifiuto &r, std::ostream *os)
{
    *os << r.nome;
}

class WavRifiutato : public ::testing::TestWithParam<Rifiuto> {};

// Only the common prefix is checked, so the reason that follows it can differ from case to case.
TEST_P(WavRifiutato, IsRefusedWithAReason)
{
    const Risultato<FormatoWav> f = leggiFormatoWav(GetParam().file);
    EXPECT_FALSE(f.ok());
    EXPECT_TRUE(f.esito().messaggio().startsWith(QStringLiteral("File WAV non valido: ")))
        << f.esito().messaggio().toStdString();
}

// Builds a RIFF with the given fmt body and a data chunk. The default 64 zero bytes divide evenly
// by every block size used below, so only the fmt body decides the outcome.
QByteArray conFmt(const QByteArray &fmt, const QByteArray &dati = QByteArray(64, '\0'))
{
    return fileRiff(bloccoRiff("fmt ", fmt) + bloccoRiff("data", dati));
}

// A silent file with its last byte cut off, so the data chunk claims one byte more than the file
// holds.
QByteArray troncato()
{
    QByteArray f = wavMuto(10);
    f.chop(1);
    return f;
}

QByteArray bloccoOltreLaFine()
{
    // The RIFF size covers the file; the data chunk claims more.
    QByteArray f = fileRiff(bloccoRiff("fmt ", corpoFmt(1, 8000, 16)) + bloccoRiff("data", QByteArray(8, '\0')));
    // The data chunk's size field is the 4 bytes just before its 8 samples, at size − 12. Writing
    // 1000 there makes the chunk run past the end while the RIFF size still matches.
    qToLittleEndian<std::uint32_t>(1000, f.data() + f.size() - 12);
    return f;
}

QByteArray allineamentoSbagliato()
{
    QByteArray fmt = corpoFmt(2, 8000, 16);
    // Offset 12 of a standard fmt body is the block alignment. Stereo 16-bit needs 4, so 2
    // contradicts the channels and depth.
    qToLittleEndian<std::uint16_t>(2, fmt.data() + 12);
    return conFmt(fmt);
}

// Each case breaks one rule. non_wave overwrites bytes 8–11, the form type after the RIFF tag and
// size. 24_bit gets 60 data bytes, a multiple of its 3-byte sample, so only the depth is refused.
// mezzo_campione has 7 bytes for 2-byte samples.
INSTANTIATE_TEST_SUITE_P(
    Casi, WavRifiutato,
    ::testing::Values(Rifiuto{"vuoto", QByteArray()}, Rifiuto{"non_riff", QByteArray("RIFX\0\0\0\0WAVE", 12)},
                      Rifiuto{"non_wave", fileRiff(QByteArray()).replace(8, 4, "AVI ")},
                      Rifiuto{"troncato", troncato()}, Rifiuto{"blocco_oltre_la_fine", bloccoOltreLaFine()},
                      Rifiuto{"senza_dati", fileRiff(bloccoRiff("fmt ", corpoFmt(1, 8000, 16)))},
                      Rifiuto{"dati_prima_del_formato",
                              fileRiff(bloccoRiff("data", QByteArray(8, '\0')) +
                                       bloccoRiff("fmt ", corpoFmt(1, 8000, 16)))},
                      Rifiuto{"due_formati", fileRiff(bloccoRiff("fmt ", corpoFmt(1, 8000, 16)) +
                                                      bloccoRiff("fmt ", corpoFmt(1, 8000, 16)) +
                                                      bloccoRiff("data", QByteArray(8, '\0')))},
                      Rifiuto{"formato_corto", conFmt(corpoFmt(1, 8000, 16).left(14))},
                      Rifiuto{"float", conFmt(corpoFmt(1, 8000, 32, 3))},
                      Rifiuto{"estensibile", conFmt(corpoFmt(1, 8000, 16, 0xFFFE))},
                      Rifiuto{"adpcm", conFmt(corpoFmt(1, 8000, 4, 2))},
                      Rifiuto{"tre_canali", conFmt(corpoFmt(3, 8000, 16))},
                      Rifiuto{"24_bit", conFmt(corpoFmt(1, 8000, 24), QByteArray(60, '\0'))},
                      Rifiuto{"frequenza_nulla", conFmt(corpoFmt(1, 0, 16))},
                      Rifiuto{"allineamento", allineamentoSbagliato()},
                      Rifiuto{"dati_vuoti", conFmt(corpoFmt(1, 8000, 16), QByteArray())},
                      Rifiuto{"mezzo_campione", conFmt(corpoFmt(1, 8000, 16), QByteArray(7, '\0'))}));

// A rate beyond any int is told as the file has it.
TEST(WavRifiutatoFrequenza, TellsTheRateOfTheFile)
{
    // As an int the rate wraps to a negative value, but the same 32 bits are written. The message
    // must read them as unsigned and show 4000000000.
    const Risultato<FormatoWav> f = leggiFormatoWav(conFmt(corpoFmt(1, int(4000000000u), 16)));
    ASSERT_FALSE(f.ok());
    EXPECT_EQ(f.esito().messaggio(), QStringLiteral("File WAV non valido: frequenza 4000000000 Hz"));
}

// Each shipped sound must load, last between 200 and 2000 ms, and hold exactly the bytes its data
// chunk declares.
TEST(SuoniSpediti, AreElevenShortPcmFiles)
{
    for (const QString &nome : nomiSuoniSpediti()) {
        const Risultato<FileWav> w = caricaWav(QDir(cartellaSuoniSpediti()).filePath(nome));
        ASSERT_TRUE(w.ok()) << nome.toStdString() << ": " << w.esito().messaggio().toStdString();
        EXPECT_GE(w->formato.durataMs(), 200) << nome.toStdString();
        EXPECT_LE(w->formato.durataMs(), 2000) << nome.toStdString();
        EXPECT_EQ(w->campioni.size(), w->formato.byteDati) << nome.toStdString();
    }
}

TEST(SuonoMuto, LetsTheSoundsLengthPass)
{
    SuonoMuto s;
    const QString percorso = QDir(cartellaSuoniSpediti()).filePath(QStringLiteral("1.wav"));
    const std::int64_t durata = caricaWav(percorso)->formato.durataMs();
    // Its end comes before a wake-up set for twice its length, however
    // loaded the machine: the order of the two, not a clock, tells.
    bool tardi = false;
    QTimer guardia;
    guardia.setSingleShot(true);
    guardia.setTimerType(Qt::PreciseTimer);
    QObject::connect(&guardia, &QTimer::timeout, [&tardi] { tardi = true; });
    // Started before the clock, so the guard's deadline is at least twice the length counted from
    // when the sound begins.
    guardia.start(int(2 * durata));
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(s.suona(percorso), FineSuono::Finito);
    // A 5 ms allowance below the length covers timer rounding.
    EXPECT_GE(t.elapsed(), durata - 5);
    EXPECT_FALSE(tardi);
    EXPECT_FALSE(s.udibile());
}

TEST(SuonoMuto, StopsWhenAHandlerStopsIt)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("lungo.wav"));
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wavMuto(10000));
    f.close();
    SuonoMuto s;
    // The stop arrives from a timer handler, so it can only take effect if suona serves the event
    // loop while it waits.
    QTimer::singleShot(50, [&s] { s.ferma(); });
    // Stopped at once: long before half of its ten seconds.
    bool tardi = false;
    QTimer guardia;
    guardia.setSingleShot(true);
    QObject::connect(&guardia, &QTimer::timeout, [&tardi] { tardi = true; });
    // 5000 ms is half of the file's 10000 ms length.
    guardia.start(5000);
    EXPECT_EQ(s.suona(percorso), FineSuono::Fermato);
    EXPECT_FALSE(tardi);
}

TEST(SuonoMuto, FailsAtOnceOnAMissingOrDamagedFile)
{
    QTemporaryDir cartella;
    const QString danneggiato = cartella.filePath(QStringLiteral("rotto.wav"));
    QFile f(danneggiato);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(troncato());
    f.close();
    SuonoMuto s;
    // A file that does not exist and one that is truncated both end as Fallito.
    EXPECT_EQ(s.suona(cartella.filePath(QStringLiteral("manca.wav"))), FineSuono::Fallito);
    EXPECT_EQ(s.suona(danneggiato), FineSuono::Fallito);
}

} // namespace
} // namespace mb13::test
