// What a hostile file system brings to the file layer: a device, a FIFO, a
// huge file, a link or a folder where a file of the program should be, and
// records of a set save that name files elsewhere. Nothing outside the folder
// changes, nothing hangs, and the message names the cause.

#include "database.h"
#include "filetesto.h"
#include "insiemefile.h"
#include "qt_gtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

#include <cerrno>
#include <sys/resource.h>
#include <sys/wait.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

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

// What a stop left of an atomic write goes at start-up: only a name with the
// program's mark. A user's file whose name only looks like a leftover stays.
TEST(FileOstili, OnlyLeftoversWithTheProgramsMarkAreRemoved)
{
    const struct {
        const char *nome;
        bool resta;
    } casi[] = {
        {"DefPrnV.sys.~mb13-a1B2c3", false},
        {"X.rsl.~mb13-Zz9Yy8", false},
        {"Y.RSL.~mb13-000000", false},
        {"Doc.pdf.~mb13-q1W2e3", false},
        {"DefPrnV.sys", true},
        {"X.rsl", true},
        {"Finale.rsl.backup", true},
        {"Finale.rsl.2024ok", true},
        {"DefPrnV.sys.a1B2c3", true},
        {"Opzioni.sys.backup", true},
        {"X.rsl.nuovo", true},
        {"X.rsl.~mb13-a1B2c", true},       // five after the mark
        {"X.rsl.~mb13-a1B2c3d", true},     // seven
        {"X.rsl.~mb13-a1B2-3", true},      // not letters or digits
        {"X.rsl~mb13-a1B2c3", true},       // no dot before the mark
        {"X.pro.~mb13-a1B2c3", true},      // a leftover of no file asked for
        {"Altro.sys.~mb13-a1B2c3", true},
    };
    QTemporaryDir dir;
    QStringList attesi;
    for (const auto &c : casi) {
        scrivi(dir.filePath(QString::fromLatin1(c.nome)), "x");
        if (c.resta)
            attesi << QString::fromLatin1(c.nome);
    }
    rimuoviResiduiAtomici(dir.path(), {QStringLiteral("DefPrnV.sys"), QStringLiteral("*.rsl"), QStringLiteral("*.pdf")});
    attesi.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), attesi);
}

// The name a stopped atomic write leaves behind (as the write makes it) is
// one that the clean-up removes, for every kind of file it is asked about.
TEST(FileOstili, WhatAStoppedAtomicWriteLeavesIsRemoved)
{
    QTemporaryDir dir;
    for (const char *nome : {"Opzioni.sys", "Finale.rsl", "prova - Schedina 20261213-0600.pdf"}) {
        QByteArray modello = modelloTemporaneo(dir.filePath(QString::fromUtf8(nome)));
        const int fd = ::mkstemp(modello.data());
        ASSERT_GE(fd, 0) << nome;
        ::close(fd);
    }
    rimuoviResiduiAtomici(dir.path(), {QStringLiteral("Opzioni.sys"), QStringLiteral("*.rsl"), QStringLiteral("*.pdf")});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A write past the file-size limit (ulimit -f) fails with its reason and the
// usual message, in a program that has set itself up as the program does;
// nothing ends it. Each write runs in a child process of its own, which
// alone gets the limit.
TEST(FileOstili, AWritePastTheFileSizeLimitFailsWithItsReason)
{
    QTemporaryDir dir;
    const QByteArray grande(256 * 1024, 'x');
    const QString motivo = motivoErrno(EFBIG);
    const QString database = dir.filePath(QStringLiteral("Ridotto.mdb"));
    {
        Database db;
        ASSERT_TRUE(db.apri(database, true));
        ASSERT_TRUE(db.esegui(QStringLiteral("CREATE TABLE Colonne (Col TEXT)")));
    }
    const struct {
        const char *cosa;
        std::function<bool()> scrivi; // whether it failed as it should
    } casi[] = {
        {"an atomic save",
         [&] {
             const QString m = salvaFileAtomico(dir.filePath(QStringLiteral("Finale.rsl")), grande).messaggio();
             return m.startsWith(QStringLiteral("Impossibile salvare il file ")) && m.contains(motivo);
         }},
        {"a set save",
         [&] {
             const QString m = scriviInsieme(dir.filePath(QStringLiteral("X.salvataggio")),
                                             {{dir.filePath(QStringLiteral("X.pro")), grande}})
                                   .messaggio();
             return m.startsWith(QStringLiteral("Impossibile salvare il file ")) && m.contains(motivo);
         }},
        {"a database write",
         [&] {
             Database db;
             if (!db.apri(database))
                 return false;
             Istruzione ins(db, QStringLiteral("INSERT INTO Colonne (Col) VALUES (?1)"));
             bool ok = true;
             for (int i = 0; ok && i < 64; ++i)
                 ok = ins.lega(1, QString::fromLatin1(grande.left(16 * 1024))).esegui();
             return !ok && (db.ultimoErrore() == QStringLiteral("disco pieno")
                            || db.ultimoErrore() == QStringLiteral("errore del disco"));
         }},
    };
    for (const auto &c : casi) {
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            scrittureOltreIlLimiteFalliscono();
            rlimit limite {};
            ::getrlimit(RLIMIT_FSIZE, &limite);
            limite.rlim_cur = 64 * 1024;
            ::setrlimit(RLIMIT_FSIZE, &limite);
            ::_exit(c.scrivi() ? 0 : 1);
        }
        int stato = 0;
        ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
        EXPECT_TRUE(WIFEXITED(stato)) << c.cosa << ": ended by signal " << (WIFSIGNALED(stato) ? WTERMSIG(stato) : 0);
        EXPECT_EQ(WIFEXITED(stato) ? WEXITSTATUS(stato) : -1, 0) << c.cosa;
    }
    // Nothing of them is left beside the files, and nothing was replaced.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Ridotto.mdb")});
}

