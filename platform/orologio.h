#pragma once

#include <QDate>
#include <QElapsedTimer>

namespace mb13 {

class Orologio {
public:
    virtual ~Orologio() = default;
    virtual QDate oggi() const = 0;
};

class OrologioDiSistema : public Orologio {
public:
    QDate oggi() const override { return QDate::currentDate(); }
};

// Elapsed time of a job on a monotonic clock, immune to midnight and to changes
// of the wall clock.
class Cronometro {
public:
    Cronometro() { t_.start(); }
    void riavvia() { t_.restart(); }
    qint32 secondi() const { return qint32(t_.elapsed() / 1000); }

private:
    QElapsedTimer t_;
};

} // namespace mb13
