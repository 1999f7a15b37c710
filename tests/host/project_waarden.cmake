# A part of a project keeps its values through the report: the project is made from an input
# file (MODULE=INVOER) and reported as text; the report must hold UIT (a value the page would show
# rounded, read back as the value calculated with).
#   cmake -DHOST=krcon-host -DMODULE=m -DINVOER=file -DMAP=<work folder> -DUIT=re -P project_waarden.cmake
file(REMOVE_RECURSE "${MAP}")
file(MAKE_DIRECTORY "${MAP}")
execute_process(COMMAND ${HOST} project --maak "${MAP}/p.kcp" "${MODULE}=${INVOER}" RESULT_VARIABLE rc OUTPUT_VARIABLE uit
                ERROR_VARIABLE fout)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the project is not made: ${rc}\n${uit}${fout}")
endif()
execute_process(COMMAND ${HOST} project "${MAP}/p.kcp" --txt "${MAP}/p.txt" RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
if(rc EQUAL 1 OR rc GREATER 3)
  message(FATAL_ERROR "the project is not reported: ${rc}\n${uit}${fout}")
endif()
file(READ "${MAP}/p.txt" t)
if(NOT t MATCHES "${UIT}")
  message(FATAL_ERROR "the report does not hold '${UIT}':\n${t}")
endif()
