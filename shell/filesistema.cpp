#include "filesistema.h"

#include "avviso.h"
#include "barrastato.h"
#include "espansione.h"
#include "insiemefile.h"
#include "lettorefile.h"
#include "modulo1.h"
#include "nomi.h"
#include "opzioni.h"

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <QFileInfo>
#include <QSet>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace mb13 {

namespace {

const QString kEstensioneRegistro = QStringLiteral(".salvataggio");
const char *const kEstensioni[] = {".pro", ".cnd", ".cln", ".ntg"};

constexpr int kRecordPartite = 17;
constexpr int kValoriCondizioni = 50;

// The largest file of each kind that its counts allow, so that a file far
// larger (a stray file named like a system's) is refused before it is read.
// Beyond the lines themselves: room for trailing empty lines.
constexpr qint64 kMargineFile = 4096;
constexpr qint64 kLimitePro = kRecordPartite * (33 + 4) + kMargineFile;
// A sequence text is at most 13 signs, 13 match numbers joined by "-" or 13
// flags; a number is at most 25 characters.
constexpr qint64 kLimiteCnd = kValoriCondizioni * 64 + kMargineFile;
qint64 limiteColonne(std::int32_t n)
{
    return qint64(n) * (kSegniColonna + 4) + kMargineFile;
}

QString nativo(const QString &p)
{
    return QDir::toNativeSeparators(p);
}

} // namespace

// The extension is matched without regard to letter case, the name exactly:
// a set chosen as "NOME.PRO" is read and replaced under the names it already
// has, so that a save does not leave a second, stale file beside it.
QString CartellaSistema::file(const QString &nome, const char *estensione)
{
    const QString esatto = nome + QLatin1String(estensione);
    if (esiste(dir_.filePath(esatto)))
        return dir_.filePath(esatto);
    // A folder of hundreds of systems is listed once, not once a file. Its
    // names are the file system's bytes, so that a name that is not UTF-8
    // is found too.
    if (!elenco_)
        elenco_ = fileDellaCartella(dir_.path());
    for (const QString &f : *elenco_) {
        if (f.size() == esatto.size() && f.startsWith(nome) &&
            QStringView(f).sliced(nome.size()).compare(QLatin1String(estensione), Qt::CaseInsensitive) == 0)
            return dir_.filePath(f);
    }
    return dir_.filePath(esatto);
}

QString percorsoFileSistema(const QString &cartella, const QString &nome, const char *estensione)
{
    return CartellaSistema(cartella).file(nome, estensione);
}

