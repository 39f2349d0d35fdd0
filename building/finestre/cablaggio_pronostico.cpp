#include "cablaggio.h"

#include "frmmiralbento.h"

namespace mb13 {

void registraComandiPronostico(frmMIRALBENTO &f)
{
    (void)f;
}

} // namespace mb13
