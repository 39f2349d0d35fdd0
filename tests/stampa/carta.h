#pragma once
// The paper as it comes out: the pages of a PDF file or of the raster a
// printer received, as grey pictures, and the round marks found on them.

#include "server_privati.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "modulo1.h"
#include "lavorostampa.h"
#include "schedine.h"
#include "stampante.h"
#include "stampante_qt.h"
#include "stampaschedine.h"

namespace mb13::test {

inline constexpr int kDpi = 300;
inline double inMm(double pixel, int dpi = kDpi)
{
    return pixel * 25.4 / dpi;
}

// The pages of a PDF file as grey pictures.
inline std::vector<QImage> pagine(const QString &pdf)
{
    QTemporaryDir d;
    const QString radice = QDir(d.path()).filePath(QStringLiteral("p"));
    if (esegui({QStringLiteral("pdftoppm"), QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"),
                QStringLiteral("-png"), pdf, radice})
        != 0)
        return {};
    std::vector<QImage> p;
    for (const QString &f : QDir(d.path()).entryList({QStringLiteral("p*.png")}, QDir::Files, QDir::Name))
        p.push_back(QImage(QDir(d.path()).filePath(f)).convertToFormat(QImage::Format_Grayscale8));
    return p;
}

// The coupons of `r` printed on a machine without a printer, with the
// progress and waits of `a`: the pages of the one PDF file they make in
// `cartella`.
inline void schedineInPdf(const AmbienteStampa &a, const QString &cartella, const RichiestaSchedine &r,
                          std::vector<QImage> &fogli)
{
    ImpiantoStampaQt senza(cartella);
    AmbienteStampa pdf{senza, a.barra, a.attesa, a.contorno};
    ASSERT_TRUE(Schedine(pdf, r).ok());
    const QStringList file = QDir(cartella).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(file.size(), 1);
    fogli = pagine(QDir(cartella).filePath(file[0]));
}

struct Disco {
    QPointF centro; // mm from the paper's top-left corner
    double diametro = 0;
};

// The filled round marks of a page: dark regions about as wide as high that
// fill a circle's share of their box (letters and lines do not).
inline std::vector<Disco> dischi(const QImage &pagina, int dpi = kDpi)
{
    const int w = pagina.width(), h = pagina.height();
    std::vector<char> visto(std::size_t(w) * h, 0);
    auto scuro = [&](int x, int y) { return pagina.constScanLine(y)[x] < 128; };
    std::vector<Disco> d;
    std::vector<QPoint> pila;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (visto[std::size_t(y) * w + x] || !scuro(x, y))
                continue;
            double sx = 0, sy = 0;
            int n = 0, x0 = x, x1 = x, y0 = y, y1 = y;
            pila = {QPoint(x, y)};
            visto[std::size_t(y) * w + x] = 1;
            while (!pila.empty()) {
                const QPoint p = pila.back();
                pila.pop_back();
                sx += p.x();
                sy += p.y();
                ++n;
                x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x()), y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
                for (const QPoint v : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + v;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h)
                        continue;
                    char &s = visto[std::size_t(q.y()) * w + q.x()];
                    if (!s && scuro(q.x(), q.y())) {
                        s = 1;
                        pila.push_back(q);
                    }
                }
            }
            const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
            const double pieno = double(n) / (bw * bh);
            if (bw >= 8 && std::abs(bw - bh) <= 2 && pieno > 0.7 && pieno < 0.86)
                d.push_back(
                    {QPointF(inMm(sx / n + 0.5, dpi), inMm(sy / n + 0.5, dpi)), inMm(2 * std::sqrt(n / M_PI), dpi)});
        }
    }
    return d;
}

// The coupons da..a of the reduced system's columns as the dealing draws
// them, at 0.50 a column: what each printed coupon must carry.
inline std::vector<SchedinaStampata> schedineAttese(std::int32_t da, std::int32_t a, const Calibrazione &cal)
{
    const Colonne &col = m1().ColRid;
    ParametriSchedine par;
    par.n = col.numero();
    par.prezzo = 0.5;
    par.da = da;
    par.a = a;
    par.calibrazione = cal;
    std::vector<SchedinaStampata> attese;
    DistribuzioneSchedine d(par, [&](const SchedinaStampata &s) { attese.push_back(s); });
    for (std::int32_t i = 1; i <= par.n; ++i)
        d.colonna(celleColonna(col.colonna(i)));
    return attese;
}

// The marks where the coupon's geometry puts them, from the paper's corner.
inline std::vector<QPointF> segniSullaCarta(const std::vector<Segno> &segni)
{
    std::vector<QPointF> p;
    for (const Segno &s : segni)
        p.push_back(QPointF(s.x + kMargineModulo, s.y + kMargineModulo));
    return p;
}

