/*
 * Parses a RIFF/WAVE file held whole in memory. leggiFormatoWav walks the chunks after the 12-byte
 * header, reads the format chunk through leggiFmt and stops at the first data chunk, noting where
 * its samples start and how many bytes they take. caricaWav reads the file under a size cap, runs
 * that parse and copies out only the sample bytes. Every refusal goes through rifiuto, so each
 * message starts with the same prefix.
 */
#include "wav.h"

#include "filetesto.h"

#include <QtEndian>

namespace mb13 {

namespace {

constexpr std::uint16_t kFormatoPcm = 1;

// Callers must have checked that four bytes exist at i: leggiFmt through its 16-byte minimum, the
// chunk loop through pos + 8 <= fine.
std::uint32_t u32(QByteArrayView b, qsizetype i)
{
    return qFromLittleEndian<std::uint32_t>(b.data() + i);
}

std::uint16_t u16(QByteArrayView b, qsizetype i)
{
    return qFromLittleEndian<std::uint16_t>(b.data() + i);
}

bool eTag(QByteArrayView b, qsizetype i, const char (&tag)[5])
{
    return b.sliced(i, 4) == QByteArrayView(tag, 4);
}

Esito rifiuto(const QString &motivo)
{
    return Esito::fallito(QStringLiteral("File WAV non valido: ") + motivo);
}

// The "fmt " chunk's body.
Risultato<FormatoWav> leggiFmt(QByteArrayView c)
{
    // Sixteen bytes hold every field read below; a longer body (the extra bytes of other formats)
    // passes this check, and its tag value is then refused as not PCM.
    if (c.size() < 16)
        return rifiuto(QStringLiteral("formato troppo corto"));
    if (u16(c, 0) != kFormatoPcm)
        return rifiuto(QStringLiteral("non è PCM (formato %1)").arg(u16(c, 0)));
    FormatoWav f;
    f.canali = u16(c, 2);
    const std::uint32_t frequenza = u32(c, 4);
    f.bitPerCampione = u16(c, 14);
    if (f.canali < 1 || f.canali > 2)
        return rifiuto(QStringLiteral("%1 canali").arg(f.canali));
    // Told as the file has it, checked before it is held in an int.
    if (frequenza < 8000 || frequenza > 192000)
        return rifiuto(QStringLiteral("frequenza %1 Hz").arg(frequenza));
    f.campioniAlSecondo = int(frequenza);
    if (f.bitPerCampione != 8 && f.bitPerCampione != 16 && f.bitPerCampione != 32)
        return rifiuto(QStringLiteral("%1 bit per campione").arg(f.bitPerCampione));
    // Block align (offset 12) must equal channels times bytes a sample, and byte rate (offset 8)
    // rate times block align: two 16-bit channels give 4, so 44100 Hz gives 176400.
    if (u16(c, 12) != f.byteFotogramma() || u32(c, 8) != std::uint32_t(f.campioniAlSecondo * f.byteFotogramma()))
        return rifiuto(QStringLiteral("allineamento incoerente"));
    return f;
}

} // namespace

std::int64_t FormatoWav::durataMs() const
{
    const std::int64_t perSecondo = std::int64_t(campioniAlSecondo) * byteFotogramma();
    // Rounded to the nearest millisecond: 1000 bytes of 8000 Hz mono 8-bit give (1000000 + 4000) /
    // 8000 = 125; an empty format gives 0 rather than dividing by zero.
    return perSecondo > 0 ? (std::int64_t(byteDati) * 1000 + perSecondo / 2) / perSecondo : 0;
}

Risultato<FormatoWav> leggiFormatoWav(QByteArrayView file)
{
    if (file.size() < 12 || !eTag(file, 0, "RIFF") || !eTag(file, 8, "WAVE"))
        return rifiuto(QStringLiteral("manca l'intestazione RIFF WAVE"));
    // The RIFF size counts what follows its first 8 bytes; bytes past this end are ignored, too
    // few is a truncated file.
    const std::int64_t fine = std::int64_t(u32(file, 4)) + 8;
    if (fine > file.size())
        return rifiuto(QStringLiteral("file troncato"));
    std::optional<FormatoWav> formato;
    qsizetype pos = 12;
    // Each chunk has an 8-byte header; a body of odd size is followed by a pad byte, which the
    // step to the next chunk skips.
    while (pos + 8 <= fine) {
        const std::int64_t misura = u32(file, pos + 4);
        const qsizetype corpo = pos + 8;
        // Summed in 64 bits, so a size near the 32-bit limit cannot wrap past the check.
        if (corpo + misura > fine)
            return rifiuto(QStringLiteral("un blocco oltre la fine del file"));
        const QByteArrayView dati = file.sliced(corpo, qsizetype(misura));
        if (eTag(file, pos, "fmt ")) {
            if (formato)
                return rifiuto(QStringLiteral("due blocchi di formato"));
            Risultato<FormatoWav> f = leggiFmt(dati);
            if (!f)
                return f;
            formato = f.prendi();
        } else if (eTag(file, pos, "data")) {
            if (!formato)
                return rifiuto(QStringLiteral("dati prima del formato"));
            // Data must be whole frames: 6 bytes of 16-bit stereo leave half a frame and are
            // refused.
            if (misura == 0 || misura % formato->byteFotogramma() != 0)
                return rifiuto(QStringLiteral("dati vuoti o incompleti"));
            // The first data chunk ends the walk; chunks after it are never read.
            formato->inizioDati = corpo;
            formato->byteDati = qsizetype(misura);
            return *formato;
        }
        // Other chunks (a list of tags, a cue list) say nothing about the sound.
        pos = corpo + qsizetype(misura) + (misura & 1);
    }
    return rifiuto(QStringLiteral("mancano i dati"));
}

Risultato<FileWav> caricaWav(const QString &percorso)
{
    // A spoken sign lasts a second or two: anything near this is no sound of ours.
    constexpr qint64 kMassimoByte = 16 * 1024 * 1024;
    // leggiFile is given the cap, so an oversized file is refused before its bytes are parsed.
    Risultato<QByteArray> file = leggiFile(percorso, kMassimoByte);
    if (!file)
        return file.esito();
    Risultato<FormatoWav> f = leggiFormatoWav(*file);
    if (!f)
        return f.esito();
    FileWav w;
    w.formato = *f;
    w.campioni = file->mid(f->inizioDati, f->byteDati);
    return w;
}

} // namespace mb13
