# Test of assembla.cmake: a first assembly creates every file with its design
# content; a second one over files the user has changed leaves them alone.
# Run with cmake -P and CARTELLA_DATI, CREADB, CARTELLA_PROVA.

file(REMOVE_RECURSE "${CARTELLA_PROVA}")
file(MAKE_DIRECTORY "${CARTELLA_PROVA}")

function(assembla)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DCARTELLA_PROGRAMMA=${CARTELLA_PROVA} -DCARTELLA_DATI=${CARTELLA_DATI}
            -DCREADB=${CREADB} -P "${CARTELLA_DATI}/assembla.cmake"
    RESULT_VARIABLE esito OUTPUT_QUIET)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "assembly failed: ${esito}")
  endif()
endfunction()

assembla()
foreach(f Sistemi Squadre.sys Opzioni.sys ColVin13.mdb Export.mdb Ridotto.mdb Accorpa.mdb
          1.wav X.wav 2.wav 1X.wav X2.wav 12.wav Col1.wav Col2.wav Col3.wav Col4.wav Nuova.wav)
  if(NOT EXISTS "${CARTELLA_PROVA}/${f}")
    message(FATAL_ERROR "missing after the first assembly: ${f}")
  endif()
endforeach()

# Compared as hexadecimal: the quotes and the CR LF are part of the format.
# The systems folder is written relative to the program folder, so that the
# folder can be moved: it holds no path of the build.
file(READ "${CARTELLA_PROVA}/Opzioni.sys" opzioni HEX)
set(attese "\"Sistemi\"\r\n\"0.5\"\r\n\"1\"\r\n\" \"\r\n\" \"\r\n\"\"\r\n\"N\"\r\n")
string(HEX "${attese}" attese)
if(NOT opzioni STREQUAL attese)
  message(FATAL_ERROR "Opzioni.sys holds [${opzioni}]")
endif()

# The user's own settings, teams and archive.
foreach(f Squadre.sys Opzioni.sys ColVin13.mdb Export.mdb Ridotto.mdb Accorpa.mdb)
  file(WRITE "${CARTELLA_PROVA}/${f}" "dati dell'utente ${f}")
endforeach()
assembla()
foreach(f Squadre.sys Opzioni.sys ColVin13.mdb Export.mdb Ridotto.mdb Accorpa.mdb)
  file(READ "${CARTELLA_PROVA}/${f}" dopo)
  if(NOT dopo STREQUAL "dati dell'utente ${f}")
    message(FATAL_ERROR "a second assembly replaced ${f}")
  endif()
endforeach()

# A damaged sound is the program's, not the user's: it is put right.
file(WRITE "${CARTELLA_PROVA}/Nuova.wav" "rotto")
assembla()
file(SIZE "${CARTELLA_PROVA}/Nuova.wav" misura)
file(SIZE "${CARTELLA_DATI}/suoni/Nuova.wav" attesa)
if(NOT misura EQUAL attesa)
  message(FATAL_ERROR "a second assembly left a damaged Nuova.wav")
endif()
