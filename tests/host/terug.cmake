# Runs a job that writes a file (EERST), then the job on the written file (DAN): both must end
# with the same exit code (RC) and the same verdict line (and the same report, below).
#   cmake -DEERST="prog;arg;..." -DDAN="prog;arg;..." -DRC=0 -P terug.cmake
cmake_policy(SET CMP0007 NEW)
execute_process(COMMAND ${EERST} RESULT_VARIABLE rc1 OUTPUT_VARIABLE uit1 ERROR_VARIABLE fout1)
message("${uit1}${fout1}")
execute_process(COMMAND ${DAN} RESULT_VARIABLE rc2 OUTPUT_VARIABLE uit2 ERROR_VARIABLE fout2)
message("${uit2}${fout2}")
if(NOT "${rc1}" STREQUAL "${RC}" OR NOT "${rc2}" STREQUAL "${RC}")
  message(FATAL_ERROR "exit codes ${rc1} and ${rc2}, expected ${RC}")
endif()
string(REGEX MATCH "Oordeel:[^\n]*" o1 "${uit1}")
string(REGEX MATCH "Oordeel:[^\n]*" o2 "${uit2}")
if(o1 STREQUAL "" OR NOT o1 STREQUAL o2)
  message(FATAL_ERROR "the verdict differs: '${o1}' and '${o2}'")
endif()
# With TXT1 and TXT2 (the text reports of both runs) the reports are equal too, but for the lines
# that name the input file and the list of keys the first file left out (the written file gives
# them), with the sheets' heads and feet that its length moves.
if(DEFINED TXT1 AND DEFINED TXT2)
  file(READ "${TXT1}" r1)
  file(READ "${TXT2}" r2)
  foreach(r r1 r2)
    # (a long path wraps onto indented lines of its own)
    string(REGEX REPLACE "[^\n]*(Invoer|Bestand):[^\n]*(\n +[^ \n][^\n]*)*" "" ${r} "${${r}}")
    string(REGEX REPLACE "[^\n]*(\\(standaardwaarde\\)|Niet opgegeven, met de waarde|Blad [0-9]+ van [0-9]+|Project:|Opdrachtgever:|Constructeur:)[^\n]*" "" ${r} "${${r}}")
    string(REGEX REPLACE "\n[ \n]*" "\n" ${r} "${${r}}")
    # a table head a sheet repeats, once
    string(REPLACE ";" "<semi>" ${r} "${${r}}")
    string(REPLACE "\n" ";" ${r} "${${r}}")
    list(REMOVE_DUPLICATES ${r})
    string(REPLACE ";" "\n" ${r} "${${r}}")
  endforeach()
  if(r1 STREQUAL "" OR NOT r1 STREQUAL r2)
    file(WRITE "${TXT1}.zonderpad" "${r1}")
    file(WRITE "${TXT2}.zonderpad" "${r2}")
    message(FATAL_ERROR "the reports differ: ${TXT1}.zonderpad and ${TXT2}.zonderpad")
  endif()
endif()
