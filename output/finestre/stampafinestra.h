#pragma once
// The print jobs started from the windows: the wait window over the main
// window, its progress bar, the busy pointer, the calling window disabled
// while the job runs, and the job's one message, if it failed.

#include <QString>

class QWidget;

namespace mb13 {

class ServiziFinestre;

// StampaColonne(modo); `chiamante` is the window that started it and stays
// disabled meanwhile (nullptr for the main window's own commands).
void StampaColonneDa(ServiziFinestre &f, const QString &modo, QWidget *chiamante = nullptr);

// StampaAccorpate(prospetto), from the main window's commands.
void StampaAccorpateDa(ServiziFinestre &f, const QString &prospetto);

} // namespace mb13
