// The dictation run: which sounds in which order, what is shown, its pace,
// and the buttons acting in the middle of a run.
#include "schedine.h"
#include "suoni.h"
#include "supporto.h"

#include <QFile>
#include <QTimer>

namespace mb13::test {
namespace {

QStringList segniSuoni(const QString &colonna)
{
    QStringList s;
    for (QChar c : colonna)
        s << QString(c) + QStringLiteral(".wav");
    return s;
}

QStringList annunci(std::initializer_list<const char *> file)
{
    QStringList f;
    for (const char *n : file)
        f << QString::fromLatin1(n);
    return f;
}

const QString kA = colonnaRipetuta("1X2");
const QString kB = colonnaRipetuta("21");
const QString kC = colonnaRipetuta("XX1");
const QString kD = colonnaRipetuta("2");
const QString kE = colonnaRipetuta("X12");

TEST_F(Dettato, TheFirstCouponOfFiveColumnsHoldsThree)
{
    ridotto({kA, kB, kC, kD, kE});
    d.carica();
    QStringList daDettare;
    suono.durante = [&](const QString &f) {
        if (f == QStringLiteral("Nuova.wav"))
            daDettare << vista.etichette[15];
    };
    ASSERT_TRUE(detta(1, 1).ok());
    EXPECT_EQ(suono.file(), annunci({"Nuova.wav", "Col1.wav"}) + segniSuoni(kA) + annunci({"Col2.wav"}) +
                                segniSuoni(kB) + annunci({"Col3.wav"}) + segniSuoni(kC));
    EXPECT_EQ(daDettare, QStringList{QStringLiteral("0")});
    // The run reached its end: the last column stays on screen, as do the buttons.
    EXPECT_EQ(vista.etichette[0], QStringLiteral("1"));
    EXPECT_EQ(vista.etichette[14], QStringLiteral("3"));
    EXPECT_EQ(vista.segni(), kC);
    EXPECT_EQ(vista.cornicePosto, 3);
    EXPECT_EQ(vista.stato.testoDetta, QStringLiteral("&Stop"));
    EXPECT_FALSE(vista.stato.intervalloAbilitato);
    EXPECT_EQ(d.stato(), kDetta);
}

TEST_F(Dettato, TheSecondCouponOfFiveColumnsHoldsTheLastTwo)
{
    ridotto({kA, kB, kC, kD, kE});
    d.carica();
    ASSERT_TRUE(detta(2, 2).ok());
    EXPECT_EQ(suono.file(),
              annunci({"Nuova.wav", "Col1.wav"}) + segniSuoni(kD) + annunci({"Col2.wav"}) + segniSuoni(kE));
    EXPECT_EQ(vista.etichette[0], QStringLiteral("2"));
    EXPECT_EQ(vista.etichette[15], QStringLiteral("0"));
    EXPECT_EQ(vista.segni(), kE);
    // Every sound is a file of the program folder.
    for (const QString &p : suono.percorsi)
        EXPECT_EQ(QFileInfo(p).absolutePath(), QFileInfo(cartella.path()).absoluteFilePath());
}

TEST_F(Dettato, CouponsOutsideTheRangeAreSilentAndEveryColumnGetsItsPlace)
{
    ridotto(13); // coupons of 4, 4, 3 and 2
    d.carica();
    ASSERT_TRUE(detta(3, 4).ok());
    QStringList annunci;
    for (const QString &f : suono.file())
        if (f.startsWith(QStringLiteral("Col")) || f == QStringLiteral("Nuova.wav"))
            annunci << f;
    EXPECT_EQ(annunci, (QStringList{"Nuova.wav", "Col1.wav", "Col2.wav", "Col3.wav", "Nuova.wav", "Col1.wav",
                                    "Col2.wav"}));
    EXPECT_EQ(suono.file().size(), 7 + 5 * 13);
    // Column 13 closes the run: all of one sign.
    EXPECT_EQ(vista.segni(), QString(13, QLatin1Char("1X2"[13 % 3])));
}

TEST_F(Dettato, AMergedCellShowsAndPlaysItsDoubleSign)
{
    accorpato({QStringLiteral("1 X2 2 1X 12 1 1 1 1 1 1 1 X")});
    d.carica();
    ASSERT_TRUE(detta(1, 1).ok());
    EXPECT_EQ(suono.file(), (QStringList{"Nuova.wav", "Col1.wav", "1.wav", "X2.wav", "2.wav", "1X.wav", "12.wav",
                                         "1.wav", "1.wav", "1.wav", "1.wav", "1.wav", "1.wav", "1.wav", "X.wav"}));
    EXPECT_EQ(vista.etichette[2], QStringLiteral("X2"));
    EXPECT_EQ(vista.etichette[4], QStringLiteral("1X"));
    EXPECT_EQ(vista.etichette[5], QStringLiteral("12"));
}

TEST_F(Dettato, MergedColumnsAreDealtByTheirOwnCount)
{
    // Ten reduced columns merged into five: coupons of 3 and 2.
    QStringList record;
    for (int i = 1; i <= 5; ++i)
        record << QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 ") + QString::number(i % 2 ? 1 : 2);
    accorpato(record);
    d.carica();
    ASSERT_TRUE(detta(2, 2).ok());
    EXPECT_EQ(suono.file().mid(0, 2), (QStringList{"Nuova.wav", "Col1.wav"}));
    EXPECT_EQ(suono.file()[14], QStringLiteral("2.wav")); // record 4
    EXPECT_EQ(suono.file()[15], QStringLiteral("Col2.wav"));
    EXPECT_EQ(suono.file().last(), QStringLiteral("1.wav")); // record 5
}

TEST_F(Dettato, AMergedSystemThatCannotBeReadEndsWithAnError)
{
    // Five merged columns announced, three records stored.
    accorpato({QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1"), QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1"),
               QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1")},
              5);
    d.carica();
    const Esito e = detta(2, 2);
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.messaggio(), QStringLiteral("Errore "));
    EXPECT_EQ(e.icona(), Icona::Critica);
    EXPECT_TRUE(suono.chiamate.empty());
    // The first coupon's records are there.
    EXPECT_TRUE(d.cmdDetta(1, 1).ok()); // "&Stop"
    EXPECT_TRUE(d.cmdDetta(1, 1).ok());
    EXPECT_EQ(suono.file().size(), 1 + 3 * 14);

