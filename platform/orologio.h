#pragma once

#include <QElapsedTimer>

namespace mb13 {

// Elapsed time of a job on a monotonic clock, immune to midnight and to changes
// of the wall clock.
class Cronometro {
public:
    Cronometro() { t_.start(); }
    void riavvia() { t_.restart(); }
    qint32 secondi() const { return qint32(t_.elapsed() / 1000); }
    qint64 millisecondi() const { return t_.elapsed(); }

private:
    QElapsedTimer t_;
};

} // namespace mb13
