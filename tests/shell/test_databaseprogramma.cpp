#include "database.h"
#include "databaseprogramma.h"
#include "filetesto.h"
#include "qt_gtest.h"
#include "schema.h"
#include "sistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mb13;

namespace {

const QStringList kNomi{QStringLiteral("ColVin13.mdb"), QStringLiteral("Export.mdb"), QStringLiteral("Ridotto.mdb"),
                        QStringLiteral("Accorpa.mdb")};
const QStringList kTemp{QStringLiteral("ColVinTEMP.mdb"), QStringLiteral("ExportTEMP.mdb"),
                        QStringLiteral("RidottoTEMP.mdb"), QStringLiteral("AccorpaTEMP.mdb")};

QByteArray contenuto(const QString &percorso)
{
    return leggiFile(percorso).value_or(QByteArray());
}

void scriviFile(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(dati), dati.size());
}

// A program folder with the four databases made from the shipped schema.
class CartellaProgramma : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        for (const QString &nome : kNomi)
            test::creaDatabaseSpedito(dir_.path(), nome);
    }

    QString percorso(const QString &nome) const { return QDir(dir_.path()).filePath(nome); }

    // Appends n reduced columns, then deletes every other one, so that the
    // file has free pages and the survivors are not in text order.
    QStringList riempiRidotto(int n)
    {
        Database db;
        EXPECT_TRUE(db.apri(percorso(QStringLiteral("Ridotto.mdb"))));
        {
            Transazione t(db);
            Istruzione ins(db, QStringLiteral("INSERT INTO Colonne (Col) VALUES (?1)"));
            const char segni[] = "1X2";
            for (int i = 0; i < n; ++i) {
                QString col;
                for (int k = 0, v = (i * 7919) % 1594323; k < 13; ++k, v /= 3)
                    col += QLatin1Char(segni[v % 3]);
                EXPECT_TRUE(ins.lega(1, col).esegui());
            }
            EXPECT_TRUE(t.conferma());
        }
        EXPECT_TRUE(db.esegui(QStringLiteral("DELETE FROM Colonne WHERE rowid % 2 = 0")));
        return leggiRidotto(db);
    }

    static QStringList leggiRidotto(Database &db)
    {
        QStringList l;
        Istruzione q(db, QStringLiteral("SELECT Col FROM Colonne ORDER BY rowid"));
        while (q.passo())
            l << q.testo(0);
        return l;
    }

    QStringList leggiRidotto()
    {
        Database db;
        EXPECT_TRUE(db.apri(percorso(QStringLiteral("Ridotto.mdb"))));
        return leggiRidotto(db);
    }

    void nessunTemp()
    {
        for (const QString &t : kTemp)
            EXPECT_FALSE(QFileInfo::exists(percorso(t))) << t.toStdString();
    }

    QTemporaryDir dir_;
};

TEST_F(CartellaProgramma, CompactsTheFourDatabasesInOrderKeepingEveryRow)
{
    const QStringList attese = riempiRidotto(30000);
    const qint64 prima = QFileInfo(percorso(QStringLiteral("Ridotto.mdb"))).size();
    {
        Database db;
        ASSERT_TRUE(db.apri(percorso(QStringLiteral("ColVin13.mdb"))));
        Istruzione ins(db, QStringLiteral("INSERT INTO ColonneVincenti (Anno, Conc, Segno1, Serie) VALUES (?1, ?2, ?3, ?4)"));
        ASSERT_TRUE(ins.lega(1, QStringLiteral("2002-2003")).lega(2, 7).lega(3, QStringLiteral("X"))
                        .lega(4, QStringLiteral("ABC")).esegui());
    }

    const auto esiti = ControllaDatabase(dir_.path());
    ASSERT_EQ(esiti.size(), 4u);
    for (size_t i = 0; i < esiti.size(); ++i) {
        EXPECT_EQ(esiti[i].nome, kNomi[int(i)]);
        EXPECT_EQ(esiti[i].percorso, percorso(kNomi[int(i)]));
        EXPECT_EQ(esiti[i].esito.stato, EsitoCompattazione::Compattato) << esiti[i].esito.errore.toStdString();
        EXPECT_FALSE(avvisoDatabase(esiti[i]).has_value());
    }
    nessunTemp();
    EXPECT_LT(QFileInfo(percorso(QStringLiteral("Ridotto.mdb"))).size(), prima);
    EXPECT_EQ(leggiRidotto(), attese);

    Database db;
    ASSERT_TRUE(db.apri(percorso(QStringLiteral("ColVin13.mdb"))));
    Istruzione q(db, QStringLiteral("SELECT * FROM ColonneVincenti"));
    ASSERT_TRUE(q.passo());
    EXPECT_EQ(q.colonne(), 32);
    EXPECT_EQ(q.testo(0), QStringLiteral("2002-2003"));
    EXPECT_EQ(q.intero(1), 7);
    EXPECT_EQ(q.testo(2), QStringLiteral("X"));
    EXPECT_EQ(q.testo(15), QStringLiteral("ABC"));
    EXPECT_FALSE(q.passo());
}

