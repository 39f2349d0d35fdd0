#pragma once
// The shared state of the program and of the current system. There is one
// copy, reached through m1(); every window and procedure reads and writes it
// directly. It comes in three parts: the program's state, the current system
// and the services the logic asks of the platform. What the main window
// shows is the window's own; the logic tells it what changed (vista.h).

#include "tipi.h"
#include "filetesto.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace mb13 {

inline const QString kTitoloApp = QStringLiteral("MIRALBENTO 13");

// Program-level state: filled by start-up, kept across systems; the reset of
// the current system does not touch it.
struct StatoProgramma {
    QString CartellaApp;
    QString FileOpzioni;
    QString FileSquadre;
    std::array<QString, 8> Opzioni;            // 1..7
    std::array<TestoFisso<15>, 75> Squadre;    // 1..74
    double AbilitaTop = 100;
    std::int16_t AbilitaLeft = 100;
    double ProCondTop = 3100;
    std::int16_t ProCondLeft = 100;
    // Mode codes: they stay as they were last set.
    TestoFisso<4> ModoFinestra;
    TestoFisso<4> TipoOperazione;
    TestoFisso<4> CodiceStampa;
    QString ModoArchivio;
};

// A match record of Partite (records 1..13) by what it holds: the home team
// (characters 1-15), the away team (16-30) and the forecast signs (31-33:
// one to three signs in the order typed, blank-padded).
class Partita {
public:
    explicit Partita(const TestoFisso<33> &record) : r_(&record) {}
    QString casa() const { return r_->parte(1, kSquadra); }
    QString ospite() const { return r_->parte(1 + kSquadra, kSquadra); }
    QString segni() const { return r_->parte(1 + 2 * kSquadra, kSegni); }

    static void setSquadre(TestoFisso<33> &record, const QString &casa, const QString &ospite)
    {
        record.setParte(1, kSquadra, casa);
        record.setParte(1 + kSquadra, kSquadra, ospite);
    }
    static void setSegni(TestoFisso<33> &record, const QString &segni)
    {
        record.setParte(1 + 2 * kSquadra, kSegni, segni);
    }

private:
    static constexpr int kSquadra = 15;
    static constexpr int kSegni = 3;
    const TestoFisso<33> *r_;
};

// The current system. Every member starts at its value after a reset, so a
// reset is one assignment of a new SistemaCorrente; only what depends on the
// options and on the day is set after it (AzzeraPronostico).
struct SistemaCorrente {
    QString NomeSistema;
    std::uint8_t Modificato = 0;
    std::uint8_t Quote = 0;
    TestoFisso<2> NumConcorso{QStringLiteral("0 ")};
    TestoFisso<10> DataConcorso;
    std::array<TestoFisso<33>, 17> Partite = partiteIniziali(); // 0..16
    std::uint8_t NumFisse = 0, NumDoppie = 0, NumTriple = 0;
    std::uint8_t Segni1 = 0, SegniX = 0, Segni2 = 0;
    std::uint8_t Segni1Fissi = 0, SegniXFissi = 0, Segni2Fissi = 0;
    Colonne ColInt;
    std::array<Valore, 50> Condizioni = condizioniIniziali(); // 0..49
    TestoFisso<7> Abilitazioni{kAbilitazioniIniziali};
    Colonne ColRid;
    std::int32_t NumColAccorpate = 0;
    double NumSchedine = 0;
    std::uint8_t RestoSchedine = 0;
    std::array<QString, 34> Risultati;         // 1..33

    // The counts are those of the columns held: they cannot disagree.
    std::int32_t NumColInt() const { return ColInt.numero(); }
    std::int32_t NumColRid() const { return ColRid.numero(); }

    bool operator==(const SistemaCorrente &) const = default;

    // Only the signs minimum/maximum enabled.
    static inline const QString kAbilitazioniIniziali = QStringLiteral("1000000");
    // Blank records; record 15 holds the enabled kinds.
    static std::array<TestoFisso<33>, 17> partiteIniziali();
    // Condizioni(0), the copy of the shares, 1; every bound 0.
    static std::array<Valore, 50> condizioniIniziali();
};

// What the logic asks of the platform; tests replace it.
struct Servizi {
    // Where printing goes, as the printer panel shows it: the printer that
    // printing uses, or the folder of the PDF files without one.
    std::function<QString()> nomeStampante;
    // Today's date.
    std::function<QDate()> oggi;
};

// The parts are bases, so that every name reads as m1().NomeSistema.
struct Modulo1 : StatoProgramma, SistemaCorrente, Servizi {
    SistemaCorrente &sistema() { return *this; }
};

Modulo1 &m1();
// Back to the state of a program that has just started (tests use it).
void reimpostaModulo1();

// Today, from m1().oggi when a test has set it.
QDate oggi();
// Contest dates are written and read as "dd/MM/yyyy".
QString testoData(const QDate &d);
QDate dataDaTesto(const QString &t); // invalid when the text is not such a date

// Caption of the main window for the current system: "MIRALBENTO 13", then
// " - " and the name once there is one, then " *" while modified.
void aggiornaDidascalia();
void segnaModificato();

void AzzeraPronostico();
void ContaSegni();
void ContaFissiDoppieTriple();
// Abilitazioni from the panel's boxes.
void RicostruisciAbilitazioni(SistemaCorrente &s, const CaselleAbilita &caselle);

} // namespace mb13
