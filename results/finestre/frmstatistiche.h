#pragma once
// The statistics over the archive of winning columns: the filter (coupon
// kinds, complete columns, postponed matches, all columns, one season or the
// most recent N), the measure to count, and the frequency of each of its
// values with its whole percentage. A top-level window that is not modal; it
// reads only the archive, so a reset of the current system leaves it open.

#include "statistiche.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace mb13 {

class Dialoghi;

class frmSTATISTICHE : public QDialog {
    Q_OBJECT
public:
    // Prints the records of the last search's filter, with the window as
    // the one kept busy meanwhile; it returns the job's outcome, which the
    // window shows.
    using StampaIntervallo = std::function<Esito(const FiltroRicercaStatistiche &, QWidget *chiamante)>;

    // Without `stampa` "&Stampa Intervallo" stays disabled.
    explicit frmSTATISTICHE(Dialoghi &dialoghi, StampaIntervallo stampa = {}, QWidget *parent = nullptr);

    std::array<QCheckBox *, kNumeroSerie> ckSerie{}; // ckSerieA, ckSerieABC, ckSerieBOC, ckSerieVAR, ckSerieIND
    QCheckBox *ckPosticipo = nullptr;
    QCheckBox *ckComplete = nullptr;
    QRadioButton *ckTutte = nullptr;
    QRadioButton *ckStagione = nullptr;
    QRadioButton *ckUltime = nullptr;
    QLineEdit *txtStagione = nullptr;
    QLineEdit *txtUltime = nullptr;
    QComboBox *cboTipo = nullptr;
    QPushButton *cmdRicerca = nullptr;
    QPushButton *cmdStampa = nullptr;
    QPushButton *cmdChiudi = nullptr;
    QGroupBox *frColArc = nullptr;
    QLabel *lblColArc = nullptr;
    QLabel *lblTOT = nullptr;
    QTableWidget *GridSTAT = nullptr;

    int NumRec = 0;
    // False when the archive could not be read at opening (the window has
    // said why): such a window is not shown.
    bool archivioLetto() const { return archivioLetto_; }

    // The filter as the boxes stand (the number of columns as read, 0 when
    // it is not a number).
    FiltroRicercaStatistiche filtro() const;

public slots:
    void cmdRicerca_Click();
    void cmdStampa_Click();
    // Any change of the filter: the listing would no longer be the subset shown.
    void CambioFiltro();

private:
    void creaFiltri();
    void creaIntervallo();
    void creaRisultato();
    void creaPulsanti();
    void Form_Load();
    void ContaNumRec();
    void mostraRisultato(const RisultatoStatistica &r, int misura);

    Dialoghi &dialoghi_;
    StampaIntervallo stampa_;
    FiltroRicercaStatistiche filtroRicerca_; // the filter of the last search, for the listing
    bool archivioLetto_ = false;
};

} // namespace mb13
