// The listing through the Qt printer layer into real PDF files.
#include "../prospetto/supporto.h"
#include "filetesto.h"
#include "variabile_provvisoria.h"
#include "qt_gtest.h"
#include "ridotto.h"
#include "stampaaccorpate.h"
#include "stampacolonne.h"
#include "stampante_qt.h"
#include "stampaschedine.h"
#include "supporto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace mb13::test {
namespace {

// A PDF device that also notes how far its texts reach and can fail at the
// k-th drawing.
class DispositivoMisurato : public DispositivoStampa {
public:
    DispositivoMisurato(std::unique_ptr<DispositivoQt> d, int falliscoAl, QRectF &estensione,
                        std::vector<std::pair<QString, QPointF>> &testi)
        : d_(std::move(d)), falliscoAl_(falliscoAl), estensione_(estensione), testi_(testi)
    {
    }
    bool inizia(const QString &doc, const Impaginazione &imp) override { return conta() && d_->inizia(doc, imp); }
    bool nuovaPagina(const Impaginazione &imp) override { return conta() && d_->nuovaPagina(imp); }
    bool fine() override { return conta() && d_->fine(); }
    void annulla() override { d_->annulla(); }
    QSizeF areaStampabile(const Impaginazione &imp) const override { return d_->areaStampabile(imp); }
    MisureCarattere misure(const Carattere &c) override { return d_->misure(c); }
    double larghezza(const Carattere &c, const QString &t) override { return d_->larghezza(c, t); }
    bool testo(QPointF in, const Carattere &c, Colore col, const QString &t) override
    {
        // Trailing blanks take no ink.
        const QString visibile = QString(t).remove(QRegularExpression(QStringLiteral("\\s+$")));
        estensione_ |= QRectF(in, QSizeF(d_->larghezza(c, visibile), d_->misure(c).altezza));
        testi_.emplace_back(t, in);
        return conta() && d_->testo(in, c, col, t);
    }
    bool linea(QPointF a, QPointF b, const Tratto &t) override { return conta() && d_->linea(a, b, t); }
    bool rettangolo(const QRectF &r, const Tratto &t) override { return conta() && d_->rettangolo(r, t); }
    bool cerchio(QPointF c, double r, const Tratto &t) override { return conta() && d_->cerchio(c, r, t); }
    bool immagine(QPointF in, const QString &p) override { return conta() && d_->immagine(in, p); }

private:
    bool conta() { return falliscoAl_ <= 0 || ++contate_ < falliscoAl_; }
    std::unique_ptr<DispositivoQt> d_;
    int falliscoAl_;
    int contate_ = 0;
    QRectF &estensione_;
    std::vector<std::pair<QString, QPointF>> &testi_;
};

// A machine without printers whose "Stampe" folder is a temporary one.
class ImpiantoPdf : public ImpiantoStampa {
public:
    bool haStampante() const override { return false; }
    QString cartellaStampe() const override { return cartella.path(); }
    QString testoPannello() const override { return cartella.path(); }
    bool dialogoStampa() override { return true; }
    bool impostaStampante() override { return false; }
    std::unique_ptr<DispositivoStampa> dispositivo(const QString &sistema, const QString &documento) override
    {
        auto d = std::make_unique<DispositivoQt>(
            percorsoPdf(cartella.path(), sistema, documento, QDateTime(QDate(2026, 12, 12), QTime(21, 0))));
        area = d->areaStampabile({});
        return std::make_unique<DispositivoMisurato>(std::move(d), falliscoAl, estensione, testi);
    }

    QStringList file() const { return QDir(cartella.path()).entryList(QDir::Files); }
    QTemporaryDir cartella;
    int falliscoAl = 0;
    QRectF estensione;
    QSizeF area;
    std::vector<std::pair<QString, QPointF>> testi; // each text and where it was drawn
};

int pagineDelPdf(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray dati = f.readAll();
    // Each page is one object of type /Page (the tree above them is /Pages).
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(dati).count(pagina));
}

class StampaPdf : public Stampa {
protected:
    ImpiantoPdf pdf;
    AmbienteStampa ambientePdf{pdf, barra, attesa, contorno};
};

