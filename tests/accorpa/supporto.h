#pragma once
// A program folder holding an empty "Accorpa.mdb" made from the shipped
// schema, and a current system in the reduced stage with the given columns.

#include "accorpa.h"
#include "barrastato.h"
#include "database.h"
#include "filetesto.h"
#include "interfaccia_prova.h"
#include "modulo1.h"
#include "qt_gtest.h"
#include "schema.h"
#include "sistema.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mb13::test {

// Records as text: cells joined by blanks, "1X 1 1 1 1 1 1 1 1 1 1 1 1".
inline QString testoRecord(const RecordAccorpato &r)
{
    QStringList celle;
    for (int k = 1; k <= kSegniColonna; ++k)
        celle << r.testoCella(k);
    return celle.join(QLatin1Char(' '));
}

inline QStringList testiRecord(const std::vector<RecordAccorpato> &righe)
{
    QStringList t;
    for (const auto &r : righe)
        t << testoRecord(r);
    return t;
}

inline void creaAccorpa(const QString &cartella)
{
    creaDatabaseSpedito(cartella, QStringLiteral("Accorpa.mdb"));
}

// The reduced stage as a confirmed reduction leaves it, for a named system.
inline void preparaRidotto(const QStringList &colonne, std::int32_t numColInt = 1594323)
{
    Modulo1 &m = m1();
    m.NomeSistema = QStringLiteral("Prova");
    aggiornaDidascalia();
    m.Quote = 1;
    m.Opzioni[2] = QStringLiteral("0.5");
    m.ColInt.ridimensiona(numColInt);
    m.ColRid.svuota();
    for (const QString &c : colonne) {
        const QByteArray b = c.toLatin1();
        EXPECT_EQ(b.size(), kSegniColonna) << c.toStdString();
        m.ColRid.aggiungi(b.constData());
    }
    m.NumColAccorpate = 0;
    test::ui().comandi.applica(Evento::RiduzioneConferma);
    AggiornaBarraStato();
}

// Rows already in the table, as a previous merge would have left them.
inline void riempiAccorpa(const QString &percorso, int righe)
{
    Database db;
    ASSERT_TRUE(db.apri(percorso));
    Istruzione ins(db, QStringLiteral("INSERT INTO Colonne VALUES ('2','2','2','2','2','2','2','2','2','2','2','2','2')"));
    for (int i = 0; i < righe; ++i)
        ASSERT_TRUE(ins.esegui());
}

class CartellaAccorpa : public CartellaSistema {
protected:
    void SetUp() override
    {
        CartellaSistema::SetUp();
        creaAccorpa(cartella.path());
        AzzeraPronostico();
    }
    QString percorso() const { return QDir(cartella.path()).filePath(QStringLiteral("Accorpa.mdb")); }
    QStringList records() const
    {
        const auto r = LeggiAccorpa(percorso());
        EXPECT_TRUE(r.ok()) << r.esito().messaggio().toStdString();
        return r ? testiRecord(*r) : QStringList();
    }
};

} // namespace mb13::test
