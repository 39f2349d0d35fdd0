#include "filesistema.h"

#include "barrastato.h"
#include "modulo1.h"
#include "nomi.h"
#include "opzioni.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace mb13 {

namespace {

const QString kFiltroPronostici = QStringLiteral("Tutti i file (*.*)|*.*|Pronostico (*.pro)|*.pro|");
const QString kCartellaCambiata = QStringLiteral("La cartella dei Sistemi è stata cambiata");
// The platform's own wording for a missing file, kept as users know it.
const QString kFileNonTrovato = QStringLiteral("Impossibile trovare il File ! (53)  ");

constexpr int kRecordPartite = 17;
constexpr int kValoriCondizioni = 50;

QString nativo(const QString &p)
{
    return QDir::toNativeSeparators(p);
}

} // namespace

// The extension is matched without regard to letter case, the name exactly:
// a set chosen as "NOME.PRO" is read and replaced under the names it already
// has, so that a save does not leave a second, stale file beside it.
QString percorsoFileSistema(const QString &cartella, const QString &nome, const char *estensione)
{
    const QDir dir(cartella);
    const QString esatto = nome + QLatin1String(estensione);
    if (dir.exists(esatto))
        return dir.filePath(esatto);
    for (const QString &f : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (f.size() == esatto.size() && f.startsWith(nome) &&
            QStringView(f).sliced(nome.size()).compare(QLatin1String(estensione), Qt::CaseInsensitive) == 0)
            return dir.filePath(f);
    }
    return dir.filePath(esatto);
}

