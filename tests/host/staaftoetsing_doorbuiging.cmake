# The frame job's member check with a second steel grade, a restraint spacing and the deflections
# of the serviceability combinations; the arbitrary member's deflections and its optimised
# profile; the buckling stability module's torsional buckling. Included from tests/CMakeLists.txt
# (kr_host_verwacht, kr_fx, kr_ex).

# A member of another grade than member 1 is checked with its own grade. IPE 270 S355 over 5 m
# under 30 kN/m: M_Ed = 30 x 5^2 / 8 = 93.75 kNm, M_pl,Rd = 484.0e3 mm3 x 355 = 171.8 kNm (6.2.5):
# 0.546; at 100 kN/m 312.5 / 171.8 = 1.82, exit 2. The HEA 200 S235 column (N_b,z,Rd 962.1 kN): 0.312.
kr_host_verwacht(host.raamwerk.toets.kwaliteit2 0 CMD raamwerk ${kr_fx}/raamwerk_twee_kwaliteiten.raamwerk --toets
  UIT "staaf 1 [^\n]*\n    u\\.c\\. = 0\\.312 [^\n]*\n(      [^\n]*\n)*  staaf 2  IPE270 S355[^\n]*\n    u\\.c\\. = 0\\.546 in combinatie 1, doorsnede op 2\\.500 m: voldoet\n +Art\\. 6\\.2\\.5"
  NIET "u\\.c\\. = 0\\.000")
kr_host_verwacht(host.raamwerk.toets.kwaliteit2.voldoetniet 2 CMD raamwerk ${kr_fx}/raamwerk_twee_kwaliteiten_100.raamwerk --toets
  UIT "staaf 2  IPE270 S355[^\n]*\n    u\\.c\\. = 1\\.8[12][0-9] in combinatie 1[^\n]*: voldoet niet")

# "kip 2 LST=1 LST=1" holds both flanges every metre, as "10*1 10*1": the portal beam IPE 400 S235
# of 10 m (6.62) 0.834; the leeward column HEA 220 (6.61, C_my 0.9, chi_y 0.384, k_yy 1.064) 1.210
# governs. A spacing longer than the member is refused by its line.
kr_host_verwacht(host.raamwerk.toets.kip.lst 2 CMD raamwerk ${kr_fx}/raamwerk_kip_lst.raamwerk --toets
  UIT "staaf 2  IPE400 S235[^\n]*kipsteunen boven LST=1, onder LST=1\n    u\\.c\\. = 0\\.834 [^\n]*\n(      [^\n]*\n)*  staaf 3 [^\n]*\n    u\\.c\\. = 1\\.210 ")
kr_host_verwacht(host.raamwerk.toets.kip.lst.fout 1 CMD raamwerk ${kr_fx}/raamwerk_kip_lst_fout.raamwerk --toets
  UIT "raamwerk_kip_lst_fout\\.raamwerk:5: kip: kipsteunen \"LST=12\": de afstand s van LST=s")

# The example beam (IPE 300 S235, 6 m, 20 kN/m, I_y 8356e4 mm4) in a characteristic combination of
# 1.0 x the load: w = 5 q L^4 / (384 E I) = 5 x 20 x 6000^4 / (384 x 210000 x 8356e4) = 19.2 mm
# against 0.003 L = 18.0 mm: u.c. 19.23 / 18 = 1.068, exit 2 (the final deflection 19.2 mm against
# 0.004 L = 24.0 mm where the file has no quasi-permanent combination); strength 0.914.
kr_host_verwacht(host.raamwerk.toets.doorbuiging 2 CMD raamwerk ${kr_fx}/raamwerk_ligger_bgt.raamwerk --toets
  UIT "bijkomende doorbuiging 19\\.2 mm, toelaatbaar 0\\.0030 L = 18\\.0 mm, in combinatie 2 [^\n]*u\\.c\\. = 1\\.06[89]: voldoet niet\n    einddoorbuiging 19\\.2 mm, toelaatbaar 0\\.0040 L = 24\\.0 mm, in combinatie 2.*Oordeel: maatgevende unity check 1\\.06[89], staaf 1, combinatie 2: voldoet niet")
# A combination the check has no check for, and a deflection without its combination, are named
# and leave the frame not checked, with what was checked.
kr_host_verwacht(host.raamwerk.toets.frequent 3 CMD raamwerk ${kr_fx}/raamwerk_combinatie_frequent.raamwerk --toets
  UIT "combinatie 2 \\(type 3\\): niet getoetst.*Oordeel: niet getoetst: combinatie 2 \\(type 3\\) niet getoetst; het getoetste: maatgevende unity check 0\\.914")
