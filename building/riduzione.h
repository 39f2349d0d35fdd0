#pragma once
// The reduction: the run that filters the integral system through every
// enabled kind of condition and leaves the survivors in the work database
// "Ridotto.mdb", and the commit that makes them the reduced system.
//
// The run filters in memory and writes the store once at its end, in one
// transaction; the store then holds what a step-by-step rewrite would have
// left: the survivors in their original order after a complete run, nothing
// after a run that stopped. Of the current system it touches only the
// excluded sequences of Condizioni, whose signs it stores back trimmed; the
// reduced columns change only with ConfermaRiduzione.

#include "esito.h"
#include "progresso.h"
#include "tipi.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace mb13 {

inline constexpr int kRigheRiduzione = 13;
// Rows of the excluded sequences.
inline constexpr int kPrimaRigaSequele = 6;
inline constexpr int kUltimaRigaSequele = 12;

// The path of "Ridotto.mdb" in the program folder.
QString percorsoRidotto();

// The title of row 1..13 (" Colonne Condizionate con Segni Min/Max", ...).
QString titoloRigaRiduzione(int riga);
// The count label while row `riga` tests column k of n: " 1 su 8" in row 1,
// " 1 su  8" in the others.
QString testoAvanzamento(int riga, std::int32_t k, std::int32_t n);
// The cost of `colonne` columns at the price of option 2: "1.234,50 €".
QString testoCosto(std::int32_t colonne);

inline const QString kMessaggioRidottoVuoto = QStringLiteral("Il Sistema Ridotto non prevede alcuna Colonna !");

// What the reduction window shows while the run goes on.
class VistaRiduzione {
public:
    virtual ~VistaRiduzione() = default;
    // The run starts: elapsed time and every row hidden, counts and costs emptied.
    virtual void azzera() = 0;
    // Row `riga` starts: its title, count and cost labels are shown.
    virtual void mostraRiga(int riga) = 0;
    // The row's count label, painted now: the progress, then the columns kept.
    virtual void conteggio(int riga, const QString &testo) = 0;
    virtual void costo(int riga, const QString &testo) = 0;
    // A step kept columns: "&Elabora" and "&Annulla" are hidden for the rest of the run.
    virtual void colonneTenute(int riga) = 0;
};

// A run that shows nothing, as where no window is open.
class VistaRiduzioneNulla : public VistaRiduzione {
public:
    void azzera() override {}
    void mostraRiga(int) override {}
    void conteggio(int, const QString &) override {}
    void costo(int, const QString &) override {}
    void colonneTenute(int) override {}
};

struct EsitoRiduzione {
    enum Stato {
        Completa, // every enabled step kept columns: the store holds them
        Fermata,  // a step (or the integral system itself) left no column: the store is empty
        Fallita,  // the store could not be written: nothing is offered
    };
    Stato stato = Fallita;
    int rigaFermata = 0;       // the row that kept no column; 0 when no row ran
    std::int32_t colonne = 0;  // columns left in the store
    std::int32_t secondi = 0;  // elapsed time of a complete run
    Esito esito;               // what to show when Fermata or Fallita (title NomeSistema)
};

// One excluded sequence as the run reads it: its signs, trimmed, and the
// match of each sign. A row that cannot be read as a sequence (no signs,
// fewer match numbers than signs, a match number outside 1..13) drops no
// column, which is what a match beyond the 13 would make of it anyway.
struct SequelaEsclusa {
    QByteArray segni;
    std::vector<int> partite; // 1-based, one per sign
    bool efficace = false;
};
SequelaEsclusa leggiSequela(const QString &segni, const QString &numeri);

// "&Elabora". Reads ColInt, NumColInt, Condizioni and option 2, runs the
// steps of the kinds whose boxes are ticked in `caselle`, shows its rows through
// `vista` and the progress on `progresso`. A step that keeps nothing, or an
// integral system without columns, stops with "Il Sistema Ridotto non
// prevede alcuna Colonna !"; a store that cannot be written is reported.
// The signs of every active sequence row are stored back trimmed.
EsitoRiduzione EseguiRiduzione(const CaselleAbilita &caselle, Progresso &progresso, VistaRiduzione &vista);

// "&Conferma": reads the store into ColRid/NumColRid, Abilitazioni from the
// boxes `caselle`, drops a merge, marks the system modified, enables the reduced-system
// commands and refreshes the status bars. Refuses, changing nothing, an empty
// store or one it cannot read, with the message to show (title NomeSistema).
Esito ConfermaRiduzione(const CaselleAbilita &caselle);

} // namespace mb13
