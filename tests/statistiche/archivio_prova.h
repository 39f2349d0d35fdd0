#pragma once
// A small archive of winning columns for the statistics' tests: records of
// several seasons, kinds and completeness, kept also in memory so that a
// test can count them by hand.

#include "colonnevincenti.h"
#include "database.h"
#include "qt_gtest.h"
#include "sistema.h"

#include <QDir>
#include <QTemporaryDir>
#include <vector>

namespace mb13::test {

// Appends `nuovi` to the archive table of the database `percorso`.
inline void scriviArchivio(const QString &percorso, const std::vector<RecordColonneVincenti> &nuovi)
{
    Database db;
    ASSERT_TRUE(db.apri(percorso));
    Istruzione ins(db, sqlInserimentoColonneVincenti());
    for (const RecordColonneVincenti &r : nuovi) {
        legaRecord(ins, r);
        ASSERT_TRUE(ins.esegui()) << ins.ultimoErrore().toStdString();
    }
}

inline RecordColonneVincenti colonnaArchiviata(const char *anno, int conc, const char *colonna,
                                               const char *serie = "ABC", const char *post = "No")
{
    return recordArchivio(QString::fromLatin1(anno), QString::number(conc), colonna, QString::fromLatin1(serie),
                          QString::fromLatin1(post));
}

struct ArchivioProva {
    QTemporaryDir cartella;
    std::vector<RecordColonneVincenti> record; // in the order written (rowid)

    QString percorso() const { return QDir(cartella.path()).filePath(QStringLiteral("ColVin13.mdb")); }

    void crea() { creaDatabaseSpedito(cartella.path(), QStringLiteral("ColVin13.mdb")); }

    void scrivi(const std::vector<RecordColonneVincenti> &nuovi)
    {
        scriviArchivio(percorso(), nuovi);
        record.insert(record.end(), nuovi.begin(), nuovi.end());
    }

    // A spread of records: seasons 2019-2020..2022-2023, contests 1..15 in
    // a shuffled order of writing, every kind, some incomplete columns.
    void riempi()
    {
        crea();
        static const char *const serie[] = {"A__", "ABC", "BOC", "VAR", "IND"};
        std::vector<RecordColonneVincenti> nuovi;
        unsigned seme = 12345;
        auto caso = [&seme](unsigned n) {
            seme = seme * 1103515245u + 12345u;
            return (seme >> 16) % n;
        };
        for (int anno = 2022; anno >= 2019; --anno) {
            for (int k = 0; k < 15; ++k) {
                const int conc = (k * 7) % 15 + 1; // written out of contest order
                char col[14] = {};
                for (int p = 0; p < 13; ++p)
                    col[p] = "1X2"[caso(3)];
                if (caso(5) == 0)
                    col[caso(13)] = '-';
                const QString stagione = QStringLiteral("%1-%2").arg(anno).arg(anno + 1);
                nuovi.push_back(recordArchivio(stagione, QString::number(conc), col,
                                               QString::fromLatin1(serie[caso(5)]),
                                               caso(3) ? QStringLiteral("No") : QStringLiteral("Si")));
            }
        }
        scrivi(nuovi);
    }
};

} // namespace mb13::test
