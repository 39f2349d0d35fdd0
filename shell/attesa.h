#pragma once
// What a long job shows and does around itself while it runs, as the logic
// sees it: the wait window (frmATTESA) and the busy state of the windows. The
// window side is in shell/finestre/attesafinestra.h; the base classes do
// nothing, so a job may run with no windows at all.

#include <QString>

namespace mb13 {

class Attesa {
public:
    // Which label holds the job's message: the first (the integral
    // generation), or the second with the first hidden (the print jobs).
    enum class Riga { Prima, Seconda };

    virtual ~Attesa() = default;

    // Stores `codice` ("TEMP", "STAM") in TipoOperazione, then opens the
    // window with its message and paints it. The window takes its picture
    // from the code when it loads, so the code is always stored first.
    void apri(const QString &codice, const QString &messaggio, Riga riga = Riga::Prima);
    // The progress text (" 3 di 13"); `ultimo` for the last one, always painted.
    virtual void progressivo(const QString &testo, bool ultimo)
    {
        (void)testo;
        (void)ultimo;
    }
    // A step of the job: now and then the window is painted again, so that it
    // stays whole whatever passed over it meanwhile.
    virtual void tieni() {}
    // A second phase: its message in the second label, the first two emptied.
    virtual void secondaFase(const QString &messaggio) { (void)messaggio; }
    virtual void chiudi() {}

protected:
    virtual void mostra(const QString &messaggio, Riga riga)
    {
        (void)messaggio;
        (void)riga;
    }
};

// What a job does to the windows while it runs: the busy pointer and, when a
// window started it, that window disabled. libera undoes occupa.
class Contorno {
public:
    virtual ~Contorno() = default;
    virtual void occupa() {}
    virtual void libera() {}
};

} // namespace mb13
