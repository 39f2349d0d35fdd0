// The dictation as it is heard: played through a sound server of the test's
// own into a null sink, whose monitor is recorded. Each sound is a tone of
// its own pitch with no silence in it, so the recording shows which sound was
// heard, for how long, and the gaps between them.
#include "server_privati.h"
#include "suono_qt.h"
#include "suoni.h"
#include "supporto.h"

#include <QFile>
#include <QMediaDevices>
#include <QtEndian>
#include <cmath>
#include <numbers>
#include <vector>

namespace mb13::test {
namespace {

constexpr int kFrequenza = 22050;

QByteArray tono(int hz, int ms)
{
    const int n = kFrequenza * ms / 1000;
    QByteArray campioni(n * 2, '\0');
    for (int i = 0; i < n; ++i) {
        const double v = 12000 * std::sin(2 * std::numbers::pi * hz * i / kFrequenza);
        qToLittleEndian<std::int16_t>(std::int16_t(std::lround(v)), campioni.data() + 2 * i);
    }
    return fileRiff(bloccoRiff("fmt ", corpoFmt(1, kFrequenza, 16)) + bloccoRiff("data", campioni));
}

struct Sentito {
    double inizio = 0, fine = 0; // seconds into the recording
    double hz = 0;
};

// The stretches of sound in 16-bit mono samples: runs of samples above the
// noise, apart by more than a few periods of the lowest tone.
std::vector<Sentito> sentiti(const QByteArray &registrazione)
{
    const auto *v = reinterpret_cast<const std::int16_t *>(registrazione.constData());
    const qsizetype n = registrazione.size() / 2;
    const qsizetype pausa = kFrequenza / 50; // 20 ms
    std::vector<Sentito> s;
    qsizetype inizio = -1, ultimo = -1, passaggi = 0;
    auto chiudi = [&] {
        if (inizio >= 0 && ultimo > inizio) {
            const double durata = double(ultimo - inizio) / kFrequenza;
            s.push_back({double(inizio) / kFrequenza, double(ultimo) / kFrequenza, passaggi / (2 * durata)});
        }
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (std::abs(int(v[i])) < 1500)
            continue;
        if (inizio < 0 || i - ultimo > pausa) {
            chiudi();
            inizio = i;
            passaggi = 0;
        } else if ((v[i] > 0) != (v[ultimo] > 0)) {
            ++passaggi;
        }
        ultimo = i;
    }
    chiudi();
    return s;
}

struct Suono {
    const char *file;
    int hz;
    int ms;
};

constexpr Suono kNuova{"Nuova.wav", 400, 400};
constexpr Suono kCol1{"Col1.wav", 550, 300};
constexpr Suono kUno{"1.wav", 800, 200};
constexpr Suono kIcs{"X.wav", 1100, 250};
constexpr Suono kDue{"2.wav", 1500, 150};

TEST_F(Dettato, ASmallSystemIsHeardWholeInOrderAtTheSlidersPace)
{
    ServerSuono &server = ServerSuono::condiviso();
    if (!server.pronto())
        GTEST_SKIP() << server.motivo().toStdString();
    const QAudioDevice uscita = QMediaDevices::defaultAudioOutput();
    ASSERT_FALSE(uscita.isNull()) << "the audio layer did not find the sound server";

    for (const Suono &s : {kNuova, kCol1, kUno, kIcs, kDue}) {
        QFile f(percorsoCartella(QString::fromLatin1(s.file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tono(s.hz, s.ms));
    }
    ridotto({colonnaRipetuta("1X2")});
    SuonoAudio audio(uscita);
    TempoReale tempo;
    Dettatura reale(vista, audio, tempo);
    reale.carica();
    reale.setSlider(1); // a quarter of a second after each sign

    ASSERT_TRUE(server.registra(kFrequenza));
    const Esito e = reale.cmdDetta(1, 1);
    const std::vector<Sentito> sentito = sentiti(server.fineRegistrazione());
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(vista.avvisiSenzaSuono, 0);

    // What the run plays, and the pause it keeps after each.
    std::vector<std::pair<Suono, int>> attesi{{kNuova, 500}, {kCol1, 800}};
    for (int j = 0; j < 13; ++j)
        attesi.push_back({(const Suono[]){kUno, kIcs, kDue}[j % 3], 250});
    ASSERT_EQ(sentito.size(), attesi.size());
    for (std::size_t k = 0; k < attesi.size(); ++k) {
        const Suono &s = attesi[k].first;
        SCOPED_TRACE(testing::Message() << "sound " << k << " " << s.file);
        EXPECT_NEAR(sentito[k].hz, s.hz, s.hz * 0.1);
        EXPECT_GE(sentito[k].fine - sentito[k].inizio, 0.9 * s.ms / 1000);
        if (k + 1 < attesi.size()) {
            EXPECT_NEAR(sentito[k + 1].inizio - sentito[k].fine, attesi[k].second / 1000.0, 0.15);
        }
    }
}

} // namespace
} // namespace mb13::test
