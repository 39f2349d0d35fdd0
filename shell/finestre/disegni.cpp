#include "disegni.h"

#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>

namespace mb13 {

namespace {

// Every picture is drawn on a 32 x 32 grid and scaled to the size asked for.
QPixmap tela(int larghezza, int altezza, double unitaX, double unitaY,
             const std::function<void(QPainter &)> &disegna)
{
    QPixmap pm(larghezza, altezza);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(larghezza / unitaX, altezza / unitaY);
    disegna(p);
    return pm;
}

QPixmap quadro(int lato, const std::function<void(QPainter &)> &disegna)
{
    return tela(lato, lato, 32, 32, disegna);
}

const QColor kContorno(40, 40, 40);

QPen penna(const QColor &c = kContorno, double larghezza = 1.2)
{
    return QPen(c, larghezza, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void testo(QPainter &p, const QRectF &r, const QString &t, const QColor &c, double punti, bool grassetto = true)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, t);
}

// A sheet of paper with its top right corner folded.
void foglio(QPainter &p, const QRectF &r, const QColor &carta = Qt::white)
{
    const double piega = r.width() * 0.3;
    QPainterPath s;
    s.moveTo(r.topLeft());
    s.lineTo(r.right() - piega, r.top());
    s.lineTo(r.right(), r.top() + piega);
    s.lineTo(r.bottomRight());
    s.lineTo(r.bottomLeft());
    s.closeSubpath();
    p.setPen(penna());
    p.setBrush(carta);
    p.drawPath(s);
    QPainterPath angolo;
    angolo.moveTo(r.right() - piega, r.top());
    angolo.lineTo(r.right() - piega, r.top() + piega);
    angolo.lineTo(r.right(), r.top() + piega);
    p.setBrush(QColor(215, 215, 215));
    p.drawPath(angolo);
}

void righe(QPainter &p, double x, double y, double larghezza, int quante, double passo)
{
    p.setPen(penna(QColor(90, 90, 160), 1.0));
    for (int i = 0; i < quante; ++i)
        p.drawLine(QPointF(x, y + i * passo), QPointF(x + larghezza * (i % 2 ? 0.7 : 1.0), y + i * passo));
}

void griglia(QPainter &p, const QRectF &r, int colonne, int righeGriglia, const QColor &c)
{
    p.setPen(penna(c, 0.9));
    for (int i = 0; i <= colonne; ++i) {
        const double x = r.left() + r.width() * i / colonne;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    for (int j = 0; j <= righeGriglia; ++j) {
        const double y = r.top() + r.height() * j / righeGriglia;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

enum class Carta { Prospetto, Colonne, ProspettoColonne, Schedina };

// A printer with a sheet coming out of its top.
void stampante(QPainter &p, Carta carta)
{
    const QRectF foglioR(8, 2, 16, 15);
    p.setPen(penna());
    p.setBrush(carta == Carta::Schedina ? QColor(200, 240, 200) : QColor(Qt::white));
    p.drawRect(foglioR);
    switch (carta) {
    case Carta::Prospetto:
        righe(p, 10, 5, 12, 4, 3);
        break;
    case Carta::Colonne:
        griglia(p, QRectF(10, 4, 12, 12), 4, 4, QColor(90, 90, 160));
        break;
    case Carta::ProspettoColonne:
        righe(p, 10, 5, 5, 3, 3);
        griglia(p, QRectF(16, 4, 6, 12), 2, 4, QColor(90, 90, 160));
        break;
    case Carta::Schedina:
        griglia(p, QRectF(10, 4, 12, 12), 3, 4, QColor(0, 120, 0));
        break;
    }
    QLinearGradient g(0, 15, 0, 28);
    g.setColorAt(0, QColor(190, 190, 200));
    g.setColorAt(1, QColor(120, 120, 135));
    p.setPen(penna());
    p.setBrush(g);
    p.drawRoundedRect(QRectF(3, 15, 26, 11), 2, 2);
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(8, 18, 16, 2));
    p.setBrush(QColor(80, 200, 80));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(25.5, 23), 1.3, 1.3);
}

void maglia(QPainter &p, const QPointF &o, double s, const QColor &c, const QColor &riga)
{
    QPainterPath m;
    m.moveTo(o + QPointF(3, 0) * s);
    m.lineTo(o + QPointF(5, 1) * s);
    m.lineTo(o + QPointF(7, 0) * s);
    m.lineTo(o + QPointF(10, 2) * s);
    m.lineTo(o + QPointF(9, 4) * s);
    m.lineTo(o + QPointF(8, 3.5) * s);
    m.lineTo(o + QPointF(8, 10) * s);
    m.lineTo(o + QPointF(2, 10) * s);
    m.lineTo(o + QPointF(2, 3.5) * s);
    m.lineTo(o + QPointF(1, 4) * s);
    m.lineTo(o + QPointF(0, 2) * s);
    m.closeSubpath();
    p.setPen(penna());
    p.setBrush(c);
    p.drawPath(m);
    p.save();
    p.setClipPath(m);
    p.setPen(Qt::NoPen);
    p.setBrush(riga);
    p.drawRect(QRectF(o + QPointF(4.2, 0) * s, QSizeF(1.6 * s, 10 * s)));
    p.restore();
}

void occhio(QPainter &p, const QString &lettera, const QColor &c)
{
    QPainterPath o;
    o.moveTo(2, 13);
    o.quadTo(16, 0, 30, 13);
    o.quadTo(16, 26, 2, 13);
    p.setPen(penna());
    p.setBrush(Qt::white);
    p.drawPath(o);
    p.setBrush(QColor(60, 120, 200));
    p.drawEllipse(QPointF(16, 13), 5.5, 5.5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(16, 13), 2.3, 2.3);
    testo(p, QRectF(0, 20, 32, 12), lettera, c, 9);
}

void freccia(QPainter &p, const QPointF &da, const QPointF &a, const QColor &c)
{
    p.setPen(penna(c, 2.2));
    p.drawLine(da, a);
    const QPointF d = a - da;
    const double l = std::hypot(d.x(), d.y());
    const QPointF u = d / l;
    const QPointF n(-u.y(), u.x());
    QPolygonF punta;
    punta << a + u * 1.5 << a - u * 4 + n * 3.5 << a - u * 4 - n * 3.5;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(punta);
}

void colonnina(QPainter &p, double x, const QString &segni)
{
    p.setPen(penna(kContorno, 0.9));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x, 3, 8, 26));
    for (int i = 0; i < segni.size(); ++i)
        testo(p, QRectF(x, 4 + i * 6, 8, 6), segni.mid(i, 1), QColor(0, 0, 150), 5);
}

void disegnaPulsante(QPainter &p, Voce v)
{
    switch (v) {
    case Voce::tmNuovo:
        foglio(p, QRectF(6, 2, 20, 27));
        p.setPen(penna(QColor(230, 170, 0), 1.6));
        p.drawLine(QPointF(22, 20), QPointF(22, 28));
        p.drawLine(QPointF(18, 24), QPointF(26, 24));
        break;
    case Voce::tmApri: {
        p.setPen(penna());
        p.setBrush(QColor(220, 170, 50));
        p.drawRect(QRectF(2, 8, 24, 19));
        p.drawRect(QRectF(2, 5, 9, 3));
        QPolygonF aperta;
        aperta << QPointF(6, 14) << QPointF(30, 14) << QPointF(26, 27) << QPointF(2, 27);
        p.setBrush(QColor(250, 215, 100));
        p.drawPolygon(aperta);
        break;
    }
    case Voce::tmSalva:
        p.setPen(penna());
        p.setBrush(QColor(40, 70, 160));
        p.drawRoundedRect(QRectF(3, 3, 26, 26), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 18, 11));
        p.setBrush(QColor(180, 180, 190));
        p.drawRect(QRectF(9, 19, 14, 10));
        p.setBrush(QColor(40, 70, 160));
        p.drawRect(QRectF(18, 21, 3, 6));
        break;
    case Voce::tmStampaPro:
        stampante(p, Carta::Prospetto);
        break;
    case Voce::tmRidotto:
        stampante(p, Carta::Colonne);
        break;
    case Voce::tmStCompl:
        stampante(p, Carta::ProspettoColonne);
        break;
    case Voce::tmSchedine:
        stampante(p, Carta::Schedina);
        break;
    case Voce::tmConcData:
        p.setPen(penna());
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 5, 26, 24));
        p.setBrush(QColor(200, 30, 30));
        p.drawRect(QRectF(3, 5, 26, 7));
        p.setBrush(QColor(120, 120, 120));
        p.drawRect(QRectF(9, 2, 2, 6));
        p.drawRect(QRectF(21, 2, 2, 6));
        testo(p, QRectF(3, 12, 26, 17), QStringLiteral("13"), kContorno, 11);
        break;
    case Voce::tmIncontri:
        maglia(p, QPointF(1, 6), 1.4, QColor(30, 90, 200), Qt::white);
        maglia(p, QPointF(16, 12), 1.4, QColor(220, 40, 40), QColor(250, 220, 0));
        break;
    case Voce::tmPronostico:
        p.setPen(penna());
        p.setBrush(QColor(255, 255, 200));
        p.drawRoundedRect(QRectF(1, 7, 30, 18), 3, 3);
        testo(p, QRectF(1, 7, 30, 18), QStringLiteral("1X2"), QColor(0, 0, 170), 11);
        break;
    case Voce::tmSegni:
        // bars for the least and the most of a sign
        p.setPen(penna());
        p.setBrush(QColor(90, 160, 230));
        p.drawRect(QRectF(4, 18, 6, 10));
        p.setBrush(QColor(230, 90, 60));
        p.drawRect(QRectF(13, 6, 6, 22));
        p.setBrush(QColor(120, 200, 120));
        p.drawRect(QRectF(22, 12, 6, 16));
        testo(p, QRectF(0, 0, 32, 7), QStringLiteral("1 X 2"), kContorno, 5);
        break;
    case Voce::tmInt:
        testo(p, QRectF(0, 2, 32, 14), QStringLiteral("1 1"), QColor(0, 0, 170), 9);
        testo(p, QRectF(0, 16, 32, 14), QStringLiteral("X"), QColor(200, 0, 0), 10);
        p.setPen(penna(QColor(200, 0, 0), 1.4));
        p.drawLine(QPointF(10, 15), QPointF(16, 20));
        p.drawLine(QPointF(16, 20), QPointF(22, 15));
        break;
    case Voce::tmSim:
        p.setPen(QPen(QColor(120, 120, 120), 1.0, Qt::DashLine));
        p.drawLine(QPointF(16, 1), QPointF(16, 31));
        testo(p, QRectF(0, 6, 15, 20), QStringLiteral("1X"), QColor(0, 0, 170), 8);
        testo(p, QRectF(17, 6, 15, 20), QStringLiteral("X1"), QColor(0, 0, 170), 8);
        break;
    case Voce::tmPar:
        p.setPen(penna(QColor(0, 110, 0), 2.5));
        p.drawLine(QPointF(6, 26), QPointF(14, 6));
        p.drawLine(QPointF(16, 26), QPointF(24, 6));
        testo(p, QRectF(18, 18, 14, 12), QStringLiteral("7"), kContorno, 7);
        break;
    case Voce::tmParP3:
        p.setPen(penna(QColor(0, 110, 0), 2.5));
        p.drawLine(QPointF(4, 26), QPointF(10, 6));
        p.drawLine(QPointF(12, 26), QPointF(18, 6));
        testo(p, QRectF(16, 12, 16, 16), QStringLiteral("P3"), QColor(170, 0, 0), 8);
        break;
    case Voce::tmSequele:
        testo(p, QRectF(0, 4, 32, 24), QStringLiteral("12X"), QColor(0, 0, 170), 9);
        p.setPen(penna(QColor(210, 0, 0), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 13, 13);
        p.drawLine(QPointF(7, 25), QPointF(25, 7));
        break;
    case Voce::tmElabora: {
        QPolygonF imbuto;
        imbuto << QPointF(3, 4) << QPointF(29, 4) << QPointF(19, 16) << QPointF(19, 27) << QPointF(13, 30)
               << QPointF(13, 16);
        p.setPen(penna());
        p.setBrush(QColor(240, 180, 40));
        p.drawPolygon(imbuto);
        p.setBrush(QColor(30, 90, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(10, 2.5), 1.8, 1.8);
        p.drawEllipse(QPointF(16, 1.8), 1.8, 1.8);
        p.drawEllipse(QPointF(22, 2.5), 1.8, 1.8);
        break;
    }
    case Voce::tmAccorpa:
        colonnina(p, 1, QStringLiteral("1X2X"));
        colonnina(p, 23, QStringLiteral("112X"));
        freccia(p, QPointF(10, 16), QPointF(15, 16), QColor(0, 140, 0));
        freccia(p, QPointF(22, 16), QPointF(17, 16), QColor(0, 140, 0));
        break;
    case Voce::tmDisaccorpa:
        colonnina(p, 12, QStringLiteral("1X2X"));
        freccia(p, QPointF(10, 16), QPointF(2, 16), QColor(200, 0, 0));
        freccia(p, QPointF(22, 16), QPointF(30, 16), QColor(200, 0, 0));
        break;
    case Voce::tmProprieta:
        foglio(p, QRectF(3, 2, 18, 24));
        righe(p, 6, 8, 10, 4, 3.5);
        p.setPen(penna(kContorno, 2.5));
        p.drawLine(QPointF(24, 24), QPointF(30, 30));
        p.setPen(penna(kContorno, 1.5));
        p.setBrush(QColor(200, 230, 255, 200));
        p.drawEllipse(QPointF(20, 20), 6, 6);
        break;
    case Voce::tmDetta: {
        QPolygonF cassa;
        cassa << QPointF(3, 12) << QPointF(9, 12) << QPointF(17, 5) << QPointF(17, 27) << QPointF(9, 20)
              << QPointF(3, 20);
        p.setPen(penna());
        p.setBrush(QColor(90, 90, 100));
        p.drawPolygon(cassa);
        p.setBrush(Qt::NoBrush);
        p.setPen(penna(QColor(30, 90, 200), 1.8));
        p.drawArc(QRectF(14, 10, 8, 12), -60 * 16, 120 * 16);
        p.drawArc(QRectF(13, 6, 14, 20), -60 * 16, 120 * 16);
        p.drawArc(QRectF(12, 2, 20, 28), -60 * 16, 120 * 16);
        break;
    }
    case Voce::tmVediColInt:
        occhio(p, QStringLiteral("INT"), QColor(0, 0, 170));
        break;
    case Voce::tmVediColRid:
        occhio(p, QStringLiteral("RID"), QColor(170, 0, 0));
        break;
    case Voce::tmConColRid:
        p.setPen(penna());
        p.setBrush(QColor(200, 240, 200));
        p.drawRect(QRectF(3, 3, 20, 26));
        griglia(p, QRectF(5, 6, 16, 20), 3, 5, QColor(0, 120, 0));
        p.setPen(penna(QColor(210, 0, 0), 3));
        p.drawLine(QPointF(12, 19), QPointF(18, 26));
        p.drawLine(QPointF(18, 26), QPointF(30, 8));
        break;
    case Voce::tmAggiungiCol: {
        QLinearGradient g(4, 0, 28, 0);
        g.setColorAt(0, QColor(150, 110, 60));
        g.setColorAt(0.5, QColor(210, 170, 110));
        g.setColorAt(1, QColor(150, 110, 60));
        p.setPen(penna());
        p.setBrush(g);
        p.drawRect(QRectF(4, 8, 24, 7));
        p.drawRect(QRectF(4, 16, 24, 7));
        p.drawRect(QRectF(4, 24, 24, 6));
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(QRectF(12, 10, 8, 3));
        p.drawRect(QRectF(12, 18, 8, 3));
        foglio(p, QRectF(9, 1, 14, 9), QColor(255, 255, 210));
        break;
    }
    case Voce::tmStatistiche:
        p.setPen(penna());
        p.drawLine(QPointF(3, 3), QPointF(3, 29));
        p.drawLine(QPointF(3, 29), QPointF(30, 29));
        p.setBrush(QColor(230, 90, 60));
        p.drawRect(QRectF(6, 17, 5, 12));
        p.setBrush(QColor(90, 160, 230));
        p.drawRect(QRectF(13, 7, 5, 22));
        p.setBrush(QColor(120, 200, 120));
        p.drawRect(QRectF(20, 12, 5, 17));
        break;
    case Voce::tmAbout:
        p.setPen(penna(QColor(20, 60, 150)));
        p.setBrush(QColor(60, 120, 220));
        p.drawEllipse(QPointF(16, 16), 13, 13);
        testo(p, QRectF(3, 3, 26, 26), QStringLiteral("i"), Qt::white, 15);
        break;
    default:
        break;
    }
}

