// The options file and the table of teams: format, round trips, damaged files.

#include "opzioni.h"
#include "qt_gtest.h"
#include "squadre.h"
#include "supporto.h"

#include <QProcess>

using namespace mb13;
using mb13::test::CartellaProgramma;

namespace {

using FileOpzioni = CartellaProgramma;
using FileSquadre = CartellaProgramma;

// The seven options in file order, option 1 first. Option 1 holds characters beyond ASCII that the
// code page can hold, and option 6 is empty.
const QStringList kOpzioni = {
    QStringLiteral("C:\\Giochi\\Schedine à €"), QStringLiteral("0.5"), QStringLiteral("12"),
    QStringLiteral(" "), QStringLiteral("2003-2004"), QString(), QStringLiteral("S")};

// 74 names, with the 7th and the 74th holding accented letters to exercise the encoding.
QStringList nomiSquadre()
{
    QStringList l;
    for (int n = 1; n <= 74; ++n)
        l << QStringLiteral("CLUB %1").arg(n);
    l[6] = QStringLiteral("FORLÌ");
    l[73] = QStringLiteral("SÜDTIROL");
    return l;
}

QStringList riempiti(QStringList l)
{
    for (QString &s : l)
        s = s.leftJustified(15, QLatin1Char(' '), true);
    return l;
}

TEST_F(FileOpzioni, ReadsSevenValuesAndWritesThemBackByteForByte)
{
    const QByteArray originale = righe(kOpzioni);
    scrivi(m1().FileOpzioni, originale);
    ASSERT_TRUE(originale.contains("Schedine \xE0 \x80\"\r\n")); // Windows-1252 on disk

    // An empty list of corrected options means every value read was accepted as written.
    const auto letto = LeggiOpzioni();
    ASSERT_TRUE(letto.ok()) << letto.esito().messaggio().toStdString();
    EXPECT_TRUE(letto->corrette.empty());
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(m1().Opzioni[i], kOpzioni[i - 1]) << "option " << i;

    // Removed first, so the comparison below sees only what the save wrote.
    QFile::remove(m1().FileOpzioni);
    const Esito salvato = SalvaOpzioni();
    ASSERT_TRUE(salvato.ok()) << salvato.messaggio().toStdString();
    EXPECT_EQ(contenuto(m1().FileOpzioni), originale);
}

TEST_F(FileOpzioni, SaveReadsTheFileBack)
{
    // Indexed 1 to 7 like Opzioni; element 0 is not used.
    std::array<QString, 8> valori;
    for (int i = 1; i <= 7; ++i)
        valori[i] = kOpzioni[i - 1];
    valori[4] = QStringLiteral("Ω"); // outside the code page: the file holds "?"
    ASSERT_TRUE(SalvaOpzioni(valori).ok());
    // After saving, memory holds what the file reads back, not what was passed in.
    EXPECT_EQ(m1().Opzioni[4], QStringLiteral("?"));
    EXPECT_EQ(m1().Opzioni[1], kOpzioni[0]);
}

// Bare line feeds and trailing empty lines are accepted: the seven values are still found.
TEST_F(FileOpzioni, AcceptsLineFeedsAndTrailingEmptyLines)
{
    QByteArray dati = righe(kOpzioni);
    dati.replace("\r\n", "\n");
    scrivi(m1().FileOpzioni, dati + "\n\n");
    ASSERT_TRUE(LeggiOpzioni().ok());
    EXPECT_EQ(m1().Opzioni[5], QStringLiteral("2003-2004"));
    EXPECT_EQ(m1().Opzioni[7], QStringLiteral("S"));
}

// A missing file, six values followed by empty lines, and an empty file are all refused. Empty
// lines do not count as values, and a refused read leaves every option as it was.
TEST_F(FileOpzioni, MissingOrShortFileIsRefusedNamingItAndLeavesOptionsAlone)
{
    m1().Opzioni[1] = QStringLiteral("prima");
    const QString nome = QDir::toNativeSeparators(m1().FileOpzioni);

    auto e = LeggiOpzioni();
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(e.esito().messaggio().startsWith(QStringLiteral("Impossibile leggere il file ") + nome))
        << e.esito().messaggio().toStdString();

    scrivi(m1().FileOpzioni, righe(kOpzioni.mid(0, 6)) + "\r\n\r\n");
    e = LeggiOpzioni();
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.esito().messaggio(), QStringLiteral("Il file %1 non è valido: contiene meno di 7 valori.").arg(nome));

