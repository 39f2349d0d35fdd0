#pragma once
// The floor of a print: the least a Qt program pays to draw the same pages
// with QPdfWriter and QPainter. A job is first run into a recording device
// that measures with the real printer layer and keeps every page, font and
// text; the floor then draws what was recorded, setting a font or a colour
// only when it changes and measuring nothing.

#include "ambiente_bench.h"
#include "lavorostampa.h"
#include "stampante_qt.h"

#include <QFile>
#include <QApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <vector>

namespace mb13::bench {

// Fonts, painting and windows need the application; no screen is needed.
inline void applicazione()
{
    static int argc = 1;
    static char nome[] = "mb13_bench";
    static char *argv[] = {nome, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
}

// The page of a PDF document without a printer (as the printer layer lays it out).
inline QPageLayout paginaPdf(const Impaginazione &imp)
{
    return QPageLayout(QPageSize(imp.formato == FormatoCarta::A3       ? QPageSize::A3
                                 : imp.formato == FormatoCarta::Letter ? QPageSize::Letter
                                                                       : QPageSize::A4),
                       imp.orientamento == Orientamento::Orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
}

struct DisegnoRegistrato {
    struct Testo {
        QPointF in; // twips, top-left corner
        int font;
        Colore colore;
        QString testo;
    };
    struct Pagina {
        Impaginazione imp;
        std::vector<Testo> testi;
        std::vector<std::pair<QLineF, Tratto>> linee;
        std::vector<std::pair<QRectF, Tratto>> cerchi; // centre and radius as x, y, r
    };
    std::vector<Carattere> caratteri;
    std::vector<double> ascese; // twips
    std::vector<Pagina> pagine;
};

// Measures as the Qt printer layer does and records instead of drawing.
class DispositivoRegistrante : public DispositivoStampa {
public:
    explicit DispositivoRegistrante(DisegnoRegistrato &d) : d_(d), misuratore_(QStringLiteral("/dev/null")) {}
    bool inizia(const QString &, const Impaginazione &imp) override
    {
        d_.pagine.push_back({imp, {}, {}, {}});
        return true;
    }
    bool nuovaPagina(const Impaginazione &imp) override { return inizia({}, imp); }
    bool fine() override { return true; }
    void annulla() override {}
    QSizeF areaStampabile(const Impaginazione &imp) const override { return misuratore_.areaStampabile(imp); }
    MisureCarattere misure(const Carattere &c) override { return misuratore_.misure(c); }
    double larghezza(const Carattere &c, const QString &t) override { return misuratore_.larghezza(c, t); }
    bool testo(QPointF in, const Carattere &c, Colore colore, const QString &t) override
    {
        auto it = std::find(d_.caratteri.begin(), d_.caratteri.end(), c);
        if (it == d_.caratteri.end()) {
            d_.caratteri.push_back(c);
            d_.ascese.push_back(misuratore_.misure(c).ascesa);
            it = d_.caratteri.end() - 1;
        }
        d_.pagine.back().testi.push_back({in, int(it - d_.caratteri.begin()), colore, t});
        return true;
    }
    bool linea(QPointF da, QPointF a, const Tratto &t) override
    {
        d_.pagine.back().linee.push_back({QLineF(da, a), t});
        return true;
    }
    bool rettangolo(const QRectF &, const Tratto &) override { return true; }
    bool cerchio(QPointF c, double r, const Tratto &t) override
    {
        d_.pagine.back().cerchi.push_back({QRectF(c.x(), c.y(), r, r), t});
        return true;
    }
    bool immagine(QPointF, const QString &) override { return true; }

private:
    DisegnoRegistrato &d_;
    DispositivoQt misuratore_;
};

// Draws the recorded pages into `file` with QPdfWriter at the printer
// layer's resolution.
inline bool disegnaPavimento(const DisegnoRegistrato &d, const QString &file)
{
    if (d.pagine.empty())
        return false;
    QPdfWriter w(file);
    w.setResolution(1200);
    w.setPageLayout(paginaPdf(d.pagine.front().imp));
    std::vector<QFont> font;
    for (const Carattere &c : d.caratteri)
        font.push_back(fontStampa(c));
    const double s = 1200.0 / 1440.0;
    QPainter p(&w);
    bool prima = true;
    for (const DisegnoRegistrato::Pagina &pg : d.pagine) {
        if (!prima) {
            w.setPageLayout(paginaPdf(pg.imp));
            w.newPage();
        }
        prima = false;
        int corrente = -1;
        for (const DisegnoRegistrato::Testo &t : pg.testi) {
            if (t.font != corrente) {
                p.setFont(font[std::size_t(t.font)]);
                corrente = t.font;
            }
            p.setPen(QColor::fromRgb(t.colore));
            p.drawText(QPointF(t.in.x() * s, (t.in.y() + d.ascese[std::size_t(t.font)]) * s), t.testo);
        }
        for (const auto &[l, tr] : pg.linee) {
            QPen pen(QColor::fromRgb(tr.colore));
            pen.setWidthF(tr.spessore * s);
            p.setPen(pen);
            p.drawLine(QLineF(l.p1() * s, l.p2() * s));
        }
        for (const auto &[c, tr] : pg.cerchi) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgb(tr.riempimento));
            const double r = c.width() * s;
            p.drawEllipse(QPointF(c.x() * s, c.y() * s), r, r);
        }
    }
    return p.end();
}

// An ImpiantoStampa without printers whose documents go to `file`, or into
// `registro` while one is given.
class ImpiantoBench : public ImpiantoStampa {
public:
    explicit ImpiantoBench(QString file) : file_(std::move(file)) {}
    DisegnoRegistrato *registro = nullptr;
    bool haStampante() const override { return false; }
    QString cartellaStampe() const override { return QFileInfo(file_).absolutePath(); }
    QString testoPannello() const override { return cartellaStampe(); }
    bool dialogoStampa() override { return true; }
    bool impostaStampante() override { return false; }
    std::unique_ptr<DispositivoStampa> dispositivo(const QString &, const QString &) override
    {
        if (registro)
            return std::make_unique<DispositivoRegistrante>(*registro);
        QFile::remove(file_);
        return std::make_unique<DispositivoQt>(file_);
    }
    const QString &file() const { return file_; }

private:
    QString file_;
};

// A job's surroundings that show nothing, printing into the PDF file `nome`
// of the benchmarks' folder.
struct AmbienteBench {
    explicit AmbienteBench(const QString &nome) : impianto(QDir(cartella().path()).filePath(nome)) {}
    ImpiantoBench impianto;
    ProgressoNullo barra;
    Attesa attesa;
    Contorno contorno;
    AmbienteStampa a{impianto, barra, attesa, contorno};
};

// Runs `corpo` once an iteration and reports the least processor time an
// iteration took ("cpu_min_ms"): jobs and their floors are compared on it,
// since the time of one run varies with what else the machine does.
template <class Corpo>
void misuraMinima(benchmark::State &state, Corpo corpo)
{
    double meno = 0;
    for (auto _ : state) {
        const double prima = tempoThreadMs();
        if (!corpo()) {
            state.SkipWithError("the job failed");
            break;
        }
        const double fatto = tempoThreadMs() - prima;
        meno = meno == 0 ? fatto : std::min(meno, fatto);
    }
    state.counters["cpu_min_ms"] = meno;
}

// Runs `corpo` once an iteration and reports the peak memory of the last run
// beyond what the process held before it ("picco_MB"); the first run also
// loads the fonts and the PDF writer's tables.
template <class Corpo>
void misuraPicco(benchmark::State &state, Corpo corpo)
{
    double picco = 0;
    for (auto _ : state) {
        const PiccoProprio misura;
        if (!corpo()) {
            state.SkipWithError("the job failed");
            break;
        }
        picco = misura.mb();
    }
    state.counters["picco_MB"] = picco;
}

// The middle value (0 for none).
inline double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Times the drawing of what `lavoro` prints (run once into the recorder
// first). Each iteration also runs `lavoro` itself, untimed, right after the
// floor, so that the two meet the same load: the median processor time of
// each ("pavimento_ms", "lavoro_ms") and the median of their ratios, one a
// pair ("rapporto").
template <class Lavoro>
void pavimento(benchmark::State &state, ImpiantoBench &impianto, Lavoro lavoro)
{
    DisegnoRegistrato d;
    impianto.registro = &d;
    const bool ok = lavoro();
    impianto.registro = nullptr;
    if (!ok) {
        state.SkipWithError("the job failed");
        return;
    }
    std::vector<double> tempiPavimento, tempiLavoro, rapporti;
    for (auto _ : state) {
        double t = tempoThreadMs();
        if (!disegnaPavimento(d, impianto.file())) {
            state.SkipWithError("the floor failed");
            break;
        }
        tempiPavimento.push_back(tempoThreadMs() - t);
        state.PauseTiming();
        t = tempoThreadMs();
        if (!lavoro()) {
            state.SkipWithError("the job failed");
            break;
        }
        tempiLavoro.push_back(tempoThreadMs() - t);
        rapporti.push_back(tempiLavoro.back() / tempiPavimento.back());
        state.ResumeTiming();
    }
    std::size_t testi = 0;
    for (const DisegnoRegistrato::Pagina &p : d.pagine)
        testi += p.testi.size();
    state.counters["pagine"] = double(d.pagine.size());
    state.counters["testi"] = double(testi);
    state.counters["pavimento_ms"] = mediana(tempiPavimento);
    state.counters["lavoro_ms"] = mediana(tempiLavoro);
    state.counters["rapporto"] = mediana(rapporti);
}

} // namespace mb13::bench
