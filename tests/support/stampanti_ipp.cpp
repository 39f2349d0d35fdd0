#include "stampanti_ipp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace mb13::test {

namespace {

QString trova(const char *nome)
{
    return programma(nome, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin"),
                            QStringLiteral("/bin")});
}

// A TCP port of the loopback that nothing listens on now.
int portaLibera()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    int porta = -1;
    if (::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &n) == 0)
        porta = ntohs(a.sin_port);
    ::close(s);
    return porta;
}

// Whether something listens on the port of the loopback.
bool ascolta(int porta)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(quint16(porta));
    const bool si = ::connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    ::close(s);
    return si;
}

std::unique_ptr<StampantiIpp> &istanzaCondivisa()
{
    static std::unique_ptr<StampantiIpp> s;
    return s;
}

} // namespace

StampantiIpp &StampantiIpp::condivise()
{
    std::unique_ptr<StampantiIpp> &s = istanzaCondivisa();
    if (!s)
        s.reset(new StampantiIpp);
    return *s;
}

void StampantiIpp::chiudi()
{
    istanzaCondivisa().reset();
}

StampantiIpp::StampantiIpp()
{
    const QString dbus = trova("dbus-daemon");
    if (trova("ippeveprinter").isEmpty() || dbus.isEmpty()) {
        motivo_ = QStringLiteral("no driverless printer here: the packages cups-ipp-utils and dbus are not installed");
        return;
    }
    const QDir d(cartella_.path());
    const QString socket = d.filePath(QStringLiteral("bus"));
    QFile conf(d.filePath(QStringLiteral("bus.conf")));
    if (!cartella_.isValid() || !conf.open(QIODevice::WriteOnly)) {
        motivo_ = QStringLiteral("no temporary folder for the printers");
        return;
    }
    conf.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig>\n"
                              "  <type>system</type>\n"
                              "  <listen>unix:path=%1</listen>\n"
                              "  <auth>EXTERNAL</auth>\n"
                              "  <policy context=\"default\">\n"
                              "    <allow user=\"*\"/>\n"
                              "    <allow own=\"*\"/>\n"
                              // Without eavesdropping allowed, the printer waits for ever
                              // for the bus to answer its service announcements.
                              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                              "    <allow eavesdrop=\"true\"/>\n"
                              "  </policy>\n"
                              "</busconfig>\n")
                   .arg(socket)
                   .toUtf8());
    conf.close();
    if (!bus_.avvia({dbus, QStringLiteral("--config-file=") + conf.fileName(), QStringLiteral("--nofork"),
                     QStringLiteral("--nopidfile")},
                    {}, d.filePath(QStringLiteral("dbus.log")))) {
        motivo_ = QStringLiteral("the D-Bus bus of the printers could not be started");
        return;
    }
    pronto_ = attendi([&] { return bus_.attivo() && QFileInfo::exists(socket); });
    if (!pronto_)
        motivo_ = QStringLiteral("the D-Bus bus of the printers did not start: see ")
            + d.filePath(QStringLiteral("dbus.log"));
}

QString StampantiIpp::spool(const QString &nome) const
{
    return QDir(cartella_.path()).filePath(QStringLiteral("spool/") + nome);
}

bool StampantiIpp::stampante(const QString &nome, const QString &carta, const QString &formati)
{
    if (!pronto_)
        return false;
    if (stampanti_.count(nome))
        return true;
    const QDir d(cartella_.path());
    d.mkpath(QStringLiteral("spool/") + nome);
    const QString bus = QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS=unix:path=") + d.filePath(QStringLiteral("bus"));
    const QString registro = d.filePath(nome + QStringLiteral(".log"));
    // A port found free may be taken before the printer binds it: another one then.
    for (int prova = 0; prova < 5; ++prova) {
        const int porta = portaLibera();
        if (porta <= 0)
            return false;
        auto p = std::make_unique<Processo>();
        // The command run for each document ends its job at once (by default
        // the printer takes 5 to 15 seconds a job); -k keeps the document.
        if (!p->avvia({trova("ippeveprinter"), QStringLiteral("-r"), QStringLiteral("off"), QStringLiteral("-p"),
                       QString::number(porta), QStringLiteral("-k"), QStringLiteral("-d"), spool(nome),
                       QStringLiteral("-c"), trova("true"), QStringLiteral("-f"), formati, nome},
                      {bus}, registro))
            return false;
        const QString indirizzo = QStringLiteral("ipp://localhost:%1/ipp/print").arg(porta);
        // The server asks the printer what it takes and makes the queue from
        // it: a printer not yet listening would leave a queue that prints nothing.
        if (!attendi([&] { return !p->attivo() || ascolta(porta); }) || !p->attivo())
            continue;
        QByteArray detto;
        const bool aggiunta = attendi([&] {
            return p->attivo()
                && esegui({trova("lpadmin"), QStringLiteral("-p"), nome, QStringLiteral("-v"), indirizzo,
                           QStringLiteral("-m"), QStringLiteral("everywhere"), QStringLiteral("-E")},
                          &detto)
                == 0;
        });
        // The server makes the queue's driver after lpadmin returns: the paper
        // is set once the driver is there, as the default the program reads.
        if (aggiunta && attendi([&] {
                // lpoptions keeps a user's choices in the home: a home of its own.
                const QString uscita = d.filePath(QStringLiteral("lpoptions.txt"));
                Processo lpoptions;
                QFile opzioni(uscita);
                return lpoptions.avvia({trova("lpoptions"), QStringLiteral("-p"), nome},
                                       {QStringLiteral("HOME=") + cartella_.path()}, uscita)
                    && lpoptions.aspetta() == 0 && opzioni.open(QIODevice::ReadOnly)
                    && opzioni.readAll().contains("IPP Everywhere");
            })
            && esegui({trova("lpadmin"), QStringLiteral("-p"), nome, QStringLiteral("-o"),
                       QStringLiteral("PageSize=") + carta})
                == 0) {
            stampanti_[nome] = std::move(p);
            return true;
        }
        if (p->attivo()) {
            qWarning("lpadmin: %s", detto.constData());
            return false;
        }
    }
    return false;
}

QStringList StampantiIpp::ricevuti(const QString &nome)
{
    attendi([] {
        QByteArray uscita;
        return esegui({trova("lpstat"), QStringLiteral("-o")}, &uscita) == 0 && uscita.trimmed().isEmpty();
    });
    const QDir d(spool(nome));
    // "<job>-<name>.<pwg|urf>", beside the empty output of the command (".prn").
    QStringList file = d.entryList({QStringLiteral("*.pwg"), QStringLiteral("*.urf")}, QDir::Files);
    std::sort(file.begin(), file.end(), [](const QString &a, const QString &b) {
        return a.section(QLatin1Char('-'), 0, 0).toInt() < b.section(QLatin1Char('-'), 0, 0).toInt();
    });
    for (QString &f : file)
        f = d.filePath(f);
    return file;
}

void StampantiIpp::svuota(const QString &nome)
{
    const QDir d(spool(nome));
    for (const QString &f : d.entryList(QDir::Files))
        QFile::remove(d.filePath(f));
}

} // namespace mb13::test
