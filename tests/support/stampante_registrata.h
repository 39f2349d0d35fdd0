#pragma once
// The printer layer recorded instead of printed: fixed measures, every
// operation kept with its document, page, position, font and text, a failure
// at the k-th operation on demand, and the print dialogs answered from a
// script (an unscripted dialog fails the test and is answered as cancelled).

#include "stampante.h"

#include <deque>
#include <functional>
#include <vector>

namespace mb13::test {

enum class Azione { Inizio, Testo, Linea, Rettangolo, Cerchio, Immagine, NuovaPagina, Fine, Annullamento };

struct Operazione {
    Azione azione;
    QString documento;
    int pagina = 0; // from 1
    QPointF posizione; // twips; the top-left corner of a text
    Carattere carattere;
    QString testo;     // a text, or a picture's path
    Tratto tratto;
    QPointF fine;      // the other corner of a line or box; x holds a circle's radius
    Colore coloreTesto = 0; // of a text
};

// A line of a printed page, its texts joined at their character columns.
struct RigaStampata {
    double y = 0;
    QString testo;
};

class ImpiantoRegistrato : public ImpiantoStampa {
public:
    // Fixed measures, in twips, for a font of n points: every character n * 10
    // wide, so a tab column too; lines n * 23 high.
    static double larghezzaCarattere(double punti) { return punti * 10; }
    static double altezzaRiga(double punti) { return punti * 23; }
    static constexpr double kLarghezzaArea = 11500, kAltezzaArea = 16000;

    ~ImpiantoRegistrato() override;

    // ---- script
    bool stampantePresente = true;
    QString cartella = QStringLiteral("Stampe");
    QString nomeStampante = QStringLiteral("Stampante registrata");
    // The printer the print server names at the end of the next job (empty:
    // the same one), as when the one in use was removed meanwhile.
    QString dopoIlLavoro;
    ImpiantoRegistrato &sceltaStampa(bool ok);    // the next print dialog
    ImpiantoRegistrato &sceltaImposta(bool ok);   // the next printer set-up
    // The k-th operation from now (1-based) fails, and so does nothing after.
    void falliscoAl(int k) { fallisciAl_ = contate_ + k; }
    // Called as each document is opened: the job's first step is the first.
    std::function<void()> allApertura;

    // ---- what happened
    std::vector<Operazione> operazioni;
    int dialoghiStampa = 0;
    int dialoghiImposta = 0;
    // The documents begun, and those ended and sent.
    QStringList iniziati, finiti, annullati;
    // Texts measured (a width asked of the device).
    int misurati = 0;

    // Lines of one page of the only (or the last) document, top to bottom.
    std::vector<RigaStampata> righe(int pagina) const;
    QStringList testi(int pagina) const;
    int pagine() const; // pages of the last document
    std::vector<Operazione> di(Azione a) const;

    // ---- ImpiantoStampa
    bool haStampante() const override { return stampantePresente; }
    QString cartellaStampe() const override { return cartella; }
    QString testoPannello() const override;
    bool dialogoStampa() override;
    bool impostaStampante() override;
    std::unique_ptr<DispositivoStampa> dispositivo(const QString &sistema, const QString &documento) override;
    void lavoroFinito() override;

    // One counted operation: false when it is the one that must fail.
    bool conta();

private:
    bool risposta(std::deque<bool> &script, const char *dialogo);
    std::deque<bool> sceltaStampa_, sceltaImposta_;
    int contate_ = 0;
    int fallisciAl_ = 0;
};

} // namespace mb13::test
