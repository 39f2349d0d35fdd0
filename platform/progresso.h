#pragma once
// The progress bar of long jobs (the main window's BarraAttesa): minimum 0,
// maximum the item count, the value after each item, back to 0 at the end.

namespace mb13 {

class Progresso {
public:
    virtual ~Progresso() = default;
    virtual void setMinimo(int v) = 0;
    virtual void setMassimo(int v) = 0;
    virtual void setValore(int v) = 0;
};

class ProgressoNullo : public Progresso {
public:
    void setMinimo(int) override {}
    void setMassimo(int) override {}
    void setValore(int) override {}
};

} // namespace mb13
