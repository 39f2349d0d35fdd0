#pragma once
// A dictation driven without a window, sound or real time: a view that
// records what it is shown, a clock that moves only when the run waits, and
// the recording player. The test acts from inside the run's waits, as a user
// clicking while the dictation runs.

#include "accorpa.h"
#include "barrastato.h"
#include "database.h"
#include "dettatura.h"
#include "modulo1.h"
#include "qt_gtest.h"
#include "ridotto.h"
#include "sistema.h"
#include "suono_registrato.h"

#include <QStringList>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace mb13::test {

class VistaRegistrata : public VistaDettatura {
public:
    void etichetta(int k, const QString &testo) override { etichette[std::size_t(k)] = testo; }
    void evidenzia(int j, bool si) override
    {
        evidenziate[std::size_t(j)] = si;
        if (si)
            ++evidenziazioni;
        if (alEvidenziare && si)
            alEvidenziare(j);
    }
    void cornice(int posto) override { cornicePosto = posto; }
    void pulsanti(const StatoPulsanti &s) override { stato = s; }
    void fuocoDa() override { ++fuochiDa; }
    void chiudi() override { ++chiusure; }
    void senzaSuono() override { ++avvisiSenzaSuono; }

    std::array<QString, 16> etichette;
    std::array<bool, 14> evidenziate{};
    int evidenziazioni = 0;
    int cornicePosto = -1;
    StatoPulsanti stato;
    int fuochiDa = 0;
    int chiusure = 0;
    int avvisiSenzaSuono = 0;
    std::function<void(int)> alEvidenziare;

    QString segni() const
    {
        QString s;
        for (int j = 1; j <= 13; ++j)
            s += etichette[std::size_t(j)].isEmpty() ? QStringLiteral(".") : etichette[std::size_t(j)];
        return s;
    }
};

// Time moves only when the run serves events: by what it asks for, at most
// `passoMassimo`; each serving is a moment at which the test may act.
class TempoFinto : public TempoDettatura {
public:
    std::int64_t adessoMs() override { return ms; }
    void servi(std::int64_t massimoMs) override
    {
        ++servizi;
        ms += std::min(massimoMs, passoMassimo);
        if (azione)
            azione();
    }

    std::int64_t ms = 0;
    std::int64_t passoMassimo = 1'000'000;
    int servizi = 0;
    std::function<void()> azione;
};

// The signs of a reduced column written out: "1X21X21X21X21".
inline QString colonnaRipetuta(const char *motivo)
{
    QString c;
    while (c.size() < 13)
        c += QString::fromLatin1(motivo);
    return c.left(13);
}

class Dettato : public CartellaSistema {
protected:
    void SetUp() override
    {
        CartellaSistema::SetUp();
        suono.orologio = [this] { return tempo.ms; };
    }

    // A reduced system of these columns, as a confirmed reduction leaves it.
    void ridotto(const QStringList &colonne)
    {
        m1().NomeSistema = QStringLiteral("Prova");
        colonneRidotte(colonne);
    }
    // n reduced columns, column i all of one sign chosen by i.
    void ridotto(int n) { ridotto(colonneDiUnSegno(n)); }
    // A merged system: "Accorpa.mdb" with these records (cells separated by
    // blanks) and NumColAccorpate as given (the records by default).
    void accorpato(const QStringList &record, int numero = -1)
    {
        m1().NomeSistema = QStringLiteral("Prova");
        sistemaAccorpato(cartella.path(), record, numero);
    }

    Esito detta(std::int32_t da, std::int32_t a) { return d.cmdDetta(da, a); }

    VistaRegistrata vista;
    SuonoRegistrato suono;
    TempoFinto tempo;
    Dettatura d{vista, suono, tempo};
};

} // namespace mb13::test
