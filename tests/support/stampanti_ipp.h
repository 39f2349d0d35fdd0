#pragma once
// Driverless printers of the test's own, as a user adds an IPP Everywhere
// printer: ippeveprinter on a free port of this machine, taking raster only,
// keeping every document it receives in a folder of its own, added to the
// private print server (server_privati.h) with lpadmin -m everywhere.
// ippeveprinter will not start without a D-Bus system bus for its service
// announcements: a private dbus-daemon on a socket in the temporary folder,
// named to the printers alone through DBUS_SYSTEM_BUS_ADDRESS (this
// process's environment is not changed). All are stopped by process id.

#include "server_privati.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <memory>

namespace mb13::test {

class StampantiIpp {
public:
    // The ones of this test program, the bus started at the first call
    // after the last chiudi().
    static StampantiIpp &condivise();
    // Stops the printers and their bus: a suite that printed on them calls
    // this at its end, before it stops the print server their queues are on.
    static void chiudi();

    bool pronto() const { return pronto_; }
    const QString &motivo() const { return motivo_; }

    // A printer and its queue `nome` on the shared print server, its paper
    // set to `carta` ("A4", "Letter"), taking the raster `formati`
    // ("image/pwg-raster,image/urf"); nothing when it is there already.
    bool stampante(const QString &nome, const QString &carta, const QString &formati);
    // The raster files the printer received, in the order of the jobs, once
    // the server has no job left to do.
    QStringList ricevuti(const QString &nome);
    void svuota(const QString &nome);

private:
    StampantiIpp();
    QString spool(const QString &nome) const;
    QTemporaryDir cartella_;
    Processo bus_;
    std::map<QString, std::unique_ptr<Processo>> stampanti_;
    bool pronto_ = false;
    QString motivo_;
};

} // namespace mb13::test
