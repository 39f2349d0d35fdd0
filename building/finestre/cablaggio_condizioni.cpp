#include "cablaggio.h"

#include "frmmiralbento.h"

namespace mb13 {

void registraComandiCondizioni(frmMIRALBENTO &f)
{
    (void)f;
}

} // namespace mb13
