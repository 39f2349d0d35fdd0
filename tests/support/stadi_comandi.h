#pragma once
// The commands of the main window by the stage from which they are usable,
// written out once for every test that checks a stage: the stage column of
// the rows (voci.inc) is held against this list, not against itself. And a
// printer for gtest, so that a failure names a command or a stage instead
// of its number.

#include "comandi.h"

#include <ostream>
#include <set>
#include <vector>

namespace mb13 {

inline void PrintTo(Voce v, std::ostream *os)
{
    *os << (v == Voce::Numero ? "Voce::Numero" : definizione(v).nome);
}

inline void PrintTo(Stadio s, std::ostream *os)
{
    static const char *const nomi[] = {"StadioVuoto",      "StadioNominato", "StadioPartite",  "StadioPronostico",
                                       "StadioCondizioni", "StadioRidotto",  "StadioAccorpato"};
    *os << nomi[int(s)];
}

} // namespace mb13

namespace mb13::test {

// Each stage's own commands: the menu items, menus and buttons usable from
// that stage on that have a state of their own (StadioVuoto: always).
inline const std::set<Voce> &vociDelloStadio(Stadio s)
{
    using V = Voce;
    static const std::vector<std::set<Voce>> t = {
        {V::mnuFile,        V::mnuNuovo,      V::tmNuovo,     V::mnuApri,        V::tmApri,
         V::mnuImposta,     V::mnuEsci,       V::mnuOpzioni,  V::mnuSquadre,     V::mnuApplicazione,
         V::mnuVisualizza,  V::mnuToolBar,    V::mnuArchivio, V::mnuAggiungiCol, V::tmAggiungiCol,
         V::mnuStatistiche, V::tmStatistiche, V::mnuFinestra, V::mnuAbout,       V::tmAbout},
        {V::mnuSalva, V::tmSalva, V::mnuSalvaCome, V::mnuModifica, V::tmIncontri},
        {V::mnuConcData, V::tmConcData, V::mnuPronostico, V::tmPronostico, V::mnuQuote, V::mnuRisultati,
         V::mnuProprieta, V::tmProprieta},
        {V::mnuStampa, V::tmStampaPro, V::mnuCond, V::tmSegni, V::tmInt, V::tmSim, V::tmPar, V::tmParP3, V::tmSequele,
         V::mnuColVincente, V::mnuVediColInt, V::tmVediColInt},
        {V::mnuElabora, V::tmElabora},
        {V::mnuRidotto, V::tmRidotto, V::tmStCompl, V::mnuSchedine, V::tmSchedine, V::mnuDetta, V::tmDetta,
         V::mnuAccorpa, V::tmAccorpa, V::tmDisaccorpa, V::mnuVediColRid, V::tmVediColRid, V::mnuConColRid,
         V::tmConColRid},
        {}, // merged: the same commands as StadioRidotto
    };
    return t[std::size_t(s)];
}

// The items without a state of their own, by the menu that opens them.
inline std::set<Voce> vociDelMenu(Voce menu)
{
    using V = Voce;
    switch (menu) {
    case V::mnuModifica:
        return {V::mnuIncontri};
    case V::mnuStampa:
        return {V::mnuStampaPro, V::mnuStampaProCol, V::mnuIntegrale};
    case V::mnuCond:
        return {V::mnuSegni, V::mnuInt, V::mnuSim, V::mnuPar, V::mnuSequele, V::mnuParP3};
    case V::mnuColVincente:
        return {V::mnuConColInt};
    default:
        return {};
    }
}

// Every menu item, menu and button usable in stage `s` when the system got
// there stage by stage: the own commands of `s` and of the stages before it,
// with the items their menus open.
inline std::set<Voce> usabiliNelloStadio(Stadio s)
{
    std::set<Voce> u;
    for (int t = StadioVuoto; t <= int(s); ++t) {
        for (Voce v : vociDelloStadio(Stadio(t))) {
            u.insert(v);
            const std::set<Voce> figli = vociDelMenu(v);
            u.insert(figli.begin(), figli.end());
        }
    }
    return u;
}

} // namespace mb13::test
