/*
 * Loads, checks, normalizes and stores the excluded sequences of the condition editor. Each row is
 * three Condizioni values, signs, match numbers and flag, reached through indiceSegni,
 * indiceNumeri and indiceFlag. caricaSequele reads them. The checks return the first failing box
 * and, when trimming or dash removal changed a text, the corrected text. normalizzaSequele and
 * memorizzaSequele prepare the rows and write them back, with the flag stored as "S" or "N".
 */
#include "sequele.h"

#include "modulo1.h"
#include "vista.h"

#include <QStringList>

namespace mb13 {

namespace {

// Records the trimmed or shortened text as the box's correction, when it changed.
void correggi(EsitoVerifica &e, int casella, const QString &prima, const QString &dopo)
{
    // The correction is recorded even when the check failed, so the box receives its corrected
    // text together with the message.
    if (prima == dopo)
        return;
    e.casella = casella;
    e.correggi = true;
    e.nuovoTesto = dopo;
}

// One "-" off the start, then one off the end.
QString senzaTrattiniEstremi(QString t)
{
    // Example: "-3-5-" becomes "3-5".
    if (t.startsWith(QLatin1Char('-')))
        t.remove(0, 1);
    if (t.endsWith(QLatin1Char('-')))
        t.chop(1);
    return t;
}

// The reduction reads at most two characters for a match number, so a
// number is a match only when it is written with one or two digits.
bool partitaValida(const QString &elemento)
{
    // Example: "013" fails on its length, whatever its value.
    if (elemento.isEmpty() || elemento.size() > 2)
        return false;
    const int n = numeroCasella(elemento);
    return n >= 1 && n <= 13;
}

// The checks of a match list already trimmed, after the "--" test.
EsitoVerifica verificaLista(int riga, const QString &numeri, const QString &segni)
{
    // There must be one number per sign: "3-5" has two elements and needs two signs.
    if (ContaElementi(numeri) != segni.size())
        return EsitoVerifica::fallita(kMsgCampiNonValidi, indiceSegni(riga));
    // An empty element between dashes fails partitaValida.
    const QStringList elementi = numeri.split(QLatin1Char('-'));
    for (const QString &el : elementi)
        if (!partitaValida(el))
            return EsitoVerifica::fallita(kMsgPartitaNonValida, indiceNumeri(riga));
    return EsitoVerifica::riuscita();
}

} // namespace

int ContaElementi(const QString &testo)
{
    // The count is dashes plus one, so an empty text counts as one element.
    return 1 + int(testo.count(QLatin1Char('-')));
}

RigheSequele caricaSequele()
{
    const Modulo1 &m = m1();
    RigheSequele righe;
    for (int r = 1; r <= kRigheSequele; ++r) {
        RigaSequela &g = righe[r];
        g.segni = m.Condizioni[indiceSegni(r)].testo().trimmed();
        g.numeri = m.Condizioni[indiceNumeri(r)].testo().trimmed();
        g.flag = m.Condizioni[indiceFlag(r)].testo().trimmed();
        g.attiva = g.flag == QLatin1String("S");
        // A row with fewer than two signs loads with empty signs and numbers, while its flag and
        // active state are kept.
        if (g.segni.size() < 2) {
            g.segni.clear();
            g.numeri.clear();
        }
    }
    return righe;
}

void svuotaRigheSenzaSegni(RigheSequele &righe)
{
    for (int r = kRigheSequele; r >= 1; --r) {
        RigaSequela &g = righe[r];
        // A row whose signs are blank loses its numbers and flag and becomes inactive.
        if (!g.segni.trimmed().isEmpty())
            continue;
        g.numeri.clear();
        g.flag.clear();
        g.attiva = false;
    }
}

EsitoVerifica verificaSegni(int riga, const QString &segni)
{
    const QString t = segni.trimmed();
    // Only a single sign fails, so an empty box passes here.
    EsitoVerifica e =
        t.size() == 1 ? EsitoVerifica::fallita(kMsgAlmenoDueSegni, indiceSegni(riga)) : EsitoVerifica::riuscita();
    correggi(e, indiceSegni(riga), segni, t);
    return e;
}

EsitoVerifica verificaNumeri(int riga, const QString &numeri, const QString &segni)
{
    QString t = numeri.trimmed();
    EsitoVerifica e;
    // A text holding "--" is reported only trimmed. Otherwise the end dashes are removed before
    // the list checks, and that text becomes the correction.
    if (t.contains(QLatin1String("--"))) {
        e = EsitoVerifica::fallita(kMsgTrattiniDoppi, indiceNumeri(riga));
    } else {
        t = senzaTrattiniEstremi(t);
        e = verificaLista(riga, t, segni.trimmed());
    }
    correggi(e, indiceNumeri(riga), numeri, t);
    return e;
}

RigheSequele normalizzaSequele(RigheSequele righe)
{
    svuotaRigheSenzaSegni(righe);
    for (int r = 1; r <= kRigheSequele; ++r) {
        RigaSequela &g = righe[r];
        g.segni = g.segni.trimmed();
        g.numeri = g.numeri.trimmed();
        g.flag = g.flag.trimmed();
        // The rule here is the same as in verificaNumeri, so the stored numbers match the
        // correction the check would offer.
        if (!g.numeri.contains(QLatin1String("--")))
            g.numeri = senzaTrattiniEstremi(g.numeri);
    }
    return righe;
}

EsitoVerifica verificaSequele(const RigheSequele &righe)
{
    for (int r = 1; r <= kRigheSequele; ++r) {
        const RigaSequela &g = righe[r];
        // Rows without signs are skipped. The signs box is checked before the numbers box, and the
        // first failure ends the check.
        if (g.segni.isEmpty())
            continue;
        if (EsitoVerifica e = verificaSegni(r, g.segni); !e.ok)
            return e;
        if (EsitoVerifica e = verificaNumeri(r, g.numeri, g.segni); !e.ok)
            return e;
    }
    return EsitoVerifica::riuscita();
}

void memorizzaSequele(const RigheSequele &righe)
{
    Modulo1 &m = m1();
    for (int r = 1; r <= kRigheSequele; ++r) {
        const RigaSequela &g = righe[r];
        m.Condizioni[indiceSegni(r)] = Valore(g.segni.trimmed());
        m.Condizioni[indiceNumeri(r)] = Valore(g.numeri.trimmed());
        // The flag is written from attiva, not from the flag text.
        m.Condizioni[indiceFlag(r)] = Valore(g.attiva ? QStringLiteral("S") : QStringLiteral("N"));
    }
    vista().evento(Evento::CondizioneOK);
    segnaModificato();
}

} // namespace mb13
