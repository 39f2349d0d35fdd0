#pragma once
// What a piece of logic returns when it can fail: success, or the message to
// show with its icon. Logic never shows a message itself; the command or the
// window that called it shows the message (mostra) and decides what follows.
// A result that also carries a value is Risultato<T>.

#include "dialoghi.h"

#include <QString>
#include <optional>
#include <utility>

namespace mb13 {

class [[nodiscard]] Esito {
public:
    Esito() = default; // success
    static Esito riuscito() { return {}; }
    // A run-time failure (critical icon), or a refused input with another icon.
    static Esito fallito(QString messaggio, Icona icona = Icona::Critica)
    {
        Esito e;
        e.fallito_ = true;
        e.messaggio_ = std::move(messaggio);
        e.icona_ = icona;
        return e;
    }

    // A failure that the program numbers ("Errore 482 (<descrizione>)"),
    // so that a caller can tell it apart from the others.
    static Esito numerato(int numero, const QString &descrizione)
    {
        Esito e = fallito(QStringLiteral("Errore ") + QString::number(numero) + QStringLiteral(" (") + descrizione
                          + QLatin1Char(')'));
        e.numero_ = numero;
        e.descrizione_ = descrizione;
        return e;
    }

    bool ok() const { return !fallito_; }
    explicit operator bool() const { return ok(); }
    const QString &messaggio() const { return messaggio_; }
    Icona icona() const { return icona_; }
    // The number of a numbered failure, 0 for any other outcome.
    int numero() const { return numero_; }
    // What the brackets of a numbered failure say.
    const QString &descrizione() const { return descrizione_; }

private:
    bool fallito_ = false;
    QString messaggio_;
    Icona icona_ = Icona::Critica;
    int numero_ = 0;
    QString descrizione_;
};

template <class T>
class [[nodiscard]] Risultato {
public:
    Risultato(T valore) : valore_(std::move(valore)) {}
    Risultato(Esito fallimento) : esito_(std::move(fallimento)) {}

    bool ok() const { return valore_.has_value(); }
    explicit operator bool() const { return ok(); }
    const Esito &esito() const { return esito_; }
    T &operator*() { return *valore_; }
    const T &operator*() const { return *valore_; }
    T *operator->() { return &*valore_; }
    const T *operator->() const { return &*valore_; }
    T prendi() { return std::move(*valore_); }

private:
    std::optional<T> valore_;
    Esito esito_;
};

// Shows a failed result's message with its icon; nothing for a success.
// Returns whether it was a success, so that a caller can write
// `if (!mostra(d, esito, titolo)) return;`.
inline bool mostra(Dialoghi &d, const Esito &e, const QString &titolo)
{
    if (!e.ok())
        d.messaggio(e.messaggio(), titolo, e.icona());
    return e.ok();
}

} // namespace mb13
