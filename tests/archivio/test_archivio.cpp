/*
 * Fixture tests insert records through the archive, read them back as rows sorted by season and
 * contest, and act on a row through the key it carries. Some tests change the file directly with
 * SQL between a close and a reopen, to check what the archive does on its own opening. The editor
 * tests need no file: they turn seventeen text boxes into a record, check them in a fixed order
 * and turn the record back into boxes.
 */
#include "archivio.h"
#include "record_esportato.h"
#include "senza_attesa.h"
#include "supporto_archivio.h"

#include <QFile>
#include <gtest/gtest.h>

namespace mb13::test {
namespace {

using Archivio = ArchivioDiProva;

// Reduces rows to "season/contest" texts, so an order can be compared at a glance.
QStringList chiaviOrdinate(const std::vector<RigaArchivio> &r)
{
    QStringList s;
    for (const RigaArchivio &x : r)
        s << x.record.Anno + QLatin1Char('/') + x.record.Conc;
    return s;
}

TEST_F(Archivio, IConcorsiSiOrdinanoComeNumeriNellaStagione)
{
    // Inserted out of order: contest 10 must come after 2, as numbers and not as text, and the
    // earlier season must come first.
    aggiungi("2025-2026", "10", "1111111111111");
    aggiungi("2024-2025", "33", "1111111111111");
    aggiungi("2025-2026", "2", "1111111111111");
    aggiungi("2025-2026", "1", "1111111111111");
    EXPECT_EQ(chiaviOrdinate(righe()),
              QStringList({"2024-2025/33", "2025-2026/1", "2025-2026/2", "2025-2026/10"}));
}

// An archive made before the index gets it when it is opened, and is read
// in the same order through it.
TEST_F(Archivio, UnArchivioSenzaIndiceLoRiceveQuandoSiApre)
{
    aggiungi("2025-2026", "10", "1111111111111");
    aggiungi("2025-2026", "2", "1111111111111");
    archivio.chiudi();
    const QString percorso = percorsoArchivio(cartella.path());
    auto indici = [&percorso] {
        Database db;
        EXPECT_TRUE(db.apri(percorso));
        Istruzione q(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index'"));
        // Counts the indexes in the file's schema, or gives -1 if the query returns no row.
        return q.passo() ? q.intero(0) : -1;
    };
    {
        Database db;
        ASSERT_TRUE(db.apri(percorso));
        // Dropping the index makes the file look like one made without it; reopening must add it
        // back.
        ASSERT_TRUE(db.esegui(QStringLiteral("DROP INDEX ColonneVincentiAnnoConc")));
    }
    ASSERT_EQ(indici(), 0);
    ASSERT_TRUE(archivio.apri(percorso).ok());
    EXPECT_EQ(indici(), 1);
    EXPECT_EQ(chiaviOrdinate(righe()), QStringList({"2025-2026/2", "2025-2026/10"}));
}

// The rows the window keeps give back every field as it was read: texts of
// any length and alphabet, a null text apart from an empty one, measures
// beyond their usual range, and a row replaced in place.
TEST(RigheArchivio, OgniCampoTornaComeEraStatoLetto)
{
    std::vector<RigaArchivio> attese;
    RecordColonneVincenti a = recordArchivio(QStringLiteral("2025-2026"), QStringLiteral("7"), "11X2-X1122XX1",
                                             QStringLiteral("A__"), QStringLiteral("No"));
    // Keys 41, -3 and 2^40 cover an ordinary key, a negative one and one that needs more than 32
    // bits.
    attese.push_back({41, a});
    RecordColonneVincenti b = recordEsportato("1111111111111"); // null Anno, Conc, Serie, Post; no FG, FC
    attese.push_back({-3, b});
    RecordColonneVincenti c = a;
    c.Anno = QString::fromUtf8("Stagione più lunga del solito €");
    c.Conc = QStringLiteral("");
    c.Serie = QStringLiteral("A__");
    c.misure.S1 = 255;
    // The third row carries non-Latin text, an empty rather than null Conc, and S1 set to 255.
    attese.push_back({1LL << 40, c});
    RigheArchivio righe;
    for (const RigaArchivio &r : attese)
        righe.aggiungi(r);
    ASSERT_EQ(righe.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) {
        EXPECT_EQ(righe.chiave(i), attese[i].chiave) << i;
        EXPECT_EQ(righe.record(i), attese[i].record) << i;
        // QString equality does not tell a null text from an empty one, so nullness is compared on
        // its own.
        EXPECT_EQ(righe.record(i).Anno.isNull(), attese[i].record.Anno.isNull()) << i;
        EXPECT_EQ(righe.record(i).Conc.isNull(), attese[i].record.Conc.isNull()) << i;
        EXPECT_EQ(righe.record(i).passo3, attese[i].record.passo3) << i;
    }
    // Replacing row 0 with the third row changes row 0 only; row 1 keeps its record.
    righe.sostituisci(0, attese[2]);
    EXPECT_EQ(righe.riga(0).chiave, attese[2].chiave);
    EXPECT_EQ(righe.riga(0).record, attese[2].record);
    EXPECT_EQ(righe.record(1), attese[1].record);
}

TEST_F(Archivio, UnaRigaPortaLaChiaveDelSuoRecord)
{
    // Inserted 10 before 2: the row order differs from the insertion order.
    const qint64 dieci = aggiungi("2025-2026", "10", "1111111111111");
    const qint64 due = aggiungi("2025-2026", "2", "2222222222222");
    const auto r = righe();
    ASSERT_EQ(r.size(), 2u);
    // Rows come sorted, so contest 2 is first although it was inserted second, and each row keeps
    // its own key.
    EXPECT_EQ(r[0].chiave, due);
    EXPECT_EQ(r[1].chiave, dieci);

    // Editing the second row edits contest 10, and only it.
    RecordColonneVincenti nuovo = r[1].record;
    impostaColonna(nuovo, "XXXXXXXXXXXXX");
    // The update goes by key and stores measures computed from the new column: thirteen X give SX
    // 13 and S1 0.
    ASSERT_TRUE(archivio.aggiorna(r[1].chiave, nuovo).ok());
    const auto dopo = righe();
    EXPECT_EQ(dopo[0].record.colonna(), QStringLiteral("2222222222222"));
    EXPECT_EQ(dopo[1].record.colonna(), QStringLiteral("XXXXXXXXXXXXX"));
    EXPECT_EQ(dopo[1].record.misure.SX, 13);
    EXPECT_EQ(dopo[1].record.misure.S1, 0);
    EXPECT_EQ(dopo[1].record.misure.SC1, 0); // a sign no longer in the column

    // Deleting by the first row's key leaves only contest 10.
    ASSERT_TRUE(archivio.cancella(dopo[0].chiave).ok());
    const auto resto = righe();
    ASSERT_EQ(resto.size(), 1u);
    EXPECT_EQ(resto[0].record.Conc, QStringLiteral("10"));
}

// Another program may add a column to the table: the fields and the key are
// read by name, so deleting contest 3 deletes contest 3.
TEST_F(Archivio, UnaColonnaInPiuNonSpostaLaChiave)
{
    {
        // A column is added to the table from outside, and the archive is then reopened on that
        // file.
        Database db;
        ASSERT_TRUE(db.apri(percorsoArchivio(cartella.path())));
        ASSERT_TRUE(db.esegui(QStringLiteral("ALTER TABLE ColonneVincenti ADD COLUMN Extra INTEGER DEFAULT 1")));
    }
    archivio.chiudi();
    ASSERT_TRUE(archivio.apri(percorsoArchivio(cartella.path())).ok());
    aggiungi("2025-2026", "1", "1111111111111");
    aggiungi("2025-2026", "2", "XXXXXXXXXXXXX");
    const qint64 tre = aggiungi("2025-2026", "3", "2222222222222");
    const auto r = righe();
    ASSERT_EQ(r.size(), 3u);
    // The third row, contest 3, keeps its key and its column despite the added field.
    EXPECT_EQ(r[2].chiave, tre);
    EXPECT_EQ(r[2].record.colonna(), QStringLiteral("2222222222222"));
    ASSERT_TRUE(archivio.cancella(r[2].chiave).ok());
    EXPECT_EQ(chiaviOrdinate(righe()), QStringList({"2025-2026/1", "2025-2026/2"}));
}

TEST_F(Archivio, UnaChiaveSparitaEUnErroreNonUnSuccesso)
{
    const qint64 k = aggiungi("2025-2026", "1", "1111111111111");
    ASSERT_TRUE(archivio.cancella(k).ok());
    // A second delete of the same key matches no row, and that must be an error, as must an update
    // of that key.
    EXPECT_FALSE(archivio.cancella(k).ok());
    EXPECT_FALSE(archivio.aggiorna(k, recordArchivio("2025-2026", "1", "1111111111111", "ABC", "No")).ok());
}

// The measures stored for the example columns, read back from the file.
TEST_F(Archivio, LeMisureDegliEsempiSonoQuelleSalvate)
{
    struct Caso {
        const char *colonna;
        const char *comp;
        std::array<int, 14> misure;
    };
    // Comp and the fourteen measures are read straight from the file in the SELECT's order, for
    // five columns, some containing the "-" sign.
    const Caso casi[] = {
        {"1111111111111", "Si", {13, 0, 0, 13, 0, 0, 0, 0, 6, 6, 6, 6, 11, 11}},
        {"1X21X21X21X21", "Si", {5, 4, 4, 1, 1, 1, 12, 12, 2, 1, 0, 0, 0, 0}},
        {"11X2-X1122XX1", "No", {5, 4, 3, 2, 2, 2, 8, 5, 3, 2, 1, 1, 0, 0}},
        {"----1111-----", "No", {4, 0, 0, 4, 0, 0, 2, 1, 5, 4, 3, 3, 7, 3}},
        {"X2X2X2X2X2X2X", "Si", {0, 7, 6, 0, 1, 1, 12, 12, 6, 6, 0, 0, 11, 11}},
    };
    for (const Caso &c : casi)
        aggiungi("2025-2026", "1", c.colonna);
    Database db;
    ASSERT_TRUE(db.apri(percorsoArchivio(cartella.path())));
    Istruzione sel(db, QStringLiteral("SELECT Comp, S1, SX, S2, SC1, SCX, SC2, IG, IC, SG, SC, PG, PC, FG, FC "
                                      "FROM ColonneVincenti ORDER BY rowid"));
    for (const Caso &c : casi) {
        ASSERT_TRUE(sel.passo());
        EXPECT_EQ(sel.testo(0), QString::fromLatin1(c.comp)) << c.colonna;
        for (int i = 0; i < 14; ++i)
            EXPECT_EQ(sel.intero(1 + i), c.misure[std::size_t(i)]) << c.colonna << " field " << i;
    }
}

TEST_F(Archivio, IlRicalcoloRiscriveLeMisureDiOgniRecord)
{
    aggiungi("2025-2026", "1", "1111111111111");
    aggiungi("2025-2026", "2", "1X21X21X21X21");
    Database db;
    ASSERT_TRUE(db.apri(percorsoArchivio(cartella.path())));
    // Overwrites stored values of every row directly in the file; the recompute must restore what
    // CalcolaMisure gives for each column.
    ASSERT_TRUE(db.esegui(QStringLiteral("UPDATE ColonneVincenti SET Comp = 'No', S1 = 0, FC = 9")));
    ASSERT_TRUE(archivio.ricalcolaTutte().ok());
    const auto r = righe();
    EXPECT_EQ(r[0].record.misure, CalcolaMisure("1111111111111"));
    EXPECT_EQ(r[1].record.misure, CalcolaMisure("1X21X21X21X21"));
}

TEST_F(Archivio, UnArchivioVuotoSiApreConZeroRecord)
{
    EXPECT_TRUE(righe().empty());
    const auto n = archivio.conta();
    ASSERT_TRUE(n.ok());
    EXPECT_EQ(*n, 0);
}

TEST_F(Archivio, UnArchivioDanneggiatoORifiutatoNonSiApreENonSiPerde)
{
    archivio.chiudi();
    const QString percorso = percorsoArchivio(cartella.path());
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 4096 bytes of 'z' are not a database: opening must fail, name the file and leave those bytes
    // unchanged.
    const QByteArray rotto(4096, 'z');
    f.write(rotto);
    f.close();
    ArchivioColonne a;
    const Esito e = a.apri(percorso);
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().contains(QStringLiteral("ColVin13.mdb")));
    EXPECT_FALSE(a.aperto());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), rotto); // untouched

