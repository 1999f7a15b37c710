# The leaning load of the buckling stability module and of the arbitrary member: a sway column
# without moments of its own that holds leaning columns of twice its load. Included from
# tests/CMakeLists.txt (kr_host_verwacht, kr_fx).

# HE 200 A S235, 4 m, sway buckling length 8 m about y, N 200 kN, total leaning load 600 kN, worked
# by hand: N_cr,y = 1195.6 kN, lambda_y 1.029, chi_y 0.579 (curve b): 200 / 732.4 = 0.273; e0 =
# 0.34 (1.029 - 0.2) W_pl / A = 22.48 mm (5.3.2(11)), n = 1195.6 / 600 = 1.993, n / (n - 1) = 2.007,
# dM = 27.07 kNm; (6.61) 0.273 + 1.097 x 27.07 / 100.93 = 0.567. Without the leaning moment the
# column showed 0.273 (6.46) alone.
kr_host_verwacht(host.module.knikstabiliteit.pendel 0 CMD module knikstabiliteit ${kr_fx}/knikstabiliteit_pendel_hea200.txt
  UIT "Toetsing +Art\\. 6\\.3\\.3.*UC stabiliteit sterke as +0\\.56[78] .*Oordeel: maatgevende unity check 0\\.56[78]: voldoet"
  NIET "0\\.273: voldoet")

# The same column as an arbitrary member: 150 kN permanent, leaning load -300 permanent in plane;
# (6.10a): N_Ed 202.5 kN, N_lean 607.5 kN, n = 1.968, n / (n - 1) = 2.033, e* = e0 = 22.5 mm,
# dM = 27.76 kNm; (6.61) 0.276 + 1.099 x 27.76 / 100.93 = 0.579. e* printed in mm (it printed 0.0).
kr_host_verwacht(host.module.willekeurigestaaf.pendel 0 CMD module willekeurigestaaf ${kr_fx}/willekeurigestaaf_pendel_hea200.txt --txt /dev/stdout
  UIT "Pendelbelasting +-607\\.5 kN\nExcentriciteit e\\* +22\\.[45] mm\nVergrotingsfactor n/\\(n-1\\) +2\\.03[23].*Oordeel: maatgevende unity check 0\\.579: voldoet"
  NIET "e\\* +0\\.0 mm")

# A positive leaning load (compression taken positive, as the normal force) lowered the total and
# changed nothing: it is refused by its line.
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/aanpendelend)
file(READ ${kr_fx}/willekeurigestaaf_pendel_hea200.txt kr_tekst)
string(REPLACE "aanpendelend_permanent_in = -300" "aanpendelend_permanent_in = 300" kr_tekst "${kr_tekst}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/aanpendelend/willekeurigestaaf_pendel_positief.txt "${kr_tekst}")
kr_host_verwacht(host.module.willekeurigestaaf.pendel_positief 1 CMD module willekeurigestaaf
  ${CMAKE_CURRENT_BINARY_DIR}/aanpendelend/willekeurigestaaf_pendel_positief.txt
  FOUT "willekeurigestaaf_pendel_positief\\.txt:13: aanpendelend_permanent_in: de waarde 300 is geweigerd")

# A leaning load makes the unbraced axis sway also where its buckling length (4 m) does not exceed
# the system length: the report's line says "ongeschoord", as its head and as the check (C_my 0.9).
file(READ ${kr_fx}/knikstabiliteit_pendel_hea200.txt kr_tekst)
string(REPLACE "kniklengte_ongeschoord = 8.00" "kniklengte_ongeschoord = 4.00" kr_tekst "${kr_tekst}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/aanpendelend/knikstabiliteit_pendel_kort.txt "${kr_tekst}")
kr_host_verwacht(host.module.knikstabiliteit.pendel_ongeschoord 0 CMD module knikstabiliteit
  ${CMAKE_CURRENT_BINARY_DIR}/aanpendelend/knikstabiliteit_pendel_kort.txt
  UIT "\\(ongeschoord in het vlak\\).*Knik om de y-as: ongeschoord\nKnik om de z-as: geschoord"
  NIET "Knik om de y-as: geschoord")
