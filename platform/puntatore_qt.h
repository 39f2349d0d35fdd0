#pragma once
// The mouse pointer over the whole application for the length of a scope.

#include <QCursor>
#include <QGuiApplication>

namespace mb13 {

class PuntatoreOccupato {
public:
    explicit PuntatoreOccupato(Qt::CursorShape forma = Qt::WaitCursor)
    {
        QGuiApplication::setOverrideCursor(QCursor(forma));
    }
    ~PuntatoreOccupato() { QGuiApplication::restoreOverrideCursor(); }
    PuntatoreOccupato(const PuntatoreOccupato &) = delete;
    PuntatoreOccupato &operator=(const PuntatoreOccupato &) = delete;
};

// The normal pointer inside a busy stretch, over a dialog that the user works in.
class PuntatoreNormale : public PuntatoreOccupato {
public:
    PuntatoreNormale() : PuntatoreOccupato(Qt::ArrowCursor) {}
};

} // namespace mb13
