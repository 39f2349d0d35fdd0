#include "frmmiralbento.h"
#include "tastialt.h"

#include "barrapannelli.h"
#include "barrastato.h"
#include "disegni.h"
#include "filesistema.h"
#include "frmabilita.h"
#include "frmprocond.h"
#include "modulo1.h"
#include "progresso_qt.h"
#include "puntatore_qt.h"
#include "stampante.h"
#include "twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace mb13 {

namespace {

QString testo(const char *t)
{
    return QString::fromUtf8(t);
}

// Window sizes are whole twips for the placing procedures' 16-bit width.
std::int16_t comeIntero16(double v)
{
    const double r = std::round(v);
    return std::int16_t(std::clamp(r, double(std::numeric_limits<std::int16_t>::min()),
                                   double(std::numeric_limits<std::int16_t>::max())));
}

QSize dimensioni(QWidget *w)
{
    if (!w->testAttribute(Qt::WA_Resized))
        w->adjustSize();
    return w->size();
}

} // namespace

frmMIRALBENTO::frmMIRALBENTO(Dialoghi &dialoghi, QWidget *parent)
    : QMainWindow(parent), dialoghi_(dialoghi),
      esecutoreModale_([](QDialog &d) { return d.exec(); }),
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

    creaMenu();
    creaBarraStrumenti();
    creaBarreStato();

    abilita_ = new frmABILITA;
    abilita_->hide();

    registraComando(Voce::mnuEsci, [this] {
        if (chiediUscita())
            termina();
    });
    registraComando(Voce::mnuImposta, [this] { impostaStampante(); });
    registraComando(Voce::mnuToolBar, [this] { barraDegliStrumenti(); });

    // Wide enough for every toolbar button and for the status panels at
    // their designed widths.
    const QMargins m = statusBar()->contentsMargins();
    resize(std::max({twipsInPixel(10920), barraStrumenti_->sizeHint().width(),
                     barraStato_->sizeHint().width() + m.left() + m.right() + 2}),
           twipsInPixel(8310) + menuBar()->sizeHint().height());
    sincronizza();
}

frmMIRALBENTO::~frmMIRALBENTO()
{
    // The panel may never have been put inside the window.
    if (abilita_ && !abilita_->parentWidget())
        delete abilita_;
}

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
            const Voce v = d.id;
            connect(a, &QAction::triggered, this, [this, v] { eseguiComando(v); });
        }
        a->setObjectName(QString::fromLatin1(d.nome));
        azioni_[i] = a;
    }
    azione(Voce::mnuToolBar)->setCheckable(true);
    connect(menu(Voce::mnuFinestra), &QMenu::aboutToShow, this, &frmMIRALBENTO::ricostruisciMenuFinestra);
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
        const Voce comando = d.comando == Voce::Numero ? d.id : d.comando;
        connect(a, &QAction::triggered, this, [this, comando] { eseguiComando(comando); });
        azioni_[std::size_t(d.id)] = a;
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

    pannelloStato(6)->setToolTip(QStringLiteral("Imposta Stampante Predefinita"));
    pannelloStato(6)->installEventFilter(this);

    auto *stato = new QStatusBar(this);
    stato->setSizeGripEnabled(false);
    stato->setStyleSheet(QStringLiteral("QStatusBar::item { border: 0px; }"));
    // Permanent, so that the tips shown while browsing the menus never hide it.
    stato->addPermanentWidget(fondo, 1);
    setStatusBar(stato);
}

// ---------------------------------------------------------------- commands

void frmMIRALBENTO::registraComando(Voce v, std::function<void()> gestore)
{
    gestori_[std::size_t(v)] = std::move(gestore);
    // Only the items that run `v` change: start-up registers every command.
    for (const DefinizioneVoce &d : tabellaVoci()) {
        if (comandoDi(d.id) == v)
            aggiornaAzione(d);
    }
}

