#include "squadre.h"

#include "modulo1.h"

#include <QDir>

namespace mb13 {

namespace {

constexpr int kNumeroSquadre = 74;

QString nomeFile(const QString &percorso)
{
    return QDir::toNativeSeparators(percorso);
}

} // namespace

EsitoFile LeggiSquadre()
{
    Modulo1 &m = m1();
    QString motivo;
    auto dati = leggiFile(m.FileSquadre, &motivo);
    if (!dati) {
        return {false, QStringLiteral("Impossibile leggere il file %1: %2").arg(nomeFile(m.FileSquadre), motivo)};
    }
    // All 74 names or none: a damaged file leaves the table as it was.
    LettoreDati lettore(std::move(*dati));
    std::array<TestoFisso<15>, 75> nomi;
    for (int n = 1; n <= kNumeroSquadre; ++n) {
        std::optional<QByteArrayView> v;
        if (!lettore.finito())
            v = lettore.prossimoGrezzo();
        if (!v) {
            return {false,
                    QStringLiteral("Il file %1 è incompleto o danneggiato.").arg(nomeFile(m.FileSquadre))};
        }
        nomi[n] = cp1252::decodifica(*v);
    }
    m.Squadre = nomi;
    return {};
}

EsitoFile ScriviSquadre(const std::array<QString, 75> &testi)
{
    const QString &percorso = m1().FileSquadre;
    ScrittoreDati scrittore;
    scrittore.riservaRighe(kNumeroSquadre, 15);
    for (int n = 1; n <= kNumeroSquadre; ++n)
        scrittore.testo(testi[n].toUpper());
    const EsitoFile scritto = salvaFileAtomico(percorso, scrittore.dati());
    if (!scritto.ok) {
        return {false,
                QStringLiteral("Impossibile scrivere il file %1: %2").arg(nomeFile(percorso), scritto.errore)};
    }
    return LeggiSquadre();
}

QString segnapostoSquadra(int n)
{
    return QStringLiteral("SQUADRA") + testoNumero(n);
}

} // namespace mb13
