/*
 * A recording print device and the fake printer system that hands it out. ImpiantoRegistrato
 * answers the dialogs from scripted queues and makes one DispositivoRegistrato per document. That
 * device appends its calls to the shared operazioni vector, each tagged with its document and
 * page. Its start, page, end and drawing calls go through conta(), so a failure set with
 * falliscoAl() hits the k-th counted call and every later one. righe() and testi() then rebuild a
 * page of the last document as text lines from the recorded positions.
 */
#include "stampante_registrata.h"

#include <QDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace mb13::test {

namespace {

class DispositivoRegistrato : public DispositivoStampa {
public:
    DispositivoRegistrato(ImpiantoRegistrato &i, QString documento) : i_(i), documento_(std::move(documento)) {}

    bool inizia(const QString &documento, const Impaginazione &) override
    {
        // A refused start records nothing, so iniziati lists only documents that really began.
        if (!i_.conta())
            return false;
        documento_ = documento;
        // Pages count from 1; each nuovaPagina() adds one to the page the later operations are
        // tagged with.
        pagina_ = 1;
        i_.iniziati << documento;
        registra(Azione::Inizio, {}, {}, {});
        return true;
    }
    bool nuovaPagina(const Impaginazione &) override
    {
        if (!i_.conta())
            return false;
        ++pagina_;
        registra(Azione::NuovaPagina, {}, {}, {});
        return true;
    }
    bool fine() override
    {
        if (!i_.conta())
            return false;
        registra(Azione::Fine, {}, {}, {});
        i_.finiti << documento_;
        return true;
    }
    void annulla() override
    {
        // Not counted, so a cancel after an injected failure is still recorded.
        registra(Azione::Annullamento, {}, {}, {});
        i_.annullati << documento_;
    }

    QSizeF areaStampabile(const Impaginazione &imp) const override
    {
        const QSizeF a(ImpiantoRegistrato::kLarghezzaArea, ImpiantoRegistrato::kAltezzaArea);
        // Landscape swaps the area to 16000 wide by 11500 high.
        return imp.orientamento == Orientamento::Orizzontale ? a.transposed() : a;
    }
    MisureCarattere misure(const Carattere &c) override
    {
        return {c.dimensione * 16, ImpiantoRegistrato::altezzaRiga(c.dimensione),
                ImpiantoRegistrato::larghezzaCarattere(c.dimensione)};
    }
    double larghezza(const Carattere &c, const QString &testo) override
    {
        // Counts the measurement but does not go through conta(), so measuring never fails.
        ++i_.misurati;
        return testo.size() * ImpiantoRegistrato::larghezzaCarattere(c.dimensione);
    }

    bool testo(QPointF in, const Carattere &c, Colore colore, const QString &testo) override
    {
        if (!disegna(Azione::Testo, in, c, testo))
            return false;
        // back() is the text operation that disegna() has just pushed.
        i_.operazioni.back().coloreTesto = colore;
        return true;
    }
    bool linea(QPointF da, QPointF a, const Tratto &t) override { return disegna(Azione::Linea, da, {}, {}, t, a); }
    bool rettangolo(const QRectF &r, const Tratto &t) override
    {
        return disegna(Azione::Rettangolo, r.topLeft(), {}, {}, t, r.bottomRight());
    }
    bool cerchio(QPointF centro, double raggio, const Tratto &t) override
    {
        // The radius travels in the x of the fine field.
        return disegna(Azione::Cerchio, centro, {}, {}, t, QPointF(raggio, 0));
    }
    bool immagine(QPointF in, const QString &percorso) override { return disegna(Azione::Immagine, in, {}, percorso); }

private:
    bool disegna(Azione a, QPointF p, const Carattere &c, const QString &t, const Tratto &tr = {}, QPointF f = {})
    {
        if (!i_.conta())
            return false;
        registra(a, p, c, t, tr, f);
        return true;
    }
    void registra(Azione a, QPointF p, const Carattere &c, const QString &t, const Tratto &tr = {}, QPointF f = {})
    {
        i_.operazioni.push_back({a, documento_, pagina_, p, c, t, tr, f});
    }
    ImpiantoRegistrato &i_;
    QString documento_;
    int pagina_ = 0;
};

} // namespace

ImpiantoRegistrato::~ImpiantoRegistrato()
{
    // Every scripted answer must have been used by the time the test ends.
    EXPECT_TRUE(sceltaStampa_.empty()) << "a scripted print dialog was never shown";
    EXPECT_TRUE(sceltaImposta_.empty()) << "a scripted printer set-up was never shown";
}

ImpiantoRegistrato &ImpiantoRegistrato::sceltaStampa(bool ok)
{
    sceltaStampa_.push_back(ok);
    return *this;
}

