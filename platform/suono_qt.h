#pragma once
// The player with an audio output: the desktop's sound server (PulseAudio, or
// PipeWire through its PulseAudio service), spoken to through its client
// library on a thread of the library's own.
//
// A run connects at its first sound, to the server and the default output of
// that moment, and keeps one stream for all its sounds: each sound is written
// into it and silence fills it between sounds, so nothing is set up per sound,
// the stream never stops and starts again, and the pauses are the run's own.
// The connection goes at the end of the run, or as soon as the server is lost;
// the next run looks for the server again. A run that finds no server plays
// silently at the same pace.
//
// (Qt's audio output is not used: its client keeps one connection for the
// whole process, which does not come back once a connection to a restarted
// server has failed, and its objects, made and destroyed per sound, could
// abort the program inside their own teardown.)

#include "suono.h"

#include <memory>

namespace mb13 {

class SuonoAudio : public SuonoInAttesa {
public:
    SuonoAudio();
    ~SuonoAudio() override;

    void apri() override;
    void chiudi() override;
    FineSuono suona(const QString &percorso) override;
    void ferma() override;
    // Whether this run's sounds are heard: false once it found no server.
    bool udibile() const override { return udibile_; }

    // The longest wait for the server at the start of a run, or for a
    // stream: a server that does not answer costs a run this much once.
    static constexpr int kAttesaServerMs = 2000;

private:
    struct Connessione;
    FineSuono suonaInCorsa(const QString &percorso);
    // The server is gone: the connection goes, and the rest of the run is
    // the dictation's to keep at its pace.
    FineSuono perdi();

    std::unique_ptr<Connessione> connessione_;
    bool inCorsa_ = false;
    bool cercata_ = false; // this run has looked for the server
    bool perso_ = false; // the run had an output and lost it
    bool udibile_ = false;
};

// The player for this machine.
std::unique_ptr<Suono> creaSuono();

} // namespace mb13
