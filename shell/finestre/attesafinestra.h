#pragma once
// The wait window and the busy state of a long job on the screen. A job never
// serves the event loop, so every change is painted here by hand: the window
// whole before the job's first step, the progress text and the job's steps at
// most about 30 times a second, the last progress and every change of phase
// always.

#include "attesa.h"
#include "frmattesa.h"
#include "fuoco.h"
#include "orologio.h"

#include <QPointer>

class QWidget;

namespace mb13 {

class ServiziFinestre;

class AttesaFinestra : public Attesa {
public:
    explicit AttesaFinestra(ServiziFinestre &principale) : principale_(principale) {}
    ~AttesaFinestra() override { chiudi(); }
    AttesaFinestra(const AttesaFinestra &) = delete;
    AttesaFinestra &operator=(const AttesaFinestra &) = delete;

    void progressivo(const QString &testo, bool ultimo) override;
    void tieni() override;
    // Milliseconds on a monotonic clock; tests drive time through their own.
    void setOrologioMs(Cadenza::Orologio orologio) { cadenza_.setOrologio(std::move(orologio)); }
    void secondaFase(const QString &messaggio) override;
    void chiudi() override;

protected:
    void mostra(const QString &messaggio, Riga riga) override;

private:
    void dipingi();
    ServiziFinestre &principale_;
    QPointer<frmATTESA> w_;
    Cadenza cadenza_;
    // Where the keyboard was before the window showed: a window system that
    // gives the keyboard to every new window leaves it nowhere when it closes.
    FuocoDaRendere fuoco_;
};

// The busy pointer over the application and, when a window started the job,
// that window disabled until the job ends; then the focus goes back to the
// control that had it, which disabling the window took away.
class ContornoFinestra : public Contorno {
public:
    explicit ContornoFinestra(QWidget *chiamante = nullptr) : chiamante_(chiamante) {}
    ~ContornoFinestra() override { libera(); }
    ContornoFinestra(const ContornoFinestra &) = delete;
    ContornoFinestra &operator=(const ContornoFinestra &) = delete;

    void occupa() override;
    void libera() override;

private:
    QPointer<QWidget> chiamante_;
    FuocoDaRendere fuoco_;
    bool occupato_ = false;
};

} // namespace mb13
