#pragma once
// The steps of start-up on the screen, around the main window.

#include "avvio.h"

#include <functional>
#include <memory>

namespace mb13 {

class PuntatoreOccupato;
class ServiziFinestre;

class PassiAvvioFinestra : public PassiAvvio {
public:
    // `mostraAbilita` shows the panel of enabled condition kinds, which the
    // building windows keep.
    PassiAvvioFinestra(ServiziFinestre &finestra, std::function<void()> mostraAbilita, int durataSplashMs = 2500);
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
    ServiziFinestre &finestra_;
    std::function<void()> mostraAbilita_;
    int durataSplashMs_;
    std::unique_ptr<PuntatoreOccupato> puntatore_;
};

} // namespace mb13
