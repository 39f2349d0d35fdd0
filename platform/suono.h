#pragma once
// Playing a sound file and waiting for its end, as the dictation does for
// every sign. suona() returns when the sound has ended, failed or been
// stopped, serving the event loop meanwhile, so the window's buttons work
// while it plays; ferma() is called by such a button.
//
// Where the machine has no audio output the silent player stands in: it
// checks the file and lets the sound's length pass, so a run keeps the pace
// it would have with sound. The player with an audio output is in suono_qt.h.

#include <QString>
#include <vector>

class QEventLoop;

namespace mb13 {

enum class FineSuono {
    Finito,  // played to its end
    Fallito, // missing or unreadable file, or no output for it: nothing heard
    Fermato, // ferma() while it played
};

class Suono {
public:
    virtual ~Suono() = default;
    virtual FineSuono suona(const QString &percorso) = 0;
    // Ends the sound being played, if any; suona() then returns Fermato.
    virtual void ferma() = 0;
    // Whether what is played can be heard (false for the silent player).
    virtual bool udibile() const = 0;
};

class SuonoMuto : public Suono {
public:
    SuonoMuto() = default;
    SuonoMuto(const SuonoMuto &) = delete;
    SuonoMuto &operator=(const SuonoMuto &) = delete;

    FineSuono suona(const QString &percorso) override;
    void ferma() override;
    bool udibile() const override { return false; }

private:
    // A handler run during a sound may start another one: every sound on the
    // stack is stopped.
    std::vector<QEventLoop *> attese_;
};

} // namespace mb13