bool frmMIRALBENTO::comandoRegistrato(Voce v) const
{
    return bool(gestori_[std::size_t(v)]);
}

void frmMIRALBENTO::eseguiComando(Voce v)
{
    // A copy: the work may register commands again.
    const std::function<void()> gestore = gestori_[std::size_t(v)];
    if (gestore)
        gestore();
    sincronizza();
}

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
            eseguiComando(Voce::mnuImposta);
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// ---------------------------------------------------------------- state

void frmMIRALBENTO::aggiornaAzione(const DefinizioneVoce &d)
{
    const Interfaccia &ui = m1().ui;
    QAction *a = azione(d.id);
    const StatoVoce &s = ui.comandi[d.id];
    // A command that nothing has been built for yet is never offered.
    const bool pronto = comandoRegistrato(comandoDi(d.id));
    a->setText(s.testo);
    a->setVisible(s.visibile);
    switch (d.tipo) {
    case TipoVoce::Menu:
        a->setEnabled(pronto && ui.comandi.utilizzabile(d.id));
        if (s.spuntata && !a->isCheckable())
            a->setCheckable(true);
        if (a->isCheckable())
            a->setChecked(s.spuntata);
        break;
    case TipoVoce::Sottomenu:
        a->setEnabled(s.abilitata);
        break;
    case TipoVoce::Pulsante:
        a->setToolTip(s.testo);
        a->setEnabled(pronto && s.abilitata);
        break;
    }
}

