#pragma once
// The editor of one archive record: "NUOV" adds one, "MODI" changes the
// record of the selected row, "CANC" deletes it, as ModoArchivio says. It
// answers in ModoArchivio: "CLSE" after adding or deleting, "MODI" kept
// after a change, "" after "&Annulla".

#include "archivio.h"
#include "dialoghi.h"

#include <QDialog>
#include <array>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace mb13 {

class frmRECORD : public QDialog {
    Q_OBJECT
public:
    // `corrente` is the selected row ("MODI", "CANC"); `numeroRecord` the
    // archive's count, for the caption of a new record.
    frmRECORD(Dialoghi &dialoghi, ArchivioColonne &archivio, std::optional<RigaArchivio> corrente,
              std::int32_t numeroRecord, QWidget *parent = nullptr);

    std::array<QLineEdit *, kCaselleRecord> txtPro{}; // 0..16; 15 is hidden
    QComboBox *cboSerie = nullptr;
    QPushButton *cmdOK = nullptr;       // "&OK", "&Cancella" when deleting
    QPushButton *cmdAnnulla = nullptr;  // "&Annulla"
    QPushButton *cmdAggiorna = nullptr; // "Aggiorna tutte le &Colonne": hidden, reached by nothing

    // The record as it was written by a confirmed "MODI".
    const std::optional<RigaArchivio> &rigaScritta() const { return scritta_; }

public slots:
    void cmdOK_Click();
    void cmdAnnulla_Click();
    void cmdAggiorna_Click();
    // Box i has been left.
    void txtPro_LostFocus(int i);
    // A key accepted in box i.
    void txtPro_TastoAccettato(int i, QChar c);
    // Escape and the close box answer as "&Annulla".
    void reject() override;

private:
    void Form_Load();
    CaselleRecord caselle() const;
    void copiaSerie();
    QString modo() const;

    Dialoghi &dialoghi_;
    ArchivioColonne &archivio_;
    std::optional<RigaArchivio> corrente_;
    std::int32_t numeroRecord_;
    std::optional<RigaArchivio> scritta_;
};

} // namespace mb13
