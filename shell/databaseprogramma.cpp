#include "databaseprogramma.h"

#include <QDir>

namespace mb13 {

namespace {

struct Coppia {
    const char *nome;
    const char *temp;
};

constexpr Coppia kDatabase[] = {
    {"ColVin13.mdb", "ColVinTEMP.mdb"},
    {"Export.mdb", "ExportTEMP.mdb"},
    {"Ridotto.mdb", "RidottoTEMP.mdb"},
    {"Accorpa.mdb", "AccorpaTEMP.mdb"},
};

} // namespace

std::vector<EsitoDatabase> ControllaDatabase(const QString &cartellaApp)
{
    const QDir cartella(cartellaApp);
    std::vector<EsitoDatabase> esiti;
    for (const Coppia &c : kDatabase) {
        EsitoDatabase e;
        e.nome = QString::fromLatin1(c.nome);
        e.percorso = cartella.filePath(e.nome);
        e.esito = compattaDatabase(e.percorso, cartella.filePath(QString::fromLatin1(c.temp)));
        const bool mancante = e.esito.stato == EsitoCompattazione::Mancante;
        esiti.push_back(std::move(e));
        if (mancante)
            break;
    }
    return esiti;
}

QString messaggioDatabaseMancante(const QString &percorso)
{
    return QStringLiteral("Impossibile trovare il database ") + QDir::toNativeSeparators(percorso)
        + QStringLiteral(". Il programma verrà chiuso.");
}

QString messaggioCompattazioneFallita(const QString &percorso, const QString &errore)
{
    return QStringLiteral("Impossibile compattare il database ") + QDir::toNativeSeparators(percorso)
        + QStringLiteral(" (") + errore + QStringLiteral("). Il database è stato lasciato com'era.");
}

std::optional<AvvisoDatabase> avvisoDatabase(const EsitoDatabase &e)
{
    switch (e.esito.stato) {
    case EsitoCompattazione::Compattato:
        return std::nullopt;
    case EsitoCompattazione::Mancante:
        return AvvisoDatabase{messaggioDatabaseMancante(e.percorso), Icona::Critica, true};
    case EsitoCompattazione::Fallito:
        break;
    }
    return AvvisoDatabase{messaggioCompattazioneFallita(e.percorso, e.esito.errore), Icona::Esclamazione, false};
}

} // namespace mb13
