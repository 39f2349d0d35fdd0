// The data file read as it comes from the disk: it gives what the reader of
// a whole content gives, wherever the blocks split a line, and refuses what
// that reader refuses, without hanging.

#include "filetesto.h"
#include "lettorefile.h"
#include "qt_gtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

using namespace mb13;

namespace {

void scrivi(const QString &percorso, const QByteArray &dati, QIODevice::OpenMode modo = QIODevice::Truncate)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | modo));
    ASSERT_EQ(f.write(dati), dati.size());
}

// `n` quoted columns, CR LF ended.
QByteArray colonne(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += "\"" + QByteArray::number(1000000000000LL + i) + "\"\r\n";
    return b;
}

struct CasoContenuto {
    const char *nome;
    QByteArray dati;
};

// A line end split by the first block: "\r" its last byte, "\n" the next one's first.
QByteArray rigaDivisa()
{
    QByteArray b(65535 - 2, 'x');
    b.prepend('"');
    b += "\"\r\n\"dopo\"\r\n";
    return b;
}

std::vector<CasoContenuto> contenuti()
{
    return {
        {"empty", QByteArray()},
        {"two texts", "\"a\"\r\n\"b\"\r\n"},
        {"no final line end", "\"a\"\r\n12.5"},
        {"LF only", "\"a\"\n\"b\"\n"},
        {"trailing empty lines", "\"a\"\r\n\r\n\n\r\n"},
        {"empty lines between", "\"a\"\r\n\r\n\"b\"\r\n"},
        {"a line end split between blocks", rigaDivisa()},
        {"a line longer than three blocks", "\"" + QByteArray(200000, 'y') + "\"\r\n\"z\"\r\n"},
        {"a hundred thousand columns", colonne(100000)},
        {"trailing empty lines past a block", "\"a\"\r\n" + QByteArray("\r\n").repeated(70000)},
        {"empty lines past a block before a value", "\"a\"\r\n" + QByteArray("\r\n").repeated(70000) + "\"b\"\r\n"},
    };
}

// Each value in turn and, before each, whether only empty lines are left.
template <class Lettore>
std::vector<std::pair<bool, QByteArray>> letture(Lettore &l)
{
    std::vector<std::pair<bool, QByteArray>> v;
    for (;;) {
        const bool finito = l.finito();
        const auto r = l.prossimoGrezzo();
        v.push_back({finito, r ? r->toByteArray() : QByteArray("<none>")});
        if (!r)
            return v;
    }
}

TEST(LettoreFile, GivesWhatTheReaderOfTheWholeContentGives)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("Sistema.ntg"));
    for (const CasoContenuto &c : contenuti()) {
        scrivi(p, c.dati);
        LettoreDati intero(c.dati);
        LettoreFile file(p, c.dati.size());
        ASSERT_TRUE(file.esito().ok()) << c.nome;
        EXPECT_EQ(letture(file), letture(intero)) << c.nome;
        EXPECT_TRUE(file.esito().ok()) << c.nome;
    }
}

TEST(LettoreFile, RefusesWhatIsNoRegularFileOrTooLargeWithoutHanging)
{
    QTemporaryDir dir;
    struct Caso {
        const char *nome;
        std::function<void(const QString &)> prepara;
        const char *causa;
    };
    const Caso casi[] = {
        {"a link to /dev/zero", [](const QString &p) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p)); },
         "non è un file regolare"},
        {"a FIFO", [](const QString &p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
         "non è un file regolare"},
        {"a folder", [](const QString &p) { ASSERT_TRUE(QDir().mkpath(p)); }, "("},
        {"larger than its bound", [](const QString &p) { scrivi(p, colonne(100)); }, "è più grande"},
        {"missing", [](const QString &) {}, "("},
    };
    int k = 0;
    for (const Caso &c : casi) {
        const QString p = dir.filePath(QStringLiteral("Caso%1.cln").arg(++k));
        c.prepara(p);
        LettoreFile l(p, 1000);
        ASSERT_FALSE(l.esito().ok()) << c.nome;
        EXPECT_TRUE(l.esito().messaggio().contains(QDir::toNativeSeparators(p))) << c.nome;
        EXPECT_TRUE(l.esito().messaggio().contains(QString::fromUtf8(c.causa)))
            << c.nome << ": " << l.esito().messaggio().toStdString();
        EXPECT_FALSE(l.prossimoGrezzo()) << c.nome;
        EXPECT_TRUE(l.finito()) << c.nome;
    }
}

// The size at the open is no promise: a file that grows past the bound while
// it is read is refused all the same.
TEST(LettoreFile, TheBoundHoldsWhileTheFileGrows)
{
    QTemporaryDir dir;
    const QString p = dir.filePath(QStringLiteral("Sistema.cln"));
    const QByteArray dati = colonne(10000);
    scrivi(p, dati);
    LettoreFile l(p, dati.size());
    ASSERT_TRUE(l.esito().ok());
    scrivi(p, dati, QIODevice::Append);
    int valori = 0;
    while (l.prossimoGrezzo())
        ++valori;
    EXPECT_LT(valori, 2 * 10000);
    ASSERT_FALSE(l.esito().ok());
    EXPECT_TRUE(l.esito().messaggio().contains(QStringLiteral("è più grande"))) << l.esito().messaggio().toStdString();
}

} // namespace
