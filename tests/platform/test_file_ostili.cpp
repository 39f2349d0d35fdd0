// What a hostile file system brings to the file layer: a device, a FIFO, a
// huge file, a link or a folder where a file of the program should be, and
// records of a set save that name files elsewhere. Nothing outside the folder
// changes, nothing hangs, and the message names the cause.

#include "filetesto.h"
#include "insiemefile.h"
#include "qt_gtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

using namespace mb13;

namespace {

QByteArray contenuto(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void scrivi(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(dati), dati.size());
}

// What can stand in the place of a file the program reads.
enum class Ostile { DevZero, Fifo, Enorme, Cartella };

struct CasoOstile {
    Ostile tipo;
    const char *nome;
    const char *causa; // what the message says
};

void prepara(Ostile tipo, const QString &p)
{
    switch (tipo) {
    case Ostile::DevZero:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p));
        break;
    case Ostile::Fifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0);
        break;
    case Ostile::Enorme: {
        // Sparse: cheap to make, 2 GB to read.
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(2) << 30));
        break;
    }
    case Ostile::Cartella:
        ASSERT_TRUE(QDir().mkpath(p));
        break;
    }
}

const CasoOstile kOstili[] = {
    {Ostile::DevZero, "a link to /dev/zero", "non è un file regolare"},
    {Ostile::Fifo, "a FIFO", "non è un file regolare"},
    {Ostile::Enorme, "a 2 GB sparse file", "è più grande (2147483648 byte)"},
    {Ostile::Cartella, "a folder", "("},
};

// Every reader goes through leggiFile: with a bound and without one, none of
// these hangs or fills the memory, and the message names the file.
TEST(FileOstili, AReadIsRefusedWithoutHangingWhateverStandsInTheFilesPlace)
{
    for (const CasoOstile &c : kOstili) {
        for (const qint64 limite : {qint64(4096), qint64(-1)}) {
            if (c.tipo == Ostile::Enorme && limite < 0)
                continue; // a regular file without a bound is read whole, by design
            QTemporaryDir dir;
            const QString p = dir.filePath(QStringLiteral("DefPrnV.sys"));
            prepara(c.tipo, p);
            const auto letto = leggiFile(p, limite);
            ASSERT_FALSE(letto.ok()) << c.nome;
            EXPECT_TRUE(letto.esito().messaggio().contains(QDir::toNativeSeparators(p))) << c.nome;
            EXPECT_TRUE(letto.esito().messaggio().contains(QString::fromUtf8(c.causa)))
                << c.nome << ": " << letto.esito().messaggio().toStdString();
        }
    }
}

// A file that grows past the bound while it is read is refused all the same.
TEST(FileOstili, TheBoundDoesNotTrustTheSize)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("X.rsl"));
    scrivi(p, QByteArray(5000, 'x'));
    EXPECT_FALSE(leggiFile(p, 4999).ok());
    EXPECT_EQ(leggiFile(p, 5000)->size(), 5000);
}

// An atomic save replaces a link that stands in the file's place with a file
// of its own: what the link points to, outside the folder, is untouched.
TEST(FileOstili, AnAtomicSaveNeverWritesThroughALink)
{
    QTemporaryDir fuori, dir;
    const QString bersaglio = fuori.filePath(QStringLiteral("vittima.txt"));
    scrivi(bersaglio, "dati dell'utente");
    const QString p = dir.filePath(QStringLiteral("Opzioni.sys"));
    ASSERT_TRUE(QFile::link(bersaglio, p));

    ASSERT_TRUE(salvaFileAtomico(p, "\"nuovo\"\r\n").ok());
    EXPECT_EQ(contenuto(bersaglio), QByteArray("dati dell'utente"));
    EXPECT_FALSE(QFileInfo(p).isSymLink());
    EXPECT_EQ(contenuto(p), QByteArray("\"nuovo\"\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Opzioni.sys")});
}

