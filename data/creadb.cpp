// Builds the files that the program expects to find in its folder on the
// first start:
//   mb13_creadb database <schema.sql> <name> <output>   the named database of the schema
//   mb13_creadb opzioni <output>                         the options file with its design values
// An existing output is never replaced: it holds the user's archive or settings.

#include "filetesto.h"
#include "modulo1.h"
#include "opzioni.h"
#include "schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

using namespace mb13;

namespace {

int errore(const QString &testo)
{
    std::fprintf(stderr, "mb13_creadb: %s\n", testo.toLocal8Bit().constData());
    return 1;
}

int creaDatabaseDaSchema(const QString &schemaFile, const QString &nome, const QString &uscita)
{
    const auto dati = leggiFile(schemaFile);
    if (!dati)
        return errore(dati.esito().messaggio());
    const auto sql = sezioneSchema(QString::fromUtf8(*dati), nome);
    if (!sql)
        return errore(schemaFile + QStringLiteral(": nessuna sezione per ") + nome);
    const Esito e = creaDatabase(uscita, *sql);
    return e ? 0 : errore(uscita + QStringLiteral(": ") + e.messaggio());
}

int creaOpzioni(const QString &uscita)
{
    if (QFileInfo::exists(uscita))
        return errore(uscita + QStringLiteral(": il file esiste già"));
    // The options dialog's design values, written as the program writes them:
    // the systems folder "Sistemi" relative to the program folder, so that it
    // stays beside the executable wherever the folder is moved.
    const QFileInfo file(uscita);
    m1().CartellaApp = file.absolutePath();
    m1().FileOpzioni = file.absoluteFilePath();
    const Esito esito = SalvaOpzioni(opzioniPredefinite());
    return esito ? 0 : errore(esito.messaggio());
}

} // namespace

int main(int argc, char **argv)
{
    const QString modo = argc > 1 ? QFile::decodeName(argv[1]) : QString();
    if (modo == QLatin1String("database") && argc == 5)
        return creaDatabaseDaSchema(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]), QFile::decodeName(argv[4]));
    if (modo == QLatin1String("opzioni") && argc == 3)
        return creaOpzioni(QFile::decodeName(argv[2]));
    std::fprintf(stderr, "uso: mb13_creadb database <schema.sql> <nome> <file>\n"
                         "     mb13_creadb opzioni <file>\n");
    return 2;
}
