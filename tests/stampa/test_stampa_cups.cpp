// Printing on a print server of the test's own: cups-pdf queues write every
// job they print as a PDF file, which is read back as the paper would be.
#include "qt_gtest.h"
#include "schedine.h"
#include "server_privati.h"
#include "stampante_qt.h"
#include "stampaschedine.h"
#include "supporto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QPrintDialog>
#include <QTabWidget>
#include <QTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <optional>
#include <vector>

namespace mb13::test {
namespace {

constexpr int kDpi = 300;
constexpr int kPazienzaMs = 30000;

double inMm(double pixel)
{
    return pixel * 25.4 / kDpi;
}

// The pages of a PDF file as grey pictures.
std::vector<QImage> pagine(const QString &pdf)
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

struct Disco {
    QPointF centro; // mm from the paper's top-left corner
    double diametro = 0;
};

// The filled round marks of a page: dark regions about as wide as high that
// fill a circle's share of their box (letters and lines do not).
std::vector<Disco> dischi(const QImage &pagina)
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
                d.push_back({QPointF(inMm(sx / n + 0.5), inMm(sy / n + 0.5)), inMm(2 * std::sqrt(n / M_PI))});
        }
    }
    return d;
}

// The marks where the coupon's geometry puts them, from the paper's corner.
std::vector<QPointF> segniSullaCarta(const std::vector<Segno> &segni)
{
    std::vector<QPointF> p;
    for (const Segno &s : segni)
        p.push_back(QPointF(s.x + kMargineModulo, s.y + kMargineModulo));
    return p;
}

// Every expected mark has a disc within 0.15 mm of it, and there are no others.
void confronta(const std::vector<Disco> &trovati, std::vector<QPointF> attesi, double diametro)
{
    ASSERT_EQ(trovati.size(), attesi.size());
    for (const Disco &d : trovati) {
        auto vicino = std::min_element(attesi.begin(), attesi.end(), [&](QPointF a, QPointF b) {
            return QLineF(a, d.centro).length() < QLineF(b, d.centro).length();
        });
        EXPECT_LT(QLineF(*vicino, d.centro).length(), 0.15)
            << "disc at " << d.centro.x() << ", " << d.centro.y() << " mm";
        EXPECT_NEAR(d.diametro, diametro, 0.12);
    }
}

class CopieCups : public ImpiantoStampaQt {
public:
    using ImpiantoStampaQt::ImpiantoStampaQt;
    // The print dialog answered with this many copies.
    bool dialogoStampa() override
    {
        scegli(nomeStampante(), copie);
        return true;
    }
    int copie = 1;
};

// The printers of the private server, the one of the test chosen; its print
// dialog answered without a window. The server goes with the suite.
class StampaCups : public Stampa {
public:
    static void TearDownTestSuite() { ServerStampa::chiudi(); }

protected:
    void SetUp() override
    {
        Stampa::SetUp();
        if (!server.pronto())
            GTEST_SKIP() << server.motivo().toStdString();
        for (const char *c : {"A4", "Letter"}) {
            ASSERT_TRUE(server.coda(QString::fromLatin1(c), QString::fromLatin1(c)));
            server.svuota(QString::fromLatin1(c));
        }
        m1().NomeSistema = QStringLiteral("prova");
        m1().Opzioni[2] = QStringLiteral("0.5");
    }
    void usa(const QString &coda)
    {
        ASSERT_TRUE(server.predefinita(coda));
        // A loaded test machine may be slow to answer: the limit is a user's.
        ASSERT_TRUE(qt.aggiorna(kPazienzaMs));
        ASSERT_EQ(qt.nomeStampante(), coda);
    }
    QStringList titoli(const QStringList &file)
    {
        QStringList t;
        for (const QString &f : file)
            t << QFileInfo(f).fileName().section(QStringLiteral("-job_"), 0, 0);
        return t;
    }

    ServerStampa &server = ServerStampa::condiviso();
    QTemporaryDir stampe;
    CopieCups qt{stampe.path()};
    AmbienteStampa cups{qt, barra, attesa, contorno};
};

class SchedineCups : public StampaCups, public ::testing::WithParamInterface<const char *> {};

