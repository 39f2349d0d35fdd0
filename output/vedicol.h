#pragma once
// The column viewer (frmVEDICOL) as logic: which columns a mode shows, the
// numbered listing line of a column, the model the listing is painted from,
// the temporary listing file, and the export into "Export.mdb".

#include "codici.h"
#include "esito.h"
#include "progresso.h"
#include "tipi.h"

#include <QAbstractListModel>
#include <QString>
#include <cstdint>

namespace mb13 {

// The columns of the integral or the reduced system; none where the viewer
// has no mode. The columns are the shared state's, which does not change
// while the modal viewer is open.
struct ColonneVisore {
    const Colonne *colonne = nullptr;
    std::int32_t numero = 0;
    bool ridotto = false;
    bool valido() const { return colonne != nullptr; }
};
ColonneVisore colonneVisore(ModoColonne modo);

// "<name> - Colonne Sistema Integrale" / "... Ridotto".
QString didascaliaVisore(ModoColonne modo);
// "Colonne del Sistema Integrale -" and the count's number text.
QString etichettaVisore(ModoColonne modo);

// A listing line: the number in 7 digits, "  -  ", the 13 signs in groups of
// 3, 3, 3 and 4 separated by one blank ("0000001  -  111 111 111 111X").
inline constexpr int kLunghezzaRigaVisore = 28;
// Writes the line of column `i` into `riga`, kLunghezzaRigaVisore bytes.
void rigaVisore(std::int32_t i, const char *colonna, char *riga);
QString testoRigaVisore(std::int32_t i, const char *colonna);

// The listing, one row a column, each line made when it is painted: a list
// view over it opens at once on a million lines.
class ModelloVisore : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ModelloVisore(ColonneVisore colonne, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    ColonneVisore c_;
};

// CartellaApp & "~mibe13_.tmp".
QString percorsoListaTemporanea();
// The listing lines ended by CR LF, 30 bytes a column, replacing any old
// file; on failure nothing is left behind.
Esito scriviListaTemporanea(const QString &percorso, const ColonneVisore &c);

// "Export.mdb" in the program folder.
QString percorsoExport();
inline const QString kExportRiuscito = QStringLiteral("File 'Export.mdb' creato con successo !");
// Replaces the rows of ColonneVincenti with one row a column, in the columns'
// order, with the column's signs, Comp "Si" and the measures S1..PC. The
// emptying and the writing are one transaction: on any failure the database
// keeps its old rows. The bar runs from 0 to the count and is back at 0 at
// the end, however the export ends.
Esito EsportaColonne(const QString &percorso, const ColonneVisore &c, Progresso &barra);

} // namespace mb13