// A name that is not UTF-8 comes back from the file system as the bytes it
// is: listed, read, written and removed under the very same name.
TEST(FileOstili, ANameThatIsNotUtf8TravelsAsItsBytes)
{
    const QByteArray nomi[] = {"Caf\xe9.pro", "\xff\xfe.rsl", "Caf\xc3\xa9.pro", "mezzo \xe2\x82.cnd",
                               "\xed\xa0\x80.ntg", "\xc0\xaf.pro"};
    QTemporaryDir dir;
    for (const QByteArray &nome : nomi) {
        const QString s = decodificaNome(nome);
        EXPECT_EQ(codificaNome(s), nome) << nome.toHex().constData();
        const QString p = dir.filePath(s);
        ASSERT_TRUE(salvaFileAtomico(p, "\"dati\"\r\n").ok()) << nome.toHex().constData();
        EXPECT_TRUE(esiste(p));
        const QByteArray vero = QFile::encodeName(dir.path()) + '/' + nome;
        // Qt's own removal of the folder would not see it.
        const auto togli = qScopeGuard([&vero] { ::unlink(vero.constData()); });
        EXPECT_EQ(::access(vero.constData(), F_OK), 0) << nome.toHex().constData();
        EXPECT_EQ(*leggiFile(p), QByteArray("\"dati\"\r\n"));
        EXPECT_TRUE(fileDellaCartella(dir.path()).contains(s)) << nome.toHex().constData();
    }
    // A name that is UTF-8 reads as Qt reads it.
    EXPECT_EQ(decodificaNome("Caf\xc3\xa9"), QStringLiteral("Café"));
    EXPECT_EQ(codificaNome(QStringLiteral("Café")), QByteArray("Caf\xc3\xa9"));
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
    } casi[] = {{registro, set[1]}, {percorsoNuovo(set[0]), set[0]}};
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
// completes that save, whether this version wrote it (its working copies
// carry the mark) or the one before ("X.cln.nuovo").
TEST_F(RegistroOstile, ARecordNamingAFileThisSaveDoesNotWriteIsCompleted)
{
    const QString cln = QDir(cartella).filePath(QStringLiteral("X.cln"));
    const struct {
        const char *cosa;
        QByteArray registro;
        QString nuovo;
    } casi[] = {
        {"this version", "AVANTI ~mb13\r\nSX.pro\r\nNX.cln\r\n", percorsoNuovo(cln)},
        {"the version before", "AVANTI\r\nSX.pro\r\nNX.cln\r\n", cln + QStringLiteral(".nuovo")},
    };
    for (const auto &c : casi) {
        QFile::remove(cln);
        scrivi(c.nuovo, "colonne");
        scrivi(registro, c.registro);
        ASSERT_TRUE(scriviInsieme(registro, {{set[0], "ancora"}}, operazioniFileReali(), {set[1], cln}).ok()) << c.cosa;
        EXPECT_EQ(contenuto(cln), QByteArray("colonne")) << c.cosa;
        EXPECT_EQ(contenuto(set[0]), QByteArray("ancora")) << c.cosa;
        EXPECT_FALSE(QFileInfo::exists(c.nuovo)) << c.cosa;
    }
}

