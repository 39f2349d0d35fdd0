#pragma once
// The file set of a system in the systems folder (option 1): ".pro", ".cnd",
// ".cln", ".ntg", all named after the system.

#include "esito.h"
#include "insiemefile.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <optional>

namespace mb13 {

// Writes the set of the current system into option 1's folder, as one unit:
// on failure the old set is whole and the message names the file.
Esito scriviSistema(OperazioniFile &op = operazioniFileReali());
// The save of the commands: scriviSistema, then the mark and the caption. On
// failure the system stays marked as modified and the failure comes back, so
// that the caller tells it and stops.
Esito SalvaPronostico();

// What an open, or the taking of a name chosen for a save, did. Not `fatto`:
// refused, `esito` says why, and the current system and its folder are as
// they were. `fatto`: done; `cartellaCambiata` when option 1 now names the
// chosen file's folder, which the user is told first; `esito` then a failure
// that did not undo the rest: the folder that the options file cannot hold
// (the systems folder stays), or the options file not rewritten.
struct EsitoScelta {
    bool fatto = false;
    bool cartellaCambiata = false;
    Esito esito;
};

// The name and folder of the file chosen in the save-as dialog: sets
// NomeSistema and, when the folder differs, option 1; writes no system file.
// Refused when the file gives no name a system may have, or when its folder
// would be taken as the systems folder and cannot be.
EsitoScelta adottaNomeScelto(const QString &percorsoPro);

// The open of the file `percorsoPro` that the user chose: reads and checks
// the whole set, and only then replaces the current system. Refused with the
// message that names the file; the current system is then untouched.
EsitoScelta apriSistema(const QString &percorsoPro);

// The file of the system `nome` with the given extension (".pro"...) in
// `cartella`; an existing file whose extension differs only in letter case
// is that file.
QString percorsoFileSistema(const QString &cartella, const QString &nome, const char *estensione);
// The same for several files of one folder: the folder is listed once at
// most, however many files are looked for.
class CartellaSistema {
public:
    explicit CartellaSistema(const QString &cartella) : dir_(cartella) {}
    QString file(const QString &nome, const char *estensione);

private:
    QDir dir_;
    std::optional<QStringList> elenco_;
};

// Completes a save of the system `nome` that a crash left due, or removes
// what a save that never became due left behind.
Esito completaSalvataggio(const QString &cartella, const QString &nome);
// The same for every system of the folder (at start-up, in the systems folder).
Esito completaSalvataggi(const QString &cartella);

// A system's name from the name of its ".pro" file: a trailing ".pro" in any
// letter case is dropped ("a.b.pro" -> "a.b", "x.p" -> "x.p"); the result is
// trimmed and may be empty.
QString nomeDaFilePro(const QString &nomeFile);

// Whether two paths name the same folder. Existing folders are compared by
// their canonical paths, so links and "." or ".." do not matter; letter case
// matters wherever the file system makes it matter.
bool stessaCartella(const QString &a, const QString &b);

} // namespace mb13