    ArchivioColonne mancante;
    // Opening a missing archive fails and does not create the file.
    EXPECT_FALSE(mancante.apri(cartella.filePath(QStringLiteral("Altro.mdb"))).ok());
    EXPECT_FALSE(QFile::exists(cartella.filePath(QStringLiteral("Altro.mdb"))));
}

TEST_F(Archivio, UnArchivioBloccatoNonSiApre)
{
    const SenzaAttesaBlocco senzaAttesa;
    Database altro;
    ASSERT_TRUE(altro.apri(percorsoArchivio(cartella.path())));
    // A second connection holds an exclusive transaction, so the archive cannot open the file
    // until that connection rolls back.
    ASSERT_TRUE(altro.esegui(QStringLiteral("BEGIN EXCLUSIVE")));
    ArchivioColonne a;
    EXPECT_FALSE(a.apri(percorsoArchivio(cartella.path())).ok());
    ASSERT_TRUE(altro.esegui(QStringLiteral("ROLLBACK")));
    EXPECT_TRUE(a.apri(percorsoArchivio(cartella.path())).ok());
}

// ---- the editor's rules

CaselleRecord caselle(const char *anno, const char *conc, const char *segni, const char *post)
{
    // Boxes 0 and 1 take season and contest, boxes 2 to 14 the thirteen signs with '.' giving a
    // null box, box 15 the series and box 16 the Post text.
    CaselleRecord c;
    c[0] = QString::fromLatin1(anno);
    c[1] = QString::fromLatin1(conc);
    for (int k = 0; k < 13; ++k)
        c[std::size_t(2 + k)] = segni[k] == '.' ? QString() : QString(QLatin1Char(segni[k]));
    c[15] = QStringLiteral("ABC");
    c[16] = QString::fromLatin1(post);
    return c;
}

