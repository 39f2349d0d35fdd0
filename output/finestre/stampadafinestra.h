#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace mb13 {

// A print job started by a window with a print code; the window stays
// disabled while the job runs.
using StampaDaFinestra = std::function<void(const QString &codice, QWidget *chiamante)>;

} // namespace mb13