void pallone(QPainter &p, const QPointF &c, double r)
{
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.3);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(200, 200, 200));
    p.setPen(penna(kContorno, r / 10));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // a pentagon in the middle and five around it
    auto pentagono = [&](const QPointF &centro, double raggio, double rotazione) {
        QPolygonF poly;
        for (int i = 0; i < 5; ++i) {
            const double a = rotazione + i * 2 * M_PI / 5 - M_PI / 2;
            poly << centro + QPointF(std::cos(a), std::sin(a)) * raggio;
        }
        p.setBrush(QColor(30, 30, 30));
        p.setPen(Qt::NoPen);
        p.drawPolygon(poly);
    };
    pentagono(c, r * 0.33, 0);
    p.save();
    p.setClipRegion(QRegion(QRect(int(c.x() - r), int(c.y() - r), int(2 * r), int(2 * r)), QRegion::Ellipse));
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5 - M_PI / 2;
        pentagono(c + QPointF(std::cos(a), std::sin(a)) * r * 0.9, r * 0.28, M_PI);
    }
    p.restore();
}

} // namespace

QIcon iconaPulsante(Voce pulsante)
{
    QIcon icona;
    for (int lato : {24, 48}) {
        icona.addPixmap(quadro(lato, [pulsante](QPainter &p) { disegnaPulsante(p, pulsante); }));
    }
    return icona;
}

