#pragma once

#include <QString>

namespace mb13 {

// The name of the system's default printer; empty when the machine has none.
QString nomeStampantePredefinita();
// The printer that printing uses: the one chosen in the printer set-up, or
// the default printer until one has been chosen.
QString nomeStampanteCorrente();

} // namespace mb13
