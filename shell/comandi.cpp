#include "comandi.h"

#include "codici.h"

namespace mb13 {

namespace {

using V = Voce;
constexpr V Barra = V::Numero; // no parent: the menu bar or the toolbar

using A = AperturaFinestra;
constexpr A kNessuna{};

constexpr A modale(const char *finestra, double piuTopTwips = 0)
{
    return {finestra, ModoApertura::Modale, piuTopTwips};
}
constexpr A figlia(const char *finestra)
{
    return {finestra, ModoApertura::Figlia};
}
constexpr A principale(const char *finestra, double piuTopTwips, double piuLarghezzaTwips = 0)
{
    return {finestra, ModoApertura::Principale, piuTopTwips, A::Nessuno, "", piuLarghezzaTwips};
}
constexpr A conModo(const char *finestra, const char *modo, double piuTopTwips = 0)
{
    return {finestra, ModoApertura::Modale, piuTopTwips, A::ModoFinestra, modo};
}
constexpr A conOperazione(const char *finestra, const char *operazione)
{
    return {finestra, ModoApertura::Modale, 0, A::TipoOperazione, operazione};
}
// A reduction run for the old system must not be committed to the new one,
// nor a forecast typed for it (its boxes and teams are the old system's)
// stored into the new one; a dictation must not go on reading the old
// system's columns; one system's final results must not be written into the
// next one's file.
constexpr A chiusaDaAzzeramento(A a)
{
    a.chiusaDaAzzeramento = true;
    return a;
}

// An item that is never enabled or disabled itself: its menu decides.
constexpr std::optional<Stadio> DalMenu = std::nullopt;

#define MENU(id, stadio, testo, tasto, padre, sep) \
    DefinizioneVoce{V::id, #id, TipoVoce::Menu, testo, tasto, padre, 0, Barra, stadio, sep, kNessuna, ""},
#define FINESTRA(id, stadio, testo, tasto, padre, sep, apertura) \
    DefinizioneVoce{V::id, #id, TipoVoce::Menu, testo, tasto, padre, 0, Barra, stadio, sep, apertura, ""},
#define STAMPA(id, stadio, testo, padre, codice) \
    DefinizioneVoce{V::id, #id, TipoVoce::Menu, testo, "", padre, 0, Barra, stadio, false, kNessuna, codice},
#define SUB(id, stadio, testo, padre, sep) \
    DefinizioneVoce{V::id, #id, TipoVoce::Sottomenu, testo, "", padre, 0, Barra, stadio, sep, kNessuna, ""},
#define TM(id, stadio, tip, left, cmd) \
    DefinizioneVoce{V::id, #id, TipoVoce::Pulsante, tip, "", Barra, left, cmd, stadio, false, kNessuna, ""},
#define TMSTAMPA(id, stadio, tip, left, codice) \
    DefinizioneVoce{V::id, #id, TipoVoce::Pulsante, tip, "", Barra, left, Barra, stadio, false, kNessuna, codice},

constexpr std::array<DefinizioneVoce, kNumeroVoci> kVoci = {{
#include "voci.inc"
}};

#undef MENU
#undef FINESTRA
#undef STAMPA
#undef SUB
#undef TM
#undef TMSTAMPA

// The identities are made from the same rows by the build, so a row's place
// is its identity; a row out of step with them does not compile.
constexpr bool righeAlLoroPosto()
{
    for (std::size_t i = 0; i < kVoci.size(); ++i) {
        if (kVoci[i].id != Voce(i))
            return false;
    }
    return true;
}
static_assert(righeAlLoroPosto(), "voci.inc and the identities made from it differ: configure the build again");

// The stage events: which stages' commands each enables and disables. The
// reset disables all but the always-usable ones; a confirmed changed
// forecast drops the reduced system's.
struct RigaEvento {
    Evento evento;
    std::initializer_list<Stadio> abilita;
    std::initializer_list<Stadio> disabilita;
};

const RigaEvento kEventi[] = {
    {Evento::Azzera, {}, {StadioNominato, StadioPartite, StadioPronostico, StadioCondizioni, StadioRidotto}},
    {Evento::IncontriAnnulla, {StadioNominato}, {}},
    {Evento::IncontriOK, {StadioNominato, StadioPartite}, {}},
    {Evento::PronosticoCambiato, {StadioPronostico}, {StadioRidotto}},
    {Evento::CondizioneOK, {StadioCondizioni}, {}},
    {Evento::RiduzioneConferma, {StadioRidotto}, {}},
};

const QString kTestoAccorpa = QStringLiteral("&Accorpa Colonne");
const QString kTestoDisaccorpa = QStringLiteral("Dis&accorpa");

} // namespace

const std::array<DefinizioneVoce, kNumeroVoci> &tabellaVoci()
{
    return kVoci;
}

const DefinizioneVoce &definizione(Voce v)
{
    return kVoci[std::size_t(v)];
}

Voce comandoDi(Voce v)
{
    const DefinizioneVoce &d = definizione(v);
    return d.tipo == TipoVoce::Pulsante && d.comando != V::Numero ? d.comando : v;
}

StatoComandi::StatoComandi() : voci_(kNumeroVoci)
{
    for (const auto &d : kVoci)
        voci_[std::size_t(d.id)].testo = QString::fromUtf8(d.testo);
    (*this)[V::mnuToolBar].spuntata = true;
    segui({.pulsanteAccorpato = false});
}

void StatoComandi::abilita(std::initializer_list<Voce> voci, bool si)
{
    for (Voce v : voci)
        (*this)[v].abilitata = si;
}

void StatoComandi::abilitaStadi(std::initializer_list<Stadio> stadi, bool si, bool soloMenu)
{
    for (const auto &d : kVoci) {
        if (!d.stadio || (soloMenu && d.tipo != TipoVoce::Menu))
            continue;
        for (Stadio s : stadi) {
            if (*d.stadio == s)
                (*this)[d.id].abilitata = si;
        }
    }
}

void StatoComandi::applica(Evento e)
{
    for (const auto &r : kEventi) {
        if (r.evento != e)
            continue;
        abilitaStadi(r.abilita, true);
        abilitaStadi(r.disabilita, false);
    }
    switch (e) {
    case Evento::Azzera:
        segui({.testoAccorpato = false, .pulsanteAccorpato = false});
        break;
    case Evento::PronosticoCambiato:
    case Evento::RiduzioneConferma:
    case Evento::Disaccorpa:
        segui({.testoAccorpato = false});
        break;
    case Evento::Accorpa:
        segui({.testoAccorpato = true});
        break;
    default:
        break;
    }
}

void StatoComandi::segui(const Seguito &s)
{
    if (s.testoAccorpato)
        (*this)[V::mnuAccorpa].testo = *s.testoAccorpato ? kTestoDisaccorpa : kTestoAccorpa;
    if (s.pulsanteAccorpato) {
        (*this)[V::tmAccorpa].visibile = !*s.pulsanteAccorpato;
        (*this)[V::tmDisaccorpa].visibile = *s.pulsanteAccorpato;
    }
    if (s.quote)
        (*this)[V::mnuQuote].testo = QStringLiteral("&Quote (%1)").arg(*s.quote);
}

void StatoComandi::applicaApertura(const EsitoApertura &a)
{
    if (a.partiteVuote)
        abilitaStadi({StadioNominato}, true);
    else
        abilitaStadi({StadioNominato, StadioPartite}, true);
    if (a.integrale)
        abilitaStadi({StadioPronostico, StadioCondizioni}, true);
    if (a.ridotto)
        abilitaStadi({StadioRidotto}, true);
}

// The reduced system's menu items follow its columns whenever the second
// status bar is refreshed; its buttons keep their state.
void StatoComandi::applicaBarraRid(bool ridotto, bool accorpato, int quote)
{
    if (!ridotto) {
        abilitaStadi({StadioRidotto}, false, true);
        return;
    }
    segui({.pulsanteAccorpato = accorpato, .quote = quote});
    abilitaStadi({StadioRidotto}, true, true);
}

bool StatoComandi::utilizzabile(Voce v) const
{
    for (Voce p = v; p != V::Numero; p = definizione(p).padre) {
        if (!(*this)[p].abilitata)
            return false;
    }
    if (definizione(v).tipo == TipoVoce::Pulsante)
        return (*this)[v].visibile;
    return true;
}

} // namespace mb13