TEST_F(StampaPdf, AListingOf121ColumnsIsAPdfOfTwoPagesThatFitsA4)
{
    ASSERT_TRUE(pdf.cartella.isValid());
    ridotto(121);
    m1().NumConcorso = QStringLiteral("12");
    m1().NomeSistema = QStringLiteral("Sistema di prova lungo");
    ASSERT_TRUE(StampaColonne(TipoStampa::ColonneRidotto, ambientePdf).ok());
    const QStringList file = pdf.file();
    ASSERT_EQ(file.size(), 1);
    EXPECT_EQ(file[0], QStringLiteral("Sistema di prova lungo - Ridotto - 2026-12-12 21.00.00.pdf"));
    EXPECT_EQ(pagineDelPdf(QDir(pdf.cartella.path()).filePath(file[0])), 2);

    // Every text on the printable area of an A4 page, "Pagina" included.
    EXPECT_GE(pdf.estensione.left(), 0);
    EXPECT_GE(pdf.estensione.top(), 0);
    EXPECT_LE(pdf.estensione.right(), pdf.area.width());
    EXPECT_LE(pdf.estensione.bottom(), pdf.area.height());
    EXPECT_LT(pdf.area.width(), 210 * kTwipsMm);
}

TEST_F(StampaPdf, ARunOfCouponsIsOneFileWithAPageEach)
{
    ASSERT_TRUE(pdf.cartella.isValid());
    ridotto(9);
    m1().Opzioni[2] = QStringLiteral("0.5");
    ASSERT_TRUE(Schedine(ambientePdf, {1, 3, {0, 0, 1.6}}).ok());
    const QStringList file = pdf.file();
    ASSERT_EQ(file.size(), 1);
    EXPECT_EQ(pagineDelPdf(QDir(pdf.cartella.path()).filePath(file[0])), 3);
}

TEST_F(StampaPdf, TheMergedListingOf49ColumnsIsOneFileOfTwoPages)
{
    ASSERT_TRUE(pdf.cartella.isValid());
    QTemporaryDir programma;
    ASSERT_TRUE(programma.isValid());
    m1().CartellaApp = programma.path();
    sistemaAccorpato(programma.path(), QStringList(49, QStringLiteral("1X 1 X2 2 12 1 1 1 1 1 1 1 X")));
    ASSERT_TRUE(StampaAccorpate(TipoStampa::ColonneRidotto, ambientePdf).ok());
    const QStringList file = pdf.file();
    ASSERT_EQ(file.size(), 1);
    EXPECT_EQ(pagineDelPdf(QDir(pdf.cartella.path()).filePath(file[0])), 2);
}

TEST_F(StampaPdf, TheTabColumnsOfTheHeaderFont)
{
    // Arial 8 is laid out in columns of its average character width: the page
    // text ending at column 144 stays well inside an A4 page.
    DispositivoQt d(QDir(pdf.cartella.path()).filePath(QStringLiteral("x.pdf")));
    const Carattere arial{QStringLiteral("Arial"), 8, false, true};
    const double unita = d.misure(arial).unitaTab;
    const double fine = 135 * unita + d.larghezza(arial, QStringLiteral("Pagina  1"));
    EXPECT_LT(fine, d.areaStampabile({}).width());
    EXPECT_GT(fine, d.areaStampabile({}).width() * 0.8);
    // Courier New is fixed pitch: its unit is its character.
    const Carattere courier{QStringLiteral("Courier New"), 12, false, false};
    EXPECT_NEAR(d.misure(courier).unitaTab, d.larghezza(courier, QStringLiteral("X")), 0.5);
    EXPECT_NEAR(d.larghezza(courier, QStringLiteral("X")), 0.6 * 12 * kTwipsPunto, 2);
}

