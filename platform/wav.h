#pragma once
// The RIFF/WAVE files of the dictation's sounds: uncompressed PCM, one or two
// channels, 8, 16 or 32 bits a sample. The reader accepts only what it can
// hand to an audio output as it stands; anything else (compressed or float
// data, an extensible format, a chunk that runs past the end of the file, a
// second format chunk, data before the format) is refused with the reason.

#include "esito.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace mb13 {

struct FormatoWav {
    int canali = 0;
    int campioniAlSecondo = 0;
    int bitPerCampione = 0;
    qsizetype inizioDati = 0; // where the samples start in the file
    qsizetype byteDati = 0;

    int byteFotogramma() const { return canali * bitPerCampione / 8; }
    // How long the samples last, rounded to the millisecond.
    std::int64_t durataMs() const;
};

// Reads the header of a whole file's bytes.
Risultato<FormatoWav> leggiFormatoWav(QByteArrayView file);

struct FileWav {
    FormatoWav formato;
    QByteArray campioni; // the PCM data only
};

// Reads and checks the file at `percorso`.
Risultato<FileWav> caricaWav(const QString &percorso);

} // namespace mb13
