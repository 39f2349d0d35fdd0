#pragma once
// The print server that a test talks to, and what the test servers share: a
// server of the test's own, on a socket in a temporary folder that nothing
// else on the machine sees, reached through CUPS_SERVER (set in this process,
// so the libraries it loads and the programs it starts find it). The sound
// servers are in server_suono.h.
// Each is stopped by its process id when it goes, also when a test failed;
// a test program that dies takes them along (they end with their parent).
//
// A machine without the servers' packages cannot run these tests: pronto()
// is false and motivo() says what is missing, for GTEST_SKIP.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <sys/types.h>

#include "variabile_provvisoria.h"

namespace mb13::test {

// Until `fatto` holds, looking every 50 ms, or the limit (20 s) that only a
// broken server reaches.
bool attendi(const std::function<bool()> &fatto);

// The path of the program `nome`, looked for in `cartelle` or, with none, in PATH;
// empty when it is not installed.
QString programma(const char *nome, const QStringList &cartelle = {});

// A program started as a child that ends with this process.
class Processo {
public:
    Processo() = default;
    ~Processo() { ferma(); }
    Processo(const Processo &) = delete;
    Processo &operator=(const Processo &) = delete;

    // `ambiente`: NAME=value pairs added for the child; its output goes to `uscita`.
    bool avvia(const QStringList &comando, const QStringList &ambiente, const QString &uscita);
    bool attivo() const;
    // Waits for its end; its exit code, -1 when it did not exit by itself.
    int aspetta();
    // Ends it (SIGTERM, then SIGKILL) and waits for it.
    void ferma();
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

// Runs a program to its end with the test servers' environment, and
// `ambiente` (NAME=value pairs) added; its exit code (-1 when it could not
// run), its output in `uscita` when given.
int esegui(const QStringList &comando, QByteArray *uscita = nullptr, const QStringList &ambiente = {});

// cupsd with cups-pdf queues: each queue writes its jobs as PDF files in a
// folder of its own. CUPS_SERVER names it while it runs.
class ServerStampa {
public:
    // The one of this test program, started at the first call after the
    // last chiudi().
    static ServerStampa &condiviso();
    // Stops the shared one, which gives CUPS_SERVER back the value it had
    // before: a suite that printed through it calls this at its end, so that
    // the tests after it find the machine as it was.
    static void chiudi();
    ~ServerStampa();

    bool pronto() const { return pronto_; }
    const QString &motivo() const { return motivo_; }

    // A queue whose paper is set to `carta` ("A4", "Letter"), accepting jobs;
    // nothing when it is there already.
    bool coda(const QString &nome, const QString &carta);
    QString cartellaPdf(const QString &coda) const;
    // The PDF files of the queue's printed jobs in the order of the jobs, once
    // the server has no job left to do.
    QStringList stampati(const QString &coda);
    // Removes them.
    void svuota(const QString &coda);
    bool accetta(const QString &coda, bool si);
    bool predefinita(const QString &coda);
    // Removes the queue, as an administrator does.
    bool togli(const QString &coda);
    // Stops the server where it stands (SIGSTOP), or lets it go on.
    bool sospendi(bool si);
    // Stops the server, removes the queues' settings and gives CUPS_SERVER
    // back its value.
    void ferma();

private:
    ServerStampa();
    bool attendiLavori();
    QTemporaryDir cartella_;
    Processo server_;
    std::unique_ptr<VariabileProvvisoria> indirizzo_; // CUPS_SERVER
    QStringList configurazioni_; // the cups-pdf files of the queues
    bool pronto_ = false;
    QString motivo_;
};

// Stops the servers this test program started.
void fermaServerPrivati();

} // namespace mb13::test
