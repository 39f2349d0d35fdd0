/*
 * Tests how a system is saved as a set of four files (.pro, .cnd, .cln, .ntg) in the systems
 * folder and opened again. The FileSistema fixture gives each test a temporary folder with a
 * "Sistemi" and an "Altra" folder and an options file, and prepara builds a named system from a
 * forecast. The tests cover round trips and the exact byte layout. They check that a spoiled set
 * is refused with the current system left as Istantanea recorded it, and how the open and save
 * dialogs, names and folder changes behave. OperazioniGuaste is passed to scriviSistema to fail or
 * stop every file operation in turn, and the Insieme tests check that disk and memory then hold
 * either the old set or the new one, whole.
 */
#include "avviso.h"
#include "barrastato.h"
#include "comandisistema.h"
#include "dialoghi_scriptati.h"
#include "espansione.h"
#include "filesistema.h"
#include "modulo1.h"
#include "nomi.h"
#include "opzioni.h"
#include "qt_gtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <map>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <unistd.h>

using namespace mb13;
using mb13::test::DialoghiScriptati;
using mb13::test::TipoChiamata;

namespace {

// Message for a missing file of the set. The file's native path follows right after the two
// trailing spaces.
const QString kNonTrovato = QStringLiteral("Impossibile trovare il File ! (53)  ");
const QString kCambiata = QStringLiteral("La cartella dei Sistemi è stata cambiata");
// The open and save dialogs get this filter of label|pattern pairs, and the tests expect
// filtroScelto 2 for both.
const QString kFiltro = QStringLiteral("Tutti i file (*.*)|*.*|Pronostico (*.pro)|*.pro|");

using Pronostici = std::array<QString, 13>;

// 3 x 2 x 2 = 12 integral columns.
const Pronostici kDodici = {QStringLiteral("1X2"), QStringLiteral("X2"), QStringLiteral("1"), QStringLiteral("2"),
                            QStringLiteral("X"),   QStringLiteral("1"),  QStringLiteral("1"), QStringLiteral("2"),
                            QStringLiteral("X"),   QStringLiteral("1"),  QStringLiteral("2"), QStringLiteral("X"),
                            QStringLiteral("21")};

// The whole file as bytes. A file that cannot be opened gives an empty array, so a missing file
// reads the same as an empty one.
QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The lines of a file without their line endings. The empty piece after a final newline is dropped
// and a CR before each LF is cut, so "a\r\nb\r\n" gives {a, b}.
QList<QByteArray> righe(const QString &percorso)
{
    QList<QByteArray> r = contenuto(percorso).split('\n');
    if (!r.isEmpty() && r.back().isEmpty())
        r.removeLast();
    for (QByteArray &l : r) {
        if (l.endsWith('\r'))
            l.chop(1);
    }
    return r;
}

// Writes every line followed by CRLF. A file of CRLF-ended lines therefore comes back byte for
// byte when passed through righe and scrivi with no change.
void scrivi(const QString &percorso, const QList<QByteArray> &r)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QByteArray &l : r)
        f.write(l + "\r\n");
}

QByteArray quotato(const QByteArray &t)
{
    return '"' + t + '"';
}

// A match record as the ".pro" holds it: 33 characters between quotes.
QByteArray recordPro(const QByteArray &t)
{
    // leftJustified with truncation pads or cuts to exactly 33 characters: " 57" becomes " 57"
    // followed by 30 spaces, then quoted, which is the 35-byte record checked in
    // ProFileIsByteExact before its CRLF.
    return quotato(t.leftJustified(33, ' ', true));
}

// The integral columns of the forecast, in the order of its generation.
Colonne espandi(const Pronostici &p)
{
    std::array<QByteArray, kSegniColonna> segni;
    for (int i = 0; i < 13; ++i)
        segni[std::size_t(i)] = p[std::size_t(i)].toLatin1();
    EspansionePronostico e(segni);
    // At least one column: a forecast of 13 fixed signs still yields its single column, which
    // prepara then leaves out of the integral set.
    const std::int32_t n = std::max<std::int32_t>(e.colonne(), 1);
    Colonne c;
    c.ridimensiona(n);
    std::memcpy(c.colonna(1), e.prima(), kSegniColonna);
    // Each column starts as a copy of the one before it, and avanza moves it on to the next column
    // of the forecast. Column k therefore needs column k-1 already filled.
    for (std::int32_t k = 2; k <= n; ++k) {
        std::memcpy(c.colonna(k), c.colonna(k - 1), kSegniColonna);
        e.avanza(c.colonna(k));
    }
    return c;
}

// The opens told so far: the first call starts counting.
unsigned aperture()
{
    // The count and its subscription are static. The subscription is made on the first call and
    // lasts for the rest of the program, so earlier opens are not counted and tests compare
    // differences between two calls.
    static unsigned n = 0;
    static const Avviso::Iscrizione conta = avvisi().apertura.iscrivi([] { ++n; });
    return n;
}

// The current system as a whole, to show that a refused open leaves it alone.
struct Istantanea {
    QString nome, didascalia, cartella;
    std::uint8_t modificato, quote;
    std::int32_t numInt, numRid;
    Colonne colInt, colRid;
    std::array<TestoFisso<33>, 17> partite;
    std::array<Valore, 50> condizioni;
    std::array<bool, 7> caselle;
    bool proCond;
    unsigned riposiziona;
    std::array<bool, kNumeroVoci> abilitate;

    static Istantanea ora()
    {
        const Modulo1 &m = m1();
        // riposiziona takes the current open count, so a refused open that still notifies an open
        // shows as a difference. abilitate is left empty here and filled by the loop below.
        Istantanea s{m.NomeSistema, m.ui.didascalia, m.Opzioni[1], m.Modificato, m.Quote, m.NumColInt(), m.NumColRid(),
                     m.ColInt, m.ColRid, m.Partite, m.Condizioni, m.ui.caselleAbilita, m.ui.proCondVisibile,
                     aperture(), {}};
        for (int v = 0; v < kNumeroVoci; ++v)
            s.abilitate[std::size_t(v)] = m.ui.comandi[Voce(v)].abilitata;
        return s;
    }
    // Takes a fresh snapshot and compares it field by field with EXPECT, so every field that
    // differs is reported, not only the first.
    void controllaUguale() const
    {
        const Istantanea o = ora();
        EXPECT_EQ(o.nome, nome);
        EXPECT_EQ(o.didascalia, didascalia);
        EXPECT_EQ(o.cartella, cartella);
        EXPECT_EQ(o.modificato, modificato);
        EXPECT_EQ(o.quote, quote);
        EXPECT_EQ(o.numInt, numInt);
        EXPECT_EQ(o.numRid, numRid);
        EXPECT_TRUE(o.colInt == colInt);
        EXPECT_TRUE(o.colRid == colRid);
        EXPECT_TRUE(o.partite == partite);
        EXPECT_TRUE(o.condizioni == condizioni);
        EXPECT_EQ(o.caselle, caselle);
        EXPECT_EQ(o.proCond, proCond);
        EXPECT_EQ(o.riposiziona, riposiziona);
        EXPECT_EQ(o.abilitate, abilitate);
    }
};

