#pragma once
// What the windows and commands of every subsystem get from the main window:
// its dialogs, its progress bar, the printers, what it shows, the command
// registry and the window manager. A window above the shell takes this interface, never the
// main window itself.

class QWidget;

namespace mb13 {

class Avviso;
class Dialoghi;
class GestoreFinestre;
class ImpiantoStampa;
class Interfaccia;
class Progresso;
class RegistroComandi;

class ServiziFinestre {
public:
    virtual Dialoghi &dialoghi() const = 0;
    virtual Progresso &progresso() = 0;
    // The printers; nullptr until set (then the print commands do nothing).
    virtual ImpiantoStampa *impiantoStampa() const = 0;
    // The printer panel shows the printer that printing uses now.
    virtual void aggiornaPannelloStampante() = 0;
    // What the main window shows: the panels' boxes and the forecast
    // panel's place are read and written there.
    virtual Interfaccia &interfaccia() = 0;
    virtual RegistroComandi &comandi() = 0;
    virtual GestoreFinestre &finestre() = 0;
    // Copies interfaccia() into the main window, for a change made outside a
    // command (every command ends with it anyway).
    virtual void sincronizza() = 0;
    // Told at the end of every sincronizza(): what else mirrors interfaccia().
    virtual Avviso &sincronizzata() = 0;
    // The window that the others belong to and are centred on.
    virtual QWidget *principale() = 0;

protected:
    ~ServiziFinestre() = default;
};

} // namespace mb13
