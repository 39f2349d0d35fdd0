#pragma once
// The conventions every print job follows, in one scoped helper: the print
// dialog (a cancel ends the job silently), the operation code "STAM" stored
// before the wait window opens, the wait window shown and painted, the
// progress bar from 0 to the item count, the busy state, and one clean-up
// that runs however the job ends (success, failure or exception): the
// document thrown away unless it was sent, the wait window closed, the bar
// back at 0, the busy state undone and the caller's windows enabled again.
//
// A job returns its result instead of showing it; the caller shows it with
// mostra(d, esito, kTitoloApp), after the clean-up, so the wait window is
// never left over the message.

#include "attesa.h"
#include "esito.h"
#include "progresso.h"
#include "stampante.h"

#include <functional>
#include <memory>

namespace mb13 {

// Where a job prints and what it shows meanwhile.
struct AmbienteStampa {
    ImpiantoStampa &impianto;
    Progresso &barra;
    Attesa &attesa;
    Contorno &contorno;
};

class LavoroStampa {
public:
    // `documento` names the document (and its PDF file, with the system's name).
    LavoroStampa(AmbienteStampa &a, QString documento);
    ~LavoroStampa();
    LavoroStampa(const LavoroStampa &) = delete;
    LavoroStampa &operator=(const LavoroStampa &) = delete;

    // "STAM", the wait window with `messaggio` in its second label, the bar's
    // minimum 0, the busy state.
    void avvia(const QString &messaggio);

    // The document being printed; a new one after fineDocumento().
    Stampante &stampante();
    // Ends the current document and sends it (the coupons send one a coupon).
    Esito fineDocumento();
    // The name of the next document (each coupon has its own in the queue).
    void setDocumento(const QString &documento) { documento_ = documento; }
    // What the printer said of the last failure; empty when it said nothing.
    const QString &causa() const { return causa_; }

    // The bar from 0 to n items (an empty job keeps a range, not a busy bar).
    void setMassimo(int n);
    void setValore(int v);

private:
    AmbienteStampa &a_;
    QString documento_;
    QString causa_;
    std::unique_ptr<Stampante> stampante_;
    bool avviato_ = false;
};

struct DatiLavoro {
    QString documento;
    QString messaggio;
    bool dialogo = true; // the print dialog first
};

// One whole job: the dialog, the conventions around `corpo`, the end of the
// document, and the printing system told that the job is over. The job's failure comes back as one message: the printer's,
// or "Errore" with the number and description of what else went wrong.
// `corpo` stops early where it sees the printer failing (Stampante::ok()).
Esito eseguiLavoroStampa(AmbienteStampa &a, const DatiLavoro &dati, const std::function<void(LavoroStampa &)> &corpo);

} // namespace mb13