// In the PDF font's own measures the bold label ends a hair past the column
// of the signs: the first excluded sequence still shares its line.
TEST_F(StampaPdf, TheFirstExcludedSequenceSharesTheLineOfItsLabel)
{
    ASSERT_TRUE(pdf.cartella.isValid());
    Modulo1 &m = m1();
    m.Opzioni[2] = QStringLiteral("0.5");
    m.NumTriple = 6;
    partiteDiProva();
    integrale(729);
    ridotto(27);
    m.Abilitazioni = QStringLiteral("0000010");
    m.Condizioni[25] = Valore("1X");
    m.Condizioni[26] = Valore("1-2");
    m.Condizioni[27] = Valore("S");
    ASSERT_TRUE(StampaColonne(TipoStampa::SoloProspetto, ambientePdf).ok());
    auto dove = [this](const QString &t) {
        const auto i = std::find_if(pdf.testi.begin(), pdf.testi.end(), [&t](const auto &p) { return p.first == t; });
        return i == pdf.testi.end() ? QPointF(-1, -1) : i->second;
    };
    const QPointF etichetta = dove(QStringLiteral("Sequele escluse:"));
    const QPointF segni = dove(QStringLiteral("1X"));
    ASSERT_GE(etichetta.y(), 0);
    EXPECT_EQ(segni.y(), etichetta.y());
    EXPECT_GT(segni.x(), etichetta.x());
}

TEST_F(StampaPdf, ShapesPicturesAndATurnedPageReachThePdf)
{
    ASSERT_TRUE(pdf.cartella.isValid());
    QImage logo(40, 12, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    const QString png = QDir(pdf.cartella.path()).filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(png));
    const QString file = QDir(pdf.cartella.path()).filePath(QStringLiteral("forme.pdf"));

    Stampante p(std::make_unique<DispositivoQt>(file));
    p.inizia(QStringLiteral("Forme"));
    p.setScala(ScalaStampa::Millimetri);
    p.setTratto({0x000000, 0.2, true, 0x000000});
    p.cerchio(QPointF(31.1, 129.3), 1.25);
    p.setTratto({0xff0000, 0.5, false, 0});
    p.rettangolo(QPointF(10, 10), QPointF(60, 30));
    p.linea(QPointF(10, 40), QPointF(100, 40));
    p.immagine(QPointF(51, 44), png);
    EXPECT_NEAR(p.larghezzaStampabile(), 200, 0.5);
    p.setOrientamento(Orientamento::Orizzontale);
    p.nuovaPagina();
    EXPECT_NEAR(p.larghezzaStampabile(), 287, 0.5);
    p.setColoreTesto(0x0000ff);
    p.riga(QStringLiteral("Pagina orizzontale"));
    EXPECT_TRUE(p.fine().ok());
    EXPECT_EQ(pagineDelPdf(file), 2);

    // A picture that cannot be read is a printer failure, and the document goes.
    const QString altro = QDir(pdf.cartella.path()).filePath(QStringLiteral("altro.pdf"));
    Stampante q(std::make_unique<DispositivoQt>(altro));
    q.riga(QStringLiteral("prima"));
    q.immagine(QPointF(0, 0), QDir(pdf.cartella.path()).filePath(QStringLiteral("manca.png")));
    EXPECT_FALSE(q.fine().ok());
    EXPECT_FALSE(QFileInfo::exists(altro));
}

class GuastoPdf : public StampaPdf, public ::testing::WithParamInterface<int> {};

TEST_P(GuastoPdf, AFailedJobLeavesNoFileBehind)
{
    ASSERT_TRUE(pdf.cartella.isValid());
    ridotto(121);
    pdf.falliscoAl = GetParam();
    const Esito e = StampaColonne(TipoStampa::ColonneRidotto, ambientePdf);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.messaggio(), QStringLiteral("Errore 482 (Errore della stampante)"));
    EXPECT_TRUE(pdf.file().isEmpty()) << pdf.file().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(attesa.aperta);
    EXPECT_FALSE(contorno.occupato);
    EXPECT_EQ(barra.valore, 0);
}

// The start, a line of the first page, the new page, the end of the document.
INSTANTIATE_TEST_SUITE_P(Operazioni, GuastoPdf, ::testing::Values(1, 20, 52, 73));

} // namespace
} // namespace mb13::test