// Every expected mark has a disc within `tolleranza` mm of it, and there are no others.
inline void confronta(const std::vector<Disco> &trovati, std::vector<QPointF> attesi, double diametro,
                      double tolleranza = 0.15)
{
    ASSERT_EQ(trovati.size(), attesi.size());
    for (const Disco &d : trovati) {
        auto vicino = std::min_element(attesi.begin(), attesi.end(), [&](QPointF a, QPointF b) {
            return QLineF(a, d.centro).length() < QLineF(b, d.centro).length();
        });
        EXPECT_LT(QLineF(*vicino, d.centro).length(), tolleranza)
            << "disc at " << d.centro.x() << ", " << d.centro.y() << " mm";
        EXPECT_NEAR(d.diametro, diametro, 0.12);
    }
}

inline quint32 intero(const QByteArray &b, qsizetype in)
{
    return in + 4 <= b.size() ? qFromBigEndian<quint32>(b.constData() + in) : 0;
}

// The lines of a page, compressed alike in both formats: each line group
// starts with its repeat count less one; in a line, a byte n below 128 repeats
// the next pixel n + 1 times, 128 leaves the rest of the line white, above
// 128 the next 257 - n pixels come as they are. One byte a pixel (8-bit grey).
inline bool leggiPagina(const QByteArray &b, qsizetype &in, int larghezza, int altezza, QImage &img)
{
    img = QImage(larghezza, altezza, QImage::Format_Grayscale8);
    int y = 0;
    QByteArray riga(larghezza, '\0');
    while (y < altezza) {
        if (in >= b.size())
            return false;
        const int ripeti = quint8(b[in++]) + 1;
        int x = 0;
        while (x < larghezza) {
            if (in >= b.size())
                return false;
            const int c = quint8(b[in++]);
            if (c == 128) {
                std::fill(riga.begin() + x, riga.end(), char(0xff));
                x = larghezza;
            } else if (c < 128) {
                if (in >= b.size() || x + c + 1 > larghezza)
                    return false;
                std::fill(riga.begin() + x, riga.begin() + x + c + 1, b[in++]);
                x += c + 1;
            } else {
                const int n = 257 - c;
                if (in + n > b.size() || x + n > larghezza)
                    return false;
                std::copy(b.begin() + in, b.begin() + in + n, riga.begin() + x);
                in += n;
                x += n;
            }
        }
        for (int r = 0; r < ripeti && y < altezza; ++r, ++y)
            std::copy(riga.begin(), riga.end(), img.scanLine(y));
    }
    return true;
}

// A page of a raster file as a printer receives it (PWG raster or Apple
// raster, 8-bit grey): the whole paper, from its top-left corner.
struct PaginaRaster {
    QImage immagine; // Format_Grayscale8
    int dpi = 0;
};

// Its pages; none when the file is not such a raster (`errore` says why).
inline std::vector<PaginaRaster> leggiRaster(const QString &file, QString *errore = nullptr)
{
    auto sbaglio = [&](const QString &perche) {
        if (errore)
            *errore = QFileInfo(file).fileName() + QStringLiteral(": ") + perche;
        return std::vector<PaginaRaster>{};
    };
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return sbaglio(QStringLiteral("cannot be read"));
    const QByteArray b = f.readAll();
    std::vector<PaginaRaster> pagine;
    if (b.startsWith("RaS2")) {
        // PWG raster: a header of 1796 bytes before each page.
        constexpr qsizetype kIntestazione = 1796;
        for (qsizetype in = 4; in < b.size();) {
            const qsizetype h = in;
            in += kIntestazione;
            const int dpi = int(intero(b, h + 276));
            const int larghezza = int(intero(b, h + 372)), altezza = int(intero(b, h + 376));
            if (intero(b, h + 388) != 8 || intero(b, h + 400) != 18)
                return sbaglio(QStringLiteral("not 8-bit grey"));
            PaginaRaster p{{}, dpi};
            if (dpi <= 0 || !leggiPagina(b, in, larghezza, altezza, p.immagine))
                return sbaglio(QStringLiteral("a page is cut short"));
            pagine.push_back(std::move(p));
        }
    } else if (b.startsWith(QByteArrayView("UNIRAST\0", 8))) {
        // Apple raster: the page count (0 when streamed), then a header of 32 bytes before each page.
        for (qsizetype in = 12; in < b.size();) {
            const qsizetype h = in;
            in += 32;
            if (h + 32 > b.size() || quint8(b[h]) != 8 || quint8(b[h + 1]) != 0)
                return sbaglio(QStringLiteral("not 8-bit grey"));
            PaginaRaster p{{}, int(intero(b, h + 20))};
            if (p.dpi <= 0 || !leggiPagina(b, in, int(intero(b, h + 12)), int(intero(b, h + 16)), p.immagine))
                return sbaglio(QStringLiteral("a page is cut short"));
            pagine.push_back(std::move(p));
        }
    } else {
        return sbaglio(QStringLiteral("neither PWG nor Apple raster"));
    }
    return pagine;
}

} // namespace mb13::test
