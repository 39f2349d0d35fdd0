/*
 * Runs the merge of the reduced columns from a modal dialog. The constructor lays out four
 * captions with their value labels and two buttons, and Form_Load hides the captions and empties
 * the values. cmdAccorpa_Click merges under the busy pointer. On success it calls the update
 * callback, reveals the results, disables its own button and renames the cancel button.
 */
#include "frmaccorpa.h"

#include "database.h"

#include "accorpa.h"
#include "barrastato.h"
#include "disegni.h"
#include "modulo1.h"
#include "orologio.h"
#include "puntatore_qt.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>

namespace mb13 {

namespace {

// A value label: empty text, with the highlight used for values.
QLabel *valore(QWidget *padre, const char *nome, double l, double t, double w, double h)
{
    QLabel *e = etichettaTwips(padre, QString::fromLatin1(nome), QString(), l, t, w, h);
    evidenziaValore(e);
    return e;
}

} // namespace

frmACCORPA::frmACCORPA(Dialoghi &dialoghi, Progresso &barra, std::function<void()> mostraStato, QWidget *parent)
    : QDialog(parent), dialoghi_(dialoghi), barra_(barra), mostraStato_(std::move(mostraStato))
{
    setObjectName(QStringLiteral("frmACCORPA"));
    setModal(true);
    setFixedSize(twipsInPixel(6270), twipsInPixel(2340));

    lbl1 = etichettaTwips(this, QStringLiteral("lbl1"), QStringLiteral("Colonne Sistema Ridotto : "),
                          612, 180, 3024, 240);
    lblTotColRid = valore(this, "lblTotColRid", 3672, 180, 2088, 240);
    lbl2 = etichettaTwips(this, QStringLiteral("lbl2"), QStringLiteral("Colonne Accorpate : "), 612, 540, 3024, 240);
    lblTotColAcc = valore(this, "lblTotColAcc", 3672, 540, 2088, 240);
    lbl3 = etichettaTwips(this, QStringLiteral("lbl3"), QStringLiteral("Rapporto di Accorpamento: "),
                          612, 888, 3024, 240);
    lblRapp = valore(this, "lblRapp", 3672, 900, 1008, 216);
    lbl4 = etichettaTwips(this, QStringLiteral("lbl4"), QStringLiteral("Tempo di Elaborazione: "),
                          612, 1248, 3024, 240);
    lblTempo = valore(this, "lblTempo", 3672, 1260, 1008, 216);

    cmdAccorpa = pulsanteTwips(this, QStringLiteral("cmdAccorpa"), QStringLiteral("A&ccorpa"), 1848, 1692, 1275, 336);
    cmdAccorpa->setDefault(true);
    cmdAnnulla = pulsanteTwips(this, QStringLiteral("cmdAnnulla"), QStringLiteral("&Annulla"), 3144, 1692, 1275, 336);
    connect(cmdAccorpa, &QPushButton::clicked, this, &frmACCORPA::cmdAccorpa_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmACCORPA::cmdAnnulla_Click);

    Form_Load();
}

void frmACCORPA::Form_Load()
{
    setWindowTitle(m1().NomeSistema + QStringLiteral(" - Accorpa Colonne"));
    cmdAccorpa->setEnabled(true);
    for (QLabel *l : {lbl1, lbl2, lbl3, lbl4})
        l->hide();
    for (QLabel *l : {lblTotColRid, lblTotColAcc, lblRapp, lblTempo})
        l->clear();
}

void frmACCORPA::cmdAccorpa_Click()
{
    if (!cmdAccorpa->isEnabled())
        return; // a window merges once
    // The timer starts before the busy pointer is set and is read only after the results, so the
    // time shown covers the whole merge.
    const Cronometro cronometro;
    EsitoAccorpa e;
    {
        // The busy pointer lasts only for the merge and is gone before any message is shown.
        PuntatoreOccupato p;
        e = Accorpa(barra_);
    }
    switch (e.stato) {
    // With no columns the window stays as it is: no message, no results, and the button still
    // enabled.
    case EsitoAccorpa::NessunaColonna:
        return;
    case EsitoAccorpa::Fallito:
        // A failure shows its result with the system's name as title; the button stays enabled, so
        // the merge can be tried again.
        mostra(dialoghi_, e.esito, m1().NomeSistema);
        return;
    case EsitoAccorpa::Accorpato:
        break;
    }
    if (mostraStato_)
        mostraStato_();
    for (QLabel *l : {lbl1, lbl2, lbl3, lbl4})
        l->show();
    lblTotColRid->setText(QString::number(e.ridotte));
    lblTotColAcc->setText(QString::number(e.accorpate));
    lblRapp->setText(testoRapporto(e.ridotte, e.accorpate));
    lblTempo->setText(FormattaTempo(cronometro.secondi()));
    // This is the state the guard at the top tests, so calling cmdAccorpa_Click again does
    // nothing.
    cmdAccorpa->setEnabled(false);
    cmdAnnulla->setText(QStringLiteral("&Chiudi"));
}

void frmACCORPA::cmdAnnulla_Click()
{
    reject();
}

} // namespace mb13
