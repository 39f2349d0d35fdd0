/*
 * LavoroStampa ties one job to the shared AmbienteStampa: avvia marks it started, stampante()
 * opens a document on demand, fineDocumento sends it and keeps the printer's cause, and the
 * destructor undoes only what avvia set up. eseguiLavoroStampa puts the dialog, that object and
 * the exception handling around the job's body.
 */
#include "lavorostampa.h"

#include "modulo1.h"

#include <algorithm>
#include <exception>
#include <new>

namespace mb13 {

LavoroStampa::LavoroStampa(AmbienteStampa &a, QString documento) : a_(a), documento_(std::move(documento)) {}

LavoroStampa::~LavoroStampa()
{
    // A document not sent belongs to a failed job: none of it may reach the
    // printer or the folder of the prints.
    if (stampante_)
        stampante_->annulla();
    stampante_.reset();
    if (avviato_) {
        a_.attesa.chiudi();
        a_.barra.setValore(0);
        a_.contorno.libera();
    }
}

void LavoroStampa::avvia(const QString &messaggio)
{
    // Set before anything else, so a throw from apri or occupa still gets the destructor's
    // clean-up.
    avviato_ = true;
    a_.attesa.apri(QStringLiteral("STAM"), messaggio, Attesa::Riga::Seconda);
    a_.barra.setMinimo(0);
    a_.contorno.occupa();
}

Stampante &LavoroStampa::stampante()
{
    // The document is created on first use, so a body that prints nothing never opens one and
    // fineDocumento returns an empty outcome.
    if (!stampante_) {
        stampante_ = std::make_unique<Stampante>(a_.impianto.dispositivo(m1().NomeSistema, documento_));
        stampante_->inizia(m1().NomeSistema.isEmpty() ? documento_
                                                      : m1().NomeSistema + QStringLiteral(" - ") + documento_);
    }
    return *stampante_;
}

Esito LavoroStampa::fineDocumento()
{
    if (!stampante_)
        return {};
    Esito e = stampante_->fine();
    // Copied before the reset, since the Stampante that holds the cause is destroyed next.
    causa_ = stampante_->causa();
    stampante_.reset();
    return e;
}

void LavoroStampa::setMassimo(int n)
{
    // The maximum is kept at 1 or more: n = 0 gives the range 0..1.
    a_.barra.setMassimo(std::max(n, 1));
}

void LavoroStampa::setValore(int v)
{
    a_.barra.setValore(v);
    a_.attesa.tieni();
}

Esito eseguiLavoroStampa(AmbienteStampa &a, const DatiLavoro &dati, const std::function<void(LavoroStampa &)> &corpo)
{
    if (dati.dialogo && !a.impianto.dialogoStampa()) {
        // Cancelled: nothing printed, nothing said.
        const QString motivo = a.impianto.motivoRifiuto();
        return motivo.isEmpty() ? Esito{} : erroreStampante(motivo);
    }
    // Declared before lavoro, so its destructor runs after LavoroStampa's clean-up, on every path
    // past the dialog, the catch blocks included.
    struct Finito {
        ImpiantoStampa &impianto;
        ~Finito() { impianto.lavoroFinito(); }
    } finito{a.impianto};
    LavoroStampa lavoro(a, dati.documento);
    try {
        lavoro.avvia(dati.messaggio);
        corpo(lavoro);
        return lavoro.fineDocumento();
    } catch (const std::bad_alloc &) {
        return erroreStampa(7, QStringLiteral("Memoria esaurita"));
    } catch (const std::exception &) {
        return erroreStampa(51, QStringLiteral("Errore interno"));
    }
}

} // namespace mb13
