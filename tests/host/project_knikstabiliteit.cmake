# A buckling stability part of a project carries the verdict of the module job on the same input:
# an angle whose flexural-torsional buckling is not checked is "niet getoetst" in both (exit 3),
# the example column satisfies in both (0.533), a channel above its flexural buckling resistance
# fails in both (2.00, not the library's mark 999).
#   cmake -DHOST=krcon-host -DFX=<fixture folder> -DEX=<examples folder> -DMAP=<work folder> -P project_knikstabiliteit.cmake
file(REMOVE_RECURSE "${MAP}")
file(MAKE_DIRECTORY "${MAP}")
set(delen "${FX}/knikstabiliteit_hoek.txt|3|niet getoetst"
          "${EX}/knikstabiliteit.txt|0|maatgevende unity check 0\\.533: voldoet"
          "${FX}/knikstabiliteit_unp200_300.txt|2|maatgevende unity check 2\\.00[0-9]: voldoet niet")
set(i 0)
foreach(d IN LISTS delen)
  string(REPLACE "|" ";" d "${d}")
  list(GET d 0 invoer)
  list(GET d 1 verwacht)
  list(GET d 2 oordeel)
  math(EXPR i "${i} + 1")
  execute_process(COMMAND ${HOST} module knikstabiliteit "${invoer}" RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
  if(NOT rc EQUAL verwacht OR NOT "${uit}" MATCHES "Oordeel: ${oordeel}")
    message(FATAL_ERROR "module knikstabiliteit ${invoer}: exit code ${rc}, expected ${verwacht} with '${oordeel}'\n${uit}${fout}")
  endif()
  execute_process(COMMAND ${HOST} project --maak "${MAP}/deel${i}.kcp" "knikstabiliteit=${invoer}" RESULT_VARIABLE rc
                  OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "project --maak ${invoer}: exit code ${rc}\n${uit}${fout}")
  endif()
  execute_process(COMMAND ${HOST} project "${MAP}/deel${i}.kcp" --txt "${MAP}/deel${i}.txt" RESULT_VARIABLE rc
                  OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
  if(NOT rc EQUAL verwacht OR NOT "${uit}" MATCHES "  1  Oordeel: ${oordeel}")
    message(FATAL_ERROR "the project's part of ${invoer}: exit code ${rc}, expected ${verwacht} with '${oordeel}' as the module job\n${uit}${fout}")
  endif()
endforeach()
