#include "frmattesa.h"

#include "disegni.h"
#include "modulo1.h"
#include "twips.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <algorithm>
#include <QLabel>

namespace mb13 {

namespace {
QLabel *etichetta(QWidget *padre, const char *nome, const QString &testo)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}
} // namespace

frmATTESA::frmATTESA(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("frmATTESA"));
    // It only shows: the window that started the job keeps the keyboard, so
    // its default and cancel buttons answer again as soon as the job ends.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(twipsInPixel(6270), twipsInPixel(1680));
    setWindowTitle(kTitoloApp);

    Icona = new QLabel(this);
    Icona->setObjectName(QStringLiteral("Icona"));
    collocaTwips(Icona, 288, 480, 600, 600);

    lblMessaggio = etichetta(this, "lblMessaggio",
                             QStringLiteral("Generazione del Sistema Integrale. Attendere...!"));
    collocaTwips(lblMessaggio, 1080, 240, 5040, 375);

    lblProgressivo = etichetta(this, "lblProgressivo", QString());
    QFont grassetto = lblProgressivo->font();
    grassetto.setBold(true);
    lblProgressivo->setFont(grassetto);
    lblProgressivo->setStyleSheet(QStringLiteral("color: red;"));
    collocaTwips(lblProgressivo, 1080, 660, 5040, 375);

    lblHide = etichetta(this, "lblHide",
                        QStringLiteral("Generazione delle Colonne del Sistema Integrale. Attendere..."));
    lblHide->setVisible(false);
    collocaTwips(lblHide, 1080, 1080, 5040, 375);

    // What the window shows is decided once, now: the job has stored its code.
    setWindowTitle(m1().NomeSistema);
    const QString codice = m1().TipoOperazione.testo();
    const int lato = Icona->width();
    QPixmap figura;
    if (codice == QLatin1String("TEMP"))
        figura = immagineClessidra(lato);
    else if (codice == QLatin1String("STAM"))
        figura = immagineStampante(lato);
    else if (codice == QLatin1String("COMP"))
        figura = immagineComputer(lato);
    if (!figura.isNull()) {
        immagine_ = codice;
        Icona->setPixmap(figura);
        setWindowIcon(QIcon(figura));
    }
}

void frmATTESA::aggiorna()
{
    if (!esposta_) {
        attendiEsposizione();
        esposta_ = true;
    }
    repaint();
    // The window may have just been shown: the first paint needs the window
    // system's events, but no click or key may start anything meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmATTESA::attendiEsposizione()
{
    // A window just shown is painted only once the window system has put it
    // on the screen, which it tells a while later; the job that follows
    // serves no events, so without this wait its window would stay empty.
    // A window system that never tells (a window on another desktop) costs
    // the wait once.
    const QDeadlineTimer scadenza(kEsposizioneMs);
    QTimer sveglia;
    sveglia.setSingleShot(true);
    while (isVisible() && !testAttribute(Qt::WA_Mapped) && !scadenza.hasExpired()) {
        sveglia.start(std::clamp<qint64>(scadenza.remainingTime(), 1, 10));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace mb13
