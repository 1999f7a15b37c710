# The connection drawing's DXF read back as a drafter's program reads it: the layer table gives
# each layer its colour (62), line type (6) and line weight (370), not colour 250 and 1.00 mm for
# all; the line types CENTER and HIDDEN are defined (LTYPE) and taken: the system lines' layer by
# CENTER, the hidden edges by HIDDEN on their own.
#   cmake -DHOST=krcon-host -DVRB=file.vrb -DDXF=out.dxf [-DBOUTEN=1] -P dxf_lagen.cmake
cmake_minimum_required(VERSION 3.16)
file(REMOVE "${DXF}")
execute_process(COMMAND ${HOST} verbinding ${VRB} --tekening ${DXF} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE fout)
if(NOT EXISTS "${DXF}")
  message(FATAL_ERROR "no drawing written (exit code ${rc}): ${fout}")
endif()
file(READ "${DXF}" tekst)
string(REPLACE "\r" "" tekst "${tekst}")
# The layer records: name, flags, colour, line type, weight.
string(REGEX MATCHALL "AcDbLayerTableRecord\n  2\n[^\n]*\n 70\n[^\n]*\n 62\n[^\n]*\n  6\n[^\n]*\n370\n[^\n]*" lagen "${tekst}")
if(NOT lagen)
  message(FATAL_ERROR "no layer records with colour, line type and weight")
endif()
set(gezien "")
foreach(l IN LISTS lagen)
  string(REGEX REPLACE "AcDbLayerTableRecord\n  2\n([^\n]*)\n 70\n[^\n]*\n 62\n *([^\n]*)\n  6\n([^\n]*)\n370\n *([^\n]*)" "\\1 \\2 \\3 \\4"
         l "${l}")
  list(APPEND gezien "${l}")
  if(l MATCHES " 250 " OR l MATCHES " 100$")
    message(FATAL_ERROR "a layer of colour 250 or 1.00 mm: ${l}")
  endif()
endforeach()
# Layers by kind, each kind on its own layer with one colour in every drawing (docs/invoer.md): the
# members (PROF35) 7 at 0.35 mm, the system lines (PROFHID) red 1 and CENTER at 0.18 mm, plates
# (PROF25) colour 4 and bolts (BOUT25) colour 3 at 0.25 mm, the dimensions (MAAT) colour 6.
# A drawing without plates or system lines (the web cleats, the bracing: -DBOUTEN=1) has the members,
# bolts and dimensions.
set(soorten "PROF35 7 CONTINUOUS 35" "BOUT25 3 CONTINUOUS 25" "MAAT 6 CONTINUOUS 18")
if(NOT BOUTEN)
  list(APPEND soorten "PROFHID 1 CENTER 18" "PROF25 4 CONTINUOUS 25")
endif()
foreach(verwacht IN LISTS soorten)
  list(FIND gezien "${verwacht}" plaats)
  if(plaats LESS 0)
    message(FATAL_ERROR "layer '${verwacht}' missing: ${gezien}")
  endif()
endforeach()
# Every bolt (block BOUTGAT) on the bolt layer, every dimension mark (MTPUNT) on the dimension layer.
string(REGEX MATCHALL "\nINSERT\n  5\n[^\n]*\n100\nAcDbEntity\n  8\n[^\n]*\n(( 62| 48|370|  6)\n[^\n]*\n)*100\nAcDbBlockReference\n  2\n[^\n]*" blokken "${tekst}")
set(bouten 0)
foreach(b IN LISTS blokken)
  string(REGEX REPLACE ".*AcDbEntity\n  8\n([^\n]*)\n.*AcDbBlockReference\n  2\n([^\n]*)$" "\\1 \\2" b "${b}")
  if(b MATCHES " BOUTGAT$")
    math(EXPR bouten "${bouten} + 1")
    if(NOT b STREQUAL "BOUT25 BOUTGAT")
      message(FATAL_ERROR "a bolt off the bolt layer: ${b}")
    endif()
  elseif(b MATCHES " MTPUNT$" AND NOT b STREQUAL "MAAT MTPUNT")
    message(FATAL_ERROR "a dimension mark off the dimension layer: ${b}")
  endif()
endforeach()
if(bouten EQUAL 0)
  message(FATAL_ERROR "no bolt in the drawing")
endif()
if(BOUTEN)
  message("layers: ${gezien}")
  return()
endif()
foreach(t CENTER HIDDEN)
  if(NOT tekst MATCHES "AcDbLinetypeTableRecord\n  2\n${t}\n")
    message(FATAL_ERROR "line type ${t} is not defined")
  endif()
endforeach()
# An entity of its own line type: the hidden edges (a line on the members' layer).
if(NOT tekst MATCHES "\nLINE\n  5\n[^\n]*\n100\nAcDbEntity\n  8\nPROF35\n( 62\n[^\n]*\n)?(370\n[^\n]*\n)?( 48\n[^\n]*\n)?  6\nHIDDEN\n")
  message(FATAL_ERROR "no hidden edge takes line type HIDDEN")
endif()
message("layers: ${gezien}")
