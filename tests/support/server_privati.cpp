/*
 * Starts and stops the child processes behind the test servers, and runs one-shot command-line
 * tools against them. Processo forks a child whose environment and output file are set up before
 * exec, and tracks it by pid until aspetta or ferma reaps it; esegui builds on it to run a tool to
 * its end with LC_ALL=C and read what it printed. ServerStampa is kept as one shared instance in a
 * function-local unique_ptr. It writes a private cupsd configuration into its temporary folder,
 * starts cupsd on a fixed socket, points CUPS_SERVER at it and polls lpstat through attendi until
 * the scheduler answers. Its queue methods drive that scheduler through lpadmin, lpstat,
 * cupsaccept or cupsreject via esegui, and find each queue's printed PDF files in a folder under
 * the same temporary folder.
 */
#include "server_privati.h"
#include "server_suono.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace mb13::test {

QString programma(const char *nome, const QStringList &cartelle)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(nome), cartelle);
}

bool attendi(const std::function<bool()> &fatto)
{
    // Servers start in well under a second; this only ends the wait of a broken one.
    constexpr int kAttesaMassimaMs = 20000;
    constexpr int kPassoMs = 50;
    // With 50 ms steps the loop checks at most 400 times (20000 / 50); the check after the loop
    // still catches a condition that turned true during the last sleep.
    for (int t = 0; t < kAttesaMassimaMs; t += kPassoMs) {
        if (fatto())
            return true;
        QThread::msleep(kPassoMs);
    }
    return fatto();
}

// ---------------------------------------------------------------- Processo

bool Processo::avvia(const QStringList &comando, const QStringList &ambiente, const QString &uscita)
{
    // Everything is turned into bytes before fork, so the child only uses memory that is already
    // prepared. execvp and putenv keep pointers into argomenti and variabili, so both must stay
    // alive until the child has exec'd or exited.
    std::vector<QByteArray> argomenti;
    for (const QString &a : comando)
        argomenti.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : argomenti)
        argv.push_back(a.data());
    // execvp needs the argument list to end with a null pointer.
    argv.push_back(nullptr);
    std::vector<QByteArray> variabili;
    for (const QString &v : ambiente)
        variabili.push_back(v.toLocal8Bit());
    const QByteArray file = uscita.toLocal8Bit();
    // The parent's pid is taken before fork so the child can tell whether its parent died between
    // fork and prctl.
    const pid_t genitore = getpid();

    // fork gives -1 on failure, 0 in the child and the child's pid in the parent.
    pid_ = fork();
    if (pid_ < 0)
        return false;
    if (pid_ == 0) {
        // The child ends with the test program, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before PR_SET_PDEATHSIG was set, that signal never comes, so the
        // child quits instead of outliving the test program.
        if (getppid() != genitore)
            _exit(127);
        // Each NAME=value pair is added to the inherited environment, or replaces a variable of
        // the same name; later pairs win over earlier ones.
        for (QByteArray &v : variabili)
            putenv(v.data());
        // Standard output and error both go to the file, which is truncated on each start; if it
        // cannot be opened, the child keeps the parent's streams.
        const int fd = open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        setpgid(0, 0);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails, for example when the program is missing. avvia has
        // already returned true in the parent, so the failure shows up as exit code 127 from
        // aspetta.
        _exit(127);
    }
    return true;
}

bool Processo::attivo() const
{
    if (pid_ <= 0)
        return false;
    int stato = 0;
    // waitpid with WNOHANG returns 0 while the child still runs.
    return waitpid(pid_, &stato, WNOHANG) == 0;
}