// A record taken back by the version before puts its old files back from
// "X.pro.vecchio"; one of this version never touches a file of that name.
TEST_F(RegistroOstile, OnlyARecordOfTheVersionBeforeUsesUnmarkedWorkingCopies)
{
    const QString vecchio = set[0] + QStringLiteral(".vecchio");
    const struct {
        const char *cosa;
        QByteArray registro;
        QByteArray pro; // X.pro after the completion
        bool restaVecchio;
    } casi[] = {
        {"the version before", "INDIETRO\r\nSX.pro\r\n", "il vecchio .pro", false},
        {"this version", "INDIETRO ~mb13\r\nSX.pro\r\n", "vecchio .pro", true},
    };
    for (const auto &c : casi) {
        scrivi(set[0], "vecchio .pro");
        scrivi(vecchio, "il vecchio .pro");
        scrivi(registro, c.registro);
        ASSERT_TRUE(completaInsieme(registro, set).ok()) << c.cosa;
        EXPECT_EQ(contenuto(set[0]), c.pro) << c.cosa;
        EXPECT_EQ(QFileInfo::exists(vecchio), c.restaVecchio) << c.cosa;
        EXPECT_FALSE(QFileInfo::exists(registro)) << c.cosa;
    }
}

// Without a record, only working copies with the program's mark are a
// save's: a user's files named like the pieces of a save stay as they are.
TEST_F(RegistroOstile, WithoutARecordOnlyMarkedPiecesAreTouched)
{
    const QString copia = QDir(cartella).filePath(QStringLiteral("Copia.pro"));
    const QString y = QDir(cartella).filePath(QStringLiteral("Y.pro"));
    const struct {
        QString nome;
        QByteArray dati;
        bool resta;
    } casi[] = {
        {set[0] + QStringLiteral(".vecchio"), "dell'utente 1", true},
        {set[1] + QStringLiteral(".nuovo"), "dell'utente 2", true},
        {copia + QStringLiteral(".vecchio"), "dell'utente 3", true},
        {percorsoNuovo(set[0]), "resto di un salvataggio", false},
        {percorsoVecchio(set[1]), "resto di un salvataggio", false},
        {percorsoNuovo(registro), "resto di un registro", false},
    };
    for (const auto &c : casi)
        scrivi(c.nome, c.dati);
    // An old file set aside alone, under the mark, takes its place again.
    scrivi(percorsoVecchio(y), "il vecchio Y");

    EXPECT_TRUE(completaInsieme(registro, set).ok());
    EXPECT_TRUE(completaInsieme(QDir(cartella).filePath(QStringLiteral("Copia.salvataggio")), {copia}).ok());
    EXPECT_TRUE(completaInsieme(QDir(cartella).filePath(QStringLiteral("Y.salvataggio")), {y}).ok());

    for (const auto &c : casi) {
        EXPECT_EQ(QFileInfo::exists(c.nome), c.resta) << c.nome.toStdString();
        if (c.resta)
            EXPECT_EQ(contenuto(c.nome), c.dati) << c.nome.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(copia));
    EXPECT_EQ(contenuto(y), QByteArray("il vecchio Y"));
    nienteToccato("look-alikes");
}

// A hard link planted where a working copy goes (the record's or a file's),
// beside a due record that keeps it from being tidied away first, is
// replaced, never written through: the file it shares its content with,
// elsewhere, keeps it.
TEST_F(RegistroOstile, AHardLinkWhereAWorkingCopyGoesIsNotWrittenThrough)
{
    for (const QString &lavoro : {percorsoNuovo(registro), percorsoNuovo(set[0])}) {
        QFile::remove(lavoro);
        scrivi(registro, "AVANTI ~mb13\r\nSX.cnd\r\n");
        ASSERT_EQ(::link(QFile::encodeName(vittima).constData(), QFile::encodeName(lavoro).constData()), 0);
        ASSERT_TRUE(scriviInsieme(registro, {{set[0], "nuovo .pro"}, {set[1], "nuovo .cnd"}}).ok());
        EXPECT_EQ(contenuto(vittima), QByteArray("dati dell'utente")) << lavoro.toStdString();
        EXPECT_EQ(contenuto(set[0]), QByteArray("nuovo .pro"));
        EXPECT_EQ(QFileInfo(vittima).size(), qint64(sizeof "dati dell'utente" - 1));
    }
}

} // namespace