TEST_P(SchedineCups, MarksLandAtTheSameMillimetresOnPaperAsInThePdf)
{
    const QString coda = QString::fromLatin1(GetParam());
    usa(coda);
    ridotto(5); // coupons of 3 and 2 columns
    const Calibrazione cal{1.5, -2.0, 1.6};
    ASSERT_TRUE(Schedine(cups, {1, 2, cal}).ok());
    const QStringList stampati = server.stampati(coda);
    ASSERT_EQ(stampati.size(), 2);
    // cups-pdf writes the title with blanks as underscores.
    EXPECT_TRUE(titoli({stampati[0]})[0].startsWith(QStringLiteral("prova_-_Schedina_1"))) << stampati[0].toStdString();
    EXPECT_TRUE(titoli({stampati[1]})[0].startsWith(QStringLiteral("prova_-_Schedina_2"))) << stampati[1].toStdString();

    // The same coupons without a printer: one PDF file in "Stampe".
    ImpiantoStampaQt senza(stampe.path());
    AmbienteStampa pdf{senza, barra, attesa, contorno};
    ASSERT_TRUE(Schedine(pdf, {1, 2, cal}).ok());
    const QStringList file = QDir(stampe.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(file.size(), 1);
    const std::vector<QImage> inPdf = pagine(QDir(stampe.path()).filePath(file[0]));
    ASSERT_EQ(inPdf.size(), 2u);

    ParametriSchedine par;
    par.n = 5;
    par.prezzo = 0.5;
    par.da = 1;
    par.a = 2;
    par.calibrazione = cal;
    std::vector<SchedinaStampata> attese;
    DistribuzioneSchedine d(par, [&](const SchedinaStampata &s) { attese.push_back(s); });
    for (int i = 1; i <= 5; ++i)
        d.colonna(celleColonna(m1().ColRid.colonna(i)));
    ASSERT_EQ(attese.size(), 2u);

    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(testing::Message() << "coupon " << s + 1);
        const std::vector<QImage> carta = pagine(stampati[s]);
        ASSERT_EQ(carta.size(), 1u);
        // The paper is the printer's own, not the A4 of the listings.
        const double larghezza = inMm(carta[0].width());
        EXPECT_NEAR(larghezza, coda == QStringLiteral("Letter") ? 215.9 : 210.0, 0.5);
        confronta(dischi(carta[0]), segniSullaCarta(attese[std::size_t(s)].segni), 1.6);
        confronta(dischi(inPdf[std::size_t(s)]), segniSullaCarta(attese[std::size_t(s)].segni), 1.6);
    }
}

INSTANTIATE_TEST_SUITE_P(Code, SchedineCups, ::testing::Values("A4", "Letter"));

int pagineDi(const QString &pdf)
{
    QByteArray info;
    if (esegui({QStringLiteral("pdfinfo"), pdf}, &info) != 0)
        return -1;
    static const QRegularExpression pagine(QStringLiteral("Pages:\\s*(\\d+)"));
    return pagine.match(QString::fromLatin1(info)).captured(1).toInt();
}

TEST_F(StampaCups, AListingWithTwoCopiesGivesTwoCopies)
{
    usa(QStringLiteral("A4"));
    qt.copie = 2;
    ridotto(121); // two pages
    ASSERT_TRUE(StampaColonne(TipoStampa::ColonneRidotto, cups).ok());
    const QStringList stampati = server.stampati(QStringLiteral("A4"));
    ASSERT_EQ(stampati.size(), 1);
    EXPECT_EQ(pagineDi(stampati[0]), 4);
    // The copies were the job's: the next one without a dialog prints one.
    ASSERT_TRUE(StampaTest(qt, {0, 0, 1.6}, false).ok());
    const QStringList poi = server.stampati(QStringLiteral("A4"));
    ASSERT_EQ(poi.size(), 2);
    EXPECT_EQ(pagineDi(poi[1]), 1);
    EXPECT_TRUE(titoli({poi[1]})[0].startsWith(QStringLiteral("prova_-_Test"))) << poi[1].toStdString();
}

TEST_F(StampaCups, AJobTheServerRefusesPrintsNothingAndSaysWhy)
{
    usa(QStringLiteral("A4"));
    ASSERT_TRUE(server.accetta(QStringLiteral("A4"), false));
    ridotto(121);
    const Esito e = StampaColonne(TipoStampa::ColonneRidotto, cups);
    ASSERT_TRUE(server.accetta(QStringLiteral("A4"), true));
    ASSERT_FALSE(e.ok());
    const QString inizio = QStringLiteral("Errore 482 (Errore della stampante: ");
    EXPECT_TRUE(e.messaggio().startsWith(inizio)) << e.messaggio().toStdString();
    EXPECT_GT(e.messaggio().size(), inizio.size() + 5);
    EXPECT_TRUE(server.stampati(QStringLiteral("A4")).isEmpty());
    EXPECT_TRUE(QDir(stampe.path()).entryList(QDir::Files).isEmpty());

    // The coupons say it under their own message.
    ASSERT_TRUE(server.accetta(QStringLiteral("A4"), false));
    const Esito s = Schedine(cups, {1, 2, {0, 0, 1.6}});
    ASSERT_TRUE(server.accetta(QStringLiteral("A4"), true));
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.messaggio().startsWith(QStringLiteral("Stampa fallita ! (482)\n"))) << s.messaggio().toStdString();
    EXPECT_TRUE(server.stampati(QStringLiteral("A4")).isEmpty());
}

