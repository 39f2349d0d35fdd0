#pragma once
// The system fixture the tests share: a fresh shared state with a fixed date
// and printer, over a program folder of the test's own, and the program's
// databases made from the shipped schema.

#include "filetesto.h"
#include "interfaccia_prova.h"
#include "modulo1.h"
#include "schema.h"

#include <QDate>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace mb13::test {

inline QString schemaSpedito()
{
    const auto schema = leggiFile(QDir(QStringLiteral(MB13_DATA_DIR)).filePath(QStringLiteral("schema.sql")));
    EXPECT_TRUE(schema.ok());
    return schema ? QString::fromUtf8(*schema) : QString();
}

// The database `nome` of the shipped schema, created in `cartella`.
inline void creaDatabaseSpedito(const QString &cartella, const QString &nome)
{
    const auto sezione = sezioneSchema(schemaSpedito(), nome);
    ASSERT_TRUE(sezione.has_value()) << nome.toStdString();
    const Esito creato = creaDatabase(QDir(cartella).filePath(nome), *sezione);
    ASSERT_TRUE(creato.ok()) << creato.messaggio().toStdString();
}

// The four databases of the program folder, as the shipped schema makes them.
inline void creaDatabasiSpediti(const QString &cartella)
{
    for (const char *n : {"ColVin13.mdb", "Export.mdb", "Ridotto.mdb", "Accorpa.mdb"})
        creaDatabaseSpedito(cartella, QString::fromLatin1(n));
}

// The shared state as a test starts from it: reset, with a fixed date and
// printer name, so that nothing depends on the machine.
inline void statoDiProva(QDate oggi, std::function<QString()> stampante)
{
    test::reimposta();
    m1().oggi = [oggi] { return oggi; };
    m1().nomeStampante = std::move(stampante);
}

// A test with a program folder of its own and a fresh shared state over it.
class CartellaSistema : public ::testing::Test {
protected:
    explicit CartellaSistema(QDate oggi = QDate(2026, 12, 12),
                             QString stampante = QStringLiteral("Stampante di prova"))
        : oggi_(oggi), stampante_(std::move(stampante))
    {
    }
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        statoDiProva(oggi_, [s = stampante_] { return s; });
        m1().CartellaApp = cartella.path();
    }
    QString percorsoCartella(const QString &nome) const { return QDir(cartella.path()).filePath(nome); }

    QTemporaryDir cartella;

private:
    QDate oggi_;
    QString stampante_;
};

} // namespace mb13::test
