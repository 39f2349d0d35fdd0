/*
 * Turns the named SVG pictures of the resource into pixmaps and icons at the sizes asked for. Each
 * public function only picks a picture name and its sizes; all of them pass through disegno, which
 * loads the resource on first use and draws the SVG into a transparent pixmap. evidenziaValore
 * changes a label's look.
 */
#include "disegni.h"

#include "comandi.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

// The pictures are SVG files in the resource disegni.qrc, which a static
// library must load by name.
static void caricaDisegni()
{
    Q_INIT_RESOURCE(disegni);
}

namespace mb13 {

namespace {

QPixmap disegno(const QString &nome, int larghezza, int altezza)
{
    // A function-local static runs its initialiser once, on the first call, so the resource is
    // registered before any SVG is read.
    static const bool caricati = (caricaDisegni(), true);
    Q_UNUSED(caricati);
    QPixmap pm(larghezza, altezza);
    // Starts transparent: any area the SVG leaves undrawn stays see-through.
    pm.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/disegni/%1.svg").arg(nome));
    Q_ASSERT(svg.isValid());
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The picture is drawn into the whole pixmap, whatever its width and height.
    svg.render(&p, QRectF(0, 0, larghezza, altezza));
    return pm;
}

QIcon icona(const QString &nome, std::initializer_list<int> lati)
{
    QIcon i;
    // One pixmap per side: {24, 48} gives a 24 x 24 and a 48 x 48 image, and QIcon picks the
    // nearest size when it paints.
    for (int lato : lati)
        i.addPixmap(disegno(nome, lato, lato));
    return i;
}

} // namespace

QIcon iconaPulsante(Voce pulsante)
{
    // Each button's picture is named after the button.
    return icona(QString::fromLatin1(definizione(pulsante).nome), {24, 48});
}

QIcon iconaApplicazione()
{
    return icona(QStringLiteral("applicazione"), {16, 32, 64});
}

QPixmap immagineClessidra(int lato)
{
    return disegno(QStringLiteral("clessidra"), lato, lato);
}

QPixmap immagineStampante(int lato)
{
    // The same printer as the report-print button.
    return disegno(QStringLiteral("tmStampaPro"), lato, lato);
}

QPixmap immagineComputer(int lato)
{
    return disegno(QStringLiteral("computer"), lato, lato);
}

QPixmap immagineCampo(int larghezza, int altezza)
{
    return disegno(QStringLiteral("campo"), larghezza, altezza);
}

QPixmap immagineLogo(int larghezza, int altezza)
{
    return disegno(QStringLiteral("logo"), larghezza, altezza);
}

QPixmap immagineSchedina(int larghezza, int altezza)
{
    return disegno(QStringLiteral("schedina"), larghezza, altezza);
}

QPixmap immagineSchedinaDettatura(int larghezza, int altezza)
{
    return disegno(QStringLiteral("schedinadettatura"), larghezza, altezza);
}

void evidenziaValore(QLabel *etichetta)
{
    QFont f = etichetta->font();
    f.setBold(true);
    etichetta->setFont(f);
    QPalette p = etichetta->palette();
    // RGB 0, 0, 128 is navy blue; only WindowText changes, so the label's background stays as it
    // was.
    p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    etichetta->setPalette(p);
}

} // namespace mb13
