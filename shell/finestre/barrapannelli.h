#pragma once
// A status bar of sunken panels with designed widths, which takes the width
// its window gives it rather than widening the window: a panel whose text
// needs more than its designed width takes the room from the spare width of
// the others, and when even that is not enough the bar's font gets smaller.
// A panel that holds a path is shortened in its middle instead: it never
// shrinks the font nor takes room from the others, and it takes the room they
// leave over.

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
    // The whole text of a panel, also when the panel shows it shortened.
    QString testo(int i) const { return testi_[std::size_t(i - 1)]; }
    // Panel i shows a text too long for it with its middle left out, the whole
    // text in its tooltip.
    void accorciaAlCentro(int i);
    // The tooltip of panel i (below the whole text, when that is shortened).
    void setSuggerimento(int i, const QString &suggerimento);
    // Lays the panels out in the bar's current width.
    void disponi();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    std::vector<int> bisogni(const QFont &f, bool interi = false) const;
    void allargaAccorciati(std::vector<int> &w, int disponibile, const QFont &f) const;
    void scriviTesti();

    std::vector<QLabel *> pannelli_;
    std::vector<QString> testi_;
    std::vector<QString> suggerimenti_;
    std::vector<bool> alCentro_;
    std::vector<int> progetto_;
    QFont carattere_;
    bool inDisposizione_ = false;
};

} // namespace mb13
