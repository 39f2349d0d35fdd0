/*
 * Builds parameterised SQL over ColonneVincenti from a search filter and runs it: the count of
 * each value of one measure, the filtered records streamed by SelezioneStatistica or collected by
 * selezioneStatistica, and the archive's total. origineEFiltro appends the source and WHERE clause
 * and pushes each bound value in the order of its placeholder; lega then binds them by position.
 * Only measure columns and Serie codes from the fixed tables are written into the SQL text.
 */
#include "statistiche.h"

#include "archivio.h"
#include "database.h"
#include <algorithm>

namespace mb13 {

namespace {

// The N most recent records before any filter: newest season, then newest
// contest; rowid keeps equal seasons and contests in a fixed order.
const QString kUltime = QStringLiteral(
    "(SELECT * FROM ColonneVincenti ORDER BY Anno DESC, Conc DESC, rowid DESC LIMIT ?)");

// Comma-separated placeholders: 3 gives "?, ?, ?", 0 gives an empty string.
QString segnaposti(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += i ? QStringLiteral(", ?") : QStringLiteral("?");
    return s;
}

// " FROM <source> WHERE ..." with its values appended to `q`.
void origineEFiltro(const FiltroRicercaStatistiche &f, Interrogazione &q)
{
    // The subquery's LIMIT ? is the first placeholder in the text, so f.ultime must be the first
    // value pushed.
    if (f.intervallo == IntervalloStatistiche::Ultime) {
        q.sql += QStringLiteral(" FROM ") + kUltime;
        q.valori.emplace_back(f.ultime);
    } else {
        q.sql += QStringLiteral(" FROM ColonneVincenti");
    }
    auto valori = [&q](std::initializer_list<const char *> testi) {
        for (const char *t : testi)
            q.valori.emplace_back(QString::fromLatin1(t));
    };
    // Both branches open the WHERE, so every later clause can begin with AND; an unticked box
    // accepts both Si and No, not just No.
    if (f.complete) {
        q.sql += QStringLiteral(" WHERE (Comp = ?)");
        valori({"Si"});
    } else {
        q.sql += QStringLiteral(" WHERE (Comp IN (?, ?))");
        valori({"Si", "No"});
    }
    if (f.posticipo) {
        q.sql += QStringLiteral(" AND (Post = ?)");
        valori({"Si"});
    } else {
        q.sql += QStringLiteral(" AND (Post IN (?, ?))");
        valori({"Si", "No"});
    }
    if (f.intervallo == IntervalloStatistiche::Stagione) {
        q.sql += QStringLiteral(" AND (Anno = ?)");
        q.valori.emplace_back(f.stagione);
    }
    // Codes are pushed in box order; the default boxes give "Serie IN (?, ?)" bound to "ABC" and
    // "IND".
    int spuntate = 0;
    for (int i = 0; i < kNumeroSerie; ++i) {
        if (f.serie[std::size_t(i)]) {
            q.valori.emplace_back(QString::fromLatin1(codiciSerie()[std::size_t(i)]));
            ++spuntate;
        }
    }
    q.sql += QStringLiteral(" AND (Serie IN (") + segnaposti(spuntate) + QStringLiteral("))");
}

// Positions are 1-based; a value of type Int (the Ultime limit) is bound as an integer, every
// other value as text.
void lega(Istruzione &st, const std::vector<QVariant> &valori)
{
    for (std::size_t i = 0; i < valori.size(); ++i) {
        const int indice = int(i) + 1;
        if (valori[i].typeId() == QMetaType::Int)
            st.lega(indice, valori[i].toInt());
        else
            st.lega(indice, valori[i].toString());
    }
}

} // namespace

const std::array<MisuraStatistica, kNumeroMisureStatistiche> &misureStatistiche()
{
    // The position in this table is the index `misura`; campo is the column written into the query
    // text.
    static const std::array<MisuraStatistica, kNumeroMisureStatistiche> misure{{
        {"Presenze Segni 1", "S1", "Segni 1"},
        {"Presenze Segni X", "SX", "Segni X"},
        {"Presenze Segni 2", "S2", "Segni 2"},
        {"Consecutività Segni 1", "SC1", "Segni 1 Cons."},
        {"Consecutività Segni X", "SCX", "Segni X Cons."},
        {"Consecutività Segni 2", "SC2", "Segni 2 Cons."},
        {"Interruzioni Generali", "IG", "Interruzioni"},
        {"Interruzioni Consecutive", "IC", "Interr. Cons."},
        {"Simmetrie Generali", "SG", "Simmetrie"},
        {"Simmetrie Consecutive", "SC", "Simm. Cons."},
        {"Paralleli Generali", "PG", "Paralleli"},
        {"Paralleli Consecutivi", "PC", "Par. Cons."},
        {"Paralleli P3 Generali", "FG", "Paralleli P3"},
        {"Paralleli P3 Consecutivi", "FC", "Par. P3 Con."},
    }};
    return misure;
}

const std::array<const char *, kNumeroSerie> &codiciSerie()
{
    static const std::array<const char *, kNumeroSerie> codici{"A__", "ABC", "BOC", "VAR", "IND"};
    return codici;
}

Esito verificaFiltro(const FiltroRicercaStatistiche &f)
{
    for (bool b : f.serie) {
        if (b)
            return {};
    }
    return Esito::fallito(QStringLiteral("Selezionare almeno una casella Serie !"), Icona::Esclamazione);
}

Risultato<int> leggiUltime(const QString &testo)
{
    bool ok = false;
    const QString t = testo.trimmed();
    const int n = t.toInt(&ok);
    // toInt takes a sign; only digits are a number of columns.
    const bool cifre = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
    if (!ok || !cifre || n < 1 || n > kMassimoUltime)
        return Esito::fallito(QStringLiteral("Inserire un numero di Colonne da 1 a 9999 !"),
                              Icona::Esclamazione);
    return n;
}

Interrogazione sqlConteggio(const FiltroRicercaStatistiche &f, int misura)
{
    Q_ASSERT(misura >= 0 && misura < kNumeroMisureStatistiche);
    const QString campo = QString::fromLatin1(misureStatistiche()[std::size_t(misura)].campo);
    Interrogazione q;
    // The column appears several times via %1, e.g. for S1: "SELECT COUNT(S1) AS Colonne, S1 ...
    // GROUP BY S1 ORDER BY COUNT(S1) DESC, S1".
    q.sql = QStringLiteral("SELECT COUNT(%1) AS Colonne, %1").arg(campo);
    origineEFiltro(f, q);
    q.sql += QStringLiteral(" GROUP BY %1 ORDER BY COUNT(%1) DESC, %1").arg(campo);
    return q;
}

Interrogazione sqlSelezione(const FiltroRicercaStatistiche &f)
{
    Interrogazione q;
    q.sql = QStringLiteral("SELECT *");
    origineEFiltro(f, q);
    // Oldest first, even when the Ultime subquery chose the newest records; rowid keeps equal
    // season and contest in a fixed order.
    q.sql += QStringLiteral(" ORDER BY Anno, Conc, rowid");
    return q;
}

int percentualeIntera(int conteggio, int totale)
{
    // The product is taken in 64 bits so a large count times 100 cannot overflow; 1 of 3 gives 33,
    // rounded down.
    return totale > 0 ? int(qint64(conteggio) * 100 / totale) : 0;
}

Esito erroreStatistica(const Database &db, const QString &percorso)
{
    return erroreDatabase(db.numeroErrore(),
                          messaggioDatabase(QStringLiteral("leggere"), percorso, db.descrizioneErrore()));
}

Risultato<RisultatoStatistica> contaStatistica(const QString &percorso, const FiltroRicercaStatistiche &f,
                                               int misura)
{
    // The index is checked before it reaches the table; error number 5 with its own text.
    if (misura < 0 || misura >= kNumeroMisureStatistiche)
        return erroreDatabase(5, QStringLiteral("misura sconosciuta"));
    Database db;
    if (Esito e = apriDatabaseArchivio(db, percorso); !e)
        return e;
    const Interrogazione q = sqlConteggio(f, misura);
    Istruzione st(db, q.sql);
    if (!st.valida())
        return erroreStatistica(db, percorso);
    lega(st, q.valori);
    RisultatoStatistica r;
    // The total is known only after the last row, so percentages are filled in a second pass:
    // counts 2, 1, 1 give 50, 25, 25.
    while (st.passo()) {
        RigaStatistica riga;
        riga.colonne = int(st.intero(0));
        riga.valore = st.testo(1);
        r.totale += riga.colonne;
        r.righe.push_back(riga);
    }
    // A failed step ends the loop just as the last row does; errore() tells the two apart.
    if (st.errore())
        return erroreStatistica(db, percorso);
    for (RigaStatistica &riga : r.righe)
        riga.percentuale = percentualeIntera(riga.colonne, r.totale);
    return r;
}

SelezioneStatistica::~SelezioneStatistica() = default;

Esito SelezioneStatistica::apri(const QString &percorso, const FiltroRicercaStatistiche &f)
{
    // Any statement from a previous apri is dropped before db_ is opened again; the path is kept
    // for later error messages.
    st_.reset();
    percorso_ = percorso;
    if (Esito e = apriDatabaseArchivio(db_, percorso); !e)
        return esito_ = e;
    // The count first, for the header of every page.
    Interrogazione conta;
    conta.sql = QStringLiteral("SELECT COUNT(*)");
    origineEFiltro(f, conta);
    Istruzione numero(db_, conta.sql);
    if (!numero.valida())
        return esito_ = erroreStatistica(db_, percorso_);
    lega(numero, conta.valori);
    // COUNT(*) yields one row, so no row here means the step failed.
    if (!numero.passo())
        return esito_ = erroreStatistica(db_, percorso_);
    numero_ = int(numero.intero(0));
    const Interrogazione q = sqlSelezione(f);
    st_ = std::make_unique<Istruzione>(db_, q.sql);
    if (!st_->valida())
        return esito_ = erroreStatistica(db_, percorso_);
    lega(*st_, q.valori);
    // esito_ is set on every path, so prossimo refuses to read after an apri that failed.
    return esito_ = Esito::riuscito();
}

const RecordColonneVincenti *SelezioneStatistica::prossimo()
{
    // Before apri, or after any failure, nothing more is read.
    if (!st_ || !esito_.ok())
        return nullptr;
    if (!st_->passo()) {
        if (st_->errore())
            esito_ = erroreStatistica(db_, percorso_);
        return nullptr;
    }
    // record_ is overwritten on each call, which is why the returned pointer lasts only until the
    // next one.
    record_ = leggiRecord(*st_);
    return &record_;
}

Risultato<std::vector<RecordColonneVincenti>> selezioneStatistica(const QString &percorso,
                                                                  const FiltroRicercaStatistiche &f)
{
    SelezioneStatistica sel;
    if (Esito e = sel.apri(percorso, f); !e)
        return e;
    std::vector<RecordColonneVincenti> v;
    // The count from apri sizes the vector up front.
    v.reserve(std::size_t(sel.numero()));
    while (const RecordColonneVincenti *r = sel.prossimo())
        v.push_back(*r);
    // A null from prossimo means either the end or a failure; esito() says which.
    if (!sel.esito())
        return sel.esito();
    return v;
}

Risultato<int> contaNumRec(const QString &percorso)
{
    Database db;
    if (Esito e = apriDatabaseArchivio(db, percorso); !e)
        return e;
    Istruzione st(db, QStringLiteral("SELECT COUNT(*) FROM ColonneVincenti"));
    // A failed prepare and a failed step give the same message.
    if (!st.valida() || !st.passo())
        return erroreStatistica(db, percorso);
    return int(st.intero(0));
}

} // namespace mb13
