// A database of the program folder without its table: the windows that need
// it refuse to open, with a message naming it, instead of failing inside.

#include "ambiente.h"
#include "frmmiralbento.h"
#include "qt_gtest.h"

#include <QDir>
#include <QFile>

using namespace mb13;
using namespace mb13::test;

namespace {

using DatabaseVuoto = FinestraConComandi;

// Each case writes a 0-byte file under the database's name, runs the command that needs it, and
// expects exactly one exclamation message naming the file's native path, no child window with that
// name and no modal window.
TEST_F(DatabaseVuoto, TheWindowsThatNeedItRefuseToOpen)
{
    // CartellaApp points the program at the temporary folder where the empty files are made.
    m1().CartellaApp = cartella.path();
    const struct {
        Voce comando;
        const char *database;
        const char *finestra;
    } casi[] = {{Voce::mnuElabora, "Ridotto.mdb", "frmELABORA"}, {Voce::mnuAccorpa, "Accorpa.mdb", "frmACCORPA"}};
    for (const auto &c : casi) {
        const QString p = QDir(cartella.path()).filePath(QString::fromLatin1(c.database));
        QFile vuoto(p);
        ASSERT_TRUE(vuoto.open(QIODevice::WriteOnly)); // 0 bytes
        vuoto.close();
        // Clears the calls of the previous case, so the size check counts only this case's
        // message.
        dialoghi.azzera();
        dialoghi.risposta(Risposta::OK);
        finestra->comandi().esegui(c.comando);
        ASSERT_EQ(dialoghi.chiamate().size(), 1u) << c.database;
        EXPECT_EQ(dialoghi.ultima().testo, QStringLiteral("Impossibile usare il database ")
                                               + QDir::toNativeSeparators(p)
                                               + QStringLiteral(" (manca la tabella Colonne). Le finestre che lo "
                                                                "usano non si apriranno."));
        EXPECT_EQ(dialoghi.ultima().icona, Icona::Esclamazione);
        EXPECT_EQ(finestra->findChild<QWidget *>(QString::fromLatin1(c.finestra)), nullptr) << c.finestra;
        EXPECT_TRUE(modali.empty());
    }
}

} // namespace