namespace {

bool senzaPronostico(const TestoFisso<33> &partita)
{
    return Partita(partita).segni().trimmed().isEmpty();
}

// A system opened from, or saved to, another folder makes that folder the
// systems folder from then on. A folder whose name the options file cannot
// hold (it is written in Windows-1252) would come back with "?" in it, and
// every later save would go nowhere: the systems folder then stays as it was.
// `cartellaCambiata` when option 1 now names the folder; `esito` the
// refusal, or the failure to write the options file; whether the open or the
// choice is done is the caller's to say.
EsitoScelta adottaCartella(const QString &cartella)
{
    Modulo1 &m = m1();
    if (stessaCartella(cartella, m.Opzioni[1]))
        return {};
    if (!cp1252::rappresentabile(nativo(cartella))) {
        return {false, false,
                Esito::fallito(QStringLiteral("Il nome della cartella ") + nativo(cartella)
                                   + QStringLiteral(" contiene caratteri che il file delle opzioni non può "
                                                    "registrare: la cartella dei Sistemi resta ")
                                   + nativo(m.Opzioni[1]) + QLatin1Char('.'),
                               Icona::Esclamazione)};
    }
    m.Opzioni[1] = nativo(cartella);
    return {false, true, SalvaOpzioni()};
}

QString percorsoRegistro(const QString &cartella, const QString &nome)
{
    return QDir(cartella).filePath(nome + kEstensioneRegistro);
}

// The ".pro" last, as a save writes it: the set is told by it.
std::vector<QString> fileDellInsieme(CartellaSistema &dir, const QString &nome)
{
    std::vector<QString> p;
    for (const char *ext : kEstensioni)
        p.push_back(dir.file(nome, ext));
    std::rotate(p.begin(), p.begin() + 1, p.end());
    return p;
}

// ---- Saving ---------------------------------------------------------------

void scriviColonne(ScrittoreDati &w, const Colonne &colonne, std::int32_t n)
{
    w.riservaRighe(n, kSegniColonna + 2);
    for (std::int32_t i = 1; i <= n; ++i)
        w.testoAscii(colonne.colonna(i), kSegniColonna);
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

Esito nonValido(const QString &percorso, const QString &motivo)
{
    return Esito::fallito(messaggioFile::nonValido(percorso, motivo), Icona::Esclamazione);
}

// A missing file is told apart from a damaged one: the user then looks for
// it rather than for what spoiled it.
Esito mancaOppure(const QString &percorso, const Esito &e)
{
    if (!esiste(percorso))
        return Esito::fallito(messaggioFile::nonTrovato(percorso), Icona::Esclamazione);
    return Esito::fallito(e.messaggio(), Icona::Esclamazione);
}

Risultato<std::vector<Valore>> leggiValoriSistema(const QString &percorso, int n, qint64 limite)
{
    FormatoValori f;
    f.n = n;
    f.limiteByte = limite;
    f.nienteDopo = true;
    f.grezzi = false;
    auto v = leggiValori(percorso, f);
    if (!v)
        return mancaOppure(percorso, v.esito());
    return v;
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
        const QString f = Partita(s.partite[i]).segni().trimmed();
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

// Reads `n` columns. With `espansione` they must be exactly the integral
// columns of the forecast, in their order.
Esito leggiColonne(const QString &percorso, std::int32_t n, const SegniAmmessi &ammessi,
                   EspansionePronostico *espansione, Colonne &colonne)
{
    // Parsed as it is read: a file of 1.6 million columns is never held
    // whole beside the columns made of it.
    LettoreFile l(percorso, limiteColonne(n));
    if (!l.esito())
        return mancaOppure(percorso, l.esito());
    colonne.ridimensiona(n);
    char attesa[kSegniColonna];
    if (espansione)
        std::memcpy(attesa, espansione->prima(), kSegniColonna);
    const auto segniAmmessi = [&ammessi](QByteArrayView v) {
        bool buona = v.size() == kSegniColonna;
        for (int k = 0; buona && k < kSegniColonna; ++k)
            buona = ammessi[k][static_cast<unsigned char>(v[k])];
        return buona;
    };
    for (std::int32_t i = 1; i <= n; ++i) {
        const auto v = l.prossimoGrezzo();
        if (!v && !l.esito())
            return mancaOppure(percorso, l.esito());
        if (!v)
            return nonValido(percorso, QStringLiteral("contiene %1 colonne invece di %2").arg(i - 1).arg(n));
        if (espansione) {
            // The expansion holds only allowed signs: a column equal to it
            // needs no other check.
            if (i > 1)
                espansione->avanza(attesa);
            if (v->size() != kSegniColonna || std::memcmp(attesa, v->data(), kSegniColonna) != 0) {
                if (!segniAmmessi(*v))
                    return nonValido(percorso, QStringLiteral("la colonna %1 non è valida").arg(i));
                return nonValido(
                    percorso,
                    QStringLiteral("la colonna %1 non è quella del sistema integrale del pronostico").arg(i));
            }
        } else if (!segniAmmessi(*v)) {
            return nonValido(percorso, QStringLiteral("la colonna %1 non è valida").arg(i));
        }
        std::memcpy(colonne.colonna(i), v->data(), kSegniColonna);
    }
    if (!l.finito())
        return nonValido(percorso, QStringLiteral("contiene più di %1 colonne").arg(n));
    if (!l.esito())
        return mancaOppure(percorso, l.esito());
    return {};
}

// Reads and checks the whole set into `s`.
Esito leggiSistema(const QString &cartella, const QString &nome, const QString &percorsoPro, SistemaLetto &s)
{
    {
        auto valori = leggiValoriSistema(percorsoPro, kRecordPartite, kLimitePro);
        if (!valori)
            return valori.esito();
        for (int k = 0; k < kRecordPartite; ++k) {
            const Valore &v = (*valori)[std::size_t(k)];
            if (!v.isTesto())
                return nonValido(percorsoPro, QStringLiteral("la riga %1 non è un testo").arg(k + 1));
            s.partite[k] = v.testo();
        }
    }
    const auto rid = conteggio(s.partite[0]);
    if (!rid || *rid < 0 || *rid > kMaxColonne)
        return nonValido(percorsoPro, QStringLiteral("il numero delle colonne ridotte (riga 1) non è valido"));
    const auto intg = conteggio(s.partite[14]);
    if (!intg || *intg < 0 || *intg > kMaxColonne)
        return nonValido(percorsoPro, QStringLiteral("il numero delle colonne integrali (riga 15) non è valido"));
    SegniAmmessi ammessi;
    int partitaErrata = 0;
    const qint64 attese = colonneDelPronostico(s, ammessi, partitaErrata);
    if (attese < 0)
        return nonValido(percorsoPro, QStringLiteral("il pronostico della partita %1 non è valido").arg(partitaErrata));
    if (*intg != attese) {
        return nonValido(percorsoPro,
                         QStringLiteral("le colonne integrali sono %1 ma il pronostico ne dà %2").arg(*intg).arg(attese));
    }
    if (*rid > *intg) {
        return nonValido(percorsoPro, QStringLiteral("le colonne ridotte (%1) sono più delle colonne integrali (%2)")
                                          .arg(*rid)
                                          .arg(*intg));
    }
    s.numColRid = std::int32_t(*rid);
    s.numColInt = std::int32_t(*intg);

    const QString percorsoCnd = percorsoFileSistema(cartella, nome, ".cnd");
    {
        auto valori = leggiValoriSistema(percorsoCnd, kValoriCondizioni, kLimiteCnd);
        if (!valori)
            return valori.esito();
        for (int k = 0; k < kValoriCondizioni; ++k) {
            const Valore &v = (*valori)[std::size_t(k)];
            if (v.isNumero() && !std::isfinite(v.numero()))
                return nonValido(percorsoCnd, QStringLiteral("la riga %1 non contiene un numero").arg(k + 1));
            s.condizioni[k] = v;
        }
    }
    // Shares from 0 to 255 open: a system of 0 shares is shown with a share
    // cost of 0.
    const Valore &quote = s.condizioni[0];
    if (!quote.isNumero() || quote.numero() != std::floor(quote.numero()) || quote.numero() < 0
        || quote.numero() > 255) {
        return nonValido(percorsoCnd,
                         QStringLiteral("il numero delle quote (riga 1) deve essere un numero intero da 0 a 255"));
    }
    s.quote = std::uint8_t(quote.numero());

    if (s.numColRid >= 1) {
        const QString p = percorsoFileSistema(cartella, nome, ".cln");
        if (Esito e = leggiColonne(p, s.numColRid, ammessi, nullptr, s.colRid); !e)
            return e;
    }
    if (s.numColInt > 0) {
        std::array<QByteArray, kSegniColonna> segni;
        for (int i = 1; i <= 13; ++i)
            segni[std::size_t(i - 1)] = Partita(s.partite[i]).segni().trimmed().toLatin1();
        EspansionePronostico espansione(segni);
        const QString p = percorsoFileSistema(cartella, nome, ".ntg");
        if (Esito e = leggiColonne(p, s.numColInt, ammessi, &espansione, s.colInt); !e)
            return e;
    }
    return {};
}

// The set has been read and checked: it replaces the current system. What
// became of its folder comes back, for the caller to tell.
EsitoScelta adottaSistema(SistemaLetto &s, const QString &nome, const QString &cartella)
{
    AzzeraPronostico();
    Modulo1 &m = m1();
    m.Partite = s.partite;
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
    const EsitoScelta adozione = adottaCartella(cartella);

    EsitoApertura esito;
    esito.partiteVuote = m.Partite[1].testo().trimmed().isEmpty() && m.Partite[13].testo().trimmed().isEmpty();
    esito.integrale = m.NumColInt() > 0;
    esito.ridotto = m.NumColRid() > 0;
    m.ui.comandi.applicaApertura(esito);
    if (m.NumColInt() > 0)
        m.ui.proCondVisibile = true;

    ContaSegni();
    ContaFissiDoppieTriple();
    AggiornaBarraStato();
    AggiornaBarraStatoRid();
    // Without reduced columns the status-bar update leaves the shares caption
    // alone, and it would still show the default number of shares.
    m.ui.comandi.setTestoQuote(m.Quote);
    aggiornaDidascalia();
    avvisi().apertura.avvisa();
    return adozione;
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

Esito scriviSistema(OperazioniFile &op)
{
    Modulo1 &m = m1();
    if (const QString errore = erroreNomeSistema(m.NomeSistema); !errore.isEmpty())
        return Esito::fallito(errore, Icona::Esclamazione);
    m.Partite[0] = testoNumero(m.NumColRid());
    m.Partite[14] = testoNumero(m.NumColInt());
    m.Partite[15] = m.Abilitazioni.testo();
    m.Partite[16] = m.NumConcorso.testo() + m.DataConcorso.testo();
    m.Condizioni[0] = Valore(int(m.Quote));

    const QString cartella = m.Opzioni[1];
    const QString &nome = m.NomeSistema;
    CartellaSistema dir(cartella);
    try {
        std::vector<FileDellInsieme> files;
        ScrittoreDati cnd;
        for (const Valore &v : m.Condizioni)
            cnd.valore(v);
        files.push_back({dir.file(nome, ".cnd"), cnd.dati()});

        auto colonne = [&](const char *ext, const Colonne &c) {
            ScrittoreDati w;
            scriviColonne(w, c, c.numero());
            files.push_back({dir.file(nome, ext), w.dati()});
        };
        if (m.NumColRid() >= 1)
            colonne(".cln", m.ColRid);
        if (!senzaPronostico(m.Partite[1]))
            colonne(".ntg", m.ColInt);
        ScrittoreDati pro;
        for (const auto &r : m.Partite)
            pro.testo(r.testo());
        files.push_back({dir.file(nome, ".pro"), pro.dati()});

        // The four files replace the old ones as one set: an open never
        // meets a new ".pro" beside old columns.
        std::vector<QString> altri;
        for (const QString &p : fileDellInsieme(dir, nome)) {
            if (std::none_of(files.begin(), files.end(), [&p](const FileDellInsieme &f) { return f.percorso == p; }))
                altri.push_back(p);
        }
        return scriviInsieme(percorsoRegistro(cartella, nome), files, op, altri);
    } catch (const std::bad_alloc &) {
        return Esito::fallito(messaggioFile::nonScrivibile(dir.file(nome, ".pro"),
                                                           QStringLiteral("memoria insufficiente")));
    }
}

Esito SalvaPronostico()
{
    if (Esito e = scriviSistema(); !e) {
        // What is on screen is not on disk under this name: the user stays warned.
        segnaModificato();
        return e;
    }
    m1().Modificato = 0;
    aggiornaDidascalia();
    return {};
}

EsitoScelta adottaNomeScelto(const QString &percorsoPro)
{
    Modulo1 &m = m1();
    const QFileInfo fi(percorsoPro.trimmed());
    const QString nome = nomeDaFilePro(fi.fileName());
    if (const QString errore = erroreNomeSistema(nome); !errore.isEmpty())
        return {false, false, Esito::fallito(errore, Icona::Esclamazione)};
    const QString prima = m.NomeSistema;
    m.NomeSistema = nome;
    // A folder the options file cannot hold is refused as a whole: the save
    // would otherwise go to the old systems folder.
    EsitoScelta adozione = adottaCartella(fi.absolutePath());
    adozione.fatto = adozione.esito.ok() || stessaCartella(fi.absolutePath(), m.Opzioni[1]);
    if (!adozione.fatto)
        m.NomeSistema = prima;
    return adozione;
}

EsitoScelta apriSistema(const QString &percorsoPro)
{
    const QFileInfo fi(percorsoPro.trimmed());
    const QString titolo = fi.fileName().trimmed();
    const QString nome = nomeDaFilePro(titolo);
    if (const QString errore = erroreNomeSistema(nome); !errore.isEmpty())
        return {false, false, Esito::fallito(errore, Icona::Esclamazione)};
    const QString cartella = fi.absolutePath();
    // The chosen file itself is the ".pro" whatever the case of its extension;
    // a file of another extension names the system, whose ".pro" is beside it.
    const QString pro = titolo.endsWith(QLatin1String(".pro"), Qt::CaseInsensitive)
        ? fi.absoluteFilePath()
        : percorsoFileSistema(cartella, nome, ".pro");

    // A save that a crash left due is completed first: the set is then
    // wholly old or wholly new.
    if (Esito e = completaSalvataggio(cartella, nome); !e)
        return {false, false, std::move(e)};
    try {
        auto letto = std::make_unique<SistemaLetto>();
        if (Esito e = leggiSistema(cartella, nome, pro, *letto); !e)
            return {false, false, std::move(e)};
        EsitoScelta aperto = adottaSistema(*letto, nome, cartella);
        aperto.fatto = true;
        return aperto;
    } catch (const std::bad_alloc &) {
        // The current system, perhaps unsaved, stays as it was.
        return {false, false,
                Esito::fallito(messaggioFile::nonLeggibile(pro, QStringLiteral("memoria insufficiente")),
                               Icona::Esclamazione)};
    }
}

Esito completaSalvataggio(const QString &cartella, const QString &nome)
{
    CartellaSistema dir(cartella);
    return completaInsieme(percorsoRegistro(cartella, nome), fileDellInsieme(dir, nome));
}

Esito completaSalvataggi(const QString &cartella)
{
    // The systems with a record, or with files a save left beside theirs.
    QSet<QString> nomi;
    // A record that is no regular file is found too, so that it is told.
    for (const QString &f : fileDellaCartella(cartella)) {
        QString n = f;
        for (const QString &resto : {percorsoNuovo(QString()), percorsoVecchio(QString())}) {
            if (n.endsWith(resto))
                n.chop(resto.size());
        }
        if (n.endsWith(kEstensioneRegistro)) {
            nomi.insert(n.chopped(kEstensioneRegistro.size()));
            continue;
        }
        if (n.size() == f.size())
            continue;
        for (const char *ext : kEstensioni) {
            if (n.endsWith(QLatin1String(ext), Qt::CaseInsensitive))
                nomi.insert(n.chopped(4));
        }
    }
    // Every system is seen to, and what went wrong with any is told at once.
    QStringList messaggi;
    Icona icona = Icona::Esclamazione;
    QStringList ordinati = nomi.values();
    ordinati.sort();
    for (const QString &nome : ordinati) {
        if (Esito e = completaSalvataggio(cartella, nome); !e) {
            messaggi << e.messaggio();
            if (e.icona() == Icona::Critica)
                icona = Icona::Critica;
        }
    }
    if (messaggi.isEmpty())
        return {};
    return Esito::fallito(messaggi.join(QStringLiteral("\n\n")), icona);
}

} // namespace mb13