ImpiantoRegistrato &ImpiantoRegistrato::sceltaImposta(bool ok)
{
    sceltaImposta_.push_back(ok);
    return *this;
}

bool ImpiantoRegistrato::risposta(std::deque<bool> &script, const char *dialogo)
{
    if (script.empty()) {
        // The test fails, and the dialog is answered as cancelled.
        ADD_FAILURE() << "unscripted " << dialogo;
        return false;
    }
    const bool ok = script.front();
    script.pop_front();
    return ok;
}

QString ImpiantoRegistrato::testoPannello() const
{
    // Without a printer, the panel shows the output folder with the platform's separators.
    return stampantePresente ? nomeStampante : QDir::toNativeSeparators(cartella);
}

void ImpiantoRegistrato::lavoroFinito()
{
    if (dopoIlLavoro.isEmpty())
        return;
    // exchange empties dopoIlLavoro, so only the next finished job renames the printer.
    nomeStampante = std::exchange(dopoIlLavoro, QString());
    cambiato();
}

bool ImpiantoRegistrato::dialogoStampa()
{
    // Without a printer the print dialog counts as accepted, with nothing counted or consumed. The
    // set-up below returns false instead.
    if (!stampantePresente)
        return true;
    ++dialoghiStampa;
    return risposta(sceltaStampa_, "print dialog");
}

bool ImpiantoRegistrato::impostaStampante()
{
    if (!stampantePresente)
        return false;
    ++dialoghiImposta;
    return risposta(sceltaImposta_, "printer set-up");
}

std::unique_ptr<DispositivoStampa> ImpiantoRegistrato::dispositivo(const QString &sistema, const QString &documento)
{
    if (allApertura)
        allApertura();
    // Recorded documents are named "sistema - documento".
    return std::make_unique<DispositivoRegistrato>(*this, sistema + QStringLiteral(" - ") + documento);
}

bool ImpiantoRegistrato::conta()
{
    ++contate_;
    // fallisciAl_ of 0 means never fail. With contate_ at 5, falliscoAl(2) sets 7: call 6 passes
    // (6 < 7), call 7 and every later call fail.
    return fallisciAl_ <= 0 || contate_ < fallisciAl_;
}

std::vector<Operazione> ImpiantoRegistrato::di(Azione a) const
{
    std::vector<Operazione> v;
    std::copy_if(operazioni.begin(), operazioni.end(), std::back_inserter(v),
                 [a](const Operazione &o) { return o.azione == a; });
    return v;
}

int ImpiantoRegistrato::pagine() const
{
    int n = 0;
    for (const Operazione &o : operazioni) {
        // Each Inizio resets the count to 1, so only the last document's pages are counted; with
        // no document it returns 0.
        if (o.azione == Azione::Inizio)
            n = 1;
        else if (o.azione == Azione::NuovaPagina)
            ++n;
    }
    return n;
}

std::vector<RigaStampata> ImpiantoRegistrato::righe(int pagina) const
{
    // The last document's texts of that page, by line and then by column.
    std::size_t inizio = 0;
    // Finds the last Inizio; with none, the scan starts from the first operation.
    for (std::size_t k = 0; k < operazioni.size(); ++k) {
        if (operazioni[k].azione == Azione::Inizio)
            inizio = k;
    }
    // The map keeps lines ordered by y from the top. Only texts at exactly the same y join one
    // line.
    std::map<double, std::vector<const Operazione *>> perRiga;
    for (std::size_t k = inizio; k < operazioni.size(); ++k) {
        const Operazione &o = operazioni[k];
        if (o.azione == Azione::Testo && o.pagina == pagina)
            perRiga[o.posizione.y()].push_back(&o);
    }
    std::vector<RigaStampata> righe;
    for (auto &[y, pezzi] : perRiga) {
        std::stable_sort(pezzi.begin(), pezzi.end(),
                         [](const Operazione *a, const Operazione *b) { return a->posizione.x() < b->posizione.x(); });
        QString t;
        double fine = 0;
        for (const Operazione *o : pezzi) {
            const double w = larghezzaCarattere(o->carattere.dimensione);
            // Spaces fill the gap at this font's character width. At 10 points (w = 100), a piece
            // ending at 500 and the next at x = 800 gives 3 spaces; overlaps give none.
            const int vuoti = int(std::lround((o->posizione.x() - fine) / w));
            t += QString(std::max(0, vuoti), QLatin1Char(' ')) + o->testo;
            fine = o->posizione.x() + o->testo.size() * w;
        }
        righe.push_back({y, t});
    }
    return righe;
}

QStringList ImpiantoRegistrato::testi(int pagina) const
{
    QStringList l;
    for (const RigaStampata &r : righe(pagina))
        l << r.testo;
    return l;
}

} // namespace mb13::test
