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

#define MENU(id, testo, tasto, padre, sep) \
    DefinizioneVoce{V::id, #id, TipoVoce::Menu, testo, tasto, padre, 0, Barra, sep, kNessuna, ""},
#define FINESTRA(id, testo, tasto, padre, sep, apertura) \
    DefinizioneVoce{V::id, #id, TipoVoce::Menu, testo, tasto, padre, 0, Barra, sep, apertura, ""},
#define STAMPA(id, testo, padre, codice) \
    DefinizioneVoce{V::id, #id, TipoVoce::Menu, testo, "", padre, 0, Barra, false, kNessuna, codice},
#define SUB(id, testo, padre, sep) \
    DefinizioneVoce{V::id, #id, TipoVoce::Sottomenu, testo, "", padre, 0, Barra, sep, kNessuna, ""},
#define TM(id, tip, left, cmd) \
    DefinizioneVoce{V::id, #id, TipoVoce::Pulsante, tip, "", Barra, left, cmd, false, kNessuna, ""},
#define TMSTAMPA(id, tip, left, codice) \
    DefinizioneVoce{V::id, #id, TipoVoce::Pulsante, tip, "", Barra, left, Barra, false, kNessuna, codice},

// Voce comes from the same rows, so a row's place is its identity.
constexpr std::array<DefinizioneVoce, kNumeroVoci> kVoci = {{
#include "voci.inc"
}};

#undef MENU
#undef FINESTRA
#undef STAMPA
#undef SUB
#undef TM
#undef TMSTAMPA

struct RigaEvento {
    Evento evento;
    std::initializer_list<Voce> abilita;
    std::initializer_list<Voce> disabilita;
};

// The named-system set, shared by "&Annulla" of the matches editor and by an
// open that finds no matches.
#define NOMINATO V::mnuSalvaCome, V::mnuSalva, V::mnuModifica, V::tmSalva, V::tmIncontri
#define PARTITE_SENZA_INCONTRI NOMINATO, V::mnuPronostico, V::mnuProprieta, V::mnuConcData, \
    V::mnuQuote, V::mnuRisultati, V::tmPronostico, V::tmProprieta, V::tmConcData
#define CONDIZIONI_TM V::tmSegni, V::tmInt, V::tmSim, V::tmPar, V::tmParP3, V::tmSequele

const RigaEvento kEventi[] = {
    {Evento::Azzera, {},
     {V::mnuSalvaCome, V::mnuSalva, V::mnuStampa, V::mnuRidotto, V::mnuSchedine, V::mnuModifica,
      V::mnuConcData, V::mnuQuote, V::mnuPronostico, V::mnuCond, V::mnuElabora, V::mnuRisultati,
      V::mnuVediColInt, V::mnuVediColRid, V::mnuProprieta, V::mnuColVincente, V::mnuConColRid,
      V::tmSalva, V::tmStampaPro, V::tmRidotto, V::tmStCompl, V::tmSchedine, V::tmConcData,
      V::tmIncontri, V::tmPronostico, CONDIZIONI_TM, V::tmElabora, V::tmProprieta, V::tmDetta,
      V::tmAccorpa, V::tmDisaccorpa, V::tmVediColInt, V::tmVediColRid, V::tmConColRid}},
    {Evento::IncontriAnnulla, {NOMINATO}, {}},
    {Evento::IncontriOK, {PARTITE_SENZA_INCONTRI, V::mnuIncontri}, {}},
    {Evento::PronosticoCambiato,
     {V::mnuStampa, V::tmStampaPro, V::mnuCond, V::mnuColVincente, V::mnuVediColInt, CONDIZIONI_TM,
      V::tmVediColInt},
     {V::mnuSchedine, V::tmSchedine, V::mnuRidotto, V::tmRidotto, V::tmStCompl, V::mnuConColRid,
      V::tmConColRid, V::mnuDetta, V::tmDetta, V::tmAccorpa, V::tmDisaccorpa, V::mnuVediColRid,
      V::tmVediColRid, V::mnuAccorpa}},
    {Evento::CondizioneOK, {V::mnuElabora, V::tmElabora}, {}},
    {Evento::RiduzioneConferma,
     {V::mnuRidotto, V::mnuSchedine, V::mnuDetta, V::mnuAccorpa, V::mnuVediColRid, V::mnuConColRid,
      V::tmRidotto, V::tmStCompl, V::tmSchedine, V::tmDetta, V::tmAccorpa, V::tmDisaccorpa,
      V::tmVediColRid, V::tmConColRid},
     {}},
    {Evento::Accorpa, {}, {}},
    {Evento::Disaccorpa, {}, {}},
};

const std::initializer_list<Voce> kAperturaNominato = {NOMINATO};
const std::initializer_list<Voce> kAperturaPartite = {PARTITE_SENZA_INCONTRI};
const std::initializer_list<Voce> kAperturaIntegrale = {
    V::mnuStampa, V::mnuCond, V::mnuElabora, V::mnuColVincente, V::mnuVediColInt, V::tmStampaPro,
    CONDIZIONI_TM, V::tmElabora, V::tmVediColInt};
const std::initializer_list<Voce> kAperturaRidotto = {
    V::mnuVediColRid, V::mnuRidotto, V::mnuSchedine, V::tmSchedine, V::tmRidotto, V::tmStCompl,
    V::tmVediColRid, V::tmConColRid, V::tmDetta, V::tmAccorpa, V::tmDisaccorpa};
const std::initializer_list<Voce> kSeiRidotto = {
    V::mnuVediColRid, V::mnuConColRid, V::mnuRidotto, V::mnuSchedine, V::mnuDetta, V::mnuAccorpa};

#undef NOMINATO
#undef PARTITE_SENZA_INCONTRI
#undef CONDIZIONI_TM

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

StatoComandi::StatoComandi()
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

void StatoComandi::applica(Evento e)
{
    for (const auto &r : kEventi) {
        if (r.evento != e)
            continue;
        abilita(r.abilita, true);
        abilita(r.disabilita, false);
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
    abilita(a.partiteVuote ? kAperturaNominato : kAperturaPartite, true);
    if (a.integrale)
        abilita(kAperturaIntegrale, true);
    if (a.ridotto)
        abilita(kAperturaRidotto, true);
}

void StatoComandi::applicaBarraRid(bool ridotto, bool accorpato, int quote)
{
    if (!ridotto) {
        abilita(kSeiRidotto, false);
        return;
    }
    segui({.pulsanteAccorpato = accorpato, .quote = quote});
    abilita(kSeiRidotto, true);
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
