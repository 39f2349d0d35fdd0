// The drawing style the Qt printer layer keeps between shapes: a text's
// colour or a new page in between never leaves a shape of the same style
// drawn with the text's pen or the new page's default one.
#include "stampante.h"
#include "stampante_qt.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mb13::test {
namespace {

// The pages of a PDF file as colour pictures at 150 dpi; none without pdftoppm.
std::vector<QImage> pagine(const QString &pdf, const QString &cartella)
{
    const QString radice = QDir(cartella).filePath(QStringLiteral("p"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdf, radice});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    std::vector<QImage> v;
    for (const QString &f : QDir(cartella).entryList({QStringLiteral("p*.png")}, QDir::Files, QDir::Name))
        v.push_back(QImage(QDir(cartella).filePath(f)).convertToFormat(QImage::Format_RGB32));
    return v;
}

struct Conta {
    int rossi = 0, verdi = 0, blu = 0, scuri = 0;
};

Conta conta(const QImage &img)
{
    Conta c;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *riga = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int r = qRed(riga[x]), g = qGreen(riga[x]), b = qBlue(riga[x]);
            c.rossi += r > 180 && g < 80 && b < 80;
            c.verdi += g > 100 && r < 80 && b < 80;
            c.blu += b > 180 && r < 80 && g < 80;
            c.scuri += r < 60 && g < 60 && b < 60;
        }
    }
    return c;
}

TEST(TrattoPdf, AShapeAfterATextOrANewPageKeepsItsOwnStyle)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("tratti.pdf"));
    // A red ring 1 mm wide around a green disc.
    const Tratto anello{0xff0000, 1.0, true, 0x00a000};
    Stampante p(std::make_unique<DispositivoQt>(file));
    p.inizia(QStringLiteral("Tratti"));
    p.setScala(ScalaStampa::Millimetri);
    p.setTratto(anello);
    p.cerchio(QPointF(40, 40), 8);
    p.setX(0);
    p.setY(80);
    p.setColoreTesto(0x0000ff);
    p.stampa(QStringLiteral("x"));
    p.cerchio(QPointF(40, 120), 8);
    p.nuovaPagina();
    p.setScala(ScalaStampa::Millimetri);
    p.cerchio(QPointF(40, 40), 8);
    ASSERT_TRUE(p.fine().ok());

    const std::vector<QImage> v = pagine(file, dir.path());
    ASSERT_EQ(v.size(), 2u);
    // The second page holds one mark as the style says: the measure of the others.
    const Conta uno = conta(v[1]);
    ASSERT_GT(uno.rossi, 500);
    ASSERT_GT(uno.verdi, 2000);
    EXPECT_LT(uno.scuri, uno.rossi / 20) << "the new page's default pen";
    const Conta prima = conta(v[0]);
    EXPECT_NEAR(prima.rossi, 2 * uno.rossi, uno.rossi / 5);
    EXPECT_NEAR(prima.verdi, 2 * uno.verdi, uno.verdi / 5);
    EXPECT_LT(prima.blu, uno.rossi / 2) << "the text's pen on the second mark";
}

} // namespace
} // namespace mb13::test
