#pragma once

#include <QElapsedTimer>
#include <functional>
#include <utility>

namespace mb13 {

// Elapsed milliseconds as the whole seconds a job shows: halves go to the even
// neighbour.
inline qint32 secondiTrascorsi(qint64 millisecondi)
{
    qint64 s = millisecondi / 1000;
    const qint64 resto = millisecondi % 1000;
    if (resto > 500 || (resto == 500 && (s & 1)))
        ++s;
    return qint32(s);
}

// Elapsed time of a job on a monotonic clock, immune to midnight and to changes
// of the wall clock.
class Cronometro {
public:
    Cronometro() { t_.start(); }
    qint32 secondi() const { return secondiTrascorsi(t_.elapsed()); }
    qint64 millisecondi() const { return t_.elapsed(); }

private:
    QElapsedTimer t_;
};

// Long jobs do not serve the event loop, so what they show is painted by hand,
// and a paint per item would cost more than the work itself. A Cadenza says
// when the next paint is due: the first one at once, then at most one every
// kIntervalloMs.
class Cadenza {
public:
    static constexpr qint64 kIntervalloMs = 33;
    // Milliseconds on a monotonic clock.
    using Orologio = std::function<qint64()>;

    Cadenza() { t_.start(); }
    explicit Cadenza(Orologio orologio) : orologio_(std::move(orologio)) { t_.start(); }
    // Tests drive time through their own clock.
    void setOrologio(Orologio orologio) { orologio_ = std::move(orologio); }

    bool dovuta() const { return dovutaA(adesso()); }
    // A paint has just been made.
    void segna() { segnaA(adesso()); }
    // When a paint is due, or `sempre` asks for one (the ends of a job), it
    // counts as made and the answer is true: the caller paints.
    bool passa(bool sempre = false)
    {
        const qint64 t = adesso();
        if (!sempre && !dovutaA(t))
            return false;
        segnaA(t);
        return true;
    }
    // The next paint is due whatever the time: a new range or a new phase.
    void forza() { forzata_ = true; }

private:
    qint64 adesso() const { return orologio_ ? orologio_() : t_.elapsed(); }
    bool dovutaA(qint64 t) const { return forzata_ || t - ultimo_ >= kIntervalloMs; }
    void segnaA(qint64 t)
    {
        ultimo_ = t;
        forzata_ = false;
    }

    Orologio orologio_;
    QElapsedTimer t_;
    qint64 ultimo_ = 0;
    bool forzata_ = true;
};

} // namespace mb13
