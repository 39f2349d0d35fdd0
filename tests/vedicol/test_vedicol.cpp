// The column viewer's listing, its temporary file and the export into
// "Export.mdb": the rows checked against the measures worked by hand, and
// every failure leaving the database as it was.
#include "colonnevincenti.h"
#include "database.h"
#include "qt_gtest.h"
#include "senza_attesa.h"
#include "sistema.h"
#include "vedicol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace mb13;

namespace {

// The bar's calls, to see it back at 0 however a job ends.
class BarraRegistrata : public Progresso {
public:
    // Keeps every value the export gives the bar, plus the number of setValore() calls, so the
    // tests can see where the bar ended.
    void setMinimo(int v) override { minimo = v; }
    void setMassimo(int v) override { massimo = v; }
    void setValore(int v) override
    {
        valore = v;
        ++valori;
    }
    int minimo = -1, massimo = -1, valore = -1, valori = 0;
};

// The five reduced columns every Visore test starts with, in the order they are added. The export
// tests compare the table's rows against this same order.
const char *const kColonne[] = {"1X21X21X21X21", "111111111111X", "2222222222222", "1X1X1X1X1X1X1",
                                "XXXX11112222X"};

// Every test starts with the five reduced columns and eight integral columns under the system name
// "Prova".
class Visore : public test::CartellaSistema {
protected:
    void SetUp() override
    {
        CartellaSistema::SetUp();
        m1().NomeSistema = QStringLiteral("Prova");
        for (const char *c : kColonne)
            m1().ColRid.aggiungi(c);
        m1().ColInt.ridimensiona(8);
    }
};

TEST_F(Visore, ModesShowTheirColumnsAndOtherModesNone)
{
    EXPECT_EQ(didascaliaVisore(ModoColonne::Ridotto), QStringLiteral("Prova - Colonne Sistema Ridotto"));
    EXPECT_EQ(etichettaVisore(ModoColonne::Ridotto), QStringLiteral("Colonne del Sistema Ridotto - 5"));
    EXPECT_EQ(didascaliaVisore(ModoColonne::Integrale), QStringLiteral("Prova - Colonne Sistema Integrale"));
    EXPECT_EQ(etichettaVisore(ModoColonne::Integrale), QStringLiteral("Colonne del Sistema Integrale - 8"));
    EXPECT_TRUE(colonneVisore(ModoColonne::Ridotto).ridotto);
    EXPECT_FALSE(colonneVisore(ModoColonne::Integrale).ridotto);
    // Where the viewer has no mode it has no columns.
    EXPECT_FALSE(ColonneVisore{}.valido());
    EXPECT_EQ(ModelloVisore(ColonneVisore{}).rowCount(), 0);
}

TEST_F(Visore, ListingLinesAreNumberedAndGrouped)
{
    ModelloVisore modello(colonneVisore(ModoColonne::Ridotto));
    ASSERT_EQ(modello.rowCount(), 5);
    QStringList righe;
    for (int r = 0; r < modello.rowCount(); ++r)
        righe << modello.data(modello.index(r)).toString();
    // Each line is the column number in seven digits, "  -  ", and the 13 signs grouped 3, 3, 3
    // and 4.
    EXPECT_EQ(righe, (QStringList{QStringLiteral("0000001  -  1X2 1X2 1X2 1X21"),
                                  QStringLiteral("0000002  -  111 111 111 111X"),
                                  QStringLiteral("0000003  -  222 222 222 2222"),
                                  QStringLiteral("0000004  -  1X1 X1X 1X1 X1X1"),
                                  QStringLiteral("0000005  -  XXX X11 112 222X")}));
    // A row past the end, or a role other than display, gives an invalid QVariant.
    EXPECT_FALSE(modello.data(modello.index(5)).isValid());
    EXPECT_FALSE(modello.data(modello.index(0), Qt::EditRole).isValid());
}

TEST_F(Visore, TheLargestNumberKeepsItsSevenDigits)
{
    // The largest possible number, 1594323, still fits in the seven digits.
    EXPECT_EQ(testoRigaVisore(1594323, "2222222222222"), QStringLiteral("1594323  -  222 222 222 2222"));
}

TEST_F(Visore, TemporaryFileHoldsThirtyBytesAColumn)
{
    const QString percorso = percorsoListaTemporanea();
    EXPECT_EQ(QFileInfo(percorso).fileName(), QStringLiteral("~mibe13_.tmp"));
    // Creates an empty file first, so the write below must replace a file that is already there.
    ASSERT_TRUE(QFile(percorso).open(QIODevice::WriteOnly)); // an old file is replaced
    ASSERT_TRUE(scriviListaTemporanea(percorso, colonneVisore(ModoColonne::Ridotto)).ok());
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each line takes 30 bytes: 7 digits + 5 of separator + 13 signs + 3 group spaces + CR LF.
    EXPECT_EQ(f.readAll(), QByteArray("0000001  -  1X2 1X2 1X2 1X21\r\n"
                                      "0000002  -  111 111 111 111X\r\n"
                                      "0000003  -  222 222 222 2222\r\n"
                                      "0000004  -  1X1 X1X 1X1 X1X1\r\n"
                                      "0000005  -  XXX X11 112 222X\r\n"));
}

TEST_F(Visore, TemporaryFileOfManyBlocksIsWholeAndInOrder)
{
    // 70000 lines spread over several write blocks, and the last column is changed in its last
    // sign.
    const std::int32_t n = 70000; // more than two write blocks
    m1().ColInt.ridimensiona(n);
    m1().ColInt.colonna(n)[12] = '2';
    const QString percorso = percorsoListaTemporanea();
    ASSERT_TRUE(scriviListaTemporanea(percorso, colonneVisore(ModoColonne::Integrale)).ok());
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dati = f.readAll();
    ASSERT_EQ(dati.size(), qsizetype(n) * 30);
    // The 32768th line, at byte 32767 * 30, must carry its own number: nothing lost or repeated
    // where one block ends and the next begins.
    EXPECT_EQ(dati.mid(32767 * 30, 30), QByteArray("0032768  -  111 111 111 1111\r\n"));
    // Only the last column has a "2" in its 13th sign, so this line shows the last block was
    // written in order.
    EXPECT_EQ(dati.right(30), QByteArray("0070000  -  111 111 111 1112\r\n"));
}

// A program folder that cannot take the file (here one that is gone).
TEST_F(Visore, FolderThatCannotTakeTheFileIsReported)
{
    // The program folder is pointed at a path that does not exist, so the listing file cannot be
    // created.
    m1().CartellaApp = cartella.filePath(QStringLiteral("sparita"));
    const Esito e = scriviListaTemporanea(percorsoListaTemporanea(), colonneVisore(ModoColonne::Ridotto));
    ASSERT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Errore ("))) << e.messaggio().toStdString();
    EXPECT_TRUE(e.messaggio().contains(QStringLiteral("~mibe13_.tmp")));
    EXPECT_EQ(e.icona(), Icona::Critica);
}

// Whatever stands in the listing's place is removed, never written through:
// a link to a file outside the folder leaves that file as it was, a FIFO
// does not hold the viewer, and a folder is named with its reason.
TEST_F(Visore, TheListingIsMadeAnewWhateverStandsInItsPlace)
{
    // A folder outside the system folder holds a file with user data. Every case checks afterwards
    // that this file is unchanged.
    QTemporaryDir fuori;
    const QString vittima = fuori.filePath(QStringLiteral("vittima.txt"));
    {
        QFile f(vittima);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("dati dell'utente");
    }
    const QString percorso = percorsoListaTemporanea();
    const struct {
        const char *nome;
        std::function<void()> prepara;
        // Each case puts something different at the listing path. Only the folder makes the write
        // fail, and then the message must name the cause ("directory") and not an unknown error.
        const char *errore; // null when the listing is written
    } casi[] = {
        {"a link to a file outside", [&] { ASSERT_TRUE(QFile::link(vittima, percorso)); }, nullptr},
        {"a dangling link", [&] { ASSERT_TRUE(QFile::link(fuori.filePath(QStringLiteral("nuovo")), percorso)); },
         nullptr},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(percorso).constData(), 0600), 0); }, nullptr},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(QDir(percorso).filePath(QStringLiteral("x")))); }, "directory"},
    };
    for (const auto &c : casi) {
        c.prepara();
        const Esito e = scriviListaTemporanea(percorso, colonneVisore(ModoColonne::Ridotto));
        if (c.errore) {
            ASSERT_FALSE(e.ok()) << c.nome;
            EXPECT_TRUE(e.messaggio().contains(QString::fromLatin1(c.errore))) << e.messaggio().toStdString();
            EXPECT_FALSE(e.messaggio().contains(QStringLiteral("Unknown error")));
            // The folder made by that case is removed so the next case starts from an empty path.
            QDir(percorso).removeRecursively();
        } else {
            ASSERT_TRUE(e.ok()) << c.nome << ": " << e.messaggio().toStdString();
            // The listing must be a regular file of 5 * 30 bytes, not the link it replaced.
            EXPECT_FALSE(QFileInfo(percorso).isSymLink()) << c.nome;
            EXPECT_EQ(QFileInfo(percorso).size(), 5 * 30) << c.nome;
            ASSERT_TRUE(QFile::remove(percorso));
        }
        QFile f(vittima);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("dati dell'utente")) << c.nome;
        // A dangling link must not create its target outside the folder.
        EXPECT_FALSE(QFileInfo::exists(fuori.filePath(QStringLiteral("nuovo")))) << c.nome;
    }
}

