#pragma once
// The captions of the properties window (frmPRESENTA), one member per label
// of the window, from the shared state. Captions of several lines join them
// with "\n"; line k of a value label stands beside line k of its name label.

#include <QString>
#include <array>

namespace mb13 {

struct DidascaliePresenta {
    QString didascalia; // the window's caption
    // Index 1..13: home team, away team and forecast of match i.
    std::array<QString, 14> lblCa, lblFc, lblPro;
    // Integral block: "Non Presente" in lblINT1 alone when there are no columns.
    QString lblINT1, lblINT2, lblINT3, lblVAL1, lblVAL2, lblVAL3;
    // The dash columns between names and values: 0..2 integral, 3..5 reduced.
    std::array<QString, 6> lbl1;
    // Reduced block and the ranges of the enabled kinds: "Non Presente" in
    // lblRID1 alone when there are no reduced columns.
    QString lblRID1, lblRID2, lblRID3, lblVRID1, lblVRID2, lblVRID3;
    QString LblSeqCamp; // the active excluded sequences
    bool stampaAbilitata = false;
    bool operator==(const DidascaliePresenta &) const = default;
};

DidascaliePresenta didascaliePresenta();

} // namespace mb13
