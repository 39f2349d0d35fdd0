#include "risultati.h"

#include "filesistema.h"
#include "filetesto.h"
#include "modulo1.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace mb13 {

namespace {

// 33 short quoted lines; anything much larger is not a results file.
constexpr qint64 kLimiteFile = 64 * 1024;

// The goals of one side of a score, read as a number from its start: blanks
// do not count, and the digits end at the first other character ("2-" is 2).
// Empty when the side does not start with a digit, so that a minus sign ("1--3"
// would be 1 against -3) is no score.
QString golLetti(QStringView parte)
{
    QString gol;
    for (QChar c : parte) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        gol += c;
    }
    return gol;
}

// Compares two runs of digits by value, however long they are.
int confrontaGol(QStringView a, QStringView b)
{
    while (a.size() > 1 && a.front() == QLatin1Char('0'))
        a = a.sliced(1);
    while (b.size() > 1 && b.front() == QLatin1Char('0'))
        b = b.sliced(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

int lunghezzaVoce(int voce)
{
    switch (voce) {
    case kVoceConcorso:
        return 2;
    case kVoceData:
        return 10;
    case kVoceMontepremi:
        return 12;
    case kVoceVinciteI:
    case kVoceVinciteII:
        return 6;
    case kVoceQuoteI:
    case kVoceQuoteII:
        return 11;
    default:
        return partitaDelPunteggio(voce) ? 5 : 1;
    }
}

Punteggio leggiPunteggio(const QString &testo)
{
    const qsizetype trattino = testo.indexOf(QLatin1Char('-'));
    if (trattino < 0)
        return {kPunteggioIllegibile, kSegnoIllegibile};
    // The away goals are at most the two characters after the dash.
    const QStringView dopo = QStringView(testo).sliced(trattino + 1);
    const QString casa = golLetti(QStringView(testo).first(trattino));
    const QString ospite = golLetti(dopo.first(std::min<qsizetype>(2, dopo.size())));
    if (casa.isEmpty() || ospite.isEmpty())
        return {kPunteggioIllegibile, kSegnoIllegibile};
    const int c = confrontaGol(casa, ospite);
    return {testo, c == 0 ? QStringLiteral("X") : c > 0 ? QStringLiteral("1") : QStringLiteral("2")};
}

QString pronosticoPartita(const Partita &partita)
{
    return partita.segni().trimmed();
}

bool segnoAPunto(const QString &segno, const QString &pronostico)
{
    const QString s = segno.trimmed();
    if (s != QLatin1String("1") && s != QLatin1String("X") && s != QLatin1String("2"))
        return false;
    return pronostico.contains(s);
}

std::uint8_t contaPunti(const VociRisultati &voci, const std::array<QString, 14> &pronostici)
{
    std::uint8_t punti = 0;
    for (int i = 1; i <= 13; ++i) {
        if (segnoAPunto(voci[std::size_t(voceSegno(i))], pronostici[std::size_t(i)]))
            ++punti;
    }
    return punti;
}

std::array<QString, 14> pronosticiCorrenti()
{
    std::array<QString, 14> p;
    for (int i = 1; i <= 13; ++i)
        p[std::size_t(i)] = pronosticoPartita(Partita(m1().Partite[std::size_t(i)]));
    return p;
}

QString percorsoRisultati()
{
    return percorsoFileSistema(m1().Opzioni[1], m1().NomeSistema, ".rsl");
}

VociRisultati risultatiIniziali()
{
    VociRisultati v;
    v[kVoceConcorso] = m1().NumConcorso.testo();
    v[kVoceData] = m1().DataConcorso.testo();
    return v;
}

Risultato<VociRisultati> leggiFileRisultati(const QString &percorso)
{
    auto testi = leggiTesti(percorso, kVociRisultati, kLimiteFile);
    if (!testi)
        return testi.esito();
    VociRisultati v;
    for (int k = 1; k <= kVociRisultati; ++k)
        v[std::size_t(k)] = (*testi)[std::size_t(k - 1)];
    return v;
}

Esito scriviFileRisultati(const QString &percorso, const VociRisultati &voci)
{
    return scriviTesti(percorso, std::vector<QString>(voci.begin() + 1, voci.end()));
}

CaricamentoRisultati CaricaRisultati()
{
    CaricamentoRisultati c{risultatiIniziali(), {}};
    const QString percorso = percorsoRisultati();
    if (QFileInfo(percorso).isFile()) {
        auto letti = leggiFileRisultati(percorso);
        if (letti) {
            c.voci = letti.prendi();
        } else {
            const QString seguito = QStringLiteral("\nI risultati ripartono dal concorso e dalla data del sistema.");
            c.esito = Esito::fallito(letti.esito().messaggio() + seguito, Icona::Esclamazione);
        }
    }
    m1().Risultati = c.voci;
    return c;
}

Esito ConfermaRisultati(const VociRisultati &voci)
{
    Esito e = scriviFileRisultati(percorsoRisultati(), voci);
    if (e)
        m1().Risultati = voci;
    return e;
}

} // namespace mb13
