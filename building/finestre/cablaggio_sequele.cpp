#include "cablaggio.h"

#include "frmmiralbento.h"

namespace mb13 {

void registraComandiSequele(frmMIRALBENTO &f)
{
    (void)f;
}

} // namespace mb13
