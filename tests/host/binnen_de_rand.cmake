# Runs one job of the host to a PDF and checks that every word on its sheets (as pdftotext finds
# it, with its box) lies within the printable area of the A4 sheet: the page's margins are 20 mm
# left and 15 mm right, top and bottom. Fails naming the report, the sheet and each text that runs
# past an edge.
#   cmake -DHOST=<krcon-host> "-DARGS=<job;arguments>" -DUIT=<pdf option> -DPDF=<file> -DNAAM=<report>
#         -P binnen_de_rand.cmake
file(REMOVE ${PDF})
execute_process(COMMAND ${HOST} ${ARGS} ${UIT} ${PDF} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE fout)
if(NOT EXISTS ${PDF})
  message(FATAL_ERROR "${NAAM}: no PDF written (exit ${rc}): ${fout}")
endif()
execute_process(COMMAND pdftotext -bbox ${PDF} - RESULT_VARIABLE rc OUTPUT_VARIABLE bbox ERROR_VARIABLE fout)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NAAM}: pdftotext -bbox failed: ${fout}")
endif()

# The edges in pt (72 to the inch): 20 mm = 56.693, 210 - 15 mm = 552.756, 15 mm = 42.520,
# 297 - 15 mm = 799.370; a text may touch an edge within 0.15 pt (0.05 mm, the rounding of the
# metrics).
set(links 56.54)
set(rechts 552.91)
set(boven 42.37)
set(onder 799.52)

# A list cannot hold the texts' own semicolons and brackets: they stand in for themselves as tags.
string(REPLACE ";" "<pk>" bbox "${bbox}")
string(REPLACE "[" "<hl>" bbox "${bbox}")
string(REPLACE "]" "<hr>" bbox "${bbox}")
string(REGEX MATCHALL "<page |<word [^\n]*" regels "${bbox}")
set(blad 0)
set(buiten "")
foreach(r IN LISTS regels)
  if(r MATCHES "^<page ")
    math(EXPR blad "${blad} + 1")
  elseif(r MATCHES "^<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">(.*)</word>")
    set(x0 ${CMAKE_MATCH_1})
    set(y0 ${CMAKE_MATCH_2})
    set(x1 ${CMAKE_MATCH_3})
    set(y1 ${CMAKE_MATCH_4})
    set(w "${CMAKE_MATCH_5}")
    string(REPLACE "<pk>" ";" w "${w}")
    string(REPLACE "<hl>" "[" w "${w}")
    string(REPLACE "<hr>" "]" w "${w}")
    if(x0 LESS links OR x1 GREATER rechts OR y0 LESS boven OR y1 GREATER onder)
      string(APPEND buiten "\n  sheet ${blad}: \"${w}\" at x ${x0} to ${x1} pt, y ${y0} to ${y1} pt")
    endif()
  endif()
endforeach()
if(blad EQUAL 0)
  message(FATAL_ERROR "${NAAM}: the PDF has no sheets")
endif()
if(buiten)
  message(FATAL_ERROR "${NAAM}: text past the printable area (x ${links} to ${rechts}, y ${boven} to ${onder} pt):${buiten}")
endif()
message(STATUS "${NAAM}: ${blad} sheets, every text within the printable area")