int Processo::aspetta()
{
    int stato = 0;
    // Gives -1 when there is no child or waitpid fails. A child killed by a signal also gives -1,
    // because WIFEXITED is then false.
    if (pid_ <= 0 || waitpid(pid_, &stato, 0) != pid_)
        return -1;
    // Clearing pid_ keeps the destructor's ferma from signalling a pid that the system may already
    // have given to another process.
    pid_ = -1;
    return WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

void Processo::ferma()
{
    if (pid_ <= 0)
        return;
    // SIGTERM lets the server end by itself. waitpid with WNOHANG turns nonzero once the child is
    // reaped (or on error), and attendi polls it for up to 20 s before SIGKILL.
    kill(pid_, SIGTERM);
    int stato = 0;
    const bool finito = attendi([&] { return waitpid(pid_, &stato, WNOHANG) != 0; });
    if (!finito) {
        kill(pid_, SIGKILL);
        // The blocking wait after SIGKILL reaps the child, so no zombie is left.
        waitpid(pid_, &stato, 0);
    }
    pid_ = -1;
}

int esegui(const QStringList &comando, QByteArray *uscita, const QStringList &ambiente)
{
    // The output file lives in a fresh temporary folder, which is removed when d goes out of
    // scope, after the file has been read.
    QTemporaryDir d;
    const QString file = QDir(d.path()).filePath(QStringLiteral("uscita"));
    // LC_ALL=C comes before `ambiente`, so an LC_ALL given there replaces it, because the child
    // applies the pairs in order.
    Processo p;
    // In the words the checks below read.
    if (comando.isEmpty() || !p.avvia(comando, QStringList{QStringLiteral("LC_ALL=C")} + ambiente, file))
        return -1;
    const int codice = p.aspetta();
    if (uscita) {
        QFile f(file);
        *uscita = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    return codice;
}

namespace {

std::unique_ptr<ServerStampa> &stampaCondivisa()
{
    // There is one shared server per process. reset() destroys it, which stops cupsd, and
    // condiviso then builds a new one on its next call.
    static std::unique_ptr<ServerStampa> s;
    return s;
}

// The print server's socket, the same for every server this program starts:
// libcups keeps, for each thread, the server it found first, so a server
// started again must be found at the same place.
QString socketStampa()
{
    // The folder is made on the first call and removed only at program exit, so the socket path
    // stays the same across restarts.
    static const QTemporaryDir cartella;
    return QDir(cartella.path()).filePath(QStringLiteral("cups.sock"));
}

} // namespace

void fermaServerPrivati()
{
    ServerStampa::chiudi();
    fermaServerSuono();
}

// ---------------------------------------------------------------- ServerStampa

ServerStampa &ServerStampa::condiviso()
{
    // The new server may not be ready; callers check pronto().
    std::unique_ptr<ServerStampa> &s = stampaCondivisa();
    if (!s)
        s.reset(new ServerStampa);
    return *s;
}

void ServerStampa::chiudi()
{
    // Destroying the server runs ferma through the destructor; this does nothing when no server
    // was started.
    stampaCondivisa().reset();
}

ServerStampa::ServerStampa()
{
    // Each early return leaves pronto_ false with motivo_ set. The object still exists, so a test
    // can skip on it.
    const QString cupsd = programma("cupsd", {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    const QString lpadmin = programma("lpadmin", {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (cupsd.isEmpty() || lpadmin.isEmpty() || programma("lpstat").isEmpty()
        || !QFileInfo::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf"))) {
        motivo_ = QStringLiteral("no print server here: the packages cups and printer-driver-cups-pdf are not installed");
        return;
    }
    // cups-pdf is run by cupsd only as root, and reads its settings only
    // from /etc/cups.
    if (geteuid() != 0) {
        motivo_ = QStringLiteral("the cups-pdf queues need the print server run as root");
        return;
    }
    // The settings that a test program which died left behind.
    static const QRegularExpression lasciate(QStringLiteral("^cups-pdf-mb13prova-(\\d+)-.*\\.conf$"));
    for (const QString &f : QDir(QStringLiteral("/etc/cups")).entryList(QDir::Files)) {
        const QRegularExpressionMatch m = lasciate.match(f);
        // kill with signal 0 only checks whether the process exists. A file whose pid no longer
        // runs is removed, while one of a live test program is kept:
        // cups-pdf-mb13prova-4321-A4.conf goes when no process 4321 exists.
        if (m.hasMatch() && kill(pid_t(m.captured(1).toInt()), 0) != 0)
            QFile::remove(QStringLiteral("/etc/cups/") + f);
    }
    const QDir d(cartella_.path());
    // The filters run as the user lp: they must reach the spool below.
    QFile::setPermissions(d.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                        | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                        | QFileDevice::ExeOther);
    // The spool and its temporary folder are made by cupsd, with the rights
    // that the filters need.
    for (const char *c : {"cache", "stato", "ppd"})
        d.mkpath(QString::fromLatin1(c));

    // The stock settings, listening only on the private socket.
    QFile stock(QStringLiteral("/etc/cups/cupsd.conf"));
    QFile conf(d.filePath(QStringLiteral("cupsd.conf")));
    if (!stock.open(QIODevice::ReadOnly) || !conf.open(QIODevice::WriteOnly)) {
        motivo_ = QStringLiteral("no /etc/cups/cupsd.conf to start the print server from");
        return;
    }
    const QString socket = socketStampa();
    QFile::remove(socket); // the last server's, when it did not remove it
    // Listen and Browsing come first, then the stock file without its own Listen, Port, Browsing,
    // BrowseLocalProtocols and IdleExitTimeout lines, so the stock file adds no other listening
    // address and does not change those settings.
    conf.write(QStringLiteral("Listen %1\nBrowsing No\n").arg(socket).toLocal8Bit());
    static const QRegularExpression tolte(QStringLiteral("^\\s*(Listen|Port|Browsing|BrowseLocalProtocols|IdleExitTimeout)\\b"));
    for (const QByteArray &riga : stock.readAll().split('\n')) {
        if (!tolte.match(QString::fromLocal8Bit(riga)).hasMatch())
            conf.write(riga + '\n');
    }
    conf.close();
    QFile file(d.filePath(QStringLiteral("cups-files.conf")));
    if (!file.open(QIODevice::WriteOnly)) {
        motivo_ = QStringLiteral("no temporary folder for the print server");
        return;
    }
    // Every %1 is replaced by the temporary folder, so all the scheduler's state, spool and logs
    // are written there.
    file.write(QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/stato\n"
                              "AccessLog %1/access_log\nErrorLog %1/error_log\n"
                              "PageLog %1/page_log\nSystemGroup root lpadmin\n")
                   .arg(d.path())
                   .toLocal8Bit());
    file.close();

    // -f keeps cupsd in the foreground, so server_ holds the scheduler itself; -c and -s name the
    // two files just written.
    if (!server_.avvia({cupsd, QStringLiteral("-f"), QStringLiteral("-c"), conf.fileName(), QStringLiteral("-s"),
                        file.fileName()},
                       {}, d.filePath(QStringLiteral("cupsd.log")))) {
        motivo_ = QStringLiteral("the print server could not be started");
        return;
    }
    // CUPS_SERVER is set only after the process has started. From then on lpstat below, the
    // programs esegui starts (which inherit it) and libcups in this process all reach the private
    // socket.
    indirizzo_ = std::make_unique<VariabileProvvisoria>("CUPS_SERVER", socket.toLocal8Bit());
    // Ready means the child still runs and lpstat -r prints exactly "scheduler is running", in
    // English because esegui sets LC_ALL=C. If cupsd died, every try fails and the wait ends at
    // the 20 s limit.
    pronto_ = attendi([&] {
        QByteArray detto;
        return server_.attivo() && esegui({programma("lpstat"), QStringLiteral("-r")}, &detto) == 0
               && detto.trimmed() == "scheduler is running";
    });
    if (!pronto_)
        motivo_ = QStringLiteral("the print server did not start: see ") + d.filePath(QStringLiteral("error_log"));
}

ServerStampa::~ServerStampa()
{
    ferma();
}

void ServerStampa::ferma()
{
    // The scheduler is stopped before its queues' cups-pdf files are removed and before
    // CUPS_SERVER is given back.
    server_.ferma();
    for (const QString &c : configurazioni_)
        QFile::remove(c);
    configurazioni_.clear();
    indirizzo_.reset();
}

bool ServerStampa::coda(const QString &nome, const QString &carta)
{
    // An existing PDF folder marks the queue as already made, so a second call with another paper
    // changes nothing.
    if (QFileInfo::exists(cartellaPdf(nome)))
        return true;
    const QDir d(cartella_.path());
    d.mkpath(QStringLiteral("pdf/") + nome);
    // cups-pdf finds the settings of an instance by the name in its address.
    const QString istanza = QStringLiteral("mb13prova-%1-%2").arg(getpid()).arg(nome);
    const QString impostazioni = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(istanza);
    QFile f(impostazioni);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The file is recorded before lpadmin runs, so ferma removes it even when the queue is never
    // made.
    configurazioni_ << impostazioni;
    f.write(QStringLiteral("Out %1\nAnonDirName %1\nSpool %2\nLabel 1\nTitlePref 1\nGrp root\n")
                .arg(cartellaPdf(nome), d.filePath(QStringLiteral("spool-pdf")))
                .toLocal8Bit());
    f.close();
    QByteArray detto;
    // -E after -p enables the queue and makes it accept jobs. PageSize sets its default paper from
    // `carta`.
    const int codice = esegui({programma("lpadmin", {QStringLiteral("/usr/sbin")}), QStringLiteral("-p"), nome,
                   QStringLiteral("-v"), QStringLiteral("cups-pdf:/") + istanza, QStringLiteral("-P"),
                   QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"), QStringLiteral("-o"),
                   QStringLiteral("PageSize=") + carta, QStringLiteral("-E")},
                              &detto);
    if (codice != 0)
        qWarning("lpadmin: %s", detto.constData());
    return codice == 0;
}

QString ServerStampa::cartellaPdf(const QString &coda) const
{
    return QDir(cartella_.path()).filePath(QStringLiteral("pdf/") + coda);
}

bool ServerStampa::attendiLavori()
{
    // lpstat -o lists the jobs still pending; exit 0 with empty output means none are left. An
    // lpstat that fails keeps the wait going until the 20 s limit.
    return attendi([] {
        QByteArray uscita;
        return esegui({programma("lpstat"), QStringLiteral("-o")}, &uscita) == 0 && uscita.trimmed().isEmpty();
    });
}

QStringList ServerStampa::stampati(const QString &coda)
{
    // The result of the wait is ignored: after the limit, the files found so far are returned.
    attendiLavori();
    const QDir d(cartellaPdf(coda));
    QStringList file = d.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // "<title>-job_<n>.pdf": in the order of the jobs.
    static const QRegularExpression numero(QStringLiteral("job_(\\d+)"));
    // The number after job_ is compared as a number, so job_10 comes after job_9, which plain name
    // order would not give; a name without job_ counts as 0.
    std::sort(file.begin(), file.end(), [](const QString &a, const QString &b) {
        return numero.match(a).captured(1).toInt() < numero.match(b).captured(1).toInt();
    });
    for (QString &f : file)
        f = d.filePath(f);
    return file;
}

void ServerStampa::svuota(const QString &coda)
{
    // Only files are removed; subfolders stay.
    for (const QString &f : QDir(cartellaPdf(coda)).entryList(QDir::Files))
        QFile::remove(QDir(cartellaPdf(coda)).filePath(f));
}

bool ServerStampa::accetta(const QString &coda, bool si)
{
    const QString programmaCoda = programma(si ? "cupsaccept" : "cupsreject", {QStringLiteral("/usr/sbin")});
    return esegui({programmaCoda, coda}) == 0;
}

bool ServerStampa::predefinita(const QString &coda)
{
    return esegui({programma("lpadmin", {QStringLiteral("/usr/sbin")}), QStringLiteral("-d"), coda}) == 0;
}

} // namespace mb13::test

namespace mb13::test {

bool ServerStampa::togli(const QString &coda)
{
    svuota(coda);
    // The folder goes too, so a later coda() with the same name makes the queue again instead of
    // taking it as present.
    QDir(cartellaPdf(coda)).removeRecursively();
    return esegui({programma("lpadmin", {QStringLiteral("/usr/sbin")}), QStringLiteral("-x"), coda}) == 0;
}

bool ServerStampa::sospendi(bool si)
{
    // SIGSTOP freezes cupsd without ending it, so requests to it go unanswered until SIGCONT
    // resumes it. Gives false when no server was started.
    return server_.pid() > 0 && kill(server_.pid(), si ? SIGSTOP : SIGCONT) == 0;
}

} // namespace mb13::test
