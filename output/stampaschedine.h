#pragma once
// The coupon print engine: the columns of the current system as filled
// black discs on the pre-printed pool coupons, one print job per coupon,
// with no print dialog. The coupons of the range are printed; the dealing
// runs over all the columns so that a coupon keeps its number. Without a
// printer a run is one PDF file with a page per coupon.
//
// A printer failure comes back as "Stampa fallita ! (482)" and its reason, anything else
// as the "Errore" message; the coupons ended before it stay printed.

#include "lavorostampa.h"
#include "schedine.h"

namespace mb13 {

// What a run reads from the coupon window: its range and its calibration
// (the diameter as typed in the box).
struct RichiestaSchedine {
    std::int32_t da = 1;
    std::int32_t a = 0;
    Calibrazione calibrazione;
};

// The reduced columns of ColRid.
Esito Schedine(AmbienteStampa &a, const RichiestaSchedine &r);
// The merged columns of "Accorpa.mdb" in the program folder.
Esito SchedineAccorpate(AmbienteStampa &a, const RichiestaSchedine &r);
// Schedine while the system is not merged, SchedineAccorpate while it is.
Esito StampaSchedine(AmbienteStampa &a, const RichiestaSchedine &r);

// The info line at its place on the coupon, Courier New 9, not bold.
void StampaInfo(Stampante &p, const Calibrazione &c, const QString &testo);
// A coupon's marks and info line on the printer, in millimetres.
void StampaSchedina(Stampante &p, const SchedinaStampata &s, const Calibrazione &c);
// "&Test" (the four corners) or "Test &Avanzato" (all 156 boxes): one
// document, no wait window.
Esito StampaTest(ImpiantoStampa &impianto, const Calibrazione &c, bool avanzato);

// The printer settings of the coupons: millimetres, filled black discs.
void impostaSchedine(Stampante &p);

} // namespace mb13
