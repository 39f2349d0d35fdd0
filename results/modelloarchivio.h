#pragma once
// The archive's records as the rows of a grid, each with its key.

#include "archivio.h"

#include <QAbstractTableModel>
#include <vector>

namespace mb13 {

// The rows of the grid: the records in the archive's order, with their keys.
class ModelloArchivio : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void imposta(RigheArchivio righe);
    void sostituisci(int riga, const RigaArchivio &r);
    const RigheArchivio &righe() const { return righe_; }

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &i, int ruolo) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo) const override;

    // The text of field `campo` (0..31) of a record, as the grid shows it.
    static QString testoCampo(const RecordColonneVincenti &r, int campo);

private:
    RigheArchivio righe_;
};

} // namespace mb13
