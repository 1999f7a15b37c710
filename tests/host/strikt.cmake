# One refused input of a host job: the input file made from a shipped example with one edit, the
# job run on it by verwacht.cmake (exit code, message, what it must not print), and a file it must
# not write checked.
#   cmake -DCMD="prog;job;...;@F@" -DBESTAND=file [-DBRON=example] [-DWEG=line start]
#         [-DWEG_SECTIE=section] [-DVERVANG=line start -DDOOR=line] -DRC=1 -DUIT=re
#         [-DNIET=re] [-DGEEN=path] -P strikt.cmake
# Without BRON the file is empty. WEG drops the line that starts with it, WEG_SECTIE the section
# with its lines, VERVANG puts DOOR in place of the line that starts with it; BINAIR copies BRON.
set(tekst "")
if(BINAIR)
  # A file of another kind, as it is.
  configure_file("${BRON}" "${BESTAND}" COPYONLY)
elseif(BRON)
  file(READ "${BRON}" tekst)
endif()
if(DEFINED WEG)
  string(REGEX REPLACE "\n${WEG}[^\n]*" "" tekst "${tekst}")
endif()
if(DEFINED WEG_SECTIE)
  string(REGEX REPLACE "\n\\[${WEG_SECTIE}\\][^[]*" "\n" tekst "${tekst}")
endif()
if(DEFINED VERVANG)
  string(REGEX REPLACE "\n${VERVANG}[^\n]*" "\n${DOOR}" tekst "${tekst}")
endif()
if(NOT BINAIR)
  if(BRON AND tekst STREQUAL "")
    message(FATAL_ERROR "nothing read from ${BRON}")
  endif()
  file(WRITE "${BESTAND}" "${tekst}")
endif()
if(GEEN)
  file(REMOVE "${GEEN}")
endif()
string(REPLACE "@F@" "${BESTAND}" CMD "${CMD}")
include(${CMAKE_CURRENT_LIST_DIR}/verwacht.cmake)
if(GEEN AND EXISTS "${GEEN}")
  message(FATAL_ERROR "${GEEN} was written")
endif()
