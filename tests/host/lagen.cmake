# The host's input reading, report frame and output writing call each other in one direction:
# the reading (invoer.*) includes neither of the others, the frame (rapportkader.*) includes the
# reading but not the writing (uitvoer.*). Each can then be read and changed alone.
#   cmake -DBRON=hosts/krcon-host -P lagen.cmake
set(kr_regels
  "invoer.h|rapportkader.h,uitvoer.h"
  "invoer.cpp|rapportkader.h,uitvoer.h"
  "rapportkader.h|uitvoer.h"
  "rapportkader.cpp|uitvoer.h"
)
foreach(rij IN LISTS kr_regels)
  string(REPLACE "|" ";" rij "${rij}")
  string(REPLACE "," ";" rij "${rij}")
  list(GET rij 0 bestand)
  list(SUBLIST rij 1 -1 verboden)
  file(STRINGS "${BRON}/${bestand}" regels REGEX "^#include \"")
  foreach(v IN LISTS verboden)
    if("${regels}" MATCHES "#include \"${v}\"")
      message(FATAL_ERROR "${bestand} includes ${v}: the reading lies below the frame, the frame below the writing")
    endif()
  endforeach()
endforeach()
