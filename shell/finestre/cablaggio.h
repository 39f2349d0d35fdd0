#pragma once

namespace mb13 {

class frmMIRALBENTO;

// Registers with the main window the commands that act on the current system
// and the windows of the program shell.
void registraComandiSistema(frmMIRALBENTO &f);

} // namespace mb13
