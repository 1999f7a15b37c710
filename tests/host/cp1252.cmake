# The connection job on a file written on Windows: the PDF's first page (verwacht.cmake), the text
# report (UTF-8) and the DXF (Windows-1252 bytes) hold the project's name as written.
#   cmake -DCMD=... -DRC=0 -DPDF=f -DEERSTE=re -DTXT=f -DDXF=f -P cp1252.cmake
include(${CMAKE_CURRENT_LIST_DIR}/verwacht.cmake)
file(READ "${TXT}" tekst)
if(NOT tekst MATCHES "Project: Café Noël")
  message(FATAL_ERROR "the text report does not name the project as written:\n${tekst}")
endif()
file(READ "${DXF}" dxf HEX)
if(NOT dxf MATCHES "436166e9204e6feb6c")
  message(FATAL_ERROR "the drawing does not name the project as written")
endif()