TEST(RegoleRecord, LOrdineEIMessaggiDelleVerifiche)
{
    struct Caso {
        const char *anno, *conc, *segni, *post;
        const QString *messaggio; // nullptr: accepted
        int fuoco;
    };
    // fuoco is the box that gets focus: the '.' at the seventh sign is box 2 + 6 = 8. Sign boxes
    // are checked first, then season and contest, then the Post box, and the first failure wins.
    // Blanks around season and contest are accepted, a contest of three digits or with a letter is
    // refused, and '-' is a valid sign.
    const Caso casi[] = {
        {"2025-2026", "7", "1X21X21X21X21", "Si", nullptr, 0},
        {"2025-2026", "17", "1X2-X21X21X21", "No", nullptr, 0},
        {" 2025-2026 ", " 7", "1X21X21X21X21", "Si", nullptr, 0},
        // Every check fails: the empty sign box comes first.
        {"", "", "1X21X2.X21X21", "", &kSegnoVuotoArchivio, 8},
        {"2025-202", "7", "1X21X21X21X21", "", &kDatiConcorsoArchivio, 0},
        {"", "7", "1X21X21X21X21", "Si", &kDatiConcorsoArchivio, 0},
        {"2025-2026", "", "1X21X21X21X21", "", &kDatiConcorsoArchivio, 1},
        {"2025-2026", "123", "1X21X21X21X21", "Si", &kDatiConcorsoArchivio, 1},
        {"2025-2026", "1a", "1X21X21X21X21", "Si", &kDatiConcorsoArchivio, 1},
        {"2025-2026", "7", "1X21X21X21X21", " ", &kPosticipoArchivio, 16},
    };
    for (const Caso &c : casi) {
        const EsitoVerifica e = verificaRecord(caselle(c.anno, c.conc, c.segni, c.post));
        EXPECT_EQ(e.ok, c.messaggio == nullptr) << c.anno << "|" << c.conc << "|" << c.segni;
        if (c.messaggio) {
            EXPECT_EQ(e.messaggio, *c.messaggio) << c.anno << "|" << c.conc;
            EXPECT_EQ(e.fuoco, c.fuoco) << c.anno << "|" << c.conc;
        }
    }
}

TEST(RegoleRecord, ICampiDelleCaselleTornanoUguali)
{
    // Season and contest are trimmed, "07" keeps its leading zero, the measures are computed from
    // the signs, and boxes made from the record give the same record again.
    const RecordColonneVincenti r = recordDaCaselle(caselle(" 2025-2026", "07 ", "1X2-X21X21X21", "Si"));
    EXPECT_EQ(r.Anno, QStringLiteral("2025-2026"));
    EXPECT_EQ(r.Conc, QStringLiteral("07"));
    EXPECT_EQ(r.Serie, QStringLiteral("ABC"));
    EXPECT_EQ(r.misure, CalcolaMisure("1X2-X21X21X21"));
    const CaselleRecord c = caselleDaRecord(r);
    EXPECT_EQ(recordDaCaselle(c), r);
}

} // namespace
} // namespace mb13::test