// ---------------------------------------------------------------- export

class Esporta : public Visore {
protected:
    // Adds a copy of the shipped export database to the Visore setup.
    void SetUp() override
    {
        Visore::SetUp();
        test::creaDatabaseSpedito(cartella.path(), QStringLiteral("Export.mdb"));
    }
    // Every row of the table, as records, in rowid order.
    std::vector<RecordColonneVincenti> righe()
    {
        Database db;
        EXPECT_TRUE(db.apri(percorsoExport()));
        Istruzione sel(db, QStringLiteral("SELECT * FROM ColonneVincenti ORDER BY rowid"));
        std::vector<RecordColonneVincenti> r;
        while (sel.passo())
            r.push_back(leggiRecord(sel));
        return r;
    }
    QString colonneEsportate()
    {
        QStringList t;
        for (const RecordColonneVincenti &r : righe())
            t << r.colonna();
        return t.join(QLatin1Char(' '));
    }
    BarraRegistrata barra;
};

TEST_F(Esporta, WritesOneRowAColumnWithItsMeasures)
{
    ASSERT_TRUE(EsportaColonne(percorsoExport(), colonneVisore(ModoColonne::Ridotto), barra).ok());
    const auto r = righe();
    ASSERT_EQ(r.size(), 5u);
    for (std::size_t i = 0; i < r.size(); ++i) {
        const std::string c = kColonne[i];
        EXPECT_EQ(r[i].colonna().toStdString(), c);
        // Only the signs, Comp and S1..PC are written.
        EXPECT_TRUE(r[i].Anno.isNull() && r[i].Conc.isNull() && r[i].Serie.isNull() && r[i].Post.isNull()) << i;
        EXPECT_EQ(r[i].misure.Comp, QLatin1String("Si"));
        EXPECT_FALSE(r[i].passo3);
        // The measures, counted here from their definitions: a count and its
        // longest run of consecutive k for each test.
        auto conta = [](int n, const std::function<bool(int)> &vale) {
            int quante = 0, corsa = 0, lunga = 0;
            for (int k = 1; k <= n; ++k) {
                corsa = vale(k) ? corsa + 1 : 0;
                quante += vale(k) ? 1 : 0;
                lunga = std::max(lunga, corsa);
            }
            return std::pair{quante, lunga};
        };
        // `segno` counts signs from 1.
        auto segno = [&c](int k) { return c[std::size_t(k - 1)]; };
        // The 14 expected measures are: the counts of 1, X and 2; the longest run of each; then
        // count and longest run for adjacent signs that differ (12 pairs), for sign k equal to
        // sign 14-k (6 pairs), and for sign k equal to sign k+7 (6 pairs).
        std::array<int, 14> attese{};
        int j = 0;
        for (char s : {'1', 'X', '2'})
            attese[std::size_t(j++)] = conta(13, [&](int k) { return segno(k) == s; }).first;
        for (char s : {'1', 'X', '2'})
            attese[std::size_t(j++)] = conta(13, [&](int k) { return segno(k) == s; }).second;
        for (const auto &[n, vale] : std::initializer_list<std::pair<int, std::function<bool(int)>>>{
                 {12, [&](int k) { return segno(k) != segno(k + 1); }},
                 {6, [&](int k) { return segno(k) == segno(14 - k); }},
                 {6, [&](int k) { return segno(k) == segno(k + 7); }}}) {
            const auto [quante, lunga] = conta(n, vale);
            attese[std::size_t(j++)] = quante;
            attese[std::size_t(j++)] = lunga;
        }
        EXPECT_EQ(r[i].misure.valori(), attese) << i;
    }
    // The worked column, as the archive's definition gives it.
    EXPECT_EQ(r[0].misure.valori(), (std::array<int, 14>{5, 4, 4, 1, 1, 1, 12, 12, 2, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(r[0].passo3);
    // A column without a "2".
    EXPECT_EQ(r[1].misure.S2, 0);
    EXPECT_EQ(r[1].misure.SC2, 0);
    // The bar runs from 0 to the column count and ends at 0.
    EXPECT_EQ(barra.minimo, 0);
    EXPECT_EQ(barra.massimo, 5);
    EXPECT_EQ(barra.valore, 0);
}

TEST_F(Esporta, SecondExportReplacesTheFirst)
{
    ASSERT_TRUE(EsportaColonne(percorsoExport(), colonneVisore(ModoColonne::Integrale), barra).ok());
    EXPECT_EQ(righe().size(), 8u);
    ASSERT_TRUE(EsportaColonne(percorsoExport(), colonneVisore(ModoColonne::Ridotto), barra).ok());
    // The second export leaves only the five reduced columns, with none of the eight integral ones
    // before them.
    EXPECT_EQ(colonneEsportate(), QStringLiteral("1X21X21X21X21 111111111111X 2222222222222 1X1X1X1X1X1X1 XXXX11112222X"));
}

TEST_F(Esporta, NoColumnsEmptyTheTable)
{
    ASSERT_TRUE(EsportaColonne(percorsoExport(), colonneVisore(ModoColonne::Ridotto), barra).ok());
    // An empty integral system exported over five rows leaves the table empty, not unchanged.
    m1().ColInt.svuota();
    ASSERT_TRUE(EsportaColonne(percorsoExport(), colonneVisore(ModoColonne::Integrale), barra).ok());
    EXPECT_TRUE(righe().empty());
}

// A write that fails half-way, as a damaged table would: the rows of the
// previous export are all still there.
TEST_F(Esporta, FailureHalfWayKeepsThePreviousRows)
{
    ASSERT_TRUE(EsportaColonne(percorsoExport(), colonneVisore(ModoColonne::Ridotto), barra).ok());
    {
        Database db;
        ASSERT_TRUE(db.apri(percorsoExport()));
        // The trigger lets three inserts through and aborts the fourth. Exporting eight columns
        // therefore fails part way through, after the table has been changed.
        ASSERT_TRUE(db.esegui(QStringLiteral(
            "CREATE TRIGGER guasto BEFORE INSERT ON ColonneVincenti WHEN (SELECT count(*) FROM ColonneVincenti) >= 3 "
            "BEGIN SELECT RAISE(ABORT, 'pagina danneggiata'); END")));
    }
    const Esito e = EsportaColonne(percorsoExport(), colonneVisore(ModoColonne::Integrale), barra);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.icona(), Icona::Critica);
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Errore 3022 ("))) << e.messaggio().toStdString();
    EXPECT_TRUE(e.messaggio().contains(QStringLiteral("pagina danneggiata"))) << e.messaggio().toStdString();
    EXPECT_EQ(barra.valore, 0);
    // The five rows of the first export are still there in full. This means the clearing and the
    // inserts were undone together.
    EXPECT_EQ(colonneEsportate(), QStringLiteral("1X21X21X21X21 111111111111X 2222222222222 1X1X1X1X1X1X1 XXXX11112222X"));
}

TEST_F(Esporta, DatabaseThatIsNotOneIsLeftUntouched)
{
    const QString percorso = percorsoExport();
    QFile::remove(percorso);
    // 4096 bytes that are not a database. After the failed export the file must still hold exactly
    // these bytes.
    const QByteArray guasto(4096, 'z');
    {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(guasto);
    }
    const Esito e = EsportaColonne(percorso, colonneVisore(ModoColonne::Ridotto), barra);
    ASSERT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().contains(QStringLiteral("Export.mdb")));
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), guasto);
    EXPECT_EQ(barra.valore, 0);
}

