#include "casella.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace mb13 {

namespace {
int gVerifiche = 0;
}

QChar soloCifre(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c : QChar();
}

QChar segnoSchedina(QChar c)
{
    if (c == QLatin1Char('1') || c == QLatin1Char('2') || c == QLatin1Char('X'))
        return c;
    if (c == QLatin1Char('3') || c == QLatin1Char('x'))
        return QLatin1Char('X');
    return {};
}

FiltroTasti caratteriAmmessi(const QString &ammessi)
{
    return [ammessi](QChar c) { return ammessi.contains(c) ? c : QChar(); };
}

void selezionaTutto(QLineEdit *box)
{
    // A box without a length limit (Qt's default one) gets only the caret at its start.
    if (box->maxLength() == QLineEdit().maxLength())
        box->setCursorPosition(0);
    else
        box->setSelection(0, box->maxLength());
}

CasellaTesto::CasellaTesto(QLineEdit *box, FiltroTasti filtro)
    : QObject(box), box_(box), filtro_(std::move(filtro))
{
    box->installEventFilter(this);
}

CasellaTesto *CasellaTesto::di(QLineEdit *box)
{
    return box->findChild<CasellaTesto *>(QString(), Qt::FindDirectChildrenOnly);
}

VerificaInCorso::VerificaInCorso()
{
    ++gVerifiche;
}

VerificaInCorso::~VerificaInCorso()
{
    --gVerifiche;
}

bool CasellaTesto::inVerifica()
{
    return gVerifiche > 0;
}

bool CasellaTesto::eventFilter(QObject *o, QEvent *e)
{
    if (o != box_)
        return false;
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(e);
        if (filtro_
            && (k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Cut)
                || k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo)))
            return true;
        const QString t = k->text();
        if (!filtro_ || t.size() != 1 || t[0].unicode() < 32 || t[0].unicode() == 127)
            return false;
        const QChar c = filtro_(t[0]);
        if (c.isNull())
            return true;
        if (box_->isReadOnly())
            return true;
        if (valoreIntero_)
            box_->selectAll();
        // The length limit may refuse the character: then nothing moves on.
        const qsizetype attesa = box_->text().size() - box_->selectedText().size() + 1;
        box_->insert(QString(c));
        if (box_->text().size() == attesa)
            emit tastoAccettato(c);
        return true;
    }
    case QEvent::FocusIn: {
        selezionaTutto(box_);
        // A click places the caret after the focus arrives: select again after it.
        QPointer<QLineEdit> b(box_);
        QTimer::singleShot(0, box_, [b] {
            if (b && b->hasFocus())
                selezionaTutto(b);
        });
        emit entrata();
        break;
    }
    case QEvent::FocusOut: {
        const auto motivo = static_cast<QFocusEvent *>(e)->reason();
        // Switching to another window, or opening a menu, is not leaving the box.
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
            break;
        if (gVerifiche > 0)
            break; // the focus moved because a check's message took it
        QPointer<CasellaTesto> io(this);
        QTimer::singleShot(0, this, [io] {
            if (!io || gVerifiche > 0 || !io->box_->isVisible())
                return;
            ++gVerifiche;
            emit io->uscita();
            --gVerifiche;
        });
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace mb13
