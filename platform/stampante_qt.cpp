#include "stampante_qt.h"

#include "dialoghi_qt.h"

#include <QPrinterInfo>

namespace mb13 {

QString nomeStampantePredefinita()
{
    return QPrinterInfo::defaultPrinterName();
}

QString nomeStampanteCorrente()
{
    const QString scelta = DialoghiQt::stampanteScelta();
    return scelta.isEmpty() ? nomeStampantePredefinita() : scelta;
}

} // namespace mb13
