#include "cablaggio.h"

#include "frmmiralbento.h"

namespace mb13 {

void registraComandiAccorpa(frmMIRALBENTO &f)
{
    (void)f;
}

} // namespace mb13