TEST_F(Esporta, MissingDatabaseOrTableIsReportedAndNothingIsCreated)
{
    const QString percorso = percorsoExport();
    // No database at the path: the export must fail without creating a file there.
    QFile::remove(percorso);
    EXPECT_FALSE(EsportaColonne(percorso, colonneVisore(ModoColonne::Ridotto), barra).ok());
    EXPECT_FALSE(QFileInfo::exists(percorso));
    // A database without the table.
    {
        Database db;
        // The file was removed just above, so this makes a new database that has only an unrelated
        // table.
        ASSERT_TRUE(db.apri(percorso, true));
        ASSERT_TRUE(db.esegui(QStringLiteral("CREATE TABLE Altro (x)")));
    }
    const Esito e = EsportaColonne(percorso, colonneVisore(ModoColonne::Ridotto), barra);
    ASSERT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().contains(QStringLiteral("ColonneVincenti"))) << e.messaggio().toStdString();
}

// Another program holding the database keeps it: the export gives up (after
// the engine's wait, which this test does not sit through) and the rows stay
// as they were.
TEST_F(Esporta, LockedDatabaseKeepsItsRows)
{
    // Declared first so it is in force for the export that meets the lock.
    const mb13::test::SenzaAttesaBlocco senzaAttesa;
    ASSERT_TRUE(EsportaColonne(percorsoExport(), colonneVisore(ModoColonne::Ridotto), barra).ok());
    Database altro;
    ASSERT_TRUE(altro.apri(percorsoExport()));
    // The exclusive transaction on another connection keeps the database locked from here until
    // the rollback.
    ASSERT_TRUE(altro.esegui(QStringLiteral("BEGIN EXCLUSIVE")));
    const Esito e = EsportaColonne(percorsoExport(), colonneVisore(ModoColonne::Integrale), barra);
    // The lock is released before the checks, so the checks can read the table even after a failed
    // assertion.
    ASSERT_TRUE(altro.esegui(QStringLiteral("ROLLBACK")));
    ASSERT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Errore 3050 ("))) << e.messaggio().toStdString();
    EXPECT_TRUE(e.messaggio().contains(QStringLiteral("bloccato"))) << e.messaggio().toStdString();
    // All five rows from the first export are still there.
    EXPECT_EQ(righe().size(), 5u);
}

} // namespace
