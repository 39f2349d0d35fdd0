#include "opzioni.h"

#include "modulo1.h"

#include <QDir>
#include <cmath>

namespace mb13 {

namespace {

const QString kErroreDati = QStringLiteral("Errore nei dati! Riprovare");
const QString kQuoteErrate = QStringLiteral("Valore Quote errato");
const QString kCartellaSistemi = QStringLiteral("Sistemi");

// The options file is short: seven values, the longest a folder path.
constexpr qint64 kLimiteOpzioni = 64 * 1024;

// The longest text each box takes (0: no limit).
constexpr int kLunghezze[8] = {0, 0, 4, 3, 4, 9, 0, 0};

Esito rifiuto(const QString &testo)
{
    return Esito::fallito(testo, Icona::Esclamazione);
}

bool soloCaratteri(const QString &t, const QString &ammessi)
{
    for (QChar c : t) {
        if (!ammessi.contains(c))
            return false;
    }
    return true;
}

// A text the file holds as it is. The file is written in Windows-1252: a
// character outside it (from a file another editor saved as UTF-8) would
// come back as "?" at the next write.
Risultato<QString> senzaPerdite(const QString &t)
{
    if (!cp1252::rappresentabile(t)) {
        return rifiuto(QStringLiteral("Il testo contiene caratteri che il file delle opzioni non può registrare."));
    }
    return t;
}

// A folder written as a plain relative path lies in the program folder. A
// path with a drive or a leading separator is absolute wherever it was
// written.
bool relativaAlProgramma(const QString &cartella)
{
    return QDir::isRelativePath(cartella) && !cartella.contains(QLatin1Char(':'))
        && !cartella.startsWith(QLatin1Char('\\'));
}

QString cartellaInMemoria(const QString &scritta)
{
    if (!relativaAlProgramma(scritta) || m1().CartellaApp.isEmpty())
        return scritta;
    return QDir::toNativeSeparators(QDir::cleanPath(QDir(m1().CartellaApp).filePath(scritta)));
}

// A folder inside the program folder is written relative to it, so that the
// program folder can be moved or copied with its systems.
QString cartellaSulFile(const QString &cartella)
{
    if (m1().CartellaApp.isEmpty() || !QDir::isAbsolutePath(cartella))
        return cartella;
    const QString relativa = QDir(m1().CartellaApp).relativeFilePath(cartella);
    if (relativa.isEmpty() || relativa == QLatin1String(".") || relativa.startsWith(QLatin1String(".."))
        || QDir::isAbsolutePath(relativa))
        return cartella;
    return QDir::toNativeSeparators(relativa);
}

} // namespace

Risultato<QString> opzioneAmmessa(int i, const QString &testo)
{
    QString t = testo;
    if (kLunghezze[i] > 0 && t.size() > kLunghezze[i])
        return rifiuto(i == 3 ? kQuoteErrate : kErroreDati);
    switch (i) {
    case 1:
        t = t.trimmed();
        if (t.size() > 1 && (t.endsWith(QLatin1Char('\\')) || t.endsWith(QLatin1Char('/'))))
            t.chop(1);
        if (t.isEmpty())
            return rifiuto(kErroreDati);
        // The file is written in Windows-1252: what it cannot hold would come
        // back as "?", a folder that does not exist.
        if (!cp1252::rappresentabile(t)) {
            return rifiuto(QStringLiteral("La cartella dei Sistemi contiene caratteri che il file delle opzioni "
                                          "non può registrare. Sceglierne un'altra."));
        }
        return t;
    case 2:
        if (t.trimmed().isEmpty() || !soloCaratteri(t, QStringLiteral("0123456789. ")))
            return rifiuto(kErroreDati);
        return t;
    case 3: {
        if (t.trimmed().isEmpty())
            return rifiuto(kErroreDati);
        // Every new system takes its number of shares from here, and the cost
        // of a share is divided by it.
        const double v = valoreNumerico(t);
        if (v < 1 || v > 255)
            return rifiuto(kQuoteErrate);
        return testoNumero(std::floor(v)).trimmed();
    }
    case 4:
    case 5:
        if (t.trimmed().isEmpty())
            return rifiuto(kErroreDati);
        return senzaPerdite(t);
    case 7:
        if (t != QLatin1String("S") && t != QLatin1String("N"))
            return rifiuto(kErroreDati);
        return t;
    default: // 6: reserved, anything the file can hold
        return senzaPerdite(t);
    }
}

VerificaOpzioni verificaOpzioni(ValoriOpzioni &valori)
{
    // Only the boxes the user can fill are required; box 6 is reserved.
    for (int i = 1; i <= 5; ++i) {
        if (valori[i].trimmed().isEmpty())
            return {i, rifiuto(kErroreDati)};
    }
    ValoriOpzioni ammessi = valori;
    for (int i = 1; i <= kNumeroOpzioni; ++i) {
        const Risultato<QString> r = opzioneAmmessa(i, valori[i]);
        if (!r)
            return {i, r.esito()};
        ammessi[i] = *r;
    }
    valori = ammessi;
    return {};
}

Risultato<LetturaOpzioni> LeggiOpzioni()
{
    // Nothing is stored unless all seven values are there, so a damaged file
    // leaves the options as they were.
    const auto testi = leggiTesti(m1().FileOpzioni, kNumeroOpzioni, kLimiteOpzioni);
    if (!testi)
        return testi.esito();
    ValoriOpzioni valori;
    for (int i = 1; i <= kNumeroOpzioni; ++i)
        valori[i] = (*testi)[std::size_t(i - 1)];

    // Each value is checked as the dialog would check it; a value the dialog
    // would refuse takes its design value, which is itself always good.
    const ValoriOpzioni predefinite = opzioniPredefinite();
    LetturaOpzioni lettura;
    for (int i = 1; i <= kNumeroOpzioni; ++i) {
        const bool progetto = valori[i] == predefinite[i] || (i == 1 && valori[i] == kCartellaSistemi);
        const Risultato<QString> r = opzioneAmmessa(i, valori[i]);
        if (r && i != 1 && i != 3)
            continue; // kept exactly as it stands between the quotes
        if (r)
            valori[i] = *r;
        else if (!progetto) {
            valori[i] = predefinite[i];
            lettura.corrette.push_back(i);
        }
    }
    valori[1] = cartellaInMemoria(valori[1]);
    for (int i = 1; i <= kNumeroOpzioni; ++i)
        m1().Opzioni[i] = valori[i];

    if (!lettura.corrette.empty()) {
        QStringList numeri;
        for (int i : lettura.corrette)
            numeri << QString::number(i);
        lettura.avviso = Esito::fallito(
            messaggioFile::nonValido(m1().FileOpzioni,
                                     QStringLiteral("le opzioni %1 non sono valide e prendono il valore predefinito")
                                         .arg(numeri.join(QStringLiteral(", ")))),
            Icona::Esclamazione);
    }
    return lettura;
}

Esito SalvaOpzioni(const ValoriOpzioni &valori)
{
    std::vector<QString> testi(valori.begin() + 1, valori.end());
    testi[0] = cartellaSulFile(testi[0]);
    if (Esito e = scriviTesti(m1().FileOpzioni, testi); !e)
        return e;
    // Read back, so that the options in memory are exactly what the file holds.
    auto letto = LeggiOpzioni();
    if (!letto)
        return letto.esito();
    return letto->avviso;
}

Esito SalvaOpzioni()
{
    const ValoriOpzioni valori = m1().Opzioni;
    return SalvaOpzioni(valori);
}

ValoriOpzioni opzioniPredefinite()
{
    ValoriOpzioni v;
    v[1] = QDir::toNativeSeparators(QDir(m1().CartellaApp).filePath(kCartellaSistemi));
    v[2] = QStringLiteral("0.5");
    v[3] = QStringLiteral("1");
    v[4] = QStringLiteral(" ");
    v[5] = QStringLiteral(" ");
    v[6] = QString();
    v[7] = QStringLiteral("N");
    return v;
}

} // namespace mb13
