#pragma once
// The behaviour every entry box of the program shares: entering it selects
// its text from position 0 over its maximum length; keys outside its allowed
// set are dropped, and some are turned into another character ("3", "x" ->
// "X" in a sign box); in a box with a filter pasting is refused, since it
// would bring in what the filter keeps out. Leaving it (to another box of the same window, not to
// another window) is reported after the focus has moved, so a check that
// shows a modal message never runs inside the focus change itself, and the
// report is dropped while a previous one is still being handled: a message
// shown from one check cannot set off the check of the next box.

#include <QObject>
#include <functional>

class QLineEdit;

namespace mb13 {

// The character a typed character becomes in the box, or a null QChar to
// drop it. Control keys (Enter, Escape, Tab, Backspace, Delete, movement)
// never reach the filter.
using FiltroTasti = std::function<QChar(QChar)>;

QChar soloCifre(QChar c);              // "0".."9"
QChar segnoSchedina(QChar c);          // "1", "2", "X"; "3", "x" become "X"
FiltroTasti caratteriAmmessi(const QString &ammessi); // exactly these characters

class CasellaTesto : public QObject {
    Q_OBJECT
public:
    // Installs itself on `box` (and is owned by it). `filtro` may be empty:
    // every key passes.
    CasellaTesto(QLineEdit *box, FiltroTasti filtro);
    static CasellaTesto *di(QLineEdit *box);

    // A key stands for the box's whole value (the Post box's "Si" and
    // "No"): it replaces the text, whatever part of it is selected.
    void setValoreIntero(bool si) { valoreIntero_ = si; }

    // Set by the window while it shows the message of a check, and by the
    // helper itself while a leave report runs.
    static bool inVerifica();

signals:
    void entrata();
    void uscita(); // the box has been left; the focus is already elsewhere
    // A key accepted by the filter, once it is in the box (not when the
    // box's length limit refused it).
    void tastoAccettato(QChar c);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QLineEdit *box_;
    FiltroTasti filtro_;
    bool valoreIntero_ = false;
};

// Held by a window while it shows the message of a check that is not a leave
// report (a confirming button's) and moves the focus to the box the message
// is about: the box the focus leaves then reports nothing.
class VerificaInCorso {
public:
    VerificaInCorso();
    ~VerificaInCorso();
    VerificaInCorso(const VerificaInCorso &) = delete;
    VerificaInCorso &operator=(const VerificaInCorso &) = delete;
};

// Selects the text of `box` from position 0 over its maximum length; a box
// without one gets only the caret at its start.
void selezionaTutto(QLineEdit *box);

} // namespace mb13
