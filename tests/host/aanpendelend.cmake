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

# The leaning moment enters chi_LT: IPE 300 S235, 6 m, sway buckling length 12 m in plane, braced
# 6 m out of plane, forks at the ends, 100 kN permanent, leaning load -500, end moment 1 kNm. By
# hand, (6.10a): N_Ed 135 kN, N_lean 810 kN, N_cr,y 1202.7 kN, n / (n - 1) = 3.063, e0 = 0.21 (1.025
# - 0.2) W_pl / A = 20.24 mm, M_y,Ed = M_II = 3.063 (1.35 + 810 x 0.02024) = 54.35 kNm (the own
# moment amplified with the bow). M_cr of uniform moment between the forks (annex NB.NB, C1 = 1.0,
# C2 = 0, l 6 m, s 1325 mm) = 91.48 kNm, 54.35 / 91.48 = 0.594 > 0.16, lambda_LT = sqrt(147.67 /
# 91.48) = 1.271, curve b, chi_LT = 0.540 (k_c 1.0); (6.61) 0.165 + 1.019 x 54.35 / (0.540 x 147.67)
# = 0.860, (6.62) 0.469 + 0.866 x 54.35 / (0.540 x 147.67) = 1.059: not satisfied. With chi_LT = 1
# (the 1 kNm alone neglected by 6.3.2.2(4)) it passed with 0.771; with the 1.35 kNm unamplified
# beside the amplified bow (51.57 kNm) it showed 0.824 and 1.029.
kr_host_verwacht(host.module.willekeurigestaaf.pendel_kip 2 CMD module willekeurigestaaf ${kr_fx}/willekeurigestaaf_pendel_kip_ipe300.txt --txt /dev/stdout
  UIT "Kip met pendelmoment \\(C1 = 1\\.0\\) +M_cr = 91\\.[45] kNm, λ_LT,rel = 1\\.27[01], χ_LT = 0\\.5(39|40).*0\\.165 +\\+0\\.69[45] +\\+0\\.000 +0\\.8(59|60).*0\\.469 +\\+0\\.59[01] +\\+0\\.000 +1\\.0(58|59|60).*Oordeel: maatgevende unity check 1\\.0(58|59|60): voldoet niet"
  NIET "0\\.771: voldoet")

# Both flanges held along the member (`0`): no lateral-torsional buckling, Table B.1 with its note
# (an I-section in compression and uniaxial bending: k_zy = 0); by hand (6.61) 0.165 + 1.019 x 54.35
# / 147.67 = 0.540 governs beside (6.62) 0.469, and no line of the leaning moment's
# lateral-torsional buckling (0.520 with the 1.35 kNm unamplified).
file(READ ${kr_fx}/willekeurigestaaf_pendel_kip_ipe300.txt kr_tekst)
string(APPEND kr_tekst "kipsteunen_boven = 0\nkipsteunen_onder = 0\n")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/aanpendelend/willekeurigestaaf_pendel_kip_gesteund.txt "${kr_tekst}")
kr_host_verwacht(host.module.willekeurigestaaf.pendel_kip_gesteund 0 CMD module willekeurigestaaf
  ${CMAKE_CURRENT_BINARY_DIR}/aanpendelend/willekeurigestaaf_pendel_kip_gesteund.txt --txt /dev/stdout
  UIT "0\\.165 +\\+0\\.37[45] +\\+0\\.000 +0\\.5(39|40).*0\\.469 +\\+0\\.000 +\\+0\\.000 +0\\.469.*Oordeel: maatgevende unity check 0\\.5(39|40): voldoet"
  NIET "Kip met pendelmoment")

# The HE 200 A column above with the leaning moment in chi_LT: M_cr of uniform moment between the
# forks 4 m apart (annex NB.NB, C1 = 1.0, s = 95 sqrt(E I_z / G I_t)) = 237.4 kNm by hand, lambda_LT
# = sqrt(100.93 / 237.4) = 0.652, and 27.76 / 237.4 = 0.117 <= 0.16: chi_LT = 1 by 6.3.2.2(4), the
# check stays 0.579.
kr_host_verwacht(host.module.willekeurigestaaf.pendel_kip_verwaarloosd 0 CMD module willekeurigestaaf ${kr_fx}/willekeurigestaaf_pendel_hea200.txt --txt /dev/stdout
  UIT "Kip met pendelmoment \\(C1 = 1\\.0\\) +M_cr = 237\\.[345] kNm, λ_LT,rel = 0\\.65[123], χ_LT = 1\\.000.*Oordeel: maatgevende unity check 0\\.579: voldoet")