// Fixture with a temporary folder holding "Sistemi", the systems folder, and "Altra", a second
// folder for folder-change cases. The application and the options file also live in it.
class FileSistema : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        reimpostaModulo1();
        Modulo1 &m = m1();
        // A fixed date and printer name, so nothing the tests compare depends on the machine or
        // the day.
        m.oggi = [] { return QDate(2026, 3, 1); };
        m.nomeStampante = [] { return QStringLiteral("Stampante PDF"); };
        sistemi = QDir(tmp.path()).filePath(QStringLiteral("Sistemi"));
        altra = QDir(tmp.path()).filePath(QStringLiteral("Altra"));
        QDir().mkpath(sistemi);
        QDir().mkpath(altra);
        m.CartellaApp = tmp.path();
        m.FileOpzioni = QDir(tmp.path()).filePath(QStringLiteral("Opzioni.sys"));
        // Opzioni[1] is the systems folder, which the tests switch between sistemi and altra.
        m.Opzioni = {QString(), sistemi, QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral(" "),
                     QStringLiteral(" "), QString(), QStringLiteral("N")};
        // Writes the options file, so reading it back later, or failing to write it, starts from a
        // known file.
        ASSERT_TRUE(SalvaOpzioni().ok());
        AzzeraPronostico();
    }

    // A named system with matches, forecast and its integral system; the
    // reduced system is the last `ridotte` integral columns, last first.
    void prepara(const QString &nome, const Pronostici &p, std::int32_t ridotte)
    {
        Modulo1 &m = m1();
        AzzeraPronostico();
        m.NomeSistema = nome;
        // Each match record puts the home team at column 1 and the away team at column 16, each 15
        // wide, and the forecast at column 31, 3 wide. "Casa 1" + "Ospite 1" + "1X2" padded this
        // way is the 33-character record checked in ProFileIsByteExact.
        for (int i = 1; i <= 13; ++i) {
            m.Partite[i].setParte(1, 15, QStringLiteral("Casa %1").arg(i));
            m.Partite[i].setParte(16, 15, QStringLiteral("Ospite %1").arg(i));
            m.Partite[i].setParte(31, 3, p[std::size_t(i - 1)]);
        }
        const Colonne tutte = espandi(p);
        // A forecast of 13 fixed signs keeps no integral column.
        m.ColInt = tutte.numero() > 1 ? tutte : Colonne{};
        m.ColRid.ridimensiona(ridotte);
        // Reduced column j is integral column numero()+1-j. With kDodici and ridotte 5 these are
        // integral columns 12, 11, 10, 9 and 8, in that order.
        for (std::int32_t j = 1; j <= ridotte; ++j)
            std::memcpy(m.ColRid.colonna(j), tutte.colonna(tutte.numero() + 1 - j), kSegniColonna);
        // Command states as after an open: the second flag is set when integral columns exist and
        // the third when reduced ones do.
        m.ui.comandi.applicaApertura({false, m.NumColInt() > 0, ridotte > 0});
        ContaFissiDoppieTriple();
        // Marks the system changed, which is why the caption ends in " *" before a save.
        segnaModificato();
    }

    QString file(const QString &cartella, const QString &nome, const char *ext) const
    {
        return QDir(cartella).filePath(nome + QLatin1String(ext));
    }

    QTemporaryDir tmp;
    QString sistemi;
    QString altra;
};

// ---- Round trip -------------------------------------------------------------

