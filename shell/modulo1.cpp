/*
 * Owns the one Modulo1 behind m1() and the operations on the current system. AzzeraPronostico
 * replaces the system part with a default SistemaCorrente and sets Quote from option 3 and the
 * date from today. It then tells the connected Vista and the status bars, with the reset notice
 * last. The counts read the sign field of match records 1..13.
 */
#include "modulo1.h"

#include "avviso.h"
#include "barrastato.h"
#include "vista.h"

#include <cmath>

namespace mb13 {

namespace {
Modulo1 &istanza()
{
    // Built on first use; every caller shares this object.
    static Modulo1 m;
    return m;
}
} // namespace

Modulo1 &m1()
{
    return istanza();
}

void reimpostaModulo1()
{
    // Assigning a value-initialised Modulo1 also empties the Servizi functions, so a test's oggi
    // is dropped.
    istanza() = Modulo1{};
}

QDate oggi()
{
    return m1().oggi ? m1().oggi() : QDate::currentDate();
}

QString testoData(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QDate dataDaTesto(const QString &t)
{
    return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void aggiornaDidascalia()
{
    Modulo1 &m = m1();
    QString d = kTitoloApp;
    if (!m.NomeSistema.isEmpty())
        d += QStringLiteral(" - ") + m.NomeSistema;
    if (m.Modificato)
        d += QStringLiteral(" *");
    vista().poniDidascalia(d);
}

void segnaModificato()
{
    m1().Modificato = 1;
    aggiornaDidascalia();
}

void RicostruisciAbilitazioni(SistemaCorrente &s, const CaselleAbilita &caselle)
{
    QString a;
    // One character per box, in CasellaAbilita order: ticks on the first and fourth boxes give
    // "1001000".
    for (bool b : caselle)
        a += b ? QLatin1Char('1') : QLatin1Char('0');
    s.Abilitazioni = a;
}

std::array<TestoFisso<33>, 17> SistemaCorrente::partiteIniziali()
{
    std::array<TestoFisso<33>, 17> p;
    p[15] = kAbilitazioniIniziali;
    return p;
}

std::array<Valore, 50> SistemaCorrente::condizioniIniziali()
{
    std::array<Valore, 50> c;
    c.fill(Valore(0));
    c[0] = Valore(1);
    return c;
}

void AzzeraPronostico()
{
    Modulo1 &m = m1();
    m.sistema() = SistemaCorrente{};
    // Option 3 holds 1..255 once the options are read; before that it is empty.
    const double q = std::round(valoreNumerico(m.Opzioni[3]));
    // A value outside 0..255 gives 0; otherwise it is rounded, so 2.6 gives 3.
    m.Quote = std::uint8_t(q < 0 || q > 255 ? 0 : q);
    m.DataConcorso = testoData(oggi());

    aggiornaDidascalia();
    Vista &v = vista();
    v.quote(m.Quote);
    v.poniCaselleAbilita({true, false, false, false, false, false, false});
    v.evento(Evento::Azzera);
    AggiornaBarraStato();
    AggiornaBarraStatoRid();
    v.poniProCondVisibile(false);
    // Also when the same command shows the forecast panel again for the next
    // system: the old system's panel and windows go first.
    avvisi().azzeramento.avvisa();
}

void ContaSegni()
{
    Modulo1 &m = m1();
    m.Segni1 = m.SegniX = m.Segni2 = 0;
    m.Segni1Fissi = m.SegniXFissi = m.Segni2Fissi = 0;
    for (int i = 1; i <= 13; ++i) {
        // Each sign in the field counts, so a triple 1X2 adds one to each total.
        const QString p = Partita(m1().Partite[std::size_t(i)]).segni();
        for (QChar c : p) {
            if (c == QLatin1Char('1'))
                ++m.Segni1;
            else if (c == QLatin1Char('X'))
                ++m.SegniX;
            else if (c == QLatin1Char('2'))
                ++m.Segni2;
        }
        // Only a field trimmed to one sign is fixed; doubles and triples add nothing here.
        const QString f = p.trimmed();
        if (f.size() != 1)
            continue;
        if (f == QLatin1String("1"))
            ++m.Segni1Fissi;
        else if (f == QLatin1String("X"))
            ++m.SegniXFissi;
        else if (f == QLatin1String("2"))
            ++m.Segni2Fissi;
    }
}

void ContaFissiDoppieTriple()
{
    Modulo1 &m = m1();
    m.NumFisse = m.NumDoppie = m.NumTriple = 0;
    for (int i = 1; i <= 13; ++i) {
        // The sign field's trimmed length picks the count: "X" is fixed and "1X" is double. A
        // blank field counts nowhere.
        switch (Partita(m1().Partite[std::size_t(i)]).segni().trimmed().size()) {
        case 1: ++m.NumFisse; break;
        case 2: ++m.NumDoppie; break;
        case 3: ++m.NumTriple; break;
        default: break;
        }
    }
}

} // namespace mb13