namespace {

RichiestaFile richiestaPronostico(const QString &nomeIniziale)
{
    RichiestaFile r;
    r.cartellaIniziale = m1().Opzioni[1];
    r.nomeIniziale = nomeIniziale;
    r.filtro = kFiltroPronostici;
    r.filtroScelto = 2;
    r.estensione = QStringLiteral("pro");
    return r;
}

bool senzaPronostico(const TestoFisso<33> &partita)
{
    return partita.parte(31, 3).trimmed().isEmpty();
}

// A system opened from, or saved to, another folder makes that folder the
// systems folder from then on.
void adottaCartella(Dialoghi &d, const QString &cartella)
{
    Modulo1 &m = m1();
    if (stessaCartella(cartella, m.Opzioni[1]))
        return;
    m.Opzioni[1] = nativo(cartella);
    d.messaggio(kCartellaCambiata, kTitoloApp, Icona::Informazione);
    const EsitoFile e = SalvaOpzioni();
    if (!e.ok)
        d.messaggio(e.errore, kTitoloApp, Icona::Critica); // already names the file
}

// ---- Saving ---------------------------------------------------------------

struct FileDaScrivere {
    QString percorso;
    QByteArray dati;
};

void scriviColonne(ScrittoreDati &w, const Colonne &colonne, std::int32_t n)
{
    w.riservaRighe(n, kSegniColonna + 2);
    for (std::int32_t i = 1; i <= n; ++i)
        w.testoAscii(colonne.colonna(i), kSegniColonna);
}

// Every file goes to a temporary file of its own first, and the old files are
// replaced only once all the new ones are complete: a failure half-way (a full
// disk while writing the columns) must leave the old set whole rather than a
// new ".pro" beside old columns. On failure: the file and the reason.
std::optional<std::pair<QString, QString>> scriviInsieme(const std::vector<FileDaScrivere> &files)
{
    std::vector<std::unique_ptr<QSaveFile>> aperti;
    aperti.reserve(files.size());
    for (const FileDaScrivere &f : files) {
        auto s = std::make_unique<QSaveFile>(f.percorso);
        if (!s->open(QIODevice::WriteOnly))
            return std::make_pair(f.percorso, s->errorString());
        if (s->write(f.dati) != f.dati.size())
            return std::make_pair(f.percorso, s->errorString());
        // QSaveFile buffers: a full disk must show here, before any file of
        // the set has been replaced.
        if (!s->flush())
            return std::make_pair(f.percorso, s->errorString());
        aperti.push_back(std::move(s));
    }
    for (std::size_t i = 0; i < aperti.size(); ++i) {
        if (!aperti[i]->commit())
            return std::make_pair(files[i].percorso, aperti[i]->errorString());
    }
    return std::nullopt;
}

// ---- Opening --------------------------------------------------------------

// The set as read from the files, before it replaces the current system.
struct SistemaLetto {
    std::array<TestoFisso<33>, kRecordPartite> partite;
    std::array<Valore, kValoriCondizioni> condizioni;
    std::int32_t numColRid = 0;
    std::int32_t numColInt = 0;
    std::uint8_t quote = 0;
    Colonne colRid;
    Colonne colInt;
};

// Signs allowed at each match by the forecast, as a lookup by byte.
using SegniAmmessi = std::array<std::array<bool, 256>, kSegniColonna>;

QString nonValido(const QString &percorso, const QString &motivo)
{
    return QStringLiteral("Il file ") + nativo(percorso) + QStringLiteral(" non è valido: ") + motivo
        + QLatin1Char('.');
}

std::optional<QByteArray> leggiTutto(const QString &percorso, QString &errore)
{
    if (!QFileInfo::exists(percorso)) {
        // The message of old, followed by the file it could not find.
        errore = kFileNonTrovato + nativo(percorso);
        return std::nullopt;
    }
    QString motivo;
    auto dati = leggiFile(percorso, &motivo);
    if (!dati) {
        errore = QStringLiteral("Impossibile leggere il file ") + nativo(percorso) + QStringLiteral(" (") + motivo
            + QLatin1Char(')');
    }
    return dati;
}

// A count kept in a match record as a number text; a blank record is 0.
std::optional<qint64> conteggio(const TestoFisso<33> &record)
{
    const QString t = record.testo().trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

// The columns that the forecast of the 13 match records expands to (0 for 13
// fixed signs and for no forecast at all), and the signs allowed at each
// match. A forecast the forecast window could not have confirmed gives the
// number of the first wrong match as `partitaErrata`.
qint64 colonneDelPronostico(const SistemaLetto &s, SegniAmmessi &ammessi, int &partitaErrata)
{
    for (auto &a : ammessi)
        a.fill(false);
    int vuote = 0;
    int primaVuota = 0;
    qint64 n = 1;
    for (int i = 1; i <= 13; ++i) {
        const QString f = s.partite[i].parte(31, 3).trimmed();
        if (f.isEmpty()) {
            if (++vuote == 1)
                primaVuota = i;
            continue;
        }
        auto &a = ammessi[i - 1];
        for (QChar c : f) {
            const char16_t u = c.unicode();
            if (u > 0x7F || !segnoValido(char(u)) || a[u]) {
                partitaErrata = i;
                return -1;
            }
            a[u] = true;
        }
        n *= f.size();
    }
    if (vuote == 13)
        return 0;
    if (vuote > 0) {
        partitaErrata = primaVuota;
        return -1;
    }
    return n == 1 ? 0 : n;
}

bool leggiColonne(QByteArray dati, const QString &percorso, std::int32_t n, const SegniAmmessi &ammessi,
                  Colonne &colonne, QString &errore)
{
    LettoreDati l(std::move(dati));
    colonne.ridimensiona(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto v = l.prossimoGrezzo();
        if (!v) {
            errore = nonValido(percorso, QStringLiteral("contiene %1 colonne invece di %2").arg(i - 1).arg(n));
            return false;
        }
        bool buona = v->size() == kSegniColonna;
        for (int k = 0; buona && k < kSegniColonna; ++k)
            buona = ammessi[k][static_cast<unsigned char>((*v)[k])];
        if (!buona) {
            errore = nonValido(percorso, QStringLiteral("la colonna %1 non è valida").arg(i));
            return false;
        }
        std::memcpy(colonne.colonna(i), v->data(), kSegniColonna);
    }
    return true;
}

// Reads and checks the whole set into `s`; on failure the message to show.
bool leggiSistema(const QString &cartella, const QString &nome, const QString &percorsoPro, SistemaLetto &s,
                  QString &errore)
{
    {
        auto dati = leggiTutto(percorsoPro, errore);
        if (!dati)
            return false;
        LettoreDati l(std::move(*dati));
        for (int k = 0; k < kRecordPartite; ++k) {
            const auto v = l.prossimo();
            if (!v) {
                errore = nonValido(percorsoPro, QStringLiteral("contiene meno di %1 valori").arg(kRecordPartite));
                return false;
            }
            if (!v->isTesto()) {
                errore = nonValido(percorsoPro, QStringLiteral("la riga %1 non è un testo").arg(k + 1));
                return false;
            }
            s.partite[k] = v->testo();
        }
    }
    const auto rid = conteggio(s.partite[0]);
    if (!rid || *rid < 0 || *rid > kMaxColonne) {
        errore = nonValido(percorsoPro, QStringLiteral("il numero delle colonne ridotte (riga 1) non è valido"));
        return false;
    }
    const auto intg = conteggio(s.partite[14]);
    if (!intg || *intg < 0 || *intg > kMaxColonne) {
        errore = nonValido(percorsoPro, QStringLiteral("il numero delle colonne integrali (riga 15) non è valido"));
        return false;
    }
    SegniAmmessi ammessi;
    int partitaErrata = 0;
    const qint64 attese = colonneDelPronostico(s, ammessi, partitaErrata);
    if (attese < 0) {
        errore = nonValido(percorsoPro, QStringLiteral("il pronostico della partita %1 non è valido").arg(partitaErrata));
        return false;
    }
    if (*intg != attese) {
        errore = nonValido(percorsoPro, QStringLiteral("le colonne integrali sono %1 ma il pronostico ne dà %2")
                                            .arg(*intg)
                                            .arg(attese));
        return false;
    }
    if (*rid > *intg) {
        errore = nonValido(percorsoPro, QStringLiteral("le colonne ridotte (%1) sono più delle colonne integrali (%2)")
                                            .arg(*rid)
                                            .arg(*intg));
        return false;
    }
    s.numColRid = std::int32_t(*rid);
    s.numColInt = std::int32_t(*intg);

    const QString percorsoCnd = percorsoFileSistema(cartella, nome, ".cnd");
    {
        auto dati = leggiTutto(percorsoCnd, errore);
        if (!dati)
            return false;
        LettoreDati l(std::move(*dati));
        for (int k = 0; k < kValoriCondizioni; ++k) {
            const auto v = l.prossimo();
            if (!v) {
                errore = nonValido(percorsoCnd, QStringLiteral("contiene meno di %1 valori").arg(kValoriCondizioni));
                return false;
            }
            if (v->isNumero() && !std::isfinite(v->numero())) {
                errore = nonValido(percorsoCnd, QStringLiteral("la riga %1 non contiene un numero").arg(k + 1));
                return false;
            }
            s.condizioni[k] = *v;
        }
    }
    const Valore &quote = s.condizioni[0];
    if (!quote.isNumero() || quote.numero() != std::floor(quote.numero()) || quote.numero() < 1
        || quote.numero() > 255) {
        errore = nonValido(percorsoCnd,
                           QStringLiteral("il numero delle quote (riga 1) deve essere un numero intero da 1 a 255"));
        return false;
    }
    s.quote = std::uint8_t(quote.numero());

    if (s.numColRid >= 1) {
        const QString p = percorsoFileSistema(cartella, nome, ".cln");
        auto dati = leggiTutto(p, errore);
        if (!dati || !leggiColonne(std::move(*dati), p, s.numColRid, ammessi, s.colRid, errore))
            return false;
    }
    if (s.numColInt > 0) {
        const QString p = percorsoFileSistema(cartella, nome, ".ntg");
        auto dati = leggiTutto(p, errore);
        if (!dati || !leggiColonne(std::move(*dati), p, s.numColInt, ammessi, s.colInt, errore))
            return false;
    }
    return true;
}

// The set has been read and checked: it replaces the current system.
void adottaSistema(Dialoghi &d, SistemaLetto &s, const QString &nome, const QString &cartella)
{
    AzzeraPronostico();
    Modulo1 &m = m1();
    m.Partite = s.partite;
    m.NumColRid = s.numColRid;
    m.NumColInt = s.numColInt;
    m.Abilitazioni = s.partite[15].testo().trimmed();
    m.NumConcorso = s.partite[16].parte(1, 2);
    m.DataConcorso = s.partite[16].parte(3, 10);
    const QString &abil = m.Abilitazioni.testo();
    for (int k = 0; k < 7; ++k)
        m.ui.caselleAbilita[std::size_t(k)] = abil[k] == QLatin1Char('1');
    m.Condizioni = s.condizioni;
    m.Quote = s.quote;
    m.ColRid = std::move(s.colRid);
    m.ColInt = std::move(s.colInt);

    m.NomeSistema = nome;
    adottaCartella(d, cartella);

    EsitoApertura esito;
    esito.partiteVuote = m.Partite[1].testo().trimmed().isEmpty() && m.Partite[13].testo().trimmed().isEmpty();
    esito.integrale = m.NumColInt > 0;
    esito.ridotto = m.NumColRid > 0;
    m.ui.comandi.applicaApertura(esito);
    if (m.NumColInt > 0)
        m.ui.proCondVisibile = true;
    ++m.ui.riposizionaAbilita;

    ContaSegni();
    ContaFissiDoppieTriple();
    AggiornaBarraStato();
    AggiornaBarraStatoRid();
    // Without reduced columns the status-bar update leaves the shares caption
    // alone, and it would still show the default number of shares.
    m.ui.comandi.setTestoQuote(m.Quote);
    aggiornaDidascalia();
}

} // namespace

QString nomeDaFilePro(const QString &nomeFile)
{
    QString n = nomeFile.trimmed();
    if (n.endsWith(QLatin1String(".pro"), Qt::CaseInsensitive))
        n.chop(4);
    return n.trimmed();
}

bool stessaCartella(const QString &a, const QString &b)
{
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty())
        return false;
    const auto forma = [](const QString &p) {
        const QFileInfo fi(p);
        const QString c = fi.canonicalFilePath();
        return c.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : c;
    };
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    return forma(a).compare(forma(b), cs) == 0;
}