TEST_F(CartellaProgramma, LeftoverTemporaryCopiesAreRemovedFirst)
{
    const QStringList attese = riempiRidotto(100);
    scriviFile(percorso(QStringLiteral("RidottoTEMP.mdb")), QByteArray("resto di una compattazione interrotta"));
    // A leftover that is itself a database must not be taken for the result.
    ASSERT_TRUE(QFile::copy(percorso(QStringLiteral("Export.mdb")), percorso(QStringLiteral("ColVinTEMP.mdb"))));

    const auto esiti = ControllaDatabase(dir_.path());
    ASSERT_EQ(esiti.size(), 4u);
    for (const auto &e : esiti)
        EXPECT_EQ(e.esito.stato, EsitoCompattazione::Compattato) << e.nome.toStdString() << ": "
                                                                 << e.esito.errore.toStdString();
    nessunTemp();
    EXPECT_EQ(leggiRidotto(), attese);
    Database db;
    ASSERT_TRUE(db.apri(percorso(QStringLiteral("ColVin13.mdb"))));
    Istruzione q(db, QStringLiteral("SELECT count(*) FROM ColonneVincenti"));
    EXPECT_TRUE(q.passo());
}

TEST_F(CartellaProgramma, MissingDatabaseStopsTheProgramAndIsNeverCreated)
{
    ASSERT_TRUE(QFile::remove(percorso(QStringLiteral("Ridotto.mdb"))));
    const QByteArray accorpa = contenuto(percorso(QStringLiteral("Accorpa.mdb")));

    const auto esiti = ControllaDatabase(dir_.path());
    ASSERT_EQ(esiti.size(), 3u);
    EXPECT_EQ(esiti[0].esito.stato, EsitoCompattazione::Compattato);
    EXPECT_EQ(esiti[1].esito.stato, EsitoCompattazione::Compattato);
    EXPECT_EQ(esiti[2].nome, QStringLiteral("Ridotto.mdb"));
    EXPECT_EQ(esiti[2].esito.stato, EsitoCompattazione::Mancante);
    EXPECT_FALSE(QFileInfo::exists(percorso(QStringLiteral("Ridotto.mdb"))));
    nessunTemp();
    EXPECT_EQ(contenuto(percorso(QStringLiteral("Accorpa.mdb"))), accorpa);

    const auto avviso = avvisoDatabase(esiti[2]);
    ASSERT_TRUE(avviso.has_value());
    EXPECT_EQ(avviso->testo, QStringLiteral("Impossibile trovare il database ")
                                 + QDir::toNativeSeparators(percorso(QStringLiteral("Ridotto.mdb")))
                                 + QStringLiteral(". Il programma verrà chiuso."));
    EXPECT_EQ(avviso->icona, Icona::Critica);
    EXPECT_TRUE(avviso->chiudiProgramma);
}

TEST_F(CartellaProgramma, DamagedDatabaseIsKeptByteForByteAndTheOthersGoOn)
{
    QByteArray spazzatura;
    for (int i = 0; i < 9000; ++i)
        spazzatura.append(char((i * 131 + 7) % 251));
    scriviFile(percorso(QStringLiteral("Export.mdb")), spazzatura);
    const QStringList attese = riempiRidotto(50);

    const auto esiti = ControllaDatabase(dir_.path());
    ASSERT_EQ(esiti.size(), 4u);
    EXPECT_EQ(esiti[0].esito.stato, EsitoCompattazione::Compattato);
    EXPECT_EQ(esiti[1].esito.stato, EsitoCompattazione::Fallito);
    EXPECT_FALSE(esiti[1].esito.errore.isEmpty());
    EXPECT_EQ(esiti[2].esito.stato, EsitoCompattazione::Compattato);
    EXPECT_EQ(esiti[3].esito.stato, EsitoCompattazione::Compattato);
    EXPECT_EQ(contenuto(percorso(QStringLiteral("Export.mdb"))), spazzatura);
    nessunTemp();
    EXPECT_EQ(leggiRidotto(), attese);

    const auto avviso = avvisoDatabase(esiti[1]);
    ASSERT_TRUE(avviso.has_value());
    EXPECT_EQ(avviso->icona, Icona::Esclamazione);
    EXPECT_FALSE(avviso->chiudiProgramma);
    EXPECT_TRUE(avviso->testo.contains(QDir::toNativeSeparators(percorso(QStringLiteral("Export.mdb")))));
    EXPECT_TRUE(avviso->testo.contains(esiti[1].esito.errore));
}

} // namespace
