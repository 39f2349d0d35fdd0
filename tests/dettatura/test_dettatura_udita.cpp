// The dictation as it is heard: played through a sound server of the test's
// own (PulseAudio, and PipeWire as Debian installs it) into a null sink,
// whose monitor is recorded. Each sound is a tone of its own pitch with no
// silence in it, so the recording shows which sound was heard, for how long,
// whether it came out clean, and the gaps between them.
#include "schedine.h"
#include "server_suono.h"
#include "suono_qt.h"
#include "suoni.h"
#include "supporto.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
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
    qsizetype da = 0, a = 0; // its samples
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
            s.push_back({double(inizio) / kFrequenza, double(ultimo) / kFrequenza, passaggi / (2 * durata), inizio,
                         ultimo + 1});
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

// How closely a stretch is a clean tone of `hz`: the mean, over windows of
// 10 ms, of how much of each window a sine of that pitch explains at its best
// phase. 1 for the tone itself; far less for a garbled, clipped or broken
// one. A window is short enough for an output's tiny rate corrections not to
// count.
double somiglianza(const QByteArray &registrazione, const Sentito &s, double hz)
{
    const auto *v = reinterpret_cast<const std::int16_t *>(registrazione.constData());
    constexpr qsizetype kFinestra = kFrequenza / 100;
    double somma = 0;
    int finestre = 0;
    for (qsizetype da = s.da; da + kFinestra <= s.a; da += kFinestra) {
        double seno = 0, coseno = 0, energia = 0;
        for (qsizetype i = da; i < da + kFinestra; ++i) {
            const double angolo = 2 * std::numbers::pi * hz * double(i) / kFrequenza;
            seno += v[i] * std::sin(angolo);
            coseno += v[i] * std::cos(angolo);
            energia += double(v[i]) * v[i];
        }
        somma += energia > 0 ? std::sqrt(2 * (seno * seno + coseno * coseno) / (double(kFinestra) * energia)) : 0;
        ++finestre;
    }
    return finestre > 0 ? somma / finestre : 0;
}

struct Tono {
    const char *file;
    int hz;
    int ms;
};

// Pitches apart by more than the measure's tolerance.
const std::map<SuonoDettatura, Tono> kToni{
    {SuonoDettatura::Nuova, {"Nuova.wav", 300, 400}}, {SuonoDettatura::Col1, {"Col1.wav", 420, 300}},
    {SuonoDettatura::Col2, {"Col2.wav", 520, 250}},   {SuonoDettatura::Col3, {"Col3.wav", 640, 250}},
    {SuonoDettatura::Col4, {"Col4.wav", 780, 250}},   {SuonoDettatura::Uno, {"1.wav", 950, 200}},
    {SuonoDettatura::Ics, {"X.wav", 1150, 250}},      {SuonoDettatura::Due, {"2.wav", 1400, 150}},
};

constexpr std::int64_t kPausaSegnoMs = 250; // the slider at 1

// What a run of coupons da..a of the current reduced system plays, and the
// pause it keeps after each.
std::vector<std::pair<Tono, int>> attesi(std::int32_t da, std::int32_t a)
{
    std::vector<std::pair<Tono, int>> v;
    const std::int32_t n = m1().NumColRid();
    for (std::int32_t s = da; s <= a; ++s) {
        const ColonneSchedina cs = colonneSchedina(s, n);
        for (int posto = 1; posto <= cs.numero; ++posto) {
            if (posto == 1)
                v.push_back({kToni.at(SuonoDettatura::Nuova), 500});
            v.push_back({kToni.at(suonoPosto(posto)), 800});
            const char *segni = m1().ColRid.colonna(cs.prima + posto - 1);
            for (int j = 0; j < 13; ++j) {
                const SuonoDettatura suono = segni[j] == '1'   ? SuonoDettatura::Uno
                                             : segni[j] == 'X' ? SuonoDettatura::Ics
                                                               : SuonoDettatura::Due;
                v.push_back({kToni.at(suono), int(kPausaSegnoMs)});
            }
        }
    }
    return v;
}

// The length of a run played or let pass: its sounds and their pauses.
double durataCorsa(const std::vector<std::pair<Tono, int>> &attesi)
{
    double s = 0;
    for (const auto &[tono, pausa] : attesi)
        s += (tono.ms + pausa) / 1000.0;
    return s;
}

struct CasoServer {
    const char *nome;
    ServerSuono &(*server)();
};

void PrintTo(const CasoServer &c, std::ostream *os)
{
    *os << c.nome;
}

