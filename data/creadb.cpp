// Builds the files that the program expects to find in its folder on the
// first start:
//   mb13_creadb database <schema.sql> <name> <output>   the named database of the schema
//   mb13_creadb opzioni <output> <systems folder>        the options file with its design values
// An existing output is never replaced: it holds the user's archive or settings.

#include "filetesto.h"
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
    QString motivo;
    const auto dati = leggiFile(schemaFile, &motivo);
    if (!dati)
        return errore(schemaFile + QStringLiteral(": ") + motivo);
    const auto sql = sezioneSchema(QString::fromUtf8(*dati), nome);
    if (!sql)
        return errore(schemaFile + QStringLiteral(": nessuna sezione per ") + nome);
    const QString e = creaDatabase(uscita, *sql);
    return e.isEmpty() ? 0 : errore(uscita + QStringLiteral(": ") + e);
}

int creaOpzioni(const QString &uscita, const QString &cartellaSistemi)
{
    if (QFileInfo::exists(uscita))
        return errore(uscita + QStringLiteral(": il file esiste già"));
    // The options dialog's design values: systems folder, column price,
    // default shares, the two statistics defaults (one blank each), the
    // reserved option, properties after open.
    const QString cartella = QDir::cleanPath(QDir(cartellaSistemi).absolutePath());
    ScrittoreDati s;
    for (const QString &v : {cartella, QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral(" "),
                             QStringLiteral(" "), QString(), QStringLiteral("N")})
        s.testo(v);
    const EsitoFile esito = salvaFileAtomico(uscita, s.dati());
    return esito.ok ? 0 : errore(uscita + QStringLiteral(": ") + esito.errore);
}

} // namespace

int main(int argc, char **argv)
{
    const QString modo = argc > 1 ? QFile::decodeName(argv[1]) : QString();
    if (modo == QLatin1String("database") && argc == 5)
        return creaDatabaseDaSchema(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]), QFile::decodeName(argv[4]));
    if (modo == QLatin1String("opzioni") && argc == 4)
        return creaOpzioni(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]));
    std::fprintf(stderr, "uso: mb13_creadb database <schema.sql> <nome> <file>\n"
                         "     mb13_creadb opzioni <file> <cartella dei sistemi>\n");
    return 2;
}
