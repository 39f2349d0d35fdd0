#pragma once
// The archive of winning columns in a grid: every row carries the key of its
// record, so that the editor always works on the record highlighted; moving
// through the rows, jumping to a season, adding, changing and deleting
// records through frmRECORD, and the listing.

#include "archivio.h"
#include "modelloarchivio.h"
#include "dialoghi.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTableView;

namespace mb13 {

class frmRECORD;

class frmARCHIVIO : public QDialog {
    Q_OBJECT
public:
    // The listing of the given records, started by the window `chiamante`.
    using Stampa = std::function<void(const RigheArchivio &, QWidget *chiamante)>;
    // How the record editor is shown (modal); tests answer it instead.
    using Editore = std::function<void(frmRECORD &)>;

    // `archivio` is already open: a damaged or locked archive never reaches
    // the window.
    frmARCHIVIO(Dialoghi &dialoghi, std::unique_ptr<ArchivioColonne> archivio, Stampa stampa,
                QWidget *parent = nullptr);
    ~frmARCHIVIO() override;
    void setEditore(Editore e) { editore_ = std::move(e); }

    QTableView *dtaGrid = nullptr;
    ModelloArchivio *modello = nullptr;
    QLabel *lblRecord = nullptr;
    QPushButton *cmdPri = nullptr;      // "&I"
    QPushButton *cmdPrec = nullptr;     // "&P"
    QPushButton *cmdSucc = nullptr;     // "&S"
    QPushButton *cmdUlt = nullptr;      // "&F"
    QPushButton *cmdVaiAnno = nullptr;  // "&Vai"
    QPushButton *cmdNuova = nullptr;    // "&Nuova Colonna"
    QPushButton *cmdModifica = nullptr; // "&Modifica Colonna"
    QPushButton *cmdCancella = nullptr; // "&Cancella Colonna"
    QPushButton *cmdStampa = nullptr;   // "&Stampa"
    QPushButton *cmdEsci = nullptr;     // "&Chiudi"

    // The selected row (from 0), -1 when none.
    int rigaCorrente() const;
    void selezionaRiga(int riga);

public slots:
    void cmdPri_Click();
    void cmdPrec_Click();
    void cmdSucc_Click();
    void cmdUlt_Click();
    void cmdVaiAnno_Click();
    void cmdNuova_Click();
    void cmdModifica_Click();
    void cmdCancella_Click();
    void cmdStampa_Click();
    void cmdEsci_Click();

private:
    // Loads (or reloads) every record and selects the last row; false when
    // the archive could not be read (the message has been shown).
    bool Form_Load();
    void dtaData_Reposition();
    void aggiornaPulsanti();
    void apriEditore(const char *modo);

    Dialoghi &dialoghi_;
    std::unique_ptr<ArchivioColonne> archivio_;
    Stampa stampa_;
    Editore editore_;
};

} // namespace mb13
