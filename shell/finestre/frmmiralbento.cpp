#include "frmmiralbento.h"

#include "barrapannelli.h"
#include "disegni.h"
#include "filesistema.h"
#include "modulo1.h"
#include "progresso_qt.h"
#include "puntatore_qt.h"
#include "stampante.h"
#include "twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace mb13 {

namespace {

QString testo(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

frmMIRALBENTO::frmMIRALBENTO(Dialoghi &dialoghi, QWidget *parent)
    : QMainWindow(parent), dialoghi_(dialoghi), comandi_([this] { sincronizza(); }),
      uscita_([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("frmMIRALBENTO"));
    setWindowIcon(iconaApplicazione());

    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("areaMdi"));
    // A child window below the visible area (the forecast panel, once the
    // second status bar is shown) stays reachable.
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    finestre_ = std::make_unique<GestoreFinestre>(*this, *area_);

    creaMenu();
    creaBarraStrumenti();
    creaBarreStato();

    comandi_.registra(Voce::mnuEsci, [this] {
        if (chiediUscita())
            termina();
    });
    comandi_.registra(Voce::mnuImposta, [this] { impostaStampante(); });
    comandi_.registra(Voce::mnuToolBar, [this] { barraDegliStrumenti(); });

    // Wide enough for every toolbar button and for the status panels at
    // their designed widths.
    const QMargins m = statusBar()->contentsMargins();
    resize(std::max({twipsInPixel(10920), barraStrumenti_->sizeHint().width(),
                     barraStato_->sizeHint().width() + m.left() + m.right() + 2}),
           twipsInPixel(8310) + menuBar()->sizeHint().height());
    sincronizza();
}

frmMIRALBENTO::~frmMIRALBENTO() = default;

// ---------------------------------------------------------------- building

void frmMIRALBENTO::creaMenu()
{
    for (const DefinizioneVoce &d : tabellaVoci()) {
        if (d.tipo == TipoVoce::Pulsante)
            continue;
        const std::size_t i = std::size_t(d.id);
        QMenu *padre = d.padre == Voce::Numero ? nullptr : menu_[std::size_t(d.padre)];
        if (d.separatorePrima && padre)
            padre->addSeparator();
        QAction *a = nullptr;
        if (d.tipo == TipoVoce::Sottomenu) {
            auto *m = new QMenu(testo(d.testo), this);
            m->setObjectName(QString::fromLatin1(d.nome));
            if (padre)
                padre->addMenu(m);
            else
                menuBar()->addMenu(m);
            menu_[i] = m;
            a = m->menuAction();
        } else {
            a = padre ? padre->addAction(testo(d.testo)) : menuBar()->addAction(testo(d.testo));
            if (*d.scorciatoia)
                a->setShortcut(QKeySequence(QString::fromLatin1(d.scorciatoia)));
        }
        a->setObjectName(QString::fromLatin1(d.nome));
        comandi_.collega(d, a);
    }
    azione(Voce::mnuToolBar)->setCheckable(true);
    QMenu *finestra = menu(Voce::mnuFinestra);
    connect(finestra, &QMenu::aboutToShow, this, [this, finestra] { finestre_->ricostruisciMenu(finestra); });
}

void frmMIRALBENTO::creaBarraStrumenti()
{
    barraStrumenti_ = new QToolBar(this);
    barraStrumenti_->setObjectName(QStringLiteral("BarraStrumenti"));
    barraStrumenti_->setMovable(false);
    barraStrumenti_->setFloatable(false);
    barraStrumenti_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const int lato = twipsInPixel(270);
    barraStrumenti_->setIconSize(QSize(lato, lato));
    barraStrumenti_->setMinimumHeight(twipsInPixel(408));
    barraStrumenti_->layout()->setSpacing(0);
    barraStrumenti_->setContentsMargins(0, 0, 0, 0);
    addToolBar(Qt::TopToolBarArea, barraStrumenti_);

    // Buttons are 360 twips wide; a larger step between two Lefts is a gap
    // between groups (merge and unmerge share one place).
    constexpr int kLarghezzaPulsante = 360;
    int finePrecedente = 0;
    for (const DefinizioneVoce &d : tabellaVoci()) {
        if (d.tipo != TipoVoce::Pulsante)
            continue;
        const int spazio = d.sinistraTwips - finePrecedente;
        if (spazio > 0) {
            auto *vuoto = new QWidget(barraStrumenti_);
            vuoto->setFixedWidth(twipsInPixel(spazio));
            barraStrumenti_->addWidget(vuoto);
        }
        finePrecedente = d.sinistraTwips + kLarghezzaPulsante;

        QAction *a = barraStrumenti_->addAction(iconaPulsante(d.id), testo(d.testo));
        a->setObjectName(QString::fromLatin1(d.nome));
        a->setToolTip(testo(d.testo));
        if (QWidget *pulsante = barraStrumenti_->widgetForAction(a)) {
            pulsante->setObjectName(QString::fromLatin1(d.nome));
            pulsante->setFixedSize(twipsInPixel(kLarghezzaPulsante), twipsInPixel(kLarghezzaPulsante));
        }
        comandi_.collega(d, a);
    }
}

void frmMIRALBENTO::creaBarreStato()
{
    auto *fondo = new QWidget;
    // The panels' widths are the designed ones, made for a small narrow font.
    QFont piccolo = fondo->font();
    piccolo.setFamilies({QStringLiteral("Liberation Sans"), piccolo.family()});
    piccolo.setPointSize(8);
    fondo->setFont(piccolo);
    auto *colonna = new QVBoxLayout(fondo);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(1);

    barraAttesa_ = new BarraAttesa(fondo);
    barraAttesa_->setFixedHeight(twipsInPixel(312));
    colonna->addWidget(barraAttesa_);

    barraStatoRid_ = new BarraPannelli(QStringLiteral("BarraStatoRid"), {2350, 1650, 1750, 1800, 900, 850, 1150, 1440},
                                       300, fondo);
    colonna->addWidget(barraStatoRid_);
    barraStato_ = new BarraPannelli(QStringLiteral("BarraStato"), {2350, 1650, 1750, 1800, 1750, 1900}, 285, fondo);
    colonna->addWidget(barraStato_);
    barraStatoRid_->mostra(1, QStringLiteral("Sistema CONDIZIONATO"));
    barraStato_->mostra(1, QStringLiteral("Sistema INTEGRALE"));
    barraStatoRid_->hide();

    // Without a printer it names the folder of the prints: its end matters.
    barraStato_->accorciaAlCentro(6);
    barraStato_->setSuggerimento(6, QStringLiteral("Imposta Stampante Predefinita"));
    pannelloStato(6)->installEventFilter(this);

    auto *stato = new QStatusBar(this);
    stato->setSizeGripEnabled(false);
    stato->setStyleSheet(QStringLiteral("QStatusBar::item { border: 0px; }"));
    // Permanent, so that the tips shown while browsing the menus never hide it.
    stato->addPermanentWidget(fondo, 1);
    setStatusBar(stato);
}

// ---------------------------------------------------------------- commands

bool frmMIRALBENTO::chiediUscita()
{
    if (dialoghi_.messaggio(QStringLiteral("Uscire dal programma ?"), kTitoloApp, Icona::Domanda, Pulsanti::SiNo,
                            Risposta::Si) != Risposta::Si)
        return false;
    // A save that failed has said why; the program stays, with the work.
    return ChiediSalvataggio(dialoghi_, Icona::Esclamazione);
}

void frmMIRALBENTO::termina()
{
    // The program ends at once: no window is asked whether it may close.
    if (uscita_)
        uscita_();
}

void frmMIRALBENTO::closeEvent(QCloseEvent *e)
{
    if (!chiediUscita()) {
        e->ignore();
        return;
    }
    e->accept();
    termina();
}

void frmMIRALBENTO::impostaStampante()
{
    PuntatoreOccupato occupato;
    if (impianto_ && !impianto_->haStampante()) {
        // Nothing to set up: tell where the prints go instead.
        dialoghi_.messaggio(QStringLiteral("Nessuna stampante installata.\nLe stampe vengono salvate come file PDF "
                                           "nella cartella:\n")
                                + QDir::toNativeSeparators(impianto_->cartellaStampe()),
                            kTitoloApp, Icona::Informazione);
    } else if (impianto_) {
        // The user works in the set-up dialog: the normal pointer over it.
        PuntatoreNormale normale;
        impianto_->impostaStampante();
    }
    // Also after a cancel: the default printer may have changed meanwhile.
    aggiornaPannelloStampante();
}

void frmMIRALBENTO::setImpiantoStampa(ImpiantoStampa &i)
{
    impianto_ = &i;
    // Either may go first.
    i.setAlCambio([finestra = QPointer<frmMIRALBENTO>(this)] {
        if (finestra)
            finestra->aggiornaPannelloStampante();
    });
}

void frmMIRALBENTO::aggiornaPannelloStampante()
{
    m1().ui.barraStato[6] = m1().nomeStampante ? m1().nomeStampante() : QString();
    // Shown at once: a job of a window that runs no command of this one
    // (the final results) also asks the print server.
    barraStato_->mostra(6, m1().ui.barraStato[6]);
}

void frmMIRALBENTO::barraDegliStrumenti()
{
    StatoVoce &s = m1().ui.comandi[Voce::mnuToolBar];
    s.spuntata = !s.spuntata;
}

bool frmMIRALBENTO::eventFilter(QObject *o, QEvent *e)
{
    if (o == pannelloStato(6) && e->type() == QEvent::MouseButtonRelease) {
        const auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::LeftButton && pannelloStato(6)->rect().contains(m->position().toPoint())) {
            comandi_.esegui(Voce::mnuImposta);
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// ---------------------------------------------------------------- state

void frmMIRALBENTO::sincronizza()
{
    const Interfaccia &ui = m1().ui;
    setWindowTitle(ui.didascalia);

    comandi_.aggiornaAzioni();
    barraStrumenti_->setVisible(ui.comandi[Voce::mnuToolBar].spuntata);

    for (int i = 2; i <= 6; ++i)
        barraStato_->mostra(i, ui.barraStato[std::size_t(i)]);
    for (int i = 2; i <= 8; ++i)
        barraStatoRid_->mostra(i, ui.barraStatoRid[std::size_t(i)]);
    mostraBarraStatoRid(ui.barraStatoRidVisibile);
    sincronizzata_.avvisa();
}

void frmMIRALBENTO::mostraBarraStatoRid(bool si)
{
    if (barraStatoRid_->isHidden() != si)
        return;
    barraStatoRid_->setVisible(si);
    // The window grows by the bar rather than taking its room from the child
    // windows' area, where the forecast panel would lose its last row.
    if (isMaximized() || isFullScreen())
        return;
    const int altezza = barraStatoRid_->height() + barraStatoRid_->parentWidget()->layout()->spacing();
    resize(width(), height() + (si ? altezza : -altezza));
}

void frmMIRALBENTO::setUscita(std::function<void()> esci)
{
    uscita_ = std::move(esci);
}

Progresso &frmMIRALBENTO::progresso()
{
    return *barraAttesa_;
}

} // namespace mb13
