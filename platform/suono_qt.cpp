#include "suono_qt.h"

#include "wav.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <optional>
#include <pulse/pulseaudio.h>

namespace mb13 {

namespace {

// What the server holds ahead of what is heard: enough for the server to
// ride out a busy moment of this program or of its own without a hole in a
// sound. The pace does not wait for it (see suonatoDa).
constexpr pa_usec_t kLatenzaUs = 100'000;
// The least the server asks for at a time: PipeWire wakes its whole graph
// this often, so it is not made smaller than it needs to be.
constexpr pa_usec_t kRichiestaMinimaUs = 25'000;

// How often a state the server's thread changes is looked at.
constexpr int kControlloMs = 2;

pa_sample_spec specifica(const FormatoWav &w)
{
    pa_sample_spec s{};
    s.format = w.bitPerCampione == 8 ? PA_SAMPLE_U8 : w.bitPerCampione == 16 ? PA_SAMPLE_S16LE : PA_SAMPLE_S32LE;
    s.rate = std::uint32_t(w.campioniAlSecondo);
    s.channels = std::uint8_t(w.canali);
    return s;
}

char zero(const pa_sample_spec &s)
{
    return s.format == PA_SAMPLE_U8 ? char(0x80) : char(0);
}

class Blocco {
public:
    explicit Blocco(pa_threaded_mainloop *ciclo) : ciclo_(ciclo) { pa_threaded_mainloop_lock(ciclo_); }
    ~Blocco() { pa_threaded_mainloop_unlock(ciclo_); }
    Blocco(const Blocco &) = delete;
    Blocco &operator=(const Blocco &) = delete;

private:
    pa_threaded_mainloop *ciclo_;
};

} // namespace

// A connection to the server, and the run's stream once a sound is played.
// Everything is touched under the library thread's lock, and let go in the
// one order the library accepts, whatever state the server left it in.
struct SuonoAudio::Connessione {
    pa_threaded_mainloop *ciclo = nullptr;
    pa_context *contesto = nullptr;
    pa_stream *flusso = nullptr;
    pa_sample_spec formato{};
    std::uint64_t scritti = 0; // bytes written into the stream
    // The sound being handed over, and how much of it has been.
    QByteArray suono;
    qsizetype consegnati = 0;
    // What the output held ahead of the sound when it was handed over.
    pa_usec_t latenza = 0;
    // The server's report of the time played, asked for while a sound plays:
    // its own reports come a tenth of a second apart, and an end seen that
    // late would lengthen the pause after the sound.
    pa_operation *aggiornamento = nullptr;
    // Emptied by a stop: the server's count of what it was written no longer
    // matches `scritti`, so the next sound gets a stream of its own.
    bool svuotato = false;

    Connessione() = default;
    Connessione(const Connessione &) = delete;
    Connessione &operator=(const Connessione &) = delete;

    ~Connessione()
    {
        if (!ciclo)
            return;
        {
            Blocco b(ciclo);
            togliFlusso();
            if (contesto) {
                pa_context_disconnect(contesto);
                pa_context_unref(contesto);
            }
        }
        pa_threaded_mainloop_stop(ciclo);
        pa_threaded_mainloop_free(ciclo);
    }

    // Under the lock.
    void togliFlusso()
    {
        if (!flusso)
            return;
        if (aggiornamento) {
            pa_operation_cancel(aggiornamento);
            pa_operation_unref(aggiornamento);
            aggiornamento = nullptr;
        }
        pa_stream_set_write_callback(flusso, nullptr, nullptr);
        pa_stream_disconnect(flusso);
        pa_stream_unref(flusso);
        flusso = nullptr;
        scritti = 0;
        suono.clear();
        consegnati = 0;
        svuotato = false;
    }

    // Under the lock: the server still there, and the stream if there is one.
    bool integra() const
    {
        return pa_context_get_state(contesto) == PA_CONTEXT_READY
               && (!flusso || PA_STREAM_IS_GOOD(pa_stream_get_state(flusso)));
    }

