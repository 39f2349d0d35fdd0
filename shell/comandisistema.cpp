/*
 * Turns the menu commands on the current system into exchanges through Dialoghi and calls to the
 * system-file routines, then refreshes the caption and the status bar. A command that replaces the
 * system first goes through ChiediSalvataggio, and stops when the user cancels or the save fails.
 * Open and save-as return an EsitoScelta, which mostra turns into messages. Print and window
 * commands are resolved from the definition row of their command, and results are written to the
 * shared state of m1().
 */
#include "comandisistema.h"

#include "barrastato.h"
#include "codici.h"
#include "filesistema.h"
#include "modulo1.h"
#include "nomi.h"

#include <QFileInfo>
#include <cmath>

namespace mb13 {

namespace {

const QString kFiltroPronostici = QStringLiteral("Tutti i file (*.*)|*.*|Pronostico (*.pro)|*.pro|");
const QString kCartellaCambiata = QStringLiteral("La cartella dei Sistemi è stata cambiata");

RichiestaFile richiestaPronostico(const QString &nomeIniziale)
{
    RichiestaFile r;
    // The dialog starts in option 1, the systems folder.
    r.cartellaIniziale = m1().Opzioni[1];
    r.nomeIniziale = nomeIniziale;
    r.filtro = kFiltroPronostici;
    r.filtroScelto = 2;
    r.estensione = QStringLiteral("pro");
    return r;
}

// The name for a new system, or an empty text when the user gave up.
QString chiediNomeNuovo(Dialoghi &d)
{
    for (;;) {
        const auto risposta = d.input(QStringLiteral("Nome del Nuovo Pronostico"),
                                      QStringLiteral("Nuovo Pronostico"), QString());
        // A cancelled dialog and a blank name both end the loop with an empty text, after
        // surrounding blanks are removed.
        const QString n = risposta.value_or(QString()).trimmed();
        if (n.isEmpty())
            return {};
        // A refused name shows its error and asks again.
        if (const QString errore = erroreNomeSistema(n); !errore.isEmpty()) {
            d.messaggio(errore, kTitoloApp, Icona::Esclamazione);
            continue;
        }
        // The existence check goes through percorsoFileSistema, so an existing "NOME.PRO" counts
        // as an existing "NOME.pro".
        if (!QFileInfo::exists(percorsoFileSistema(m1().Opzioni[1], n, ".pro")))
            return n;
        // The default is No, and No loops back to ask for another name.
        const Risposta r = d.messaggio(QStringLiteral("Il File ") + n + QStringLiteral(".pro esiste ! Sovrascriverlo ?"),
                                       kTitoloApp, Icona::Esclamazione, Pulsanti::SiNo, Risposta::No);
        if (r == Risposta::Si)
            return n;
    }
}

} // namespace

bool ChiediSalvataggio(Dialoghi &d, Icona icona)
{
    // Only the value 1 counts as modified; any other value skips the question.
    if (m1().Modificato != 1)
        return true;
    const Risposta r = d.messaggio(QStringLiteral("Vuoi salvare il Pronostico corrente ?"), m1().NomeSistema, icona,
                                   Pulsanti::SiNoAnnulla, Risposta::Si);
    if (r == Risposta::Annulla)
        return false;
    // Yes returns the result of the save, so a failed save also stops the caller; No goes on
    // without saving.
    if (r == Risposta::Si)
        return ComandoSalva(d);
    return true;
}

bool ComandoSalva(Dialoghi &d)
{
    return mostra(d, SalvaPronostico(), kTitoloApp);
}

bool mostra(Dialoghi &d, const EsitoScelta &e)
{
    // The folder change is told before any failure of the same choice.
    if (e.cartellaCambiata)
        d.messaggio(kCartellaCambiata, kTitoloApp, Icona::Informazione);
    mostra(d, e.esito, kTitoloApp);
    return e.fatto;
}

bool SalvaConNome(Dialoghi &d)
{
    const auto scelto = d.salvaFile(richiestaPronostico(m1().NomeSistema + QStringLiteral(".pro")));
    if (!scelto)
        return false;
    // When the name or folder is refused, adottaNomeScelto puts the previous name back, so false
    // leaves NomeSistema as it was.
    return mostra(d, adottaNomeScelto(*scelto));
}

bool ApriPronostico(Dialoghi &d)
{
    const auto scelto = d.apriFile(richiestaPronostico(QStringLiteral("*.pro")));
    if (!scelto)
        return false;
    return mostra(d, apriSistema(*scelto));
}

void ComandoNuovo(Dialoghi &d, const std::function<void()> &apriIncontri)
{
    // The name is asked before the save question, so giving up on the name leaves the current
    // system untouched.
    const QString n = chiediNomeNuovo(d);
    if (n.isEmpty())
        return;
    if (!ChiediSalvataggio(d, Icona::Domanda))
        return;
    AzzeraPronostico();
    m1().NomeSistema = n;
    aggiornaDidascalia();
    AggiornaBarraStato();
    if (apriIncontri)
        apriIncontri();
}

bool ComandoApri(Dialoghi &d, const std::function<void()> &apriProprieta)
{
    if (!ChiediSalvataggio(d, Icona::Domanda))
        return false;
    if (!ApriPronostico(d))
        return false;
    aggiornaDidascalia();
    // The properties open only when option 7 is exactly "S" and a callback was given.
    if (m1().Opzioni[7] == QLatin1String("S") && apriProprieta)
        apriProprieta();
    return true;
}

bool ComandoSalvaConNome(Dialoghi &d)
{
    if (!SalvaConNome(d))
        return false;
    // The name and folder are adopted first, then the save goes under them; a cancelled or refused
    // choice saves nothing.
    return ComandoSalva(d);
}

void ComandoQuote(Dialoghi &d)
{
    Modulo1 &m = m1();
    const auto risposta = d.input(QStringLiteral("Quote (1...999)"), m.NomeSistema + QStringLiteral(" - Quote"),
                                  QString::number(m.Quote), QPoint(1500, 1500));
    // The input is floored, so "12.7" gives 12, and "0.5" gives 0, which ends the command without
    // a message.
    const double q = std::floor(valoreNumerico(risposta.value_or(QString())));
    if (q == 0)
        return;
    // A negative input such as -2 is nonzero and is refused here.
    if (q < 1 || q > 999) {
        d.messaggio(QStringLiteral("Valore delle Quote non ammesso !"), QStringLiteral("Quote del Sistema"),
                    Icona::Esclamazione);
        return;
    }
    // An unchanged value does not mark the system as modified.
    if (q == m.Quote)
        return;
    // Values from 256 to 999 pass the first check but stop here, so only 1 to 255 is ever stored.
    if (q > 255) {
        // The number of shares is held in one byte.
        d.messaggio(QStringLiteral("Errore nel valore delle Quote ! (6)"), kTitoloApp, Icona::Critica);
        return;
    }
    m.Quote = std::uint8_t(q);
    segnaModificato();
    m.ui.comandi.setTestoQuote(m.Quote);
    AggiornaBarraStatoRid();
}

void ComandoDisaccorpa(Dialoghi &d)
{
    Modulo1 &m = m1();
    m.ui.comandi.applica(Evento::Disaccorpa);
    // With the count at 0, stampaAccorpata is false from now on, so print commands go back to the
    // reduced columns.
    m.NumColAccorpate = 0;
    AggiornaBarraStatoRid();
    d.messaggio(QStringLiteral("Colonne disaccorpate"), m.NomeSistema, Icona::Informazione);
}

namespace {

// Whether code `c` prints the merged columns now: the reduced-system codes
// do while merged, with the report page or without it.
bool stampaAccorpata(TipoStampa c)
{
    // Requires both a reduced-column code and at least one merged column.
    return colonneRidotte(c) && m1().NumColAccorpate >= 1;
}

} // namespace

std::optional<RichiestaStampa> richiestaStampa(Voce comando)
{
    // The row's code is read once, here: from then on the print has its name.
    const std::optional<TipoStampa> c = tipoStampa(QString::fromLatin1(definizione(comandoDi(comando)).codiceStampa));
    if (!c)
        return std::nullopt;
    // A merged print returns here without storing CodiceStampa.
    if (stampaAccorpata(*c))
        return RichiestaStampa{true, *c};
    // The codes of the columns alone go to the routine without being stored.
    if (stampaProspetto(*c))
        m1().CodiceStampa = QString::fromLatin1(testoTipoStampa(*c));
    return RichiestaStampa{false, *c};
}

const AperturaFinestra *aperturaPer(Voce comando)
{
    const AperturaFinestra &a = definizione(comandoDi(comando)).apertura;
    return a.finestra ? &a : nullptr;
}

void memorizzaCodice(const AperturaFinestra &a)
{
    Modulo1 &m = m1();
    // Any other code stores nothing.
    if (a.codice == AperturaFinestra::ModoFinestra)
        m.ModoFinestra = QString::fromLatin1(a.valoreCodice);
    else if (a.codice == AperturaFinestra::TipoOperazione)
        m.TipoOperazione = QString::fromLatin1(a.valoreCodice);
}

} // namespace mb13
