# A weight calculation stored with --kcp and read back: the part keeps the title of the input and
# the project's header its name and date; the frame keys a project file has no place for are named
# on the error stream, and the job still ends with 0.
#   cmake -DHOST=krcon-host -DINVOER=file.txt -DKCP=out.kcp -P gewicht_kcp.cmake
file(REMOVE "${KCP}")
# Runs the host with the arguments; its output and error stream must match the patterns.
function(draai uit_patroon fout_patroon)
  execute_process(COMMAND ${HOST} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
  if(NOT rc EQUAL 0 OR NOT uit MATCHES "${uit_patroon}" OR NOT fout MATCHES "${fout_patroon}")
    message(FATAL_ERROR "${ARGN}: exit code ${rc}, expected 0 with '${uit_patroon}' and '${fout_patroon}':\n${uit}${fout}")
  endif()
endfunction()
draai("" "het projectbestand bewaart van het rapportkader de naam en de datum van het project; projectnummer, constructeur staan er niet in"
  gewicht ${INVOER} --kcp ${KCP})
draai("q1 +Permanente last op ligger as B +26\\.54 kN/m.*Vloer eerste verdieping, ligger as B +Invoer: [^\n]*\\.kcp\nProject: Kantoorgebouw De Hoven [^\n]*\n[^\n]*Datum: 18-12-2026" ""
  gewicht ${KCP} --txt /dev/stdout)
draai("Project: Kantoorgebouw De Hoven,.*Gewichtsberekening +Vloer eerste verdieping, ligger as B" "" project ${KCP})