TEST_F(StampaCups, WithoutTheClientProgramTheMessageNamesIt)
{
    usa(QStringLiteral("A4"));
    QTemporaryDir vuota;
    const QByteArray percorso = qgetenv("PATH");
    qputenv("PATH", vuota.path().toLocal8Bit());
    ridotto(4);
    const Esito e = StampaColonne(TipoStampa::ColonneRidotto, cups);
    qputenv("PATH", percorso);
    ASSERT_FALSE(e.ok());
    EXPECT_TRUE(e.messaggio().contains(QStringLiteral("cups-client"))) << e.messaggio().toStdString();
}

TEST_F(StampaCups, AServerThatDoesNotAnswerLeavesWhatWasLastKnown)
{
    usa(QStringLiteral("A4"));
    ASSERT_TRUE(server.sospendi(true));
    const bool risposto = qt.aggiorna(300);
    ASSERT_TRUE(server.sospendi(false));
    EXPECT_FALSE(risposto);
    EXPECT_TRUE(qt.haStampante());
    EXPECT_EQ(qt.testoPannello(), QStringLiteral("A4"));
    // The question left pending is answered later, and not asked twice.
    EXPECT_TRUE(qt.aggiorna(kPazienzaMs));
}

// The tests after a suite that printed through the private server find the
// environment as it was: CUPS_SERVER unset, or set to whatever it was.
TEST(ServerStampaPrivato, GivesCupsServerBackWhenItStops)
{
    for (const std::optional<QByteArray> &prima : {std::optional<QByteArray>(), std::optional<QByteArray>("altro.sock")}) {
        SCOPED_TRACE(prima ? prima->constData() : "unset");
        const VariabileProvvisoria comeEra("CUPS_SERVER", QByteArray());
        if (prima)
            qputenv("CUPS_SERVER", *prima);
        else
            qunsetenv("CUPS_SERVER");
        ServerStampa &server = ServerStampa::condiviso();
        if (!server.pronto()) {
            ServerStampa::chiudi();
            GTEST_SKIP() << server.motivo().toStdString();
        }
        EXPECT_NE(qgetenv("CUPS_SERVER"), prima.value_or(QByteArray()));
        ServerStampa::chiudi();
        EXPECT_EQ(qEnvironmentVariableIsSet("CUPS_SERVER"), prima.has_value());
        EXPECT_EQ(qgetenv("CUPS_SERVER"), prima.value_or(QByteArray()));
    }
}

// What a print dialog offers, as the user sees it once it is on the screen:
// the parts shown (by name), its title and its buttons.
struct DialogoVisto {
    QString titolo;
    QStringList parti;
    QStringList schede;
    QStringList pulsanti;
    bool aperto = false;
};

// Runs `apri`, which may show a print dialog modally; the dialog is read
// once it is on the screen and cancelled.
DialogoVisto vedi(const std::function<void()> &apri)
{
    DialogoVisto v;
    QTimer leggi; // gone with this call when no dialog came
    leggi.setSingleShot(true);
    QObject::connect(&leggi, &QTimer::timeout, [&v] {
        auto *dlg = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        v.aperto = true;
        v.titolo = dlg->windowTitle();
        auto *pulsanti = dlg->findChild<QDialogButtonBox *>();
        for (QAbstractButton *b : pulsanti->buttons()) {
            if (!b->isHidden())
                v.pulsanti << b->text();
            // The options unfolded, as a user who looks for them does.
            if (!b->isHidden() && pulsanti->buttonRole(b) == QDialogButtonBox::ResetRole)
                b->click();
        }
        for (const char *nome : {"printers", "properties", "gbPrintRange", "pageSetCombo", "copies", "collate",
                                 "reverse"}) {
            auto *w = dlg->findChild<QWidget *>(QLatin1String(nome));
            if (w && w->isVisibleTo(dlg))
                v.parti << QLatin1String(nome);
        }
        if (auto *schede = dlg->findChild<QTabWidget *>(QStringLiteral("tabs"))) {
            for (int i = 0; i < schede->count(); ++i) {
                if (schede->isTabVisible(i))
                    v.schede << schede->widget(i)->objectName();
            }
        }
        dlg->reject();
    });
    leggi.start(0);
    apri();
    return v;
}

