# The files a job writes: never over one of its inputs, never in place of an old report when the
# job is refused or fails.
set(kr_uv ${CMAKE_BINARY_DIR}/uitvoer)
file(MAKE_DIRECTORY ${kr_uv})

# An output that names an input, for every job and every output option: the same path, another
# spelling of it, a symbolic link or a hard link (@I@ the input, @U@ the output that names it).
# name | input | how the output names it | job and arguments
set(kr_over_invoer
  "staal.txt|${kr_ex}/ipe300_ligger.txt|zelfde|staal @I@ --txt @U@"
  "staal.pdf|${kr_ex}/ipe300_ligger.txt|link|staal @I@ --pdf @U@"
  "raamwerk.txt|${kr_ex}/ligger.raamwerk|harde_link|raamwerk @I@ --txt @U@"
  "staalrapport.xml|${kr_ex}/he200a_kolom.txt|omweg|staalrapport @I@ --xml @U@"
  "module.schets|${kr_ex}/koker.txt|zelfde|module koker @I@ --schets @U@"
  "module.pdf|${kr_ex}/buiging.txt|link|module buiging @I@ --pdf @U@"
  "verbinding.opslaan|${kr_ex}/verbinding_eindplaat.vrb|zelfde|verbinding @I@ --opslaan @U@"
  "verbinding.dxf|${kr_ex}/verbinding_eindplaat.vrb|link|verbinding @I@ --dxf @U@"
  "verbinding.png|${kr_ex}/verbinding_eindplaat.vrb|harde_link|verbinding @I@ --png @U@"
  "verbinding.krachten|${kr_ex}/verbinding_krachten.kra|zelfde|verbinding ${kr_ex}/verbinding_kopplaat_vlak.vrb --krachten @I@ --txt @U@"
  "project.rapport|${kr_ex}/staal.kcp|zelfde|project @I@ --rapport @U@"
  "project.opslaan|${kr_ex}/staal.kcp|link|project @I@ --opslaan @U@"
  "project.txt|${kr_ex}/staal.kcp|omweg|project @I@ --txt @U@"
  "project.maak|${kr_ex}/kniklengte.txt|zelfde|project --maak @U@ kniklengte=@I@"
  "gewicht.kcp|${kr_ex}/gewicht_betonvloer.txt|zelfde|gewicht @I@ --kcp @U@"
  "gewicht.pdf|${kr_ex}/gewicht_betonvloer.txt|harde_link|gewicht @I@ --pdf @U@"
)
foreach(rij IN LISTS kr_over_invoer)
  string(REPLACE "|" ";" rij "${rij}")
  list(GET rij 0 naam)
  list(GET rij 1 bron)
  list(GET rij 2 hoe)
  list(GET rij 3 opdracht)
  separate_arguments(opdracht UNIX_COMMAND "${opdracht}")
  add_test(NAME host.uitvoer.over_invoer.${naam} COMMAND ${CMAKE_COMMAND} "-DCMD=$<TARGET_FILE:krcon-host>;${opdracht}"
           -DBRON=${bron} -DMAP=${kr_uv}/over_invoer_${naam} -DNAAM=${hoe} -P ${CMAKE_CURRENT_SOURCE_DIR}/host/niet_over_invoer.cmake)
  set_tests_properties(host.uitvoer.over_invoer.${naam} PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
endforeach()

# A refused or failed job leaves the reports of an earlier run as they were (@1@, @2@ the old
# files): a key misspelt and a profile the library lacks in the steel job, a combination type
# beyond the kernel's in the frame job, a connection file with a section given twice, a project
# part with a value that is no number, a weight formula that overflows; two outputs named by one
# file.
# name | exit code | error stream | job and arguments | the old files (separated by ',')
set(kr_oud
  "staal.sleutel|1|ipe300_profeil\\.txt:4: profeil: |staal ${kr_uv}/ipe300_profeil.txt --pdf @1@ --txt @2@|oud_staal.pdf,oud_staal.txt"
  "staal.profiel|1|ipe301\\.txt:4: profiel: |staal ${kr_uv}/ipe301.txt --pdf @1@ --txt @2@|oud_profiel.pdf,oud_profiel.txt"
  "raamwerk|1|raamwerk_combinatiesoort_99999\\.raamwerk:22: combinatie: |raamwerk ${kr_fx}/invoer/raamwerk_combinatiesoort_99999.raamwerk --toets --pdf @1@ --txt @2@|oud_raamwerk.pdf,oud_raamwerk.txt"
  "verbinding|1|verbinding_sectie_twee_keer\\.vrb:61: \\[KRACHTEN-2\\]: |verbinding ${kr_fx}/invoer/verbinding_sectie_twee_keer.vrb --pdf @1@ --txt @2@ --dxf @3@|oud_vrb.pdf,oud_vrb.txt,oud_vrb.dxf"
  "project|1|onderdeel 1 \\(metselwerkoplegging\\): gamma_G_b: |project ${kr_fx}/invoer/project_nan_voldoet.kcp --rapport @1@ --txt @2@ --opslaan @3@|oud_project.pdf,oud_project.txt,oud_project.kcp"
  "gewicht|1|q1: de formule \"a\\*a\" kan niet worden uitgerekend|gewicht ${kr_fx}/gewicht_overloop.txt --pdf @1@ --txt @2@|oud_gewicht.pdf,oud_gewicht.txt"
  "twee_uitvoeren.staal|1|--txt [^\n]*: dit bestand is ook de uitvoer van --pdf|staal ${kr_ex}/ipe300_ligger.txt --pdf @1@ --txt @1@|oud_twee_staal"
  "twee_uitvoeren.project|1|--txt [^\n]*: dit bestand is ook de uitvoer van --rapport|project ${kr_ex}/staal.kcp --rapport @1@ --txt @1@|oud_twee_project"
)
file(READ ${kr_ex}/ipe300_ligger.txt kr_ligger)
string(REPLACE "\nprofiel " "\nprofeil " kr_tekst "${kr_ligger}")
file(WRITE ${kr_uv}/ipe300_profeil.txt "${kr_tekst}")
string(REGEX REPLACE "\nprofiel *= *[^\n]*" "\nprofiel = IPE301" kr_tekst "${kr_ligger}")
file(WRITE ${kr_uv}/ipe301.txt "${kr_tekst}")
foreach(rij IN LISTS kr_oud)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*)$" _ "${rij}")
  set(naam "${CMAKE_MATCH_1}")
  set(rc "${CMAKE_MATCH_2}")
  set(fout "${CMAKE_MATCH_3}")
  separate_arguments(opdracht UNIX_COMMAND "${CMAKE_MATCH_4}")
  string(REPLACE "," ";" bestanden "${CMAKE_MATCH_5}")
  set(oud)
  foreach(f ${bestanden})
    list(APPEND oud ${kr_uv}/${f})
  endforeach()
  string(REPLACE ";" "," oud "${oud}")
  add_test(NAME host.uitvoer.oud_rapport.${naam} COMMAND ${CMAKE_COMMAND} "-DCMD=$<TARGET_FILE:krcon-host>;${opdracht}"
           "-DUITVOER=${oud}" -DRC=${rc} "-DFOUT=${fout}" -P ${CMAKE_CURRENT_SOURCE_DIR}/host/oud_rapport.cmake)
  set_tests_properties(host.uitvoer.oud_rapport.${naam} PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
endforeach()

# An option a job does not know is named, with the one meant.
foreach(job "staal ${kr_ex}/ipe300_ligger.txt" "raamwerk ${kr_ex}/ligger.raamwerk" "staalrapport ${kr_ex}/he200a_kolom.txt"
            "module buiging ${kr_ex}/buiging.txt" "verbinding ${kr_ex}/verbinding_eindplaat.vrb" "project ${kr_ex}/staal.kcp"
            "gewicht ${kr_ex}/gewicht_betonvloer.txt")
  separate_arguments(opdracht UNIX_COMMAND "${job}")
  list(GET opdracht 0 naam)
  kr_host_verwacht(host.uitvoer.optie.${naam} 1 CMD ${opdracht} --pfd ${kr_uv}/optie.pdf
    FOUT "krcon-host ${naam}: onbekende optie --pfd; bedoeld: --pdf\\?" NIET "Oordeel: ")
endforeach()
