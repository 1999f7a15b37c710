# The bending check's steel stress limit sigma_s <= 0.8 fyk (EN 1992-1-1 7.2(5)) beside the crack
# width. Included from tests/CMakeLists.txt (kr_host_verwacht, kr_fx).

# Slab 150 x 1000, C30/37, B500B, XC1, 8-100 at the bottom (A_s 502.7 mm2), cover 20, d = 126,
# ME,freq -24 kNm. Cracked section with E_c,eff = 33 000 / 3.7: alpha_e 22.42, alpha_e rho 0.0895,
# x = 0.3429 d = 43.2 mm, z = d - x/3 = 111.6 mm, sigma_s = 24e6 / (502.7 x 111.6) = 427.8 N/mm2 >
# 0.8 x 500 = 400. Crack width: h_c,eff = (150 - 43.2) / 3 = 35.6, rho_p,eff = 0.01412,
# eps = (427.8 - 0.4 x 2.9 / 0.01412 x (1 + 6.06 x 0.01412)) / 200 000 = 1.693e-3, s_r,max = 3.4 x 20
# + 0.425 x 0.8 x 0.5 x 8 / 0.01412 = 164.3 mm, w_k = 0.278 mm <= 0.40. So the steel stress fails
# and the crack width holds: the stress's own message, not the crack width's, and no pass
# (MEd 25 <= M_Rd 26.3 kNm).
kr_host_verwacht(host.module.buiging.staalspanning 2 CMD module buiging ${kr_fx}/buiging_staalspanning_plaat.txt --txt /dev/stdout
  UIT "σs = 42[78]\\.[0-9] N/mm².*\\[174\\] De staalspanning sigma_s in de bruikbaarheidsgrenstoestand is groter dan 0,8·fyk.*Oordeel: [^\n]*voldoet niet"
  NIET "\\[13\\]|\\[169\\]|\\[173\\]")

# The same limit in a landing's crack block (hrt20_bordes_strook.txt): the landing 200 on 4000 in
# C25/30 with 8-200 at d = 200 - 25 - 8 - 4 = 163 (A_s 251.3 mm2/m) under M_kar -20.0 kNm; E_c,eff
# = 31 476 / 3.7, alpha_e 23.51, alpha_e rho 0.03625, x = 0.2354 d = 38.4 mm, z = 150.2 mm,
# sigma_s = 20e6 / (251.3 x 150.2) = 529.8 N/mm2 > 400. Crack width: the spacing 200 above
# 5 (33 + 4) = 185, so (7.14) s_r,max = 1.3 (200 - 38.4) = 210.1 mm; h_c,eff 53.9, rho_p,eff
# 0.004665, (7.9) below 0.6 sigma_s/E_s = 1.589e-3, which governs; w_k = 0.334 mm <= 0.40. The
# flight's block the same way (sigma_s above 400, w_k within 0.40). The stress's own message, the
# blocks not satisfied and the part failing with 999, no message of the crack width.
kr_host_verwacht(host.module.bordes.staalspanning 2 CMD module bordes
  ${CMAKE_CURRENT_SOURCE_DIR}/verificatie/invoer/hrt20_bordes_strook.txt --txt /dev/stdout
  UIT "Mkar = -20[.]0 kNm[^\n]*σs = 530 N/mm².*wk = 0[.]334 mm[^\n]*\n[^\n]*\n +Scheurwijdte: voldoet niet.*\\[174\\] De staalspanning sigma_s in de bruikbaarheidsgrenstoestand is groter dan 0,8·fyk.*Oordeel: maatgevende unity check 999[.]000[^:]*: voldoet niet"
  NIET "\\[13\\]")
