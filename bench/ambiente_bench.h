#pragma once
// What the benchmarks share: a program folder of their own, dialogs that must
// never be called, every column of the largest system, and its databases.

#include "colonnevincenti.h"
#include "database.h"
#include "dialoghi.h"
#include "espansione.h"
#include "filetesto.h"
#include "modulo1.h"
#include "schema.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <ctime>
#include <malloc.h>

namespace mb13::bench {

// No measured procedure may ask anything: any call is a fault of the set-up.
class DialoghiMuti : public Dialoghi {
public:
    bool chiamato = false;
    Risposta messaggio(const QString &, const QString &, Icona, Pulsanti, Risposta) override
    {
        chiamato = true;
        return Risposta::OK;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &, std::optional<QPoint>) override
    {
        return chiamato = true, std::nullopt;
    }
    std::optional<QString> apriFile(const RichiestaFile &) override { return chiamato = true, std::nullopt; }
    std::optional<QString> salvaFile(const RichiestaFile &) override { return chiamato = true, std::nullopt; }
    std::optional<QString> scegliCartella(const QString &, const QString &, const QString &) override
    {
        return chiamato = true, std::nullopt;
    }
};

inline const QTemporaryDir &cartella()
{
    static QTemporaryDir d;
    return d;
}

// A new system named `nome` in the benchmarks' folder, as after "&Nuovo".
inline void nuovoSistema(const QString &nome)
{
    reimpostaModulo1();
    Modulo1 &m = m1();
    m.oggi = [] { return QDate(2026, 3, 1); };
    m.nomeStampante = [] { return QStringLiteral("Stampante"); };
    m.CartellaApp = cartella().path();
    m.Opzioni[1] = cartella().path();
    m.Opzioni[2] = QStringLiteral("0.5");
    m.Opzioni[3] = QStringLiteral("1");
    AzzeraPronostico();
    m.NomeSistema = nome;
}

// All 3^13 columns, the last match varying fastest.
inline void tutteLeColonne(Colonne &c)
{
    static const char segni[3] = {'1', 'X', '2'};
    c.ridimensiona(kMaxColonne);
    for (std::int32_t k = 0; k < kMaxColonne; ++k) {
        std::int32_t resto = k;
        char *col = c.colonna(k + 1);
        for (int i = 12; i >= 0; --i, resto /= 3)
            col[i] = segni[resto % 3];
    }
}

// The integral columns of `segni`, in the order of their generation (the
// order an open checks).
inline void colonneIntegrali(const std::array<QByteArray, kSegniColonna> &segni, Colonne &c)
{
    EspansionePronostico e(segni);
    c.ridimensiona(e.colonne());
    if (e.colonne() < 1)
        return;
    std::memcpy(c.colonna(1), e.prima(), kSegniColonna);
    for (std::int32_t k = 2; k <= e.colonne(); ++k) {
        std::memcpy(c.colonna(k), c.colonna(k - 1), kSegniColonna);
        e.avanza(c.colonna(k));
    }
}

// A new system holding every column of 3^13 as its integral system.
inline void sistemaMassimo()
{
    nuovoSistema(QStringLiteral("Massimo"));
    tutteLeColonne(m1().ColInt);
}

// The work database `nome` ("Ridotto.mdb", "Accorpa.mdb") in the benchmarks'
// folder, created from the shipped schema once.
inline bool databaseDiLavoro(const QString &nome)
{
    const QString percorso = QDir(cartella().path()).filePath(nome);
    if (QFileInfo::exists(percorso))
        return true;
    const auto testo = leggiFile(QDir(QStringLiteral(MB13_DATA_DIR)).filePath(QStringLiteral("schema.sql")));
    if (!testo)
        return false;
    const auto sezione = sezioneSchema(QString::fromUtf8(*testo), nome);
    return sezione && creaDatabase(percorso, *sezione).ok();
}

// A fresh archive "ColVin13.mdb" of `n` records in the benchmarks' folder,
// several seasons of 40 contests, every kind of Serie and some incomplete
// columns; false when it could not be made.
inline bool archivioDiProva(const QString &percorso, int n)
{
    QFile::remove(percorso);
    if (!databaseDiLavoro(QFileInfo(percorso).fileName()))
        return false;
    Database db;
    if (!db.apri(percorso))
        return false;
    Transazione t(db);
    Istruzione ins(db, sqlInserimentoColonneVincenti());
    static const char *const serie[] = {"A__", "ABC", "BOC", "VAR", "IND"};
    char colonna[14] = "1X21X21X21X21";
    for (int i = 0; i < n; ++i) {
        colonna[i % 13] = "1X2-"[i % 4];
        legaRecord(ins, recordArchivio(QStringLiteral("%1-%2").arg(1950 + i / 40).arg(1951 + i / 40),
                                       QString::number(i % 40 + 1), colonna, QString::fromLatin1(serie[i % 5]),
                                       i % 3 ? QStringLiteral("Si") : QStringLiteral("No")));
        if (!ins.esegui())
            return false;
    }
    return t.conferma();
}

// The processor time this thread has spent, in milliseconds.
inline double tempoThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The process's peak resident memory is measured from here on (Linux). The
// memory the allocator keeps free is given back first, so that a job cannot
// hide what it takes in memory that earlier work left resident.
inline void azzeraPicco()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// A field of /proc/self/status in kB ("VmHWM", "VmRSS"); 0 where there is none.
inline double statoMemoriaKB(const char *campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray chiave = QByteArray(campo) + ':';
    for (const QByteArray &riga : f.readAll().split('\n')) {
        if (riga.startsWith(chiave))
            return riga.mid(chiave.size()).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

// The peak memory of one job beyond what the process held before it, not
// the process's own peak (which counts every earlier benchmark): made just
// before the job, read just after it.
class PiccoProprio {
public:
    PiccoProprio()
    {
        azzeraPicco();
        primaKB_ = statoMemoriaKB("VmRSS");
    }
    double mb() const { return (statoMemoriaKB("VmHWM") - primaKB_) / 1024; }

private:
    double primaKB_ = 0;
};

// The peak of one more run of `corpo`, made after the timed ones so that
// giving the allocator's free memory back before it does not slow them; a
// negative number when the run failed.
template <class Corpo>
double piccoProprio(Corpo corpo)
{
    const PiccoProprio misura;
    return corpo() ? misura.mb() : -1;
}

} // namespace mb13::bench
