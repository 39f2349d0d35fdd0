#include "comandi.h"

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
constexpr A conModo(const char *finestra, const char *modo)
{
    return {finestra, ModoApertura::Modale, 0, A::ModoFinestra, modo};
}
constexpr A conOperazione(const char *finestra, const char *operazione)
{
    return {finestra, ModoApertura::Modale, 0, A::TipoOperazione, operazione};
}

// A menu item; FINESTRA one that opens a window, STAMPA one that prints.
#define MENU(id, testo, tasto, padre, sep) \
    DefinizioneVoce{V::id, #id, TipoVoce::Menu, testo, tasto, padre, 0, Barra, sep, kNessuna, ""}
#define FINESTRA(id, testo, tasto, padre, sep, apertura) \
    DefinizioneVoce{V::id, #id, TipoVoce::Menu, testo, tasto, padre, 0, Barra, sep, apertura, ""}
#define STAMPA(id, testo, padre, codice) \
    DefinizioneVoce{V::id, #id, TipoVoce::Menu, testo, "", padre, 0, Barra, false, kNessuna, codice}
#define SUB(id, testo, padre, sep) \
    DefinizioneVoce{V::id, #id, TipoVoce::Sottomenu, testo, "", padre, 0, Barra, sep, kNessuna, ""}
#define TM(id, tip, left, cmd) \
    DefinizioneVoce{V::id, #id, TipoVoce::Pulsante, tip, "", Barra, left, cmd, false, kNessuna, ""}

// The windows of the schedules, dictation, properties, column viewer,
// results, archive and statistics are not built yet: their commands open
// nothing and show disabled.
constexpr std::array<DefinizioneVoce, kNumeroVoci> kVoci = {{
    SUB(mnuFile, "&File", Barra, false),
    MENU(mnuNuovo, "&Nuovo", "Ctrl+N", V::mnuFile, false),
    MENU(mnuApri, "&Apri", "Ctrl+A", V::mnuFile, false),
    MENU(mnuSalva, "&Salva", "Ctrl+S", V::mnuFile, true),
    MENU(mnuSalvaCome, "Sa&lva con nome...", "", V::mnuFile, false),
    MENU(mnuImposta, "&Imposta Stampante", "", V::mnuFile, true),
    SUB(mnuStampa, "Stam&pa", V::mnuFile, true),
    STAMPA(mnuStampaPro, "Solo P&ronostico", V::mnuStampa, "StPr"),
    SUB(mnuStampaProCol, "Pronostico e Colonne", V::mnuStampa, false),
    STAMPA(mnuRidotto, "&Ridotto", V::mnuStampaProCol, "SPCR"),
    STAMPA(mnuIntegrale, "&Integrale", V::mnuStampaProCol, "SPCI"),
    MENU(mnuSchedine, "Sc&hedine", "F3", V::mnuStampa, false),
    MENU(mnuEsci, "&Esci", "Ctrl+Q", V::mnuFile, true),

    SUB(mnuModifica, "&Modifica", Barra, false),
    FINESTRA(mnuConcData, "Co&ncorso e Data", "Ctrl+K", V::mnuModifica, false, modale("frmCONCORSO")),
    FINESTRA(mnuIncontri, "&Incontri", "Ctrl+C", V::mnuModifica, false, modale("frmINCONTRI")),
    FINESTRA(mnuPronostico, "&Pronostico", "Ctrl+R", V::mnuModifica, true, figlia("frmPRONOSTICO")),
    SUB(mnuCond, "&Condizioni", V::mnuModifica, false),
    FINESTRA(mnuSegni, "Se&gni", "Ctrl+G", V::mnuCond, false, conModo("frmCOND", "SEGN")),
    FINESTRA(mnuInt, "&Interruzioni", "Ctrl+I", V::mnuCond, false, conModo("frmCOND", "INTE")),
    FINESTRA(mnuSim, "Si&mmetrie", "Ctrl+M", V::mnuCond, false, conModo("frmCONDSP", "SIMM")),
    FINESTRA(mnuPar, "Para&lleli", "Ctrl+L", V::mnuCond, false, conModo("frmCONDSP", "PARA")),
    FINESTRA(mnuSequele, "Seq&uele", "Ctrl+U", V::mnuCond, false, modale("frmSEQUELE")),
    FINESTRA(mnuParP3, "Parallei P&3", "Ctrl+F", V::mnuCond, false, conModo("frmCONDSP", "PAR3")),
    MENU(mnuQuote, "&Quote", "Ctrl+T", V::mnuModifica, true),
    FINESTRA(mnuElabora, "&Elabora Ridotto", "Ctrl+E", V::mnuModifica, true, figlia("frmELABORA")),
    MENU(mnuRisultati, "&Risultati Finali", "Ctrl+J", V::mnuModifica, true),

    SUB(mnuOpzioni, "&Opzioni", Barra, false),
    FINESTRA(mnuSquadre, "Sq&uadre", "Ctrl+Y", V::mnuOpzioni, false, modale("frmSQUADRE", 550)),
    FINESTRA(mnuApplicazione, "App&licazione", "Ctrl+Z", V::mnuOpzioni, true, modale("frmOPZIONI")),
    // While merged the same command unmerges, without a window.
    FINESTRA(mnuAccorpa, "&Accorpa Colonne", "F5", V::mnuOpzioni, true, modale("frmACCORPA")),
    MENU(mnuDetta, "&Dettatura Colonne", "Ctrl+B", V::mnuOpzioni, true),
    SUB(mnuColVincente, "&Spoglio Schedine", V::mnuOpzioni, true),
    FINESTRA(mnuConColRid, "Sistema Ridotto", "Ctrl+X", V::mnuColVincente, false, conOperazione("frmCONTROLLA", "CRid")),
    FINESTRA(mnuConColInt, "Sistema Integrale", "F2", V::mnuColVincente, false, conOperazione("frmCONTROLLA", "CInt")),

    SUB(mnuVisualizza, "&Visualizza", Barra, false),
    MENU(mnuProprieta, "Pr&oprietà Sistema", "Ctrl+O", V::mnuVisualizza, false),
    MENU(mnuVediColRid, "Colonne Ri&dotto", "Ctrl+D", V::mnuVisualizza, true),
    MENU(mnuVediColInt, "Colonne Inte&grale", "Ctrl+W", V::mnuVisualizza, false),
    MENU(mnuToolBar, "Barra degli Strumenti", "", V::mnuVisualizza, true),

    SUB(mnuArchivio, "Arc&hivio", Barra, false),
    MENU(mnuAggiungiCol, "&Colonne Vincenti", "Ctrl+V", V::mnuArchivio, false),
    MENU(mnuStatistiche, "Statistic&he", "Ctrl+H", V::mnuArchivio, true),

    SUB(mnuFinestra, "Fi&nestra", Barra, false),
    FINESTRA(mnuAbout, "&Info", "", Barra, false, modale("frmABOUT")),

    TM(tmNuovo, "Nuovo Pronostico", 144, V::mnuNuovo),
    TM(tmApri, "Apri Pronostico", 504, V::mnuApri),
    TM(tmSalva, "Salva Pronostico", 864, V::mnuSalva),
    TM(tmStampaPro, "Stampa Prospetto", 1368, V::mnuStampaPro),
    // The one button with an action of its own: the columns without the report page.
    DefinizioneVoce{V::tmRidotto, "tmRidotto", TipoVoce::Pulsante, "Stampa Colonne", "", Barra, 1728, Barra, false,
                    kNessuna, "VCCR"},
    TM(tmStCompl, "Stampa Prospetto e Colonne", 2088, V::mnuRidotto),
    TM(tmSchedine, "Stampa su Schedine", 2448, V::mnuSchedine),
    TM(tmConcData, "Concorso e Data", 2952, V::mnuConcData),
    TM(tmIncontri, "Incontri", 3312, V::mnuIncontri),
    TM(tmPronostico, "Pronostico", 3672, V::mnuPronostico),
    TM(tmSegni, "Segni Min/Max/Cons", 4176, V::mnuSegni),
    TM(tmInt, "Interruzioni", 4536, V::mnuInt),
    TM(tmSim, "Simmetrie", 4896, V::mnuSim),
    TM(tmPar, "Paralleli", 5256, V::mnuPar),
    TM(tmParP3, "Paralleli Passo 3", 5616, V::mnuParP3),
    TM(tmSequele, "Escludi Sequele", 5976, V::mnuSequele),
    TM(tmElabora, "Elabora", 6480, V::mnuElabora),
    TM(tmAccorpa, "Accorpa Colonne", 6984, V::mnuAccorpa),
    TM(tmDisaccorpa, "Disaccorpa", 6984, V::mnuAccorpa),
    TM(tmProprieta, "Informazioni Sistema", 7488, V::mnuProprieta),
    TM(tmDetta, "Detta Colonne", 7992, V::mnuDetta),
    TM(tmVediColInt, "Vedi Colonne Integrale", 8496, V::mnuVediColInt),
    TM(tmVediColRid, "Vedi Colonne Ridotto", 8856, V::mnuVediColRid),
    TM(tmConColRid, "Spoglio Schedine", 9216, V::mnuConColRid),
    TM(tmAggiungiCol, "Archivio Colonne Vincenti", 9720, V::mnuAggiungiCol),
    TM(tmStatistiche, "Statistiche", 10080, V::mnuStatistiche),
    TM(tmAbout, "Info", 10584, V::mnuAbout),
}};

constexpr bool inOrdine()
{
    for (std::size_t i = 0; i < kVoci.size(); ++i) {
        if (kVoci[i].id != Voce(i))
            return false;
    }
    return true;
}
static_assert(inOrdine(), "the rows follow the order of Voce, which indexes them");

#undef MENU
#undef FINESTRA
#undef STAMPA
#undef SUB
#undef TM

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
