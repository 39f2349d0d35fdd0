#include "accorpa.h"

#include "barrastato.h"
#include "database.h"
#include "modulo1.h"

#include <QDir>
#include <algorithm>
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

std::vector<ColonnaAccorpata> AccorpaColonne(const Colonne &col, std::int32_t n)
{
    n = std::clamp(n, std::int32_t(0), col.numero());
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

QString ScriviAccorpa(const QString &percorso, const std::vector<ColonnaAccorpata> &colonne, Progresso &p)
{
    Database db;
    if (!db.apri(percorso))
        return db.ultimoErrore();
    Transazione t(db);
    if (!db.esegui(QStringLiteral("DELETE FROM Colonne")))
        return db.ultimoErrore();
    // Each cell points into the record or at a constant double sign, both
    // alive until the row is written, so it is bound without a copy.
    Istruzione ins(db, QStringLiteral(
                           "INSERT INTO Colonne VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)"));
    if (!ins.valida())
        return db.ultimoErrore();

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
            ins.legaStatico(k, c.cella(k));
        if (!ins.esegui()) {
            p.setValore(0);
            return db.ultimoErrore();
        }
    }
    p.setValore(0);
    if (!t.conferma())
        return db.ultimoErrore();
    return {};
}

std::optional<std::vector<std::array<QString, kSegniColonna>>> LeggiAccorpa(const QString &percorso,
                                                                           QString *errore)
{
    auto fallito = [errore](const QString &e) {
        if (errore)
            *errore = e;
        return std::nullopt;
    };
    Database db;
    if (!db.apri(percorso))
        return fallito(db.ultimoErrore());
    Istruzione sel(db, QStringLiteral("SELECT * FROM Colonne ORDER BY rowid"));
    if (!sel.valida() || sel.colonne() != kSegniColonna)
        return fallito(sel.valida() ? QStringLiteral("la tabella Colonne non ha 13 campi") : db.ultimoErrore());
    std::vector<std::array<QString, kSegniColonna>> righe;
    while (sel.passo()) {
        std::array<QString, kSegniColonna> r;
        for (int k = 0; k < kSegniColonna; ++k)
            r[std::size_t(k)] = sel.testo(k);
        righe.push_back(std::move(r));
    }
    if (sel.errore())
        return fallito(db.ultimoErrore());
    return righe;
}

EsitoAccorpa Accorpa(Progresso &p)
{
    Modulo1 &m = m1();
    EsitoAccorpa e;
    e.ridotte = std::min(m.NumColRid, m.ColRid.numero());
    // Without reduced columns there is nothing to merge, and no ratio to show.
    if (e.ridotte < 1)
        return e;
    const std::vector<ColonnaAccorpata> accorpate = AccorpaColonne(m.ColRid, e.ridotte);
    e.errore = ScriviAccorpa(percorsoAccorpa(), accorpate, p);
    if (!e.errore.isEmpty()) {
        // The printing, the coupons and the dictation would read a table that
        // does not hold these columns: the system stays unmerged.
        e.stato = EsitoAccorpa::Fallito;
        return e;
    }
    e.stato = EsitoAccorpa::Accorpato;
    e.accorpate = std::int32_t(accorpate.size());
    m.NumColAccorpate = e.accorpate;
    m.ui.comandi.applica(Evento::Accorpa);
    AggiornaBarraStatoRid();
    return e;
}

QString testoRapporto(std::int32_t ridotte, std::int32_t accorpate)
{
    if (accorpate < 1)
        return {};
    return QString::number(double(ridotte) / accorpate, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace mb13
