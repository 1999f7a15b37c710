# The steel job at the edges of its checks: an interaction beyond Annex B, a normal force above the
# plastic resistance, and the torsional buckling length of a member held at mid-span. Included from
# tests/CMakeLists.txt (kr_host_verwacht, kr_fx).

# UNP 200 S235, 4 m, N 300 kN: N_b,z,Rd = 0.1978 x 3220 x 235 = 149.7 kN (lambda_z = 4000 / 21.4 /
# 93.91 = 1.990, curve c, chi_z 0.1978), 300 / 149.7 = 2.004. k_zy of Table B.2 is negative there
# (n_z > 1.5 with C_mLT 0.4): (6.62) is that flexural buckling check, 2.00, never the mark 999.
kr_host_verwacht(host.staal.interactie.buiten_bijlage_b 2 CMD staal ${kr_fx}/staal_unp200_buiten_bijlage_b.txt
  UIT "uc  2\\.00[0-9]  voldoet niet\n      Art\\. 6\\.3\\.3[^\n]*\n      Druk en buiging, tweede interactietoets.*Oordeel: maatgevende unity check 2\\.00[0-9], staaf: voldoet niet"
  NIET "999\\.")

# IPE 300 S235, tension 1400 kN with My 10 kNm: N_pl,Rd = 5381 x 235 = 1264.5 kN leaves no M_N,Rd;
# the linear sum (6.2) of 6.2.1(7): 1400 / 1264.5 + 10 / (628.4e3 x 235) = 1.107 + 0.068 = 1.175.
kr_host_verwacht(host.staal.normaalkracht.boven_npl 2 CMD staal ${kr_fx}/staal_ipe300_trek_boven_npl.txt
  UIT "uc  1\\.17[45]  voldoet niet\n      Art\\. 6\\.2\\.1: [^\n]*\n      Formule \\(6\\.2\\).*Oordeel: maatgevende unity check 1\\.17[45]"
  NIET "999\\.")

# The IPE 300 column-beam of 6 m with both flanges held at mid-span, kniklengte_torsie = 3000
# (I_t 20.12e4, I_w 125.9e9, i_0^2 = 124.6^2 + 33.5^2 = 16647 mm2, G = E / 2.6): N_cr,T =
# (80769 x 20.12e4 + pi^2 x 210000 x 125.9e9 / 3000^2) / 16647 = 2718 kN, lambda_T =
# sqrt(1264.5 / 2718) = 0.682, curve b: phi = 0.815, chi_T = 0.794, N_b,T,Rd = 1003.7 kN,
# 150 / 1003.7 = 0.149 (the default L_T of 6 m gives 0.188).
kr_host_verwacht(host.staal.torsieknik.kniklengte 0 CMD staal ${kr_fx}/staal_ipe300_torsielengte.txt
  UIT "torsieknik: kniklengte 3000 mm.*uc  0\\.149  voldoet\n      Art\\. 6\\.3\\.1\\.4")

# A buckling force of a mode the section has not is refused by its key and line (issue 137, N2): a
# doubly symmetric HE 200 A does not buckle flexural-torsionally (6.3.1.4; its torsional mode takes
# ncr_t), and no check of an angle takes N_cr,T.
kr_host_verwacht(host.staal.ncr_tf.dubbelsymmetrisch 1 CMD staal ${kr_fx}/staal_he200a_ncr_tf.txt
  FOUT "staal_he200a_ncr_tf\\.txt:12: ncr_tf: het profiel HE200A knikt niet door buigtorsie")
kr_host_verwacht(host.staal.ncr_t.hoek 1 CMD staal ${kr_fx}/staal_hoek_ncr_t.txt
  FOUT "staal_hoek_ncr_t\\.txt:12: ncr_t: bij het profiel H100/100/10 neemt geen toets Ncr,T")

# A tee has two elastic moduli about y: IPET 300 (A 2690.6 mm², centroid 33.23 mm below the flange
# top, I_y 509.4e4 mm⁴) has W = 509.4e4 / 33.23 = 153.3e3 at the flange and 509.4e4 / 116.77 =
# 43.6e3 mm³ at the stem tip. The report names each with its fibre, and the XML record's W_el,y is
# W_el,min, the one the checks take (EN 1993-1-1 6.2.5).
kr_host_verwacht(host.staalrapport.tee.wel_zijden 0 CMD staalrapport ${kr_fx}/staal_ipet300_buiging.txt --txt /dev/stdout
  UIT "W_y   =  153\\.3·10³ mm³.*\nW_y geldt voor de uiterste vezel op 33\\.2 mm van het zwaartepunt, W_y,n = 43\\.6·10³ mm³ voor\ndie op 116\\.8 mm")
kr_host_verwacht(host.staalrapport.tee.wel_min.xml 0 CMD staalrapport ${kr_fx}/staal_ipet300_buiging.txt --xml /dev/stdout
  UIT "Quantity=\"W_el,y\" Value=\"436[0-9][0-9]\\.?[0-9]*\" Unit=\"mm³\"")

# The web above a support held at its bottom flange (oplegging 2), NB 6.3.2.5 and NB.7.1: the job has
# no keys for the bearing, so it takes bearing length and end distance 0 and says so on the line of
# the check. b_ef = h / 2 = 150 mm (figure NB.10 with c = 0), N_w,Rd = 150 x 7.1 x 235 = 250.3 kN,
# N_cr,x = pi^2 x 210000 x 150 x 7.1^3 / (48 x 300^2) = 25.76 kN, lambda_x = 3.117, curve c:
# chi_x = 0.0886, R_Ed = 60 kN: 60 / (0.0886 x 250.3) = 2.705.
kr_host_verwacht(host.staal.oplegging.aanname 2 CMD staal ${kr_fx}/staal_ipe300_oplegging2.txt
  UIT "uc  2\\.705  voldoet niet\n      Art\\. 6\\.3\\.2\\.5 en NB\\.7\\.1: lijf boven een oplegging\n      Formule NB\\.7\\.1[^\n]*\n      zonder invoer voor de oplegging aangenomen: opleglengte 0 mm en eindmaat 0 mm \\(b_ef = 150 mm")
