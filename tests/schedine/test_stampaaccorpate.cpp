// The listing of merged columns against the recorded printer: which merged
// columns each coupon group holds, where it stands, and its pages.
#include "stampaaccorpate.h"
#include "supporto.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

namespace mb13::test {
namespace {

class ListinoAccorpate : public SistemaSchedine {
protected:
    // n merged columns told apart by the sign of match 13, "1X2"[i % 3]; the
    // last one with "12" at match 1 when asked.
    void accorpate(int n, bool ultimaDoppia)
    {
        // A table of its own each time, and a fresh record of the printer.
        QFile::remove(percorsoAccorpa());
        impianto.operazioni.clear();
        QStringList r;
        for (int i = 1; i <= n; ++i) {
            QString c = (i == n && ultimaDoppia) ? QStringLiteral("12") : QStringLiteral("1");
            for (int k = 2; k <= 12; ++k)
                c += QStringLiteral(" X");
            c += QStringLiteral(" ") + QLatin1Char("1X2"[i % 3]);
            r << c;
        }
        accorpato(r);
    }
    Esito stampa(TipoStampa codice = TipoStampa::ColonneRidotto)
    {
        impianto.sceltaStampa(true);
        return StampaAccorpate(codice, ambiente);
    }

    struct Gruppo {
        QString numero;
        std::vector<int> colonneX; // the x of each merged column, twips
    };
    // The groups of a page by their x and y, from the bold coupon numbers
    // and the cells printed below them.
    std::vector<Gruppo> gruppi(int pagina) const
    {
        std::map<std::pair<int, int>, Gruppo> g; // (y, x) of the number
        std::map<int, std::set<int>> celle;      // y of the number -> x of cells
        for (const Operazione &o : impianto.di(Azione::Testo)) {
            if (o.pagina != pagina || o.carattere.nome != QStringLiteral("Courier New"))
                continue;
            const int x = int(std::lround(o.posizione.x()));
            const int y = int(std::lround(o.posizione.y()));
            if (o.carattere.grassetto && o.carattere.corsivo)
                g[{y, x}].numero = o.testo;
            else if (o.testo.size() <= 2 && QStringLiteral("1X2").contains(o.testo.at(0)))
                for (const auto &[chiave, _] : g)
                    if (y >= chiave.first + 530 && y < chiave.first + 4600)
                        celle[chiave.first].insert(x);
        }
        std::vector<Gruppo> v;
        for (auto &[chiave, gr] : g) {
            for (int x : celle[chiave.first])
                if (x >= chiave.second && x < chiave.second + 2500)
                    gr.colonneX.push_back(x);
            v.push_back(gr);
        }
        return v;
    }
    static std::vector<int> misure(const std::vector<Gruppo> &g)
    {
        std::vector<int> m;
        for (const Gruppo &x : g)
            m.push_back(int(x.colonneX.size()));
        return m;
    }
};

TEST_F(ListinoAccorpate, ThreeAndTwoOnlyWhenTheLastMergedColumnIsPlain)
{
    struct Caso {
        int n;
        bool doppia;
        std::vector<int> misure;
    };
    for (const Caso &c : std::vector<Caso>{{1, false, {1}},
                                           {5, false, {3, 2}},
                                           {5, true, {4, 1}},
                                           {9, false, {4, 3, 2}},
                                           {6, false, {4, 2}}}) {
        accorpate(c.n, c.doppia);
        ASSERT_TRUE(stampa().ok()) << c.n;
        EXPECT_EQ(misure(gruppi(1)), c.misure) << "n=" << c.n << " doppia=" << c.doppia;
    }
}

TEST_F(ListinoAccorpate, GroupsStandAtTheirTwipsUnderTheHeader)
{
    accorpate(5, false);
    ASSERT_TRUE(stampa().ok());
    const auto g = gruppi(1);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].numero, QStringLiteral(" 1"));
    EXPECT_EQ(g[0].colonneX, (std::vector<int>{900, 1380, 1860}));
    EXPECT_EQ(g[1].numero, QStringLiteral(" 2"));
    EXPECT_EQ(g[1].colonneX, (std::vector<int>{3400, 3880}));
    // The reduced count in the header, the merged columns' cells as stored.
    const QString testi = impianto.testi(1).join(QLatin1Char('|'));
    EXPECT_TRUE(testi.contains(QStringLiteral("Ridotto 10 colonne"))) << testi.toStdString();
    EXPECT_TRUE(testi.contains(QString(12, QChar(0x2014))));
    EXPECT_EQ(attesa.voci.first(), QStringLiteral("apri STAM 2:Stampa Colonne Accorpate in corso... Attendere !"));
}

TEST_F(ListinoAccorpate, FortyEightFillOnePageAndTheFortyNinthStartsAnother)
{
    accorpate(48, true);
    ASSERT_TRUE(stampa().ok());
    EXPECT_EQ(impianto.pagine(), 1) << "no trailing page";
    EXPECT_EQ(misure(gruppi(1)), std::vector<int>(12, 4));

    accorpate(49, true);
    ASSERT_TRUE(stampa().ok());
    EXPECT_EQ(impianto.pagine(), 2);
    const auto g = gruppi(2);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].numero, QStringLiteral(" 13"));
    EXPECT_EQ(g[0].colonneX, std::vector<int>{900});
    EXPECT_TRUE(impianto.testi(2).join(QLatin1Char('|')).contains(QStringLiteral("Pagina  2")));
}

TEST_F(ListinoAccorpate, WithoutItsDatabaseTheErrorAndNoDocument)
{
    ridotto(4);
    m1().NumColAccorpate = 2;
    const Esito e = stampa(TipoStampa::ProspettoRidotto);
    ASSERT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Errore"))) << e.messaggio().toStdString();
    EXPECT_TRUE(impianto.finiti.isEmpty());
    EXPECT_FALSE(attesa.aperta);
    EXPECT_FALSE(QFileInfo::exists(percorsoAccorpa()));
}

// The records are printed as they are read: one found damaged on the second
// page throws away the page already drawn, as a table that cannot be read
// at all leaves no document.
TEST_F(ListinoAccorpate, ARecordDamagedHalfWayLeavesNoDocument)
{
    QStringList r;
    for (int i = 1; i <= 60; ++i)
        r << (i == 55 ? QStringLiteral("Z") : QStringLiteral("1")) + QStringLiteral(" X").repeated(12);
    accorpato(r);
    const Esito e = stampa();
    ASSERT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Errore 3024"))) << e.messaggio().toStdString();
    EXPECT_FALSE(impianto.iniziati.isEmpty());
    EXPECT_TRUE(impianto.finiti.isEmpty());
    EXPECT_FALSE(impianto.annullati.isEmpty());
    EXPECT_FALSE(attesa.aperta);
}

TEST_F(ListinoAccorpate, ACancelledDialogPrintsNothing)
{
    accorpate(5, false);
    impianto.sceltaStampa(false);
    EXPECT_TRUE(StampaAccorpate(TipoStampa::ProspettoRidotto, ambiente).ok());
    EXPECT_TRUE(impianto.iniziati.isEmpty());
    EXPECT_TRUE(attesa.voci.isEmpty());
}

} // namespace
} // namespace mb13::test