QIcon iconaApplicazione()
{
    QIcon icona;
    for (int lato : {16, 32, 64}) {
        icona.addPixmap(quadro(lato, [](QPainter &p) {
            pallone(p, QPointF(16, 16), 15);
            testo(p, QRectF(0, 17, 32, 15), QStringLiteral("13"), QColor(200, 0, 0), 9);
        }));
    }
    return icona;
}

QPixmap immagineClessidra(int lato)
{
    return quadro(lato, [](QPainter &p) {
        p.setPen(penna());
        p.setBrush(QColor(150, 100, 50));
        p.drawRect(QRectF(6, 2, 20, 3));
        p.drawRect(QRectF(6, 27, 20, 3));
        QPainterPath vetro;
        vetro.moveTo(8, 5);
        vetro.lineTo(24, 5);
        vetro.cubicTo(24, 12, 17, 14, 17, 16);
        vetro.cubicTo(17, 18, 24, 20, 24, 27);
        vetro.lineTo(8, 27);
        vetro.cubicTo(8, 20, 15, 18, 15, 16);
        vetro.cubicTo(15, 14, 8, 12, 8, 5);
        p.setBrush(QColor(220, 240, 255));
        p.drawPath(vetro);
        p.save();
        p.setClipPath(vetro);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 190, 90));
        p.drawRect(QRectF(8, 10, 16, 6));
        QPolygonF mucchio;
        mucchio << QPointF(8, 27) << QPointF(16, 20) << QPointF(24, 27);
        p.drawPolygon(mucchio);
        p.drawRect(QRectF(15.4, 16, 1.2, 8));
        p.restore();
    });
}