namespace mb13::test {
namespace {

TEST(ImpiantoQt, WithoutPrintersEveryDocumentIsAPdfInTheFolder)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QString cartella = QDir(d.path()).filePath(QStringLiteral("Stampe"));
    // No print server at all: neither the machine's nor the one another suite
    // of this program may have started. The printers are asked on a thread of
    // its own, whose print client reads the address afresh.
    const VariabileProvvisoria senzaServer("CUPS_SERVER", QFile::encodeName(d.filePath(QStringLiteral("nessuno.sock"))));
    ImpiantoStampaQt impianto(cartella);
    ASSERT_TRUE(impianto.aggiorna());
    ASSERT_FALSE(impianto.haStampante());
    EXPECT_TRUE(impianto.dialogoStampa()); // nothing to choose, no window
    EXPECT_FALSE(impianto.impostaStampante());
    EXPECT_EQ(impianto.testoPannello(), QDir::toNativeSeparators(cartella));
    EXPECT_TRUE(impianto.nomeStampante().isEmpty());

    Stampante p(impianto.dispositivo(QStringLiteral("Sistema"), QStringLiteral("Ridotto")));
    p.inizia(QStringLiteral("Sistema - Ridotto"));
    p.riga(QStringLiteral("una riga"));
    ASSERT_TRUE(p.fine().ok());
    const QStringList file = QDir(cartella).entryList(QDir::Files);
    ASSERT_EQ(file.size(), 1);
    EXPECT_TRUE(file[0].startsWith(QStringLiteral("Sistema - Ridotto - "))) << file[0].toStdString();
    EXPECT_TRUE(file[0].endsWith(QStringLiteral(".pdf")));
}

} // namespace
} // namespace mb13::test