// What a stop left of an atomic write goes at start-up; anything else stays.
TEST(FileOstili, LeftoversOfAtomicWritesAreRemoved)
{
    QTemporaryDir dir;
    const QStringList resti{QStringLiteral("DefPrnV.sys.a1B2c3"), QStringLiteral("X.rsl.Zz9Yy8"),
                            QStringLiteral("Y.RSL.000000")};
    const QStringList restano{QStringLiteral("DefPrnV.sys"), QStringLiteral("X.rsl"), QStringLiteral("X.rsl.nuovo"),
                              QStringLiteral("X.pro.a1B2c3"), QStringLiteral("X.rsl.a1B2c"),
                              QStringLiteral("Altro.sys.a1B2c3")};
    for (const QString &f : resti + restano)
        scrivi(dir.filePath(f), "x");
    rimuoviResiduiAtomici(dir.path(), {QStringLiteral("DefPrnV.sys"), QStringLiteral("*.rsl")});
    QStringList attesi = restano;
    attesi.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), attesi);
}

// Every byte of a Windows-1252 file survives a read and a write, the five
// the code page leaves unassigned included.
TEST(FileOstili, EveryByteSurvivesARoundTrip)
{
    QByteArray tutti;
    for (int b = 32; b < 256; ++b) {
        if (b != '"')
            tutti.append(char(b));
    }
    EXPECT_EQ(cp1252::codifica(cp1252::decodifica(tutti)), tutti);
    EXPECT_TRUE(cp1252::rappresentabile(cp1252::decodifica(tutti)));
}

// ---- Records of a set save

class RegistroOstile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fuori.isValid() && base.isValid());
        cartella = QDir(base.path()).filePath(QStringLiteral("a/b/Sistemi"));
        ASSERT_TRUE(QDir().mkpath(cartella));
        vittima = QDir(base.path()).filePath(QStringLiteral("a/vittima.txt"));
        scrivi(vittima, "dati dell'utente");
        assoluta = fuori.filePath(QStringLiteral("assoluta.txt"));
        scrivi(assoluta, "altri dati");
        for (const char *ext : {".pro", ".cnd"}) {
            set.push_back(QDir(cartella).filePath(QStringLiteral("X") + QLatin1String(ext)));
            scrivi(set.back(), QByteArray("vecchio ") + ext);
        }
        scrivi(QDir(cartella).filePath(QStringLiteral("X.pro.nuovo")), "nuovo .pro");
        registro = QDir(cartella).filePath(QStringLiteral("X.salvataggio"));
    }

    // Nothing outside the folder and nothing of the set has changed.
    void nienteToccato(const char *caso)
    {
        EXPECT_EQ(contenuto(vittima), QByteArray("dati dell'utente")) << caso;
        EXPECT_EQ(contenuto(assoluta), QByteArray("altri dati")) << caso;
        EXPECT_EQ(contenuto(set[0]), QByteArray("vecchio .pro")) << caso;
        EXPECT_EQ(contenuto(set[1]), QByteArray("vecchio .cnd")) << caso;
        EXPECT_EQ(contenuto(QDir(cartella).filePath(QStringLiteral("X.pro.nuovo"))), QByteArray("nuovo .pro")) << caso;
    }

    QTemporaryDir fuori, base;
    QString cartella, vittima, assoluta, registro;
    std::vector<QString> set;
};