void frmMIRALBENTO::sincronizza()
{
    const Interfaccia &ui = m1().ui;
    setWindowTitle(ui.didascalia);

    for (const DefinizioneVoce &d : tabellaVoci())
        aggiornaAzione(d);
    barraStrumenti_->setVisible(ui.comandi[Voce::mnuToolBar].spuntata);

    for (int i = 2; i <= 6; ++i)
        barraStato_->mostra(i, ui.barraStato[std::size_t(i)]);
    for (int i = 2; i <= 8; ++i)
        barraStatoRid_->mostra(i, ui.barraStatoRid[std::size_t(i)]);
    mostraBarraStatoRid(ui.barraStatoRidVisibile);

    abilita_->sincronizza();
    if (ui.riposizionaAbilita != riposizionaAbilita_) {
        riposizionaAbilita_ = ui.riposizionaAbilita;
        if (auto *cornice = qobject_cast<QMdiSubWindow *>(abilita_->parentWidget()))
            cornice->move(twipsInPixel(m1().AbilitaLeft), twipsInPixel(m1().AbilitaTop));
    }

    if (ui.azzeramenti != azzeramenti_) {
        azzeramenti_ = ui.azzeramenti;
        chiudiProCond();
        // A reduction run for the old system must not be committed to the new
        // one, nor a forecast typed for it (its boxes and teams are the old
        // system's) stored into the new one; a dictation must not go on
        // reading the old system's columns; one system's final results must
        // not be written into the next one's file.
        for (const char *nome : {"frmELABORA", "frmPRONOSTICO", "frmDETTA", "frmRISULTATI"}) {
            if (QWidget *w = finestraAperta(QString::fromLatin1(nome))) {
                if (auto *cornice = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
                    cornice->close();
                else
                    w->close();
            }
        }
    }
    if (ui.proCondVisibile && !proCond_)
        mostraProCond();
    else if (!ui.proCondVisibile && proCond_)
        chiudiProCond();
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

// ---------------------------------------------------------------- panels

QMdiSubWindow *frmMIRALBENTO::aggiungiPannello(QWidget *pannello, double leftTwips, double topTwips)
{
    // No close box, no minimise or maximise: the program decides when a
    // panel goes.
    QMdiSubWindow *cornice =
        area_->addSubWindow(pannello, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    cornice->setSystemMenu(nullptr);
    cornice->setAttribute(Qt::WA_DeleteOnClose, false);
    pannello->show(); // inside its hidden frame: the frame takes its size from it
    cornice->adjustSize();
    cornice->move(twipsInPixel(leftTwips), twipsInPixel(topTwips));
    registraAperta(pannello);
    return cornice;
}

void frmMIRALBENTO::mostraAbilita()
{
    auto *cornice = qobject_cast<QMdiSubWindow *>(abilita_->parentWidget());
    if (!cornice)
        cornice = aggiungiPannello(abilita_, m1().AbilitaLeft, m1().AbilitaTop);
    else
        cornice->move(twipsInPixel(m1().AbilitaLeft), twipsInPixel(m1().AbilitaTop));
    riposizionaAbilita_ = m1().ui.riposizionaAbilita;
    abilita_->sincronizza();
    abilita_->show();
    cornice->show();
}

void frmMIRALBENTO::mostraProCond()
{
    m1().ui.proCondVisibile = true;
    if (proCond_) {
        porta(proCond_);
        proCond_->Form_Activate();
        return;
    }
    proCond_ = new frmPROCOND;
    QMdiSubWindow *cornice = aggiungiPannello(proCond_, m1().ProCondLeft, m1().ProCondTop);
    proCond_->show();
    cornice->show();
    area_->setActiveSubWindow(cornice);
    // Also while the main window itself is not on the screen yet.
    proCond_->Form_Activate();
}

void frmMIRALBENTO::chiudiProCond()
{
    if (!proCond_)
        return;
    // The panel goes with its frame, at once: no close is asked of it.
    if (auto *cornice = qobject_cast<QMdiSubWindow *>(proCond_->parentWidget()))
        delete cornice;
    else
        delete proCond_.data();
}

// ---------------------------------------------------------------- windows

double frmMIRALBENTO::altezzaTwips() const
{
    return pixelInTwips(frameGeometry().height());
}

double frmMIRALBENTO::larghezzaTwips() const
{
    return pixelInTwips(frameGeometry().width());
}

double frmMIRALBENTO::topCentrato(double altezzaTwips) const
{
    return CentraTop(this->altezzaTwips(), altezzaTwips);
}

double frmMIRALBENTO::leftCentrato(double larghezzaTwips) const
{
    return CentraLeft(this->larghezzaTwips(), comeIntero16(larghezzaTwips));
}

void frmMIRALBENTO::setEsecutoreModale(std::function<int(QDialog &)> esegui)
{
    esecutoreModale_ = std::move(esegui);
}

void frmMIRALBENTO::setUscita(std::function<void()> esci)
{
    uscita_ = std::move(esci);
}

QWidget *frmMIRALBENTO::finestraAperta(const QString &nome) const
{
    QWidget *w = aperte_.value(nome);
    if (!w)
        return nullptr;
    // A closed window lingers until it is deleted; it no longer counts.
    if (auto *cornice = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        return cornice->isHidden() ? nullptr : w;
    return w->isHidden() ? nullptr : w;
}

void frmMIRALBENTO::registraAperta(QWidget *w)
{
    if (!w->objectName().isEmpty())
        aperte_.insert(w->objectName(), w);
}

void frmMIRALBENTO::porta(QWidget *w)
{
    if (auto *cornice = qobject_cast<QMdiSubWindow *>(w->parentWidget())) {
        cornice->show();
        area_->setActiveSubWindow(cornice);
        return;
    }
    w->show();
    w->raise();
    w->activateWindow();
}

bool frmMIRALBENTO::portaAvanti(const QString &nome, double extraTopTwips, double extraLarghezzaTwips)
{
    QWidget *aperta = finestraAperta(nome);
    if (!aperta)
        return false;
    // A top-level window is placed again, as its command placed it first.
    if (!qobject_cast<QMdiSubWindow *>(aperta->parentWidget()))
        aperta->move(origineSchermo() + posizioneCentrata(aperta, extraTopTwips, extraLarghezzaTwips));
    porta(aperta);
    return true;
}

QPoint frmMIRALBENTO::origineSchermo() const
{
    const QScreen *schermo = screen();
    return schermo ? schermo->geometry().topLeft() : QPoint();
}

QPoint frmMIRALBENTO::posizioneCentrata(QWidget *w, double extraTopTwips, double extraLarghezzaTwips) const
{
    const QSize dim = dimensioni(w);
    const double top = topCentrato(pixelInTwips(dim.height())) + extraTopTwips;
    const double left = leftCentrato(pixelInTwips(dim.width()) + extraLarghezzaTwips);
    // Placed so that at least the title bar stays reachable.
    return {std::max(0, twipsInPixel(left)), std::max(0, twipsInPixel(top))};
}

QWidget *frmMIRALBENTO::apriFinestra(QWidget *w, ModoApertura modo, double extraTopTwips,
                                     double extraLarghezzaTwips)
{
    if (modo != ModoApertura::Modale) {
        if (QWidget *aperta = finestraAperta(w->objectName()); aperta && aperta != w) {
            w->deleteLater();
            porta(aperta);
            return aperta;
        }
    }

    const QPoint posizione = posizioneCentrata(w, extraTopTwips, extraLarghezzaTwips);

    if (modo == ModoApertura::Figlia) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow *cornice = area_->addSubWindow(w);
        precedenzaTastiAlt(w);
        w->show();
        cornice->adjustSize();
        cornice->move(posizione);
        registraAperta(w);
        w->show();
        cornice->show();
        area_->setActiveSubWindow(cornice);
        return w;
    }

    if (!w->parentWidget())
        w->setParent(this, w->windowFlags() | Qt::Window);
    w->move(origineSchermo() + posizione);

    if (modo == ModoApertura::Principale) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        registraAperta(w);
        w->show();
        w->raise();
        w->activateWindow();
        return w;
    }

    // Known by name while it is open, so that a reset can close it.
    registraAperta(w);
    if (auto *dialogo = qobject_cast<QDialog *>(w))
        esecutoreModale_(*dialogo);
    else
        eseguiModale(w);
    return w;
}

namespace {

// Ends a local event loop when its window is closed or hidden.
class FineModale : public QObject {
public:
    FineModale(QWidget *w, QEventLoop &ciclo) : QObject(w), ciclo_(ciclo) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Hide && static_cast<QWidget *>(o)->isHidden())
            ciclo_.quit();
        return false;
    }

private:
    QEventLoop &ciclo_;
};

} // namespace

