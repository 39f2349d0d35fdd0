// The same life through the main window: the commands open the forecast and
// the reduction windows, a result can be committed only straight after its
// run, and a new or opened system closes what belonged to the old one.
#include "../finestre/ambiente.h"
#include "ambiente.h"
#include "cablaggio.h"
#include "comandisistema.h"
#include "filesistema.h"
#include "frmelabora.h"
#include "frmincontri.h"
#include "frmpronostico.h"
#include "pannelli.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>

namespace mb13::test {
namespace {

class FlussoFinestre : public FinestraConSistemi {
protected:
    void SetUp() override
    {
        FinestraConSistemi::SetUp();
        PannelliCostruzione::di(*finestra).mostraAbilita();
    }

    template <typename W>
    W *aperta(const char *nome) const
    {
        return qobject_cast<W *>(finestra->finestre().aperta(QString::fromLatin1(nome)));
    }
    static void smaltisci() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void nuovo(const QString &nome)
    {
        if (m1().Modificato)
            dialoghi.risposta(Risposta::No);
        dialoghi.testo(nome);
        finestra->comandi().esegui(Voce::mnuNuovo);
        ASSERT_EQ(m1().NomeSistema, nome);
    }
    frmPRONOSTICO *pronostico(const CasellePronostico &c)
    {
        finestra->comandi().esegui(Voce::mnuPronostico);
        auto *w = aperta<frmPRONOSTICO>("frmPRONOSTICO");
        if (!w)
            return nullptr;
        for (int i = 1; i <= 13; ++i)
            w->txtPro[std::size_t(i)]->setText(c[std::size_t(i)]);
        w->cmdOK_Click();
        return w;
    }
    frmELABORA *elabora()
    {
        finestra->comandi().esegui(Voce::mnuElabora);
        auto *w = aperta<frmELABORA>("frmELABORA");
        if (w)
            w->beep = [] {};
        return w;
    }
    // The conditions as the editors store them; the main window then shows
    // "&Elabora Ridotto".
    void condizioni()
    {
        condizioniDagliEditor();
        finestra->sincronizza();
    }
};

TEST_F(FlussoFinestre, ResultOfARunBeforeAForecastChangeIsNeverCommitted)
{
    nuovo(QStringLiteral("Flusso"));
    QPointer<frmPRONOSTICO> fp = pronostico(pronosticoMisto());
    ASSERT_TRUE(fp);
    EXPECT_EQ(m1().NumColInt(), 288);
    condizioni();
    ASSERT_TRUE(finestra->azione(Voce::mnuElabora)->isEnabled());

    QPointer<frmELABORA> fe = elabora();
    ASSERT_TRUE(fe);
    fe->cmdAvvia->click();
    ASSERT_TRUE(fe->confermabile());

    // Back to the forecast window, which is still open: the reduction window
    // loses the commit at once, and the forecast changes underneath it.
    finestra->comandi().esegui(Voce::mnuPronostico);
    ASSERT_EQ(aperta<frmPRONOSTICO>("frmPRONOSTICO"), fp.data());
    EXPECT_FALSE(fe->confermabile());
    EXPECT_TRUE(fe->cmdOK->isHidden());
    CasellePronostico nuovo = pronosticoMisto();
    nuovo[6] = QStringLiteral("X");
    for (int i = 1; i <= 13; ++i)
        fp->txtPro[std::size_t(i)]->setText(nuovo[std::size_t(i)]);
    fp->cmdOK_Click();
    EXPECT_EQ(m1().NumColInt(), 96);
    fe->cmdOK_Click();
    EXPECT_EQ(m1().NumColRid(), 0);
    EXPECT_TRUE(finestra->barraStatoRid()->isHidden());

    // A new run over the new integral system is the one committed.
    finestra->finestre().portaAvanti(QStringLiteral("frmELABORA"));
    fe->cmdAvvia->click();
    ASSERT_TRUE(fe->confermabile());
    fe->cmdOK->click();
    smaltisci();
    EXPECT_TRUE(fe.isNull());
    const QStringList attese = ridotteAttese();
    ASSERT_FALSE(attese.isEmpty());
    EXPECT_EQ(testi(m1().ColRid, m1().NumColRid()), attese);
    EXPECT_FALSE(finestra->barraStatoRid()->isHidden());
    EXPECT_TRUE(finestra->azione(Voce::mnuAccorpa)->isEnabled());
}

TEST_F(FlussoFinestre, NewAndOpenCloseTheWindowsOfTheOldSystem)
{
    nuovo(QStringLiteral("Primo"));
    QPointer<frmPRONOSTICO> fp = pronostico(pronosticoMisto());
    ASSERT_TRUE(fp);
    condizioni();
    ASSERT_TRUE(ComandoSalva(dialoghi));
    finestra->sincronizza();
    QPointer<frmELABORA> fe = elabora();
    ASSERT_TRUE(fe);
    fe->cmdAvvia->click();
    // The forecast panel, shown when the forecast window closes.
    fp->cmdAnnulla_Click();
    smaltisci();
    ASSERT_TRUE(PannelliCostruzione::di(*finestra).proCond());
    ASSERT_TRUE(fp.isNull());
    fp = pronostico(pronosticoMisto()); // unchanged: the window closes at once
    smaltisci();
    EXPECT_TRUE(fp.isNull());
    finestra->comandi().esegui(Voce::mnuPronostico);
    fp = aperta<frmPRONOSTICO>("frmPRONOSTICO");
    ASSERT_TRUE(fp);

    nuovo(QStringLiteral("Secondo"));
    smaltisci();
    EXPECT_TRUE(fe.isNull());
    EXPECT_FALSE(PannelliCostruzione::di(*finestra).proCond());
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("MIRALBENTO 13 - Secondo *"));
    // A forecast typed for the old system never reaches the new one.
    if (fp) {
        fp->txtPro[1]->setText(QStringLiteral("1X2"));
        fp->cmdOK_Click();
    }
    smaltisci();
    EXPECT_TRUE(fp.isNull());
    EXPECT_EQ(m1().NumColInt(), 0);
    EXPECT_EQ(m1().Partite[1].parte(31, 3), QStringLiteral("   "));
    EXPECT_FALSE(finestra->azione(Voce::mnuCond)->isEnabled());

    // Opening the first system again: its forecast panel, its commands, no merge.
    finestra->comandi().esegui(Voce::mnuPronostico);
    fp = aperta<frmPRONOSTICO>("frmPRONOSTICO");
    ASSERT_TRUE(fp);
    dialoghi.risposta(Risposta::No);
    dialoghi.file(QDir(m1().Opzioni[1]).filePath(QStringLiteral("Primo.pro")));
    finestra->comandi().esegui(Voce::mnuApri);
    smaltisci();
    EXPECT_EQ(m1().NomeSistema, QStringLiteral("Primo"));
    EXPECT_TRUE(fp.isNull());
    EXPECT_TRUE(PannelliCostruzione::di(*finestra).proCond());
    EXPECT_EQ(m1().NumColInt(), 288);
    EXPECT_TRUE(finestra->azione(Voce::mnuElabora)->isEnabled());
    EXPECT_FALSE(finestra->azione(Voce::mnuVediColRid)->isEnabled());
    EXPECT_EQ(finestra->azione(Voce::mnuAccorpa)->text(), QStringLiteral("&Accorpa Colonne"));
}

} // namespace
} // namespace mb13::test
