/*
 * Exercises the menu command that adds an archive column, from the menu down to the stored file.
 * In the first test, an empty shipped database is placed in the temporary folder, and each modal
 * dialog is answered by the fixture's `risposta` callback. That callback dispatches on the
 * dialog's type: it presses New in the archive window, then fills and confirms the record editor
 * that opens. The second test covers a corrupt file: only a message appears, and the file is left
 * untouched.
 */
#include "../finestre/ambiente.h"
#include "archivio.h"
#include "frmarchivio.h"
#include "frmrecord.h"
#include "qt_gtest.h"
#include "stadi_comandi.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace mb13::test {
namespace {

using ComandoArchivio = FinestraConCartella;

TEST_F(ComandoArchivio, ApreLArchivioVuotoEAggiungeUnaColonna)
{
    creaDatabaseSpedito(cartella.path(), QStringLiteral("ColVin13.mdb"));
    QString titolo;
    // Called once per modal dialog. The editor opens inside cmdNuova_Click, so by the time the row
    // count is checked the editor has already confirmed and the grid has been reloaded with one
    // row.
    risposta = [&](QDialog &d) {
        if (auto *a = qobject_cast<frmARCHIVIO *>(&d)) {
            titolo = a->windowTitle();
            a->cmdNuova_Click();
            EXPECT_EQ(a->modello->rowCount(), 1);
        } else if (auto *e = qobject_cast<frmRECORD *>(&d)) {
            // Box 0 holds the season, box 1 the contest, boxes 2 to 14 the 13 signs and box 16 the
            // Post answer.
            e->txtPro[0]->setText(QStringLiteral("2025-2026"));
            e->txtPro[1]->setText(QStringLiteral("12"));
            for (int k = 2; k <= 14; ++k)
                e->txtPro[std::size_t(k)]->setText(QStringLiteral("2"));
            e->txtPro[16]->setText(QStringLiteral("No"));
            e->cmdOK_Click();
        }
    };
    ASSERT_TRUE(finestra->azione(Voce::mnuAggiungiCol)->isEnabled());
    finestra->azione(Voce::mnuAggiungiCol)->trigger();
    EXPECT_EQ(modali, (std::vector<QString>{QStringLiteral("frmARCHIVIO"), QStringLiteral("frmRECORD")}));
    EXPECT_EQ(titolo, QStringLiteral("MIRALBENTO 13 - Archivio Colonne Vincenti   ( 0 )"));
    ArchivioColonne a;
    ASSERT_TRUE(a.apri(percorsoArchivio(cartella.path())).ok());
    const auto righe = a.leggi();
    ASSERT_TRUE(righe.ok());
    ASSERT_EQ(righe->size(), 1u);
    // All 13 signs are "2", so the stored S2 measure counts 13.
    EXPECT_EQ(righe->record(0).misure.S2, 13);
}

TEST_F(ComandoArchivio, UnArchivioDanneggiatoDaUnMessaggioELaFinestraNonSiApre)
{
    QFile f(QDir(cartella.path()).filePath(QStringLiteral("ColVin13.mdb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 2048 bytes of 'z' cannot be read as a database, so opening the archive must fail.
    f.write(QByteArray(2048, 'z'));
    f.close();
    dialoghi.risposta(Risposta::OK);
    finestra->azione(Voce::mnuAggiungiCol)->trigger();
    EXPECT_TRUE(modali.empty());
    ASSERT_FALSE(dialoghi.chiamate().empty());
    EXPECT_TRUE(dialoghi.ultima().testo.contains(QStringLiteral("ColVin13.mdb")));
    EXPECT_EQ(dialoghi.ultima().titolo, QStringLiteral("MIRALBENTO 13"));
    // The size is unchanged, so the failed open neither rewrote nor truncated the file.
    EXPECT_EQ(f.size(), 2048);
}

} // namespace
} // namespace mb13::test