void frmMIRALBENTO::eseguiModale(QWidget *w)
{
    // A window that is not a dialog has no exec(): the command waits for it
    // in a loop of its own, as it would for a dialog, so that the caller does
    // not delete it while the user is still working in it.
    QEventLoop ciclo;
    QPointer<QWidget> finestra(w);
    auto *fine = new FineModale(w, ciclo);
    connect(w, &QObject::destroyed, &ciclo, &QEventLoop::quit);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    if (!w->isHidden())
        ciclo.exec(QEventLoop::DialogExec);
    if (finestra)
        delete fine;
}

void frmMIRALBENTO::ricostruisciMenuFinestra()
{
    QMenu *m = menu(Voce::mnuFinestra);
    m->clear();
    QMdiSubWindow *attiva = area_->activeSubWindow();
    int n = 0;
    for (QMdiSubWindow *cornice : area_->subWindowList()) {
        if (cornice->isHidden())
            continue;
        ++n;
        QAction *a = m->addAction(QStringLiteral("&%1 %2").arg(n).arg(cornice->windowTitle()));
        a->setCheckable(true);
        a->setChecked(cornice == attiva);
        QPointer<QMdiSubWindow> p(cornice);
        connect(a, &QAction::triggered, this, [this, p] {
            if (p)
                area_->setActiveSubWindow(p);
        });
    }
}

Progresso &frmMIRALBENTO::progresso()
{
    return *barraAttesa_;
}

} // namespace mb13
