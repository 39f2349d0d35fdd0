#pragma once
// What the wait window put on the screen, for the window tests of long jobs.

#include <QEvent>
#include <QLabel>
#include <QStringList>

namespace mb13::test {

// What the wait window put on the screen: "label=text" each time one of its
// visible labels was painted. Install it on qApp around the job.
class PitturaAttesa : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            auto *l = qobject_cast<QLabel *>(o);
            if (l && l->window()->objectName() == QLatin1String("frmATTESA") && l->isVisible())
                dipinte << l->objectName() + QLatin1Char('=') + l->text();
        }
        return false;
    }
    QStringList dipinte;
};

} // namespace mb13::test