    scrivi(m1().FileOpzioni, QByteArray());
    EXPECT_FALSE(LeggiOpzioni().ok());
    EXPECT_EQ(m1().Opzioni[1], QStringLiteral("prima"));
}

// A folder that does not exist makes the write fail; the message names the file in native form,
// and memory keeps its options.
TEST_F(FileOpzioni, FailedWriteIsReportedAndChangesNothing)
{
    m1().Opzioni[1] = QStringLiteral("prima");
    m1().FileOpzioni = percorsoImpossibile(QStringLiteral("Opzioni.sys"));
    const Esito e = SalvaOpzioni(opzioniPredefinite());
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().startsWith(
        QStringLiteral("Impossibile salvare il file %1 (").arg(QDir::toNativeSeparators(m1().FileOpzioni))))
        << e.messaggio().toStdString();
    EXPECT_EQ(m1().Opzioni[1], QStringLiteral("prima"));
}

// Option 1 defaults to "Sistemi" inside the test's program folder, in native separators.
TEST_F(FileOpzioni, DesignValues)
{
    const auto v = opzioniPredefinite();
    EXPECT_EQ(v[1], QDir::toNativeSeparators(QDir(cartella.path()).filePath(QStringLiteral("Sistemi"))));
    EXPECT_EQ(v[2], QStringLiteral("0.5"));
    EXPECT_EQ(v[3], QStringLiteral("1"));
    EXPECT_EQ(v[4], QStringLiteral(" "));
    EXPECT_EQ(v[5], QStringLiteral(" "));
    EXPECT_EQ(v[6], QString());
    EXPECT_EQ(v[7], QStringLiteral("N"));
}

// Each option read is checked as the options dialog checks it; a value it
// would refuse takes the design value, and one notice names them all.
struct OpzioneLetta {
    // Also the name of the generated test case.
    const char *nome;
    int opzione;
    QByteArray scritto; // the bytes between the quotes
    // The expected value in memory; "%1" there stands for the test's program folder.
    QString inMemoria;
    // True when the value should be refused, replaced by its design value and named in the notice.
    bool corretta;
};

class OpzioniLette : public CartellaProgramma, public ::testing::WithParamInterface<OpzioneLetta> {};

// Every other option holds a valid value, so at most the one under test can be corrected.
TEST_P(OpzioniLette, AsTheDialogWouldTakeThem)
{
    const OpzioneLetta c = GetParam();
    QList<QByteArray> valori = {"C:\\Giochi", "0.5", "12", " ", "2003-2004", "", "S"};
    valori[c.opzione - 1] = c.scritto;
    QByteArray dati;
    for (const QByteArray &v : valori)
        dati += '"' + v + "\"\r\n";
    scrivi(m1().FileOpzioni, dati);

    const auto letto = LeggiOpzioni();
    ASSERT_TRUE(letto.ok()) << letto.esito().messaggio().toStdString();
    EXPECT_EQ(m1().Opzioni[c.opzione], c.inMemoria.contains(QLatin1String("%1")) ? c.inMemoria.arg(cartella.path())
                                                                                 : c.inMemoria);
    if (c.corretta) {
        EXPECT_EQ(letto->corrette, std::vector<int>{c.opzione});
        EXPECT_EQ(letto->avviso.messaggio(),
                  QStringLiteral("Il file %1 non è valido: le opzioni %2 non sono valide e prendono il valore "
                                 "predefinito.")
                      .arg(QDir::toNativeSeparators(m1().FileOpzioni))
                      .arg(c.opzione));
        EXPECT_EQ(letto->avviso.icona(), Icona::Esclamazione);
    } else {
        EXPECT_TRUE(letto->corrette.empty());
        EXPECT_TRUE(letto->avviso.ok());
    }
}

