# Torsion of the steel member (6.2.7) where the section decides what can be checked. Included from
# tests/CMakeLists.txt (kr_host_verwacht, kr_fx).

# A channel (UPE 200 S235) on forks, 3 m, T_Ed 0.2 kNm: k L = L sqrt(G I_t / (E I_w)) is about 5
# (I_t about 9e4 mm4, I_w about 1.3e10 mm6), below 15, so warping torsion carries a share (alpha_T
# about 0.3) and the profile table gives a channel no warping moduli: that part cannot be made.
# Not checked (exit 3) with the reason, never 999 and "voldoet niet".
kr_host_verwacht(host.staal.wringing_kanaal_kort 3 CMD staalrapport ${kr_fx}/staal_upe200_wringing_kort.txt --txt /dev/stdout
  UIT "Wringing van dit profiel wordt niet getoetst: de profieltabel geeft geen\n *welvingsweerstandsmomenten.*Oordeel: niet getoetst"
  NIET "999|voldoet niet")
# The same channel at 12 m: k L about 20, above 15, St Venant torsion carries it all (alpha_T = 1),
# the warping parts are 0 and the check is made: W_t = 2 x 80 x 11^2 / 2 + 178 x 6^2 / 2 = 12.9e3
# mm3 (plastic, the fillets left out), T_Rd = 12.9e3 x 235 / sqrt 3 = 1.75 kNm, 0.2 / 1.75 = 0.11.
kr_host_verwacht(host.staal.wringing_kanaal_lang 0 CMD staalrapport ${kr_fx}/staal_upe200_wringing_lang.txt --txt /dev/stdout
  UIT "Formule \\(6\\.23\\)[^\n]*0\\.1[01][0-9]"
  NIET "welvingsweerstandsmomenten|999")

# A hollow box (SHS 200x10 S235, class 1), T_Ed 10 kNm: all St Venant torsion, and the remark says
# so. W_t = 2 A_m t with A_m = (h - t)(b - t) = 190^2 = 36 100 mm2: 722.0e3 mm3; T_Rd = 722.0e3 x
# 235 / sqrt 3 = 97.96 kNm; 10 / 97.96 = 0.102.
kr_host_verwacht(host.staal.wringing_koker 0 CMD staalrapport ${kr_fx}/staal_shs200_wringing.txt --txt /dev/stdout
  UIT "Formule \\(6\\.23\\)[^\n]*0\\.10[123].*Wringing van een gesloten doorsnede: het wringend moment wordt geheel\n *door zuivere \\(St\\. Venant-\\)wringing gedragen"
  NIET "welvingswringing elk met")
