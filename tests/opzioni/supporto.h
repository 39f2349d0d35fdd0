#pragma once
// A program folder of its own for every test, and the bytes of data files.

#include "filetesto.h"
#include "interfaccia_prova.h"
#include "modulo1.h"
#include "sistema.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mb13::test {

class CartellaProgramma : public CartellaSistema {
protected:
    void SetUp() override
    {
        CartellaSistema::SetUp();
        m1().FileOpzioni = QDir(cartella.path()).filePath(QStringLiteral("Opzioni.sys"));
        m1().FileSquadre = QDir(cartella.path()).filePath(QStringLiteral("Squadre.sys"));
    }
    void TearDown() override { test::reimposta(); }

    static QByteArray contenuto(const QString &percorso)
    {
        QFile f(percorso);
        if (!f.open(QIODevice::ReadOnly))
            return "<assente>";
        return f.readAll();
    }
    static void scrivi(const QString &percorso, const QByteArray &dati)
    {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(dati), dati.size());
    }
    // One quoted Windows-1252 line per value, CR LF.
    static QByteArray righe(const QStringList &valori)
    {
        QByteArray b;
        for (const QString &v : valori)
            b += '"' + cp1252::codifica(v) + "\"\r\n";
        return b;
    }
    // A path in a folder that does not exist: writing there fails.
    QString percorsoImpossibile(const QString &nome) const
    {
        return QDir(cartella.path()).filePath(QStringLiteral("manca/") + nome);
    }
};

} // namespace mb13::test
