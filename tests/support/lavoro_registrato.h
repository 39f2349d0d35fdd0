#pragma once
// What a long job shows around itself, recorded instead of shown: the wait
// window, the busy state, the progress bar.

#include "attesa.h"
#include "modulo1.h"
#include "progresso.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace mb13::test {

// Each call as a line: "apri STAM 2:message" (the operation code stored when
// the window opened, the label of the message), "prog: 3 di 13",
// "ultimo: 13 di 13", "fase:message", "chiudi".
class AttesaRegistrata : public Attesa {
public:
    void progressivo(const QString &t, bool ultimo) override
    {
        voci << (ultimo ? QStringLiteral("ultimo:") : QStringLiteral("prog:")) + t;
    }
    void secondaFase(const QString &m) override { voci << QStringLiteral("fase:") + m; }
    void chiudi() override
    {
        voci << QStringLiteral("chiudi");
        aperta = false;
    }

    QStringList voci;
    bool aperta = false;

protected:
    void mostra(const QString &m, Riga riga) override
    {
        voci << QStringLiteral("apri %1 %2:%3")
                    .arg(m1().TipoOperazione.testo(), riga == Riga::Prima ? QStringLiteral("1") : QStringLiteral("2"), m);
        aperta = true;
    }
};

// Counts the busy stretches; `occupato` while one is open.
class ContornoRegistrato : public Contorno {
public:
    void occupa() override
    {
        ++occupazioni;
        occupato = true;
    }
    void libera() override
    {
        ++liberazioni;
        occupato = false;
    }
    int occupazioni = 0;
    int liberazioni = 0;
    bool occupato = false;
};

// Every call as ('m', minimum), ('M', maximum), ('v', value).
class BarraRegistrata : public Progresso {
public:
    void setMinimo(int v) override { eventi.push_back({'m', v}); }
    void setMassimo(int v) override { eventi.push_back({'M', v}); }
    void setValore(int v) override
    {
        eventi.push_back({'v', v});
        valore = v;
    }
    std::vector<std::pair<char, int>> eventi;
    int valore = 0;
};

} // namespace mb13::test
