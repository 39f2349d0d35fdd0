/*
 * Gives each archive test its own temporary folder, pointed to as the application folder, with a
 * fixed date and printer name set and the archive opened before the test body runs. aggiungi
 * inserts one record and returns its key, and righe reads all rows back.
 */
#pragma once
// An archive made from the shipped schema in a folder of the test's own.

#include "archivio.h"
#include "sistema.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mb13::test {

class ArchivioDiProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        statoDiProva(QDate(2026, 12, 12), [] { return QStringLiteral("Stampante di prova"); });
        ASSERT_TRUE(cartella.isValid());
        m1().CartellaApp = cartella.path();
        creaDatabaseSpedito(cartella.path(), QStringLiteral("ColVin13.mdb"));
        ASSERT_TRUE(archivio.apri(percorsoArchivio(cartella.path())).ok());
    }

    qint64 aggiungi(const char *anno, const char *conc, const char *colonna, const char *serie = "ABC",
                    const char *post = "No")
    {
        const auto k = archivio.inserisci(recordArchivio(QString::fromLatin1(anno), QString::fromLatin1(conc),
                                                         colonna, QString::fromLatin1(serie),
                                                         QString::fromLatin1(post)));
        EXPECT_TRUE(k.ok()) << k.esito().messaggio().toStdString();
        // A failed insert is reported without stopping the test and yields key 0.
        return k ? *k : 0;
    }
    std::vector<RigaArchivio> righe()
    {
        const auto r = archivio.leggi();
        EXPECT_TRUE(r.ok()) << r.esito().messaggio().toStdString();
        std::vector<RigaArchivio> v;
        // On a failed read the loop is skipped and the list comes back empty.
        for (std::size_t i = 0; r && i < r->size(); ++i)
            v.push_back(r->riga(i));
        return v;
    }

    QTemporaryDir cartella;
    ArchivioColonne archivio;
};

} // namespace mb13::test
