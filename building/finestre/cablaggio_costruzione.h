#pragma once
// The commands of the building windows: forecast, conditions, reduction,
// merge.

namespace mb13 {

class PannelliCostruzione;
class ServiziFinestre;

// Also makes the two floating panels, which the caller shows at start-up.
PannelliCostruzione &registraComandiCostruzione(ServiziFinestre &s);

} // namespace mb13