bool SalvaPronostico(Dialoghi &d)
{
    Modulo1 &m = m1();
    if (!nomeSistemaValido(m.NomeSistema)) {
        d.messaggio(kNomeNonValido, kTitoloApp, Icona::Esclamazione);
        return false;
    }
    m.Partite[0] = testoNumero(m.NumColRid);
    m.Partite[14] = testoNumero(m.NumColInt);
    m.Partite[15] = m.Abilitazioni.testo();
    m.Partite[16] = m.NumConcorso.testo() + m.DataConcorso.testo();
    m.Condizioni[0] = Valore(int(m.Quote));

    const QString cartella = m.Opzioni[1];
    const QString &nome = m.NomeSistema;
    std::vector<FileDaScrivere> files;

    ScrittoreDati cnd;
    for (const Valore &v : m.Condizioni)
        cnd.valore(v);
    files.push_back({percorsoFileSistema(cartella, nome, ".cnd"), cnd.dati()});

    // What is on screen is not on disk under this name: the user stays warned.
    auto fallito = [&d](const QString &percorso, const QString &motivo) {
        d.messaggio(QStringLiteral("Impossibile salvare il file ") + nativo(percorso) + QStringLiteral(" (") + motivo
                        + QLatin1Char(')'),
                    kTitoloApp, Icona::Critica);
        segnaModificato();
        return false;
    };
    auto colonne = [&](const char *ext, const Colonne &c, std::int32_t n, const char *quali) {
        const QString p = percorsoFileSistema(cartella, nome, ext);
        if (c.numero() < n)
            return fallito(p, QStringLiteral("mancano colonne ") + QLatin1String(quali));
        ScrittoreDati w;
        scriviColonne(w, c, n);
        files.push_back({p, w.dati()});
        return true;
    };
    if (m.NumColRid >= 1 && !colonne(".cln", m.ColRid, m.NumColRid, "ridotte"))
        return false;
    if (!senzaPronostico(m.Partite[1]) && !colonne(".ntg", m.ColInt, m.NumColInt, "integrali"))
        return false;

    // The ".pro" goes last: its counts decide what an open reads.
    ScrittoreDati pro;
    for (const auto &r : m.Partite)
        pro.testo(r.testo());
    files.push_back({percorsoFileSistema(cartella, nome, ".pro"), pro.dati()});

    if (const auto errore = scriviInsieme(files))
        return fallito(errore->first, errore->second);
    m.Modificato = 0;
    aggiornaDidascalia();
    return true;
}

