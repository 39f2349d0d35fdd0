#pragma once
// Stand-ins for the commands that a test has not registered, so that the main
// window shows every command as its stage has it (a command with no handler
// shows disabled).

#include "frmmiralbento.h"

namespace mb13::test {

inline void registraSegnaposti(frmMIRALBENTO &f)
{
    for (const DefinizioneVoce &d : tabellaVoci()) {
        if (!f.comandi().registrato(d.id))
            f.comandi().registra(d.id, [] {});
    }
}

} // namespace mb13::test
