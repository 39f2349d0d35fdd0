#pragma once
// The check of a set of columns against the winning column: how many columns
// fall into each prize category. Category k (I..VIII) takes the columns with
// exactly 14 - k hits; a column with fewer than 6 hits wins nothing.

#include "tipi.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace mb13 {

inline constexpr int kCategorie = 8;

// Hits that make category k: 13 for I down to 6 for VIII.
constexpr int puntiCategoria(int categoria)
{
    return 14 - categoria;
}

// The winning column as the check compares it: match i is a hit when the
// column's sign i equals the text of box i. A box holds one of "1", "X",
// "2", "-" (no valid result) or nothing; a "-" or an empty box is a hit for
// no column, since columns hold only signs.
class ColonnaVincente {
public:
    ColonnaVincente() = default;
    // The texts of boxes 1..13, in order; missing texts count as empty.
    explicit ColonnaVincente(const QStringList &caselle);

    // The character of box i (1..13), or 0 when the box holds no single character.
    char segno(int i) const { return segni_[std::size_t(i - 1)]; }

    // Hits of one column (13 signs).
    int punti(const char *colonna) const;

private:
    std::array<char, kSegniColonna> segni_{};
};

// Reports the progress of one category pass: the columns examined so far and
// the winning columns found so far. Called every kBloccoAvanzamento columns
// and always once at the end of the pass, also over no columns at all.
using AvanzamentoSpoglio = std::function<void(std::int32_t esaminate, std::int32_t vincite)>;
inline constexpr std::int32_t kBloccoAvanzamento = 4096;

// Counts the columns of `colonne` that fall into `categoria` (1..8).
std::int32_t SpoglioCategoria(const Colonne &colonne, const ColonnaVincente &vincente, int categoria,
                              const AvanzamentoSpoglio &avanzamento = {});

// The counts of the ticked categories (index 1..8; index 0 unused), one pass
// per ticked category in increasing order; an unticked category has no count.
using Spuntate = std::array<bool, kCategorie + 1>;
using Vincite = std::array<std::optional<std::int32_t>, kCategorie + 1>;
Vincite Spoglio(const Colonne &colonne, const ColonnaVincente &vincente, const Spuntate &spuntate);

// The columns that a check opened with mode code `codice` works on: the
// reduced system for "CRid", the integral system for "CInt", none (null)
// otherwise.
const Colonne *colonneDaControllare(const QString &codice);

} // namespace mb13
