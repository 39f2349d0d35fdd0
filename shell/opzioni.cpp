#include "opzioni.h"

#include "modulo1.h"

#include <QDir>

namespace mb13 {

namespace {

constexpr int kNumeroOpzioni = 7;

QString nomeFile(const QString &percorso)
{
    return QDir::toNativeSeparators(percorso);
}

} // namespace

EsitoFile LeggiOpzioni()
{
    Modulo1 &m = m1();
    QString motivo;
    auto dati = leggiFile(m.FileOpzioni, &motivo);
    if (!dati) {
        return {false, QStringLiteral("Impossibile leggere il file %1: %2").arg(nomeFile(m.FileOpzioni), motivo)};
    }
    // The values are kept exactly as they stand between the quotes; nothing is
    // stored unless all seven are there, so a damaged file leaves the options
    // as they were.
    LettoreDati lettore(std::move(*dati));
    std::array<QString, 8> valori;
    for (int i = 1; i <= kNumeroOpzioni; ++i) {
        std::optional<QByteArrayView> v;
        if (!lettore.finito())
            v = lettore.prossimoGrezzo();
        if (!v) {
            return {false,
                    QStringLiteral("Il file %1 è incompleto o danneggiato.").arg(nomeFile(m.FileOpzioni))};
        }
        valori[i] = cp1252::decodifica(*v);
    }
    m.Opzioni = valori;
    return {};
}

EsitoFile SalvaOpzioni(const std::array<QString, 8> &valori)
{
    const QString &percorso = m1().FileOpzioni;
    ScrittoreDati scrittore;
    for (int i = 1; i <= kNumeroOpzioni; ++i)
        scrittore.testo(valori[i]);
    const EsitoFile scritto = salvaFileAtomico(percorso, scrittore.dati());
    if (!scritto.ok) {
        return {false,
                QStringLiteral("Impossibile scrivere il file %1: %2").arg(nomeFile(percorso), scritto.errore)};
    }
    // Read back, so that the options in memory are exactly what the file holds
    // (a character outside the code page is stored as "?").
    return LeggiOpzioni();
}

EsitoFile SalvaOpzioni()
{
    const std::array<QString, 8> valori = m1().Opzioni;
    return SalvaOpzioni(valori);
}

std::array<QString, 8> opzioniPredefinite()
{
    std::array<QString, 8> v;
    v[1] = QDir(m1().CartellaApp).filePath(QStringLiteral("Sistemi"));
    v[2] = QStringLiteral("0.5");
    v[3] = QStringLiteral("1");
    v[4] = QStringLiteral(" ");
    v[5] = QStringLiteral(" ");
    v[6] = QString();
    v[7] = QStringLiteral("N");
    return v;
}

} // namespace mb13
