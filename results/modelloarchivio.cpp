/*
 * Presents the archive's rows to Qt views as a flat table, one row per record and
 * kCampiColonneVincenti columns. imposta swaps in a whole new set of rows inside a model reset,
 * while sostituisci changes one row and signals that all of its cells changed. data turns each
 * cell into display text through testoCampo, and headerData names the columns.
 */
#include "modelloarchivio.h"

namespace mb13 {

void ModelloArchivio::imposta(RigheArchivio righe)
{
    // Resetting around the swap makes attached views drop every index and reread row count, cells
    // and headers.
    beginResetModel();
    righe_ = std::move(righe);
    endResetModel();
}

void ModelloArchivio::sostituisci(int riga, const RigaArchivio &r)
{
    righe_.sostituisci(std::size_t(riga), r);
    emit dataChanged(index(riga, 0), index(riga, kCampiColonneVincenti - 1));
}

int ModelloArchivio::rowCount(const QModelIndex &padre) const
{
    // A valid parent would be a cell, and the table is flat, so cells have no children.
    return padre.isValid() ? 0 : int(righe_.size());
}

int ModelloArchivio::columnCount(const QModelIndex &padre) const
{
    return padre.isValid() ? 0 : kCampiColonneVincenti;
}

QString ModelloArchivio::testoCampo(const RecordColonneVincenti &r, int campo)
{
    if (campo == 0)
        return r.Anno;
    if (campo == 1)
        return r.Conc;
    // Each sign field shows one character of r.segni, trimmed so that a blank sign shows as empty
    // text.
    if (campo < kCampoPrimoSegno + kSegniColonna)
        return QString(QLatin1Char(r.segni[std::size_t(campo - kCampoPrimoSegno)])).trimmed();
    if (campo == 15)
        return r.Serie;
    if (campo == 16)
        return r.Post;
    if (campo == kCampoComp)
        return r.misure.Comp;
    // Fields 30 and 31 are shown empty for a record without passo3.
    if ((campo == 30 || campo == 31) && !r.passo3)
        return QString();
    // The remaining fields index misure.valori() from kCampoS1 onward.
    return QString::number(r.misure.valori()[std::size_t(campo - kCampoS1)]);
}

QVariant ModelloArchivio::data(const QModelIndex &i, int ruolo) const
{
    if (!i.isValid())
        return {};
    if (ruolo == Qt::DisplayRole)
        return testoCampo(righe_.record(std::size_t(i.row())), i.column());
    if (ruolo == Qt::TextAlignmentRole)
        return int((i.column() <= 1 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter);
    return {};
}

QVariant ModelloArchivio::headerData(int sezione, Qt::Orientation o, int ruolo) const
{
    if (o == Qt::Horizontal && ruolo == Qt::DisplayRole && sezione >= 0 && sezione < kCampiColonneVincenti)
        return nomiCampiColonneVincenti()[sezione];
    return QAbstractTableModel::headerData(sezione, o, ruolo);
}

} // namespace mb13