TEST_F(StampaCups, ThePrintDialogsOfferOnlyWhatIsTaken)
{
    usa(QStringLiteral("A4"));
    ImpiantoStampaQt vero(stampe.path());
    ASSERT_TRUE(vero.aggiorna(kPazienzaMs));

    // The set-up chooses the printer, nothing else.
    const DialogoVisto imposta = vedi([&] { EXPECT_FALSE(vero.impostaStampante()); });
    ASSERT_TRUE(imposta.aperto);
    EXPECT_EQ(imposta.titolo, QStringLiteral("Imposta Stampante"));
    EXPECT_EQ(imposta.parti, QStringList{QStringLiteral("printers")});
    // OK and the cancel, in the language of Qt's own texts.
    ASSERT_EQ(imposta.pulsanti.size(), 2) << imposta.pulsanti.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(imposta.pulsanti[0], QStringLiteral("OK"));

    // A job's dialog adds the copies and their order: no page range (which
    // Qt shows again for a CUPS printer as the dialog appears), no page
    // order, duplex or printer properties, which the job would not take.
    const DialogoVisto lavoro = vedi([&] { EXPECT_FALSE(vero.dialogoStampa()); });
    ASSERT_TRUE(lavoro.aperto);
    EXPECT_EQ(lavoro.parti, (QStringList{QStringLiteral("printers"), QStringLiteral("copies"), QStringLiteral("collate")}));
    EXPECT_EQ(lavoro.schede, QStringList{QStringLiteral("copiesTab")});
    EXPECT_EQ(lavoro.pulsanti.size(), 3) << lavoro.pulsanti.join(QLatin1Char(',')).toStdString();
}

// Qt's print dialog and its printer would wait for the server on the
// window's thread: without an answer in time neither is made.
TEST_F(StampaCups, AServerThatDoesNotAnswerOpensNoDialogAndEachPrintSaysSo)
{
    usa(QStringLiteral("A4"));
    ImpiantoStampaQt vero(stampe.path());
    ASSERT_TRUE(vero.aggiorna(kPazienzaMs));
    vero.setLimiteServer(100);
    AmbienteStampa ambiente{vero, barra, attesa, contorno};
    ridotto(5);

    ASSERT_TRUE(server.sospendi(true));
    const DialogoVisto imposta = vedi([&] { EXPECT_FALSE(vero.impostaStampante()); });
    const Esito listato = StampaColonne(TipoStampa::ColonneRidotto, ambiente);
    const Esito schedine = Schedine(ambiente, {1, 2, {0, 0, 1.6}});
    ASSERT_TRUE(server.sospendi(false));

    EXPECT_FALSE(imposta.aperto);
    EXPECT_EQ(vero.testoPannello(), QStringLiteral("A4"));
    const QString muto = QStringLiteral("il server di stampa non risponde");
    EXPECT_EQ(listato.messaggio(), QStringLiteral("Errore 482 (Errore della stampante: %1)").arg(muto));
    EXPECT_EQ(schedine.messaggio(), QStringLiteral("Stampa fallita ! (482)\n") + muto);
    EXPECT_TRUE(server.stampati(QStringLiteral("A4")).isEmpty());
    EXPECT_TRUE(QDir(stampe.path()).entryList(QDir::Files).isEmpty());
    // The question left pending is answered once the server goes on.
    EXPECT_TRUE(vero.aggiorna(kPazienzaMs));
}

TEST_F(StampaCups, APrinterRemovedLeavesThePanel)
{
    ASSERT_TRUE(server.coda(QStringLiteral("Tolta"), QStringLiteral("A4")));
    usa(QStringLiteral("Tolta"));
    ASSERT_TRUE(server.togli(QStringLiteral("Tolta")));
    // Who shows the printer is told, and finds it gone.
    QStringList detti;
    qt.setAlCambio([&] { detti << qt.testoPannello(); });
    ASSERT_TRUE(qt.aggiorna(kPazienzaMs));
    ASSERT_EQ(detti.size(), 1);
    EXPECT_FALSE(detti[0].contains(QStringLiteral("Tolta")));
    EXPECT_FALSE(qt.testoPannello().contains(QStringLiteral("Tolta")));
    EXPECT_TRUE(qt.haStampante());
}

} // namespace
} // namespace mb13::test