QPixmap immagineStampante(int lato)
{
    return quadro(lato, [](QPainter &p) { stampante(p, Carta::Prospetto); });
}

QPixmap immagineComputer(int lato)
{
    return quadro(lato, [](QPainter &p) {
        p.setPen(penna());
        p.setBrush(QColor(200, 200, 190));
        p.drawRoundedRect(QRectF(3, 2, 26, 19), 2, 2);
        QLinearGradient g(0, 4, 0, 18);
        g.setColorAt(0, QColor(40, 90, 180));
        g.setColorAt(1, QColor(10, 30, 90));
        p.setBrush(g);
        p.drawRect(QRectF(6, 4, 20, 14));
        testo(p, QRectF(6, 4, 20, 14), QStringLiteral("1X2"), Qt::white, 6);
        p.setBrush(QColor(170, 170, 160));
        p.drawRect(QRectF(13, 21, 6, 3));
        p.setBrush(QColor(200, 200, 190));
        QPolygonF tastiera;
        tastiera << QPointF(5, 25) << QPointF(27, 25) << QPointF(30, 30) << QPointF(2, 30);
        p.drawPolygon(tastiera);
    });
}

QPixmap immagineCampo(int larghezza, int altezza)
{
    return tela(larghezza, altezza, 64, 44, [](QPainter &p) {
        QLinearGradient erba(0, 0, 0, 44);
        erba.setColorAt(0, QColor(40, 150, 60));
        erba.setColorAt(1, QColor(20, 110, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(erba);
        p.drawRoundedRect(QRectF(0, 0, 64, 44), 2, 2);
        p.setBrush(QColor(255, 255, 255, 25));
        for (int i = 0; i < 8; i += 2)
            p.drawRect(QRectF(i * 8, 0, 8, 44));
        p.setPen(QPen(Qt::white, 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3, 3, 58, 38));
        p.drawLine(QPointF(32, 3), QPointF(32, 41));
        p.drawEllipse(QPointF(32, 22), 7, 7);
        p.drawRect(QRectF(3, 13, 8, 18));
        p.drawRect(QRectF(53, 13, 8, 18));
        pallone(p, QPointF(44, 30), 6);
        testo(p, QRectF(6, 6, 26, 14), QStringLiteral("1"), QColor(255, 240, 0), 9);
        testo(p, QRectF(20, 6, 24, 14), QStringLiteral("X"), Qt::white, 9);
        testo(p, QRectF(34, 6, 26, 14), QStringLiteral("2"), QColor(255, 240, 0), 9);
    });
}

QPixmap immagineSchedina(int larghezza, int altezza)
{
    return tela(larghezza, altezza, 140, 34, [](QPainter &p) {
        p.setPen(penna(QColor(0, 110, 0), 0.8));
        p.setBrush(QColor(225, 245, 225));
        p.drawRoundedRect(QRectF(0.5, 0.5, 139, 33), 2, 2);
        const QString segni[] = {QStringLiteral("1"), QStringLiteral("X"), QStringLiteral("2")};
        // 13 matches across, the three signs down; a made-up column marked.
        const char colonna[] = "1X21X1121X2X1";
        for (int r = 0; r < 3; ++r)
            testo(p, QRectF(2, 3 + r * 10, 8, 9), segni[r], QColor(0, 110, 0), 5.5);
        for (int k = 0; k < 13; ++k) {
            const double x = 12 + k * 9.8;
            testo(p, QRectF(x, -1, 8, 5), QString::number(k + 1), QColor(0, 110, 0), 3);
            for (int r = 0; r < 3; ++r) {
                const QRectF casella(x + 1, 4 + r * 10, 7, 8);
                p.setPen(penna(QColor(0, 110, 0), 0.5));
                p.setBrush(Qt::white);
                p.drawRect(casella);
                if (segni[r] == QString(QLatin1Char(colonna[k]))) {
                    p.setPen(penna(QColor(200, 0, 0), 1.3));
                    p.drawLine(casella.topLeft() + QPointF(1, 1), casella.bottomRight() - QPointF(1, 1));
                    p.drawLine(casella.topRight() + QPointF(-1, 1), casella.bottomLeft() + QPointF(1, -1));
                }
            }
        }
    });
}

void evidenziaValore(QLabel *etichetta)
{
    QFont f = etichetta->font();
    f.setBold(true);
    etichetta->setFont(f);
    QPalette p = etichetta->palette();
    p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    etichetta->setPalette(p);
}

} // namespace mb13
