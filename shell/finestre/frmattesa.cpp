#include "frmattesa.h"

#include "disegni.h"
#include "modulo1.h"
#include "twips.h"

#include <QCoreApplication>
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
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmATTESA"));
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
    repaint();
    // The window may have just been shown: the first paint needs the window
    // system's events, but no click or key may start anything meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace mb13
