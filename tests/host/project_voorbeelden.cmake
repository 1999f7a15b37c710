# The parts of alle_modules.kcp and the module examples they were made from give the same figures:
# each part's verdict in the project's report is the verdict of the module job on its example
# (part by part, in the project's order). A field a part holds that the module job could not be
# given would part them (the steel diagram of 3.8 A: 0.861 against 0.878).
#   cmake -DHOST=krcon-host -DEX=resources/examples -DUIT=dir -P project_voorbeelden.cmake
cmake_minimum_required(VERSION 3.16)
set(delen gekoppeld koker gestapeld strippen4 strippen2 funderingsplaat heikalender kipstabiliteit:kipstabiliteit_ligger
    doorsnedecontrole profielgrootheden profielkeuze kniklengte knikstabiliteit houtprofielgrootheden houtprofielkeuze
    houtmaximalebelasting houtgording houtbalklaag houtwillekeurigestaaf:houtwillekeurigestaaf_kolom buiging dwarskracht
    torsie pons verankering bordes balkon metselwerkoplegging metselwerkknikstabiliteit
    willekeurigestaaf:willekeurigestaaf_ipe400_geschoord)
file(MAKE_DIRECTORY "${UIT}")
execute_process(COMMAND ${HOST} project ${EX}/alle_modules.kcp --txt ${UIT}/project.txt OUTPUT_QUIET ERROR_QUIET)
file(STRINGS "${UIT}/project.txt" project REGEX "^Oordeel: ")
list(LENGTH delen n)
list(LENGTH project m)
if(m LESS n)
  message(FATAL_ERROR "the project's report holds ${m} verdicts for ${n} parts")
endif()
set(i 0)
foreach(deel IN LISTS delen)
  string(REPLACE ":" ";" d "${deel}")
  list(GET d 0 module)
  list(LENGTH d k)
  if(k GREATER 1)
    list(GET d 1 bestand)
  else()
    set(bestand ${module})
  endif()
  execute_process(COMMAND ${HOST} module ${module} ${EX}/${bestand}.txt --txt ${UIT}/${bestand}.txt OUTPUT_QUIET ERROR_QUIET)
  file(STRINGS "${UIT}/${bestand}.txt" eigen REGEX "^Oordeel: ")
  list(GET eigen 0 eigen)
  list(GET project ${i} vanProject)
  if(NOT "${eigen}" STREQUAL "${vanProject}")
    message(FATAL_ERROR "part ${i} (${bestand}): the project says '${vanProject}', the module example '${eigen}'")
  endif()
  math(EXPR i "${i} + 1")
endforeach()
message("${n} parts as their examples")
