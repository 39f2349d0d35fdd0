#include "cablaggio.h"

#include "attesafinestra.h"
#include "frmarchivio.h"
#include "frmcontrolla.h"
#include "frmmiralbento.h"
#include "frmrecord.h"
#include "frmrisultati.h"
#include "frmstatistiche.h"
#include "modulo1.h"
#include "stampaarchivio.h"
#include "stampastatistiche.h"

#include <functional>

namespace mb13 {

namespace {

// The archive and statistics listings show no wait window: the pointer, the
// progress bar and the calling window disabled while they print. The job's
// failure comes back once that is undone.
Esito stampaSenzaAttesa(frmMIRALBENTO &f, QWidget *chiamante, const std::function<Esito(AmbienteStampa &)> &lavoro)
{
    ImpiantoStampa *impianto = f.impiantoStampa();
    if (!impianto)
        return {};
    Attesa senzaFinestra;
    ContornoFinestra contorno(chiamante);
    AmbienteStampa a{*impianto, f.progresso(), senzaFinestra, contorno};
    return lavoro(a);
}

void StampaArchivioDa(frmMIRALBENTO &f, const RigheArchivio &righe, QWidget *chiamante)
{
    const Esito esito =
        stampaSenzaAttesa(f, chiamante, [&righe](AmbienteStampa &a) { return StampaArchivio(righe, a); });
    mostra(f.dialoghi(), esito, kTitoloApp);
}

// The statistics window shows its listing's failure itself.
Esito StampaStatisticheDa(frmMIRALBENTO &f, const FiltroRicercaStatistiche &filtro, QWidget *chiamante)
{
    return stampaSenzaAttesa(f, chiamante, [&filtro](AmbienteStampa &a) {
        return StampaIntervallo(percorsoArchivio(m1().CartellaApp), filtro, a);
    });
}

} // namespace

void registraComandiRisultati(frmMIRALBENTO &f)
{
    // The row stores "CRid" or "CInt" first; the toolbar's "Spoglio Schedine" runs mnuConColRid.
    for (Voce v : {Voce::mnuConColInt, Voce::mnuConColRid})
        registraFinestra(f, v, [&f] { return new frmCONTROLLA(&f); });
    registraFinestra(f, Voce::mnuRisultati,
                     [&f] { return new frmRISULTATI(f.dialoghi(), f.impiantoStampa(), &f); });

    // A damaged or locked archive is refused before the window opens.
    f.registraComando(Voce::mnuAggiungiCol, [&f] {
        auto archivio = std::make_unique<ArchivioColonne>();
        if (!mostra(f.dialoghi(), archivio->apri(percorsoArchivio(m1().CartellaApp)), kTitoloApp))
            return;
        apriComando(f, Voce::mnuAggiungiCol, [&f, &archivio] {
            auto *w = new frmARCHIVIO(f.dialoghi(), std::move(archivio),
                                      [&f](const RigheArchivio &righe, QWidget *chiamante) {
                                          StampaArchivioDa(f, righe, chiamante);
                                      },
                                      &f);
            // The editor is centred on the main window, as the windows of the commands are.
            w->setEditore([&f](frmRECORD &e) { f.apriFinestra(&e, ModoApertura::Modale); });
            return w;
        });
    });
    registraFinestra(f, Voce::mnuStatistiche, [&f]() -> QWidget * {
        frmSTATISTICHE::StampaIntervallo stampa;
        if (f.impiantoStampa())
            stampa = [&f](const FiltroRicercaStatistiche &filtro, QWidget *chiamante) {
                return StampaStatisticheDa(f, filtro, chiamante);
            };
        auto *w = new frmSTATISTICHE(f.dialoghi(), std::move(stampa), &f);
        // As the archive window, it does not open on an archive it cannot read.
        if (!w->archivioLetto()) {
            delete w;
            return nullptr;
        }
        return w;
    });
}

} // namespace mb13
