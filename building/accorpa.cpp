#include "accorpa.h"

#include "barrastato.h"
#include "database.h"
#include "messaggi.h"
#include "modulo1.h"
#include "vista.h"

#include <QDir>
#include <cstring>
#include <limits>
#include <optional>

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

const QString kNonTredici = QStringLiteral("la tabella Colonne non ha 13 campi");
const QString kNonAperta = QStringLiteral("la tabella Colonne non è aperta");
const QString kPochi = QStringLiteral("la tabella Colonne ha meno record del previsto");

// The 13 cells of the row `sel` stands on, from its field `primo` on; the
// reason when one is no sign or double sign.
std::optional<QString> leggiCelle(const Istruzione &sel, int primo, RecordAccorpato &r)
{
    for (int k = 0; k < kSegniColonna; ++k) {
        const QByteArrayView testo = sel.grezzo(primo + k);
        r.celle[std::size_t(k)] = codiceCella(testo);
        if (r.celle[std::size_t(k)] == 0)
            return QStringLiteral("cella non valida: ") + QString::fromUtf8(testo);
    }
    return std::nullopt;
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
        return fallito(kNonTredici);
    RecordAccorpato r;
    while (sel.passo()) {
        if (const auto errore = leggiCelle(sel, 0, r))
            return fallito(*errore);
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
    const Risultato<std::int32_t> numero = ContaAccorpa(percorso);
    if (!numero)
        return numero.esito();
    coda.numero = *numero;
    return coda;
}

Risultato<std::int32_t> ContaAccorpa(const QString &percorso)
{
    Database db;
    if (!db.apri(percorso))
        return letturaFallita(percorso, db.ultimoErrore());
    Istruzione conta(db, QStringLiteral("SELECT COUNT(*) FROM Colonne"));
    if (!conta.valida() || !conta.passo())
        return letturaFallita(percorso, db.ultimoErrore());
    return std::int32_t(std::min<qint64>(conta.intero(0), std::numeric_limits<std::int32_t>::max()));
}

struct CursoreAccorpa::Stato {
    QString percorso;
    Database db;
    std::optional<Istruzione> prossimo; // the first record from a rowid on, with its rowid
    std::optional<Istruzione> salto;    // the rowid of the n-th record from a rowid on
    // The rowid from which the next record is looked for; none once the last
    // possible rowid has been read.
    std::optional<qint64> da = std::numeric_limits<qint64>::min();

    // The next record is looked for after `rowid`.
    void dopo(qint64 rowid)
    {
        da = rowid == std::numeric_limits<qint64>::max() ? std::nullopt : std::optional<qint64>(rowid + 1);
    }
};

CursoreAccorpa::CursoreAccorpa() = default;
CursoreAccorpa::~CursoreAccorpa() = default;

Esito CursoreAccorpa::fallito(const QString &motivo) const
{
    return letturaFallita(s_ ? s_->percorso : QString(), motivo);
}

Esito CursoreAccorpa::apri(const QString &percorso)
{
    s_ = std::make_unique<Stato>();
    s_->percorso = percorso;
    Stato &s = *s_;
    const auto guasto = [this](const QString &motivo) {
        Esito e = fallito(motivo);
        s_.reset();
        return e;
    };
    if (!s.db.apri(percorso))
        return guasto(s.db.ultimoErrore());
    // A seek by rowid each time: the rowid order is the order of writing.
    s.prossimo.emplace(s.db, QStringLiteral("SELECT rowid, * FROM Colonne WHERE rowid >= ?1 ORDER BY rowid LIMIT 1"));
    s.salto.emplace(s.db,
                    QStringLiteral("SELECT rowid FROM Colonne WHERE rowid >= ?1 ORDER BY rowid LIMIT 1 OFFSET ?2"));
    if (!s.prossimo->valida() || !s.salto->valida())
        return guasto(s.db.ultimoErrore());
    if (s.prossimo->colonne() != 1 + kSegniColonna)
        return guasto(kNonTredici);
    return Esito::riuscito();
}

Esito CursoreAccorpa::salta(std::int32_t n)
{
    if (!s_)
        return fallito(kNonAperta);
    if (n <= 0)
        return Esito::riuscito();
    Stato &s = *s_;
    if (!s.da)
        return fallito(kPochi);
    Istruzione &q = *s.salto;
    q.lega(1, *s.da).lega(2, qint64(n) - 1);
    const bool c = q.passo();
    const qint64 rowid = c ? q.intero(0) : 0;
    const bool guasto = q.errore();
    q.riavvolgi();
    if (guasto)
        return fallito(s.db.ultimoErrore());
    if (!c)
        return fallito(kPochi);
    s.dopo(rowid);
    return Esito::riuscito();
}

Risultato<RecordAccorpato> CursoreAccorpa::prossimo()
{
    if (!s_)
        return fallito(kNonAperta);
    Stato &s = *s_;
    if (!s.da)
        return fallito(kPochi);
    Istruzione &q = *s.prossimo;
    q.lega(1, *s.da);
    RecordAccorpato r;
    std::optional<QString> errore;
    const bool c = q.passo();
    if (c) {
        errore = leggiCelle(q, 1, r);
        s.dopo(q.intero(0));
    } else if (q.errore()) {
        errore = s.db.ultimoErrore();
    }
    // Between records the run serves the user for seconds: the database is
    // left free for them.
    q.riavvolgi();
    if (errore)
        return fallito(*errore);
    if (!c)
        return fallito(kPochi);
    return r;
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
