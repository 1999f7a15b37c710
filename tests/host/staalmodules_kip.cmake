# The lateral-torsional buckling module: the page's rolled or welded choice. Included from
# tests/CMakeLists.txt (kr_host_verwacht, kr_fx).

# Welded I, h / b = 300 / 150 = 2.0 <= 2: EN 1993-1-1 6.3.2.3 Table 6.5 curve c (alpha_LT 0.49),
# beta 0.75, lambda_LT,0 0.4. M_cr of the annex (NB.NB.2) for the uniform moment between forks 6 m
# apart: s = (h / 2) sqrt(E I_z / (G I_t)) = 150 sqrt(210000 x 603.8e4 / (80769 x 20.12e4)) = 1325 mm,
# C = pi sqrt(1 + pi^2 s^2 / L^2) = 3.824, M_cr = C / L sqrt(E I_z G I_t) = 91.48 kNm;
# lambda_LT = sqrt(628.4e3 x 235 / 91.48e6) = 1.2705; Phi = 0.5 [1 + 0.49 x 0.8705 + 0.75 x 1.6142]
# = 1.3186; chi_LT = 1 / (Phi + sqrt(Phi^2 - 0.75 x 1.6142)) = 0.489; u.c. 60 / (0.489 x 147.67) = 0.831.
# The rolled beam's curve b gave 0.540 and 0.753.
kr_host_verwacht(host.module.kip.gelast 0 CMD module kipstabiliteit ${kr_fx}/kip_gelast.txt
  UIT "Kromme +c\n[^\n]*\nχ_LT +0\\.489 +Unity check +0\\.83[012]")
