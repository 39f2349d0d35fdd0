#include "cablaggio_risultati.h"

#include "cablaggio.h"
#include "frmarchivio.h"
#include "frmcontrolla.h"
#include "frmrecord.h"
#include "frmrisultati.h"
#include "frmstatistiche.h"
#include "gestorefinestre.h"
#include "modulo1.h"
#include "registrocomandi.h"
#include "servizifinestre.h"
#include "stampaarchivio.h"
#include "stampafinestra.h"
#include "stampastatistiche.h"

#include <functional>

namespace mb13 {

namespace {

// The archive and statistics listings show no wait window: the pointer, the
// progress bar and the calling window disabled while they print.
void StampaArchivioDa(ServiziFinestre &f, const RigheArchivio &righe, QWidget *chiamante)
{
    const Esito esito = eseguiStampaFinestra(f, chiamante, ConAttesa::No,
                                             [&righe](AmbienteStampa &a) { return StampaArchivio(righe, a); });
    mostra(f.dialoghi(), esito, kTitoloApp);
}

// The statistics window shows its listing's failure itself.
Esito StampaStatisticheDa(ServiziFinestre &f, const FiltroRicercaStatistiche &filtro, QWidget *chiamante)
{
    return eseguiStampaFinestra(f, chiamante, ConAttesa::No, [&filtro](AmbienteStampa &a) {
        return StampaIntervallo(percorsoArchivio(m1().CartellaApp), filtro, a);
    });
}

} // namespace

void registraComandiRisultati(ServiziFinestre &f)
{
    // The row stores "CRid" or "CInt" first; the toolbar's "Spoglio Schedine" runs mnuConColRid.
    for (Voce v : {Voce::mnuConColInt, Voce::mnuConColRid})
        registraFinestra(f, v, [&f] { return new frmCONTROLLA(f.principale()); });
    registraFinestra(f, Voce::mnuRisultati,
                     [&f] { return new frmRISULTATI(f.dialoghi(), f.impiantoStampa(), f.principale()); });

    // A damaged or locked archive is refused before the window opens.
    f.comandi().registra(Voce::mnuAggiungiCol, [&f] {
        auto archivio = std::make_unique<ArchivioColonne>();
        if (!mostra(f.dialoghi(), archivio->apri(percorsoArchivio(m1().CartellaApp)), kTitoloApp))
            return;
        apriComando(f, Voce::mnuAggiungiCol, [&f, &archivio] {
            auto *w = new frmARCHIVIO(f.dialoghi(), std::move(archivio),
                                      [&f](const RigheArchivio &righe, QWidget *chiamante) {
                                          StampaArchivioDa(f, righe, chiamante);
                                      },
                                      f.principale());
            // The editor is centred on the main window, as the windows of the commands are.
            w->setEditore([&f](frmRECORD &e) { f.finestre().apri(&e, ModoApertura::Modale); });
            return w;
        });
    });
    registraFinestra(f, Voce::mnuStatistiche, [&f]() -> QWidget * {
        frmSTATISTICHE::StampaIntervallo stampa;
        if (f.impiantoStampa())
            stampa = [&f](const FiltroRicercaStatistiche &filtro, QWidget *chiamante) {
                return StampaStatisticheDa(f, filtro, chiamante);
            };
        auto *w = new frmSTATISTICHE(f.dialoghi(), std::move(stampa), f.principale());
        // As the archive window, it does not open on an archive it cannot read.
        if (!w->archivioLetto()) {
            delete w;
            return nullptr;
        }
        return w;
    });
}

} // namespace mb13
