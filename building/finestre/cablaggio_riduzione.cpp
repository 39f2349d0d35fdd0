#include "cablaggio.h"

#include "frmmiralbento.h"

namespace mb13 {

void registraComandiRiduzione(frmMIRALBENTO &f)
{
    (void)f;
}

} // namespace mb13
