#pragma once
// The program's own pictures, SVG files in disegni/ (resource disegni.qrc):
// toolbar buttons, the pictures of the wait window, the splash and about
// pictures, the window icon.

#include <QIcon>
#include <QPixmap>

class QLabel;

namespace mb13 {

// A menu item or toolbar button (comandi.h).
enum class Voce : int;

// The picture of a toolbar button.
QIcon iconaPulsante(Voce pulsante);
QIcon iconaApplicazione();

// Square pictures of the wait window, `lato` pixels a side.
QPixmap immagineClessidra(int lato);
QPixmap immagineStampante(int lato);
QPixmap immagineComputer(int lato);

// The splash and about picture: a pitch with a ball and the three signs.
QPixmap immagineCampo(int larghezza, int altezza);
// The logo of the printed results page: a pitch with the three signs and the
// program's name, landscape (338 x 105 as drawn).
QPixmap immagineLogo(int larghezza, int altezza);
// A strip of a pool coupon with some signs marked.
QPixmap immagineSchedina(int larghezza, int altezza);
// A whole coupon, landscape, its four columns side by side (the dictation).
QPixmap immagineSchedinaDettatura(int larghezza, int altezza);

// A label that shows a result of a job (counts, ratio, elapsed time): bold,
// in navy blue, in the window's own font.
void evidenziaValore(QLabel *etichetta);

} // namespace mb13