// Among the cases: a comma in the price is refused while ".52" is kept, "007" shares become "7",
// and a folder's trailing separator is dropped. Each case is named by its nome.
INSTANTIATE_TEST_SUITE_P(
    Casi, OpzioniLette,
    ::testing::Values(
        // A price of 14 digits would overflow the cost of a system.
        OpzioneLetta{"PrezzoDiQuattordiciCifre", 2, "99999999999999", QStringLiteral("0.5"), true},
        OpzioneLetta{"PrezzoConLettere", 2, "1,5", QStringLiteral("0.5"), true},
        OpzioneLetta{"PrezzoBuono", 2, ".52", QStringLiteral(".52"), false},
        // Shares: new systems take them, and a system of 0 shares would open
        // with a share cost divided by nothing.
        OpzioneLetta{"ZeroQuote", 3, "0", QStringLiteral("1"), true},
        OpzioneLetta{"TrecentoQuote", 3, "300", QStringLiteral("1"), true},
        OpzioneLetta{"QuoteNonNumero", 3, "abc", QStringLiteral("1"), true},
        OpzioneLetta{"QuoteConZeri", 3, "007", QStringLiteral("7"), false},
        OpzioneLetta{"UltimeColonneTroppoLunghe", 4, "12345", QStringLiteral(" "), true},
        OpzioneLetta{"UltimeColonneDiProgetto", 4, " ", QStringLiteral(" "), false},
        OpzioneLetta{"StagioneTroppoLunga", 5, "2003-20045", QStringLiteral(" "), true},
        OpzioneLetta{"InfoNonSN", 7, "si", QStringLiteral("N"), true},
        OpzioneLetta{"CartellaVuota", 1, "  ", QDir::toNativeSeparators(QStringLiteral("%1/Sistemi")), true},
        OpzioneLetta{"CartellaConSeparatoreFinale", 1, "C:\\Giochi\\", QStringLiteral("C:\\Giochi"), false}),
    [](const auto &info) { return std::string(info.param.nome); });

// The options as a text editor saves them in UTF-8, with a byte-order mark:
// option 1 keeps its accented letters, nothing of the mark is left in it.
TEST_F(FileOpzioni, AByteOrderMarkMeansUtf8)
{
    // The three-byte UTF-8 byte-order mark, then each value encoded in UTF-8.
    QByteArray dati = "\xEF\xBB\xBF";
    for (const QString &v : kOpzioni)
        dati += '"' + v.toUtf8() + "\"\r\n";
    scrivi(m1().FileOpzioni, dati);
    const auto letto = LeggiOpzioni();
    ASSERT_TRUE(letto.ok());
    EXPECT_TRUE(letto->corrette.empty());
    EXPECT_EQ(m1().Opzioni[1], kOpzioni[0]);
    EXPECT_EQ(m1().Opzioni[5], kOpzioni[4]);
}

// An options file another editor saved as UTF-8 may hold characters the
// options file cannot hold in Windows-1252: such an option is told like any
// other wrong one and takes its design value; it never comes back as "?"
// at the next write. Characters of the code page are read as written.
TEST_F(FileOpzioni, AUtf8OptionTheFileCannotHoldIsToldNotTurnedIntoQuestionMarks)
{
    // The first four texts hold characters the code page lacks and must be corrected. The last two
    // hold only code-page characters and must come back as written.
    const struct {
        int opzione;
        QString testo;
        bool corretta;
    } casi[] = {
        {4, QStringLiteral("Ω"), true},
        {5, QStringLiteral("2003 ✓"), true},
        {6, QStringLiteral("riservato 😀"), true},
        {1, QStringLiteral("C:\\Giochi\\Ωmega"), true},
        {5, QStringLiteral("€ à ß"), false},
        {6, QStringLiteral("„quasi“ ?"), false},
    };
    for (const auto &c : casi) {
        QStringList valori = kOpzioni;
        valori[c.opzione - 1] = c.testo;
        QByteArray dati = "\xEF\xBB\xBF";
        for (const QString &v : valori)
            dati += '"' + v.toUtf8() + "\"\r\n";
        scrivi(m1().FileOpzioni, dati);
        const auto letto = LeggiOpzioni();
        ASSERT_TRUE(letto.ok()) << c.testo.toStdString();
        // An option counts as corrected only when it is the sole corrected one.
        EXPECT_EQ(letto->corrette == std::vector<int>{c.opzione}, c.corretta) << c.testo.toStdString();
        EXPECT_EQ(letto->avviso.ok(), !c.corretta) << c.testo.toStdString();
        if (!c.corretta) {
            EXPECT_EQ(m1().Opzioni[c.opzione], c.testo);
        }
        ASSERT_TRUE(SalvaOpzioni().ok()) << c.testo.toStdString();
        const QByteArray scritto = contenuto(m1().FileOpzioni);
        // The written file may hold only the question marks that were in the text itself; the last
        // case carries one of its own.
        EXPECT_EQ(scritto.count('?'), c.testo.count(QLatin1Char('?'))) << c.testo.toStdString();
        EXPECT_EQ(m1().Opzioni[c.opzione], c.corretta ? opzioniPredefinite()[c.opzione] : c.testo)
            << c.testo.toStdString();
    }
}

