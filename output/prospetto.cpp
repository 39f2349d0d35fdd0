#include "prospetto.h"

namespace mb13 {

void StampaProspetto(Stampante &p, const QString &modo)
{
    (void)p;
    (void)modo;
}

} // namespace mb13
