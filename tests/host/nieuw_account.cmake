# The project job on a new account (an empty home folder): the whole example project reported,
# every module's data table installed on the way (the pile-hammer table among them), and a
# designed member stored with its design: the project reports the size and verdict that the
# module job reports for the same input.
#   cmake -DHOST=<krcon-host> -DBRON=<source dir> -DMAP=<work dir> -P nieuw_account.cmake
file(REMOVE_RECURSE "${MAP}")
file(MAKE_DIRECTORY "${MAP}")
set(h "${MAP}/thuis")
set(env ${CMAKE_COMMAND} -E env "HOME=${h}" "XDG_CONFIG_HOME=${h}/config" "XDG_DATA_HOME=${h}/data"
        "KR_REGISTRY=${h}/register.txt" "KR_LOCK_DIR=${h}")
execute_process(COMMAND ${env} "${HOST}" project "${BRON}/resources/examples/alle_modules.kcp" --rapport "${MAP}/alle.pdf"
                RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
set(alles "${uit}${fout}")
# Exit 2: the steel beam and the arbitrary steel member of the example fail.
if(NOT rc EQUAL 2 OR NOT alles MATCHES "\n +7  Oordeel: [^\n]*\n" OR alles MATCHES "geweigerd|QNHKLNDR|QNKONBGH"
   OR NOT EXISTS "${MAP}/alle.pdf")
  message(FATAL_ERROR "the project was not reported on a new account (${rc}):\n${alles}")
endif()

# The self-test without a folder of its own and a refused job leave no work folder behind either.
execute_process(COMMAND ${env} "${HOST}" zelftest RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
file(GLOB_RECURSE logs "${h}/*/unittest_KRCON.log.htm")
if(NOT rc EQUAL 0 OR NOT logs MATCHES "/zelftest/unittest_KRCON.log.htm")
  message(FATAL_ERROR "the self-test did not write its logs to the user folder (${rc}):\n${uit}${fout}")
endif()
execute_process(COMMAND ${env} "${HOST}" verbinding "${BRON}/tests/fixtures/host/verbinding_geen_type.vrb" RESULT_VARIABLE rc
                OUTPUT_QUIET ERROR_QUIET)
file(GLOB werk "${h}/data/Quarnel Veduredari Dazarora/~*" "${h}/data/Quarnel Veduredari Dazarora/*/~*")
if(NOT rc EQUAL 1 OR werk)
  message(FATAL_ERROR "a work folder was left behind (${rc}): ${werk}")
endif()

set(ontwerp "${BRON}/resources/examples/houtwillekeurigestaaf_ontwerp.txt")
execute_process(COMMAND ${env} "${HOST}" module houtwillekeurigestaaf "${ontwerp}" RESULT_VARIABLE rc OUTPUT_VARIABLE module)
string(REGEX MATCH "Doorsnede b × h: [0-9]+ × [0-9]+ mm" maat "${module}")
string(REGEX MATCH "Oordeel: [^\n]*" oordeel "${module}")
if(NOT maat OR NOT oordeel)
  message(FATAL_ERROR "the module job gave no design (${rc}):\n${module}")
endif()
execute_process(COMMAND ${env} "${HOST}" project --maak "${MAP}/ontwerp.kcp" "houtwillekeurigestaaf=${ontwerp}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "project --maak failed (${rc}):\n${uit}${fout}")
endif()
execute_process(COMMAND ${env} "${HOST}" project "${MAP}/ontwerp.kcp" --rapport "${MAP}/ontwerp.pdf" --txt "${MAP}/ontwerp.txt"
                RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
file(READ "${MAP}/ontwerp.txt" rapport)
string(FIND "${rapport}" "${maat}" a)
string(FIND "${uit}" "${oordeel}" b)
if(a LESS 0 OR b LESS 0)
  message(FATAL_ERROR "the stored part does not hold its design ('${maat}', '${oordeel}'):\n${uit}${fout}\n${rapport}")
endif()