TEST_F(FileSistema, ReducedSystemComesBackAsSavedAndUnmerged)
{
    // Five of the twelve integral columns of kDodici become the reduced set.
    prepara(QStringLiteral("Prova"), kDodici, 5);
    Modulo1 &m = m1();
    m.Partite[1].setParte(1, 15, QStringLiteral("Città"));
    m.Quote = 5;
    m.NumConcorso = QStringLiteral("12");
    m.DataConcorso = QStringLiteral("05/03/2026");
    m.Abilitazioni = QStringLiteral("0100001");
    m.Condizioni[3] = Valore(2);
    m.Condizioni[25] = Valore(QStringLiteral("1X2"));
    m.Condizioni[26] = Valore(QStringLiteral("1-2-3"));
    m.Condizioni[27] = Valore(QStringLiteral("S"));
    m.Condizioni[28] = Valore(0); // a bare 0 where a text may stand
    // Merged when saved: the merge is not part of the set.
    m.NumColAccorpate = 3;
    m.ui.comandi.applica(Evento::Accorpa);

    DialoghiScriptati d;
    // Saving with no dialog scripted: a successful save must ask nothing, as the last check
    // confirms.
    ASSERT_TRUE(ComandoSalva(d));
    EXPECT_EQ(m.Modificato, 0);
    EXPECT_EQ(m.ui.didascalia, QStringLiteral("MIRALBENTO 13 - Prova"));
    const auto cnd = righe(file(sistemi, QStringLiteral("Prova"), ".cnd"));
    ASSERT_EQ(cnd.size(), 50);
    EXPECT_EQ(cnd[0], QByteArray("5"));
    EXPECT_EQ(cnd[3], QByteArray("2"));
    EXPECT_EQ(cnd[25], QByteArray("\"1X2\""));
    EXPECT_EQ(cnd[28], QByteArray("0"));
    // The .pro is written in Latin-1, so "à" is the single byte E0 rather than two UTF-8 bytes.
    EXPECT_TRUE(contenuto(file(sistemi, QStringLiteral("Prova"), ".pro")).contains("Citt\xE0"));

    const Colonne colInt = m.ColInt;
    const Colonne colRid = m.ColRid;
    const auto partite = m.Partite;
    const auto condizioni = m.Condizioni;
    AzzeraPronostico();
    // The open count before the open, so that exactly one open notice can be checked below.
    const unsigned riposiziona = aperture();

    ASSERT_TRUE(mostra(d, apriSistema(file(sistemi, QStringLiteral("Prova"), ".pro"))));
    EXPECT_EQ(m.NomeSistema, QStringLiteral("Prova"));
    EXPECT_EQ(m.ui.didascalia, QStringLiteral("MIRALBENTO 13 - Prova"));
    EXPECT_EQ(m.Modificato, 0);
    EXPECT_TRUE(m.Partite == partite);
    EXPECT_EQ(m.Partite[1].parte(1, 15).trimmed(), QStringLiteral("Città"));
    EXPECT_TRUE(m.Condizioni == condizioni);
    EXPECT_TRUE(m.Condizioni[25].isTesto());
    EXPECT_TRUE(m.Condizioni[28].isNumero());
    EXPECT_EQ(m.Quote, 5);
    EXPECT_EQ(m.ui.comandi[Voce::mnuQuote].testo, QStringLiteral("&Quote (5)"));
    EXPECT_EQ(m.NumColInt(), 12);
    EXPECT_EQ(m.NumColRid(), 5);
    EXPECT_TRUE(m.ColInt == colInt);
    EXPECT_TRUE(m.ColRid == colRid); // same order
    EXPECT_EQ(m.NumConcorso.testo(), QStringLiteral("12"));
    EXPECT_EQ(m.DataConcorso.testo(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(m.Abilitazioni.testo(), QStringLiteral("0100001"));
    EXPECT_EQ(m.ui.caselleAbilita, (std::array<bool, 7>{false, true, false, false, false, false, true}));
    // Unmerged, with the commands of a reduced system and its panels.
    EXPECT_EQ(m.NumColAccorpate, 0);
    EXPECT_TRUE(m.ui.comandi[Voce::tmAccorpa].visibile);
    EXPECT_FALSE(m.ui.comandi[Voce::tmDisaccorpa].visibile);
    EXPECT_EQ(m.ui.comandi[Voce::mnuAccorpa].testo, QStringLiteral("&Accorpa Colonne"));
    EXPECT_TRUE(m.ui.comandi.utilizzabile(Voce::mnuElabora));
    EXPECT_TRUE(m.ui.comandi.utilizzabile(Voce::mnuVediColRid));
    EXPECT_TRUE(m.ui.comandi.utilizzabile(Voce::mnuAccorpa));
    EXPECT_TRUE(m.ui.comandi.utilizzabile(Voce::mnuPronostico));
    EXPECT_TRUE(m.ui.barraStatoRidVisibile);
    EXPECT_TRUE(m.ui.proCondVisibile);
    // Exactly one open was notified.
    EXPECT_EQ(aperture(), riposiziona + 1);
    // Counts derived from kDodici: one triple (1X2), two doubles (X2, 21) and ten fixed signs.
    // Every '1' is counted: four fixed 1s plus those in 1X2 and 21 make Segni1 6.
    EXPECT_EQ(m.NumTriple, 1);
    EXPECT_EQ(m.NumDoppie, 2);
    EXPECT_EQ(m.NumFisse, 10);
    EXPECT_EQ(m.Segni1, 6);
    EXPECT_TRUE(d.chiamate().empty());
}

TEST_F(FileSistema, ProFileIsByteExact)
{
    Pronostici p;
    p.fill(QStringLiteral("1"));
    // Four triples and nine fixed signs: 3^4 = 81 integral columns, of which 57 are kept as
    // reduced.
    for (int i = 0; i < 4; ++i)
        p[std::size_t(i)] = QStringLiteral("1X2"); // 81 columns
    prepara(QStringLiteral("Esatto"), p, 57);
    m1().NumConcorso = QStringLiteral("12");
    m1().DataConcorso = QStringLiteral("05/03/2026");
    DialoghiScriptati d;
    ASSERT_TRUE(ComandoSalva(d));
    const QByteArray pro = contenuto(file(sistemi, QStringLiteral("Esatto"), ".pro"));
    // 17 records of 37 bytes each: a quote, 33 characters, a quote and CRLF.
    ASSERT_EQ(pro.size(), 17 * 37);
    // Record 1 is the reduced count, records 2 to 14 are the 13 matches, record 15 is the integral
    // count, record 16 the enabling flags and record 17 the contest number followed by its date.
    EXPECT_EQ(pro.left(37), QByteArray("\" 57") + QByteArray(30, ' ') + "\"\r\n");
    EXPECT_EQ(pro.mid(14 * 37, 37), QByteArray("\" 81") + QByteArray(30, ' ') + "\"\r\n");
    EXPECT_EQ(pro.mid(15 * 37, 37), QByteArray("\"1000000") + QByteArray(26, ' ') + "\"\r\n");
    EXPECT_EQ(pro.mid(16 * 37), QByteArray("\"1205/03/2026") + QByteArray(21, ' ') + "\"\r\n");
    EXPECT_EQ(pro.mid(37, 37), QByteArray("\"Casa 1         Ospite 1       1X2\"\r\n"));
    const QByteArray cln = contenuto(file(sistemi, QStringLiteral("Esatto"), ".cln"));
    // One line per reduced column: a quote, 13 signs, a quote and CRLF make 17 bytes.
    EXPECT_EQ(cln.size(), 57 * 17);
    // The reduced columns of `prepara`: the integral ones from the last, backwards.
    const Colonne tutte = espandi(p);
    // prepara put the integral columns in backwards, so the .cln starts with integral column 81,
    // then 80.
    EXPECT_TRUE(cln.startsWith('"' + QByteArray(tutte.colonna(81), 13) + "\"\r\n\"" + QByteArray(tutte.colonna(80), 13)
                               + "\"\r\n"));
    EXPECT_EQ(contenuto(file(sistemi, QStringLiteral("Esatto"), ".ntg")).size(), 81 * 17);
}

TEST_F(FileSistema, ThirteenFixedSignsGiveAnEmptyIntegralFile)
{
    Pronostici p;
    p.fill(QStringLiteral("X"));
    prepara(QStringLiteral("Fisse"), p, 0);
    m1().DataConcorso = QStringLiteral("31/02/26x"); // kept as typed
    DialoghiScriptati d;
    ASSERT_TRUE(ComandoSalva(d));
    const QString ntg = file(sistemi, QStringLiteral("Fisse"), ".ntg");
    ASSERT_TRUE(QFileInfo::exists(ntg));
    EXPECT_EQ(QFileInfo(ntg).size(), 0);
    // With no reduced columns, no .cln is written at all, while the .ntg is written empty.
    EXPECT_FALSE(QFileInfo::exists(file(sistemi, QStringLiteral("Fisse"), ".cln")));

    AzzeraPronostico();
    ASSERT_TRUE(mostra(d, apriSistema(file(sistemi, QStringLiteral("Fisse"), ".pro"))));
    const Modulo1 &m = m1();
    EXPECT_EQ(m.NumColInt(), 0);
    EXPECT_EQ(m.NumFisse, 13);
    // The date is kept as typed but comes back padded with one space, to a field of 10 characters.
    EXPECT_EQ(m.DataConcorso.testo(), QStringLiteral("31/02/26x "));
    EXPECT_TRUE(m.ui.comandi.utilizzabile(Voce::mnuPronostico));
    EXPECT_FALSE(m.ui.comandi.utilizzabile(Voce::mnuElabora));
    EXPECT_FALSE(m.ui.proCondVisibile);
}

// A system that has only a name: no matches and no forecast.
TEST_F(FileSistema, NamedSystemWithoutMatchesOpensNamedOnly)
{
    m1().NomeSistema = QStringLiteral("Vuoto");
    DialoghiScriptati d;
    ASSERT_TRUE(ComandoSalva(d));
    // With no forecast there are no integral columns, and no .ntg is written.
    EXPECT_FALSE(QFileInfo::exists(file(sistemi, QStringLiteral("Vuoto"), ".ntg")));
    AzzeraPronostico();
    ASSERT_TRUE(mostra(d, apriSistema(file(sistemi, QStringLiteral("Vuoto"), ".pro"))));
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Vuoto"));
    EXPECT_TRUE(m1().ui.comandi.utilizzabile(Voce::mnuSalva));
    EXPECT_FALSE(m1().ui.comandi.utilizzabile(Voce::mnuPronostico));
}

TEST_F(FileSistema, StaleReducedColumnsAreIgnored)
{
    prepara(QStringLiteral("Vecchio"), kDodici, 5);
    DialoghiScriptati d;
    ASSERT_TRUE(ComandoSalva(d));
    // A changed forecast drops the reduced columns; the old ".cln" stays.
    m1().ColRid.svuota();
    ASSERT_TRUE(ComandoSalva(d));
    EXPECT_EQ(righe(file(sistemi, QStringLiteral("Vecchio"), ".cln")).size(), 5);

    AzzeraPronostico();
    ASSERT_TRUE(mostra(d, apriSistema(file(sistemi, QStringLiteral("Vecchio"), ".pro"))));
    // The .pro now says 0 reduced columns, so the leftover .cln is not read.
    EXPECT_EQ(m1().NumColRid(), 0);
    EXPECT_EQ(m1().ColRid.numero(), 0);
    EXPECT_EQ(m1().NumColInt(), 12);
    EXPECT_FALSE(m1().ui.comandi.utilizzabile(Voce::mnuVediColRid));
    EXPECT_FALSE(m1().ui.barraStatoRidVisibile);
}

// ---- Refused opens ----------------------------------------------------------

struct CasoRifiuto {
    // Name of the case, used as the test's name.
    const char *nome;
    // Spoils the set of "Rif" in the folder given.
    std::function<void(const QString &cartella)> guasta;
    // The message, from the folder.
    std::function<QString(const QString &cartella)> messaggio;
};

QString percorso(const QString &cartella, const char *ext)
{
    return QDir(cartella).filePath(QStringLiteral("Rif") + QLatin1String(ext));
}

QString nonValido(const QString &cartella, const char *ext, const QString &motivo)
{
    return QStringLiteral("Il file ") + QDir::toNativeSeparators(percorso(cartella, ext))
        + QStringLiteral(" non è valido: ") + motivo + QLatin1Char('.');
}

// riga counts from 1. The assertion stops the spoiling when the file has fewer lines than that.
void cambiaRiga(const QString &cartella, const char *ext, int riga, const QByteArray &testo)
{
    auto r = righe(percorso(cartella, ext));
    ASSERT_GE(r.size(), riga);
    r[riga - 1] = testo;
    scrivi(percorso(cartella, ext), r);
}

void togliUltima(const QString &cartella, const char *ext)
{
    auto r = righe(percorso(cartella, ext));
    r.removeLast();
    scrivi(percorso(cartella, ext), r);
}

void aggiungiRiga(const QString &cartella, const char *ext, const QByteArray &testo)
{
    auto r = righe(percorso(cartella, ext));
    r.append(testo);
    scrivi(percorso(cartella, ext), r);
}

// A string literal for ext is safe to capture by its pointer, since it lives for the whole
// program.
std::function<QString(const QString &)> introvabile(const char *ext)
{
    return [ext](const QString &c) { return kNonTrovato + QDir::toNativeSeparators(percorso(c, ext)); };
}

std::function<QString(const QString &)> errato(const char *ext, const char *motivo)
{
    return [ext, motivo](const QString &c) { return nonValido(c, ext, QString::fromUtf8(motivo)); };
}

// Each case spoils exactly one thing in a set saved by the Rifiuto test, and gives the message
// that the refusal must show.
const CasoRifiuto kRifiuti[] = {
    {"CndMancante", [](const QString &c) { QFile::remove(percorso(c, ".cnd")); }, introvabile(".cnd")},
    {"ClnMancante", [](const QString &c) { QFile::remove(percorso(c, ".cln")); }, introvabile(".cln")},
    {"NtgMancante", [](const QString &c) { QFile::remove(percorso(c, ".ntg")); }, introvabile(".ntg")},
    {"ProDiSediciRighe", [](const QString &c) { togliUltima(c, ".pro"); },
     errato(".pro", "contiene meno di 17 valori")},
    {"ProConUnNumero", [](const QString &c) { cambiaRiga(c, ".pro", 2, "5"); },
     errato(".pro", "la riga 2 non è un testo")},
    {"CndDiQuarantanoveRighe", [](const QString &c) { togliUltima(c, ".cnd"); },
     errato(".cnd", "contiene meno di 50 valori")},
    {"QuoteOltre255", [](const QString &c) { cambiaRiga(c, ".cnd", 1, "256"); },
     errato(".cnd", "il numero delle quote (riga 1) deve essere un numero intero da 0 a 255")},
    {"QuoteDecimali", [](const QString &c) { cambiaRiga(c, ".cnd", 1, "2.5"); },
     errato(".cnd", "il numero delle quote (riga 1) deve essere un numero intero da 0 a 255")},
    {"QuoteTesto", [](const QString &c) { cambiaRiga(c, ".cnd", 1, "\"3\""); },
     errato(".cnd", "il numero delle quote (riga 1) deve essere un numero intero da 0 a 255")},
    {"RidottePiuDelleIntegrali", [](const QString &c) { cambiaRiga(c, ".pro", 1, recordPro(" 13")); },
     errato(".pro", "le colonne ridotte (13) sono più delle colonne integrali (12)")},
    {"RidotteNegative", [](const QString &c) { cambiaRiga(c, ".pro", 1, recordPro("-1")); },
     errato(".pro", "il numero delle colonne ridotte (riga 1) non è valido")},
    {"RidotteNonNumero", [](const QString &c) { cambiaRiga(c, ".pro", 1, recordPro(" 5a")); },
     errato(".pro", "il numero delle colonne ridotte (riga 1) non è valido")},
    {"IntegraliOltreIlMassimo", [](const QString &c) { cambiaRiga(c, ".pro", 15, recordPro(" 1594324")); },
     errato(".pro", "il numero delle colonne integrali (riga 15) non è valido")},
    {"IntegraliIncoerentiColPronostico", [](const QString &c) { cambiaRiga(c, ".pro", 15, recordPro(" 11")); },
     errato(".pro", "le colonne integrali sono 11 ma il pronostico ne dà 12")},
    {"PronosticoIncompleto",
     [](const QString &c) { cambiaRiga(c, ".pro", 6, recordPro("Casa 5         Ospite 5          ")); },
     errato(".pro", "il pronostico della partita 5 non è valido")},
    {"PronosticoConSegnoRipetuto",
     [](const QString &c) { cambiaRiga(c, ".pro", 2, recordPro("Casa 1         Ospite 1       1X1")); },
     errato(".pro", "il pronostico della partita 1 non è valido")},
    {"ColonnaConUnTre", [](const QString &c) { cambiaRiga(c, ".cln", 1, "\"1X2X1X2X1X2X3\""); },
     errato(".cln", "la colonna 1 non è valida")},
    {"ColonnaFuoriDalPronostico", [](const QString &c) { cambiaRiga(c, ".cln", 2, "\"1X2X1X2X1X2X2\""); },
     errato(".cln", "la colonna 2 non è valida")},
    {"ColonnaDiDodiciSegni", [](const QString &c) { cambiaRiga(c, ".ntg", 3, "\"1X12X1121X12\""); },
     errato(".ntg", "la colonna 3 non è valida")},
    {"NtgConUnaRigaInMeno", [](const QString &c) { togliUltima(c, ".ntg"); },
     errato(".ntg", "contiene 11 colonne invece di 12")},
    // Lines beyond what the counts say: how a set mixed from two saves passed.
    {"ProConUnaRigaInPiu", [](const QString &c) { aggiungiRiga(c, ".pro", recordPro("")); },
     errato(".pro", "contiene più di 17 valori")},
    {"CndConUnaRigaInPiu", [](const QString &c) { aggiungiRiga(c, ".cnd", "0"); },
     errato(".cnd", "contiene più di 50 valori")},
    {"ClnConUnaRigaInPiu", [](const QString &c) { aggiungiRiga(c, ".cln", "\"1X2X1X2X1X2X1\""); },
     errato(".cln", "contiene più di 5 colonne")},
    {"NtgConUnaRigaInPiu", [](const QString &c) { aggiungiRiga(c, ".ntg", righe(percorso(c, ".ntg")).front()); },
     errato(".ntg", "contiene più di 12 colonne")},
    // Valid columns of the forecast, but not in the order of its integral system.
    {"NtgInAltroOrdine",
     [](const QString &c) {
         auto r = righe(percorso(c, ".ntg"));
         r.swapItemsAt(3, 7);
         scrivi(percorso(c, ".ntg"), r);
     },
     errato(".ntg", "la colonna 4 non è quella del sistema integrale del pronostico")},
    {"NtgDiUnAltroSistema",
     [](const QString &c) {
         auto r = righe(percorso(c, ".ntg"));
         r[0] = r[11];
         scrivi(percorso(c, ".ntg"), r);
     },
     errato(".ntg", "la colonna 1 non è quella del sistema integrale del pronostico")},
};

// FileSistema run once for each case in kRifiuti.
class Rifiuto : public FileSistema, public ::testing::WithParamInterface<CasoRifiuto> {};

TEST_P(Rifiuto, LeavesTheCurrentSystemExactlyAsItWas)
{
    // The set to spoil, saved in another folder so that a wrong folder change shows.
    prepara(QStringLiteral("Rif"), kDodici, 5);
    m1().Opzioni[1] = altra;
    DialoghiScriptati d;
    ASSERT_TRUE(ComandoSalva(d));
    m1().Opzioni[1] = sistemi;
    GetParam().guasta(altra);

    // Changing match 6 to X2 gives a different current system: 24 integral columns, 3 reduced, 7
    // shares.
    Pronostici altro = kDodici;
    altro[5] = QStringLiteral("X2");
    prepara(QStringLiteral("Corrente"), altro, 3);
    m1().Quote = 7;
    const Istantanea prima = Istantanea::ora();
    ASSERT_EQ(prima.didascalia, QStringLiteral("MIRALBENTO 13 - Corrente *"));

    // One OK for the single exclamation message the refusal must raise.
    d.risposta(Risposta::OK);
    EXPECT_FALSE(mostra(d, apriSistema(percorso(altra, ".pro"))));
    ASSERT_EQ(d.chiamate().size(), 1u);
    EXPECT_EQ(d.ultima().testo, GetParam().messaggio(altra));
    EXPECT_EQ(d.ultima().titolo, QStringLiteral("MIRALBENTO 13"));
    EXPECT_EQ(d.ultima().icona, Icona::Esclamazione);
    // Nothing of the current system changed: not its folder, caption, columns, command states or
    // open count.
    prima.controllaUguale();
}

INSTANTIATE_TEST_SUITE_P(FileGuasti, Rifiuto, ::testing::ValuesIn(kRifiuti),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---- Dialogs, names and folders ---------------------------------------------

TEST(NomeDaFilePro, DropsOnlyATrailingProInAnyCase)
{
    // Only a final ".pro" in any letter case is dropped, after surrounding spaces are trimmed.
    // ".pro" alone gives an empty name, and a ".pro" in the middle of a name stays.
    const std::pair<const char *, const char *> casi[] = {
        {"abc.pro", "abc"}, {"ABC.PRO", "ABC"}, {"abc.Pro", "abc"}, {"x.p", "x.p"}, {"a.b.pro", "a.b"},
        {".pro", ""},       {"pro", "pro"},     {" spazi.pro ", "spazi"}, {"abc.pro.bak", "abc.pro.bak"}};
    for (const auto &[file, nome] : casi)
        EXPECT_EQ(nomeDaFilePro(QString::fromLatin1(file)), QString::fromLatin1(nome)) << file;
}

TEST_F(FileSistema, OpenDialogAsksForAProFileAndCancelChangesNothing)
{
    prepara(QStringLiteral("Corrente"), kDodici, 2);
    const Istantanea prima = Istantanea::ora();
    DialoghiScriptati d;
    // No file chosen: the dialog is cancelled.
    d.file(std::nullopt);
    EXPECT_FALSE(ApriPronostico(d));
    const RichiestaFile &r = d.ultima().file;
    EXPECT_EQ(r.filtro, kFiltro);
    EXPECT_EQ(r.filtroScelto, 2);
    EXPECT_EQ(r.estensione, QStringLiteral("pro"));
    EXPECT_EQ(r.cartellaIniziale, sistemi);
    // The dialog opens in the systems folder with every .pro file offered.
    EXPECT_EQ(r.nomeIniziale, QStringLiteral("*.pro"));
    prima.controllaUguale();
}

TEST_F(FileSistema, OpenThroughTheDialog)
{
    prepara(QStringLiteral("Scelto"), kDodici, 2);
    DialoghiScriptati d;
    ASSERT_TRUE(ComandoSalva(d));
    AzzeraPronostico();
    d.file(file(sistemi, QStringLiteral("Scelto"), ".pro"));
    ASSERT_TRUE(ApriPronostico(d));
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Scelto"));
    EXPECT_EQ(m1().NumColRid(), 2);
}

// A system whose name is not UTF-8 (saved on a Latin-1 system): its files,
// as the folder lists them, open, and a save replaces those very files.
TEST_F(FileSistema, ASystemWhoseNameIsNotUtf8OpensAndSavesOverItself)
{
    // Lists the folder with readdir, so names are compared as the bytes on disk, whether or not
    // they are valid UTF-8. A folder that cannot be opened lists as empty.
    const auto elenco = [this] {
        QList<QByteArray> nomi;
        DIR *d = ::opendir(QFile::encodeName(sistemi).constData());
        while (const dirent *e = d ? ::readdir(d) : nullptr) {
            if (e->d_name[0] != '.')
                nomi << QByteArray(e->d_name);
        }
        if (d)
            ::closedir(d);
        std::sort(nomi.begin(), nomi.end());
        return nomi;
    };
    // Qt's own removal would not see them.
    const auto togli = [&] {
        for (const QByteArray &n : elenco())
            ::unlink((QFile::encodeName(sistemi) + '/' + n).constData());
    };
    const auto allaFine = qScopeGuard(togli);
    // Once with lower-case extensions and once with upper-case ones.
    for (const bool maiuscole : {false, true}) {
        togli();
        prepara(QStringLiteral("Scelto"), kDodici, 2);
        ASSERT_TRUE(SalvaPronostico().ok());
        QList<QByteArray> attesi;
        for (const char *ext : {".pro", ".cnd", ".cln", ".ntg"}) {
            const QByteArray e = maiuscole ? QByteArray(ext).toUpper() : QByteArray(ext);
            // Renaming puts a byte that is not valid UTF-8 into each file name of the set.
            attesi << "Caf\xe9" + e;
            ASSERT_EQ(::rename(QFile::encodeName(file(sistemi, QStringLiteral("Scelto"), ext)).constData(),
                               (QFile::encodeName(sistemi) + "/Caf\xe9" + e).constData()),
                      0);
        }
        std::sort(attesi.begin(), attesi.end());
        AzzeraPronostico();
        // decodificaNome turns the on-disk bytes into the QString path the open is given.
        const QString pro = decodificaNome(QFile::encodeName(sistemi) + "/Caf\xe9" + (maiuscole ? ".PRO" : ".pro"));
        const EsitoScelta aperto = apriSistema(pro);
        ASSERT_TRUE(aperto.fatto) << aperto.esito.messaggio().toStdString();
        EXPECT_EQ(m1().NomeSistema, decodificaNome("Caf\xe9"));
        EXPECT_EQ(m1().NumColRid(), 2);
        m1().Partite[1].setParte(1, 15, QStringLiteral("NUOVA"));
        ASSERT_TRUE(SalvaPronostico().ok());
        // After the save the folder holds exactly the same four byte names: the save went over
        // them rather than writing copies beside them.
        EXPECT_EQ(elenco(), attesi) << "upper case: " << maiuscole;
        const auto letto = leggiFile(pro);
        ASSERT_TRUE(letto.ok());
        EXPECT_TRUE(letto->contains("NUOVA"));
    }
}

TEST_F(FileSistema, AQuoteTypedInATeamNameComesBack)
{
    prepara(QStringLiteral("Virgolette"), kDodici, 2);
    m1().Partite[1].setParte(1, 15, QStringLiteral("L\"AQUILA"));
    DialoghiScriptati d;
    ASSERT_TRUE(ComandoSalva(d));
    const auto partite = m1().Partite;
    AzzeraPronostico();
    ASSERT_TRUE(mostra(d, apriSistema(file(sistemi, QStringLiteral("Virgolette"), ".pro"))));
    EXPECT_EQ(m1().Partite[1].testo(), partite[1].testo());
}

TEST_F(FileSistema, ASetChosenWithAnUpperCaseExtensionIsSavedOverItself)
{
    prepara(QStringLiteral("W"), kDodici, 2);
    DialoghiScriptati d;
    ASSERT_TRUE(ComandoSalva(d));
    for (const char *ext : {".pro", ".cnd", ".cln", ".ntg"}) {
        const QString minuscolo = file(sistemi, QStringLiteral("W"), ext);
        // Each file of the set gets an upper-case extension.
        ASSERT_TRUE(QFile::rename(minuscolo, file(sistemi, QStringLiteral("W"), QByteArray(ext).toUpper())));
    }
    AzzeraPronostico();
    ASSERT_TRUE(mostra(d, apriSistema(file(sistemi, QStringLiteral("W"), ".PRO"))));
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("W"));
    EXPECT_EQ(m1().NumColRid(), 2);
    m1().Partite[1].setParte(1, 15, QStringLiteral("NUOVA"));
    ASSERT_TRUE(ComandoSalva(d));
    // Exactly the four upper-case names: the save went over them instead of adding lower-case
    // copies.
    EXPECT_EQ(QDir(sistemi).entryList(QDir::Files),
              (QStringList{QStringLiteral("W.CLN"), QStringLiteral("W.CND"), QStringLiteral("W.NTG"),
                           QStringLiteral("W.PRO")}));
    EXPECT_TRUE(contenuto(file(sistemi, QStringLiteral("W"), ".PRO")).contains("NUOVA"));
}

TEST_F(FileSistema, OpenFromAnotherFolderMovesTheSystemsFolder)
{
    // No reduced columns, so the set has no .cln.
    prepara(QStringLiteral("Via"), kDodici, 0);
    m1().Opzioni[1] = altra;
    DialoghiScriptati d;
    ASSERT_TRUE(ComandoSalva(d));
    m1().Opzioni[1] = sistemi;
    AzzeraPronostico();

    // One OK for the single message telling that the systems folder moved.
    d.risposta(Risposta::OK);
    ASSERT_TRUE(mostra(d, apriSistema(file(altra, QStringLiteral("Via"), ".pro"))));
    ASSERT_EQ(d.chiamate().size(), 1u);
    EXPECT_EQ(d.ultima().testo, kCambiata);
    EXPECT_EQ(d.ultima().titolo, QStringLiteral("MIRALBENTO 13"));
    EXPECT_EQ(d.ultima().icona, Icona::Informazione);
    EXPECT_TRUE(stessaCartella(m1().Opzioni[1], altra));
    // "Opzioni.sys" holds the new folder.
    m1().Opzioni[1].clear();
    ASSERT_TRUE(LeggiOpzioni().ok());
    EXPECT_TRUE(stessaCartella(m1().Opzioni[1], altra));

    // The same folder spelt another way is the same folder: no message.
    d.azzera();
    // "Altra/../Altra/." names the same folder as altra, so the open asks nothing.
    m1().Opzioni[1] = QDir(altra).filePath(QStringLiteral("../Altra/."));
    ASSERT_TRUE(mostra(d, apriSistema(file(altra, QStringLiteral("Via"), ".pro"))));
    EXPECT_TRUE(d.chiamate().empty());
}

// The user hears of the new systems folder first, then that the options file
// could not keep it; the open and the save-as are done all the same.
TEST_F(FileSistema, AChangedFolderIsToldBeforeTheOptionsFileFailure)
{
    prepara(QStringLiteral("Via"), kDodici, 0);
    m1().Opzioni[1] = altra;
    DialoghiScriptati d;
    ASSERT_TRUE(ComandoSalva(d));
    // A folder where "Opzioni.sys" should be: the options file cannot be written.
    m1().FileOpzioni = QDir(tmp.path()).filePath(QStringLiteral("Bloccato"));
    ASSERT_TRUE(QDir().mkpath(m1().FileOpzioni));

    const std::pair<const char *, std::function<bool()>> comandi[] = {
        {"open",
         [&] {
             d.file(file(altra, QStringLiteral("Via"), ".pro"));
             // Two OKs: one for the folder change and one for the failed options file.
             d.risposta(Risposta::OK).risposta(Risposta::OK);
             return ApriPronostico(d);
         }},
        {"save as",
         [&] {
             d.file(file(altra, QStringLiteral("Nuovo"), ".pro"), TipoChiamata::SalvaFile);
             d.risposta(Risposta::OK).risposta(Risposta::OK);
             return SalvaConNome(d);
         }},
    };
    // Each command starts from the "Sistemi" folder, so each one both moves the folder and fails
    // to store it.
    for (const auto &[nome, comando] : comandi) {
        m1().Opzioni[1] = sistemi;
        d.azzera();
        EXPECT_TRUE(comando()) << nome;
        const QStringList testi = d.testiMessaggi();
        ASSERT_EQ(testi.size(), 2) << nome;
        EXPECT_EQ(testi[0], kCambiata) << nome;
        EXPECT_EQ(d.chiamate()[1].icona, Icona::Informazione) << nome;
        EXPECT_TRUE(testi[1].startsWith(QStringLiteral("Impossibile salvare il file "))) << testi[1].toStdString();
        EXPECT_EQ(d.ultima().titolo, QStringLiteral("MIRALBENTO 13")) << nome;
        // The folder is moved in memory even though the options file could not be written.
        EXPECT_TRUE(stessaCartella(m1().Opzioni[1], altra)) << nome;
    }
    // The save-as ran last, so the system now has its new name.
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Nuovo"));
}

TEST_F(FileSistema, FoldersDifferingOnlyInCaseAreDifferentHere)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "letter case does not tell folders apart here";
#endif
    const QString minuscola = QDir(tmp.path()).filePath(QStringLiteral("sistemi"));
    ASSERT_TRUE(QDir().mkpath(minuscola));
    EXPECT_FALSE(stessaCartella(minuscola, sistemi));
    prepara(QStringLiteral("Caso"), kDodici, 0);
    m1().Opzioni[1] = minuscola;
    DialoghiScriptati d;
    ASSERT_TRUE(ComandoSalva(d));
    m1().Opzioni[1] = sistemi;
    d.risposta(Risposta::OK);
    // One message: the folder that differs only in case counts as a different folder.
    ASSERT_TRUE(mostra(d, apriSistema(file(minuscola, QStringLiteral("Caso"), ".pro"))));
    EXPECT_EQ(d.testiMessaggi(), QStringList{kCambiata});
    // Stored exactly as given, with its letter case.
    EXPECT_EQ(m1().Opzioni[1], minuscola);
}

TEST_F(FileSistema, OpenRefusesAFileThatGivesNoName)
{
    prepara(QStringLiteral("Corrente"), kDodici, 0);
    const Istantanea prima = Istantanea::ora();
    DialoghiScriptati d;
    d.risposta(Risposta::OK);
    // A file named ".pro" leaves an empty name, so the open is refused with the invalid-name
    // message.
    EXPECT_FALSE(mostra(d, apriSistema(QDir(sistemi).filePath(QStringLiteral(".pro")))));
    EXPECT_EQ(d.ultima().testo, kNomeNonValido);
    EXPECT_EQ(d.ultima().icona, Icona::Esclamazione);
    prima.controllaUguale();
}

// A name so long that a file named after it would not fit the file system
// is refused in the name's own way, wherever a name comes from.
TEST_F(FileSistema, ANameTooLongForItsFilesIsRefused)
{
    prepara(QStringLiteral("Prova"), kDodici, 0);
    const Istantanea prima = Istantanea::ora();
    // 240 characters, which with an extension is too long for a file name here.
    const QString lungo = QString(240, QLatin1Char('N'));
    DialoghiScriptati d;
    d.file(QDir(sistemi).filePath(lungo + QStringLiteral(".pro")), TipoChiamata::SalvaFile).risposta(Risposta::OK);
    EXPECT_FALSE(SalvaConNome(d));
    EXPECT_EQ(d.ultima().testo, kNomeTroppoLungo);
    EXPECT_EQ(d.ultima().icona, Icona::Esclamazione);
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Prova"));

    // scriviSistema gives the same refusal when the name is set directly, without a dialog.
    m1().NomeSistema = lungo;
    const Esito e = scriviSistema();
    EXPECT_EQ(e.messaggio(), kNomeTroppoLungo);
    m1().NomeSistema = QStringLiteral("Prova");
    prima.controllaUguale();

    // The longest name that is taken has every file of its set saved.
    m1().NomeSistema = QString(kLunghezzaMassimaNome, QLatin1Char('N'));
    EXPECT_TRUE(scriviSistema().ok());
}

TEST_F(FileSistema, SaveAsDialogAndNames)
{
    prepara(QStringLiteral("Prova"), kDodici, 0);
    DialoghiScriptati d;

    // A cancelled save-as keeps the name.
    d.file(std::nullopt, TipoChiamata::SalvaFile);
    EXPECT_FALSE(SalvaConNome(d));
    const RichiestaFile &r = d.ultima().file;
    EXPECT_EQ(r.filtro, kFiltro);
    EXPECT_EQ(r.filtroScelto, 2);
    EXPECT_EQ(r.estensione, QStringLiteral("pro"));
    EXPECT_EQ(r.cartellaIniziale, sistemi);
    // The dialog suggests the current name with ".pro".
    EXPECT_EQ(r.nomeIniziale, QStringLiteral("Prova.pro"));
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Prova"));

    // A title too short to cut used to crash; now the name is refused.
    d.file(QDir(sistemi).filePath(QStringLiteral(".pro")), TipoChiamata::SalvaFile).risposta(Risposta::OK);
    EXPECT_FALSE(SalvaConNome(d));
    EXPECT_EQ(d.ultima().testo, kNomeNonValido);
    EXPECT_EQ(d.ultima().icona, Icona::Esclamazione);
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Prova"));

    // Same folder: the name changes, nothing is said, nothing is written yet.
    d.azzera();
    // A chosen "ABC.PRO" gives the name "ABC". The only dialog is the file dialog itself.
    d.file(QDir(sistemi).filePath(QStringLiteral("ABC.PRO")), TipoChiamata::SalvaFile);
    ASSERT_TRUE(SalvaConNome(d));
    EXPECT_EQ(d.chiamate().size(), 1u);
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("ABC"));
    // Save-as only renames in memory; the files appear at the next save.
    EXPECT_FALSE(QFileInfo::exists(file(sistemi, QStringLiteral("ABC"), ".pro")));
    ASSERT_TRUE(ComandoSalva(d));
    EXPECT_TRUE(QFileInfo::exists(file(sistemi, QStringLiteral("ABC"), ".pro")));
    EXPECT_EQ(m1().ui.didascalia, QStringLiteral("MIRALBENTO 13 - ABC"));

    // Another folder becomes the systems folder.
    d.azzera();
    // Only the final ".pro" is dropped, so the name is "a.b". The other folder becomes the systems
    // folder, with one message.
    d.file(QDir(altra).filePath(QStringLiteral("a.b.pro")), TipoChiamata::SalvaFile).risposta(Risposta::OK);
    ASSERT_TRUE(SalvaConNome(d));
    EXPECT_EQ(d.testiMessaggi(), QStringList{kCambiata});
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("a.b"));
    EXPECT_TRUE(stessaCartella(m1().Opzioni[1], altra));
    ASSERT_TRUE(ComandoSalva(d));
    EXPECT_TRUE(QFileInfo::exists(file(altra, QStringLiteral("a.b"), ".pro")));
}

