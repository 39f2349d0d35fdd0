#pragma once
// The commands of the results windows: check against the winning column,
// final results, archive, statistics.

namespace mb13 {

class ServiziFinestre;

void registraComandiRisultati(ServiziFinestre &s);

} // namespace mb13
