#include "interfaccia_prova.h"
#include "modulo1.h"
#include "qt_gtest.h"
#include "stadi_comandi.h"
#include "vista.h"

#include <gtest/gtest.h>

using namespace mb13;

namespace {

// Whoever shows the main window is told while it is connected; the one
// connected before it is told again once it has gone, so that a window of a
// test, or a second one, never leaves the logic telling a window that is no
// more.
TEST(Vista, TheLastConnectedIsToldAndTheOneBeforeComesBack)
{
    test::reimposta();
    Interfaccia prima;
    Interfaccia dopo;
    {
        const CollegamentoVista a(prima);
        m1().NomeSistema = QStringLiteral("Uno");
        aggiornaDidascalia();
        {
            const CollegamentoVista b(dopo);
            m1().NomeSistema = QStringLiteral("Due");
            aggiornaDidascalia();
            vista().evento(Evento::Azzera);
        }
        m1().NomeSistema = QStringLiteral("Tre");
        aggiornaDidascalia();
    }
    m1().NomeSistema = QStringLiteral("Quattro");
    aggiornaDidascalia();

    EXPECT_EQ(prima.didascalia, QStringLiteral("MIRALBENTO 13 - Tre"));
    EXPECT_EQ(dopo.didascalia, QStringLiteral("MIRALBENTO 13 - Due"));
    EXPECT_EQ(test::ui().didascalia, QStringLiteral("MIRALBENTO 13 - Quattro"));
    // The stage event went to the window connected then, and to no other.
    EXPECT_FALSE(dopo.comandi[Voce::mnuSalva].abilitata);
    EXPECT_TRUE(prima.comandi[Voce::mnuSalva].abilitata);
    EXPECT_TRUE(test::ui().comandi[Voce::mnuSalva].abilitata);
}

} // namespace
