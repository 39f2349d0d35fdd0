/*
 * Lays out a row of labels as a status bar through the one path disponi. It measures each text,
 * shrinks the font half a point at a time, to no less than six points, while the needs exceed the
 * width, then splits the width with larghezzePannelli. It gives what is left to panels shortened
 * in their middle, then places the labels and writes their texts. Text changes, size, show and
 * font events all lead back to disponi, and inDisposizione_ keeps a layout from starting itself
 * again.
 */
#include "barrapannelli.h"

#include "accorciato.h"
#include "twips.h"

#include <QEvent>
#include <QLabel>
#include <algorithm>
#include <numeric>

namespace mb13 {

namespace {

constexpr int kSpazio = 2;         // between two panels
constexpr double kPuntiMinimi = 6; // the smallest font a panel is given

int somma(const std::vector<int> &v)
{
    return std::accumulate(v.begin(), v.end(), 0);
}

} // namespace

std::vector<int> larghezzePannelli(const std::vector<int> &progetto, const std::vector<int> &bisogno,
                                   int disponibile)
{
    std::vector<int> w(progetto.size());
    std::vector<int> margine(progetto.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
        // A panel takes its designed width unless its text needs more; its margin is what it can
        // give up without cutting its text.
        w[i] = std::max(progetto[i], bisogno[i]);
        margine[i] = w[i] - bisogno[i];
    }
    const int eccesso = somma(w) - disponibile;
    const int margini = somma(margine);
    // With no margin nothing can be taken, and the bar overflows; this is the case the header
    // allows when the needs alone exceed the space.
    if (eccesso <= 0 || margini == 0)
        return w;
    const int daTogliere = std::min(eccesso, margini);
    int tolti = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        // Each panel gives up in proportion to its margin, rounded down, computed in 64 bits so
        // that the product cannot overflow. For example, with margins 30 and 10 and 20 to take:
        // 30*20/40 = 15 and 10*20/40 = 5.
        const int t = int(std::int64_t(margine[i]) * daTogliere / margini);
        w[i] -= t;
        margine[i] -= t;
        tolti += t;
    }
    // What the rounding left, one pixel at a time from the panels with room.
    for (std::size_t i = 0; tolti < daTogliere; i = (i + 1) % w.size()) {
        if (margine[i] > 0) {
            --w[i];
            --margine[i];
            ++tolti;
        }
    }
    return w;
}

BarraPannelli::BarraPannelli(const QString &nome, std::initializer_list<int> larghezzeTwips, int altezzaTwips,
                             QWidget *padre)
    : QWidget(padre)
{
    setObjectName(nome);
    // The height is fixed; the width policy is Ignored, so the bar gets whatever width the window
    // gives, and disponi splits that width.
    setFixedHeight(twipsInPixel(altezzaTwips));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    int n = 1;
    for (int larghezza : larghezzeTwips) {
        auto *p = new QLabel(this);
        p->setObjectName(QStringLiteral("%1_%2").arg(nome).arg(n++));
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setContentsMargins(3, 0, 3, 0);
        pannelli_.push_back(p);
        progetto_.push_back(twipsInPixel(larghezza));
        testi_.emplace_back();
        suggerimenti_.emplace_back();
        alCentro_.push_back(false);
    }
    carattere_ = font();
    disponi();
}

// What each panel needs to show its whole text; a panel shortened in its
// middle asks at most its designed width, unless `interi`.
std::vector<int> BarraPannelli::bisogni(const QFont &f, bool interi) const
{
    const QFontMetrics m(f);
    std::vector<int> b;
    for (std::size_t i = 0; i < pannelli_.size(); ++i) {
        const QLabel *p = pannelli_[i];
        const QMargins c = p->contentsMargins();
        const int cornice = c.left() + c.right() + 2 * p->frameWidth() + 2;
        const int bisogno = testi_[i].isEmpty() ? 0 : m.horizontalAdvance(testi_[i]) + cornice;
        b.push_back(alCentro_[i] && !interi ? std::min(bisogno, progetto_[i]) : bisogno);
    }
    return b;
}

// The width the other panels leave over goes to the shortened panels, as far
// as their whole texts need.
void BarraPannelli::allargaAccorciati(std::vector<int> &w, int disponibile, const QFont &f) const
{
    const std::vector<int> interi = bisogni(f, true);
    int resto = disponibile - somma(w);
    for (std::size_t i = 0; i < w.size() && resto > 0; ++i) {
        if (!alCentro_[i] || interi[i] <= w[i])
            continue;
        const int piu = std::min(resto, interi[i] - w[i]);
        w[i] += piu;
        resto -= piu;
    }
}

void BarraPannelli::mostra(int i, const QString &testo)
{
    if (testi_[std::size_t(i - 1)] == testo)
        return;
    testi_[std::size_t(i - 1)] = testo;
    disponi();
}

void BarraPannelli::accorciaAlCentro(int i)
{
    alCentro_[std::size_t(i - 1)] = true;
    disponi();
}

void BarraPannelli::setSuggerimento(int i, const QString &suggerimento)
{
    suggerimenti_[std::size_t(i - 1)] = suggerimento;
    pannello(i)->setToolTip(suggerimento);
    scriviTesti();
}

void BarraPannelli::scriviTesti()
{
    for (std::size_t i = 0; i < pannelli_.size(); ++i) {
        if (alCentro_[i])
            mostraAccorciato(pannelli_[i], testi_[i], suggerimenti_[i]);
        else
            pannelli_[i]->setText(testi_[i]);
    }
}

void BarraPannelli::disponi()
{
    // A call made while a layout is running, from an event the layout itself causes, is dropped.
    if (inDisposizione_)
        return;
    inDisposizione_ = true;
    // Off the screen the bar has no width of its own yet: it lays out at its
    // designed one, and again when it is shown.
    const int larghezza = isVisible() ? width() : sizeHint().width();
    const int disponibile = larghezza - kSpazio * (numeroPannelli() - 1);
    QFont f = carattere_;
    std::vector<int> b = bisogni(f);
    // For example, a 9-point font that still overflows steps to 8.5, 8 and so on down to 6, then
    // stops; the panels then share whatever shortfall is left.
    while (somma(b) > disponibile && f.pointSizeF() > kPuntiMinimi) {
        f.setPointSizeF(std::max(kPuntiMinimi, f.pointSizeF() - 0.5));
        b = bisogni(f);
    }
    std::vector<int> w = larghezzePannelli(progetto_, b, disponibile);
    // Runs after larghezzePannelli, so the shortened panels, which asked at most their designed
    // width, get only what is left once every other panel has its share.
    allargaAccorciati(w, disponibile, f);
    int x = 0;
    for (std::size_t i = 0; i < pannelli_.size(); ++i) {
        pannelli_[i]->setFont(f);
        pannelli_[i]->setGeometry(x, 0, w[i], height());
        x += w[i] + kSpazio;
    }
    scriviTesti();
    inDisposizione_ = false;
}

QSize BarraPannelli::sizeHint() const
{
    return {somma(progetto_) + kSpazio * (numeroPannelli() - 1), height()};
}

QSize BarraPannelli::minimumSizeHint() const
{
    // Never a reason for the window to grow.
    return {0, height()};
}

void BarraPannelli::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    disponi();
}

void BarraPannelli::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    disponi();
}

void BarraPannelli::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // A font set from outside becomes the new starting font; one that arrives during a layout is
    // ignored.
    if (e->type() == QEvent::FontChange && !inDisposizione_) {
        carattere_ = font();
        disponi();
    }
}

} // namespace mb13