# The P-delta of the whole sway load amplifies the column's own moments with the leaning load's bow:
# M_II = n / (n - 1) (M_I + N_lean e0). Only the bow was amplified, and the moments added as given,
# on the unsafe side of the route of 5.2.2(8). HE 240 B S355 cantilever, N 500 kN, total leaning load
# 1250 kN, base moment 80 kNm, by hand: N_cr,y(10 m) 2333.6 kN, chi_y 0.442, e0 36.14 mm, n 1.867,
# n / (n - 1) 2.154, M_II = 2.154 (80 + 45.17) = 269.6 kNm; (6.61) 0.301 + 1.117 x 269.6 / 373.85
# = 1.106; (6.62) 0.267 + 0.924 x 0.721 = 0.933 (route of 5.2.2(8): 0.930). It passed at 0.830.
kr_host_verwacht(host.module.knikstabiliteit.pendel_moment 2 CMD module knikstabiliteit ${kr_fx}/knikstabiliteit_pendel_heb240_moment.txt
  UIT "UC stabiliteit sterke as +1\\.10[5-7] +UC stabiliteit zwakke as +0\\.93[2-4].*Oordeel: maatgevende unity check 1\\.10[5-7]: voldoet niet"
  NIET "0\\.830")

# SHS 150x150x8 S355 arbitrary member, pinned base, 15 kNm at its top: (6.10a) N_Ed 81, N_lean 405,
# M_I 20.25, e0 15.42 mm, n / (n - 1) 2.795, M_II = 2.795 (20.25 + 6.245) = 74.05 kNm; (6.61)
# 0.151 + 1.009 x 74.05 / 84.10 = 1.039 (route of 5.2.2(8): 1.016); (6.10b) M_II = 2.330 (18 +
# 5.551) = 54.88, 0.134 + 0.997 x 0.653 = 0.784. It passed at 0.603.
kr_host_verwacht(host.module.willekeurigestaaf.pendel_moment 2 CMD module willekeurigestaaf ${kr_fx}/willekeurigestaaf_pendel_shs150_moment.txt --txt /dev/stdout
  UIT "belastingcombinatie 1\n.*Druk en buiging, eerste +0\\.151 +\\+0\\.88[89] +\\+0\\.000 +1\\.0(39|40) .*belastingcombinatie 2\n.*Druk en buiging, eerste +0\\.134 +\\+0\\.65[01] +\\+0\\.000 +0\\.78[45] .*Oordeel: maatgevende unity check 1\\.0(39|40): voldoet niet"
  NIET "0\\.603")

# The note to Table B.1 takes k_zy = 0 for a rectangular hollow section under N and M_y alone: the
# bow of the leaning load is that bending also without moments of the member's own (it took 0.6 k_yy
# there, 0 with a moment). The SHS above without its moment: (6.62) = 81 / (0.799 x 1588.6) = 0.064.
file(READ ${kr_fx}/willekeurigestaaf_pendel_shs150_moment.txt kr_tekst)
string(REPLACE "moment_rechts_permanent_in = 15" "" kr_tekst "${kr_tekst}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/aanpendelend/willekeurigestaaf_pendel_shs150_zonder_moment.txt "${kr_tekst}")
kr_host_verwacht(host.module.willekeurigestaaf.pendel_kzy 0 CMD module willekeurigestaaf
  ${CMAKE_CURRENT_BINARY_DIR}/aanpendelend/willekeurigestaaf_pendel_shs150_zonder_moment.txt --txt /dev/stdout
  UIT "belastingcombinatie 1\n.*Druk en buiging, tweede +0\\.064 +\\+0\\.000 +\\+0\\.000 +0\\.064 ")

# A profile turned a quarter (HEB200Z) sways and bends about the section's weak axis: the report's
# labels name the section's axes, chi of its strong axis (4 m braced, 0.885) beside "sterke as" and
# of its weak axis (8 m sway, 0.262) beside "zwakke as", as the unity checks ((6.61) about the strong
# axis 0.0616 + 0.697 x 27.84 / 71.86 = 0.332, (6.62) 0.208 + 1.162 x 0.387 = 0.658, with M_II =
# 1.627 (10 + 7.11) = 27.84 kNm). The sway axis's chi was printed as "sterke as".
kr_host_verwacht(host.module.knikstabiliteit.pendel_gedraaid 0 CMD module knikstabiliteit ${kr_fx}/knikstabiliteit_pendel_heb200z.txt
  UIT "Knikfactor χ sterke as +0\\.88[45] +Knikfactor χ zwakke as +0\\.26[23]\nUC stabiliteit sterke as +0\\.33[12] +UC stabiliteit zwakke as +0\\.65[789]"
  NIET "Knikfactor χ sterke as +0\\.26")
