/*
 * Keeps every value given to BarraAttesa but paints only when its Cadenza lets one through or the
 * value reaches an end of the range, storing it silently and then repainting once.
 */
#include "progresso_qt.h"

namespace mb13 {

void valoreSenzaDipingere(QProgressBar *barra, int v)
{
    // With updates off setValue only stores the value.
    barra->setUpdatesEnabled(false);
    barra->setValue(v);
    barra->setUpdatesEnabled(true);
}

BarraAttesa::BarraAttesa(QWidget *parent) : QProgressBar(parent)
{
    setObjectName(QStringLiteral("BarraAttesa"));
    setTextVisible(false);
    setRange(0, 100);
    setValue(0);
    orologio_.start();
}

void BarraAttesa::setMinimo(int v)
{
    setMinimum(v);
    // A change of range may reset the bar's value, so valore_ follows what the bar now holds.
    valore_ = value();
    cadenza_.forza();
}

void BarraAttesa::setMassimo(int v)
{
    setMaximum(v);
    valore_ = value();
    cadenza_.forza();
}

void BarraAttesa::setValore(int v)
{
    valore_ = v;
    const bool estremo = v <= minimum() || v >= maximum();
    if (cadenza_.passa(estremo))
        mostra(v);
}

void BarraAttesa::mostra(int v)
{
    valoreSenzaDipingere(this, v);
    ridisegna();
}

void BarraAttesa::ridisegna()
{
    repaint();
}

qint64 BarraAttesa::adessoMs() const
{
    return orologio_.elapsed();
}

} // namespace mb13
