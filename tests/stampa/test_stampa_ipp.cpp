// Coupons on driverless printers of the test's own (IPP Everywhere, raster
// only): the raster each printer receives is read back as the paper would be.
#include "carta.h"
#include "qt_gtest.h"
#include "schedine.h"
#include "server_privati.h"
#include "stampante_qt.h"
#include "stampanti_ipp.h"
#include "stampaschedine.h"
#include "supporto.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace mb13::test {
namespace {

struct Driverless {
    const char *coda;
    const char *carta;
    const char *formati; // what the printer takes
    double larghezzaMm;  // of its paper
};

// One printer takes PWG raster only, the other Apple raster as well (the
// server then sends that): both ways a raster is made.
const Driverless kStampanti[] = {
    {"IppA4", "A4", "image/pwg-raster", 210.0},
    {"IppLetter", "Letter", "image/pwg-raster,image/urf", 215.9},
};

class SchedineIpp : public Stampa, public ::testing::WithParamInterface<Driverless> {
public:
    // The printers and the server go with the suite.
    static void TearDownTestSuite()
    {
        StampantiIpp::chiudi();
        ServerStampa::chiudi();
    }

protected:
    void SetUp() override
    {
        Stampa::SetUp();
        if (!server.pronto())
            GTEST_SKIP() << server.motivo().toStdString();
        if (!ipp.pronto())
            GTEST_SKIP() << ipp.motivo().toStdString();
        const Driverless &p = GetParam();
        coda = QString::fromLatin1(p.coda);
        ASSERT_TRUE(ipp.stampante(coda, QString::fromLatin1(p.carta), QString::fromLatin1(p.formati)));
        ipp.ricevuti(coda);
        ipp.svuota(coda);
        m1().NomeSistema = QStringLiteral("prova");
        m1().Opzioni[2] = QStringLiteral("0.5");
    }

    ServerStampa &server = ServerStampa::condiviso();
    StampantiIpp &ipp = StampantiIpp::condivise();
    QString coda;
    QTemporaryDir stampe;
};

TEST_P(SchedineIpp, EachCouponArrivesWithItsMarksWhereThePdfPutsThem)
{
    // Chosen in the printer set-up, as a user does.
    ImpiantoStampaQt qt(stampe.path());
    ASSERT_TRUE(qt.aggiorna(30000));
    qt.scegli(coda, 1);
    ASSERT_EQ(qt.nomeStampante(), coda);
    AmbienteStampa cups{qt, barra, attesa, contorno};
    ridotto(5); // coupons of 3 and 2 columns
    const Calibrazione cal{1.5, -2.0, 1.6};
    const Esito e = Schedine(cups, {1, 2, cal});
    ASSERT_TRUE(e.ok()) << e.messaggio().toStdString();
    const QStringList ricevuti = ipp.ricevuti(coda);
    ASSERT_EQ(ricevuti.size(), 2);
    // "<job>-<title>.<format>", the title in lower case.
    for (int s = 0; s < 2; ++s)
        EXPECT_TRUE(QFileInfo(ricevuti[s])
                        .completeBaseName()
                        .section(QLatin1Char('-'), 1)
                        .startsWith(QStringLiteral("prova_-_schedina_%1").arg(s + 1)))
            << ricevuti[s].toStdString();

    // The same coupons in the PDF file of a machine without a printer.
    std::vector<QImage> inPdf;
    ASSERT_NO_FATAL_FAILURE(schedineInPdf(cups, stampe.path(), {1, 2, cal}, inPdf));
    ASSERT_EQ(inPdf.size(), 2u);

    const std::vector<SchedinaStampata> attese = schedineAttese(1, 2, cal);
    ASSERT_EQ(attese.size(), 2u);

    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(testing::Message() << "coupon " << s + 1);
        QString errore;
        const std::vector<PaginaRaster> carta = leggiRaster(ricevuti[s], &errore);
        ASSERT_EQ(carta.size(), 1u) << errore.toStdString();
        const PaginaRaster &p = carta[0];
        // The printer's own paper, whole.
        EXPECT_NEAR(inMm(p.immagine.width(), p.dpi), GetParam().larghezzaMm, 0.5);
        const std::vector<Disco> nelPdf = dischi(inPdf[std::size_t(s)]);
        confronta(nelPdf, segniSullaCarta(attese[std::size_t(s)].segni), 1.6, 0.1);
        std::vector<QPointF> dovePdf;
        for (const Disco &x : nelPdf)
            dovePdf.push_back(x.centro);
        confronta(dischi(p.immagine, p.dpi), dovePdf, 1.6, 0.1);
    }
}

INSTANTIATE_TEST_SUITE_P(Stampanti, SchedineIpp, ::testing::ValuesIn(kStampanti),
                         [](const ::testing::TestParamInfo<Driverless> &i) { return std::string(i.param.coda); });

} // namespace
} // namespace mb13::test
