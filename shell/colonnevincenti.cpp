/*
 * Maps RecordColonneVincenti to and from the 32 positional fields of ColonneVincenti. The list of
 * field names is built once and feeds both statements, so INSERT and UPDATE number their
 * parameters in the same order. legaRecord binds 1-based parameters while leggiRecord reads
 * 0-based columns, so the field at position k is parameter k + 1. recordArchivio builds a record
 * through impostaColonna, which computes the measures from the signs.
 */
#include "colonnevincenti.h"

#include "database.h"

#include <QStringList>
#include <cstring>

namespace mb13 {

const QStringList &nomiCampiColonneVincenti()
{
    // 2 key fields, 13 signs, Serie, Post and Comp, then 14 measure names: 32 names, one for each
    // position.
    static const QStringList nomi = [] {
        QStringList n{QStringLiteral("Anno"), QStringLiteral("Conc")};
        for (int k = 1; k <= kSegniColonna; ++k)
            n << QStringLiteral("Segno%1").arg(k);
        n << QStringLiteral("Serie") << QStringLiteral("Post") << QStringLiteral("Comp");
        for (const char *m : {"S1", "SX", "S2", "SC1", "SCX", "SC2", "IG", "IC", "SG", "SC", "PG", "PC", "FG", "FC"})
            n << QString::fromLatin1(m);
        return n;
    }();
    return nomi;
}

namespace {

void legaTesto(Istruzione &ins, int indice, const QString &t)
{
    // A null text is bound as SQL NULL, while an empty text that is not null is bound as text, so
    // an empty field comes only from a null QString.
    if (t.isNull())
        ins.legaNullo(indice);
    else
        ins.lega(indice, t);
}

QString testoCampo(const Istruzione &sel, int colonna)
{
    return sel.nullo(colonna) ? QString() : sel.testo(colonna);
}

} // namespace

void impostaColonna(RecordColonneVincenti &r, const char *colonna)
{
    // colonna must hold at least kSegniColonna characters; exactly that many are copied.
    std::memcpy(r.segni.data(), colonna, kSegniColonna);
    r.misure = CalcolaMisure(colonna);
}

RecordColonneVincenti recordArchivio(const QString &anno, const QString &conc, const char *colonna,
                                     const QString &serie, const QString &post)
{
    RecordColonneVincenti r;
    r.Anno = anno;
    r.Conc = conc;
    r.Serie = serie;
    r.Post = post;
    impostaColonna(r, colonna);
    return r;
}

const QString &sqlInserimentoColonneVincenti()
{
    static const QString sql = [] {
        QStringList parametri;
        for (int i = 1; i <= kCampiColonneVincenti; ++i)
            parametri << QStringLiteral("?%1").arg(i);
        return QStringLiteral("INSERT INTO ColonneVincenti (") + nomiCampiColonneVincenti().join(QStringLiteral(", "))
            + QStringLiteral(") VALUES (") + parametri.join(QStringLiteral(", ")) + QLatin1Char(')');
    }();
    return sql;
}

const QString &sqlAggiornamentoColonneVincenti()
{
    static const QString sql = [] {
        QStringList campi;
        const QStringList &nomi = nomiCampiColonneVincenti();
        for (int i = 0; i < kCampiColonneVincenti; ++i)
            campi << nomi[i] + QStringLiteral(" = ?%1").arg(i + 1);
        return QStringLiteral("UPDATE ColonneVincenti SET ") + campi.join(QStringLiteral(", "))
               + QStringLiteral(" WHERE rowid = ?%1").arg(kCampiColonneVincenti + 1);
    }();
    return sql;
}

void legaRecord(Istruzione &ins, const RecordColonneVincenti &r)
{
    legaTesto(ins, 1, r.Anno);
    legaTesto(ins, 2, r.Conc);
    // Each sign goes as a single byte to parameters 3 to 15 and is read back below with grezzo.
    for (int k = 0; k < kSegniColonna; ++k)
        ins.lega(kCampoPrimoSegno + 1 + k, QByteArrayView(r.segni.data() + k, 1));
    legaTesto(ins, 16, r.Serie);
    legaTesto(ins, 17, r.Post);
    ins.lega(kCampoComp + 1, QByteArrayView(r.misure.Comp.data(), r.misure.Comp.size()));
    const std::array<int, 14> v = r.misure.valori();
    // Without passo3 only the first 12 measures are bound and parameters 31 and 32, FG and FC, are
    // set to NULL.
    const int scritti = r.passo3 ? 14 : 12;
    for (int i = 0; i < 14; ++i) {
        if (i < scritti)
            ins.lega(kCampoS1 + 1 + i, v[std::size_t(i)]);
        else
            ins.legaNullo(kCampoS1 + 1 + i);
    }
}

RecordColonneVincenti leggiRecord(const Istruzione &sel)
{
    RecordColonneVincenti r;
    r.Anno = testoCampo(sel, 0);
    r.Conc = testoCampo(sel, 1);
    for (int k = 0; k < kSegniColonna; ++k) {
        const QByteArrayView s = sel.grezzo(kCampoPrimoSegno + k);
        // A sign field that is not exactly one byte long, empty or longer, reads as a space.
        r.segni[std::size_t(k)] = s.size() == 1 ? s[0] : ' ';
    }
    r.Serie = testoCampo(sel, 15);
    r.Post = testoCampo(sel, 16);
    // Any Comp other than exactly "No" reads as "Si".
    r.misure.Comp = sel.grezzo(kCampoComp) == "No" ? QLatin1String("No") : QLatin1String("Si");
    std::array<std::uint8_t, 14> misure;
    for (int i = 0; i < 14; ++i)
        misure[std::size_t(i)] = std::uint8_t(sel.intero(kCampoS1 + i));
    r.misure.setValori(misure);
    // passo3 is true only when both FG and FC, columns 30 and 31, hold values, mirroring what
    // legaRecord writes.
    r.passo3 = !sel.nullo(30) && !sel.nullo(31);
    return r;
}

bool indicizzaArchivio(Database &db)
{
    // The statement of the schema's own section for "ColVin13.mdb".
    return db.esegui(QStringLiteral("CREATE INDEX IF NOT EXISTS ColonneVincentiAnnoConc ON ColonneVincenti (Anno, Conc)"));
}

bool indicizzaArchivio(const QString &percorso)
{
    // False both when the file cannot be opened and when the index cannot be created on it.
    Database db;
    return db.apri(percorso) && indicizzaArchivio(db);
}

} // namespace mb13