// The shipped options name "Sistemi" beside the executable: the same file
// means the folder's own "Sistemi" wherever the program folder is, and the
// program writes it back the same way.
TEST_F(FileOpzioni, TheShippedSystemsFolderFollowsTheProgramFolder)
{
    // A relative "Sistemi", as shipped, is read as the absolute folder inside the program folder
    // and written back relative, byte for byte.
    scrivi(m1().FileOpzioni, righe({QStringLiteral("Sistemi"), QStringLiteral("0.5"), QStringLiteral("1"),
                                    QStringLiteral(" "), QStringLiteral(" "), QString(), QStringLiteral("N")}));
    const QByteArray spedito = contenuto(m1().FileOpzioni);
    ASSERT_TRUE(LeggiOpzioni().ok());
    EXPECT_EQ(m1().Opzioni[1], QDir::toNativeSeparators(QDir(cartella.path()).filePath(QStringLiteral("Sistemi"))));
    ASSERT_TRUE(SalvaOpzioni().ok());
    EXPECT_EQ(contenuto(m1().FileOpzioni), spedito);

    // A folder outside the program folder is written as it is.
    m1().Opzioni[1] = QDir::toNativeSeparators(QDir::cleanPath(cartella.path() + QStringLiteral("/../altrove")));
    ASSERT_TRUE(SalvaOpzioni().ok());
    EXPECT_TRUE(contenuto(m1().FileOpzioni).startsWith('"' + QFile::encodeName(m1().Opzioni[1]) + '"'));
}

// The program folder as the build assembles it, then moved: its options name
// the moved folder's "Sistemi", not the build tree's.
TEST_F(FileOpzioni, TheAssembledProgramFolderAfterAMoveUsesItsOwnSystemsFolder)
{
    // Runs the build's assembly script to lay out a program folder, waiting up to 60 seconds. A
    // non-zero exit shows the script's error output.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString prima = QDir(dir.path()).filePath(QStringLiteral("Miralbento13"));
    QProcess assembla;
    assembla.start(QStringLiteral(MB13_CMAKE),
                   {QStringLiteral("-DCARTELLA_PROGRAMMA=") + prima,
                    QStringLiteral("-DCARTELLA_DATI=") + QStringLiteral(MB13_DATA_DIR),
                    QStringLiteral("-DCREADB=") + QStringLiteral(MB13_CREADB), QStringLiteral("-P"),
                    QDir(QStringLiteral(MB13_DATA_DIR)).filePath(QStringLiteral("assembla.cmake"))});
    ASSERT_TRUE(assembla.waitForFinished(60000));
    ASSERT_EQ(assembla.exitCode(), 0) << assembla.readAllStandardError().toStdString();

    const QString dopo = QDir(dir.path()).filePath(QStringLiteral("Spostato"));
    // After the move, the options file must not name the old location.
    ASSERT_TRUE(QDir().rename(prima, dopo));
    ASSERT_FALSE(QFileInfo::exists(prima));
    EXPECT_FALSE(contenuto(QDir(dopo).filePath(QStringLiteral("Opzioni.sys"))).contains(QFile::encodeName(prima)));

    // A fresh module pointed at the moved folder, as a program started from there would be.
    reimpostaModulo1();
    m1().CartellaApp = dopo;
    m1().FileOpzioni = QDir(dopo).filePath(QStringLiteral("Opzioni.sys"));
    const auto letto = LeggiOpzioni();
    ASSERT_TRUE(letto.ok()) << letto.esito().messaggio().toStdString();
    EXPECT_TRUE(letto->corrette.empty());
    EXPECT_EQ(m1().Opzioni[1], QDir::toNativeSeparators(QDir(dopo).filePath(QStringLiteral("Sistemi"))));
    EXPECT_TRUE(QFileInfo(m1().Opzioni[1]).isDir());
}

