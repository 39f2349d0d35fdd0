#pragma once
// A main window over a fresh shared state, with scripted dialogs, modal
// windows recorded instead of run, and the end of the program counted.

#include "cablaggio.h"
#include "cablaggio_costruzione.h"
#include "cablaggio_risultati.h"
#include "cablaggio_uscita.h"
#include "dialoghi_scriptati.h"
#include "frmincontri.h"
#include "frmmiralbento.h"
#include "interfaccia_prova.h"
#include "modulo1.h"
#include "pannelli.h"
#include "sistema.h"
#include "stampante_registrata.h"

#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace mb13::test {

// Every command of the program, registered as main() does.
inline void registraComandiSistema(ServiziFinestre &s)
{
    registraComandiShell(s);
    registraComandiCostruzione(s);
    registraComandiUscita(s);
    registraComandiRisultati(s);
}

class FinestraPrincipale : public ::testing::Test {
protected:
    void SetUp() override
    {
        statoDiProva(QDate(2026, 12, 12), [this] { return stampante; });
        finestra = std::make_unique<frmMIRALBENTO>(dialoghi, test::ui());
        // The panels are there from the start, as in the program.
        PannelliCostruzione::di(*finestra);
        finestra->setImpiantoStampa(impianto);
        finestra->setUscita([this] { ++uscite; });
        finestra->finestre().setEsecutoreModale([this](QDialog &d) {
            modali.push_back(d.objectName());
            posizioniModali.push_back(d.pos());
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override { finestra.reset(); }

    // The window after the reset of start-up.
    void azzera()
    {
        AzzeraPronostico();
        finestra->sincronizza();
    }

    QString stampante = QStringLiteral("Stampante di prova");
    DialoghiScriptati dialoghi;
    ImpiantoRegistrato impianto;
    std::unique_ptr<frmMIRALBENTO> finestra;
    int uscite = 0;
    std::vector<QString> modali;
    std::vector<QPoint> posizioniModali;
};

// The main window with every command registered, over a program folder of
// its own; a modal window is answered by `risposta`, when set, and closes.
class FinestraConCartella : public FinestraPrincipale {
protected:
    void SetUp() override
    {
        FinestraPrincipale::SetUp();
        ASSERT_TRUE(cartella.isValid());
        m1().CartellaApp = cartella.path();
        azzera();
        registraComandiSistema(*finestra);
        finestra->finestre().setEsecutoreModale([this](QDialog &d) {
            modali.push_back(d.objectName());
            if (risposta)
                risposta(d);
            return int(QDialog::Rejected);
        });
    }

    QTemporaryDir cartella;
    std::function<void(QDialog &)> risposta;
};

// The main window with every command registered, over a systems folder of its
// own; each modal window is answered by what the test put in `risposte`.
class FinestraConComandi : public FinestraPrincipale {
protected:
    void SetUp() override
    {
        FinestraPrincipale::SetUp();
        ASSERT_TRUE(cartella.isValid());
        m1().Opzioni[1] = cartella.path();
        m1().Opzioni[2] = QStringLiteral("0.5");
        m1().Opzioni[3] = QStringLiteral("1");
        m1().Opzioni[7] = QStringLiteral("N");
        azzera();
        registraComandiSistema(*finestra);
        finestra->finestre().setEsecutoreModale([this](QDialog &d) {
            modali.push_back(d.objectName());
            auto it = risposte.find(d.objectName());
            if (it != risposte.end())
                it->second(d);
            return esitoDelDialogo ? d.result() : int(QDialog::Accepted);
        });
    }

    // Whether an answered modal window returns its own result rather than
    // "accepted".
    bool esitoDelDialogo = false;
    QTemporaryDir cartella;
    std::map<QString, std::function<void(QDialog &)>> risposte;
};

// The main window with every command registered, shown, over a program
// folder of its own with the shipped databases and a systems folder
// "Sistemi"; the matches editor is confirmed as it stands and every other
// modal window is answered as accepted.
class FinestraConSistemi : public FinestraPrincipale {
protected:
    void SetUp() override
    {
        FinestraPrincipale::SetUp();
        ASSERT_TRUE(cartella.isValid());
        Modulo1 &m = m1();
        m.CartellaApp = cartella.path();
        ASSERT_TRUE(QDir(cartella.path()).mkpath(QStringLiteral("Sistemi")));
        m.Opzioni[1] = QDir(cartella.path()).filePath(QStringLiteral("Sistemi"));
        m.Opzioni[2] = QStringLiteral("0.5");
        m.Opzioni[3] = QStringLiteral("1");
        m.Opzioni[7] = QStringLiteral("N");
        creaDatabasiSpediti(cartella.path());
        azzera();
        registraComandiSistema(*finestra);
        finestra->finestre().setEsecutoreModale([this](QDialog &d) {
            modali.push_back(d.objectName());
            if (auto *w = qobject_cast<frmINCONTRI *>(&d))
                w->cmdOK_Click();
            return int(QDialog::Accepted);
        });
        finestra->show();
    }

    QTemporaryDir cartella;
};

} // namespace mb13::test
