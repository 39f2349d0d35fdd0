#include "avviso.h"

#include <algorithm>

namespace mb13 {

Avviso::Iscrizione Avviso::iscrivi(std::function<void()> ascoltatore)
{
    auto iscrizione = std::make_shared<const std::function<void()>>(std::move(ascoltatore));
    ascoltatori_.push_back(iscrizione);
    return iscrizione;
}

void Avviso::avvisa()
{
    std::erase_if(ascoltatori_, [](const auto &a) { return a.expired(); });
    // A copy: an ascoltatore may subscribe others or drop its own.
    const auto ascoltatori = ascoltatori_;
    for (const auto &a : ascoltatori) {
        if (const auto f = a.lock())
            (*f)();
    }
}

Avvisi &avvisi()
{
    static Avvisi istanza;
    return istanza;
}

} // namespace mb13
