#pragma once
// The windows that commands open. Every one goes through apri(), which
// places it centred on the main window (CentraTop / CentraLeft, plus an
// optional amount added to Top) and shows it modally, as a child window or as
// a top-level window. A window that needs a mode code reads it in its
// constructor, so the caller stores the code in m1() before creating it.
// Non-modal windows are kept by object name: opening one that is already open
// brings the open one forward instead. They are deleted when closed, so
// callers keep them only in a QPointer. The floating panels are child
// windows that the program, not the user, closes; "Fi&nestra" lists the
// child windows.

#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>

class QDialog;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QWidget;

namespace mb13 {

// How a command shows its window (comandi.h).
enum class ModoApertura;

class GestoreFinestre {
public:
    // Windows are centred on `principale`; child windows live in `area`.
    GestoreFinestre(QWidget &principale, QMdiArea &area);
    GestoreFinestre(const GestoreFinestre &) = delete;
    GestoreFinestre &operator=(const GestoreFinestre &) = delete;

    // Places `w` and shows it. Modale: returns when it has closed (a dialog
    // through the modal runner, any other window in a loop of its own), and
    // the caller keeps ownership. Figlia: a child window inside
    // the main window. Principale: a top-level window above the main window.
    // For Figlia and Principale the window is deleted when it closes; when a
    // window with the same object name is already open, that one is brought
    // forward, `w` is deleted, and the open one is returned.
    // `extraTopTwips` is added to the centred Top; `extraLarghezzaTwips` makes
    // Left the one of a window that much wider (the statistics window).
    QWidget *apri(QWidget *w, ModoApertura modo, double extraTopTwips = 0, double extraLarghezzaTwips = 0);
    // The open non-modal window with that object name, or nullptr.
    QWidget *aperta(const QString &nome) const;
    // Brings the open non-modal window with that object name forward, a
    // top-level one placed again as apri() places it; false when there is
    // none.
    bool portaAvanti(const QString &nome, double extraTopTwips = 0, double extraLarghezzaTwips = 0);
    // Brings `w` (or its frame) forward.
    void porta(QWidget *w);
    // How modal windows are run; exec() unless a test replaces it.
    void setEsecutoreModale(std::function<int(QDialog &)> esegui);
    // `w` closes at every reset, as a user would close it.
    void chiudiAllAzzeramento(QWidget *w);

    // A floating panel as a child window at that place, with no close box.
    QMdiSubWindow *aggiungiPannello(QWidget *pannello, double leftTwips, double topTwips);

    // The window list of "Fi&nestra" in `m`, rebuilt each time the menu opens.
    void ricostruisciMenu(QMenu *m);

    // The main window's outer size in twips, as the placing procedures read it.
    double altezzaTwips() const;
    double larghezzaTwips() const;
    QMdiArea &area() const { return area_; }

private:
    void registraAperta(QWidget *w);
    // Where apri() places `w` (pixels from the screen's top left corner).
    QPoint posizioneCentrata(QWidget *w, double extraTopTwips, double extraLarghezzaTwips) const;
    QPoint origineSchermo() const;
    void eseguiModale(QWidget *w);

    QWidget &principale_;
    QMdiArea &area_;
    QHash<QString, QPointer<QWidget>> aperte_;
    std::function<int(QDialog &)> esecutoreModale_;
};

} // namespace mb13
