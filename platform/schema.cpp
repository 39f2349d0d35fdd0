/*
 * Picks out of a schema text the SQL under each header naming a database, and builds a new
 * database from SQL under a working name, which takes the final name only after the script is
 * committed.
 */
#include "schema.h"

#include "database.h"
#include "filetesto.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>

namespace mb13 {

namespace {

const QRegularExpression &intestazione()
{
    // The lazy capture followed by \s* drops blanks after the names; MultilineOption makes ^ and $
    // match at every line of the text.
    static const QRegularExpression re(QStringLiteral("^--\\s*database:\\s*(\\S.*?)\\s*$"),
                                       QRegularExpression::MultilineOption);
    return re;
}

// A section may create several databases of one layout: "a.mdb, b.mdb".
QStringList nomiSezione(const QRegularExpressionMatch &m)
{
    QStringList nomi = m.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &n : nomi)
        n = n.trimmed();
    return nomi;
}

} // namespace

std::optional<QString> sezioneSchema(const QString &schema, const QString &nomeDatabase)
{
    std::optional<QString> sql;
    auto it = intestazione().globalMatch(schema);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (!nomiSezione(m).contains(nomeDatabase, Qt::CaseInsensitive))
            continue;
        // A section runs from the end of its header to the next header, whatever that one names,
        // or to the end of the text; e.g. "a.mdb, b.mdb" then "b.mdb" give b.mdb both sections
        // joined by a newline.
        const qsizetype inizio = m.capturedEnd(0);
        const QRegularExpressionMatch seguente = intestazione().match(schema, inizio);
        const qsizetype fine = seguente.hasMatch() ? seguente.capturedStart(0) : schema.size();
        const QString sezione = schema.mid(inizio, fine - inizio).trimmed();
        sql = sql ? *sql + QLatin1Char('\n') + sezione : sezione;
    }
    return sql;
}

Esito creaDatabase(const QString &percorso, const QString &sql)
{
    if (QFileInfo::exists(percorso))
        return Esito::fallito(QStringLiteral("il file esiste già: ") + percorso);
    const QString temp = percorsoLavoro(percorso, QStringLiteral("nuovo"));
    // A working file left by an earlier attempt is removed first.
    QFile::remove(temp);
    QString errore;
    {
        Database db;
        if (!db.apri(temp, true)) {
            errore = db.ultimoErrore();
        } else {
            Transazione t(db);
            if (!db.esegui(sql) || !t.conferma())
                errore = db.ultimoErrore();
        }
    }
    // Only a database built without error takes the final name; any failure removes the working
    // file.
    if (errore.isEmpty()
        && std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(percorso).constData()) != 0)
        errore = motivoErrno(errno);
    if (errore.isEmpty())
        return Esito::riuscito();
    QFile::remove(temp);
    return Esito::fallito(errore);
}

} // namespace mb13
