#pragma once
// The statistics over the archive of winning columns (ColonneVincenti in
// "ColVin13.mdb"): how often each value of one column measure occurs among
// the records that a filter chooses, and the records themselves for the
// listing. The queries are built from the filter's fields: every value the
// user typed is bound, the measure's column and the Serie codes come from
// the fixed tables below.

#include "colonnevincenti.h"
#include "database.h"
#include "esito.h"

#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

namespace mb13 {

inline constexpr int kNumeroMisureStatistiche = 14;
inline constexpr int kNumeroSerie = 5;
inline constexpr int kMassimoUltime = 9999;

// One item of the measure list: its caption, the field it counts, the
// heading of its value column.
struct MisuraStatistica {
    const char *voce;
    const char *campo;
    const char *intestazione;
};
const std::array<MisuraStatistica, kNumeroMisureStatistiche> &misureStatistiche();

// The coupon kinds in the order of their boxes: A__, ABC, BOC, VAR, IND.
enum SerieStatistica { SerieA, SerieABC, SerieBOC, SerieVAR, SerieIND };
const std::array<const char *, kNumeroSerie> &codiciSerie();

enum class IntervalloStatistiche { Tutte, Stagione, Ultime };

// The filter as the window's boxes hold it; the defaults are the window's
// design state.
struct FiltroRicercaStatistiche {
    bool complete = true;
    bool posticipo = false;
    IntervalloStatistiche intervallo = IntervalloStatistiche::Ultime;
    QString stagione; // compared as typed
    int ultime = 0;   // 1..kMassimoUltime when intervallo is Ultime
    std::array<bool, kNumeroSerie> serie{false, true, false, false, true};
    QString testoUltime; // the number of columns as typed ("050"), for the listing's title
};

// A statement and the values bound to ?1, ?2, ... in order.
struct Interrogazione {
    QString sql;
    std::vector<QVariant> valori;
};

// "Selezionare almeno una casella Serie !" when no Serie is ticked.
Esito verificaFiltro(const FiltroRicercaStatistiche &f);
// The number of most recent columns as typed: a whole number 1..9999.
Risultato<int> leggiUltime(const QString &testo);

// The count of each value of measure `misura` (0..13) over the filter's
// records, most frequent first, equal counts by ascending value. The most
// recent N columns are taken before the filter.
Interrogazione sqlConteggio(const FiltroRicercaStatistiche &f, int misura);
// Every field of the filter's records in the order of season and contest.
Interrogazione sqlSelezione(const FiltroRicercaStatistiche &f);

struct RigaStatistica {
    int colonne = 0;     // how many records have the value
    QString valore;      // the measure's value as stored
    int percentuale = 0; // whole part of colonne * 100 / total
};
struct RisultatoStatistica {
    std::vector<RigaStatistica> righe;
    int totale = 0;
};

// Whole part, rounded down, of conteggio * 100 / totale (0 for no total).
int percentualeIntera(int conteggio, int totale);

// Runs the count on the archive database `percorso`.
Risultato<RisultatoStatistica> contaStatistica(const QString &percorso, const FiltroRicercaStatistiche &f,
                                               int misura);
// The filter's records for the listing, one at a time straight from the
// query: a listing of any length holds one record.
class SelezioneStatistica {
public:
    SelezioneStatistica() = default;
    SelezioneStatistica(const SelezioneStatistica &) = delete;
    SelezioneStatistica &operator=(const SelezioneStatistica &) = delete;
    ~SelezioneStatistica();

    // Counts the filter's records on the archive database `percorso` and
    // starts the query that reads them.
    Esito apri(const QString &percorso, const FiltroRicercaStatistiche &f);
    int numero() const { return numero_; }
    // The next record, valid until the next call; null at the end and when
    // the reading failed (esito()).
    const RecordColonneVincenti *prossimo();
    const Esito &esito() const { return esito_; }

private:
    Database db_;
    QString percorso_;
    std::unique_ptr<Istruzione> st_;
    RecordColonneVincenti record_;
    int numero_ = 0;
    Esito esito_;
};
// Every record of the filter at once.
Risultato<std::vector<RecordColonneVincenti>> selezioneStatistica(const QString &percorso,
                                                                  const FiltroRicercaStatistiche &f);
// The number of records of the archive.
Risultato<int> contaNumRec(const QString &percorso);

// The message of a failed query on the archive `percorso`: "Errore", the
// number and, in brackets, what the engine said.
Esito erroreStatistica(const Database &db, const QString &percorso);

} // namespace mb13
