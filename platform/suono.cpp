#include "suono.h"

#include "wav.h"

#include <QEventLoop>
#include <QTimer>

namespace mb13 {

void SuonoInAttesa::ferma()
{
    for (QEventLoop *a : attese_)
        a->exit(int(FineSuono::Fermato));
}

FineSuono SuonoInAttesa::attendi(QEventLoop &attesa)
{
    attese_.push_back(&attesa);
    const int esito = attesa.exec();
    std::erase(attese_, &attesa);
    return FineSuono(esito);
}

FineSuono SuonoMuto::suona(const QString &percorso)
{
    const Risultato<FileWav> wav = caricaWav(percorso);
    if (!wav)
        return FineSuono::Fallito;
    QEventLoop attesa;
    QTimer fine;
    fine.setSingleShot(true);
    fine.setTimerType(Qt::PreciseTimer);
    QObject::connect(&fine, &QTimer::timeout, &attesa, [&attesa] { attesa.exit(int(FineSuono::Finito)); });
    fine.start(int(wav->formato.durataMs()));
    return attendi(attesa);
}

} // namespace mb13
