#pragma once
// The wait window of long jobs, driven through the Attesa interface
// (attesafinestra.h): the operation code is stored in m1().TipoOperazione
// before the window is created, and the window picks its picture from it; it
// is opened with GestoreFinestre::apri(w, Principale) and closed with
// close() at the end and on every error path (it is deleted then). The job
// never serves the event loop, so after showing the window or changing a
// label it calls aggiorna() to put it on the screen.

#include <QWidget>

class QLabel;

namespace mb13 {

class frmATTESA : public QWidget {
    Q_OBJECT
public:
    explicit frmATTESA(QWidget *parent = nullptr);

    QLabel *Icona = nullptr;
    QLabel *lblMessaggio = nullptr;
    QLabel *lblProgressivo = nullptr;
    QLabel *lblHide = nullptr;

    // Which picture the window took from the operation code: "TEMP", "STAM",
    // "COMP", or empty for any other code.
    QString immagine() const { return immagine_; }

    // Paints the window now, without letting the user's input in; the first
    // time, once the window system has put the window on the screen.
    void aggiorna();

    // The longest wait for the window system to show the window.
    static constexpr int kEsposizioneMs = 2000;

private:
    void attendiEsposizione();
    QString immagine_;
    bool esposta_ = false;
};

} // namespace mb13
