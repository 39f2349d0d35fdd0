#include "cablaggio.h"

#include "frmmiralbento.h"

namespace mb13 {

void registraComandiControlla(frmMIRALBENTO &f)
{
    (void)f;
}

} // namespace mb13