// ---- Failed saves -----------------------------------------------------------

TEST_F(FileSistema, SaveIntoAFolderThatCannotHoldFilesFailsAndKeepsTheMark)
{
    QFile ostacolo(QDir(tmp.path()).filePath(QStringLiteral("unfile")));
    ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
    ostacolo.close();
    // A folder that does not exist and a path that is a plain file: neither can hold the set.
    const QString cartelle[] = {QDir(tmp.path()).filePath(QStringLiteral("manca")), ostacolo.fileName()};
    for (const QString &cartella : cartelle) {
        prepara(QStringLiteral("Prova"), kDodici, 4);
        m1().Opzioni[1] = cartella;
        DialoghiScriptati d;
        d.risposta(Risposta::OK);
        EXPECT_FALSE(ComandoSalva(d)) << cartella.toStdString();
        const QString atteso = QStringLiteral("Impossibile salvare il file ")
            + QDir::toNativeSeparators(file(cartella, QStringLiteral("Prova"), ".cnd")) + QStringLiteral(" (");
        EXPECT_TRUE(d.ultima().testo.startsWith(atteso)) << d.ultima().testo.toStdString();
        EXPECT_TRUE(d.ultima().testo.endsWith(QLatin1Char(')')));
        EXPECT_EQ(d.ultima().titolo, QStringLiteral("MIRALBENTO 13"));
        EXPECT_EQ(d.ultima().icona, Icona::Critica);
        // The system stays marked as changed, and the caption keeps its " *".
        EXPECT_EQ(m1().Modificato, 1);
        EXPECT_EQ(m1().ui.didascalia, QStringLiteral("MIRALBENTO 13 - Prova *"));
    }
}