    QFile::remove(percorsoAccorpa());
    EXPECT_TRUE(d.cmdDetta(1, 1).ok());
    EXPECT_EQ(d.cmdDetta(1, 1).messaggio(), QStringLiteral("Errore "));
}

// Records are read as the run reaches them, and the table is free between
// them: a record changed while the first coupon is read is dictated as it
// now stands.
TEST_F(Dettato, MergedRecordsAreReadAsTheRunReachesThem)
{
    QStringList record;
    for (int i = 0; i < 8; ++i)
        record << QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1");
    accorpato(record);
    d.carica();
    bool cambiato = false;
    suono.durante = [&](const QString &f) {
        if (f != QStringLiteral("Nuova.wav") || cambiato)
            return;
        cambiato = true;
        // Another connection, which would meet a lock held by the run.
        Database db;
        ASSERT_TRUE(db.apri(percorsoAccorpa()));
        db.attesaBlocco(0);
        ASSERT_TRUE(db.esegui(QStringLiteral("UPDATE Colonne SET Segno13 = 'X2' WHERE rowid = 6")))
            << db.ultimoErrore().toStdString();
    };
    ASSERT_TRUE(detta(1, 2).ok());
    ASSERT_TRUE(cambiato);
    // Coupon 2's second column, the sixth record: 14 sounds a column, and one
    // a coupon before its first column.
    const int sesta = 1 + 4 * 14 + 1 + 14;
    ASSERT_EQ(suono.file().size(), 2 + 8 * 14);
    EXPECT_EQ(suono.file()[sesta], QStringLiteral("Col2.wav"));
    EXPECT_EQ(suono.file()[sesta + 12], QStringLiteral("1.wav"));
    EXPECT_EQ(suono.file()[sesta + 13], QStringLiteral("X2.wav"));
}

// A table that runs out in the middle of the range fails there: what was
// dictated stays on screen and the buttons as they were.
TEST_F(Dettato, AMergedTableThatRunsOutFailsWhereItEnds)
{
    accorpato({QStringLiteral("1 1 1 1 1 1 1 1 1 1 1 1 1"), QStringLiteral("X X X X X X X X X X X X X"),
               QStringLiteral("2 2 2 2 2 2 2 2 2 2 2 2 2")},
              5);
    d.carica();
    const Esito e = detta(1, 2);
    EXPECT_EQ(e.messaggio(), QStringLiteral("Errore "));
    EXPECT_EQ(e.icona(), Icona::Critica);
    // Coupon 1 (three columns) whole, then coupon 2's announcement.
    EXPECT_EQ(suono.file().size(), 1 + 3 * 14 + 1);
    EXPECT_EQ(vista.etichette[0], QStringLiteral("2"));
    EXPECT_EQ(vista.segni(), QString(13, QLatin1Char('2')));
    EXPECT_EQ(vista.stato.testoDetta, QStringLiteral("&Stop"));
    EXPECT_FALSE(vista.stato.intervalloAbilitato);
}

struct CasoPasso {
    int cursore;
    std::int64_t ms;
};

void PrintTo(const CasoPasso &c, std::ostream *os)
{
    *os << "cursore " << c.cursore;
}

class Passo : public Dettato, public ::testing::WithParamInterface<CasoPasso> {};

TEST_P(Passo, EachSignIsFollowedByTheSlidersPause)
{
    ridotto({kA, kB, kC, kD, kE});
    // Seconds since midnight would start again at 0 within this run.
    tempo.ms = 86'399'000;
    d.carica();
    d.setSlider(GetParam().cursore);
    ASSERT_TRUE(detta(2, 2).ok());
    const auto &c = suono.chiamate;
    ASSERT_EQ(c.size(), 1u + 2 * 14);
    EXPECT_EQ(c[1].ms - c[0].ms, 500);  // after "Nuova"
    EXPECT_EQ(c[2].ms - c[1].ms, 800);  // after "Col1"
    for (std::size_t k = 3; k < 15; ++k)
        EXPECT_EQ(c[k].ms - c[k - 1].ms, GetParam().ms) << k;
    EXPECT_EQ(c[15].ms - c[14].ms, GetParam().ms); // the last sign, then "Col2"
    EXPECT_EQ(tempo.ms - c.back().ms, GetParam().ms);
}

INSTANTIATE_TEST_SUITE_P(Cursore, Passo, ::testing::Values(CasoPasso{1, 250}, CasoPasso{4, 1000}, CasoPasso{10, 2500}));

TEST_F(Dettato, TheSliderCountsFromTheNextSign)
{
    ridotto(1);
    d.carica();
    vista.alEvidenziare = [&](int j) {
        if (j == 3)
            d.setSlider(8);
    };
    ASSERT_TRUE(detta(1, 1).ok());
    const auto &c = suono.chiamate;
    EXPECT_EQ(c[4].ms - c[3].ms, 1000); // after the second sign
    EXPECT_EQ(c[5].ms - c[4].ms, 2000); // after the third
}

TEST_F(Dettato, StopOnTheSeventhSignClearsTheDisplay)
{
    ridotto(5);
    d.carica();
    bool fermato = false;
    vista.alEvidenziare = [&](int j) {
        if (j == 7 && !fermato) {
            // The click comes while the run waits after the sign.
            tempo.azione = [&] {
                if (!fermato) {
                    fermato = true;
                    EXPECT_TRUE(d.cmdDetta(1, 2).ok());
                }
            };
        }
    };
    ASSERT_TRUE(detta(1, 2).ok());
    EXPECT_TRUE(fermato);
    EXPECT_EQ(suono.file().size(), 2 + 7); // "Nuova", "Col1", seven signs
    EXPECT_EQ(d.stato(), kStop);
    for (const QString &e : vista.etichette)
        EXPECT_TRUE(e.isEmpty()) << e.toStdString();
    for (int j = 1; j <= 13; ++j)
        EXPECT_FALSE(vista.evidenziate[std::size_t(j)]) << j;
    EXPECT_EQ(vista.cornicePosto, 0);
    EXPECT_EQ(vista.stato, StatoPulsanti{});
    EXPECT_EQ(vista.fuochiDa, 1);
    EXPECT_GE(suono.fermate, 1);
}

TEST_F(Dettato, StopDuringASoundEndsTheRunThere)
{
    ridotto(5);
    d.carica();
    suono.durante = [&](const QString &f) {
        if (f == QStringLiteral("Col1.wav")) {
            EXPECT_TRUE(d.cmdDetta(1, 2).ok());
        }
    };
    ASSERT_TRUE(detta(1, 2).ok());
    EXPECT_EQ(suono.file(), (QStringList{"Nuova.wav", "Col1.wav"}));
    EXPECT_TRUE(vista.segni() == QString(13, QLatin1Char('.')));
}

TEST_F(Dettato, AfterTheLastColumnStopClearsWhatIsLeft)
{
    ridotto(2);
    d.carica();
    ASSERT_TRUE(detta(1, 1).ok());
    EXPECT_EQ(vista.segni().size(), 13);
    EXPECT_NE(vista.segni(), QString(13, QLatin1Char('.')));
    EXPECT_TRUE(d.cmdDetta(1, 1).ok());
    EXPECT_EQ(vista.segni(), QString(13, QLatin1Char('.')));
    EXPECT_EQ(vista.cornicePosto, 0);
    // From "Stop" a new run starts again at the first coupon of the range.
    suono.chiamate.clear();
    ASSERT_TRUE(detta(1, 1).ok());
    EXPECT_EQ(suono.file().first(), QStringLiteral("Nuova.wav"));
    EXPECT_EQ(suono.file().size(), 1 + 2 * 14);
}

TEST_F(Dettato, PauseHoldsTheRunAndResumeGoesOnFromTheSamePoint)
{
    ridotto(1);
    d.carica();
    std::int64_t inPausaDa = -1;
    std::size_t suoniInPausa = 0;
    vista.alEvidenziare = [&](int j) {
        if (j == 4 && inPausaDa < 0) {
            d.cmdPausa();
            inPausaDa = tempo.ms;
            suoniInPausa = suono.chiamate.size();
            EXPECT_EQ(d.stato(), kPausa);
            // While paused "&Stop" is disabled.
            EXPECT_FALSE(vista.stato.dettaAbilitato);
            EXPECT_EQ(vista.stato.testoPausa, QStringLiteral("&Riprendi"));
        }
    };
    tempo.passoMassimo = 100;
    tempo.azione = [&] {
        if (inPausaDa >= 0 && d.stato() == kPausa && tempo.ms - inPausaDa >= 60'000) {
            // A minute of nothing: the run has held.
            EXPECT_EQ(suono.chiamate.size(), suoniInPausa + 1); // the sound of the fourth sign
            d.cmdPausa();
            EXPECT_TRUE(vista.stato.dettaAbilitato);
        }
    };
    ASSERT_TRUE(detta(1, 1).ok());
    EXPECT_EQ(d.stato(), kRiprendi);
    EXPECT_EQ(suono.file().size(), 2 + 13);
    // Signs 4 and 5 are a minute apart.
    EXPECT_GE(suono.chiamate[6].ms - suono.chiamate[5].ms, 60'000);
}

TEST_F(Dettato, ClosingWhilePausedEndsTheRunThenTheWindow)
{
    ridotto(5);
    d.carica();
    vista.alEvidenziare = [&](int j) {
        if (j == 2)
            d.cmdPausa();
    };
    bool chiusuraChiesta = false;
    tempo.azione = [&] {
        if (d.stato() == kPausa && !chiusuraChiesta) {
            chiusuraChiesta = true;
            // The run is on the stack: the window must not go yet.
            EXPECT_FALSE(d.chiudi());
            EXPECT_EQ(vista.chiusure, 0);
        }
    };
    ASSERT_TRUE(detta(1, 2).ok());
    EXPECT_EQ(vista.chiusure, 1);
    EXPECT_EQ(suono.file().size(), 2 + 2);
    EXPECT_FALSE(d.inCorso());
    // With no run, the window closes at once.
    EXPECT_TRUE(d.chiudi());
}

TEST_F(Dettato, ClosingDuringASoundStopsItAndClosesAfterTheRun)
{
    ridotto(5);
    d.carica();
    suono.durante = [&](const QString &f) {
        if (f == QStringLiteral("Col1.wav")) {
            EXPECT_FALSE(d.chiudi());
        }
    };
    ASSERT_TRUE(detta(1, 2).ok());
    EXPECT_EQ(suono.file(), (QStringList{"Nuova.wav", "Col1.wav"}));
    EXPECT_EQ(suono.fermate, 1);
    EXPECT_EQ(vista.chiusure, 1);
}

TEST_F(Dettato, WithoutAnAudioOutputTheRunKeepsItsPaceAndSaysSoOnce)
{
    ridotto(5);
    suono.dispositivo = false;
    d.carica();
    ASSERT_TRUE(detta(1, 2).ok());
    EXPECT_EQ(vista.avvisiSenzaSuono, 1);
    ASSERT_EQ(suono.chiamate.size(), 1u + 3 * 14 + 1 + 2 * 14);
    EXPECT_EQ(suono.chiamate[3].ms - suono.chiamate[2].ms, 1000);
    EXPECT_TRUE(d.cmdDetta(1, 2).ok());
    ASSERT_TRUE(detta(1, 1).ok());
    EXPECT_EQ(vista.avvisiSenzaSuono, 1);
}

TEST_F(Dettato, WhenTheOutputFailsMidRunTheRestKeepsThePaceOfTheSilentPlayer)
{
    // The sound server stops at the first sign: from there each sound lets
    // its own length pass, as it would have played, and the output is not
    // asked again until the next run.
    for (const QString &f : {"Nuova.wav", "Col1.wav", "1.wav", "X.wav", "2.wav"}) {
        QFile wav(percorsoCartella(f));
        ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
        wav.write(wavMuto(f == QStringLiteral("X.wav") ? 300 : 200));
    }
    ridotto({kA});
    suono.guastoDalla = 3;
    d.carica();
    ASSERT_TRUE(detta(1, 1).ok());
    EXPECT_EQ(suono.file(), annunci({"Nuova.wav", "Col1.wav", "1.wav"}));
    EXPECT_EQ(vista.evidenziazioni, 13);
    EXPECT_EQ(vista.avvisiSenzaSuono, 1);
    EXPECT_EQ(tempo.ms, 500 + 800 + 13 * 1000 + 9 * 200 + 4 * 300);

    EXPECT_TRUE(d.cmdDetta(1, 1).ok());
    suono.guastoDalla = 0;
    ASSERT_TRUE(detta(1, 1).ok());
    EXPECT_EQ(suono.chiamate.size(), 3u + 15);
    EXPECT_EQ(vista.avvisiSenzaSuono, 1);
}

// However a run ends, its sounds go through one output, opened when it
// starts and closed when it ends; a run started while a stopped one is still
// on the stack shares it.
struct CasoUscita {
    const char *nome;
    // Acts on the run through the dictation and its player.
    std::function<void(Dettatura &, SuonoRegistrato &, VistaRegistrata &)> prepara;
    int aperture;
};

class UscitaDellaCorsa : public Dettato, public ::testing::WithParamInterface<CasoUscita> {};

TEST_P(UscitaDellaCorsa, IsOpenedOnceAndClosedWhenTheRunEnds)
{
    ridotto(5);
    d.carica();
    GetParam().prepara(d, suono, vista);
    ASSERT_TRUE(detta(1, 2).ok());
    EXPECT_FALSE(d.inCorso());
    EXPECT_EQ(suono.aperture, GetParam().aperture);
    EXPECT_EQ(suono.chiusure, suono.aperture);
    EXPECT_FALSE(suono.aperta);
    EXPECT_EQ(suono.fuoriCorsa, 0);
    ASSERT_FALSE(suono.eventi.isEmpty());
    EXPECT_EQ(suono.eventi.first(), QStringLiteral("apri"));
    EXPECT_EQ(suono.eventi.last(), QStringLiteral("chiudi"));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, UscitaDellaCorsa,
    ::testing::Values(
        CasoUscita{"UltimaColonna", [](Dettatura &, SuonoRegistrato &, VistaRegistrata &) {}, 1},
        CasoUscita{"Stop",
                   [](Dettatura &d, SuonoRegistrato &s, VistaRegistrata &) {
                       s.durante = [&d](const QString &f) {
                           if (f == QStringLiteral("Col1.wav") && d.stato() == kDetta) {
                               EXPECT_TRUE(d.cmdDetta(1, 2).ok());
                           }
                       };
                   },
                   1},
        CasoUscita{"Chiudi",
                   [](Dettatura &d, SuonoRegistrato &s, VistaRegistrata &) {
                       s.durante = [&d](const QString &f) {
                           if (f == QStringLiteral("X.wav"))
                               d.chiudi();
                       };
                   },
                   1},
        CasoUscita{"UscitaGuasta",
                   [](Dettatura &, SuonoRegistrato &s, VistaRegistrata &) { s.guastoDalla = 4; }, 1},
        CasoUscita{"StopENuovaCorsaSulloStack",
                   [](Dettatura &d, SuonoRegistrato &, VistaRegistrata &v) {
                       v.alEvidenziare = [&d, fatto = false](int j) mutable {
                           if (j == 2 && !fatto) {
                               fatto = true;
                               EXPECT_TRUE(d.cmdDetta(1, 1).ok()); // "&Stop"
                               EXPECT_TRUE(d.cmdDetta(1, 1).ok()); // "&Detta", the first run still on the stack
                           }
                       };
                   },
                   1}),
    [](const ::testing::TestParamInfo<CasoUscita> &i) { return std::string(i.param.nome); });

TEST_F(Dettato, EachRunLooksForItsOutputAgain)
{
    ridotto(1);
    d.carica();
    ASSERT_TRUE(detta(1, 1).ok());
    EXPECT_TRUE(d.cmdDetta(1, 1).ok());
    ASSERT_TRUE(detta(1, 1).ok());
    EXPECT_EQ(suono.aperture, 2);
    EXPECT_EQ(suono.chiusure, 2);
    EXPECT_EQ(suono.eventi.count(QStringLiteral("suona")), 2 * (2 + 13));
}

TEST_F(Dettato, AMissingSoundIsSkippedAndTheRunGoesOn)
{
    ridotto({kA});
    suono.fallisce = {QStringLiteral("X.wav")};
    d.carica();
    ASSERT_TRUE(detta(1, 1).ok());
    EXPECT_EQ(suono.file(), annunci({"Nuova.wav", "Col1.wav"}) + segniSuoni(kA));
    EXPECT_EQ(vista.avvisiSenzaSuono, 1);
    // The pause after a failed sign is kept.
    EXPECT_EQ(suono.chiamate[4].ms - suono.chiamate[3].ms, 1000);
}

TEST_F(Dettato, ARealMissingFileThroughTheSilentPlayer)
{
    // The program folder has no sounds at all: the silent player fails each
    // one at once, and the run still walks every sign at its pace.
    ridotto(1);
    SuonoMuto muto;
    Dettatura reale(vista, muto, tempo);
    reale.carica();
    ASSERT_TRUE(reale.cmdDetta(1, 1).ok());
    EXPECT_EQ(vista.avvisiSenzaSuono, 1);
    EXPECT_EQ(vista.evidenziazioni, 13);
    EXPECT_EQ(tempo.ms, 500 + 800 + 13 * 1000);
}

TEST_F(Dettato, AResetOfTheSystemEndsTheRunBeforeItReadsAgain)
{
    ridotto(8);
    d.carica();
    vista.alEvidenziare = [&](int j) {
        if (j == 5 && m1().NumColRid() > 0)
            tempo.azione = [&] {
                if (m1().NumColRid() > 0)
                    AzzeraPronostico();
            };
    };
    ASSERT_TRUE(detta(1, 2).ok());
    EXPECT_EQ(suono.file().size(), 2 + 5);
    EXPECT_EQ(m1().ColRid.numero(), 0);
}

TEST_F(Dettato, AStopAndANewStartInOneServingLeaveOneRun)
{
    ridotto(2);
    d.carica();
    bool fatto = false;
    vista.alEvidenziare = [&](int j) {
        if (j == 2 && !fatto) {
            tempo.azione = [&] {
                if (fatto)
                    return;
                fatto = true;
                EXPECT_TRUE(d.cmdDetta(1, 1).ok()); // "&Stop"
                EXPECT_TRUE(d.cmdDetta(1, 1).ok()); // "&Detta": a new run from the first coupon
            };
        }
    };
    ASSERT_TRUE(detta(1, 1).ok());
    // Two signs of the first run, then the whole second run; the first run
    // does not come back to read after it.
    EXPECT_EQ(suono.file().size(), 2 + 2 + (1 + 2 * 14));
    EXPECT_EQ(vista.segni().size(), 13);
    EXPECT_NE(vista.segni(), QString(13, QLatin1Char('.')));
    EXPECT_EQ(d.stato(), kDetta);
}

TEST_F(Dettato, CouponNumbersPastSixteenBits)
{
    ridotto(4 * 40000 + 1);
    d.carica();
    ASSERT_EQ(numeroSchedine(m1().NumColRid()), 40001);
    ASSERT_TRUE(detta(40001, 40001).ok());
    EXPECT_EQ(vista.etichette[0], QStringLiteral("40001"));
    EXPECT_EQ(suono.file().size(), 1 + 2 * 14);
    EXPECT_EQ(vista.segni(), QString(13, QLatin1Char("1X2"[(4 * 40000 + 1) % 3])));
}

TEST_F(Dettato, ARangeBeyondTheCouponsDictatesWhatThereIs)
{
    ridotto(6);
    d.carica();
    ASSERT_TRUE(detta(2, 900000).ok());
    EXPECT_EQ(suono.file().size(), 1 + 2 * 14);
    suono.chiamate.clear();
    EXPECT_TRUE(d.cmdDetta(0, 0).ok());
    ASSERT_TRUE(detta(2, 1).ok());
    EXPECT_TRUE(suono.chiamate.empty());
}

// ------------------------------------------------------------ real time

// Told by the order of events, not by a clock: a guard far later than any
// serving here tells a serving that outlasted its time or its event.
TEST(TempoReale, ServingEndsAtItsTimeOrAtAnEventAndSleepsMeanwhile)
{
    TempoReale tempo;
    bool guardia = false;
    QTimer tardi; // gone with the test, also when it has not fired
    tardi.setSingleShot(true);
    QObject::connect(&tardi, &QTimer::timeout, [&guardia] { guardia = true; });
    tardi.start(20000);

    // Nothing comes: the serving ends at its own time.
    tempo.servi(10);
    EXPECT_FALSE(guardia);

    // An event that comes first ends the serving, and is served; until it
    // comes the serving sleeps: one serving or so, not a spin.
    bool servito = false;
    QTimer evento;
    evento.setSingleShot(true);
    QObject::connect(&evento, &QTimer::timeout, [&servito] { servito = true; });
    evento.start(100);
    int servizi = 0;
    while (!servito && !guardia && servizi < 1000) {
        tempo.servi(40000);
        ++servizi;
    }
    EXPECT_TRUE(servito);
    EXPECT_FALSE(guardia);
    EXPECT_LT(servizi, 10);
}

// ------------------------------------------------------------ the range boxes

struct CasoIntervallo {
    const char *da;
    const char *a;
    bool daAccettato;
    bool aAccettato;
    const char *daDettare;
};

void PrintTo(const CasoIntervallo &c, std::ostream *os)
{
    *os << '"' << c.da << "\" .. \"" << c.a << '"';
}

class Intervallo : public ::testing::TestWithParam<CasoIntervallo> {};

TEST_P(Intervallo, RefusesWhatNoCouponHolds)
{
    const CasoIntervallo &c = GetParam();
    const QString da = QString::fromLatin1(c.da);
    const QString a = QString::fromLatin1(c.a);
    const EsitoVerifica eDa = verificaDa(da, 10);
    EXPECT_EQ(eDa.ok, c.daAccettato);
    if (!eDa.ok) {
        EXPECT_EQ(eDa.messaggio, QStringLiteral("Valore non consentito !"));
        EXPECT_EQ(eDa.fuoco, kCasellaDa);
        EXPECT_FALSE(eDa.correggi);
    }
    const EsitoVerifica eA = verificaA(da, a, 10);
    EXPECT_EQ(eA.ok, c.aAccettato);
    if (!eA.ok) {
        EXPECT_EQ(eA.messaggio, QStringLiteral("Valore non consentito !"));
        EXPECT_EQ(eA.fuoco, kCasellaA);
    }
    EXPECT_EQ(testoSchedineIntervallo(da, a), QString::fromLatin1(c.daDettare));
}

INSTANTIATE_TEST_SUITE_P(Casi, Intervallo,
                         ::testing::Values(CasoIntervallo{"1", "10", true, true, "10"},
                                           CasoIntervallo{"3", "3", true, true, "1"},
                                           CasoIntervallo{"", "10", false, true, "11"},
                                           CasoIntervallo{"0", "4", false, true, "5"},
                                           CasoIntervallo{"11", "11", false, false, "1"},
                                           CasoIntervallo{"5", "4", true, false, "0"},
                                           CasoIntervallo{"1", "", true, false, "0"},
                                           CasoIntervallo{"2", "999999", true, false, "999998"}));

TEST(SuoniDettatura, EachSoundIsOneFileOfAFixedList)
{
    const QStringList attesi{"Nuova.wav", "Col1.wav", "Col2.wav", "Col3.wav", "Col4.wav", "1.wav",
                             "X.wav",     "2.wav",    "1X.wav",   "X2.wav",   "12.wav"};
    for (int s = 0; s < attesi.size(); ++s)
        EXPECT_EQ(fileSuono(SuonoDettatura(s)), attesi[s]);
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(fileSuono(suonoPosto(p)), QStringLiteral("Col%1.wav").arg(p));
    for (const char *cella : {"1", "X", "2", "1X", "X2", "12"})
        EXPECT_EQ(fileSuono(*suonoCella(codiceCella(QByteArrayView(cella)))),
                  QString::fromLatin1(cella) + QStringLiteral(".wav"));
    EXPECT_FALSE(suonoCella(0).has_value());
    EXPECT_FALSE(suonoCella(7).has_value());
}

} // namespace
} // namespace mb13::test