// A record that names anything but its own set is void: told once, removed,
// and nothing it names is touched.
TEST_F(RegistroOstile, ARecordNamingAFileOutsideItsSetIsVoid)
{
    const struct {
        const char *nome;
        QByteArray registro;
        const char *nominato; // the name the message quotes
    } casi[] = {
        {"traversal, taken back", "INDIETRO\r\nN../../vittima.txt\r\n", "../../vittima.txt"},
        {"traversal, completed", "AVANTI\r\nSX.pro\r\nN../vittima.txt\r\n", "../vittima.txt"},
        {"absolute name", "INDIETRO\r\nN" + QFile::encodeName(assoluta) + "\r\n", nullptr},
        {"another system's file", "AVANTI\r\nSAltro.pro\r\n", "Altro.pro"},
        {"a working copy named as a file", "AVANTI\r\nSX.pro.nuovo\r\n", "X.pro.nuovo"},
        {"a line of something else", "AVANTI\r\nSX.pro\r\nrm -rf\r\n", "riga 3"},
    };
    for (const auto &c : casi) {
        scrivi(registro, c.registro);
        const Esito e = completaInsieme(registro, set);
        ASSERT_FALSE(e.ok()) << c.nome;
        const QString m = e.messaggio();
        EXPECT_TRUE(m.startsWith(QStringLiteral("Il file ") + QDir::toNativeSeparators(registro)
                                 + QStringLiteral(" non è valido: ")))
            << c.nome << ": " << m.toStdString();
        if (c.nominato)
            EXPECT_TRUE(m.contains(QString::fromUtf8(c.nominato))) << c.nome << ": " << m.toStdString();
        EXPECT_TRUE(m.endsWith(QStringLiteral("È stato eliminato senza toccare altri file."))) << m.toStdString();
        nienteToccato(c.nome);
        // Told once: the record is gone, and the next pass only tidies up.
        EXPECT_FALSE(QFileInfo::exists(registro)) << c.nome;
        scrivi(QDir(cartella).filePath(QStringLiteral("X.pro.nuovo")), "nuovo .pro");
    }
}

// A record that is no regular file or is far too large is void the same
// way, at once: no hang on a FIFO, no memory for /dev/zero or a sparse giant.
TEST_F(RegistroOstile, ARecordThatIsNoRecordIsVoidAtOnce)
{
    for (const CasoOstile &c : kOstili) {
        if (c.tipo == Ostile::Cartella)
            continue;
        prepara(c.tipo, registro);
        const Esito e = completaInsieme(registro, set);
        ASSERT_FALSE(e.ok()) << c.nome;
        EXPECT_TRUE(e.messaggio().contains(QString::fromUtf8(c.causa))) << c.nome << ": " << e.messaggio().toStdString();
        EXPECT_FALSE(QFileInfo::exists(registro) || QFileInfo(registro).isSymLink()) << c.nome;
        nienteToccato(c.nome);
    }
}

// A folder where the record or a working copy should be is told as the
// system's file, with the folder in the way.
TEST_F(RegistroOstile, AFolderInTheWayIsNamed)
{
    // The record is told as the set's main file (its last), a working copy as its own file.
    const struct {
        QString inMezzo, detto;
    } casi[] = {{registro, set[1]}, {QDir(cartella).filePath(QStringLiteral("X.pro.nuovo")), set[0]}};
    for (const auto &[inMezzo, detto] : casi) {
        QFile::remove(inMezzo);
        ASSERT_TRUE(QDir().mkpath(QDir(inMezzo).filePath(QStringLiteral("dentro"))));
        const Esito e = scriviInsieme(registro, {{set[0], "nuovo"}, {set[1], "nuovo"}});
        ASSERT_FALSE(e.ok());
        EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Impossibile salvare il file ")
                                             + QDir::toNativeSeparators(detto) + QStringLiteral(" (")
                                             + QDir::toNativeSeparators(inMezzo) + QStringLiteral(": ")))
            << e.messaggio().toStdString();
        EXPECT_EQ(contenuto(set[0]), QByteArray("vecchio .pro"));
        EXPECT_EQ(contenuto(set[1]), QByteArray("vecchio .cnd"));
        QDir(inMezzo).removeRecursively();
    }
}

// A record left by a save of more files than the next one writes still
// completes that save.
TEST_F(RegistroOstile, ARecordNamingAFileThisSaveDoesNotWriteIsCompleted)
{
    const QString cln = QDir(cartella).filePath(QStringLiteral("X.cln"));
    scrivi(percorsoNuovo(cln), "colonne");
    scrivi(registro, "AVANTI\r\nSX.pro\r\nNX.cln\r\n");
    ASSERT_TRUE(scriviInsieme(registro, {{set[0], "ancora"}}, operazioniFileReali(), {set[1], cln}).ok());
    EXPECT_EQ(contenuto(cln), QByteArray("colonne"));
    EXPECT_EQ(contenuto(set[0]), QByteArray("ancora"));
}

} // namespace
