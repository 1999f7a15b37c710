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
