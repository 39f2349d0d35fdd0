#pragma once
// The windows are laid out in twips, as designed; the screen works in pixels.

#include "twipspixel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace mb13 {

inline double dpiLogico()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->logicalDotsPerInchY() : 96.0;
}

inline int twipsInPixel(double twips)
{
    return pixelDaTwips(twips, dpiLogico());
}

inline double pixelInTwips(int pixel)
{
    return twipsDaPixel(pixel, dpiLogico());
}

// Places a control as designed, in twips from the top left of its window.
inline void collocaTwips(QWidget *w, double sinistra, double alto, double larghezza, double altezza)
{
    w->setGeometry(twipsInPixel(sinistra), twipsInPixel(alto), twipsInPixel(larghezza), twipsInPixel(altezza));
}

// A label or a button with the name the window's design gives it, placed as
// designed.
QLabel *etichettaTwips(QWidget *padre, const QString &nome, const QString &testo, double sinistra, double alto,
                       double larghezza, double altezza);
QPushButton *pulsanteTwips(QWidget *padre, const QString &nome, const QString &testo, double sinistra, double alto,
                           double larghezza, double altezza);
// Enter presses the button while it has the focus, in a window that has no
// default button (where Qt would give the key to nobody).
void invioPremeIlPulsante(QPushButton *pulsante);
// Enter in `controllo`, which would keep the key for itself, presses
// `pulsante` (the window's default button).
void invioPremeIlPulsante(QWidget *controllo, QPushButton *pulsante);
// A frame with its caption.
QGroupBox *riquadroTwips(QWidget *padre, const QString &nome, const QString &titolo, double sinistra, double alto,
                         double larghezza, double altezza);

} // namespace mb13
