/*
 * Checks and stores the boxes of the two condition editors. Each check reads the boxes' texts as
 * numbers through Valori and returns the first broken rule as a correction of one box, with the
 * focus on that box, or an empty result when every rule holds. Leaving a box runs the empty-box
 * check and then the mode's rules for that box. Confirming runs the whole set for the mode, and
 * only a passing set copies the values into m1().Condizioni and sends CondizioneOK to the view.
 * The sign limits come from the module's forecast fields, and the colour tables pair the matches
 * of each group.
 */
#include "condizioni.h"

#include "modulo1.h"
#include "vista.h"

namespace mb13 {

namespace {

// A rule that failed: the message, the box that takes `testo`, and the focus
// on that same box.
EsitoVerifica corregge(const QString &messaggio, int casella, const QString &testo)
{
    EsitoVerifica e;
    e.ok = false;
    e.messaggio = messaggio;
    e.casella = casella;
    e.correggi = true;
    e.nuovoTesto = testo;
    e.fuoco = casella;
    return e;
}

// A corrected value is written as a number text without blanks.
QString numero(int v)
{
    return QString::number(v);
}

// Box k as its leading-digit value, so every rule below compares numbers and never texts.
struct Valori {
    const TestiCondizioni &t;
    int operator[](int k) const { return numeroCasella(t[std::size_t(k)]); }
};

// ---- "SEGN"

struct RegolaConteggio {
    int casella;
    int LimitiSegni::*massimo;
    int LimitiSegni::*minimo;
    const char *messaggio;
};

// Boxes 1..6 in pairs per sign (1/2 for "1", 3/4 for "X", 5/6 for "2"). Every box is capped by the
// matches whose forecast holds the sign, and the box being left may not fall under the matches
// fixed on that sign.
const RegolaConteggio kConteggi[] = {
    {1, &LimitiSegni::segni1, &LimitiSegni::fissi1, "Valore dei Segni 1 Minimi non ammesso !"},
    {2, &LimitiSegni::segni1, &LimitiSegni::fissi1, "Valore dei Segni 1 Massimi non ammesso !"},
    {3, &LimitiSegni::segniX, &LimitiSegni::fissiX, "Valore dei Segni X Minimi non ammesso !"},
    {4, &LimitiSegni::segniX, &LimitiSegni::fissiX, "Valore dei Segni X Massimi non ammesso !"},
    {5, &LimitiSegni::segni2, &LimitiSegni::fissi2, "Valore dei Segni 2 Minimi non ammesso !"},
    {6, &LimitiSegni::segni2, &LimitiSegni::fissi2, "Valore dei Segni 2 Massimi non ammesso !"},
};

const char *const kSegni[] = {"1", "X", "2"};

EsitoVerifica controlloSegni(int indice, const Valori &v, const LimitiSegni &l)
{
    // Bounds that a later forecast may have made stale are put right first,
    // whichever box is being left.
    for (const RegolaConteggio &r : kConteggi) {
        // Example: segni1 = 5 and box 2 reads 7; whichever box is left, box 2 is corrected to "5"
        // and takes the focus.
        if (v[r.casella] > l.*r.massimo)
            return corregge(QString::fromLatin1(r.messaggio), r.casella, numero(l.*r.massimo));
    }
    // Only a count box being left is held to its fixed minimum: with fissi1 = 2 and box 1 reading
    // 1, box 1 becomes "2".
    if (indice >= 1 && indice <= 6) {
        const RegolaConteggio &r = kConteggi[indice - 1];
        if (v[indice] < l.*r.minimo)
            return corregge(QString::fromLatin1(r.messaggio), indice, numero(l.*r.minimo));
        return {};
    }
    if (indice >= 7 && indice <= 12) {
        // The longest runs of a sign: boxes 7/8 against the counts 1/2, and so on.
        const int gruppo = (indice - 7) / 2;  // 0: "1", 1: "X", 2: "2"
        const int minimo = 1 + 2 * gruppo;    // count boxes of the sign
        const int massimo = minimo + 1;
        const QString segno = QString::fromLatin1(kSegni[gruppo]);
        // Odd boxes (7, 9, 11) hold the minimum run. It may not be 0 while the sign's minimum
        // count is above 0, and, like the even boxes, it may not exceed the sign's maximum count.
        // Example: leaving box 10 at 8 while box 4 is 6 gives "6".
        if (indice % 2 == 1) {
            const QString msg = QStringLiteral("Valore dei Segni %1 Minimi consecutivi non ammesso !").arg(segno);
            if (v[indice] == 0 && v[minimo] > 0)
                return corregge(msg, indice, QStringLiteral("1"));
            if (v[indice] > v[massimo])
                return corregge(msg, indice, numero(v[massimo]));
        } else {
            const QString msg = QStringLiteral("Valore dei Segni %1 Massimi consecutivi non ammesso !").arg(segno);
            if (v[indice] > v[massimo])
                return corregge(msg, indice, numero(v[massimo]));
        }
    }
    return {};
}

// Shared by the leave check and the confirm check, so both show the same text for the cap of 12.
const QString kIntMinime12 = QStringLiteral("Valore delle Interruzioni Minime non ammesso (Max. 12) !");
const QString kIntMassime12 = QStringLiteral("Valore delle Interruzioni Massime non ammesso (Max. 12) !");

// Boxes 13 and 14 are checked whichever box is left, 13 first, so one call corrects at most one of
// them.
EsitoVerifica controlloInterruzioni(const Valori &v)
{
    if (v[13] > 12)
        return corregge(kIntMinime12, 13, QStringLiteral("12"));
    if (v[14] > 12)
        return corregge(kIntMassime12, 14, QStringLiteral("12"));
    return {};
}

EsitoVerifica confermaSegni(const Valori &v)
{
    static const char *const messaggi[] = {
        "Valore dei Segni 1 Massimi non ammesso !",
        "Valore dei Segni X Massimi non ammesso !",
        "Valore dei Segni 2 Massimi non ammesso !",
        "Valore dei Segni 1 Massimi consecutivi non ammesso !",
        "Valore dei Segni X Massimi consecutivi non ammesso !",
        "Valore dei Segni 2 Massimi consecutivi non ammesso !",
    };
    // Pairs (1,2), (3,4) … (11,12). A minimum above its maximum raises the maximum to it: box 7 at
    // 4 and box 8 at 3 sets box 8 to "4". Only the first broken pair is reported.
    for (int p = 0; p < 6; ++p) {
        const int minimo = 1 + 2 * p, massimo = minimo + 1;
        if (v[minimo] > v[massimo])
            return corregge(QString::fromLatin1(messaggi[p]), massimo, numero(v[minimo]));
    }
    return {};
}

EsitoVerifica confermaInterruzioni(const Valori &v)
{
    const TestiCondizioni &t = v.t;
    const QString minCons = QStringLiteral("Valore delle Interruzioni Minime consecutive non ammesso !");
    const QString maxCons = QStringLiteral("Valore delle Interruzioni Massime consecutive non ammesso !");
    // Checks 1 to 4 copy the other box's text as it stands.
    if (v[13] > v[14])
        return corregge(QStringLiteral("Valore delle Interruzioni Massime non ammesso !"), 14, t[13]);
    if (v[15] > v[14])
        return corregge(minCons, 15, t[14]);
    if (v[16] > v[14])
        return corregge(maxCons, 16, t[14]);
    if (v[15] > v[16])
        return corregge(maxCons, 16, t[15]);
    // Some interruptions with a minimum run of 0 raise that run to 1.
    if (v[13] > 0 && v[15] == 0)
        return corregge(minCons, 15, QStringLiteral("1"));
    // The caps of 12 come after the relations. With 13 at 15 and 14 at 20 the relations pass and
    // box 13 becomes "12"; box 14 is corrected on the next confirmation.
    if (v[13] > 12)
        return corregge(kIntMinime12, 13, QStringLiteral("12"));
    if (v[14] > 12)
        return corregge(kIntMassime12, 14, QStringLiteral("12"));
    if (v[15] > 12)
        return corregge(QStringLiteral("Valore delle Interruzioni Consecutive Minime non ammesso (Max. 12) !"), 15,
                        QStringLiteral("12"));
    if (v[16] > 12)
        return corregge(QStringLiteral("Valore delle Interruzioni Consecutive Massime non ammesso (Max. 12) !"), 16,
                        QStringLiteral("12"));
    return {};
}

// Copies boxes da..a inclusive into Condizioni as numbers, so a text such as "05" is stored as 5.
void memorizza(const TestiCondizioni &t, int da, int a)
{
    for (int k = da; k <= a; ++k)
        m1().Condizioni[std::size_t(k)] = Valore(double(numeroCasella(t[std::size_t(k)])));
}

// ---- "SIMM", "PARA", "PAR3"

struct MessaggiGruppo {
    const char *consMinime;
    const char *consMassime;
    const char *massime;
};

// The message set of the mode's group; nullptr for a mode without a group, which makes the leave
// check pass.
const MessaggiGruppo *messaggiGruppo(const QString &modo)
{
    static const MessaggiGruppo simmetrie{"Valore delle Simmetrie consecutive Minime non ammesso !",
                                          "Valore delle Simmetrie consecutive Massime non ammesso !",
                                          "Valore delle Simmetrie Massime non ammesso !"};
    static const MessaggiGruppo paralleli{"Valore dei Paralleli consecutivi Minimi non ammesso !",
                                          "Valore dei Paralleli consecutivi Massimi non ammesso !",
                                          "Valore dei Paralleli Massimi non ammesso !"};
    static const MessaggiGruppo paralleliP3{"Valore dei Paralleili P3 consecutivi Minimi non ammesso !",
                                            "Valore dei Paralleli P3 consecutivi Massimi non ammesso !",
                                            "Valore dei Paralleli P3 Massimi non ammesso !"};
    if (modo == kModoSimmetrie)
        return &simmetrie;
    if (modo == kModoParalleli)
        return &paralleli;
    if (modo == kModoParalleliP3)
        return &paralleliP3;
    return nullptr;
}

} // namespace

// Read from the module at each call, so the checks see the forecast counts as they stand now.
LimitiSegni limitiSegniCorrenti()
{
    const Modulo1 &m = m1();
    return {m.Segni1, m.SegniX, m.Segni2, m.Segni1Fissi, m.SegniXFissi, m.Segni2Fissi};
}

// Only elements 1..24 and 46..49 are loaded; entry 0 and entries 25..45 stay empty.
TestiCondizioni testiCondizioniCorrenti()
{
    TestiCondizioni t;
    for (int k = 1; k <= 24; ++k)
        t[std::size_t(k)] = m1().Condizioni[std::size_t(k)].testo();
    for (int k = 46; k <= 49; ++k)
        t[std::size_t(k)] = m1().Condizioni[std::size_t(k)].testo();
    return t;
}

// A text of blanks alone counts as empty. The failed result carries the box index so the window
// can point at it.
EsitoVerifica verificaCasellaVuota(int indice, const QString &testo)
{
    if (!testo.trimmed().isEmpty())
        return {};
    EsitoVerifica e = EsitoVerifica::fallita(kCasellaVuota, indice);
    e.casella = indice;
    return e;
}

bool casellaAttivaCond(const QString &modo, int indice)
{
    return modo == kModoSegni ? (indice >= 1 && indice <= 12) : (indice >= 13 && indice <= 16);
}

EsitoVerifica ControlloInput(const QString &modo, int indice, const TestiCondizioni &t, const LimitiSegni &limiti)
{
    const Valori v{t};
    if (modo == kModoSegni)
        return controlloSegni(indice, v, limiti);
    if (modo == kModoInterruzioni)
        return controlloInterruzioni(v);
    return {};
}

EsitoVerifica verificaUscitaCond(const QString &modo, int indice, const TestiCondizioni &t,
                                 const LimitiSegni &limiti)
{
    // A blank box stops here, so it is reported as empty rather than read as 0 by the rules.
    if (EsitoVerifica e = verificaCasellaVuota(indice, t[std::size_t(indice)]); !e.ok)
        return e;
    return ControlloInput(modo, indice, t, limiti);
}

EsitoVerifica verificaConfermaCond(const QString &modo, const TestiCondizioni &t)
{
    const Valori v{t};
    if (modo == kModoSegni)
        return confermaSegni(v);
    if (modo == kModoInterruzioni)
        return confermaInterruzioni(v);
    return {};
}

EsitoVerifica confermaCond(const QString &modo, const TestiCondizioni &t)
{
    segnaModificato();
    EsitoVerifica e = verificaConfermaCond(modo, t);
    if (!e.ok)
        return e;
    // A mode with neither code stores nothing, yet still passes and sends CondizioneOK.
    if (modo == kModoSegni)
        memorizza(t, 1, 12);
    else if (modo == kModoInterruzioni)
        memorizza(t, 13, 16);
    vista().evento(Evento::CondizioneOK);
    return e;
}

int primaCasellaCondSP(const QString &modo)
{
    if (modo == kModoSimmetrie)
        return kMinSimmetrie;
    if (modo == kModoParalleli)
        return kMinParalleli;
    if (modo == kModoParalleliP3)
        return kMinParalleliP3;
    return 0;
}

QString cifreAmmesseCondSP(const QString &modo)
{
    if (modo == kModoSimmetrie || modo == kModoParalleli)
        return QStringLiteral("0123456");
    return QStringLiteral("0123456789");
}

int lunghezzaCasellaCondSP(int indice)
{
    return indice >= 46 ? 2 : 1;
}

EsitoVerifica verificaUscitaCondSP(const QString &modo, int indice, const TestiCondizioni &t)
{
    if (EsitoVerifica e = verificaCasellaVuota(indice, t[std::size_t(indice)]); !e.ok)
        return e;
    const int m = primaCasellaCondSP(modo);
    const MessaggiGruppo *msg = messaggiGruppo(modo);
    if (m == 0 || !msg)
        return {};
    // The group's four boxes: m minimum, M maximum, c minimum run, C maximum run. For "PAR3" these
    // are 46, 47, 48 and 49.
    const int M = m + 1, c = m + 2, C = m + 3;
    const Valori v{t};
    // Only the box being left is corrected. Leaving c at 5 while M is 3 gives "3". Leaving C first
    // lowers it to M, then raises it to c. Leaving M raises it to m. Leaving m checks nothing
    // beyond emptiness.
    if (indice == c) {
        if (v[c] > v[M])
            return corregge(QString::fromLatin1(msg->consMinime), c, numero(v[M]));
    } else if (indice == C) {
        if (v[C] > v[M])
            return corregge(QString::fromLatin1(msg->consMassime), C, numero(v[M]));
        if (v[c] > v[C])
            return corregge(QString::fromLatin1(msg->consMassime), C, numero(v[c]));
    } else if (indice == M) {
        if (v[m] > v[M])
            return corregge(QString::fromLatin1(msg->massime), M, numero(v[m]));
    }
    return {};
}

void confermaCondSP(const TestiCondizioni &t)
{
    // No rule is checked here: the leave checks are the only guard, and every box of the three
    // groups is stored.
    segnaModificato();
    memorizza(t, 17, 24);
    memorizza(t, 46, 49);
    vista().evento(Evento::CondizioneOK);
}

std::uint32_t colorePronosticoCondSP(const QString &modo, int partita)
{
    // Index 0 is unused, so the match number indexes the table directly. In "SIMM" match i pairs
    // with 14 − i (1 with 13, 6 with 8).
    static const std::uint32_t simmetrie[14] = {0,        0xFFC080, 0xFFFF80, 0x80FFFF, 0xFF8080,
                                                0xE0E0E0, 0xC0FF80, kNero,    0xC0FF80, 0xE0E0E0,
                                                0xFF8080, 0x80FFFF, 0xFFFF80, 0xFFC080};
    // In "PARA" match i pairs with i + 7 (1 with 8, 6 with 13), and "PAR3" below alternates two
    // colours on odd and even matches.
    static const std::uint32_t paralleli[14] = {0,        0xFFC080, 0xFFFF80, 0x80FFFF, 0xFF8080,
                                                0xE0E0E0, 0x80FF80, kNero,    0xFFC080, 0xFFFF80,
                                                0x80FFFF, 0xFF8080, 0xE0E0E0, 0x80FF80};
    // Matches out of 1..13, and modes without a group, get light grey.
    if (partita < 1 || partita > 13)
        return kGrigioChiaro;
    if (modo == kModoSimmetrie)
        return simmetrie[partita];
    if (modo == kModoParalleli)
        return paralleli[partita];
    if (modo == kModoParalleliP3)
        return partita % 2 == 1 ? 0xFFC080 : 0x80FF80;
    return kGrigioChiaro;
}

} // namespace mb13
