#pragma once
// A data file read line by line as it comes from the disk, a block at a
// time: a file of millions of columns is parsed without being held whole in
// memory beside what is parsed from it.

#include "esito.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace mb13 {

class LettoreFile {
public:
    // Opens `percorso` as leggiFile does: what is no regular file, or is
    // larger than `limite` bytes (when given), is refused; so is a file that
    // grows past the limit while it is read.
    explicit LettoreFile(QString percorso, qint64 limite = -1);
    ~LettoreFile();
    LettoreFile(const LettoreFile &) = delete;
    LettoreFile &operator=(const LettoreFile &) = delete;

    // The failure to open or to read the file, naming it; empty while all is well.
    const Esito &esito() const { return esito_; }
    // The next line's value as it stands (valoreGrezzo), valid until the next
    // call; none at the end of the file or on a failure.
    std::optional<QByteArrayView> prossimoGrezzo();
    // Whether only empty lines are left (true also after a failure: see esito()).
    bool finito();

private:
    std::optional<QByteArrayView> riga();
    // Reads the next block after what is still to be parsed; false at the
    // end of the file or on a failure.
    bool riempi();

    QString percorso_;
    qint64 limite_;
    int fd_ = -1;
    Esito esito_;
    QByteArray buf_;
    qsizetype pos_ = 0;  // the first byte not yet parsed
    qsizetype fine_ = 0; // the end of what the buffer holds
    qint64 letti_ = 0;   // bytes read from the file
    bool fineFile_ = false;
};

} // namespace mb13
