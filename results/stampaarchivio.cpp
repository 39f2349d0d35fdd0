/*
 * Prints the archive as a text listing of one line per record, under a header repeated on every
 * page. StampaListaArchivio runs a print job in landscape Courier New 11 and pulls the records one
 * at a time through lista.record. It starts a new page, with a new header, after righePagina
 * lines, and stops on a printer error or a null record. StampaIntestazioneArchivio writes the
 * title and page number, the count, a rule, the filter lines of a partial listing and the column
 * headings. StampaArchivio feeds the same loop from RigheArchivio.
 */
#include "stampaarchivio.h"

#include "filetesto.h"

namespace mb13 {

namespace {

// U+2013, the en dash, drawn as the rule under the title block.
const QChar kTrattino(0x2013);
// U+2014, the em dash, drawn as the rule under the filter lines and under the column headings.
const QChar kLineetta(0x2014);
// Rule length in characters, starting at tab 4.
constexpr int kLarghezzaRegola = 113;

// Moves a line being built to character column `colonna` (from 1) and
// writes `testo` there; a line already past it just goes on.
template <class Testo>
void a(QString &riga, int colonna, const Testo &testo)
{
    // Pads with blanks until the line holds colonna - 1 characters, so that testo starts in column
    // colonna: "ab" with colonna 5 gets two blanks and the text begins at the fifth character.
    while (riga.size() < colonna - 1)
        riga += QLatin1Char(' ');
    riga += testo;
}

// A number as its last 3 characters, with the blank before a non-negative
// one. The measures (0 to 255) are written without the temporary texts of
// testoNumero: a listing writes fourteen of them on each of its lines.
void ultime3(QString &riga, int colonna, int n)
{
    // Values outside 0..999 fall back to the last three characters of testoNumero's text.
    if (n < 0 || n > 999) {
        a(riga, colonna, testoNumero(n).right(3));
        return;
    }
    char testo[3];
    int k = 0;
    // Trace: 7 gives " 7" (blank, no tens digit, units), 42 gives " 42" and 255 gives "255".
    if (n < 100)
        testo[k++] = ' ';
    else
        testo[k++] = char('0' + n / 100);
    if (n >= 10)
        testo[k++] = char('0' + n / 10 % 10);
    testo[k++] = char('0' + n % 10);
    a(riga, colonna, QLatin1String(testo, k));
}

QString titolo(const QString &tipo, const FiltroStatistiche *f)
{
    // The filtered titles need both the "Parziale" type and a filter. Anything else gets the
    // archive title.
    if (tipo != QLatin1String("Parziale") || !f)
        return QStringLiteral("Archivio Colonne Vincenti");
    switch (f->scelta) {
    case FiltroStatistiche::Scelta::Stagione:
        return QStringLiteral("Statistiche sulle Colonne Vincenti della Stagione ") + f->stagione;
    case FiltroStatistiche::Scelta::Ultime:
        return QStringLiteral("Statistiche sulle ultime ") + f->ultime + QStringLiteral(" Colonne Vincenti");
    case FiltroStatistiche::Scelta::Tutte:
        break;
    }
    // Scelta::Tutte breaks out of the switch to this title.
    return QStringLiteral("Statistiche su tutte le Colonne Vincenti");
}

void regola(Stampante &p, QChar c)
{
    p.tab(4);
    p.riga(QString(kLarghezzaRegola, c));
}

void righeFiltro(Stampante &p, const FiltroStatistiche &f)
{
    QString filtro;
    // Both flags give the combined line, one flag gives its own line, and neither gives no filter
    // line at all.
    if (f.complete && f.posticipo)
        filtro = QStringLiteral("Solo Colonne Complete (Ok) e Posticipo/i di Serie A in Fondo (Po)");
    else if (f.posticipo)
        filtro = QStringLiteral("Solo Colonne con Posticipo/i di Serie A in Fondo (Po)");
    else if (f.complete)
        filtro = QStringLiteral("Solo Colonne Complete (Ok)");
    if (!filtro.isEmpty()) {
        p.tab(4);
        p.riga(filtro);
    }
    p.tab(4);
    p.riga(QStringLiteral("Serie elaborate: ") + serieElaborate(f));
    regola(p, kLineetta);
}

} // namespace

QString serieElaborate(const FiltroStatistiche &f)
{
    QString s;
    // "A," is written only when serieABC is unset. serieABC with serieIND builds " ABC,
    // Indefinita," and loses the final comma. serieA alone gives "A".
    if (f.serieA && !f.serieABC)
        s += QStringLiteral("A,");
    if (f.serieABC)
        s += QStringLiteral(" ABC,");
    if (f.serieBOC)
        s += QStringLiteral(" B e/o C,");
    if (f.serieIND)
        s += QStringLiteral(" Indefinita,");
    if (f.serieVAR)
        s += QStringLiteral(" Varie");
    // " Varie" adds no comma, so only a list that ends before it has a comma to drop.
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}

void StampaIntestazioneArchivio(Stampante &p, const QString &tipo, std::int32_t n, const FiltroStatistiche *filtro)
{
    // A partial header needs a non-null filter; without one the count is labelled as a total.
    const bool parziale = tipo == QLatin1String("Parziale") && filtro;
    p.setCorsivo(true);
    p.setGrassetto(true);
    p.tab(4);
    p.stampa(titolo(tipo, filtro));
    p.setGrassetto(false);
    const QString pagina = QString::number(p.pagina());
    // The tab moves left one place per digit, so that "Pagina n" ends in the same place: page 7
    // starts at 109, page 12 at 108.
    p.tab(110 - int(pagina.size()));
    p.riga(QStringLiteral("Pagina ") + pagina);
    p.tab(4);
    p.riga((parziale ? QStringLiteral("Colonne Effettive : ") : QStringLiteral("Totale Colonne : "))
           + QString::number(n));
    p.setCorsivo(false);
    regola(p, kTrattino);
    if (parziale)
        righeFiltro(p, *filtro);
    p.setGrassetto(true);
    p.tab(4);
    p.stampa(QStringLiteral("Stagione"));
    p.stampa(QStringLiteral("  Conc"));
    p.tab(24);
    p.stampa(QStringLiteral("Colonna"));
    p.tab(35);
    p.stampa(QStringLiteral("Serie"));
    p.tab(41);
    p.stampa(QStringLiteral("Po"));
    p.tab(45);
    p.stampa(QStringLiteral("Ok"));
    p.tab(50);
    p.riga(QStringLiteral("S1   SX   S2  SC1  SCX  SC2   IG   IC   SG   SC   PG   PC  P3G  P3C"));
    p.setGrassetto(false);
    regola(p, kLineetta);
}

QString rigaArchivio(const RecordColonneVincenti &r)
{
    QString riga;
    // The last measure is written at column 114 and takes three characters, so a line runs to
    // column 116.
    riga.reserve(120);
    a(riga, 4, r.Anno);
    // The contest number follows the year after one blank, not at a fixed column; the signs below
    // still start at column 21.
    riga += QLatin1Char(' ') + testoNumero(valoreNumerico(r.Conc));
    a(riga, 21, QLatin1String(r.segni.data(), kSegniColonna));
    a(riga, 36, r.Serie);
    a(riga, 41, r.Post);
    a(riga, 45, r.misure.Comp);
    const std::array<int, 14> v = r.misure.valori();
    for (int i = 0; i < 13; ++i)
        ultime3(riga, 49 + 5 * i, v[std::size_t(i)]);
    ultime3(riga, 114, v[13]);
    return riga;
}

Esito StampaListaArchivio(AmbienteStampa &amb, const ListaArchivio &lista)
{
    const DatiLavoro dati{lista.documento, QString(), false};
    return eseguiLavoroStampa(amb, dati, [&lista](LavoroStampa &l) {
        const std::int32_t n = lista.n;
        l.setMassimo(n);
        Stampante &p = l.stampante();
        p.setOrientamento(Orientamento::Orizzontale);
        p.setCarattere(QStringLiteral("Courier New"));
        p.setDimensione(11);
        StampaIntestazioneArchivio(p, lista.tipo, n, lista.filtro);
        int contatore = 0;
        for (std::int32_t i = 0; i < n && p.ok(); ++i) {
            if (++contatore > lista.righePagina) {
                p.nuovaPagina();
                StampaIntestazioneArchivio(p, lista.tipo, n, lista.filtro);
                contatore = 1;
            }
            // Progress is set to the record about to be printed, and reset to 0 after the loop.
            l.setValore(i);
            const RecordColonneVincenti *r = lista.record(i);
            if (!r) {
                // A record that cannot be read cancels the whole document instead of printing a
                // partial listing.
                p.annulla();
                return;
            }
            p.riga(rigaArchivio(*r));
        }
        l.setValore(0);
    });
}

Esito StampaArchivio(const RigheArchivio &righe, AmbienteStampa &amb)
{
    // Each call copies a row into this one record and returns its address, so the pointer holds
    // only until the next call, as ListaArchivio requires.
    RecordColonneVincenti record;
    return StampaListaArchivio(amb, {QStringLiteral("Archivio Colonne Vincenti"), QStringLiteral("Totale"), nullptr,
                                     std::int32_t(righe.size()), kRigheArchivioPagina,
                                     [&righe, &record](std::int32_t i) {
                                         record = righe.record(std::size_t(i));
                                         return &record;
                                     }});
}

} // namespace mb13
