# The verification tables: every branch of a check, its hand value beside what the host prints, one
# entry a table (docs/verificatie.md is made from them by scripts/verificatie and must be current).
file(GLOB kr_verificatie_tabellen CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/verificatie/*.tsv)
list(SORT kr_verificatie_tabellen)
set(kr_verificatie_args --host $<TARGET_FILE:krcon-host> --invoer ${CMAKE_CURRENT_SOURCE_DIR}/verificatie/invoer
  --voorbeelden ${CMAKE_SOURCE_DIR}/resources/examples)
# Each table's run writes its section of the manual; the manual's entry puts them together behind
# the head and compares (the tables' rows run once).
set(kr_verificatie_secties "")
foreach(t IN LISTS kr_verificatie_tabellen)
  get_filename_component(n ${t} NAME_WE)
  string(REGEX REPLACE "^[0-9]+-" "" n "${n}")
  add_test(NAME verificatie.${n} COMMAND verificatie ${kr_verificatie_args} --werk ${CMAKE_BINARY_DIR}/verificatie/${n}
    --handboek ${CMAKE_BINARY_DIR}/verificatie/${n}.sectie.md ${t})
  set_tests_properties(verificatie.${n} PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}"
    FIXTURES_SETUP verificatie_secties)
  list(APPEND kr_verificatie_secties ${CMAKE_BINARY_DIR}/verificatie/${n}.sectie.md)
endforeach()
if(kr_verificatie_tabellen)
  add_test(NAME verificatie.handboek COMMAND verificatie --secties --kop ${CMAKE_CURRENT_SOURCE_DIR}/verificatie/kop.md
    --vergelijk ${CMAKE_SOURCE_DIR}/docs/verificatie.md ${kr_verificatie_secties})
  set_tests_properties(verificatie.handboek PROPERTIES FIXTURES_REQUIRED verificatie_secties)
endif()
# Every documented option has a row, or stands in the list of open or refused options; docs/opties.md
# is current.
if(kr_verificatie_tabellen)
  add_test(NAME verificatie.opties COMMAND verificatie-opties --docs ${CMAKE_SOURCE_DIR}/docs
    --invoer ${CMAKE_CURRENT_SOURCE_DIR}/verificatie/invoer --voorbeelden ${CMAKE_SOURCE_DIR}/resources/examples
    --opties ${CMAKE_CURRENT_SOURCE_DIR}/verificatie/opties/opties.tsv --open ${CMAKE_CURRENT_SOURCE_DIR}/verificatie/opties/open.tsv
    --vergelijk ${CMAKE_SOURCE_DIR}/docs/opties.md ${kr_verificatie_tabellen})
endif()
# The inventory's sides of a limit on a small module of its own: the limit's own value, a default,
# a `where`, a quotient (the open list names the two sides no row reaches; a side misplaced fails).
set(kr_proef ${CMAKE_CURRENT_SOURCE_DIR}/verificatie/opties/proef)
add_test(NAME verificatie.opties.grenzen COMMAND verificatie-opties --docs ${kr_proef}/docs --invoer ${kr_proef}/invoer
  --opties ${kr_proef}/opties.tsv --open ${kr_proef}/open.tsv ${kr_proef}/proef.tsv)
# One answer by two routes: the same member through every job that checks it (tests/verificatie/routes).
file(GLOB kr_route_tabellen CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/verificatie/routes/*.tsv)
foreach(t IN LISTS kr_route_tabellen)
  get_filename_component(n ${t} NAME_WE)
  add_test(NAME verificatie.routes.${n} COMMAND verificatie ${kr_verificatie_args} --werk ${CMAKE_BINARY_DIR}/verificatie/routes-${n} ${t})
  set_tests_properties(verificatie.routes.${n} PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
endforeach()
# Invariants over changed inputs: loads scaled, signs turned, frames mirrored, grades and sections raised.
file(GLOB kr_invariant_tabellen CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/verificatie/invarianten/*.tsv)
foreach(t IN LISTS kr_invariant_tabellen)
  get_filename_component(n ${t} NAME_WE)
  add_test(NAME verificatie.invarianten.${n} COMMAND verificatie-invarianten --host $<TARGET_FILE:krcon-host>
    --invoer ${CMAKE_CURRENT_SOURCE_DIR}/verificatie/invoer --voorbeelden ${CMAKE_SOURCE_DIR}/resources/examples
    --werk ${CMAKE_BINARY_DIR}/verificatie/invarianten-${n} ${t})
  set_tests_properties(verificatie.invarianten.${n} PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
endforeach()
# Every key of every shipped example changed as a user would: it moves a figure or the verdict, or
# the list of keys without effect gives the docs' reason (scripts/sleutels).
add_test(NAME verificatie.sleutels COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/sleutels)
set_tests_properties(verificatie.sleutels PROPERTIES ENVIRONMENT
  "KR_HOST=$<TARGET_FILE:krcon-host>;KR_SLEUTELS=$<TARGET_FILE:verificatie-sleutels>;KR_SLEUTELS_WERK=${CMAKE_BINARY_DIR}/verificatie/sleutels")
