#include "cablaggio_uscita.h"

#include "cablaggio.h"
#include "comandisistema.h"
#include "databaseprogramma.h"
#include "frmdetta.h"
#include "frmpresenta.h"
#include "frmschedine.h"
#include "frmvedicol.h"
#include "modulo1.h"
#include "registrocomandi.h"
#include "servizifinestre.h"
#include "stampafinestra.h"

namespace mb13 {

namespace {

// Where a print command's request goes: StampaColonne, or StampaAccorpate
// while merged.
void eseguiStampa(ServiziFinestre &f, const RichiestaStampa &richiesta)
{
    if (richiesta.accorpate)
        StampaAccorpateDa(f, richiesta.codice);
    else
        StampaColonneDa(f, richiesta.codice);
}

} // namespace

void registraComandiUscita(ServiziFinestre &f)
{
    // A merged system is read from its work database: without its table the
    // window refuses to open.
    f.comandi().registra(Voce::mnuDetta, [&f] {
        if (m1().NumColAccorpate >= 1 &&
            !mostra(f.dialoghi(), databasePronto(m1().CartellaApp, QStringLiteral("Accorpa.mdb")), kTitoloApp))
            return;
        apriComando(f, Voce::mnuDetta, [&f] { return new frmDETTA(f.dialoghi(), f.principale()); });
    });
    registraFinestra(f, Voce::mnuSchedine, [&f] { return new frmSCHEDINE(f, f.principale()); });
    for (const DefinizioneVoce &d : tabellaVoci()) {
        if (*d.codiceStampa)
            f.comandi().registra(d.id, [&f, v = d.id] {
                if (const auto richiesta = richiestaStampa(v))
                    eseguiStampa(f, *richiesta);
            });
    }
    // The properties window and the viewer print with the window disabled.
    Dialoghi &d = f.dialoghi();
    const StampaDaFinestra stampa = [&f](TipoStampa codice, QWidget *chiamante) {
        StampaColonneDa(f, codice, chiamante);
    };
    registraFinestra(f, Voce::mnuProprieta, [&f, stampa] { return new frmPRESENTA(stampa, f.principale()); });
    for (const Voce v : {Voce::mnuVediColInt, Voce::mnuVediColRid})
        registraFinestra(f, v, [&f, &d, stampa] { return new frmVEDICOL(d, f.progresso(), stampa, f.principale()); });
}

} // namespace mb13
