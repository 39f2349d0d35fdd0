#pragma once
// The commands of the output windows: the print commands, the coupons, the
// dictation, the properties window and the column viewers.

namespace mb13 {

class ServiziFinestre;

void registraComandiUscita(ServiziFinestre &s);

} // namespace mb13
