# Runs the whole built-in self-test once through the host into a fresh folder and fails on a
# non-zero exit code, on a failed case of the logs it wrote (its result line) or on a log whose
# summary counts a failure. A compare line of a record field may show FAIL inside a case that
# holds: only the case's result decides.
#   cmake -DHOST=krcon-host -DMAP=dir -P zelftest.cmake
file(REMOVE_RECURSE "${MAP}")
execute_process(COMMAND ${HOST} zelftest --map ${MAP} RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
message("${uit}${fout}")
if(NOT "${rc}" STREQUAL "0")
  message(FATAL_ERROR "krcon-host zelftest: exit code ${rc}")
endif()
file(GLOB logs "${MAP}/*.log.htm")
if(NOT logs)
  message(FATAL_ERROR "krcon-host zelftest wrote no log in ${MAP}")
endif()
foreach(log ${logs})
  file(STRINGS "${log}" fouten REGEX "bTestResult.*result=FAIL|Aantal FOUT doorlopen testen: *[1-9]")
  if(fouten)
    string(REPLACE ";" "\n" fouten "${fouten}")
    message(FATAL_ERROR "${log}:\n${fouten}")
  endif()
endforeach()
