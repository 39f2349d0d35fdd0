#pragma once
// The player with an audio output: the file's PCM data fed to a QAudioSink,
// waited for in an event loop of its own. (QSoundEffect keeps reporting that
// it plays long after a short sound has ended when there is no device, and
// QMediaPlayer is heavy for eleven short files.)

#include "suono.h"

#include <QAudioDevice>
#include <memory>

namespace mb13 {

class SuonoAudio : public SuonoInAttesa {
public:
    explicit SuonoAudio(QAudioDevice uscita);

    FineSuono suona(const QString &percorso) override;
    bool udibile() const override { return true; }

private:
    QAudioDevice uscita_;
};

// The player for this machine: through its default audio output, or the
// silent one when it has none.
std::unique_ptr<Suono> creaSuono();

} // namespace mb13
