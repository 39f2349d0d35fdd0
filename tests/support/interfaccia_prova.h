#pragma once
// What the main window shows, as the tests see it: one Interfaccia, told by
// the logic for the whole test program; a test's main window shows it too.

#include "interfaccia.h"
#include "modulo1.h"
#include "vista.h"

namespace mb13::test {

// The Interfaccia that the logic tells while the tests run.
inline Interfaccia &ui()
{
    static Interfaccia i;
    static const CollegamentoVista collegamento(i);
    return i;
}

// A fresh shared state, and a main window that has been told nothing yet.
inline void reimposta()
{
    reimpostaModulo1();
    ui() = Interfaccia{};
}

} // namespace mb13::test
