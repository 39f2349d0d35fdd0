#pragma once
// A set of files that belong together (a system's ".pro", ".cnd", ".cln" and
// ".ntg") replaced as one unit: whatever stops a save, a crash or a file that
// may not be replaced, the set is afterwards either wholly old or wholly new.
//
// Each new file is written beside its old one first ("X.pro.~mb13-nuovo",
// under the program's mark, kMarcaLavoro). Once all of them are on disk, a
// record ("NOME.salvataggio") lists them: from then on the save is due and is
// completed by whoever finds the record, even after a crash. Each old file is
// set aside ("X.pro.~mb13-vecchio") before the new one takes its name, so
// that a rename refused half way can put every old file back; the record
// then says so, and a crash during that return is completed the same way.
// Without a record, new files left lying around are from a save that never
// became due, and old ones from a save completed but for its last clean-up:
// both are removed. Only names with the mark are: a user's "X.pro.vecchio"
// is the user's.

#include "esito.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace mb13 {

// The file operations a set save needs, so that tests can make one of them
// fail or stop the program at any chosen moment. A failure's message is the
// reason alone; the set save names the file of the set it concerns.
class OperazioniFile {
public:
    virtual ~OperazioniFile() = default;
    // Removes what stands at the path, creates the file there exclusively,
    // writes it whole and forces it to disk.
    virtual Esito scrivi(const QString &percorso, const QByteArray &dati);
    // Gives `da` the name `a`, replacing `a` in one step.
    virtual Esito rinomina(const QString &da, const QString &a);
    // Removes a file; a file that is not there is no failure.
    virtual Esito elimina(const QString &percorso);
    virtual bool esiste(const QString &percorso);
    // Forces a folder's entries to disk.
    virtual void sincronizzaCartella(const QString &cartella);
};
OperazioniFile &operazioniFileReali();

struct FileDellInsieme {
    QString percorso;
    QByteArray dati;
};

// Replaces the files of `files` as one unit; `registro` is the record's path,
// in the same folder. Any earlier save left due is completed first; `altri`
// are the files of the set that this save does not write, which that record
// may name too. On failure the old files are all in place again and the
// message names the file and the reason; a failure of the record or of a
// working copy in the way is told as the set's main file, the last of
// `files` (and of `possibili` below), with the file that failed.
Esito scriviInsieme(const QString &registro, const std::vector<FileDellInsieme> &files,
                    OperazioniFile &op = operazioniFileReali(), const std::vector<QString> &altri = {});

// Completes or takes back a save left by a crash: with a record, the set
// becomes wholly new (or wholly old, when the save was being taken back);
// without one, what a save of the files `possibili` (final paths) left
// beside them under the program's mark is removed, and nothing else. A
// record of the version before, whose working copies had no mark, is
// completed with those. A record that names any file but those of
// `possibili` (or their working copies) is void: it is removed, the message
// says so, and no other file is touched.
Esito completaInsieme(const QString &registro, const std::vector<QString> &possibili,
                      OperazioniFile &op = operazioniFileReali());

// The names a set save gives to the files it is working on.
QString percorsoNuovo(const QString &percorso);
QString percorsoVecchio(const QString &percorso);

} // namespace mb13
