#pragma once
// A main window over a fresh shared state, with scripted dialogs, modal
// windows recorded instead of run, and the end of the program counted.

#include "dialoghi_scriptati.h"
#include "frmmiralbento.h"
#include "modulo1.h"

#include <QDialog>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace mb13::test {

class FinestraPrincipale : public ::testing::Test {
protected:
    void SetUp() override
    {
        reimpostaModulo1();
        m1().oggi = [] { return QDate(2026, 12, 12); };
        m1().nomeStampante = [this] { return stampante; };
        finestra = std::make_unique<frmMIRALBENTO>(dialoghi);
        finestra->setUscita([this] { ++uscite; });
        finestra->setEsecutoreModale([this](QDialog &d) {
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
    std::unique_ptr<frmMIRALBENTO> finestra;
    int uscite = 0;
    std::vector<QString> modali;
    std::vector<QPoint> posizioniModali;
};

} // namespace mb13::test
