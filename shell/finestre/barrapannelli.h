#pragma once
// A status bar of sunken panels with designed widths, which takes the width
// its window gives it rather than widening the window: a panel whose text
// needs more than its designed width takes the room from the spare width of
// the others, and when even that is not enough the bar's font gets smaller.

#include <QFont>
#include <QWidget>
#include <initializer_list>
#include <vector>

class QLabel;

namespace mb13 {

// The widths of panels with designed widths `progetto` whose texts need
// `bisogno` pixels, in `disponibile` pixels: the designed width or the need,
// whichever is larger, while they fit; otherwise the spare widths (design
// above need) give up what is missing, in proportion. The sum never exceeds
// `disponibile` unless the needs alone do.
std::vector<int> larghezzePannelli(const std::vector<int> &progetto, const std::vector<int> &bisogno,
                                   int disponibile);

class BarraPannelli : public QWidget {
    Q_OBJECT
public:
    // Widths and height in twips; panels are numbered from 1.
    BarraPannelli(const QString &nome, std::initializer_list<int> larghezzeTwips, int altezzaTwips,
                  QWidget *padre = nullptr);

    QLabel *pannello(int i) const { return pannelli_[std::size_t(i - 1)]; }
    int numeroPannelli() const { return int(pannelli_.size()); }
    // Sets a panel's text and lays the panels out again.
    void mostra(int i, const QString &testo);
    // Lays the panels out in the bar's current width.
    void disponi();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    std::vector<int> bisogni(const QFont &f) const;

    std::vector<QLabel *> pannelli_;
    std::vector<int> progetto_;
    QFont carattere_;
    bool inDisposizione_ = false;
};

} // namespace mb13