// A table padded to 15 characters reads and writes back unchanged.
TEST_F(FileSquadre, PaddedTableRoundTripsByteForByte)
{
    const QByteArray originale = righe(riempiti(nomiSquadre()));
    scrivi(m1().FileSquadre, originale);
    ASSERT_TRUE(originale.contains("\"FORL\xCC          \"\r\n"));

    ASSERT_TRUE(LeggiSquadre().ok());
    EXPECT_EQ(m1().Squadre[7].testo(), QStringLiteral("FORLÌ          "));
    EXPECT_EQ(m1().Squadre[74].testo(), QStringLiteral("SÜDTIROL       "));

    // Indexed 1 to 74 like Squadre; element 0 is not used.
    std::array<QString, 75> testi;
    for (int n = 1; n <= 74; ++n)
        testi[n] = m1().Squadre[n].testo();
    QFile::remove(m1().FileSquadre);
    ASSERT_TRUE(ScriviSquadre(testi).ok());
    EXPECT_EQ(contenuto(m1().FileSquadre), originale);
}

// Names are written in upper case, neither cut nor padded, one per line, 74 lines in all. Reading
// them back cuts each one to 15 characters or pads it.
TEST_F(FileSquadre, WritesUpperCaseAsTypedAndReadsBackCutOrPadded)
{
    std::array<QString, 75> testi;
    for (int n = 1; n <= 74; ++n)
        testi[n] = QStringLiteral("club %1").arg(n);
    testi[7] = QStringLiteral("forlì");
    testi[8] = QStringLiteral("una squadra dal nome lunghissimo");
    ASSERT_TRUE(ScriviSquadre(testi).ok());

    const QByteArray dati = contenuto(m1().FileSquadre);
    EXPECT_TRUE(dati.startsWith("\"CLUB 1\"\r\n\"CLUB 2\"\r\n"));
    EXPECT_TRUE(dati.contains("\r\n\"FORL\xCC\"\r\n\"UNA SQUADRA DAL NOME LUNGHISSIMO\"\r\n"));
    EXPECT_TRUE(dati.endsWith("\"CLUB 74\"\r\n"));
    EXPECT_EQ(dati.count('\n'), 74);

    EXPECT_EQ(m1().Squadre[7].testo(), QStringLiteral("FORLÌ          "));
    EXPECT_EQ(m1().Squadre[8].testo(), QStringLiteral("UNA SQUADRA DAL"));
}

// A missing file or one of only 73 names is refused, and so is a write into a folder that does not
// exist. In each case the table keeps its entries, padded as before.
TEST_F(FileSquadre, MissingOrShortFileIsRefusedNamingItAndLeavesTableAlone)
{
    m1().Squadre[1] = QStringLiteral("PRIMA");
    const QString nome = QDir::toNativeSeparators(m1().FileSquadre);

    Esito e = LeggiSquadre();
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Impossibile leggere il file ") + nome))
        << e.messaggio().toStdString();

    scrivi(m1().FileSquadre, righe(nomiSquadre().mid(0, 73)));
    e = LeggiSquadre();
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.messaggio(), QStringLiteral("Il file %1 non è valido: contiene meno di 74 valori.").arg(nome));
    EXPECT_EQ(m1().Squadre[1].testo(), QStringLiteral("PRIMA          "));

    m1().FileSquadre = percorsoImpossibile(QStringLiteral("Squadre.sys"));
    std::array<QString, 75> testi;
    e = ScriviSquadre(testi);
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().startsWith(
        QStringLiteral("Impossibile salvare il file %1 (").arg(QDir::toNativeSeparators(m1().FileSquadre))));
    EXPECT_EQ(m1().Squadre[1].testo(), QStringLiteral("PRIMA          "));
}

// The placeholder is "SQUADRA", a blank and the number, with no padding to 15.
TEST(Segnaposto, SquadraAndTheNumberWithItsLeadingBlank)
{
    EXPECT_EQ(segnapostoSquadra(1), QStringLiteral("SQUADRA 1"));
    EXPECT_EQ(segnapostoSquadra(7), QStringLiteral("SQUADRA 7"));
    EXPECT_EQ(segnapostoSquadra(74), QStringLiteral("SQUADRA 74"));
}

} // namespace
