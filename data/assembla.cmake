# Assembles the program folder. Run with cmake -P and the variables
# CARTELLA_PROGRAMMA, CARTELLA_DATI and CREADB. Nothing that is already there
# is replaced: the databases and the ".sys" files hold the user's archive and
# settings. The dictation sounds are the program's own and are brought up to
# date.

foreach(variabile CARTELLA_PROGRAMMA CARTELLA_DATI CREADB)
  if(NOT DEFINED ${variabile})
    message(FATAL_ERROR "assembla.cmake: manca ${variabile}")
  endif()
endforeach()

file(MAKE_DIRECTORY "${CARTELLA_PROGRAMMA}/Sistemi")

if(NOT EXISTS "${CARTELLA_PROGRAMMA}/Squadre.sys")
  file(COPY_FILE "${CARTELLA_DATI}/Squadre.sys" "${CARTELLA_PROGRAMMA}/Squadre.sys")
  message(STATUS "Creato ${CARTELLA_PROGRAMMA}/Squadre.sys")
endif()

if(NOT EXISTS "${CARTELLA_PROGRAMMA}/Opzioni.sys")
  execute_process(
    COMMAND "${CREADB}" opzioni "${CARTELLA_PROGRAMMA}/Opzioni.sys"
    RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "Impossibile creare ${CARTELLA_PROGRAMMA}/Opzioni.sys")
  endif()
  message(STATUS "Creato ${CARTELLA_PROGRAMMA}/Opzioni.sys")
endif()

foreach(database ColVin13.mdb Export.mdb Ridotto.mdb Accorpa.mdb)
  if(NOT EXISTS "${CARTELLA_PROGRAMMA}/${database}")
    execute_process(
      COMMAND "${CREADB}" database "${CARTELLA_DATI}/schema.sql" ${database} "${CARTELLA_PROGRAMMA}/${database}"
      RESULT_VARIABLE esito)
    if(NOT esito EQUAL 0)
      message(FATAL_ERROR "Impossibile creare ${CARTELLA_PROGRAMMA}/${database}")
    endif()
    message(STATUS "Creato ${CARTELLA_PROGRAMMA}/${database}")
  endif()
endforeach()

file(GLOB suoni "${CARTELLA_DATI}/suoni/*.wav")
file(COPY ${suoni} DESTINATION "${CARTELLA_PROGRAMMA}")
