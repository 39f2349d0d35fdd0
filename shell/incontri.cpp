/*
 * Reads and writes the team names in m1().Partite through Partita. Every name is padded or cut to
 * the 15-character field.
 */
#include "incontri.h"

#include "filetesto.h"
#include "modulo1.h"
#include "vista.h"

namespace mb13 {

namespace {
QString campo(const QString &nome)
{
    // The final true cuts longer text: "SQUADRA CASA" is 12 characters, leaving 3 for the number.
    return nome.leftJustified(kLunghezzaSquadra, QLatin1Char(' '), true);
}
} // namespace

QString segnapostoCasa(int i)
{
    return campo(QStringLiteral("SQUADRA CASA") + testoNumero(i));
}

QString segnapostoFuori(int i)
{
    return campo(QStringLiteral("SQUADRA OSPITE") + testoNumero(i));
}

QString squadraCasa(int i)
{
    return Partita(m1().Partite[i]).casa();
}

QString squadraFuori(int i)
{
    return Partita(m1().Partite[i]).ospite();
}

void ConfermaIncontri(const NomiIncontri &casa, const NomiIncontri &fuori)
{
    Modulo1 &m = m1();
    // Indices 1..13; index 0 of both arrays is never read.
    for (int i = 1; i <= kIncontri; ++i) {
        // Only an empty or all-blank name takes the placeholder; a typed name is stored untrimmed.
        const QString c = casa[i].trimmed().isEmpty() ? segnapostoCasa(i) : casa[i];
        const QString f = fuori[i].trimmed().isEmpty() ? segnapostoFuori(i) : fuori[i];
        // Whole fields: a shorter name must not leave the tail of the old one.
        Partita::setSquadre(m.Partite[i], c, f);
    }
    segnaModificato();
    vista().evento(Evento::IncontriOK);
}

void AnnullaIncontri()
{
    Modulo1 &m = m1();
    // A system with no name is left unmarked and gets no event.
    if (m.NomeSistema.isEmpty())
        return;
    segnaModificato();
    vista().evento(Evento::IncontriAnnulla);
}

} // namespace mb13
