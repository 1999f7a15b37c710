# Section shapes of the beam pages whose dimensions leave no concrete or cannot be built: refused
# by the input before any calculation (exit 1, the line of doorsnedevorm, the geometry page's
# message with each dimension named), in every module of those pages and as a project's part.
# A shape just inside the limits of docs/module.md ("Section shapes") is built and calculated.
set(kr_vormb ${CMAKE_BINARY_DIR}/doorsnedevorm)
file(MAKE_DIRECTORY ${kr_vormb})
# name | module (its example) | the case's lines, "key=value" joined by "," (they replace the
# example's lines of those keys) | weiger, or bouwt with a pattern of the report (- for none).
# Hand values (C30/37, B500B, fcd 20, fyd 434.8, parabola-rectangle 17/21 and 0.416 x; 3x20 at the
# bottom, As 942.5, the first row MEd -150 kNm, d = h - 30 - 8 - 10):
# - Rechthoek 300 x 500: x = 942.5 x 434.8 / (17/21 x 300 x 20) = 84.4 mm.
# - Vorm 25 with a top flange 400 wide and 150 thick (w + 2 afmeting5 = 400): x = 63.3 mm in the
#   flange; h 800: d 752, MRd = 409.8 kN x (752 - 0.416 x 63.3) = 297.4 kNm, 150 / 297.4 = 0.504.
set(kr_v25 "doorsnedevorm=Vorm 25,hoogte=800,breedte=400,afmeting2=150,afmeting3=200")
set(kr_vormen
  # The web b - 2 max(d, f) = 400 - 2 x 200 = 0: no web (the docs' example with afmeting5 200).
  "buiging.vorm25_geen_lijf|buiging|${kr_v25},afmeting5=200,afmeting6=100|weiger"
  "buigingontwerp.vorm25_geen_lijf|buigingontwerp|${kr_v25},afmeting5=200,afmeting6=100|weiger"
  "dwarskracht.vorm25_geen_lijf|dwarskracht|${kr_v25},afmeting5=200,afmeting6=100|weiger"
  "torsie.vorm25_geen_lijf|torsie|${kr_v25},afmeting5=200,afmeting6=100|weiger"
  "buiging.vorm25_geen_lijf_rechts|buiging|${kr_v25},afmeting5=100,afmeting6=200|weiger"
  # Just inside: a web of 2 mm; the flanges meet (c + e = h) or leave 1 mm of web.
  "buiging.vorm25_lijf_2|buiging|${kr_v25},afmeting5=199,afmeting6=100|bouwt|Nr 1, onder: x = 63\\.3 mm"
  "buiging.vorm25_flenzen_raken|buiging|doorsnedevorm=Vorm 25,hoogte=350,breedte=400,afmeting2=150,afmeting3=200,afmeting5=150,afmeting6=100|weiger"
  "buiging.vorm25_lijf_1_hoog|buiging|doorsnedevorm=Vorm 25,hoogte=351,breedte=400,afmeting2=150,afmeting3=200,afmeting5=150,afmeting6=100|bouwt|Nr 1, onder: x = 63\\.3 mm"
  # A valid Vorm 25 (the docs' example) and a Rechthoek as they were.
  "buiging.vorm25|buiging|${kr_v25},afmeting5=150,afmeting6=100|bouwt|Nr 1, onder: x = 63\\.3 mm.*Oordeel: maatgevende unity check 0\\.504: voldoet"
  "buiging.rechthoek|buiging|doorsnedevorm=Rechthoek|bouwt|Nr 1, onder: x = 84\\.4 mm"
  "dwarskracht.vorm25|dwarskracht|${kr_v25},afmeting5=150,afmeting6=100|bouwt|-"
  "torsie.vorm25|torsie|${kr_v25},afmeting5=150,afmeting6=100|bouwt|-"
  # Vorm 1: the notch d < b.
  "buiging.vorm1_d_b|buiging|doorsnedevorm=Vorm 1,afmeting2=100,afmeting5=300|weiger"
  "buiging.vorm1_d_b_1|buiging|doorsnedevorm=Vorm 1,afmeting2=100,afmeting5=299|bouwt|-"
  # No dimension below 0: a notch of -100 turned outwards (a top part 400 wide in a 300 wide beam).
  "buiging.vorm1_negatief|buiging|doorsnedevorm=Vorm 1,afmeting2=100,afmeting5=-100|weiger"
  "buiging.vorm1_nul|buiging|doorsnedevorm=Vorm 1,afmeting2=0,afmeting5=0|bouwt|Nr 1, onder: x = 84\\.4 mm"
  # Vorm 10: 2c < h.
  "dwarskracht.vorm10_2c_h|dwarskracht|doorsnedevorm=Vorm 10,afmeting2=300,afmeting3=100,afmeting5=50,afmeting6=50|weiger"
  "dwarskracht.vorm10_2c_h_1|dwarskracht|doorsnedevorm=Vorm 10,afmeting2=299,afmeting3=100,afmeting5=50,afmeting6=50|bouwt|-"
  # Vorm 15: every wall thicker than 0.
  "buiging.vorm15_wand_0|buiging|doorsnedevorm=Vorm 15,afmeting2=100,afmeting3=100,afmeting5=80,afmeting6=0|weiger"
  "buiging.vorm15_wand_1|buiging|doorsnedevorm=Vorm 15,afmeting2=100,afmeting3=100,afmeting5=80,afmeting6=1|bouwt|-"
  # Vorm 18: the notch e < h.
  "torsie.vorm18_e_h|torsie|doorsnedevorm=Vorm 18,afmeting2=100,afmeting3=400,afmeting5=100,afmeting6=100|weiger"
  "torsie.vorm18_e_h_1|torsie|doorsnedevorm=Vorm 18,afmeting2=100,afmeting3=399,afmeting5=100,afmeting6=100|bouwt|-"
  # Vorm 20: the chamfers may take the whole width (d + f <= b), not more.
  "buiging.vorm20_d_f_b|buiging|doorsnedevorm=Vorm 20,afmeting2=50,afmeting3=50,afmeting5=150,afmeting6=150|bouwt|-"
  "buiging.vorm20_d_f_b_1|buiging|doorsnedevorm=Vorm 20,afmeting2=50,afmeting3=50,afmeting5=150,afmeting6=151|weiger"
  # Vorm 22: the step f > 0.
  "buiging.vorm22_f_0|buiging|doorsnedevorm=Vorm 22,afmeting2=200,afmeting5=100,afmeting6=0|weiger"
  "buiging.vorm22_f_1|buiging|doorsnedevorm=Vorm 22,afmeting2=200,afmeting5=100,afmeting6=1|bouwt|-"
)
foreach(rij IN LISTS kr_vormen)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|(weiger|bouwt)(\\|(.*))?$" _ "${rij}")
  if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "no row: ${rij}")
  endif()
  set(naam "${CMAKE_MATCH_1}")
  set(d "-DMATEN=${CMAKE_MATCH_3}")
  if(CMAKE_MATCH_4 STREQUAL "weiger")
    list(APPEND d -DWEIGER=1)
  elseif(NOT CMAKE_MATCH_6 STREQUAL "-")
    list(APPEND d "-DUIT=${CMAKE_MATCH_6}")
  endif()
  string(REPLACE "." "_" bestand "${naam}")
  add_test(NAME host.doorsnedevorm.${naam} COMMAND ${CMAKE_COMMAND}
           "-DCMD=$<TARGET_FILE:krcon-host>;module;${CMAKE_MATCH_2};@F@"
           -DBRON=${kr_ex}/${CMAKE_MATCH_2}.txt -DBESTAND=${kr_vormb}/${bestand}.txt ${d}
           -P ${CMAKE_CURRENT_SOURCE_DIR}/host/doorsnedevorm_geval.cmake)
  set_tests_properties(host.doorsnedevorm.${naam} PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
endforeach()

# A project whose four parts (bending, its design, shear, torsion) hold the Vorm 25 without a web:
# each part refused by its field, nothing reported.
add_test(NAME host.doorsnedevorm.project COMMAND ${CMAKE_COMMAND}
         "-DCMD=$<TARGET_FILE:krcon-host>;project;${kr_fx}/project_vorm25_zonder_lijf.kcp;--rapport;@1@;--txt;@2@"
         "-DUITVOER=${kr_vormb}/project.pdf,${kr_vormb}/project.txt" -DRC=1
         "-DFOUT=onderdeel 1 \\(buiging\\): doorsnedevorm: [^\n]*passen niet bij de doorsnedevorm.*onderdeel 2 \\(buigingontwerp\\): doorsnedevorm: [^\n]*passen niet.*onderdeel 3 \\(dwarskracht\\): doorsnedevorm: [^\n]*passen niet.*onderdeel 4 \\(torsie\\): doorsnedevorm: [^\n]*passen niet"
         -P ${CMAKE_CURRENT_SOURCE_DIR}/host/oud_rapport.cmake)
set_tests_properties(host.doorsnedevorm.project PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
