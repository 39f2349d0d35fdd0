#pragma once
// What the system report page says, as data: the texts of its lines with
// their tab columns and styles, built from the shared state. Drawing them on
// the printer (fonts, the centred title, the page break) is StampaProspetto's.

#include "codici.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace mb13 {

// A condition's allowed values from its minimum to its maximum: " 3,4,5 ";
// " 5 " when the minimum is not below the maximum.
QString ElencaValori(int da, int a);

// A piece of text placed at a tab column (from 1, in average character
// widths of the font); tab 0 continues where the line is.
struct PezzoProspetto {
    int tab = 0;
    QString testo;
    bool grassetto = false;
    bool corsivo = false;
    bool operator==(const PezzoProspetto &) const = default;
};

// A line of the page's Arial 10 part. An open line is ended by whatever is
// printed next: the first condition continues the line of "CONDIZIONI:",
// the first excluded sequence that of "Sequele escluse:", and with nothing
// after them the match table's first empty line closes them.
struct RigaProspetto {
    std::vector<PezzoProspetto> pezzi; // none: an empty line
    bool aperta = false;
    bool operator==(const RigaProspetto &) const = default;
};

struct Prospetto {
    // SoloProspetto prints the page alone: six lines of one blank come first,
    // where the listing header would stand.
    bool senzaIntestazione = false;
    QString titolo;                   // Arial 14 bold, centred, at 1500 twips
    std::vector<RigaProspetto> righe; // Arial 10: file name, systems, conditions
    QStringList partite;              // Courier New 11, one printed line each
    QStringList piede;                // the same font: the lines to fill in by hand
    bool nuovaPagina = false;         // the listing follows on a new page
};

// The page for a print code with the report page (stampaProspetto) from the
// current system.
Prospetto componiProspetto(TipoStampa codice);

} // namespace mb13
