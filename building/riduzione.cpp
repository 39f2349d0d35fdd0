/*
 * Runs the reduction over the integral columns and commits its result. Corsa keeps a list of
 * 0-based ColInt positions. Each enabled step, rows 1 to 13, filters that list in place through
 * passo with a test on one column's signs, and the first step that leaves nothing stops the rest.
 * scriviStore then writes the survivors, or none, to Ridotto.mdb in one transaction.
 * ConfermaRiduzione reads that store back and checks every column before replacing ColRid, so a
 * failed read leaves the system unchanged.
 */
#include "riduzione.h"

#include "barrastato.h"
#include "condizioni.h"
#include "database.h"
#include "messaggi.h"
#include "misure.h"
#include "modulo1.h"
#include "vista.h"
#include "orologio.h"
#include "sequele.h"

#include <QDir>
#include <algorithm>
#include <array>

namespace mb13 {

namespace {

// Columns tested between two looks at the clock.
constexpr std::int32_t kBlocco = 4096;

double limite(int indice)
{
    // Condizioni is read as a number, so each bound may be fractional.
    return m1().Condizioni[std::size_t(indice)].numero();
}

// Which values 0..13 of a measure lie within lo..hi.
using Ammessi = std::array<bool, 14>;
Ammessi ammessiTra(double lo, double hi)
{
    Ammessi a{};
    for (int v = 0; v <= 13; ++v)
        a[std::size_t(v)] = lo <= v && v <= hi;
    return a;
}

// Within the bounds Condizioni(min), (max).
Ammessi ammessi(int indiceMin)
{
    return ammessiTra(limite(indiceMin), limite(indiceMin + 1));
}

// The longest runs are tested by looking for texts of minimum and of
// maximum + 1 copies of the sign, built from the bounds rounded to whole
// numbers: a run passes when minimum <= run <= maximum, rounded.
Ammessi ammessiCorse(int indiceMin)
{
    return ammessiTra(arrotondaPari(limite(indiceMin)), arrotondaPari(limite(indiceMin + 1)));
}

QString testoValore(int indice)
{
    return m1().Condizioni[std::size_t(indice)].testo();
}

class Corsa {
public:
    // Corsa holds references to the bar, the view and the shared state, while the boxes are held
    // by value.
    Corsa(const CaselleAbilita &caselle, Progresso &p, VistaRiduzione &v) : caselle_(caselle), p_(p), v_(v), m_(m1()) {}

    EsitoRiduzione esegui();

private:
    template <typename Prova>
    bool passo(int riga, Prova prova);
    bool Sequele(int riga);
    void rapporta(int riga, std::int32_t k, std::int32_t n);
    Esito scriviStore();

