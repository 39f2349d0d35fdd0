/*
 * Keeps one handler and one action per command id, both indexed by the id's enum value, next to
 * the shared StatoComandi. collega() ties an action's trigger to esegui(). aggiornaAzione() copies
 * the state of a row onto its action. registra() refreshes only the rows whose command it sets, so
 * handlers may be registered before or after their actions are connected.
 */
#include "registrocomandi.h"

#include <QAction>

namespace mb13 {

RegistroComandi::RegistroComandi(const StatoComandi &stato, std::function<void()> dopoOgniComando)
    : stato_(stato), dopoOgniComando_(std::move(dopoOgniComando))
{
}

void RegistroComandi::registra(Voce v, std::function<void()> gestore)
{
    gestori_[std::size_t(v)] = std::move(gestore);
    // Only the items that run `v` change: start-up registers every command.
    for (const DefinizioneVoce &d : tabellaVoci()) {
        if (comandoDi(d.id) == v)
            aggiornaAzione(d);
    }
}

bool RegistroComandi::registrato(Voce v) const
{
    return bool(gestori_[std::size_t(v)]);
}

void RegistroComandi::esegui(Voce v)
{
    // A copy: the work may register commands again.
    const std::function<void()> gestore = gestori_[std::size_t(v)];
    if (gestore)
        gestore();
    if (dopoOgniComando_)
        dopoOgniComando_();
}

void RegistroComandi::collega(const DefinizioneVoce &d, QAction *a)
{
    // Submenus are stored too, so aggiornaAzione() can enable and hide them, but they get no
    // connection because they run nothing.
    azioni_[std::size_t(d.id)] = a;
    if (d.tipo == TipoVoce::Sottomenu)
        return;
    const Voce comando = comandoDi(d.id);
    // With `a` as the context object, the connection goes away when the action is destroyed; the
    // command is captured by value.
    QObject::connect(a, &QAction::triggered, a, [this, comando] { esegui(comando); });
}

void RegistroComandi::aggiornaAzioni()
{
    for (const DefinizioneVoce &d : tabellaVoci())
        aggiornaAzione(d);
}

void RegistroComandi::aggiornaAzione(const DefinizioneVoce &d)
{
    QAction *a = azione(d.id);
    // A row not yet passed to collega() has no action and is skipped.
    if (!a)
        return;
    const StatoVoce &s = stato_[d.id];
    // A command that nothing has been built for yet is never offered.
    const bool pronto = registrato(comandoDi(d.id));
    a->setText(s.testo);
    a->setVisible(s.visibile);
    switch (d.tipo) {
    case TipoVoce::Menu:
        a->setEnabled(pronto && stato_.utilizzabile(d.id));
        // An item is made checkable the first time its state is ticked and never made uncheckable
        // again, so afterwards it also shows the unticked state.
        if (s.spuntata && !a->isCheckable())
            a->setCheckable(true);
        if (a->isCheckable())
            a->setChecked(s.spuntata);
        break;
    case TipoVoce::Sottomenu:
        // A submenu follows only its own flag; it has no handler to wait for.
        a->setEnabled(s.abilitata);
        break;
    case TipoVoce::Pulsante:
        a->setToolTip(s.testo);
        // Buttons ignore the enabled state of any menu, unlike the items above.
        a->setEnabled(pronto && s.abilitata);
        break;
    }
}

} // namespace mb13
