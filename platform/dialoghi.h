#pragma once
// The common dialogs and message boxes, behind an interface so that windows
// and commands can be driven by scripted answers in tests. The printer
// dialogs belong to the printer layer (stampante.h).

#include <QPoint>
#include <QString>
#include <optional>

namespace mb13 {

enum class Icona { Nessuna, Informazione, Esclamazione, Domanda, Critica };
enum class Pulsanti { OK, SiNo, SiNoAnnulla };
enum class Risposta { OK, Si, No, Annulla };

struct RichiestaFile {
    QString titolo;
    QString cartellaIniziale;
    QString nomeIniziale;     // "*.pro" or "Nome.pro"
    QString filtro;           // "Tutti i file (*.*)|*.*|Pronostico (*.pro)|*.pro|"
    int filtroScelto = 1;     // 1-based index into the filter's entries
    QString estensione;       // default extension, without the dot: "pro"
};

class Dialoghi {
public:
    virtual ~Dialoghi() = default;
    // `predefinito` is the default button; Risposta::OK for an OK box.
    virtual Risposta messaggio(const QString &testo, const QString &titolo, Icona icona,
                               Pulsanti pulsanti = Pulsanti::OK,
                               Risposta predefinito = Risposta::OK) = 0;
    // nullopt when cancelled. `posizioneTwips`: top-left corner from the screen's
    // top left, when given.
    virtual std::optional<QString> input(const QString &prompt, const QString &titolo,
                                         const QString &predefinito,
                                         std::optional<QPoint> posizioneTwips = std::nullopt) = 0;
    // Full path of the chosen file, nullopt when cancelled.
    virtual std::optional<QString> apriFile(const RichiestaFile &r) = 0;
    virtual std::optional<QString> salvaFile(const RichiestaFile &r) = 0;
    // The folder chooser; starts at `iniziale` or, when it does not exist, at
    // its nearest existing parent.
    virtual std::optional<QString> scegliCartella(const QString &titolo, const QString &etichetta,
                                                  const QString &iniziale) = 0;
};

} // namespace mb13
