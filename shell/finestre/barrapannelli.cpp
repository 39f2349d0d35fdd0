#include "barrapannelli.h"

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
        w[i] = std::max(progetto[i], bisogno[i]);
        margine[i] = w[i] - bisogno[i];
    }
    const int eccesso = somma(w) - disponibile;
    const int margini = somma(margine);
    if (eccesso <= 0 || margini == 0)
        return w;
    const int daTogliere = std::min(eccesso, margini);
    int tolti = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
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
    }
    carattere_ = font();
    disponi();
}

std::vector<int> BarraPannelli::bisogni(const QFont &f) const
{
    const QFontMetrics m(f);
    std::vector<int> b;
    for (const QLabel *p : pannelli_) {
        const QMargins c = p->contentsMargins();
        const int cornice = c.left() + c.right() + 2 * p->frameWidth() + 2;
        b.push_back(p->text().isEmpty() ? 0 : m.horizontalAdvance(p->text()) + cornice);
    }
    return b;
}

void BarraPannelli::mostra(int i, const QString &testo)
{
    QLabel *p = pannello(i);
    if (p->text() == testo)
        return;
    p->setText(testo);
    disponi();
}

void BarraPannelli::disponi()
{
    if (inDisposizione_)
        return;
    inDisposizione_ = true;
    // Off the screen the bar has no width of its own yet: it lays out at its
    // designed one, and again when it is shown.
    const int larghezza = isVisible() ? width() : sizeHint().width();
    const int disponibile = larghezza - kSpazio * (numeroPannelli() - 1);
    QFont f = carattere_;
    std::vector<int> b = bisogni(f);
    while (somma(b) > disponibile && f.pointSizeF() > kPuntiMinimi) {
        f.setPointSizeF(std::max(kPuntiMinimi, f.pointSizeF() - 0.5));
        b = bisogni(f);
    }
    const std::vector<int> w = larghezzePannelli(progetto_, b, disponibile);
    int x = 0;
    for (std::size_t i = 0; i < pannelli_.size(); ++i) {
        pannelli_[i]->setFont(f);
        pannelli_[i]->setGeometry(x, 0, w[i], height());
        x += w[i] + kSpazio;
    }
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
    if (e->type() == QEvent::FontChange && !inDisposizione_) {
        carattere_ = font();
        disponi();
    }
}

} // namespace mb13
