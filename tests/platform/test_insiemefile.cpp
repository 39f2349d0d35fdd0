// The file layer of a set save tells a failure by its real cause.

#include "filetesto.h"
#include "insiemefile.h"
#include "qt_gtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace mb13;

namespace {

TEST(InsiemeFile, AFullDiskIsToldByName)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(scriviDescrittore(fd, QByteArray(70000, 'x'), true), QString::fromLocal8Bit(std::strerror(ENOSPC)));
    ::close(fd);
}

// A working copy is created anew where a file or a link stood; a socket,
// a FIFO or a device standing there is nothing a save made: the save fails
// and leaves it.
TEST(InsiemeFile, ASpecialFileInTheWayIsLeftAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString p = dir.filePath(QStringLiteral("S.pro.nuovo"));
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un indirizzo {};
    indirizzo.sun_family = AF_UNIX;
    const QByteArray nome = QFile::encodeName(p);
    ASSERT_LT(size_t(nome.size()), sizeof indirizzo.sun_path);
    std::memcpy(indirizzo.sun_path, nome.constData(), size_t(nome.size()));
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr *>(&indirizzo), sizeof indirizzo), 0);
    OperazioniFile op;
    const Esito e = op.scrivi(p, "dati");
    ::close(s);
    EXPECT_EQ(e.messaggio(), QStringLiteral("non è un file regolare"));
    struct stat st {};
    ASSERT_EQ(::lstat(nome.constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
}

TEST(InsiemeFile, AFullDiskDuringASetSaveNamesTheFileAndKeepsTheOldOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath(QStringLiteral("S.pro"));
    ASSERT_TRUE(scriviInsieme(dir.filePath(QStringLiteral("S.salvataggio")), {{a, "vecchio"}}).ok());

    // Every write fails as on a full disk.
    struct Piena : OperazioniFile {
        Esito scrivi(const QString &, const QByteArray &) override
        {
            return Esito::fallito(QString::fromLocal8Bit(std::strerror(ENOSPC)));
        }
    } piena;
    const Esito e = scriviInsieme(dir.filePath(QStringLiteral("S.salvataggio")), {{a, "nuovo"}}, piena);
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(e.messaggio(), QStringLiteral("Impossibile salvare il file %1 (%2)")
                                 .arg(QDir::toNativeSeparators(a), QString::fromLocal8Bit(std::strerror(ENOSPC))));
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("vecchio"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("S.pro")});
}

} // namespace
