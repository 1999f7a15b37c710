# Installs the build into a fresh prefix and runs the installed host from there, without the
# resources of the source tree: it finds its libraries, its language library and its examples
# below the prefix, the prefix as its installation base folder, and leaves no work folder.
#   cmake -DBOUW=<build dir> -DPREFIX=<dir> -P installatie.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BOUW}" --prefix "${PREFIX}" RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
set(h "${PREFIX}/thuis")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=KR_RESOURCES "HOME=${h}" "XDG_CONFIG_HOME=${h}/config"
                        "XDG_DATA_HOME=${h}/data" "KR_REGISTRY=${h}/register.txt" "KR_LOCK_DIR=${h}"
                        "${PREFIX}/bin/krcon-host" staal "${PREFIX}/share/krcon/resources/examples/ipe300_ligger.txt"
                WORKING_DIRECTORY "${PREFIX}" RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
if(NOT rc EQUAL 0 OR NOT uit MATCHES "Oordeel: maatgevende unity check 0\\.609[^\n]*: voldoet\n")
  message(FATAL_ERROR "the installed host did not check the example (${rc}):\n${uit}${fout}")
endif()
# A module through the calculation-module library, which asks for the installation.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=KR_RESOURCES "HOME=${h}" "XDG_CONFIG_HOME=${h}/config"
                        "XDG_DATA_HOME=${h}/data" "KR_REGISTRY=${h}/register.txt" "KR_LOCK_DIR=${h}"
                        "${PREFIX}/bin/krcon-host" module kipstabiliteit
                        "${PREFIX}/share/krcon/resources/examples/kipstabiliteit_eindmomenten.txt"
                WORKING_DIRECTORY "${PREFIX}" RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
if(NOT rc EQUAL 0 OR NOT uit MATCHES "Oordeel: maatgevende unity check 0\\.541: voldoet")
  message(FATAL_ERROR "the installed host did not run the module (${rc}):\n${uit}${fout}")
endif()
file(READ "${h}/register.txt" register)
if(NOT register MATCHES "QnBaseDir\t1\t${PREFIX}/")
  message(FATAL_ERROR "the installation base folder is not the prefix:\n${register}")
endif()
file(GLOB werk "${h}/data/Quarnel Veduredari Dazarora/~*")
if(werk)
  message(FATAL_ERROR "a work folder was left behind: ${werk}")
endif()