class Udito : public Dettato, public ::testing::WithParamInterface<CasoServer> {
protected:
    void SetUp() override
    {
        Dettato::SetUp();
        server_ = &GetParam().server();
        if (!server_->pronto())
            GTEST_SKIP() << server_->motivo().toStdString();
        // A test before may have killed it.
        if (!server_->risponde()) {
            ASSERT_TRUE(server_->riavvia());
        }
        usa_ = std::make_unique<UsaServerSuono>(*server_);
        for (const auto &[suono, t] : kToni) {
            QFile f(percorsoCartella(QString::fromLatin1(t.file)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(tono(t.hz, t.ms));
        }
        reale.carica();
        reale.setSlider(1);
    }
    void TearDown() override
    {
        usa_.reset();
        Dettato::TearDown();
    }

    // Every sound heard in order, clean, whole, and apart by the run's pauses.
    void verificaUdito(const QByteArray &registrazione, const std::vector<std::pair<Tono, int>> &attesi)
    {
        const std::vector<Sentito> sentito = sentiti(registrazione);
        ASSERT_EQ(sentito.size(), attesi.size()) << elenco(registrazione, sentito);
        for (std::size_t k = 0; k < attesi.size(); ++k) {
            const Tono &t = attesi[k].first;
            SCOPED_TRACE(testing::Message() << "sound " << k << " " << t.file << " at " << sentito[k].inizio << " s");
            EXPECT_NEAR(sentito[k].hz, t.hz, t.hz * 0.1);
            EXPECT_GE(somiglianza(registrazione, sentito[k], t.hz), 0.9);
            EXPECT_GE(sentito[k].fine - sentito[k].inizio, 0.9 * t.ms / 1000);
            if (k + 1 < attesi.size()) {
                EXPECT_NEAR(sentito[k + 1].inizio - sentito[k].fine, attesi[k].second / 1000.0, 0.15);
            }
        }
    }

    // What was heard, for a failure's message.
    static std::string elenco(const QByteArray &registrazione, const std::vector<Sentito> &sentito)
    {
        std::ostringstream o;
        for (const Sentito &s : sentito)
            o << s.inizio << "-" << s.fine << " s " << s.hz << " Hz (" << somiglianza(registrazione, s, s.hz)
              << ")\n";
        return o.str();
    }

    ServerSuono *server_ = nullptr;
    std::unique_ptr<UsaServerSuono> usa_;
    SuonoAudio audio;
    TempoReale tempoReale;
    Dettatura reale{vista, audio, tempoReale};
};

TEST_P(Udito, ASmallSystemIsHeardWholeInOrderAtTheSlidersPace)
{
    ridotto({colonnaRipetuta("1X2")});
    ASSERT_TRUE(server_->registra(kFrequenza));
    const Esito e = reale.cmdDetta(1, 1);
    const QByteArray registrazione = server_->fineRegistrazione();
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(vista.avvisiSenzaSuono, 0);
    verificaUdito(registrazione, attesi(1, 1));
}

TEST_P(Udito, AHundredSoundsAreAllHeardInOrderAndClean)
{
    ridotto({colonnaRipetuta("1X2"), colonnaRipetuta("21"), colonnaRipetuta("XX1"), colonnaRipetuta("2"),
             colonnaRipetuta("X12"), colonnaRipetuta("1"), colonnaRipetuta("2X")});
    const std::vector<std::pair<Tono, int>> previsti = attesi(1, 2);
    ASSERT_GE(previsti.size(), 90u);
    ASSERT_TRUE(server_->registra(kFrequenza));
    const Esito e = reale.cmdDetta(1, 2);
    const QByteArray registrazione = server_->fineRegistrazione();
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(vista.avvisiSenzaSuono, 0);
    verificaUdito(registrazione, previsti);
}

TEST_P(Udito, AServerKilledMidRunLeavesItSilentAtItsPaceAndTheNextRunIsHeard)
{
    ridotto({colonnaRipetuta("1X2"), colonnaRipetuta("21")});
    const std::vector<std::pair<Tono, int>> previsti = attesi(1, 1);
    bool ucciso = false;
    vista.alEvidenziare = [&](int j) {
        if (j == 5 && !ucciso) {
            ucciso = true;
            server_->uccidi();
        }
    };
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(reale.cmdDetta(1, 1).ok());
    const double durata = t.elapsed() / 1000.0;
    EXPECT_EQ(vista.avvisiSenzaSuono, 1);
    EXPECT_EQ(vista.evidenziazioni, 2 * 13);
    // The sounds before the server went had the output's latency too.
    EXPECT_GE(durata, durataCorsa(previsti) - 0.1);
    EXPECT_LE(durata, durataCorsa(previsti) + 0.1 * double(previsti.size()) + 0.5);

    ASSERT_TRUE(server_->riavvia());
    EXPECT_TRUE(reale.cmdDetta(1, 1).ok()); // "&Stop"
    ASSERT_TRUE(server_->registra(kFrequenza));
    const Esito e = reale.cmdDetta(1, 1);
    const QByteArray registrazione = server_->fineRegistrazione();
    ASSERT_TRUE(e.ok());
    verificaUdito(registrazione, previsti);
}

INSTANTIATE_TEST_SUITE_P(Server, Udito,
                         ::testing::Values(CasoServer{"PulseAudio", &ServerSuono::pulseAudio},
                                           CasoServer{"PipeWire", &ServerSuono::pipeWire}),
                         [](const ::testing::TestParamInfo<CasoServer> &i) { return std::string(i.param.nome); });

} // namespace
} // namespace mb13::test
