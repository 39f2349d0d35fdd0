#pragma once
// The texts of the failures the building logic reports.

// "Impossibile <verbo> il database <percorso> (<motivo>).": messaggioDatabase,
// built in the database layer for every database of the program.
#include "database.h"
