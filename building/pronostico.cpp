/*
 * Checks, counts and commits the 13-box forecast of the current system. Every box text goes
 * through segniCasella, so blanks never count as signs. ControllaPronostico and contaCaselle read
 * only the boxes, while pronosticoCambiato compares them with the stored matches.
 * ConfermaPronostico writes the boxes into Partite, clears the reduced and integral columns,
 * recounts, and then calls GeneraIntegrale, which rebuilds ColInt from the forecast just stored.
 * The storing must therefore come before the generation, and all of these work on the shared m1()
 * state.
 */
#include "pronostico.h"

#include "barrastato.h"
#include "espansione.h"
#include "modulo1.h"

#include <algorithm>
#include <cstring>

namespace mb13 {

QString segniCasella(const QString &testo)
{
    QString s = testo;
    s.remove(QLatin1Char(' '));
    return s;
}

QString pronosticoMemorizzato(int i)
{
    // Index i is 1-based, like the boxes, because it indexes Partite directly.
    return segniCasella(Partita(m1().Partite[std::size_t(i)]).segni());
}

EsitoPronostico ControllaPronostico(const CasellePronostico &caselle)
{
    const auto rifiuto = [](const QString &messaggio) { return Esito::fallito(messaggio, Icona::Esclamazione); };
    // All 13 boxes are tested for emptiness before any repetition test. An empty box 9 is
    // therefore reported even when box 2 repeats a sign.
    for (int i = 1; i <= 13; ++i) {
        if (segniCasella(caselle[std::size_t(i)]).isEmpty())
            return {kPronosticoVuoto, rifiuto(QStringLiteral("Una o più caselle vuote !")), i};
    }
    for (int i = 1; i <= 13; ++i) {
        const QString s = segniCasella(caselle[std::size_t(i)]);
        bool ripetuto = false;
        // Each sign is searched for again after its own position, and the loop stops at the first
        // repeat. Example: in "1X1", the '1' at 0 is found again at 2.
        for (qsizetype a = 0; a < s.size() && !ripetuto; ++a)
            ripetuto = s.indexOf(s[a], a + 1) >= 0;
        if (!ripetuto)
            continue;
        // A two-sign box with a repeat is a doubled double. Any longer box is reported as a
        // triple, so "11X" fails as a triple.
        if (s.size() == 2)
            return {kPronosticoDoppiaRipetuta, rifiuto(QStringLiteral("Ripetizione segni su Doppie!")), i};
        return {kPronosticoTriplaRipetuta, rifiuto(QStringLiteral("Ripetizione segni su Triple!")), i};
    }
    return {};
}

bool pronosticoCambiato(const CasellePronostico &caselle)
{
    for (int i = 1; i <= 13; ++i) {
        // The stored signs are only trimmed at the ends, while the typed ones lose every blank.
        // The order of the signs still counts.
        if (segniCasella(caselle[std::size_t(i)]) != Partita(m1().Partite[std::size_t(i)]).segni().trimmed())
            return true;
    }
    return false;
}

std::int32_t colonneIntegrale(int doppie, int triple)
{
    // The product starts at 1 and is multiplied once per triple and per double. Example: 2 doubles
    // and 1 triple give 3 x 2 x 2 = 12. Zero doubles and zero triples leave 1, which returns 0.
    std::int64_t n = 1;
    for (int i = 0; i < triple; ++i)
        n *= 3;
    for (int i = 0; i < doppie; ++i)
        n *= 2;
    return n == 1 ? 0 : std::int32_t(n);
}

ConteggiPronostico contaCaselle(const CasellePronostico &caselle)
{
    ConteggiPronostico c;
    for (int i = 1; i <= 13; ++i) {
        // A box is classed by how many signs remain after the blanks are removed. An empty box
        // counts nowhere, and four or more signs count as a triple.
        switch (segniCasella(caselle[std::size_t(i)]).size()) {
        case 0: break;
        case 1: ++c.fisse; break;
        case 2: ++c.doppie; break;
        default: ++c.triple; break;
        }
    }
    c.colonne = colonneIntegrale(c.doppie, c.triple);
    return c;
}

TestiConteggi testiConteggi(int fisse, int doppie, int triple, std::int32_t colonne, double prezzo)
{
    TestiConteggi t;
    t.fisse = QString::number(fisse);
    t.doppie = QString::number(doppie);
    t.triple = QString::number(triple);
    t.integrale = testoNumero(colonne);
    const double n = colonne;
    t.euro = testoNumero(n * prezzo).trimmed() + QStringLiteral(" €");
    // Price times the exchange rate first, then the columns: the product is
    // shown to 15 digits, where the order of the factors can show.
    t.lire = testoNumero(prezzo * kLirePerEuro * n).trimmed() + QStringLiteral(" £");
    return t;
}

void GeneraIntegrale(Progresso &barra, Attesa *attesa)
{
    Attesa nessuna;
    // Without a wait window, a local Attesa takes the calls, so the code below never tests for
    // null.
    Attesa &a = attesa ? *attesa : nessuna;
    Modulo1 &m = m1();

    a.apri(QStringLiteral("TEMP"), QStringLiteral("Inizializzazione del Sistema Integrale. Attendere..."));
    barra.setMinimo(0);
    barra.setMassimo(13);

    std::array<QByteArray, kSegniColonna> segni;
    for (int i = 1; i <= 13; ++i) {
        barra.setValore(i);
        a.progressivo(testoNumero(i) + QStringLiteral(" di") + testoNumero(13), i == 13);
        // Phase one stores the signs of match i at position i-1.
        segni[std::size_t(i - 1)] = pronosticoMemorizzato(i).toLatin1();
    }
    EspansionePronostico espansione(segni);
    const std::int32_t n = espansione.colonne();

    a.secondaFase(QStringLiteral("Generazione Colonne del Sistema Integrale. Attendere..."));
    barra.setMinimo(0);
    // An empty range would turn the bar into an endless busy indicator.
    barra.setMassimo(std::max<std::int32_t>(n, 1));
    m.ColInt.svuota();
    // ColInt is emptied and sized to n before any column is written. The columns are laid out back
    // to back, kSegniColonna bytes each.
    m.ColInt.ridimensiona(n);

    if (n > 0) {
        char *col = m.ColInt.colonna(1);
        std::memcpy(col, espansione.prima(), kSegniColonna);
        constexpr std::int32_t kPassoBarra = 1 << 14;
        // Only the first column comes from espansione.prima(). Each next column starts as a copy
        // of the previous one and is then advanced in place.
        for (std::int32_t k = 2; k <= n; ++k) {
            char *succ = col + kSegniColonna;
            std::memcpy(succ, col, kSegniColonna);
            espansione.avanza(succ);
            col = succ;
            // kPassoBarra is a power of two, so the mask tests k % 16384 == 0. The bar and the
            // wait window are refreshed once every 16384 columns.
            if ((k & (kPassoBarra - 1)) == 0) {
                barra.setValore(k);
                a.tieni();
            }
        }
        barra.setValore(n);
    }

    a.chiudi();
    barra.setValore(0);
}

void ConfermaPronostico(const CasellePronostico &caselle, Progresso &barra, Attesa *attesa)
{
    Modulo1 &m = m1();
    // The old reduced and integral columns go first. The new signs are then stored and counted
    // before GeneraIntegrale reads them back through pronosticoMemorizzato.
    m.ColRid.svuota();
    m.ColInt.svuota();
    for (int i = 1; i <= 13; ++i)
        Partita::setSegni(m.Partite[std::size_t(i)], segniCasella(caselle[std::size_t(i)]));
    ContaFissiDoppieTriple();
    GeneraIntegrale(barra, attesa);
    ContaSegni();
    segnaModificato();
    // The event also gives the merge command its caption back.
    m.ui.comandi.applica(Evento::PronosticoCambiato);
    // The merge count is zeroed along with the reduced columns dropped above.
    m.NumColAccorpate = 0;
    AggiornaBarraStato();
}

} // namespace mb13