    const CaselleAbilita caselle_;
    Progresso &p_;
    VistaRiduzione &v_;
    Modulo1 &m_;
    // Survivors, as 0-based positions in ColInt, in their order.
    std::vector<std::int32_t> lista_;
    // This is the start of column 1 in ColInt, and every lista_ entry is an offset from it in
    // whole columns. It stays null when ColInt is empty, and only scriviStore and passo
    // dereference it.
    const char *base_ = nullptr;
    // Counters and progress are painted at this pace while a step runs.
    Cadenza cadenza_;
};

void Corsa::rapporta(int riga, std::int32_t k, std::int32_t n)
{
    v_.conteggio(riga, testoAvanzamento(riga, k, n));
    p_.setValore(k);
    cadenza_.segna();
}

// One step: every column of the list is tested in order and the ones that
// pass stay, in the same order. False when none stays.
template <typename Prova>
bool Corsa::passo(int riga, Prova prova)
{
    v_.mostraRiga(riga);
    const auto n = std::int32_t(lista_.size());
    p_.setMinimo(0);
    p_.setMassimo(n);
    // "1 of n" is painted before any column is tested, so the row never shows an empty count while
    // it works.
    if (n > 0)
        rapporta(riga, 1, n);
    std::int32_t tenute = 0;
    std::int32_t k = 0;
    while (k < n) {
        // Columns are tested in blocks of kBlocco. The cadence is asked only between blocks, so
        // the clock is read at most once per 4096 columns.
        const std::int32_t fine = std::min(n, k + kBlocco);
        for (; k < fine; ++k) {
            const std::int32_t i = lista_[std::size_t(k)];
            // tenute never passes k, so survivors can be written at the front of the same list
            // without a second buffer, and their order is kept. Example: list 0,1,2,3 with 1 and 3
            // passing becomes 1,3.
            if (prova(base_ + std::size_t(i) * kSegniColonna))
                lista_[std::size_t(tenute++)] = i;
        }
        if (k < n && cadenza_.dovuta())
            rapporta(riga, k, n);
    }
    // With a single column, the opening "1 of 1" already shows the end, so the final report is
    // skipped.
    if (n > 1)
        rapporta(riga, n, n);
    lista_.resize(std::size_t(tenute));
    v_.conteggio(riga, testoNumero(tenute));
    p_.setValore(0);
    // When nothing stays, the row reads 0 with no cost and the view is not told that columns were
    // kept. The caller then marks the run as stopped.
    if (tenute == 0)
        return false;
    v_.colonneTenute(riga);
    v_.costo(riga, testoCosto(tenute));
    return true;
}

// An active excluded sequence (Sequele): its signs are stored back trimmed,
// and a column whose signs at the sequence's matches spell them is dropped.
bool Corsa::Sequele(int riga)
{
    // The row is turned into a sequence number, so row 6 is sequence 1.
    const int indice = indiceSegni(riga - kPrimaRigaSequele + 1);
    const QString segni = testoValore(indice).trimmed();
    if (m_.Condizioni[std::size_t(indice)].isTesto())
        m_.Condizioni[std::size_t(indice)] = Valore(segni);
    const SequelaEsclusa s = leggiSequela(segni, testoValore(indice + 1));
    // An unreadable sequence still runs as a step that keeps every column, so its row shows counts
    // and a cost.
    if (!s.efficace)
        return passo(riga, [](const char *) { return true; });
    const int L = int(s.segni.size());
    std::array<int, 13> pos{};
    for (int i = 0; i < L; ++i)
        pos[std::size_t(i)] = s.partite[std::size_t(i)] - 1;
    const char *attesi = s.segni.constData();
    // A column passes when any of its signs at the sequence's matches differs, so only an exact
    // spelling drops it. Example: "1X" at matches 3 and 5 drops every column with '1' at offset 2
    // and 'X' at offset 4.
    return passo(riga, [&pos, attesi, L](const char *c) {
        for (int i = 0; i < L; ++i)
            if (c[pos[std::size_t(i)]] != attesi[i])
                return true;
        return false;
    });
}

Esito Corsa::scriviStore()
{
    Database db;
    const auto fallito = [&db] {
        return Esito::fallito(messaggioDatabase(QStringLiteral("aggiornare"), percorsoRidotto(), db.ultimoErrore()));
    };
    // Every failure returns before t.conferma(). Each message is built with the verb "aggiornare"
    // and the database's last error.
    if (!db.apri(percorsoRidotto()))
        return fallito();
    Transazione t(db);
    // The old content is deleted inside the transaction, so a stopped run leaves the table empty.
    if (!db.esegui(QStringLiteral("DELETE FROM Colonne")))
        return fallito();
    const auto n = std::int32_t(lista_.size());
    // The columns stay in ColInt until the store is written.
    InserimentoMultiplo ins(db, QStringLiteral("Colonne"), 1);
    if (!ins.valida())
        return fallito();
    if (n > 0) {
        p_.setMinimo(0);
        p_.setMassimo(n);
    }
    for (std::int32_t k = 0; k < n; ++k) {
        // Each survivor is copied straight from ColInt by its offset, because the list holds
        // positions, not signs.
        ins.campo(1, QByteArrayView(base_ + std::size_t(lista_[std::size_t(k)]) * kSegniColonna, kSegniColonna));
        if (!ins.aggiungi())
            return fallito();
        // The bar is moved once every kBlocco rows written, counting from 1.
        if (((k + 1) & (kBlocco - 1)) == 0)
            p_.setValore(k + 1);
    }
    if (!ins.concludi())
        return fallito();
    if (n > 0)
        p_.setValore(0);
    if (!t.conferma())
        return fallito();
    return Esito::riuscito();
}

EsitoRiduzione Corsa::esegui()
{
    const Cronometro cronometro;
    EsitoRiduzione esito;
    v_.azzera();

    // The copy: every integral column, in order.
    const std::int32_t n = m_.NumColInt();
    // The list starts as every position 0..n-1, which is the identity order of ColInt.
    base_ = n > 0 ? m_.ColInt.colonna(1) : nullptr;
    lista_.resize(std::size_t(n));
    for (std::int32_t i = 0; i < n; ++i)
        lista_[std::size_t(i)] = i;

    const CaselleAbilita &ck = caselle_;
    bool completa = true;
    // fai runs a step only while the run is still complete, and it records the first row that
    // keeps nothing. The completa test skips every later step.
    auto fai = [&](int riga, auto prova) {
        if (completa && !passo(riga, prova)) {
            completa = false;
            esito.rigaFermata = riga;
        }
    };
    // Row 1 admits a column when its number of 1s, Xs and 2s each lie within their own bounds.
    if (ck[ckSegniMinMax]) {
        const Ammessi a1 = ammessi(kMinSegni1), aX = ammessi(kMinSegniX), a2 = ammessi(kMinSegni2);
        fai(1, [&](const char *c) {
            return a1[std::size_t(misure::conta(c, '1'))] && aX[std::size_t(misure::conta(c, 'X'))]
                && a2[std::size_t(misure::conta(c, '2'))];
        });
    }
    // Row 2 does the same with the longest run of each sign, checked against the rounded bounds.
    if (completa && ck[ckSegniCons]) {
        const Ammessi a1 = ammessiCorse(kMinConsecutivi1), aX = ammessiCorse(kMinConsecutiviX),
                      a2 = ammessiCorse(kMinConsecutivi2);
        fai(2, [&](const char *c) {
            return a1[std::size_t(misure::corsaPiuLunga(c, '1'))] && aX[std::size_t(misure::corsaPiuLunga(c, 'X'))]
                && a2[std::size_t(misure::corsaPiuLunga(c, '2'))];
        });
    }
    // Rows 3, 4, 5 and 13 each test two measures of one kind. The count is checked against
    // conditions indiceMin and indiceMin+1, and the run against indiceMin+2 and indiceMin+3.
    auto coppia = [&](int riga, int casella, int indiceMin, auto misura) {
        if (!completa || !ck[std::size_t(casella)])
            return;
        const Ammessi g = ammessi(indiceMin), corsa = ammessi(indiceMin + 2);
        fai(riga, [&](const char *c) {
            const misure::Coppia p = misura(c);
            return g[std::size_t(p.conta)] && corsa[std::size_t(p.corsa)];
        });
    };
    coppia(3, ckInt, kMinInterruzioni, [](const char *c) { return misure::interruzioni(c); });
    coppia(4, ckSim, kMinSimmetrie, [](const char *c) { return misure::simmetrie(c); });
    coppia(5, ckPar, kMinParalleli, [](const char *c) { return misure::paralleli(c); });
    if (completa && ck[ckSequele]) {
        // A sequence row runs only when its flag condition is the text "S". Sequele is called here
        // directly, so the stopping row is recorded by hand.
        for (int riga = kPrimaRigaSequele; completa && riga <= kUltimaRigaSequele; ++riga) {
            const Valore &flag = m_.Condizioni[std::size_t(indiceFlag(riga - kPrimaRigaSequele + 1))];
            if (flag.isTesto() && flag.testo() == QLatin1String("S") && !Sequele(riga)) {
                completa = false;
                esito.rigaFermata = riga;
            }
        }
    }
    // Row 13 runs after the sequence rows, which matches its position in the window.
    coppia(13, ckParalleliP3, kMinParalleliP3, [](const char *c) { return misure::paralleliPasso3(c); });

    // An integral system without columns leaves nothing to offer, even when
    // no step ran.
    if (lista_.empty())
        completa = false;
    // A stopped run clears the list, so the store below is written empty.
    if (!completa)
        lista_.clear();

    // The store is written in every case. A write failure takes precedence over a stop, and only a
    // complete run reports the elapsed seconds.
    if (Esito scritto = scriviStore(); !scritto) {
        esito.esito = std::move(scritto);
        esito.stato = EsitoRiduzione::Fallita;
        return esito;
    }
    if (!completa) {
        esito.esito = Esito::fallito(kMessaggioRidottoVuoto, Icona::Esclamazione);
        esito.stato = EsitoRiduzione::Fermata;
        return esito;
    }
    esito.stato = EsitoRiduzione::Completa;
    esito.colonne = std::int32_t(lista_.size());
    esito.secondi = cronometro.secondi();
    return esito;
}

} // namespace

QString percorsoRidotto()
{
    return QDir(m1().CartellaApp).filePath(QStringLiteral("Ridotto.mdb"));
}

QString titoloRigaRiduzione(int riga)
{
    static const char *const titoli[] = {
        " Colonne Condizionate con Segni Min/Max",  " Colonne Condizionate con Segni Cons.",
        " Colonne Condizionate con Interruzioni",   " Colonne Condizionate con Simmetrie",
        " Colonne Condizionate con Paralleli",
    };
    if (riga >= 1 && riga <= 5)
        return QString::fromLatin1(titoli[riga - 1]);
    if (riga >= kPrimaRigaSequele && riga <= kUltimaRigaSequele)
        return QStringLiteral(" Colonne Condizionate con Sequela %1").arg(riga - kPrimaRigaSequele + 1);
    // Any row outside 1..12, row 13 included, gets the Paralleli Passo 3 title.
    return QStringLiteral(" Colonne Condizionate con Paralleli Passo 3");
}

QString testoAvanzamento(int riga, std::int32_t k, std::int32_t n)
{
    return testoNumero(k) + (riga == 1 ? QStringLiteral(" su") : QStringLiteral(" su ")) + testoNumero(n);
}

QString testoCosto(std::int32_t colonne)
{
    return formatoImporto(colonne * prezzoColonna()) + QStringLiteral(" €");
}

SequelaEsclusa leggiSequela(const QString &segni, const QString &numeri)
{
    SequelaEsclusa s;
    const QString t = segni.trimmed();
    // The signs are stored even when the sequence is then rejected.
    s.segni = t.toLatin1();
    const auto L = t.size();
    if (L < 1 || L > kSegniColonna)
        return s;
    // Each number but the last is read from its leading digits, and the
    // reading moves past the next "-"; the last is read from at most two
    // characters. Numbers after the L-th are ignored.
    qsizetype pos = 0;
    for (qsizetype i = 0; i < L; ++i) {
        if (pos >= numeri.size())
            return s; // fewer numbers than signs
        const bool ultimo = i == L - 1;
        // The last number is read from at most two characters, and the others from the rest of the
        // text. Example: "3-10-12" with three signs reads 3, skips past the first dash, reads 10,
        // skips past the next dash, and reads 12.
        const CifreIniziali numero = cifreIniziali(QStringView(numeri).mid(pos, ultimo ? 2 : -1));
        if (numero.valore < 1 || numero.valore > kSegniColonna)
            return s;
        s.partite.push_back(int(numero.valore));
        if (!ultimo) {
            // The dash is searched for from the start of the current number, so the dash found is
            // the one after it.
            const qsizetype trattino = numeri.indexOf(QLatin1Char('-'), pos);
            if (trattino < 0)
                return s;
            pos = trattino + 1;
        }
    }
    // efficace is set only after all L numbers have been read and each lies within
    // 1..kSegniColonna.
    s.efficace = true;
    return s;
}

EsitoRiduzione EseguiRiduzione(const CaselleAbilita &caselle, Progresso &progresso, VistaRiduzione &vista)
{
    return Corsa(caselle, progresso, vista).esegui();
}

Esito ConfermaRiduzione(const CaselleAbilita &caselle)
{
    Modulo1 &m = m1();
    auto guasto = [](const QString &errore) {
        return Esito::fallito(messaggioDatabase(QStringLiteral("leggere"), percorsoRidotto(), errore));
    };

    // The rows are gathered in a local Colonne, and m.ColRid is replaced only after every row has
    // been read and passed. Each refusal therefore returns with the system untouched.
    Colonne nuove;
    {
        Database db;
        if (!db.apri(percorsoRidotto()))
            return guasto(db.ultimoErrore());
        {
            Istruzione conta(db, QStringLiteral("SELECT count(*) FROM Colonne"));
            if (!conta.passo())
                return guasto(db.ultimoErrore());
            // The reservation follows the table's count but is capped at kMaxColonne.
            nuove.riserva(std::int32_t(std::min<qint64>(conta.intero(0), kMaxColonne)));
        }
        Istruzione q(db, QStringLiteral("SELECT Col FROM Colonne ORDER BY rowid"));
        while (q.passo()) {
            const QByteArrayView c = q.grezzo(0);
            // A column must be exactly kSegniColonna bytes, each one a valid sign, or the whole
            // read is refused and names the column.
            if (c.size() != kSegniColonna || !std::all_of(c.begin(), c.end(), segnoValido))
                return guasto(QStringLiteral("colonna non valida: ") + QString::fromLatin1(c));
            if (nuove.numero() >= kMaxColonne)
                return guasto(QStringLiteral("troppe colonne"));
            nuove.aggiungi(c.data());
        }
        // The error test tells a read failure apart from the normal end of the rows.
        if (q.errore())
            return guasto(db.ultimoErrore());
    }
    if (nuove.numero() == 0)
        return Esito::fallito(kMessaggioRidottoVuoto, Icona::Esclamazione);

    m.ColRid = std::move(nuove);
    // Abilitazioni is rebuilt from the ticked boxes only after the new columns are in place.
    RicostruisciAbilitazioni(m, caselle);
    // A merge of the old reduced columns is dropped with them.
    m.NumColAccorpate = 0;
    vista().evento(Evento::RiduzioneConferma);
    segnaModificato();
    AggiornaBarraStato();
    return Esito::riuscito();
}

} // namespace mb13
