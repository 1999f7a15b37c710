# The frame check's load on the top flange, its lateral-torsional buckling values and its node
# displacements; torsional buckling of the arbitrary member and of a frame's channel; the
# buckling module's interaction beyond Annex B. Included from tests/CMakeLists.txt (kr_host_verwacht,
# kr_fx, kr_ex).

# The example portal's beam IPE 300 S235 of 6 m, forks at its ends only, 9.6 kN/m on the top flange
# (as the steel modules take the load): M_cr of the diagram -2.87 / +27.88 / -29.87 kNm = 77.1 kNm
# (C1,eff 0.85 on 90.5 kNm), lambda_LT = sqrt(147.7 / 77.1) = 1.384, chi_LT 0.481; (6.62) with
# chi_z 0.228, n_z 0.047, k_zy 0.992: 0.047 + 0.992 x 29.87 / (0.481 x 147.7) = 0.465, within 3 %
# (the annex's C1 and C2). On the bottom flange, as the check took it, M_cr was 118 kNm larger than
# at the centroid, and the beam 0.295. The sway of node 2 in combination 1: u_x = 6.744 mm.
kr_host_verwacht(host.raamwerk.toets.bovenflens 0 CMD raamwerk ${kr_ex}/portaal.raamwerk --toets
  UIT "verplaatsingen[^\n]*\n  knoop 1 [^\n]*\n  knoop 2 +6\\.74[0-9] .*staaf 2  IPE300 S235[^\n]*\n    u\\.c\\. = 0\\.4[5-7][0-9] in combinatie 1[^\n]*\n      Art\\. 6\\.3\\.3[^\n]*\n[^\n]*formule 6\\.62[^\n]*\n      kip \\(art\\. 6\\.3\\.2\\): M_cr = 7[5-9]\\.[0-9] kNm"
  NIET "u\\.c\\. = 0\\.295")

# A channel column (UNP 200 S235, 3 m, 100 kN): flexural buckling about z 100 / 239.7 = 0.417; its
# flexural-torsional buckling with N_cr,TF of the monosymmetric channel (6.3.1.4): N_cr,y 4399 kN,
# N_cr,T 1477 kN (G 81000, I_t 11.9e4, I_w 9.07e9, y_0 39.4 mm, i_0^2 7939 mm2), beta 0.8045, N_cr,TF
# 1358 kN, lambda 0.747, chi 0.696 (c), 100 / 526.4 = 0.190: checked, the frame satisfies.
kr_host_verwacht(host.raamwerk.toets.buigtorsie_unp 0 CMD raamwerk ${kr_fx}/raamwerk_unp_kolom.raamwerk --toets
  UIT "u\\.c\\. = 0\\.41[67] [^\n]*\n +Art\\. 6\\.3\\.1: knik\n.*Oordeel: maatgevende unity check 0\\.41[67], staaf 1, combinatie 1: voldoet"
  NIET "niet getoetst")
# An angle column (H 100/100/10 S235, 3 m, 100 kN): its N_cr,TF (an unsymmetric section) is not derived:
# the frame is not checked, never "voldoet".
kr_host_verwacht(host.raamwerk.toets.torsieniet 3 CMD raamwerk ${kr_fx}/raamwerk_hoek_kolom.raamwerk --toets
  UIT "torsieknik of buig-torsieknik niet getoetst.*Oordeel: niet getoetst: staaf 1: torsieknik of buig-torsieknik niet getoetst")

# The arbitrary member IPE 400 S355, 4 m, N 300 kN: torsional buckling with the section's N_cr,T,
# l_T = 4 m: (G I_t + pi^2 E I_w / l_T^2) / i_0^2 = (81000 x 51.08e4 + pi^2 x 210000 x 490.0e9 /
# 4000^2) / (165.5^2 + 39.5^2) = 1.0485e11 / 28950 = 3622 kN (3618 with G = E / 2.6); the member
# passes, and no remark says the mode was not checked.
kr_host_verwacht(host.module.willekeurigestaaf.torsieknik 0 CMD module willekeurigestaaf ${kr_fx}/willekeurigestaaf_druk_ipe400.txt --txt /dev/stdout
  UIT "Torsieknik: N_cr,T = 36[12][0-9]\\.[0-9] kN.*Oordeel: maatgevende unity check 0\\.[0-9]+: voldoet"
  NIET "torsieknik is niet getoetst")

