#pragma once
// A program folder with an empty "Ridotto.mdb", a shared state with an
// integral system filled here (every combination of a forecast), and a view
// of the reduction window that records what the run shows.

#include "database.h"
#include "filetesto.h"
#include "interfaccia_prova.h"
#include "misure.h"
#include "modulo1.h"
#include "riduzione.h"
#include "schema.h"
#include "sistema.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace mb13::test {

// Every column of the forecast (one text of signs per match), the first match
// varying slowest, in the order of the signs as written.
inline void riempiIntegrale(const std::vector<QString> &pronostico)
{
    Modulo1 &m = m1();
    m.ColInt.svuota();
    std::vector<int> indice(13, 0);
    char c[13];
    for (;;) {
        for (int k = 0; k < 13; ++k)
            c[k] = pronostico[std::size_t(k)].at(indice[std::size_t(k)]).toLatin1();
        m.ColInt.aggiungi(c);
        int k = 12;
        while (k >= 0 && ++indice[std::size_t(k)] == pronostico[std::size_t(k)].size())
            indice[std::size_t(k--)] = 0;
        if (k < 0)
            break;
    }
    for (int i = 1; i <= 13; ++i)
        m.Partite[i].setParte(31, 3, pronostico[std::size_t(i - 1)]);
}

// 13 triples: all 3^13 columns.
inline void riempiTutte()
{
    riempiIntegrale(std::vector<QString>(13, QStringLiteral("1X2")));
}

class VistaRegistrata : public VistaRiduzione {
public:
    void azzera() override
    {
        ++azzeramenti;
        righe.clear();
        conteggi.clear();
        costi.clear();
    }
    void mostraRiga(int riga) override { righe.push_back(riga); }
    void conteggio(int riga, const QString &testo) override { conteggi[riga].push_back(testo); }
    void costo(int riga, const QString &testo) override { costi[riga] = testo; }
    void colonneTenute(int riga) override { tenute.push_back(riga); }

    int azzeramenti = 0;
    std::vector<int> righe;
    std::map<int, QStringList> conteggi;
    std::map<int, QString> costi;
    std::vector<int> tenute;
};

class ProgressoRegistrato : public Progresso {
public:
    void setMinimo(int) override {}
    void setMassimo(int v) override { massimo = v; }
    void setValore(int v) override
    {
        valore = v;
        ++chiamate;
    }
    int massimo = 0, valore = 0, chiamate = 0;
};

// A program folder with the shipped "Ridotto.mdb" table, and a new system.
class AmbienteRiduzione : public CartellaSistema {
protected:
    AmbienteRiduzione() : CartellaSistema(QDate(2026, 5, 3), QStringLiteral("Stampante")) {}
    void SetUp() override
    {
        CartellaSistema::SetUp();
        Modulo1 &m = m1();
        m.Opzioni[2] = QStringLiteral("0.5");
        m.Opzioni[3] = QStringLiteral("2");
        AzzeraPronostico();
        m.NomeSistema = QStringLiteral("Prova");
        creaStore();
    }

    static void creaStore() { creaDatabaseSpedito(m1().CartellaApp, QStringLiteral("Ridotto.mdb")); }

    // Only the kinds named are enabled, in the panel's order.
    static void abilita(const std::vector<int> &caselle)
    {
        test::ui().caselleAbilita = {};
        for (int c : caselle)
            test::ui().caselleAbilita[std::size_t(c)] = true;
    }
    static void condizione(int indice, Valore v) { m1().Condizioni[std::size_t(indice)] = std::move(v); }
    // Bounds that span the whole range of every kind.
    static void limitiPieni()
    {
        for (int i : {1, 3, 5, 7, 9, 11})
            condizione(i, 0), condizione(i + 1, 13);
        condizione(13, 0), condizione(14, 12), condizione(15, 0), condizione(16, 12);
        for (int i : {17, 19, 21, 23})
            condizione(i, 0), condizione(i + 1, 6);
        condizione(46, 0), condizione(47, 11), condizione(48, 0), condizione(49, 11);
    }
    static void sequela(int r, const QString &segni, const QString &numeri, const QString &flag)
    {
        condizione(25 + 3 * (r - 1), segni);
        condizione(26 + 3 * (r - 1), numeri);
        condizione(27 + 3 * (r - 1), flag);
    }

    // The run and the commit as the window follows them: a failure's message
    // is shown with the system's name as title.
    EsitoRiduzione esegui()
    {
        const EsitoRiduzione e = EseguiRiduzione(test::ui().caselleAbilita, progresso, vista);
        mostra(dialoghi(), e.esito, m1().NomeSistema);
        return e;
    }
    bool conferma() { return mostra(dialoghi(), ConfermaRiduzione(test::ui().caselleAbilita), m1().NomeSistema); }
    virtual Dialoghi &dialoghi() = 0;

    static QStringList store()
    {
        Database db;
        EXPECT_TRUE(db.apri(percorsoRidotto()));
        QStringList l;
        Istruzione q(db, QStringLiteral("SELECT Col FROM Colonne ORDER BY rowid"));
        while (q.passo())
            l << q.testo(0);
        return l;
    }
    static void scriviStore(const QStringList &colonne)
    {
        Database db;
        ASSERT_TRUE(db.apri(percorsoRidotto()));
        Istruzione ins(db, QStringLiteral("INSERT INTO Colonne (Col) VALUES (?1)"));
        for (const QString &c : colonne)
            ASSERT_TRUE(ins.lega(1, c).esegui());
    }
    // The integral columns that pass `prova`, in their order.
    template <typename Prova>
    static QStringList integraliCon(Prova prova)
    {
        QStringList l;
        for (std::int32_t i = 1; i <= m1().ColInt.numero(); ++i)
            if (prova(m1().ColInt.testo(i)))
                l << m1().ColInt.testo(i);
        return l;
    }

    VistaRegistrata vista;
    ProgressoRegistrato progresso;
};

} // namespace mb13::test
