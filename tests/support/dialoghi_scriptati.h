#pragma once
// Dialogs answered from a script. Every call is recorded; a call for which no
// answer was scripted, or of another kind than the next scripted one, fails
// the running test and is answered as if cancelled, so no test can block.

#include "dialoghi.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace mb13::test {

enum class TipoChiamata { Messaggio, Input, ApriFile, SalvaFile, Cartella };

struct Chiamata {
    TipoChiamata tipo;
    QString testo;   // message text, input prompt, dialog title
    QString titolo;
    Icona icona = Icona::Nessuna;
    Pulsanti pulsanti = Pulsanti::OK;
    Risposta predefinito = Risposta::OK;
    QString predefinitoTesto; // input default, initial folder
    std::optional<QPoint> posizione;
    RichiestaFile file;
};

class DialoghiScriptati : public Dialoghi {
public:
    ~DialoghiScriptati() override;

    // Script the next answers, in order.
    DialoghiScriptati &risposta(Risposta r);
    DialoghiScriptati &testo(std::optional<QString> t); // input box; nullopt = cancel
    DialoghiScriptati &file(std::optional<QString> percorso, TipoChiamata tipo = TipoChiamata::ApriFile);
    DialoghiScriptati &cartella(std::optional<QString> percorso);

    const std::vector<Chiamata> &chiamate() const { return chiamate_; }
    const Chiamata &ultima() const { return chiamate_.back(); }
    QStringList testiMessaggi() const;
    void azzera();
    bool scriptEsaurito() const { return script_.empty(); }

    Risposta messaggio(const QString &testo, const QString &titolo, Icona icona, Pulsanti pulsanti,
                       Risposta predefinito) override;
    std::optional<QString> input(const QString &prompt, const QString &titolo, const QString &predefinito,
                                 std::optional<QPoint> posizioneTwips) override;
    std::optional<QString> apriFile(const RichiestaFile &r) override;
    std::optional<QString> salvaFile(const RichiestaFile &r) override;
    std::optional<QString> scegliCartella(const QString &titolo, const QString &etichetta,
                                          const QString &iniziale) override;

private:
    struct Voce {
        TipoChiamata tipo;
        Risposta risposta = Risposta::OK;
        std::optional<QString> testo;
    };
    std::optional<Voce> prendi(TipoChiamata tipo, const QString &descrizione);
    std::deque<Voce> script_;
    std::vector<Chiamata> chiamate_;
};

} // namespace mb13::test
