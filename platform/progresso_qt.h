#pragma once
// The main window's progress bar. Long jobs run without serving the event
// loop, so the bar paints itself: at most about 30 times a second, and always
// when the value reaches either end, so that the start and the end of a job
// are never missed.

#include "orologio.h"
#include "progresso.h"

#include <QProgressBar>

namespace mb13 {

// Stores a bar's value without painting it: QProgressBar::setValue paints by
// itself whenever a pixel changes, and a long job paints at its own pace.
void valoreSenzaDipingere(QProgressBar *barra, int v);

class BarraAttesa : public QProgressBar, public Progresso {
    Q_OBJECT
public:
    explicit BarraAttesa(QWidget *parent = nullptr);

    void setMinimo(int v) override;
    void setMassimo(int v) override;
    void setValore(int v) override;

    // The last value set, also when it has not been painted yet.
    int valore() const { return valore_; }

protected:
    // Paints the bar now. Virtual so that a test can count the paints.
    virtual void ridisegna();
    // Milliseconds on a monotonic clock. Virtual so that a test can drive time.
    virtual qint64 adessoMs() const;

private:
    void mostra(int v);
    int valore_ = 0;
    QElapsedTimer orologio_;
    // The first value after a change of range is painted at once.
    Cadenza cadenza_{[this] { return adessoMs(); }};
};

} // namespace mb13
