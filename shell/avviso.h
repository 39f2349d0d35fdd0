#pragma once
// A change that several windows and runs care about, told once to each of
// them: whoever subscribes holds its subscription, and is told no more once
// it has dropped it. Nobody has to poll a counter to learn of it.

#include <functional>
#include <memory>
#include <vector>

namespace mb13 {

class Avviso {
public:
    // Ends the subscription when destroyed or reset.
    using Iscrizione = std::shared_ptr<const std::function<void()>>;

    [[nodiscard]] Iscrizione iscrivi(std::function<void()> ascoltatore);
    // Tells every subscriber, in the order they subscribed; one that
    // subscribes or leaves meanwhile is told from the next time on.
    void avvisa();

private:
    std::vector<std::weak_ptr<const std::function<void()>>> ascoltatori_;
};

// What the current system tells.
struct Avvisi {
    // Every reset: what belongs to the old system goes.
    Avviso azzeramento;
    // An open: the panel of enabled condition kinds goes back to its place.
    Avviso apertura;
};

// One for the whole program; a reset of the shared state (tests) keeps it.
Avvisi &avvisi();

} // namespace mb13
