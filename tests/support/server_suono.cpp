/*
 * Runs private sound servers for the tests, each inside a temporary folder that serves as its
 * home, runtime and XDG folders, with a null sink named nulla that parec records from. ServerSuono
 * holds the shared steps: the environment every child and pactl call gets, the check that pactl
 * answers on the socket, recording through the sink's monitor, and stopping. ServerPulseAudio and
 * ServerPipeWire supply avvia and uccidiProcessi for their own processes. Each kind exists once,
 * as a function-local static made on first use. prepara registers it in a list that
 * fermaServerSuono walks, so every server started is stopped at program end.
 */
#include "server_suono.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

namespace mb13::test {

namespace {

void uccidiProcesso(Processo &p)
{
    // Unlike Processo::ferma, this sends SIGKILL at once with no SIGTERM wait. aspetta then reaps
    // the child and clears its pid.
    if (p.pid() <= 0)
        return;
    kill(p.pid(), SIGKILL);
    p.aspetta();
}

std::vector<ServerSuono *> &avviati()
{
    // Holds raw pointers to the function-local statics in pulseAudio() and pipeWire(); they stay
    // valid until static destruction.
    static std::vector<ServerSuono *> s;
    return s;
}

} // namespace

// ---------------------------------------------------------------- ServerSuono

ServerSuono::ServerSuono(const char *nome) : nome_(nome)
{
    const QDir d(cartella_.path());
    // These become HOME and the XDG folders in ambiente().
    for (const char *c : {"casa", "config", "dati", "stato", "cache"})
        d.mkpath(QString::fromLatin1(c));
    // As a runtime folder is.
    QFile::setPermissions(d.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

ServerSuono::~ServerSuono() = default;

QString ServerSuono::percorso(const QString &nome) const
{
    return QDir(cartella_.path()).filePath(nome);
}

QString ServerSuono::indirizzo() const
{
    // The socket under the runtime folder, which risponde also checks for.
    return QStringLiteral("unix:") + percorso(QStringLiteral("pulse/native"));
}

QStringList ServerSuono::ambiente() const
{
    // Every child and every pactl call gets this set, so servers and clients meet inside the
    // temporary folder and none of them reads the user's home or runtime folder.
    return {QStringLiteral("HOME=") + percorso(QStringLiteral("casa")),
            QStringLiteral("XDG_RUNTIME_DIR=") + cartella_.path(),
            QStringLiteral("XDG_CONFIG_HOME=") + percorso(QStringLiteral("config")),
            QStringLiteral("XDG_DATA_HOME=") + percorso(QStringLiteral("dati")),
            QStringLiteral("XDG_STATE_HOME=") + percorso(QStringLiteral("stato")),
            QStringLiteral("XDG_CACHE_HOME=") + percorso(QStringLiteral("cache")),
            QStringLiteral("PULSE_SERVER=") + indirizzo()};
}

bool ServerSuono::risponde() const
{
    // The socket file must exist first, which avoids running pactl while the server is still
    // coming up; then pactl info must exit 0.
    return QFileInfo::exists(percorso(QStringLiteral("pulse/native")))
           && esegui({programma("pactl"), QStringLiteral("info")}, nullptr, ambiente()) == 0;
}

bool ServerSuono::attendiRisposta()
{
    return attendi([&] { return risponde(); });
}

void ServerSuono::prepara()
{
    if (!cartella_.isValid()) {
        motivo_ = QStringLiteral("no temporary folder for the sound server");
        return;
    }
    // A missing pactl or parec replaces any reason the subclass set. A reason the subclass set
    // itself stops here, before anything starts.
    if (programma("pactl").isEmpty() || programma("parec").isEmpty()) {
        motivo_ = QStringLiteral("no sound server here: the package pulseaudio-utils is not installed");
        return;
    }
    if (!motivo_.isEmpty())
        return;
    // The server is registered even when avvia fails, so fermaServerSuono still kills whatever was
    // half started and removes the folder.
    avviati().push_back(this);
    // avvia is virtual. prepara is called from the body of the derived constructor, so the derived
    // override runs here.
    pronto_ = avvia();
    if (!pronto_)
        motivo_ = QStringLiteral("the %1 server did not start: see the logs in %2")
                      .arg(QString::fromLatin1(nome_), cartella_.path());
}

bool ServerSuono::registra(int frequenza)
{
    const QString file = percorso(QStringLiteral("registrazione.raw"));
    // The old file is removed so that the size check below sees only the new recording.
    QFile::remove(file);
    // The recording is raw signed 16-bit little-endian mono from the monitor of nulla: at 44100
    // Hz, that is 88200 bytes per second.
    if (!parec_.avvia({programma("parec"), QStringLiteral("-d"), QStringLiteral("nulla.monitor"),
                       QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(frequenza),
                       QStringLiteral("--channels=1"), QStringLiteral("--raw"), QStringLiteral("--latency-msec=100")},
                      ambiente(), file))
        return false;
    // The monitor sends silence while nothing plays: the file grows once parec listens.
    return attendi([&] { return QFileInfo(file).size() > 0; });
}

QByteArray ServerSuono::fineRegistrazione()
{
    // parec is stopped first, so no more writes come while the file is read.
    parec_.ferma();
    QFile f(percorso(QStringLiteral("registrazione.raw")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ServerSuono::uccidi()
{
    // Kills the processes but keeps the folder, so riavvia can start again in the same place.
    uccidiProcessi();
}

bool ServerSuono::riavvia()
{
    parec_.ferma();
    uccidiProcessi();
    // The same socket, made anew by the new server.
    QFile::remove(percorso(QStringLiteral("pulse/native")));
    pronto_ = avvia();
    return pronto_;
}

void ServerSuono::ferma()
{
    parec_.ferma();
    uccidiProcessi();
    // The whole folder goes, including the logs that motivo_ points to.
    cartella_.remove();
    pronto_ = false;
}

void fermaServerSuono()
{
    for (ServerSuono *s : avviati())
        s->ferma();
    // Clearing the list makes a second call do nothing.
    avviati().clear();
}

// ---------------------------------------------------------------- PulseAudio

namespace {

class ServerPulseAudio : public ServerSuono {
public:
    ServerPulseAudio() : ServerSuono("PulseAudio")
    {
        if (programma("pulseaudio").isEmpty())
            motivo_ = QStringLiteral("no PulseAudio here: the package pulseaudio is not installed");
        prepara();
    }
    // Killing here leaves server_'s own destructor with no child, so it skips the SIGTERM wait.
    ~ServerPulseAudio() override { uccidiProcessi(); }

protected:
    bool avvia() override
    {
        const QDir d(cartella_.path());
        d.mkpath(QStringLiteral("pulse"));
        QFile::setPermissions(d.filePath(QStringLiteral("pulse")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile pa(percorso(QStringLiteral("pulse.pa")));
        if (!pa.open(QIODevice::WriteOnly))
            return false;
        // The script opens the native protocol only on the private socket, with anonymous access,
        // and makes the null sink nulla the default.
        pa.write(QStringLiteral("load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n"
                                "load-module module-null-sink sink_name=nulla norewinds=1\n"
                                "set-default-sink nulla\n")
                     .arg(percorso(QStringLiteral("pulse/native")))
                     .toLocal8Bit());
        pa.close();
        // -n skips the default script and -F loads this one. With no daemonizing, the child is the
        // server itself, and an exit idle time of -1 keeps it running with no clients.
        if (!server_.avvia({programma("pulseaudio"), QStringLiteral("-n"), QStringLiteral("-F"), pa.fileName(),
                            QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                            QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr")},
                           ambiente(), percorso(QStringLiteral("pulseaudio.log"))))
            return false;
        // Ready means pactl answers and the server process is still alive.
        return attendiRisposta() && server_.attivo();
    }
    void uccidiProcessi() override { uccidiProcesso(server_); }

private:
    Processo server_;
};

// ---------------------------------------------------------------- PipeWire

class ServerPipeWire : public ServerSuono {
public:
    ServerPipeWire() : ServerSuono("PipeWire")
    {
        for (const char *p : {"pipewire", "wireplumber", "pipewire-pulse", "dbus-daemon"}) {
            // Each missing program overwrites motivo_, so the reason names the last missing one of
            // the four.
            if (programma(p).isEmpty())
                motivo_ = QStringLiteral("no PipeWire here: the packages pipewire, pipewire-pulse, wireplumber "
                                         "and dbus are needed (%1 is missing)")
                              .arg(QString::fromLatin1(p));
        }
        // WirePlumber here drives only the null sink: never the machine's
        // sound cards, cameras or Bluetooth.
        const QDir config(percorso(QStringLiteral("config/wireplumber")));
        config.mkpath(QStringLiteral("main.lua.d"));
        config.mkpath(QStringLiteral("bluetooth.lua.d"));
        // The WirePlumber settings are written before prepara starts anything, even when a program
        // is missing.
        scrivi(config.filePath(QStringLiteral("main.lua.d/99-mb13-prova.lua")),
               "alsa_monitor.enabled = false\nv4l2_monitor.enabled = false\nlibcamera_monitor.enabled = false\n");
        scrivi(config.filePath(QStringLiteral("bluetooth.lua.d/99-mb13-prova.lua")), "bluez_monitor.enabled = false\n");
        prepara();
    }
    ~ServerPipeWire() override
    {
        // The sound processes go before the bus they use.
        uccidiProcessi();
        bus_.ferma();
    }
    void ferma() override
    {
        // Only ferma and the destructor stop the bus; uccidiProcessi, and so riavvia, leave it
        // running.
        uccidiProcessi();
        bus_.ferma();
        ServerSuono::ferma();
    }

protected:
    bool avvia() override
    {
        const QString bus = percorso(QStringLiteral("bus"));
        // The bus is started again only if it never ran or has ended. Its old socket file is
        // removed first, so the wait below sees the new one.
        if (bus_.pid() <= 0 || !bus_.attivo()) {
            QFile::remove(bus);
            if (!bus_.avvia({programma("dbus-daemon"), QStringLiteral("--session"), QStringLiteral("--nofork"),
                             QStringLiteral("--address=unix:path=") + bus},
                            ambiente(), percorso(QStringLiteral("dbus.log")))
                || !attendi([&] { return QFileInfo::exists(bus); }))
                return false;
        }
        QStringList env = ambiente();
        // Only the three server processes get the bus address; the pactl calls below use
        // ambiente() alone.
        env << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path=") + bus;
        // A stale pipewire-0 socket is removed so that the wait below reflects the new server.
        QFile::remove(percorso(QStringLiteral("pipewire-0")));
        if (!pipewire_.avvia({programma("pipewire")}, env, percorso(QStringLiteral("pipewire.log")))
            || !attendi([&] { return QFileInfo::exists(percorso(QStringLiteral("pipewire-0"))); }))
            return false;
        // wireplumber and pipewire-pulse start without waiting for each other; attendiRisposta
        // then waits until pactl answers through pipewire-pulse.
        if (!wireplumber_.avvia({programma("wireplumber")}, env, percorso(QStringLiteral("wireplumber.log")))
            || !pulse_.avvia({programma("pipewire-pulse")}, env, percorso(QStringLiteral("pipewire-pulse.log")))
            || !attendiRisposta())
            return false;
        const QString pactl = programma("pactl");
        // The null sink is added through the pulse protocol, after the server answers.
        if (esegui({pactl, QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                    QStringLiteral("sink_name=nulla")},
                   nullptr, ambiente())
            != 0)
            return false;
        // The default is kept by WirePlumber, once it has found the sink.
        return attendi([&] {
            QByteArray predefinita;
            // Setting the default again on each 50 ms try covers the tries made before WirePlumber
            // has found the sink. The wait ends once get-default-sink, trimmed, reads nulla.
            esegui({pactl, QStringLiteral("set-default-sink"), QStringLiteral("nulla")}, nullptr, ambiente());
            return esegui({pactl, QStringLiteral("get-default-sink")}, &predefinita, ambiente()) == 0
                   && predefinita.trimmed() == "nulla";
        });
    }
    void uccidiProcessi() override
    {
        // The processes are killed in the reverse order of their start.
        uccidiProcesso(pulse_);
        uccidiProcesso(wireplumber_);
        uccidiProcesso(pipewire_);
    }

private:
    static void scrivi(const QString &file, const char *testo)
    {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(testo);
    }

    Processo bus_;
    Processo pipewire_;
    Processo wireplumber_;
    Processo pulse_;
};

} // namespace

ServerSuono &ServerSuono::pulseAudio()
{
    // Built on the first call, which starts the server; destroyed at program exit.
    static ServerPulseAudio s;
    return s;
}

ServerSuono &ServerSuono::pipeWire()
{
    // Built on the first call, which starts the bus and the PipeWire processes; destroyed at
    // program exit.
    static ServerPipeWire s;
    return s;
}

// ---------------------------------------------------------------- UsaServerSuono

UsaServerSuono::UsaServerSuono(const ServerSuono &server)
    : indirizzo_("PULSE_SERVER", server.indirizzo().toLocal8Bit())
{
}

} // namespace mb13::test
