#include "accorpa.h"

#include "barrastato.h"
#include "database.h"
#include "messaggi.h"
#include "modulo1.h"
#include "vista.h"

#include <QDir>
#include <cstring>

namespace mb13 {

namespace {

int rango(char s)
{
    return s == '1' ? 0 : (s == 'X' ? 1 : 2);
}

} // namespace

QByteArrayView segnoDoppio(char a, char b)
{
    static const char *const doppi[3][3] = {{"1", "1X", "12"}, {"1X", "X", "X2"}, {"12", "X2", "2"}};
    return QByteArrayView(doppi[rango(a)][rango(b)]);
}

QByteArrayView ColonnaAccorpata::cella(int k) const
{
    const int i = k - 1;
    if (i == doppia)
        return segnoDoppio(segni[std::size_t(i)], altro);
    return QByteArrayView(segni.data() + i, 1);
}

std::vector<ColonnaAccorpata> AccorpaColonne(const Colonne &col)
{
    const std::int32_t n = col.numero();
    std::vector<ColonnaAccorpata> out;
    out.reserve(std::size_t(n));
    std::int32_t i = 1;
    while (i <= n) {
        const char *a = col.colonna(i);
        ColonnaAccorpata c;
        std::memcpy(c.segni.data(), a, kSegniColonna);
        if (i < n) {
            const char *b = col.colonna(i + 1);
            int differenze = 0;
            int dove = -1;
            for (int k = 0; k < kSegniColonna && differenze < 2; ++k) {
                if (a[k] != b[k]) {
                    ++differenze;
                    dove = k;
                }
            }
            if (differenze == 1) {
                c.doppia = std::int8_t(dove);
                c.altro = b[dove];
                out.push_back(c);
                // The second column is used up: it is not compared with the next.
                i += 2;
                continue;
            }
        }
        out.push_back(c);
        ++i;
    }
    return out;
}

QString percorsoAccorpa()
{
    return QDir(m1().CartellaApp).filePath(QStringLiteral("Accorpa.mdb"));
}

Esito ScriviAccorpa(const QString &percorso, const std::vector<ColonnaAccorpata> &colonne, Progresso &p)
{
    auto fallito = [&percorso](const QString &motivo) {
        return Esito::fallito(messaggioDatabase(QStringLiteral("scrivere"), percorso, motivo));
    };
    Database db;
    if (!db.apri(percorso))
        return fallito(db.ultimoErrore());
    Transazione t(db);
    if (!db.esegui(QStringLiteral("DELETE FROM Colonne")))
        return fallito(db.ultimoErrore());
    // Each cell points into the record or at a constant double sign, both
    // alive until the batch is written, so it is bound without a copy.
    InserimentoMultiplo ins(db, QStringLiteral("Colonne"), kSegniColonna);
    if (!ins.valida())
        return fallito(db.ultimoErrore());

    std::int32_t totale = 0;
    for (const ColonnaAccorpata &c : colonne)
        totale += c.ridotte();
    p.setMinimo(0);
    p.setMassimo(totale);
    std::int32_t fatte = 0;
    for (const ColonnaAccorpata &c : colonne) {
        fatte += c.ridotte();
        p.setValore(fatte);
        for (int k = 1; k <= kSegniColonna; ++k)
            ins.campo(k, c.cella(k));
        if (!ins.aggiungi()) {
            p.setValore(0);
            return fallito(db.ultimoErrore());
        }
    }
    if (!ins.concludi()) {
        p.setValore(0);
        return fallito(db.ultimoErrore());
    }
    p.setValore(0);
    if (!t.conferma())
        return fallito(db.ultimoErrore());
    return Esito::riuscito();
}

std::uint8_t codiceCella(QByteArrayView testo)
{
    std::uint8_t codice = 0;
    for (char c : testo) {
        const std::uint8_t bit = c == '1' ? 1 : (c == 'X' ? 2 : (c == '2' ? 4 : 0));
        // A repeated sign or one out of the order 1, X, 2 is no cell of a merge.
        if (bit <= codice)
            return 0;
        codice |= bit;
    }
    return testoCodice(codice) == testo ? codice : 0;
}

QByteArrayView testoCodice(std::uint8_t codice)
{
    static const char *const testi[8] = {"", "1", "X", "1X", "2", "12", "X2", ""};
    return QByteArrayView(testi[codice & 7]);
}

QByteArrayView RecordAccorpato::cella(int k) const
{
    return testoCodice(celle[std::size_t(k - 1)]);
}

namespace {

Esito letturaFallita(const QString &percorso, const QString &motivo)
{
    return Esito::fallito(messaggioDatabase(QStringLiteral("leggere"), percorso, motivo));
}

// The records of `percorso` that `sql` selects from the table Colonne, in
// its order; a cell that is no sign or double sign fails the reading there.
Esito scorri(const QString &percorso, const QString &sql, const RigaAccorpata &riga)
{
    auto fallito = [&percorso](const QString &motivo) { return letturaFallita(percorso, motivo); };
    Database db;
    if (!db.apri(percorso))
        return fallito(db.ultimoErrore());
    Istruzione sel(db, sql);
    if (!sel.valida())
        return fallito(db.ultimoErrore());
    if (sel.colonne() != kSegniColonna)
        return fallito(QStringLiteral("la tabella Colonne non ha 13 campi"));
    RecordAccorpato r;
    while (sel.passo()) {
        for (int k = 0; k < kSegniColonna; ++k) {
            const QByteArrayView testo = sel.grezzo(k);
            r.celle[std::size_t(k)] = codiceCella(testo);
            if (r.celle[std::size_t(k)] == 0)
                return fallito(QStringLiteral("cella non valida: ") + QString::fromUtf8(testo));
        }
        if (!riga(r))
            return Esito::riuscito();
    }
    if (sel.errore())
        return fallito(db.ultimoErrore());
    return Esito::riuscito();
}

} // namespace

Esito ScorriAccorpa(const QString &percorso, const RigaAccorpata &riga)
{
    return scorri(percorso, QStringLiteral("SELECT * FROM Colonne ORDER BY rowid"), riga);
}

Risultato<CodaAccorpa> LeggiCodaAccorpa(const QString &percorso)
{
    CodaAccorpa coda;
    // The last record is found through the rowid, and counting the rows does
    // not read their cells: neither costs a pass over the records.
    Esito e = scorri(percorso, QStringLiteral("SELECT * FROM Colonne ORDER BY rowid DESC LIMIT 1"),
                     [&coda](const RecordAccorpato &r) {
                         coda.ultimo = r;
                         return false;
                     });
    if (!e)
        return e;
    Database db;
    if (!db.apri(percorso))
        return letturaFallita(percorso, db.ultimoErrore());
    Istruzione conta(db, QStringLiteral("SELECT COUNT(*) FROM Colonne"));
    if (!conta.valida() || !conta.passo())
        return letturaFallita(percorso, db.ultimoErrore());
    coda.numero = std::int32_t(conta.intero(0));
    return coda;
}

Risultato<std::vector<RecordAccorpato>> LeggiAccorpa(const QString &percorso)
{
    std::vector<RecordAccorpato> righe;
    Esito e = ScorriAccorpa(percorso, [&righe](const RecordAccorpato &r) {
        righe.push_back(r);
        return true;
    });
    if (!e)
        return e;
    return righe;
}

EsitoAccorpa Accorpa(Progresso &p)
{
    Modulo1 &m = m1();
    EsitoAccorpa e;
    e.ridotte = m.NumColRid();
    // Without reduced columns there is nothing to merge, and no ratio to show.
    if (e.ridotte < 1)
        return e;
    const std::vector<ColonnaAccorpata> accorpate = AccorpaColonne(m.ColRid);
    const Esito scritto = ScriviAccorpa(percorsoAccorpa(), accorpate, p);
    if (!scritto) {
        // The printing, the coupons and the dictation would read a table that
        // does not hold these columns: the system stays unmerged.
        e.stato = EsitoAccorpa::Fallito;
        e.esito = Esito::fallito(scritto.messaggio() + QStringLiteral(" Le colonne non sono state accorpate."));
        return e;
    }
    e.stato = EsitoAccorpa::Accorpato;
    e.accorpate = std::int32_t(accorpate.size());
    m.NumColAccorpate = e.accorpate;
    vista().evento(Evento::Accorpa);
    AggiornaBarraStatoRid();
    return e;
}

QString testoRapporto(std::int32_t ridotte, std::int32_t accorpate)
{
    if (accorpate < 1)
        return {};
    // "#0.00": no thousands separator.
    QLocale l = localeNumeri();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(double(ridotte) / accorpate, 'f', 2);
}

} // namespace mb13
