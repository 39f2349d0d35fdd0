#include "lettorefile.h"

#include "filetesto.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace mb13 {

namespace {

// A block is what one read asks for; a line longer than that makes the
// buffer grow to hold it.
constexpr qsizetype kBlocco = 1 << 16;

} // namespace

LettoreFile::LettoreFile(QString percorso, qint64 limite) : percorso_(std::move(percorso)), limite_(limite)
{
    const Risultato<int> aperto = apriInLettura(percorso_, limite_);
    if (!aperto) {
        esito_ = aperto.esito();
        return;
    }
    fd_ = *aperto;
    buf_.resize(kBlocco);
}

LettoreFile::~LettoreFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool LettoreFile::riempi()
{
    if (fineFile_ || !esito_.ok())
        return false;
    // What is still to be parsed moves to the front; a buffer that it fills
    // (one long line) doubles.
    if (pos_ > 0) {
        std::memmove(buf_.data(), buf_.constData() + pos_, size_t(fine_ - pos_));
        fine_ -= pos_;
        pos_ = 0;
    }
    if (fine_ == buf_.size())
        buf_.resize(buf_.size() * 2);
    for (;;) {
        const ssize_t n = ::read(fd_, buf_.data() + fine_, size_t(buf_.size() - fine_));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            esito_ = Esito::fallito(messaggioFile::nonLeggibile(percorso_, motivoErrno(errno)));
            return false;
        }
        if (n == 0) {
            fineFile_ = true;
            return false;
        }
        fine_ += n;
        letti_ += n;
        // The size at the open is no promise: the file may grow while it is read.
        if (limite_ >= 0 && letti_ > limite_) {
            esito_ = Esito::fallito(messaggioTroppoGrande(percorso_, letti_, limite_));
            return false;
        }
        return true;
    }
}

std::optional<QByteArrayView> LettoreFile::riga()
{
    if (!esito_.ok())
        return std::nullopt;
    qsizetype cercato = pos_; // the bytes before it hold no line end
    for (;;) {
        const void *nl = std::memchr(buf_.constData() + cercato, '\n', size_t(fine_ - cercato));
        if (nl || fineFile_) {
            if (!nl && pos_ >= fine_)
                return std::nullopt;
            const char *base = buf_.constData();
            qsizetype fine = nl ? static_cast<const char *>(nl) - base : fine_;
            const qsizetype inizio = pos_;
            pos_ = nl ? fine + 1 : fine_;
            if (fine > inizio && base[fine - 1] == '\r')
                --fine;
            return QByteArrayView(base + inizio, fine - inizio);
        }
        cercato = fine_ - pos_;
        if (!riempi() && !fineFile_)
            return std::nullopt;
        // riempi() moved what was left to the front.
        cercato = std::min(cercato, fine_);
    }
}

std::optional<QByteArrayView> LettoreFile::prossimoGrezzo()
{
    const auto r = riga();
    if (!r)
        return std::nullopt;
    return valoreGrezzo(*r);
}

bool LettoreFile::finito()
{
    // Trailing empty lines do not count as values; those before a value are
    // values of their own, so nothing is consumed here.
    qsizetype p = pos_;
    for (;;) {
        while (p < fine_ && (buf_[p] == '\r' || buf_[p] == '\n'))
            ++p;
        if (p < fine_)
            return false;
        const qsizetype vuoti = p - pos_;
        if (!riempi())
            return true;
        p = pos_ + vuoti; // riempi() moved what was left to the front
    }
}

} // namespace mb13
