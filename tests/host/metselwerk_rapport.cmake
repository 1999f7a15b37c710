# The masonry reports' tables: columns under their heads in the PDF as in the text report, rows
# labelled by what they hold, no rule under an empty heading.
set(kr_mw_pdf ${CMAKE_BINARY_DIR}/metselwerk_rapport)
file(MAKE_DIRECTORY ${kr_mw_pdf})
function(kr_pdf_kolommen name rc pdf kolommen)
  set(cmd "$<TARGET_FILE:krcon-host>;${ARGN};--pdf;${pdf}")
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} "-DCMD=${cmd}" -DRC=${rc} -DPDF=${pdf} "-DKOLOMMEN=${kolommen}"
           -P ${CMAKE_CURRENT_SOURCE_DIR}/host/pdf_kolommen.cmake)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
endfunction()

# The load cases of the hinged wall: each unit and value right-aligned under its head in the PDF,
# the psi0 of BG 3 (0.40) under Ψ0, not between q and Ψ0.
kr_pdf_kolommen(host.metselwerk.belastingen_pdf 0 ${kr_mw_pdf}/wand.pdf
  "Belastinggeval>N>[kN]@@Belastinggeval>e0>[mm]@@Belastinggeval>q>[kN/m]@@Belastinggeval>Ψ0>[-]@@Belastinggeval>N>-30.0@@Belastinggeval>e0>10.0@@Belastinggeval>Ψ0>0.40"
  module metselwerkknikstabiliteit ${kr_ex}/metselwerkknikstabiliteit.txt)
# The free-standing wall's table has H and Q in place of Mond.
kr_pdf_kolommen(host.metselwerk.belastingen_vrijstaand_pdf 0 ${kr_mw_pdf}/vrijstaand.pdf
  "Belastinggeval>H>[kN]@@Belastinggeval>Q>[kN]@@Belastinggeval>Ψ0>0.40"
  module metselwerkknikstabiliteit ${CMAKE_CURRENT_SOURCE_DIR}/verificatie/invoer/mw_metselwerk_kzs_e0_vrijstaand.txt)
# The text report keeps its columns: label 22 wide, each column 9, heads and units ending with
# the values (BG 3: N -20 kN, e0 10 mm of the input, q none, psi0 0.40).
kr_host_verwacht(host.metselwerk.belastingen_tekst 0 CMD module metselwerkknikstabiliteit ${kr_ex}/metselwerkknikstabiliteit.txt
  --txt /dev/stdout
  UIT "\nBelastinggeval                N       e0     Mbov     Mond        q       Ψ0\n                           \\[kN\\]     \\[mm\\]    \\[kNm\\]    \\[kNm\\]   \\[kN/m\\]      \\[-\\]\n.*\nBG 3: veranderlijk        -20\\.0     10\\.0     0\\.00     0\\.00              0\\.40\n")

# The bearing's tables: the BC heads over their columns in the PDF (concentrated load and
# vertical load at mid-height).
kr_pdf_kolommen(host.metselwerk.oplegging_pdf 0 ${kr_mw_pdf}/oplegging.pdf
  "(draagkracht>BC>1>-42.8@@(draagkracht>BC>1>2.12@@(draagkracht>4>1.49@@(draagkracht>4>0.259@@(verticale>BC>1>-42.8@@(verticale>4>0.144"
  module metselwerkoplegging ${kr_ex}/metselwerkoplegging.txt)
# The row under N_Ed holds u.c. x f_d = N_Ed / (beta A_b), the stress the check uses up, not the
# bearing stress N_Ed / A_b. With beta = 1.25 + a1 / (2 h) = 1.25 + 500 / 5200 = 1.346 (EN 1996-1-1
# (6.10), the cap governs) and A_b = 100 x 150 = 15000 mm2: BC 2 N_Ed = 1.20 x 25 + 1.50 x 15 =
# 52.5 kN, 52500 / (1.346 x 15000) = 2.60 N/mm2 (N_Ed / A_b would be 3.50); BC 1 42.75 kN: 2.12;
# BC 3 33.75 kN: 1.67; BC 4 30 kN: 1.49.
kr_host_verwacht(host.metselwerk.oplegging_benutte_spanning 0 CMD module metselwerkoplegging ${kr_ex}/metselwerkoplegging.txt
  --txt /dev/stdout
  UIT "Geconcentreerde last          BC 1      BC 2      BC 3      BC 4\nNEd \\[kN\\]               : +-42\\.8 +-52\\.5 +-33\\.8 +-30\\.0\nσ = uc·fd \\[N/mm²\\]      : +2\\.12 +2\\.60 +1\\.67 +1\\.49\n"
  NIET "σ \\[N/mm²\\]")

# Run on its own, a module has no part title: its report starts with its first section, not
# with a rule under an empty line (two blank lines before it in the text report were three).
kr_host_verwacht(host.metselwerk.geen_lege_kop 0 CMD module metselwerkoplegging ${kr_ex}/metselwerkoplegging.txt
  --txt /dev/stdout UIT "K = 0\\.60 \\(afgeleid\\)\n\n\nMetselwerk en mortel\n")
kr_host_verwacht(host.metselwerk.geen_lege_kop_wand 0 CMD module metselwerkknikstabiliteit ${kr_ex}/metselwerkknikstabiliteit.txt
  --txt /dev/stdout UIT "Controleur: niet opgegeven\n\nMetselwerk en mortel\n")
