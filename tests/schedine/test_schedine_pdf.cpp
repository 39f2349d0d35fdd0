// Coupons and the merged listing through the Qt printer layer into real PDF
// files, on a machine without a printer.
#include "stampaaccorpate.h"
#include "stampante_qt.h"
#include "stampaschedine.h"
#include "supporto.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace mb13::test {
namespace {

// Print setup with no printer: every document becomes a Qt printer device writing a PDF into a
// temporary folder. The path is built from the system, the document and a fixed time, so the file
// names repeat from run to run. The print dialog is always accepted.
class ImpiantoPdf : public ImpiantoStampa {
public:
    bool haStampante() const override { return false; }
    QString cartellaStampe() const override { return cartella.path(); }
    QString testoPannello() const override { return cartella.path(); }
    bool dialogoStampa() override { return true; }
    bool impostaStampante() override { return false; }
    std::unique_ptr<DispositivoStampa> dispositivo(const QString &sistema, const QString &documento) override
    {
        return std::make_unique<DispositivoQt>(
            percorsoPdf(cartella.path(), sistema, documento, QDateTime(QDate(2026, 12, 12), QTime(21, 0))));
    }
    QStringList file() const { return QDir(cartella.path()).entryList(QDir::Files); }
    QTemporaryDir cartella;
};

// Counts pages as "/Type /Page" objects; the lookahead leaves out the "/Pages" tree node. It
// returns -1 when the file cannot be read. Latin-1 maps each byte to one character.
int pagineDelPdf(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(f.readAll()).count(pagina));
}

// The PDF setup shares the fixture's recorded bar, wait window and border.
class SchedinePdf : public SistemaSchedine {
protected:
    ImpiantoPdf pdf;
    AmbienteStampa ambientePdf{pdf, barra, attesa, contorno};
};

TEST_F(SchedinePdf, ARunOfCouponsIsOneFileWithAPageEach)
{
    ASSERT_TRUE(pdf.cartella.isValid());
    QStringList c;
    for (int i = 1; i <= 9; ++i)
        c << QStringLiteral("1X21X21X21X21");
    // 9 columns are dealt as 4 + 3 + 2, so the range 1..3 covers every coupon and the single file
    // has three pages.
    ridotto(c);
    ASSERT_TRUE(Schedine(ambientePdf, {1, 3, {0, 0, 1.6}}).ok());
    const QStringList file = pdf.file();
    ASSERT_EQ(file.size(), 1);
    EXPECT_EQ(pagineDelPdf(QDir(pdf.cartella.path()).filePath(file[0])), 3);
}

TEST_F(SchedinePdf, TheMergedListingIsOneFile)
{
    ASSERT_TRUE(pdf.cartella.isValid());
    QStringList r;
    for (int i = 1; i <= 49; ++i)
        r << QStringLiteral("1X 1 X2 2 12 1 1 1 1 1 1 1 X");
    // 49 identical merged records, whose listing takes two pages in one file.
    accorpato(r);
    ASSERT_TRUE(StampaAccorpate(QStringLiteral("No"), ambientePdf).ok());
    const QStringList file = pdf.file();
    ASSERT_EQ(file.size(), 1);
    EXPECT_EQ(pagineDelPdf(QDir(pdf.cartella.path()).filePath(file[0])), 2);
}

} // namespace
} // namespace mb13::test