namespace mb13::test {
namespace {

// A folder where the disk is full: a 2 MB file system of its own, filled but
// for a few kilobytes, where the test may mount one; otherwise a file-size
// limit of the same few kilobytes on this process, which fails the writes
// the same way.
class DiscoPieno {
public:
    explicit DiscoPieno(const QString &cartella) : cartella_(cartella)
    {
        if (::mount("tmpfs", QFile::encodeName(cartella).constData(), "tmpfs", 0, "size=2m") == 0) {
            montato_ = true;
            QFile riempi(QDir(cartella).filePath(QStringLiteral("riempimento")));
            if (riempi.open(QIODevice::WriteOnly)) {
                const QByteArray blocco(4096, 'x');
                while (riempi.write(blocco) == blocco.size() && riempi.flush()) {
                }
                riempi.close();
                riempi.resize(riempi.size() - 8192);
            }
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &prima_);
        rlimit poco = prima_;
        poco.rlim_cur = 8192;
        ::setrlimit(RLIMIT_FSIZE, &poco);
        segnale_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~DiscoPieno()
    {
        if (montato_) {
            ::umount(QFile::encodeName(cartella_).constData());
        } else {
            ::setrlimit(RLIMIT_FSIZE, &prima_);
            std::signal(SIGXFSZ, segnale_);
        }
    }
    // The files of the folder but the filler.
    QStringList file() const
    {
        QStringList l = QDir(cartella_).entryList(QDir::Files | QDir::Hidden);
        l.removeAll(QStringLiteral("riempimento"));
        return l;
    }

private:
    QString cartella_;
    bool montato_ = false;
    rlimit prima_{};
    void (*segnale_)(int) = SIG_DFL;
};

// A PDF that does not fit the disk is a print failure with its reason, and
// no file of it is left: neither a PDF of 0 bytes nor a temporary one.
TEST(PdfSuDiscoPieno, IsAFailureWithItsReasonAndLeavesNoFile)
{
    QTemporaryDir d;
    const QString cartella = QDir(d.path()).filePath(QStringLiteral("Stampe"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    DiscoPieno pieno(cartella);
    Stampante p(std::make_unique<DispositivoQt>(
        percorsoPdf(cartella, QStringLiteral("Sistema"), QStringLiteral("Ridotto"), QDateTime::currentDateTime())));
    p.inizia(QStringLiteral("Sistema - Ridotto"));
    for (int pagina = 0; pagina < 4; ++pagina) {
        for (int i = 0; i < 60; ++i)
            p.riga(QStringLiteral("%1 - 1X2 1X2 1X2 1X21 àèìòù €").arg(i, 7, 10, QLatin1Char('0')));
        p.nuovaPagina();
    }
    const Esito e = p.fine();
    ASSERT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Errore 482 (Errore della stampante: ")))
        << e.messaggio().toStdString();
    EXPECT_TRUE(pieno.file().isEmpty()) << pieno.file().join(QLatin1Char(' ')).toStdString();
}

// Coupons that cannot reach the folder of the PDF files say why.
TEST(PdfSenzaCartella, TheCouponsFailureNamesTheCause)
{
    QTemporaryDir d;
    const QString cartella = QDir(d.path()).filePath(QStringLiteral("Stampe"));
    {
        QFile f(cartella); // a file where the folder should be
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Stampante p(std::make_unique<DispositivoQt>(
        percorsoPdf(cartella, QStringLiteral("Sistema"), QStringLiteral("Schedine"), QDateTime::currentDateTime())));
    p.riga(QStringLiteral("x"));
    const Esito e = stampaFallita(p.fine());
    EXPECT_TRUE(e.messaggio().startsWith(QStringLiteral("Stampa fallita ! (482)\n")
                                         + QDir::toNativeSeparators(cartella)))
        << e.messaggio().toStdString();
}

// However long the system's name, its PDF's name fits the file system, and
// the document is printed.
TEST(PdfNomeLungo, TheNameIsShortenedNeverFailing)
{
    QTemporaryDir d;
    for (const QString &nome : {QString(240, QLatin1Char('N')), QString(200, QChar(0x00E0)), QString(90, QChar(0x6F22))}) {
        const QString p = percorsoPdf(d.path(), nome, QStringLiteral("Colonne Ridotte"), QDateTime::currentDateTime());
        EXPECT_LE(QFile::encodeName(QFileInfo(p).fileName()).size(), 255 - 12);
        EXPECT_TRUE(QFileInfo(p).fileName().startsWith(nome.left(40)));
        Stampante s(std::make_unique<DispositivoQt>(p));
        s.riga(QStringLiteral("una riga"));
        EXPECT_TRUE(s.fine().ok());
        EXPECT_TRUE(QFileInfo::exists(p));
    }
}

} // namespace
} // namespace mb13::test

namespace mb13::test {
namespace {

// A system whose name is not UTF-8 ("Caf\xe9.pro", written on a Latin-1
// system) prints its PDF all the same, and leaves no working file behind; a
// name in UTF-8 keeps every character, those beyond 16 bits too.
struct NomeByte {
    const char *nome;
    const char *caso;
    QByteArray sistema; // the bytes of the system's files' names
    const char *pdf;    // how the PDF's name starts
};

class PdfNomeByte : public ::testing::TestWithParam<NomeByte> {};

INSTANTIATE_TEST_SUITE_P(
    Nomi, PdfNomeByte,
    ::testing::Values(NomeByte{"Latin1", "a Latin-1 byte", "Caf\xe9", "Caf_ - Test - "},
                      NomeByte{"Utf8", "a character beyond 16 bits", "Gol\xf0\x9f\x98\x80", "Gol\xf0\x9f\x98\x80 - Test - "}),
    [](const auto &i) { return std::string(i.param.nome); });

TEST_P(PdfNomeByte, TheDocumentIsPrintedUnderAPlainName)
{
    const NomeByte &caso = GetParam();
    SCOPED_TRACE(caso.caso);
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    // Qt's removal of the folder does not see a name that is not UTF-8.
    const auto togli = qScopeGuard([&d] {
        for (const QString &f : fileDellaCartella(d.path()))
            ::unlink(codificaNome(QDir(d.path()).filePath(f)).constData());
    });
    const QString p =
        percorsoPdf(d.path(), decodificaNome(caso.sistema), QStringLiteral("Test"), QDateTime::currentDateTime());
    Stampante s(std::make_unique<DispositivoQt>(p));
    s.riga(QStringLiteral("una riga"));
    const Esito e = s.fine();
    const QStringList file = fileDellaCartella(d.path());
    EXPECT_TRUE(e.ok()) << e.messaggio().toStdString();
    ASSERT_EQ(file.size(), 1) << file.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(file[0].startsWith(QString::fromUtf8(caso.pdf))) << file[0].toStdString();
    EXPECT_TRUE(file[0].endsWith(QStringLiteral(".pdf"))) << file[0].toStdString();
}

} // namespace
} // namespace mb13::test