kr_host_verwacht(host.raamwerk.toets.quasiblijvend 3 CMD raamwerk ${kr_fx}/raamwerk_doorbuiging_quasi.raamwerk --toets
  UIT "bijkomende doorbuiging niet getoetst: het raamwerk heeft geen karakteristieke combinatie.*Oordeel: niet getoetst: staaf 1: bijkomende doorbuiging")

# The arbitrary member's deflections count: IPE 240 S235 over 8 m, Q 6 kN/m (no permanent load):
# w_add = 5 x 6 x 8000^4 / (384 x 210000 x I_y) = 39.2 mm (I_y 3892e4: 39.16 mm) against 0.003 L =
# 24 mm: 1.632 (1.631 with the library's I_y 3891.8e4), where the strength check gives 72 / 86.2 =
# 0.836. Optimised: IPE 270 deflects 26.3 mm and fails, IPE 300 (I_y 8356e4) 18.2 mm satisfies.
kr_host_verwacht(host.module.willekeurigestaaf.doorbuiging 2 CMD module willekeurigestaaf ${kr_fx}/willekeurigestaaf_doorbuiging.txt --txt /dev/stdout
  UIT "bijkomend u = -39\\.2 mm[^\n]*\nuiterst [^\n]*toelaatbaar ±24\\.0 mm.*Oordeel: maatgevende unity check 1\\.63[12]: voldoet niet")
kr_host_verwacht(host.module.willekeurigestaaf.doorbuiging.optimaliseren 0 CMD module willekeurigestaaf ${kr_fx}/willekeurigestaaf_doorbuiging_optimaliseren.txt --txt /dev/stdout
  UIT "Gewalst profiel, klasse 1: IPE300.*bijkomend u = -18\\.2 mm" NIET "klasse 1: IPE2[47]0")

# Torsional buckling (6.3.1.4) of the example column HE 200 A S235, 4 m, N 300 kN: A 5383 mm2,
# I_t 20.98e4 mm4, I_w 108.0e9 mm6, i_0^2 = (3692e4 + 1336e4) / 5383 = 9340 mm2, G = 80769 N/mm2:
# N_cr,T = (G I_t + pi^2 E I_w / 4000^2) / i_0^2 = (1.6945e10 + 1.3990e10) / 9340 = 3312 kN;
# lambda_T = sqrt(1265.0 / 3312) = 0.618, curve c (that of the z axis too: h/b 0.95, t_f 10 mm):
# phi 0.7934, chi 0.7747, u.c. 300 / (0.7747 x 1265.0) = 0.306. A channel needs N_cr,TF: not checked.
kr_host_verwacht(host.module.knikstabiliteit.torsieknik 0 CMD module knikstabiliteit ${kr_fx}/knikstabiliteit_torsieknik.txt --txt /dev/stdout
  UIT "UC torsieknik +0\\.30[56]\n.*Oordeel: maatgevende unity check 0\\.533: voldoet" NIET "niet getoetst")
# UNP 200 S235, 4 m, N 100 kN: N_cr,TF of the channel (6.3.1.4) from N_cr,y 2474 kN and N_cr,T 1362 kN
# (l_T 4 m, y_0 39.4 mm, i_0^2 7939 mm2), beta 0.8045: 1161 kN, chi 0.658 (c), 100 / 498 = 0.201 (the
# thin-walled shear centre of the program, 42.6 mm, gives a few per cent less); checked.
kr_host_verwacht(host.module.knikstabiliteit.buigtorsieknik 0 CMD module knikstabiliteit ${kr_fx}/knikstabiliteit_unp200.txt
  UIT "UC torsieknik +0\\.20[0-9]\n.*Oordeel: maatgevende unity check" NIET "niet getoetst")
# An angle H 100/100/10: its N_cr,TF is not derived: not checked.
kr_host_verwacht(host.module.knikstabiliteit.hoek 3 CMD module knikstabiliteit ${kr_fx}/knikstabiliteit_hoek.txt
  UIT "Oordeel: niet getoetst: torsieknik of buig-torsieknik is niet getoetst")
# A member without load in every combination has nothing to check: it leaves the frame checked.
kr_host_verwacht(host.raamwerk.toets.onbelast 0 CMD raamwerk ${kr_fx}/raamwerk_onbelaste_staaf.raamwerk --toets
  UIT "staaf 2 is in geen fundamentele combinatie belast.*Oordeel: maatgevende unity check 0\\.914, staaf 1, combinatie 1: voldoet")