TEST_F(FileSistema, AFailureHalfWayLeavesTheOldSetWhole)
{
    prepara(QStringLiteral("Intero"), kDodici, 5);
    DialoghiScriptati d;
    ASSERT_TRUE(ComandoSalva(d));
    const QString nomi[] = {file(sistemi, QStringLiteral("Intero"), ".pro"),
                            file(sistemi, QStringLiteral("Intero"), ".cnd"),
                            file(sistemi, QStringLiteral("Intero"), ".cln")};
    QByteArray prima[3];
    for (int i = 0; i < 3; ++i)
        prima[i] = contenuto(nomi[i]);

    // The integral file cannot be replaced: nothing else may change either.
    const QString ntg = file(sistemi, QStringLiteral("Intero"), ".ntg");
    // A folder takes the place of the .ntg, so that file cannot be replaced.
    ASSERT_TRUE(QFile::remove(ntg));
    ASSERT_TRUE(QDir().mkdir(ntg));
    // New content for the other files, so a partial save would show in their bytes.
    m1().ColRid.ridimensiona(2);
    m1().Quote = 9;
    segnaModificato();
    d.risposta(Risposta::OK);
    EXPECT_FALSE(ComandoSalva(d));
    EXPECT_TRUE(d.ultima().testo.startsWith(QStringLiteral("Impossibile salvare il file ")
                                             + QDir::toNativeSeparators(ntg) + QStringLiteral(" (")));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(contenuto(nomi[i]), prima[i]) << nomi[i].toStdString();
    // The three plain files of the set are all there is: the .ntg is a folder, and no temporary
    // file of the save was left behind.
    EXPECT_EQ(QDir(sistemi).entryList(QDir::Files).size(), 3); // no temporary files left behind
    EXPECT_EQ(m1().ui.didascalia, QStringLiteral("MIRALBENTO 13 - Intero *"));
}