# UNP 200 S235, 4 m, N 300 kN above N_b,z,Rd = 0.1978 x 3220 x 235 = 149.7 kN: (6.46) about z
# 300 / 149.7 = 2.004 fails; (6.62), whose k_zy of Annex B comes out negative there, shows that
# unity check, not the library's mark 999.
kr_host_verwacht(host.module.knikstabiliteit.interactie 2 CMD module knikstabiliteit ${kr_fx}/knikstabiliteit_unp200_300.txt
  UIT "UC stabiliteit zwakke as +2\\.00[0-9].*Oordeel: maatgevende unity check 2\\.00[0-9]: voldoet niet"
  NIET "999")

# HEA 400 S235, 12 m, N 300 kN, q 8 kN/m, both flanges held at 6 m (issue 135): both flanges held
# there make a fork, so each 6 m part takes l_kip = l_st; its elastic M_cr with the load on the top
# flange is 1522 kNm (hand-raamwerk-4, energy solution; the annex's C1/C2 within 5 %), and
# M_Ed/M_cr = 144 / 1522 = 0.095 <= 0.16, so by 6.3.2.2(4) chi_LT = 1 in (6.62) too, as the report
# says: 0.118 + 0.981 x 144 / 602.1 = 0.353 (the interaction took chi_LT 0.821: 0.404). With q 10
# kN/m, 180 / 1522 = 0.118 <= 0.16 as well: 0.118 + 0.981 x 180 / 602.1 = 0.412 (l_kip 1.4 l_st at
# the restraint gave M_cr 959.9, chi_LT 0.821 and 0.475).
kr_host_verwacht(host.raamwerk.toets.kip_verwaarloosd_tussensteun 0 CMD raamwerk ${kr_fx}/raamwerk_chilt_tussensteun.raamwerk --toets
  UIT "u\\.c\\. = 0\\.35[234] in combinatie 1[^\n]*\n +Art\\. 6\\.3\\.3[^\n]*\n[^\n]*formule 6\\.62[^\n]*\n +kip \\(art\\. 6\\.3\\.2\\): M_cr = 1(4[5-9]|5[0-9])[0-9]\\.[0-9] kNm, [^\n]*: χ_LT = 1, kip verwaarloosd"
  NIET "0\\.404")
kr_host_verwacht(host.raamwerk.toets.kip_tussensteun_q10 0 CMD raamwerk ${kr_fx}/raamwerk_chilt_tussensteun_q10.raamwerk --toets
  UIT "u\\.c\\. = 0\\.41[123] in combinatie 1[^\n]*\n +Art\\. 6\\.3\\.3[^\n]*\n[^\n]*formule 6\\.62[^\n]*\n +kip \\(art\\. 6\\.3\\.2\\): M_cr = 1(4[5-9]|5[0-9])[0-9]\\.[0-9] kNm, [^\n]*: χ_LT = 1, kip verwaarloosd[^\n]*maatgevend deel 0\\.000 tot 6\\.000 m"
  NIET "0\\.475")

# IPE 330 S355, 7.2 m, N 200 kN, 15 kN/m, the top flange held every 2.4 m (issue 135): each part
# between restraints is checked with its own moments, chi_LT and C_mLT, as the steel jobs check
# it. The middle part carries 86.4 .. 97.2 kNm (C_mLT 0.95 + 0.05 x 86.4/97.2 = 0.994); its elastic
# M_cr with q on the top flange is 503.8 kNm by an energy solution (the annex's C1/C2 a few % above),
# lambda_LT 0.753, curve c, chi_LT 0.793 (k_c 1); chi_z 0.671 (2.4 m, curve b), n_z 0.134, k_zy
# 0.984: (6.62) 0.134 + 0.984 x 97.2 / (0.793 x 285.5) = 0.557 by hand; the steel jobs give 0.553
# with the annex's M_cr. The middle part governs, not the member's largest moment beside the end
# part's chi_LT.
kr_host_verwacht(host.raamwerk.toets.kip_per_deel 0 CMD raamwerk ${CMAKE_CURRENT_SOURCE_DIR}/verificatie/invoer/routes/kip_per_deel/raamwerk.raamwerk --toets
  UIT "u\\.c\\. = 0\\.55[3-7] in combinatie 1[^\n]*\n +Art\\. 6\\.3\\.3[^\n]*\n[^\n]*formule 6\\.62[^\n]*\n +kip \\(art\\. 6\\.3\\.2\\): M_cr = [0-9.]+ kNm, λ_LT = 0\\.7[45][0-9], χ_LT = 0\\.(79[0-9]|80[0-4]), maatgevend deel 2\\.400 tot 4\\.800 m")