    // Until `pronto` holds, false once `fallito` holds or the server has had
    // its time; both are asked under the lock.
    template <class P, class F>
    bool attendi(P pronto, F fallito)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            {
                Blocco b(ciclo);
                if (pronto())
                    return true;
                if (fallito())
                    return false;
            }
            if (t.elapsed() > SuonoAudio::kAttesaServerMs)
                return false;
            QThread::msleep(kControlloMs);
        }
    }

    bool connetti()
    {
        ciclo = pa_threaded_mainloop_new();
        if (!ciclo)
            return false;
        if (pa_threaded_mainloop_start(ciclo) < 0) {
            pa_threaded_mainloop_free(ciclo);
            ciclo = nullptr;
            return false;
        }
        {
            Blocco b(ciclo);
            contesto = pa_context_new(pa_threaded_mainloop_get_api(ciclo), "MIRALBENTO 13");
            // Never a server of its own: where the desktop has none, the run is silent.
            if (!contesto || pa_context_connect(contesto, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
                return false;
        }
        return attendi([&] { return pa_context_get_state(contesto) == PA_CONTEXT_READY; },
                       [&] { return !PA_CONTEXT_IS_GOOD(pa_context_get_state(contesto)); });
    }

    // The stream for sounds of this format, to the server's default output.
    bool apriFlusso(const pa_sample_spec &s)
    {
        {
            Blocco b(ciclo);
            togliFlusso();
            if (pa_context_get_state(contesto) != PA_CONTEXT_READY)
                return false;
            flusso = pa_stream_new(contesto, "Dettatura", &s, nullptr);
            if (!flusso)
                return false;
            formato = s;
            pa_buffer_attr a{};
            a.maxlength = std::uint32_t(-1);
            a.tlength = std::uint32_t(pa_usec_to_bytes(kLatenzaUs, &s));
            a.prebuf = std::uint32_t(-1);
            a.minreq = std::uint32_t(pa_usec_to_bytes(kRichiestaMinimaUs, &s));
            a.fragsize = std::uint32_t(-1);
            const auto modi = pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE
                                                | PA_STREAM_ADJUST_LATENCY);
            pa_stream_set_write_callback(flusso, &Connessione::richiesta, this);
            if (pa_stream_connect_playback(flusso, nullptr, &a, modi, nullptr, nullptr) < 0)
                return false;
        }
        return attendi([&] { return pa_stream_get_state(flusso) == PA_STREAM_READY; },
                       [&] { return !integra(); });
    }

    // The server asks for more: it gets the sound being played, then
    // silence, never more than it asks for. The stream so never runs dry and
    // never starts again, and it never holds more than its latency (PipeWire
    // plays a stream that holds more a little faster until it holds less).
    // Called on the library's thread, under the lock.
    static void richiesta(pa_stream *s, std::size_t byte, void *dati)
    {
        auto *c = static_cast<Connessione *>(dati);
        const std::size_t fotogramma = pa_frame_size(&c->formato);
        byte -= byte % fotogramma;
        while (byte > 0) {
            void *buffer = nullptr;
            std::size_t n = byte;
            if (pa_stream_begin_write(s, &buffer, &n) < 0 || !buffer)
                return;
            n = std::min(n - n % fotogramma, byte);
            if (n == 0) {
                pa_stream_cancel_write(s);
                return;
            }
            const std::size_t delSuono = std::min(n, std::size_t(c->suono.size() - c->consegnati));
            std::memcpy(buffer, c->suono.constData() + c->consegnati, delSuono);
            std::memset(static_cast<char *>(buffer) + delSuono, zero(c->formato), n - delSuono);
            if (pa_stream_write(s, buffer, n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
                return;
            c->consegnati += qsizetype(delSuono);
            c->scritti += n;
            byte -= n;
        }
    }

    // Hands a sound over after what the stream holds; where it starts in
    // the stream, or nothing when the server is gone.
    std::optional<std::uint64_t> scrivi(const QByteArray &dati)
    {
        Blocco b(ciclo);
        if (!integra())
            return std::nullopt;
        suono = dati;
        consegnati = 0;
        int negativa = 0;
        if (pa_stream_get_latency(flusso, &latenza, &negativa) < 0 || negativa)
            latenza = 0;
        const std::uint64_t inizio = scritti;
        // What the server takes now; the rest as it asks.
        const std::size_t libero = pa_stream_writable_size(flusso);
        if (libero != std::size_t(-1) && libero > 0)
            richiesta(flusso, libero, this);
        return inizio;
    }

    // Microseconds of the sound that started at `inizio` played out: heard,
    // or in the last stretch of the output that the sound's own start waited
    // for. That stretch plays on during the pause after the sound, in the
    // same stream, so the sounds of a run are apart by its pauses and not by
    // the output's latency as well. -1 when the server is gone.
    qint64 suonatoDa(std::uint64_t inizio)
    {
        Blocco b(ciclo);
        if (!integra())
            return -1;
        if (!aggiornamento || pa_operation_get_state(aggiornamento) != PA_OPERATION_RUNNING) {
            if (aggiornamento)
                pa_operation_unref(aggiornamento);
            aggiornamento = pa_stream_update_timing_info(flusso, nullptr, nullptr);
        }
        pa_usec_t t = 0;
        // No report yet: nothing heard yet.
        if (pa_stream_get_time(flusso, &t) < 0)
            return 0;
        return std::max<qint64>(0, qint64(t) + qint64(latenza) - qint64(pa_bytes_to_usec(inizio, &formato)));
    }

    void svuota()
    {
        Blocco b(ciclo);
        if (flusso && integra()) {
            suono.clear();
            consegnati = 0;
            if (pa_operation *o = pa_stream_flush(flusso, nullptr, nullptr))
                pa_operation_unref(o);
            svuotato = true;
        }
    }
};

SuonoAudio::SuonoAudio() = default;

SuonoAudio::~SuonoAudio() = default;

void SuonoAudio::apri()
{
    // A run started while another is still on the stack shares its output.
    if (inCorsa_)
        return;
    inCorsa_ = true;
    cercata_ = false;
    perso_ = false;
    udibile_ = true;
}

void SuonoAudio::chiudi()
{
    connessione_.reset();
    inCorsa_ = false;
}

FineSuono SuonoAudio::suona(const QString &percorso)
{
    // A sound played outside a run is a run of its own.
    if (!inCorsa_) {
        apri();
        const FineSuono fine = suonaInCorsa(percorso);
        chiudi();
        return fine;
    }
    return suonaInCorsa(percorso);
}

FineSuono SuonoAudio::suonaInCorsa(const QString &percorso)
{
    Risultato<FileWav> wav = caricaWav(percorso);
    if (!wav)
        return FineSuono::Fallito;
    if (!cercata_) {
        // The server and its default output as they are now.
        cercata_ = true;
        connessione_ = std::make_unique<Connessione>();
        udibile_ = connessione_->connetti();
        if (!udibile_)
            connessione_.reset();
    }
    if (!connessione_)
        return perso_ ? FineSuono::Guasto : lasciaPassare(percorso);
    Connessione &c = *connessione_;
    const pa_sample_spec formato = specifica(wav->formato);
    if (!pa_sample_spec_valid(&formato))
        return FineSuono::Fallito;
    if ((!c.flusso || c.svuotato || !pa_sample_spec_equal(&formato, &c.formato)) && !c.apriFlusso(formato))
        return perdi();

    const qint64 durataUs = qint64(pa_bytes_to_usec(std::uint64_t(wav->campioni.size()), &formato));
    const std::optional<std::uint64_t> inizio = c.scrivi(wav->campioni);
    if (!inizio)
        return perdi();
    QEventLoop attesa;
    const FineSuono fine = attendiSuonato(attesa, durataUs, [&c, da = *inizio] { return c.suonatoDa(da); });
    if (fine == FineSuono::Guasto)
        return perdi();
    return fine;
}

FineSuono SuonoAudio::perdi()
{
    connessione_.reset();
    perso_ = true;
    udibile_ = false;
    return FineSuono::Guasto;
}

void SuonoAudio::ferma()
{
    SuonoInAttesa::ferma();
    // Silent at once, not after what the server still holds.
    if (connessione_)
        connessione_->svuota();
}

std::unique_ptr<Suono> creaSuono()
{
    return std::make_unique<SuonoAudio>();
}

} // namespace mb13