// ---- The set as one unit ----------------------------------------------------

// A file layer that fails its k-th operation (a file that may not be
// replaced, a full disk) or stops the program there (a crash), counting every
// write, rename and removal.
struct Interruzione {};

// Wraps the real file layer and counts every write, rename and removal of existing files. In Conta
// mode it never fails; otherwise operation k either fails with an error or throws Interruzione.
class OperazioniGuaste : public OperazioniFile {
public:
    enum Modo { Conta, Fallisce, Ferma };
    OperazioniGuaste(Modo modo, int k) : modo_(modo), k_(k) {}

    Esito scrivi(const QString &p, const QByteArray &d) override
    {
        return guasto() ? fallimento() : OperazioniFile::scrivi(p, d);
    }
    Esito rinomina(const QString &da, const QString &a) override
    {
        return guasto() ? fallimento() : OperazioniFile::rinomina(da, a);
    }
    // Removing what is not there is no step of the save.
    Esito elimina(const QString &p) override
    {
        // Removing a missing file is not counted, because the && stops before guasto() is called,
        // so k counts only real steps.
        return QFileInfo::exists(p) && guasto() ? fallimento() : OperazioniFile::elimina(p);
    }
    int operazioni = 0;

private:
    // Counts the operation; true when it is the one that fails.
    bool guasto()
    {
        // Every call counts. k_ is only compared, so in Conta mode with k_ 0 it never matches.
        if (++operazioni != k_ || modo_ == Conta)
            return false;
        if (modo_ == Ferma)
            throw Interruzione{};
        return true;
    }
    static Esito fallimento() { return Esito::fallito(QStringLiteral("guasto provocato")); }
    Modo modo_;
    int k_;
};

