#pragma once
// A reduced system and the merged columns' work database, as the coupons and
// the dictation need them. Header only: it uses the logic above the platform,
// which the test programs that include it link.

#include "barrastato.h"
#include "database.h"
#include "modulo1.h"
#include "schema.h"
#include "sistema.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

namespace mb13::test {

// These reduced columns, not merged, with the status bar's counts.
inline void colonneRidotte(const QStringList &colonne)
{
    Modulo1 &m = m1();
    m.ColRid.svuota();
    for (const QString &c : colonne)
        m.ColRid.aggiungi(c.toLatin1().constData());
    m.NumColAccorpate = 0;
    AggiornaBarraStato();
}

// n columns, column i all of one sign chosen by i.
inline QStringList colonneDiUnSegno(int n)
{
    QStringList c;
    for (int i = 1; i <= n; ++i)
        c << QString(13, QLatin1Char("1X2"[i % 3]));
    return c;
}

// "Accorpa.mdb" in `cartella` holding these records (cells separated by blanks).
inline void scriviAccorpa(const QString &cartella, const QStringList &record)
{
    creaDatabaseSpedito(cartella, QStringLiteral("Accorpa.mdb"));
    Database db;
    ASSERT_TRUE(db.apri(QDir(cartella).filePath(QStringLiteral("Accorpa.mdb"))));
    Istruzione ins(db, QStringLiteral("INSERT INTO Colonne VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (const QString &r : record) {
        const QStringList celle = r.split(QLatin1Char(' '));
        ASSERT_EQ(celle.size(), 13);
        for (int k = 0; k < 13; ++k)
            ins.lega(k + 1, celle[k]);
        ASSERT_TRUE(ins.esegui());
    }
}

// A merged system: the records above and, behind them, twice as many
// reduced columns; NumColAccorpate as given (the records by default).
inline void sistemaAccorpato(const QString &cartella, const QStringList &record, int numero = -1)
{
    scriviAccorpa(cartella, record);
    colonneRidotte(colonneDiUnSegno(int(record.size()) * 2));
    m1().NumColAccorpate = numero < 0 ? std::int32_t(record.size()) : numero;
    AggiornaBarraStato();
}

} // namespace mb13::test
