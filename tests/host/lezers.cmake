# One refused input of a host job with the reports of an earlier run beside it: the input (BESTAND)
# is BRON with the line that starts with VERVANG replaced by DOOR (in both "@HO@" and "@HS@" stand
# for the brackets, in DOOR "@PK@" for a semicolon and "@LANG@" for LANG letters x); the job CMD
# (@F@ the input, @1@ @2@ the outputs of UITVOER) must end with RC and FOUT on the error stream,
# print nothing that matches NIET, and leave every old report byte for byte as it was
# (oud_rapport.cmake).
#   cmake -DCMD="prog;job;@F@;--pdf;@1@" -DBESTAND=file -DBRON=file -DVERVANG=start -DDOOR=line
#         [-DLANG=n] -DUITVOER="a,b" -DRC=1 -DFOUT=re [-DNIET=re] -P lezers.cmake
cmake_minimum_required(VERSION 3.20)  # "@LANG@" is a text, not a variable
file(READ "${BRON}" tekst)
if(DEFINED VERVANG)
  string(REPLACE "@PK@" ";" DOOR "${DOOR}")
  string(REPLACE "@HO@" "[" DOOR "${DOOR}")
  string(REPLACE "@HS@" "]" DOOR "${DOOR}")
  string(REPLACE "@HO@" "\\[" VERVANG "${VERVANG}")
  string(REPLACE "@HS@" "\\]" VERVANG "${VERVANG}")
  if(DEFINED LANG)
    string(REPEAT "x" ${LANG} lang)
    string(REPLACE "@LANG@" "${lang}" DOOR "${DOOR}")
  endif()
  string(REGEX REPLACE "\n${VERVANG}[^\n]*" "\n${DOOR}" nieuw "${tekst}")
  if(nieuw STREQUAL tekst)
    message(FATAL_ERROR "no line of ${BRON} starts with '${VERVANG}'")
  endif()
  set(tekst "${nieuw}")
endif()
file(WRITE "${BESTAND}" "${tekst}")
string(REPLACE "@F@" "${BESTAND}" CMD "${CMD}")
include(${CMAKE_CURRENT_LIST_DIR}/oud_rapport.cmake)
if(DEFINED NIET AND "${uit}${fout}" MATCHES "${NIET}")
  message(FATAL_ERROR "output matches '${NIET}', which it must not")
endif()
