#pragma once
// A player that plays nothing and records what it was asked to play, with
// the time of the test's clock. A file may be made to fail, the machine made
// one without audio output or its output made to fail, and a test may act while a sound "plays".
// It also records when its output was opened and closed around the sounds.

#include "suono.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace mb13::test {

class SuonoRegistrato : public Suono {
public:
    struct Chiamata {
        QString file; // the file name, without the folder
        std::int64_t ms = 0;
    };

    void apri() override
    {
        ++aperture;
        eventi << QStringLiteral("apri");
        aperta = true;
    }
    void chiudi() override
    {
        ++chiusure;
        eventi << QStringLiteral("chiudi");
        aperta = false;
    }
    FineSuono suona(const QString &percorso) override
    {
        eventi << QStringLiteral("suona");
        if (!aperta)
            ++fuoriCorsa;
        chiamate.push_back({QFileInfo(percorso).fileName(), orologio ? orologio() : 0});
        percorsi << percorso;
        fermato_ = false;
        if (durante)
            durante(chiamate.back().file);
        if (guastoDalla > 0 && int(chiamate.size()) >= guastoDalla)
            return FineSuono::Guasto;
        if (fallisce.contains(chiamate.back().file))
            return FineSuono::Fallito;
        return fermato_ ? FineSuono::Fermato : FineSuono::Finito;
    }
    void ferma() override
    {
        fermato_ = true;
        ++fermate;
    }
    bool udibile() const override { return dispositivo; }

    QStringList file() const
    {
        QStringList f;
        for (const Chiamata &c : chiamate)
            f << c.file;
        return f;
    }

    std::vector<Chiamata> chiamate;
    QStringList percorsi;
    int aperture = 0;
    int chiusure = 0;
    bool aperta = false;
    int fuoriCorsa = 0;   // sounds played with the output closed
    QStringList eventi;   // "apri", "suona", "chiudi" in their order
    int fermate = 0;
    bool dispositivo = true;
    QSet<QString> fallisce;
    int guastoDalla = 0; // from this call on (from 1), the output has failed
    std::function<std::int64_t()> orologio;
    std::function<void(const QString &)> durante;

private:
    bool fermato_ = false;
};

} // namespace mb13::test
