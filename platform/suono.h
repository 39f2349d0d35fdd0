#pragma once
// Playing a sound file and waiting for its end, as the dictation does for
// every sign. suona() returns when the sound has ended, failed or been
// stopped, serving the event loop meanwhile, so the window's buttons work
// while it plays; ferma() is called by such a button. The sounds of a run go
// between apri() and chiudi(), so a player with an audio output keeps one
// output for the whole run and looks for it again at the next.
//
// Where the machine has no audio output the silent player stands in: it
// checks the file and lets the sound's length pass, so a run keeps the pace
// it would have with sound. The player with an audio output is in suono_qt.h.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

class QEventLoop;

namespace mb13 {

enum class FineSuono {
    Finito,  // played to its end
    Fallito, // missing or unreadable file, or no output for it: nothing heard
    Fermato, // ferma() while it played
    Guasto,  // the output failed (its sound server went away): nothing more
             // will be heard through it
};

class Suono {
public:
    virtual ~Suono() = default;
    // A run of sounds begins: the output is looked for now.
    virtual void apri() {}
    // The run is over (ended, stopped, or its output failed): the output is
    // let go.
    virtual void chiudi() {}
    virtual FineSuono suona(const QString &percorso) = 0;
    // Ends the sound being played, if any; suona() then returns Fermato.
    virtual void ferma() = 0;
    // Whether what is played can be heard (false for the silent player, and
    // for a run that found no output).
    virtual bool udibile() const = 0;
};

// What both players share: each sound waits in an event loop of its own until
// it ends, and ferma() ends every one of them. A handler run during a sound may
// start another one, so more than one may be on the stack.
class SuonoInAttesa : public Suono {
public:
    // Milliseconds on a monotonic clock.
    using Orologio = std::function<qint64()>;
    // Microseconds of a sound that its device reports played; negative when
    // the device has failed.
    using Suonato = std::function<qint64()>;

    // Beyond the sound's length: a device that reports its progress late (a
    // sink that rewinds reports the end more than a second after the sound was
    // heard) may not slow the dictation, whose pace is the sound's length and
    // its own pauses.
    static constexpr qint64 kRitardoMassimoMs = 300;

    SuonoInAttesa() = default;
    SuonoInAttesa(const SuonoInAttesa &) = delete;
    SuonoInAttesa &operator=(const SuonoInAttesa &) = delete;
    void ferma() override;
    // Tests drive the time of a sound's end through their own clock.
    void setOrologio(Orologio orologio) { orologio_ = std::move(orologio); }

protected:
    // Runs `attesa` until it is ended with a FineSuono code, or by ferma().
    FineSuono attendi(QEventLoop &attesa);
    // The same, ending with Finito once a sound of `durataUs` started now has
    // been heard: its device reports all of it played (a report that counts
    // the device's latency) and its length has passed; or, whatever the device
    // reports, once its length and kRitardoMassimoMs have passed; with Guasto
    // as soon as the device reports that it failed.
    FineSuono attendiSuonato(QEventLoop &attesa, qint64 durataUs, const Suonato &suonatoUs);
    // What the silent player does: the file checked and its length let pass.
    FineSuono lasciaPassare(const QString &percorso);

private:
    qint64 adessoMs() const;
    std::vector<QEventLoop *> attese_;
    Orologio orologio_;
};

class SuonoMuto : public SuonoInAttesa {
public:
    FineSuono suona(const QString &percorso) override;
    bool udibile() const override { return false; }
};

} // namespace mb13
