#include "dialoghi_scriptati.h"

#include <gtest/gtest.h>

namespace mb13::test {

namespace {
const char *nomeTipo(TipoChiamata t)
{
    switch (t) {
    case TipoChiamata::Messaggio: return "message box";
    case TipoChiamata::Input: return "input box";
    case TipoChiamata::ApriFile: return "open dialog";
    case TipoChiamata::SalvaFile: return "save-as dialog";
    case TipoChiamata::Cartella: return "folder chooser";
    }
    return "?";
}
} // namespace

DialoghiScriptati::~DialoghiScriptati()
{
    // gtest streams the message only when the expectation fails, so `front()` is called only on a
    // non-empty queue.
    EXPECT_TRUE(script_.empty()) << script_.size() << " scripted answers were never asked for; next: "
                                 << nomeTipo(script_.front().tipo);
}

DialoghiScriptati &DialoghiScriptati::risposta(Risposta r)
{
    script_.push_back({TipoChiamata::Messaggio, r, std::nullopt});
    return *this;
}

DialoghiScriptati &DialoghiScriptati::testo(std::optional<QString> t)
{
    // An input entry with no text means the box is cancelled; its `Risposta` is never read.
    script_.push_back({TipoChiamata::Input, Risposta::OK, std::move(t)});
    return *this;
}

DialoghiScriptati &DialoghiScriptati::file(std::optional<QString> percorso, TipoChiamata tipo)
{
    // The kind defaults to the open dialog; pass `SalvaFile` to script a save-as answer.
    script_.push_back({tipo, Risposta::OK, std::move(percorso)});
    return *this;
}

DialoghiScriptati &DialoghiScriptati::cartella(std::optional<QString> percorso)
{
    script_.push_back({TipoChiamata::Cartella, Risposta::OK, std::move(percorso)});
    return *this;
}

QStringList DialoghiScriptati::testiMessaggi() const
{
    QStringList l;
    for (const auto &c : chiamate_) {
        if (c.tipo == TipoChiamata::Messaggio)
            l << c.testo;
    }
    return l;
}

// Clears both the pending script and the record of calls, so the destructor check starts from
// nothing.
void DialoghiScriptati::azzera()
{
    script_.clear();
    chiamate_.clear();
}

std::optional<DialoghiScriptati::Voce> DialoghiScriptati::prendi(TipoChiamata tipo, const QString &descrizione)
{
    if (script_.empty()) {
        ADD_FAILURE() << "unscripted " << nomeTipo(tipo) << ": " << descrizione.toStdString();
        return std::nullopt;
    }
    Voce v = script_.front();
    // A wrong kind does not consume the entry, so later calls and the destructor still see it.
    if (v.tipo != tipo) {
        ADD_FAILURE() << "expected a " << nomeTipo(v.tipo) << ", got a " << nomeTipo(tipo) << ": "
                      << descrizione.toStdString();
        return std::nullopt;
    }
    script_.pop_front();
    return v;
}

Risposta DialoghiScriptati::messaggio(const QString &testo, const QString &titolo, Icona icona,
                                      Pulsanti pulsanti, Risposta predefinito)
{
    // Recording comes before `prendi`, so unscripted and mismatched calls still appear in
    // `chiamate()`.
    chiamate_.push_back({TipoChiamata::Messaggio, testo, titolo, icona, pulsanti, predefinito, {}, {}, {}});
    auto v = prendi(TipoChiamata::Messaggio, testo);
    if (!v)
        return pulsanti == Pulsanti::OK ? Risposta::OK : (pulsanti == Pulsanti::SiNo ? Risposta::No : Risposta::Annulla);
    return v->risposta;
}

std::optional<QString> DialoghiScriptati::input(const QString &prompt, const QString &titolo,
                                                const QString &predefinito, std::optional<QPoint> pos)
{
    chiamate_.push_back({TipoChiamata::Input, prompt, titolo, Icona::Nessuna, Pulsanti::OK, Risposta::OK,
                         predefinito, pos, {}});
    auto v = prendi(TipoChiamata::Input, prompt);
    return v ? v->testo : std::nullopt;
}

std::optional<QString> DialoghiScriptati::apriFile(const RichiestaFile &r)
{
    // The dialog title fills both text fields, the initial folder goes in `predefinitoTesto`, and
    // the whole request is kept.
    chiamate_.push_back({TipoChiamata::ApriFile, r.titolo, r.titolo, Icona::Nessuna, Pulsanti::OK, Risposta::OK,
                         r.cartellaIniziale, {}, r});
    auto v = prendi(TipoChiamata::ApriFile, r.titolo);
    return v ? v->testo : std::nullopt;
}

std::optional<QString> DialoghiScriptati::salvaFile(const RichiestaFile &r)
{
    chiamate_.push_back({TipoChiamata::SalvaFile, r.titolo, r.titolo, Icona::Nessuna, Pulsanti::OK, Risposta::OK,
                         r.cartellaIniziale, {}, r});
    auto v = prendi(TipoChiamata::SalvaFile, r.titolo);
    return v ? v->testo : std::nullopt;
}

std::optional<QString> DialoghiScriptati::scegliCartella(const QString &titolo, const QString &etichetta,
                                                         const QString &iniziale)
{
    // For the folder chooser the label is recorded as the text, while the title is what a failure
    // message shows.
    chiamate_.push_back({TipoChiamata::Cartella, etichetta, titolo, Icona::Nessuna, Pulsanti::OK, Risposta::OK,
                         iniziale, {}, {}});
    auto v = prendi(TipoChiamata::Cartella, titolo);
    return v ? v->testo : std::nullopt;
}

} // namespace mb13::test
