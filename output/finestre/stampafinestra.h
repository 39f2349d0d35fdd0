#pragma once
// The print jobs started from the windows: the printers and the progress bar
// of the main window, the busy pointer, the calling window disabled while the
// job runs, the wait window when the job has one, and the job's one message,
// if it failed.

#include "codici.h"
#include "esito.h"

#include <QString>
#include <functional>

class QWidget;

namespace mb13 {

class ServiziFinestre;
struct AmbienteStampa;

enum class ConAttesa { No, Si };

// Runs `lavoro` with the printers of `s` (nothing at all without them), with
// `chiamante` disabled meanwhile (nullptr for the main window's own commands)
// and, when asked, under the wait window. Returns its outcome once all of that
// is undone, so that no message is shown under the wait window or with the
// busy pointer.
Esito eseguiStampaFinestra(ServiziFinestre &s, QWidget *chiamante, ConAttesa attesa,
                           const std::function<Esito(AmbienteStampa &)> &lavoro);

// A print job started by a window with a print code; the window stays
// disabled while the job runs.
using StampaDaFinestra = std::function<void(TipoStampa codice, QWidget *chiamante)>;

// StampaColonne(codice) under the wait window, and its message.
void StampaColonneDa(ServiziFinestre &s, TipoStampa codice, QWidget *chiamante = nullptr);

// StampaAccorpate(codice), from the main window's commands, and its message.
void StampaAccorpateDa(ServiziFinestre &s, TipoStampa codice);

} // namespace mb13
