#include "databaseprogramma.h"

#include "colonnevincenti.h"

#include <QDir>
#include <QFileInfo>

namespace mb13 {

namespace {

struct DatabaseProgramma {
    const char *nome;
    const char *temp;
    const char *tabella;
    bool archivio = false; // gets the archive's index when it lacks it
};

constexpr DatabaseProgramma kDatabase[] = {
    {"ColVin13.mdb", "ColVinTEMP.mdb", "ColonneVincenti", true},
    {"Export.mdb", "ExportTEMP.mdb", "ColonneVincenti"},
    {"Ridotto.mdb", "RidottoTEMP.mdb", "Colonne"},
    {"Accorpa.mdb", "AccorpaTEMP.mdb", "Colonne"},
};

} // namespace

Risultato<std::vector<Esito>> ControllaDatabase(const QString &cartellaApp)
{
    const QDir cartella(cartellaApp);
    std::vector<Esito> avvisi;
    for (const DatabaseProgramma &d : kDatabase) {
        const QString percorso = cartella.filePath(QString::fromLatin1(d.nome));
        if (!QFileInfo::exists(percorso)) {
            return Esito::fallito(messaggioDatabase(QStringLiteral("trovare"), percorso, QString(),
                                                    QStringLiteral("Il programma verrà chiuso.")));
        }
        // A file without its table (an empty file, say) is not compacted:
        // that would only give it the look of a sound database.
        if (Esito e = verificaTabella(percorso, QString::fromLatin1(d.tabella)); !e) {
            avvisi.push_back(e);
            continue;
        }
        // Before the copy, so that the copy has it too. A file that cannot
        // take it is still compacted and read.
        if (d.archivio)
            (void)indicizzaArchivio(percorso);
        if (Esito e = compattaDatabase(percorso, cartella.filePath(QString::fromLatin1(d.temp))); !e)
            avvisi.push_back(e);
    }
    return avvisi;
}

Esito databasePronto(const QString &cartellaApp, const QString &nome)
{
    for (const DatabaseProgramma &d : kDatabase) {
        if (nome == QLatin1String(d.nome))
            return verificaTabella(QDir(cartellaApp).filePath(nome), QString::fromLatin1(d.tabella));
    }
    return Esito::fallito(messaggioDatabase(QStringLiteral("trovare"), nome, QString()));
}

} // namespace mb13
