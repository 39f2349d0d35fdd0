#pragma once
// The sound servers a test plays through: PulseAudio, and PipeWire with
// WirePlumber and its PulseAudio service, as a desktop has them. Each runs
// in a temporary folder of its own (its socket, its HOME and XDG_* folders,
// and for PipeWire a D-Bus of its own), with one null sink "nulla" as the
// default output, whose monitor a test records. Nothing is set in this
// process: a test reaches a server through UsaServerSuono, which sets
// PULSE_SERVER for as long as it lives.
//
// A machine without a server's packages cannot run its tests: pronto() is
// false and motivo() says what is missing, for GTEST_SKIP.

#include "server_privati.h"
#include "variabile_provvisoria.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace mb13::test {

class ServerSuono {
public:
    virtual ~ServerSuono();
    ServerSuono(const ServerSuono &) = delete;
    ServerSuono &operator=(const ServerSuono &) = delete;

    // The one of each kind for this test program, started at the first call.
    static ServerSuono &pulseAudio();
    static ServerSuono &pipeWire();

    const char *nome() const { return nome_; }
    bool pronto() const { return pronto_; }
    const QString &motivo() const { return motivo_; }
    // "unix:<folder>/..." for PULSE_SERVER.
    QString indirizzo() const;

    // Whether it answers now.
    bool risponde() const;
    // Records what the sink plays (its monitor, with parec) as 16-bit mono
    // samples at `frequenza` a second, from now until fineRegistrazione().
    bool registra(int frequenza);
    QByteArray fineRegistrazione();
    // Kills the server at once (SIGKILL), as when it crashes.
    void uccidi();
    // Starts it again on the same socket, with its sink the default again.
    bool riavvia();
    // Stops the recorder and the server and removes their folder.
    virtual void ferma();

protected:
    explicit ServerSuono(const char *nome);
    QString percorso(const QString &nome) const;
    QStringList ambiente() const; // the children's HOME and XDG_* folders
    // Starts the server's processes; true once it answers.
    virtual bool avvia() = 0;
    // Kills its processes.
    virtual void uccidiProcessi() = 0;
    bool attendiRisposta();
    void prepara(); // avvia() the first time, with its reason when it fails

    QTemporaryDir cartella_;
    Processo parec_;
    bool pronto_ = false;
    QString motivo_;

private:
    const char *nome_;
};

// PULSE_SERVER set to the server for as long as this lives, then as it was.
class UsaServerSuono {
public:
    explicit UsaServerSuono(const ServerSuono &server);

private:
    VariabileProvvisoria indirizzo_;
};

// Stops the sound servers this test program started.
void fermaServerSuono();

} // namespace mb13::test
