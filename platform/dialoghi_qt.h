#pragma once
// The dialogs and message boxes on screen, with Qt widgets.

#include "dialoghi.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>

class QFileDialog;
class QMessageBox;
class QWidget;

namespace mb13 {

class DialoghiQt : public Dialoghi {
public:
    explicit DialoghiQt(QWidget *parent) : parent_(parent) {}

    Risposta messaggio(const QString &testo, const QString &titolo, Icona icona, Pulsanti pulsanti = Pulsanti::OK,
                       Risposta predefinito = Risposta::OK) override;
    std::optional<QString> input(const QString &prompt, const QString &titolo, const QString &predefinito,
                                 std::optional<QPoint> posizioneTwips = std::nullopt) override;
    std::optional<QString> apriFile(const RichiestaFile &r) override;
    std::optional<QString> salvaFile(const RichiestaFile &r) override;
    std::optional<QString> scegliCartella(const QString &titolo, const QString &etichetta,
                                          const QString &iniziale) override;

private:
    std::optional<QString> dialogoFile(const RichiestaFile &r, bool salva);
    QWidget *parent_;
};

// The message box as shown, not yet executed: Italian buttons, the default
// button asked for, Escape answering No (or Annulla) where there is one.
std::unique_ptr<QMessageBox> creaMessaggio(QWidget *parent, const QString &testo, const QString &titolo, Icona icona,
                                           Pulsanti pulsanti, Risposta predefinito);
// The answer of a closed message box made by creaMessaggio.
Risposta rispostaMessaggio(const QMessageBox &box, Pulsanti pulsanti);

// The open (or, with `salva`, save) dialog as shown, not yet executed.
std::unique_ptr<QFileDialog> creaDialogoFile(QWidget *parent, const RichiestaFile &r, bool salva);

// The program's filter text, pairs of description and patterns joined by "|"
// ("Tutti i file (*.*)|*.*|Pronostico (*.pro)|*.pro|"), as Qt's name filters
// ("Tutti i file (*)", "Pronostico (*.pro)"). "*.*" means every file.
QStringList filtriQt(const QString &filtro);

// The folder where the folder chooser starts: `iniziale` when it is a folder,
// else its nearest existing parent; the home folder for an empty text.
QString cartellaDiPartenza(const QString &iniziale);

// A point in twips from the screen's top left, in pixels at the given
// logical resolution.
QPoint twipsInPixelSchermo(QPoint twips, double dpiX, double dpiY);

} // namespace mb13
