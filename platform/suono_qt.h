#pragma once
// The player with an audio output: the file's PCM data fed to a QAudioSink,
// waited for in an event loop of its own. (QSoundEffect keeps reporting that
// it plays long after a short sound has ended when there is no device, and
// QMediaPlayer is heavy for eleven short files.)

#include "suono.h"

#include <QAudioDevice>
#include <memory>
#include <vector>

namespace mb13 {

class SuonoAudio : public Suono {
public:
    explicit SuonoAudio(QAudioDevice uscita);
    SuonoAudio(const SuonoAudio &) = delete;
    SuonoAudio &operator=(const SuonoAudio &) = delete;

    FineSuono suona(const QString &percorso) override;
    void ferma() override;
    bool udibile() const override { return true; }

private:
    QAudioDevice uscita_;
    std::vector<QEventLoop *> attese_;
};

// The player for this machine: through its default audio output, or the
// silent one when it has none.
std::unique_ptr<Suono> creaSuono();

} // namespace mb13
