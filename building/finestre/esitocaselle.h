#pragma once
// How an editor of conditions applies the result of a check to its boxes.

#include "dialoghi.h"
#include "verifica.h"

#include <span>

class QLineEdit;

namespace mb13 {

// `caselle` is the editor's array of boxes indexed by the element of
// Condizioni each one edits (null where there is no box). A passed check may
// still tidy a box; a failed one shows its message (exclamation icon, the
// system's name as title), then corrects its box and sends the focus where it
// says, with the whole text selected. Neither the message nor that focus
// change starts the check of the box being left.
void applicaEsito(Dialoghi &d, const EsitoVerifica &e, std::span<QLineEdit *const> caselle);
// The same with another title for the message.
void applicaEsito(Dialoghi &d, const EsitoVerifica &e, std::span<QLineEdit *const> caselle, const QString &titolo);

} // namespace mb13