bool SalvaConNome(Dialoghi &d)
{
    Modulo1 &m = m1();
    const auto scelto = d.salvaFile(richiestaPronostico(m.NomeSistema + QStringLiteral(".pro")));
    if (!scelto)
        return false;
    const QFileInfo fi(scelto->trimmed());
    const QString nome = nomeDaFilePro(fi.fileName());
    if (!nomeSistemaValido(nome)) {
        d.messaggio(kNomeNonValido, kTitoloApp, Icona::Esclamazione);
        return false;
    }
    m.NomeSistema = nome;
    adottaCartella(d, fi.absolutePath());
    return true;
}

bool ApriPronostico(Dialoghi &d)
{
    const auto scelto = d.apriFile(richiestaPronostico(QStringLiteral("*.pro")));
    if (!scelto)
        return false;
    return apriSistema(d, *scelto);
}

bool apriSistema(Dialoghi &d, const QString &percorsoPro)
{
    const QFileInfo fi(percorsoPro.trimmed());
    const QString titolo = fi.fileName().trimmed();
    const QString nome = nomeDaFilePro(titolo);
    if (!nomeSistemaValido(nome)) {
        d.messaggio(kNomeNonValido, kTitoloApp, Icona::Esclamazione);
        return false;
    }
    const QString cartella = fi.absolutePath();
    // The chosen file itself is the ".pro" whatever the case of its extension;
    // a file of another extension names the system, whose ".pro" is beside it.
    const QString pro = titolo.endsWith(QLatin1String(".pro"), Qt::CaseInsensitive)
        ? fi.absoluteFilePath()
        : percorsoFileSistema(cartella, nome, ".pro");

    auto letto = std::make_unique<SistemaLetto>();
    QString errore;
    if (!leggiSistema(cartella, nome, pro, *letto, errore)) {
        d.messaggio(errore, kTitoloApp, Icona::Esclamazione);
        return false;
    }
    adottaSistema(d, *letto, nome, cartella);
    return true;
}

} // namespace mb13
