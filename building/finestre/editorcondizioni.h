#pragma once
// What the two condition editors share: their boxes txtCond, each at the index
// of Condizioni that it edits, beside the forecast table; "&OK" and
// "&Annulla"; the tab order by index; the check of a box when it is left and
// the check of "&OK", which each editor takes from its own rules
// (condizioni.h).

#include "casella.h"
#include "condizioni.h"
#include "dialoghi.h"

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mb13 {

class TabellaPronostico;

class EditorCondizioni : public QDialog {
    Q_OBJECT
public:
    // Leaving box `Index` (reported by its CasellaTesto once the focus has
    // moved); an index that is not one of the editor's boxes is ignored.
    void txtCond_LostFocus(int Index);
    void cmdOK_Click();
    void cmdChiudi_Click();

    // The texts of the editor's boxes, at their indexes.
    TestiCondizioni testi() const;
    QString modo() const { return modo_; }

    std::array<QLineEdit *, 50> txtCond{}; // at the indexes of the editor's boxes
    TabellaPronostico *Frame3 = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdChiudi = nullptr;

protected:
    // `caselle`: the indexes of the editor's boxes, in tab order. The mode is
    // read from ModoFinestra. `aggiornaPrincipale` shows the stored conditions
    // in the main window.
    EditorCondizioni(const char *nome, Dialoghi &dialoghi, std::function<void()> aggiornaPrincipale,
                     std::vector<int> caselle, QWidget *parent);

    // A centred column or group heading.
    static QLabel *intestazione(const QString &testo, QWidget *padre);
    // Box `k`, made in `padre` with its key filter.
    QLineEdit *creaCasella(QWidget *padre, int k, int lunghezza, FiltroTasti filtro);
    // Once the boxes are made: the forecast table on the left, `gruppi` and
    // the buttons on the right, the tab order and the checks of the boxes.
    // The table and the buttons exist from here on.
    QHBoxLayout *dispone(std::initializer_list<QGroupBox *> gruppi);
    // The stored texts into the boxes.
    void caricaTesti();

    // The check of box `k` when it is left, and that of "&OK", which also
    // stores what it accepts.
    virtual EsitoVerifica verificaUscita(int k) = 0;
    virtual EsitoVerifica conferma() = 0;

    const std::vector<int> &caselle() const { return caselle_; }

    Dialoghi &dialoghi_;
    const QString modo_;

private:
    void applica(const EsitoVerifica &e);

    std::function<void()> aggiornaPrincipale_;
    std::vector<int> caselle_;
};

} // namespace mb13