class Insieme : public FileSistema {
protected:
    using Istantanea = std::map<QString, QByteArray>;

    // Every file of the folder, by name.
    Istantanea cartellaOra() const
    {
        Istantanea i;
        // Hidden files are included, so a hidden temporary file left by a save would show.
        for (const QString &f : QDir(sistemi).entryList(QDir::Files | QDir::Hidden))
            i[f] = contenuto(QDir(sistemi).filePath(f));
        return i;
    }
    // Removes every file of the folder and writes the snapshot's files back.
    void ripristina(const Istantanea &i) const
    {
        QDir dir(sistemi);
        for (const QString &f : dir.entryList(QDir::Files | QDir::Hidden))
            ASSERT_TRUE(dir.remove(f));
        for (const auto &[nome, dati] : i) {
            QFile f(dir.filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(dati);
        }
    }

    // The old set has no reduced columns, the new one has: a save that
    // creates a file as well as replacing others.
    void SetUp() override
    {
        // The old set has three files, with no .cln and 3 shares. The new one has four files, with
        // 5 reduced columns and 9 shares. Each is saved once to record its bytes.
        FileSistema::SetUp();
        prepara(QStringLiteral("Uno"), kDodici, 0);
        m1().Quote = 3;
        ASSERT_TRUE(scriviSistema().ok());
        vecchio = cartellaOra();
        ASSERT_EQ(vecchio.size(), 3u);

        prepara(QStringLiteral("Uno"), kDodici, 5);
        m1().Quote = 9;
        ASSERT_TRUE(scriviSistema().ok());
        nuovo = cartellaOra();
        ASSERT_EQ(nuovo.size(), 4u);
        ripristina(vecchio);

        // A counted save over the old set gives the number of operations to break, at least 10. It
        // also shows that the wrapped layer writes exactly the new set.
        OperazioniGuaste conta(OperazioniGuaste::Conta, 0);
        ASSERT_TRUE(scriviSistema(conta).ok());
        operazioni = conta.operazioni;
        ASSERT_GE(operazioni, 10);
        ASSERT_EQ(cartellaOra(), nuovo);
    }

    // What an open finds: the old or the new set whole, and nothing else.
    void controllaApertura(int k, const char *modo)
    {
        DialoghiScriptati d;
        const QString pro = file(sistemi, QStringLiteral("Uno"), ".pro");
        ASSERT_TRUE(mostra(d, apriSistema(pro))) << modo << " " << k;
        const Istantanea dopo = cartellaOra();
        EXPECT_TRUE(dopo == vecchio || dopo == nuovo) << modo << " at operation " << k << ": "
                                                     << dopo.size() << " files";
        EXPECT_EQ(m1().NumColRid(), dopo == nuovo ? 5 : 0) << modo << " " << k;
        EXPECT_EQ(m1().Quote, dopo == nuovo ? 9 : 3) << modo << " " << k;
    }

    // The old set on disk, the new system in memory: a save may start.
    void daSalvareSulVecchio()
    {
        ripristina(vecchio);
        prepara(QStringLiteral("Uno"), kDodici, 5);
        m1().Quote = 9;
    }

    Istantanea vecchio, nuovo;
    int operazioni = 0;
};

TEST_F(Insieme, AStopAtAnyOperationOpensAsTheOldOrTheNewSet)
{
    // Stops the save at each of its operations in turn, from the old set each time.
    for (int k = 1; k <= operazioni; ++k) {
        daSalvareSulVecchio();
        OperazioniGuaste ferma(OperazioniGuaste::Ferma, k);
        EXPECT_THROW((void)scriviSistema(ferma), Interruzione) << k;
        controllaApertura(k, "stop");
    }
}

TEST_F(Insieme, AFailureAtAnyOperationLeavesTheOldSetOrCompletesTheNewOne)
{
    // A failure may come before the save is committed, giving a refusal and the old set, or after
    // it, giving success. Either way the open below must find one whole set.
    for (int k = 1; k <= operazioni; ++k) {
        daSalvareSulVecchio();
        OperazioniGuaste guasto(OperazioniGuaste::Fallisce, k);
        const Esito e = scriviSistema(guasto);
        if (!e.ok()) {
            // Refused: the old set is whole at once, nothing of the save is left.
            EXPECT_EQ(cartellaOra(), vecchio) << "failure at operation " << k;
            EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Impossibile salvare il file ")))
                << e.messaggio().toStdString();
            EXPECT_TRUE(e.messaggio().contains(QStringLiteral("guasto provocato")));
        }
        controllaApertura(k, "failure");
    }
}

// A crash of a save left due is completed at the next start as well.
TEST_F(Insieme, AStartCompletesASaveLeftDue)
{
    // The same stops, but the folder is put right by completaSalvataggi alone, with no open.
    prepara(QStringLiteral("Uno"), kDodici, 5);
    m1().Quote = 9;
    for (int k = 1; k <= operazioni; ++k) {
        ripristina(vecchio);
        OperazioniGuaste ferma(OperazioniGuaste::Ferma, k);
        EXPECT_THROW((void)scriviSistema(ferma), Interruzione);
        ASSERT_TRUE(completaSalvataggi(sistemi).ok());
        const Istantanea dopo = cartellaOra();
        EXPECT_TRUE(dopo == vecchio || dopo == nuovo) << k;
    }
}

TEST_F(FileSistema, ZeroSharesOpen)
{
    prepara(QStringLiteral("Zero"), kDodici, 2);
    // Zero shares is within the accepted range of 0 to 255.
    m1().Quote = 0;
    DialoghiScriptati d;
    ASSERT_TRUE(ComandoSalva(d));
    AzzeraPronostico();
    ASSERT_TRUE(mostra(d, apriSistema(file(sistemi, QStringLiteral("Zero"), ".pro"))));
    EXPECT_EQ(m1().Quote, 0);
    EXPECT_EQ(m1().NumColRid(), 2);
    EXPECT_TRUE(d.chiamate().empty());
}

// A file far larger than its counts allow is refused before it is read: a
// 2 GB file (sparse, so the test is cheap) is not loaded into memory.
TEST_F(FileSistema, AFileLargerThanItsCountsAllowIsRefusedUnread)
{
    DialoghiScriptati d;
    prepara(QStringLiteral("Grande"), kDodici, 5);
    ASSERT_TRUE(ComandoSalva(d));
    const QString pro = file(sistemi, QStringLiteral("Grande"), ".pro");
    // Each file of the set is made large in turn, then put back before the next.
    for (const char *ext : {".pro", ".cnd", ".ntg", ".cln"}) {
        const QString p = file(sistemi, QStringLiteral("Grande"), ext);
        const QByteArray prima = contenuto(p);
        {
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // 2 << 30 is 2147483648 bytes, the size the message must quote.
            ASSERT_TRUE(f.resize(qint64(2) << 30));
        }
        d.azzera();
        d.risposta(Risposta::OK);
        EXPECT_FALSE(mostra(d, apriSistema(pro)));
        ASSERT_EQ(d.chiamate().size(), 1u);
        EXPECT_TRUE(d.ultima().testo.startsWith(QStringLiteral("Il file ") + QDir::toNativeSeparators(p)
                                                + QStringLiteral(" non è valido: è più grande (2147483648 byte)")))
            << d.ultima().testo.toStdString();
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file gets its old content back, so the next round spoils only one file.
        f.write(prima);
    }
}

// A folder whose name the options file cannot hold keeps the systems folder
// as it was, and the user is told why.
TEST_F(FileSistema, AFolderTheOptionsFileCannotHoldKeepsTheSystemsFolder)
{
    // A folder name that the options file cannot hold.
    const QString greca = QDir(tmp.path()).filePath(QStringLiteral("Σύστημα"));
    ASSERT_TRUE(QDir().mkpath(greca));
    prepara(QStringLiteral("Via"), kDodici, 5);
    m1().Opzioni[1] = greca;
    DialoghiScriptati d;
    ASSERT_TRUE(ComandoSalva(d));
    m1().Opzioni[1] = sistemi;
    // The options file's bytes, to show that the open leaves it untouched.
    const QByteArray opzioni = contenuto(m1().FileOpzioni);

    d.risposta(Risposta::OK);
    ASSERT_TRUE(mostra(d, apriSistema(file(greca, QStringLiteral("Via"), ".pro"))));
    ASSERT_EQ(d.chiamate().size(), 1u);
    EXPECT_TRUE(d.ultima().testo.contains(QDir::toNativeSeparators(greca))) << d.ultima().testo.toStdString();
    // The message names the other folder and ends by saying that the systems folder stays as it
    // was.
    EXPECT_TRUE(d.ultima().testo.endsWith(QStringLiteral("la cartella dei Sistemi resta ")
                                          + QDir::toNativeSeparators(sistemi) + QLatin1Char('.')));
    EXPECT_EQ(d.ultima().icona, Icona::Esclamazione);
    EXPECT_EQ(m1().Opzioni[1], sistemi);
    EXPECT_EQ(contenuto(m1().FileOpzioni), opzioni);
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Via"));

    // The next save goes to the systems folder, where it can be written and found again.
    d.azzera();
    // The next save goes to the unchanged systems folder.
    ASSERT_TRUE(ComandoSalva(d));
    EXPECT_TRUE(QFileInfo::exists(file(sistemi, QStringLiteral("Via"), ".pro")));

    // Saving as into such a folder is refused as a whole.
    d.azzera();
    d.file(file(greca, QStringLiteral("Altro"), ".pro"), TipoChiamata::SalvaFile);
    d.risposta(Risposta::OK);
    // Save-as into such a folder is refused as a whole: neither the name nor the folder changes.
    EXPECT_FALSE(SalvaConNome(d));
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Via"));
    EXPECT_EQ(m1().Opzioni[1], sistemi);
}

} // namespace
