#pragma once
// The steps of start-up on the screen, around the main window.

#include "avvio.h"

#include <memory>

namespace mb13 {

class frmMIRALBENTO;
class PuntatoreOccupato;

class PassiAvvioFinestra : public PassiAvvio {
public:
    explicit PassiAvvioFinestra(frmMIRALBENTO &finestra, int durataSplashMs = 2500);
    ~PassiAvvioFinestra() override;

    Dialoghi &dialoghi() override;
    void puntatoreOccupato(bool si) override;
    void mostraSplash() override;
    void comando(Voce v) override;
    // Tells the user about each database that could not be compacted; false
    // when one is missing.
    bool controllaDatabase() override;
    void mostraAbilita() override;

private:
    frmMIRALBENTO &finestra_;
    int durataSplashMs_;
    std::unique_ptr<PuntatoreOccupato> puntatore_;
};

} // namespace mb13
