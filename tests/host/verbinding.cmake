# The connection job on every shipped connection: the report as PDF, the drawing as PNG and DXF,
# and a verdict that passes.
set(kr_vb ${CMAKE_BINARY_DIR}/verbinding)
file(MAKE_DIRECTORY ${kr_vb})
# The extended end plate (100 kNm on 85.2 kNm) of the first example fails its checks and says so.
foreach(v kopplaat kopplaat_vlak console gelast stuik lipplaat hoekstaal eindplaat knoopplaat
          buis_t buis_k buis_x koker_t koker_k koker_x voetplaat knie tweeliggers)
  set(rc 0)
  set(oordeel "voldoet")
  if(v STREQUAL "kopplaat")
    set(rc 2)
    set(oordeel "voldoet niet")
  endif()
  kr_host_verwacht(host.verbinding.voorbeeld.${v} ${rc}
    CMD verbinding ${kr_ex}/verbinding_${v}.vrb --pdf ${kr_vb}/${v}.pdf --png ${kr_vb}/${v}.png --dxf ${kr_vb}/${v}.dxf
    PDF ${kr_vb}/${v}.pdf
    UIT "Oordeel: [^\n]*: ${oordeel}\n.*tekening [^\n]*\\.png\n.*tekening [^\n]*\\.dxf\n"
    LAATSTE "Blad @M@ van @M@")
endforeach()

# Errors fail a connection whatever its unity check, and the verdict counts them (the haunch's web
# welds 3 mm where 4.62 is needed, EN 1993-1-8 4.9(4), beside a governing u.c. below 1).
kr_host_verwacht(host.verbinding.oordeel.fouten 2
  CMD verbinding ${CMAKE_SOURCE_DIR}/tests/verificatie/invoer/vrb_137_console_awf.vrb --txt /dev/stdout
  UIT "Oordeel: maatgevende unity check 0\\.[0-9]+, met 1 fout \\(zie Fouten\\): voldoet niet\n")

# The bracing joint prints every member check its verdict takes and the forces of gusset and bar:
# the bar STRIP 80 x 10 S235 at 80 kN, 80 / (800 x 235 / 1.0) = 0.426 (EN 1993-1-1 6.2.3 (6.6)).
kr_host_verwacht(host.verbinding.knoopplaat.profielen 0
  CMD verbinding ${kr_ex}/verbinding_knoopplaat.vrb --txt /dev/stdout
  UIT "Krachten in de verbinding\nStaaf +N \\[kN\\] +V \\[kN\\] +M \\[kNm\\]\nKnoopplaat +0\\.0 +0\\.0 +0\\.0 *\nStaaf +80\\.0 +0\\.0 +0\\.0 +trek\n.*Toetsing van de profielen\n[^\n]*\nStaaf +STRIP80\\*10 [^\n]* (0\\.42[5-9]|0\\.43[0-5])\n")

# Bad input: the file and the field named, exit code 1.
kr_host_verwacht(host.verbinding.geentype 1 CMD verbinding ${kr_fx}/verbinding_geen_type.vrb
  UIT "verbinding_geen_type\\.vrb: \\[INFO\\] Type: ")
kr_host_verwacht(host.verbinding.geenbestand 1 CMD verbinding ${kr_fx}/bestaat_niet.vrb
  UIT "bestaat_niet\\.vrb: het bestand bestaat niet")
kr_host_verwacht(host.verbinding.profiel 1 CMD verbinding ${kr_fx}/verbinding_onbekend_profiel.vrb
  UIT "verbinding_onbekend_profiel\\.vrb: \\[PROFIELALGEMEEN-2\\] Profiel: \"IPE999\"")
kr_host_verwacht(host.verbinding.kracht 1 CMD verbinding ${kr_fx}/verbinding_kracht_onzin.vrb
  UIT "verbinding_kracht_onzin\\.vrb:[0-9]+: \\[KRACHTEN-2\\] My: ")
kr_host_verwacht(host.verbinding.zonderbouten 1 CMD verbinding ${kr_fx}/verbinding_zonder_bouten.vrb
  UIT "verbinding_zonder_bouten\\.vrb:0: \\[BOUTPLAAT-2\\]: ")
kr_host_verwacht(host.verbinding.optie 1 CMD verbinding ${kr_ex}/verbinding_kopplaat.vrb --onbekend
  UIT "onbekende optie[^\n]*--onbekend")
kr_host_verwacht(host.verbinding.krachten.kort 1 CMD verbinding ${kr_ex}/verbinding_kopplaat_vlak.vrb
  --krachten ${kr_fx}/verbinding_krachten_kort.kra UIT "verbinding_krachten_kort\\.kra: de kop telt 3 records van 740 bytes, maar na de kop houdt het bestand 740 bytes \\(1 records\\): de telling en de records verschillen")
kr_host_verwacht(host.verbinding.krachten.nan 1 CMD verbinding ${kr_ex}/verbinding_kopplaat_vlak.vrb
  --krachten ${kr_fx}/verbinding_krachten_nan.kra UIT "verbinding_krachten_nan\\.kra: record 2, staaf 2, MY: ")

# The design driver on a file with only members and forces: every check passes, and the written
# connection file gives the same verdict when read again.
kr_host_verwacht(host.verbinding.ontwerp 0 CMD verbinding ${kr_ex}/verbinding_ontwerp.vrb --ontwerp
  --pdf ${kr_vb}/ontwerp.pdf --png ${kr_vb}/ontwerp.png PDF ${kr_vb}/ontwerp.pdf
  UIT "ontwerp O1: de onderdelen zijn gedimensioneerd en voldoen aan alle toetsen \\(maatgevende unity check 0\\.703\\).*Oordeel: [^\n]*: voldoet\n")
# A design that cannot satisfy says so and never ends worse than the given parts. The extended end
# plate's example (given plate 1.173) has a design that satisfies: krasmaat 0.20, M22 8.8 in a plate
# 380 x 180 x 15, rows at 45, 190 and 335 mm from the compression point; the row at 335 by its plate
# T-stub mode 2 (alpha 5.51, l_eff 254.4: (0.5 x 254.4 x 15^2 x 235 + 35 x 349.1e3)/81.2 = 233.3 kN),
# the sum held to the column web in buckling (b_eff 233.4, omega 0.855, rho 0.932: 370.9 kN), so
# M_j,Rd = 233.3 x 0.335 + 137.8 x 0.190 = 104.3 kNm and 100/104.3 = 0.958; the report and the saved
# file are that design's, exit 0 (the beam web in tension is taken per row and group, no longer as a
# cap on the sum of every row). The base
# plate's designs stop at the base's moment resistance (above 1), the given plate satisfies (0.406):
# it stays (340 x 300 x 25), with its own verdict, exit 0. The member check of the design example at
# My = -450 kNm (1.465) fails every design: "voldoet niet", exit 2, at a figure the report shows.
kr_host_verwacht(host.verbinding.ontwerp.kopplaat 0 CMD verbinding ${kr_ex}/verbinding_kopplaat.vrb --ontwerp
  --pdf ${kr_vb}/ontwerp_kopplaat.pdf --opslaan ${kr_vb}/ontwerp_kopplaat.vrb PDF ${kr_vb}/ontwerp_kopplaat.pdf
  ALLES "Kolomlijf op plooien"
  UIT "ontwerp K1: met de ontwerpfactoren krasmaat 0\\.20, boutdiameter 1\\.50 en lasdikte 0\\.50 zijn de onderdelen gedimensioneerd en voldoen aan alle toetsen \\(maatgevende unity check 0\\.958\\)\n.*Oordeel: maatgevende unity check 0\\.958: voldoet\n")
kr_host_verwacht(host.verbinding.ontwerp.kopplaat.terug 0 CMD verbinding ${kr_vb}/ontwerp_kopplaat.vrb
  UIT "Oordeel: maatgevende unity check 0\\.958: voldoet\n")
set_tests_properties(host.verbinding.ontwerp.kopplaat PROPERTIES FIXTURES_SETUP verbinding_ontwerp_kopplaat)
set_tests_properties(host.verbinding.ontwerp.kopplaat.terug PROPERTIES FIXTURES_REQUIRED verbinding_ontwerp_kopplaat)
kr_host_verwacht(host.verbinding.ontwerp.voetplaat 0 CMD verbinding ${kr_ex}/verbinding_voetplaat.vrb --ontwerp
  --pdf ${kr_vb}/ontwerp_voetplaat.pdf PDF ${kr_vb}/ontwerp_voetplaat.pdf ALLES "Voetplaat +Rechter +340 +300 +25 "
  UIT "ontwerp V1: geen ontwerp [^\n]*stuit op melding 182: [^\n]*unity check [1-9][0-9]*\\.[0-9][0-9][0-9]\\); de gegeven onderdelen voldoen en blijven \\(maatgevende unity check 0\\.406\\)\n.*Oordeel: maatgevende unity check 0\\.406[^\n]*: voldoet\n")
kr_host_verwacht(host.verbinding.ontwerp.staaf 2 CMD verbinding ${kr_fx}/verbinding_ontwerp_my450.vrb --ontwerp
  UIT "ontwerp O1: geen ontwerp [^\n]*stuit op de toets van een staaf \\(unity check 1\\.465\\); het rapport toont dit ontwerp[^\n]*\n.*Oordeel: maatgevende unity check 1\\.465: voldoet niet\n")

# The design example at 150 kNm: no haunch is forced (the web panel, 0.9 x 235 x 3728 / sqrt 3 =
# 455 kN, carries 150 kNm over 0.9 x 400 mm) and a design over the factors' ranges satisfies, named
# with its factors (a hand design of M24 8.8 in an extended plate 25 thick satisfies at 0.923); at
# 220 kNm the panel asks 220e6 / 455e3 = 483 mm, the forced haunch of 160 mm gives it, but the
# unstiffened column web in compression stops every design: exit 2, the report keeps the file's
# (no) parts.
kr_host_verwacht(host.verbinding.ontwerp.factoren 0 CMD verbinding ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/vrb/naast/ontwerp_m150.vrb --ontwerp
  UIT "ontwerp O1: de onderdelen zijn gedimensioneerd met de ontwerpfactoren krasmaat [0-9.]+, boutdiameter [0-9.]+ en lasdikte [0-9.]+; maatgevende unity check 0\\.998, voldoet met 1 waarschuwing \\(zie Waarschuwingen\\)\n.*Oordeel: maatgevende unity check 0\\.998, met 1 waarschuwing [^\n]*: voldoet\n")
kr_host_verwacht(host.verbinding.ontwerp.geen.leeg 2 CMD verbinding ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/vrb/naast/ontwerp_m220.vrb --ontwerp
  UIT "ontwerp O1: geen ontwerp binnen [^\n]*\\(Kolomlijf op plooien\\) \\(unity check 1\\.371\\); het rapport toont dit ontwerp[^\n]*\n.*Oordeel: maatgevende unity check 1\\.371: voldoet niet\n")

# Bracing angles L70x70x7 S235 on a gusset with M16 8.8 (hand check): one bolt in the single lap
# joint has its bearing capped at 1.5 x 360 x 16 x 7 / 1.25 = 48.38 kN (3.6.1(10)), 50 kN gives
# 1.03, exit 2; two bolts with e2 25: the end bolt's bearing is above F_v,Rd 60.29 kN, so the group
# is 2 x 47.72 = 95.4 kN (3.7(1)), not the sum of the bearings.
kr_host_verwacht(host.verbinding.verband.een_bout 2 CMD verbinding ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/vrb/naast/blok_1_bout.vrb --txt /dev/stdout
  UIT "Stuik in de staaf +48\\.4 +Formule \\(3\\.6\\.1\\(10\\)\\) +(1\\.02[5-9]|1\\.03[0-5])\n.*Oordeel: maatgevende unity check 1\\.03[0-9]: voldoet niet\n")
kr_host_verwacht(host.verbinding.verband.boutengroep 2 CMD verbinding ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/vrb/naast/blok_e2_25.vrb --txt /dev/stdout
  UIT "Stuik in de staaf +95\\.4 +Art\\. 3\\.7\\(1\\)")

# The report of the saved file is the report of the design (the spanner clearance 43 mm of the
# file's factor 1.1 and the bolt-row check that follows, not 47 mm of the default 1.2).
add_test(NAME host.verbinding.ontwerp.terug COMMAND ${CMAKE_COMMAND}
  "-DEERST=$<TARGET_FILE:krcon-host>;verbinding;${kr_ex}/verbinding_ontwerp.vrb;--ontwerp;--opslaan;${kr_vb}/ontwerp_opgeslagen.vrb;--txt;${kr_vb}/ontwerp_1.txt"
  "-DDAN=$<TARGET_FILE:krcon-host>;verbinding;${kr_vb}/ontwerp_opgeslagen.vrb;--txt;${kr_vb}/ontwerp_2.txt" -DRC=0
  -DTXT1=${kr_vb}/ontwerp_1.txt -DTXT2=${kr_vb}/ontwerp_2.txt
  -P ${CMAKE_CURRENT_SOURCE_DIR}/host/terug.cmake)
set_tests_properties(host.verbinding.ontwerp.terug PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")

# The drawings of the examples read back with dxflib.
foreach(v kopplaat kopplaat_vlak console gelast stuik lipplaat hoekstaal eindplaat knoopplaat
          buis_t buis_k buis_x koker_t koker_k koker_x voetplaat knie tweeliggers)
  set_tests_properties(host.verbinding.voorbeeld.${v} PROPERTIES FIXTURES_SETUP verbinding_voorbeelden)
endforeach()
add_test(NAME host.verbinding.dxf COMMAND test_krstl --gtest_filter=VrbTekeningTest.HostDrawingsReadBack)
set_tests_properties(host.verbinding.dxf PROPERTIES FIXTURES_REQUIRED verbinding_voorbeelden
  ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR};KRVRB_HOST_DXF_MAP=${kr_vb}")

# The flush end plate of verbinding_kopplaat_vlak.vrb by hand to EN 1993-1-8 6.2 and 6.3 (T-stubs
# by the standard method of Table 6.2). HE 300 A column S235 (tw 8.5, tf 14, r 27, Avc 3725,
# dc 208), IPE 400 beam (tw 8.6, tf 13.5), plate 440 x 220 x 20 reaching 20 beyond both flanges,
# M20 8.8 at gauge 120 in rows 90 and 350 above the plate bottom: Ft,Rd = 0.9 x 800 x 245 / 1.25 =
# 141.1 kN, 282.2 kN a row; lever arms to the bottom flange's centre (20 + 6.75): 323.25 and 63.25.
# - Column flange (Table 6.4): m = (120 - 8.5)/2 - 0.8 x 27 = 34.15, e = 90, emin = (220 - 120)/2 =
#   50, n = min(50, 1.25 m) = 42.69; a row alone: 2 pi m = 214.6, 4 m + 1.25 e = 249.1. Mode 1
#   4 x 0.25 x 214.6 x 14^2 x 235 / 34.15 = 289.4 kN, mode 2 (2 x 0.25 x 249.1 x 196 x 235 + 42.69 x
#   282.24) / 76.84 = 231.5 kN, mode 3 282.2 kN: 231.5 kN. Both rows as a group (p 260): 2 (2 m +
#   0.625 e + p/2) = 509.1, mode 2 (0.5 x 509.1 x 196 x 235 + 42.69 x 564.48) / 76.84 = 466.2 kN.
# - End plate, the row below the tension flange (Table 6.6): m = (120 - 8.6)/2 - 0.8 x 5 sqrt 2 =
#   50.04, m2 = 406.5 - 350 - 0.8 x 8 sqrt 2 = 47.45, e = 50: lambda1 = 0.500, lambda2 = 0.474,
#   alpha = 5.71 (Figure 6.11), alpha m = 285.9 below 2 pi m = 314.4. Mode 1 4 x 0.25 x 285.9 x
#   20^2 x 235 / 50.04 = 537.0 kN, mode 2 (2 x 0.25 x 285.9 x 400 x 235 + 50 x 282.24) / 100.04 =
#   275.4 kN: 275.4 kN; beam web in tension 285.9 x 8.6 x 235 = 577.7 kN. The row by the
#   compression flange is an other end row (no alpha): 4 m + 1.25 e = 262.7 below 2 pi m, mode 2
#   (2 x 0.25 x 262.7 x 400 x 235 + 50 x 282.24) / 100.04 = 264.5 kN.
# - Compression: column web (6.11) beff = 13.5 + 2 x 8 sqrt 2 + 5 (14 + 27) + s_p 2 x 20 (the plate
#   20 beyond the flange) = 281.1, omega = 1 / sqrt(1 + 1.3 (281.1 x 8.5 / 3725)^2) = 0.807,
#   Fc,wc = 453.3 kN; buckling lambda_p = 0.932 sqrt(281.1 x 208 x 235 / (210000 x 8.5^2)) = 0.887,
#   rho = 0.873: 395.8 kN; the web panel 0.9 x
#   235 x 3725 / sqrt 3 = 454.9 kN, the beam flange 1307e3 x 235 / 386.5 = 794.7 kN.
# - Top row 231.5 kN (column flange, mode 2), bottom row 395.8 - 231.5 = 164.3 kN (column web
#   buckling); Mj,Rd = 231.46 x 323.25 + 164.33 x 63.25 = 85.2 kNm, so M_j,Ed 60 kNm gives 0.70.
# - Sj,ini (Table 6.11, both rows): k3 = 0.7 x 214.6 x 8.5 / 208 = 6.14, k4 = 0.9 x 214.6 x 14^3 /
#   34.15^3 = 13.31; k5 = 0.9 l tp^3 / m^3 with the smallest l of the row alone or in the group:
#   top row p/2 + alpha m - (2 m + 0.625 e) = 284.5, 16.35; bottom row 2 m + 0.625 e + p/2 = 261.3,
#   15.01; k10 = 1.6 x 245 / (13/2 + 14 + 20 + 16/2) = 8.08; keff 2.364 and 2.334, z_eq = 281.2,
#   k_eq = 3.243; k1 = 0.38 x 3725 / 281.2 = 5.03, k2 = 0.7 x 281.1 x 8.5 / 208 = 8.04: Sj,ini =
#   210000 x 281.2^2 / (1/5.03 + 1/8.04 + 1/3.243) = 26.29e9 Nmm/rad = 26290 kNm/rad (the report's
#   line at M = Mj,Rd / 1.5; the library takes Avc as 3728, so 26100 to 26399 is accepted).
# - The web panel under the one beam's moment (5.3(3), no column shear): z of Fig. 6.15, midway
#   between the two rows in tension, (323.25 + 63.25) / 2 = 193.25 mm, V_wp,Ed = 60 / 0.19325 =
#   310.5 kN against 455.2 kN (Avc 3728): 0.68 (a row of the verification table).
# (A sheet's frame may stand between two rows of the bolt-row table only with the table's head
# again below it.)
kr_host_verwacht(host.verbinding.vlak.handberekening 0 CMD verbinding ${kr_ex}/verbinding_kopplaat_vlak.vrb --txt /dev/stdout
  UIT "T-stukken van de kolomflens[^\n]*\n[^\n]*\n2 +260 +34\\.2 +90\\.0 +42\\.7 +249 +Tabel 6\\.2, bezwijkvorm +231\\.5[^\n]*\n(  [^\n]*\n)*1 [^\n]*231\\.5[^\n]*\n(  [^\n]*\n)*2-1 +509 [^\n]*466\\.2.*T-stukken van de kopplaat[^\n]*\n[^\n]*\n2 +260 +50\\.0 +50\\.0 +50\\.0 +263 +Tabel 6\\.2, bezwijkvorm +264\\.5[^\n]*\n(  [^\n]*\n)*1 +260 +50\\.0 +50\\.0 +50\\.0 +47\\.4 +5\\.71 +286 +Tabel 6\\.2, bezwijkvorm +275\\.4.*Rij 1 [^\n]*/ 577\\.7.*Boutrijkrachten.*\n2 +231\\.5 +164\\.[234] +63 [^\n]*\n(([^\n]*\n)*Rij +F_herv[^\n]*\n)?1 +231\\.5 +231\\.5 +323 +74\\.8[^\n]*\nSom +395\\.[789] +M_j,Rd +85\\.2.*\n1\\.50 +56\\.8 +281 +26[1-3][0-9][0-9] .*art\\. 6\\.2\\.7\\.1: [^\n]*M_j,Ed = -60\\.0 kNm +85\\.2 kNm +0\\.70.*art\\. 6\\.2\\.6\\.1: [^\n]*z_wp = 193 mm, V_wp,Ed = -310\\.[45] kN +455\\.2 kN +0\\.68")

# The extended end plate's report shows Mj,Rd, the stiffness, the bolt-row forces, the components
# with their articles and the governing unity check (100 / 85.2 = 1.17: the connection fails).
kr_host_verwacht(host.verbinding.kopplaat.rapport 2 CMD verbinding ${kr_ex}/verbinding_kopplaat.vrb --pdf ${kr_vb}/kopplaat_rapport.pdf
  PDF ${kr_vb}/kopplaat_rapport.pdf
  ALLES "Bezwijkkrachten van de componenten.*art\\. 6\\.2\\.6\\.7.*T-stukken van de kolomflens.*Tabel 6\\.2.*Boutrijkrachten.*M_j,Rd +85\\.2.*Rotatiestijfheid van de verbinding.*S_j.*art\\. 6\\.2\\.7\\.1: [^\n]*85\\.2 kNm +1\\.17"
  UIT "Oordeel: maatgevende unity check 1\\.17[0-9][^\n]*: voldoet niet\n")

# The web cleats' drawing on paper lists the pair of cleats (kind text "Hoekstalen", the H80/80/8
# section and its length, 2 of them) beside the bolts, under headings that stand whole.
kr_host_verwacht(host.verbinding.hoekstaal.onderdelen 0 CMD verbinding ${kr_ex}/verbinding_hoekstaal.vrb
  --tekening ${kr_vb}/hoekstaal_tekening.pdf PDF ${kr_vb}/hoekstaal_tekening.pdf
  ALLES "Onderdeel +Afmetingen +Aantal +Omschrijving.*Hoekstalen +H80/80/8 l=[0-9]+ +2\n")

# The force exchange file: three combinations of the flush end plate, M_Ed 60, 75 and 30 kNm
# against Mj,Rd 85.2 kNm (above): 0.704, 0.880 and 0.352; the second governs.
kr_host_verwacht(host.verbinding.krachten 0 CMD verbinding ${kr_ex}/verbinding_kopplaat_vlak.vrb
  --krachten ${kr_ex}/verbinding_krachten.kra --txt /dev/stdout
  UIT "krachtenbestand [^\n]*: 3 combinaties\ncombinatie 1 \\(knoop 12, situatie 1\\): maatgevende unity check 0\\.70[34]\ncombinatie 2 [^\n]* 0\\.88[01]\ncombinatie 3 [^\n]* 0\\.35[23]\n.*maatgevend: combinatie 2 \\(knoop 12, situatie 1\\)\nOordeel: maatgevende unity check 0\\.88[01][^\n]*\n.*-75\\.0 kNm +85\\.2 kNm +0\\.88")

# The adjustment loop on the haunched end plate with welds too small: the report asks for 5.76 mm
# at the lower column stiffener's flange and 4.24 mm at the beam stiffener's web; each round
# raises one throat to the next whole millimetre, then the connection satisfies with its two
# warnings (said as the verdict says them, not "every check passes"); the adjusted file written
# back gives the same verdict.
kr_host_verwacht(host.verbinding.aanpassen 0 CMD verbinding ${kr_fx}/verbinding_console_lassen.vrb --aanpassen
  UIT "aanpassing 1: [^\n]*5\\.00 gewijzigd in 6\\.00\naanpassing 2: [^\n]*4\\.00 gewijzigd in 5\\.00\naanpassen: na 2 aanpassingen voldoet de verbinding \\(maatgevende unity check 0\\.439\\), met 2 waarschuwingen \\(zie Waarschuwingen\\)\n.*Oordeel: [^\n]*: voldoet\n")
kr_host_verwacht(host.verbinding.zonderaanpassen 2 CMD verbinding ${kr_fx}/verbinding_console_lassen.vrb
  UIT "met fouten\nOordeel: [^\n]*: voldoet niet\n")
add_test(NAME host.verbinding.aanpassen.terug COMMAND ${CMAKE_COMMAND}
  "-DEERST=$<TARGET_FILE:krcon-host>;verbinding;${kr_fx}/verbinding_console_lassen.vrb;--aanpassen;--opslaan;${kr_vb}/aangepast.vrb;--txt;${kr_vb}/aangepast_1.txt"
  "-DDAN=$<TARGET_FILE:krcon-host>;verbinding;${kr_vb}/aangepast.vrb;--txt;${kr_vb}/aangepast_2.txt" -DRC=0
  -DTXT1=${kr_vb}/aangepast_1.txt -DTXT2=${kr_vb}/aangepast_2.txt
  -P ${CMAKE_CURRENT_SOURCE_DIR}/host/terug.cmake)
set_tests_properties(host.verbinding.aanpassen.terug PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")

# The welded joint's stiffness class and its printed word agree (EN 1993-1-8 5.2.2.5): IPE 300
# beam, I = 8356e4 mm^4 (published table), L = 6000: E I / L = 210000 x 8.356e7 / 6000 = 2924.6
# kNm; S_j,ini = 35324 kNm/rad (the report's line at M = Mj,Rd / 1.5) is 12.1 E I / L, above 8 in
# the braced frame: rigid, "star" (class 3), not "scharnierend".
kr_host_verwacht(host.verbinding.gelast.stijfheidsklasse 0 CMD verbinding ${kr_ex}/verbinding_gelast.vrb --txt /dev/stdout
  UIT "1\\.50 +72\\.2 +289 +35324 .*Stijfheidsklassificatie.*Klasse\nRechter ligger +1 [^\n]* star\n")

# The T joint of circular sections with the chord in compression (-150 kN, printed "druk"),
# S235: A0 = pi 160.3 x 8 = 4028.78, n = 150000 / 4028.78 / 235 = 0.1584, kp = 1 - 0.3 n (1 + n)
# = 0.9449; chord face gamma^0.2 kp fy0 t0^2 (2.8 + 14.2 beta^2) = 1.60103 x 0.9449 x 235 x 64 x
# 6.76209 = 153.9 kN (162.8 kN with kp = 1); the chord end takes formula (6.10), compression.
kr_host_verwacht(host.verbinding.buis_t.druk 0 CMD verbinding ${kr_ex}/verbinding_buis_t.vrb --txt /dev/stdout
  UIT "Randstaaf +-150\\.0 +druk.*Spanningsverhouding n in de randstaaf +0\\.16\n.*Randstaaf +946\\.8 [^\n]*Formule \\(6\\.10\\)[^\n]*\nWandstaaf +153\\.9 ")
# The adjustment of the design example without its design: the end plate of kind 0 raised to 380
# mm is saved with its dimensions, and the saved file reads back to the same report and verdict.
add_test(NAME host.verbinding.aanpassen.plaat.terug COMMAND ${CMAKE_COMMAND}
  "-DEERST=$<TARGET_FILE:krcon-host>;verbinding;${kr_ex}/verbinding_ontwerp.vrb;--aanpassen;--opslaan;${kr_vb}/plaat_aangepast.vrb;--txt;${kr_vb}/plaat_1.txt"
  "-DDAN=$<TARGET_FILE:krcon-host>;verbinding;${kr_vb}/plaat_aangepast.vrb;--txt;${kr_vb}/plaat_2.txt" -DRC=2
  -DTXT1=${kr_vb}/plaat_1.txt -DTXT2=${kr_vb}/plaat_2.txt
  -P ${CMAKE_CURRENT_SOURCE_DIR}/host/terug.cmake)
set_tests_properties(host.verbinding.aanpassen.plaat.terug PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
# Web cleats without cleats, bolts or forces are refused by the section they lack; they never
# reach the thickness check of 0/0 that once answered "voldoet".
kr_host_verwacht(host.verbinding.webhoeken.leeg 1 CMD verbinding ${kr_fx}/verbinding_webhoeken_leeg.vrb
  UIT "verbinding_webhoeken_leeg\\.vrb:0: \\[KRACHTEN-2\\]: deze sectie ontbreekt" NIET ": voldoet\n")
# The adjustment says what still fails in the verdict's terms: the extended end plate has no
# message to adjust, and its governing check 100 / 85.2 = 1.17 (above) still fails.
kr_host_verwacht(host.verbinding.aanpassen.uc 2 CMD verbinding ${kr_ex}/verbinding_kopplaat.vrb --aanpassen
  UIT "aanpassen: na 0 aanpassingen meldt de berekening geen aan te passen fout meer, maar de verbinding voldoet niet: maatgevende unity check 1\\.17[0-9]\n.*Oordeel: maatgevende unity check 1\\.17[0-9][^\n]*: voldoet niet\n"
  NIET "voldoen alle toetsen")
# The DXF title block fills what the file leaves empty: the part (the connection's name), the units
# and the date in the frame's form; the file's project stays.
add_test(NAME host.verbinding.titelblok COMMAND ${CMAKE_COMMAND} -E cat ${kr_vb}/kopplaat.dxf)
set_tests_properties(host.verbinding.titelblok PROPERTIES DEPENDS host.verbinding.voorbeeld.kopplaat
  PASS_REGULAR_EXPRESSION "Project: Hal Noord.*Onderdeel: K1.*Eenheden: mm, kN, kNm.*Datum: [0-9][0-9]-[0-9][0-9]-[0-9][0-9][0-9][0-9]")
# The drawing on a sheet carries the report frame as its title block.
kr_host_verwacht(host.verbinding.tekening.kader 2
  CMD verbinding ${kr_ex}/verbinding_kopplaat.vrb --tekening ${kr_vb}/kopplaat_tekening.pdf
  PDF ${kr_vb}/kopplaat_tekening.pdf
  EERSTE "K1 +Invoer: verbinding_kopplaat\\.vrb\nProject: Hal Noord +Projectnummer: 2024-017.*Onderdelenlijst")
# A tube joint's drawing carries its parts list: the chord and the braces with their lengths.
add_test(NAME host.verbinding.buis_k.onderdelen COMMAND ${CMAKE_COMMAND} -E cat ${kr_vb}/buis_k.dxf)
set_tests_properties(host.verbinding.buis_k.onderdelen PROPERTIES DEPENDS host.verbinding.voorbeeld.buis_k
  PASS_REGULAR_EXPRESSION "Randstaaf.*B168\\.3/8HF.*l=3000.*Wandstaaf.*B88\\.9/5HF.*l=2000")
# The base plate's bending line is per unit of width: plate 25 mm in S235, m_Rd = 25^2 x 235 / 4
# = 36.7 kNm/m (plastic).
kr_host_verwacht(host.verbinding.voetplaat.plaatbuiging 0
  CMD verbinding ${kr_ex}/verbinding_voetplaat.vrb --txt /dev/stdout
  UIT "kolomvoetplaat +m_Ed = [0-9]+\\.[0-9] kNm/m +36\\.7 +0\\.[0-9][0-9][0-9]\n")
# The base plate's resistance of EN 1993-1-8 6.2.8 as a check line, the column's normal force taken
# as the file gives it (compression negative): N -600 kN with 25 kNm, both sides in compression
# (Table 6.7): M_j,Rd = 816.3 x 0.185 / (92.5/41.67 + 1) = 46.9 kNm; N -1200 kN alone: N_j,Rd =
# 24.66 x 54,743 = 1350.0 kN with its friction 0.2 x 1200; N +150 kN alone: the anchors' T-stubs 2 x
# 119.95 kN and no friction.
kr_host_verwacht(host.verbinding.voetplaat.tabel67 0
  CMD verbinding ${CMAKE_CURRENT_SOURCE_DIR}/krstl/verbinding_voetplaat_nm.vrb --txt /dev/stdout
  UIT "Geval van tabel 6\\.7: druk aan de bovenzijde en de onderzijde\n.*Momentweerstand van de voet M_j,Rd = 46\\.9 kNm.*tabel 6\\.7 +M_Ed = 25\\.0 kNm +46\\.9 +(0\\.52[5-9]|0\\.53[0-5])\n")
kr_host_verwacht(host.verbinding.voetplaat.druk 0
  CMD verbinding ${CMAKE_CURRENT_SOURCE_DIR}/krstl/verbinding_voetplaat_druk.vrb --txt /dev/stdout
  UIT "h = 98 mm, b = 80 mm\n.*Wrijvingsweerstand F_f,Rd = 240\\.0 kN.*normaalkracht +N_Ed = 1200\\.0 kN +1350\\.[01] +(0\\.88[5-9]|0\\.89[0-5])\n")
kr_host_verwacht(host.verbinding.voetplaat.trek 0
  CMD verbinding ${CMAKE_CURRENT_SOURCE_DIR}/krstl/verbinding_voetplaat_trek.vrb --txt /dev/stdout
  UIT "Onderzijde: F_T,Rd = min\\(F_t,pl,Rd = 120\\.0; F_t,wc,Rd = 423\\.0\\) = 120\\.0 kN.*Wrijvingsweerstand F_f,Rd = 0\\.0 kN.*normaalkracht +N_Ed = 150\\.0 kN +239\\.9 +0\\.63\n")

# A tube joint's messages stand in their five columns: the overlap of the KT joint's braces,
# 6.8 % against the least 25 % of the range of validity, under "Min." and "Waarde" apart. Below
# 25 % the resistances of Table 7.8 do not hold (EN 1993-1-8 7.1.2(6)): the joint is not checked.
kr_host_verwacht(host.verbinding.buis.waarschuwingen 3 CMD verbinding ${CMAKE_CURRENT_SOURCE_DIR}/krstl/verbinding_koker_kt.vrb --txt /dev/stdout
  UIT "Fouten\nOnderdeel +Melding +Min\\. +Waarde +Max\\.\nWandstaaf 2 +25\\.0 +6\\.8\n +De overlapping van de wandstaven is te klein\\.\n.*Oordeel: niet getoetst")

# The default echo of a connection without anchors lists no anchor keys (the end plate's bolt
# section is read with them); a base plate keeps them.
kr_host_verwacht(host.verbinding.standaard.zonder_ankers 0 CMD verbinding ${kr_ex}/verbinding_kopplaat_vlak.vrb --txt /dev/stdout
  UIT "\\[BOUTPLAAT-2\\] MilieuKorrosief = 0 \\(standaardwaarde\\)"
  NIET "\\[BOUTPLAAT-2\\] (TypeAnker|Lengte2|Buigstraal|Ast|FactorK|pLoodrecht|Aanhechtingsfactor|Vergrotingsfactor|VormAnkerplaat|AfmetingAnkerplaat|DikteAnkerplaat|SplijtingRandafstand|MinimalePoerhoogte|ToestandBetonpoer|Factor_k8) =")
kr_host_verwacht(host.verbinding.standaard.ankers 0 CMD verbinding ${kr_ex}/verbinding_voetplaat.vrb --txt /dev/stdout
  UIT "\\[BOUTPLAAT-2\\] Aanhechtingsfactor = 2 \\(standaardwaarde\\)")

# The KT joint of circular sections (verbinding_buis_kt.vrb, S355, gamma_M5 1.0): the chord ends'
# normal forces less the braces' components give n_p = 0, kp = 1; beta = (114.3 + 114.3 + 88.9) /
# (3 x 219.1) = 0.4830. Forces + - -: brace 2's force joins brace 3's in the K rule of EN 1993-1-8
# Table 7.6 (K joint of Table 7.2 with d_m = (d1 + d2 + d3) / 3: gap 24.3, kg 1.976, N1,Rd 667.5
# kN): (200 sin 45 + 60 sin 90) / (667.5 sin 135) = 0.427 on brace 2, which governs; brace 1, the
# other sense, N2 sin 135 <= N1,Rd sin 135: 200 / 667.5 = 0.30, below its K rule of Table 7.2 with
# brace 3, the compressed brace, as brace 1 of the table: N2,Rd = (sin 90 / sin 135) N1,Rd = 416.7 /
# 0.7071 = 589.3 kN (d1/d0 = 88.9 / 219.1, not its own 114.3 / 219.1), 200 / 589.3 = 0.339. No clause asks brace
# 2 as an X joint on top: its sub-node is named a KT joint and keeps its punching shear of Table
# 7.2 only, 355 / sqrt 3 x 10 x pi x 114.3 (1 + sin 45) / (2 sin^2 45) = 1256.4 kN, 200 / 1256.4 =
# 0.16. Brace 3 keeps its X check with its own beta d3/d0 = 88.9 / 219.1 = 0.4058 (Table 7.2 X:
# 355 x 10^2 x 5.2 / (1 - 0.81 x 0.4058) = 275.0 kN, 60 / 275.0 = 0.218) and its K check (416.6 kN, 0.14),
# the latter without the line that names an X sub-node; each resistance shows its unity check.
kr_host_verwacht(host.verbinding.buis_kt.tabel76 0 CMD verbinding ${kr_fx}/verbinding_buis_kt.vrb --txt /dev/stdout
  UIT "Subknoop 2\nKnooptype +KT-knoop buisprofielen\n.*Wandstaaf 1 +589\\.3 +Bezwijken flensvlak randstaaf +Tabel 7\\.2 +0\\.339\n +1256\\.4 +Pons van de randstaafwand +Tabel 7\\.2 +0\\.159\n +667\\.5 +Flensvlak randstaaf, KT-knoop +Tabel 7\\.6 +0\\.300\n.*Wandstaaf 2 +667\\.5 +Flensvlak randstaaf, KT-knoop +Tabel 7\\.6 +0\\.427\n +1256\\.4 +Pons van de randstaafwand +Tabel 7\\.2 +0\\.159\nWandstaaf 3 +27(4\\.9|5\\.0) +Bezwijken flensvlak randstaaf +Tabel 7\\.2 als X-knoop +0\\.218\n +\\(KT-knoop, subknoop 3\\)\n +416\\.[67] +Bezwijken flensvlak randstaaf +Tabel 7\\.2 +0\\.144\n +572\\.4 +Pons van de randstaafwand +Tabel 7\\.2 +0\\.105\n.*Oordeel: maatgevende unity check 0\\.427: voldoet\n")

# Every sheet that holds rows of a bolt-row force table or of a T-stub table holds the table's
# head: rows that run on to a new sheet take it along (the table whole when it is short).
set(kr_koppen "(^|\n) *([0-9]+ +[0-9]+\\.[0-9] +[0-9]+\\.[0-9] +-?[0-9]+ +-?[0-9]+\\.[0-9] |Som +[0-9]+\\.[0-9] +M_j,Rd)=>Rij +F_herv")
string(APPEND kr_koppen "@@(^|\n) *[0-9]+ +[0-9]+ +[0-9]+\\.[0-9] +[0-9]+\\.[0-9] +[0-9]+\\.[0-9] =>Rij +p +m +e +n_eff")
foreach(v kopplaat kopplaat_vlak stuik console)
  set(rc 0)
  if(v STREQUAL "kopplaat")
    set(rc 2)
  endif()
  kr_host_verwacht(host.verbinding.koppen.${v} ${rc} CMD verbinding ${kr_ex}/verbinding_${v}.vrb --pdf ${kr_vb}/${v}_koppen.pdf
    PDF ${kr_vb}/${v}_koppen.pdf KOPPEN "${kr_koppen}")
endforeach()

# Every check of a shear connection the report prints counts in its verdict. The fin plate of
# verbinding_lipplaat_las.vrb (160 x 10, double fillet a 7 on the column, V 155 kN, 2 x 2 M20 at
# (+-30, +-40) about their centroid 80 mm from the column face): by EN 1993-1-8 4.5.3.2 with
# l_eff = 160 - 2 x 7 = 146 and the lever 80 mm: tau_par 75.8, sigma_perp = tau_perp 176.3 N/mm2,
# sigma_eq 376.2 > f_u / (beta_w gamma_M2) = 360 / (0.8 x 1.25) = 360: u.c. 1.045. The bolts take
# V z = 12.4 kNm as well (3.7, I = 4 (30^2 + 40^2) = 10000 mm2): the bolt at the beam end
# F = sqrt(49.6^2 + (38.75 + 37.2)^2) = 90.7 kN; in the IPE 400 web (t 8.6) it bears along the beam
# towards the beam end 50 - 5 = 45 mm off: 2.5 x 45/66 x 360 x 20 x 8.6 / 1.25 = 84.4 kN (Table
# 3.4), below its 100.9 across: 90.7 / 84.4 = 1.074 governs; the joint does not satisfy.
kr_host_verwacht(host.verbinding.lipplaat.las_telt 2 CMD verbinding ${kr_fx}/verbinding_lipplaat_las.vrb --txt /dev/stdout
  UIT "4\\.6 +Stuik van het liggerlijf +155\\.0 +90\\.7 +84\\.4 +(1\\.06[5-9]|1\\.07[0-5])\n.*4\\.28 +Lassen van lijfplaat +(1\\.04[5-9]|1\\.05[0-5])\n.*Oordeel: maatgevende unity check 1\\.07[45]: voldoet niet\n")

# A brace moment of a CHS X joint is checked, not dropped (verbinding_buis_x_moment.vrb: chord
# 168.3 x 8, braces 88.9 x 5 at 90 degrees, S235, N -60 kN, M_ip 5 kNm): EN 1993-1-8 Table 7.2
# N1,Rd 129.2 kN; Table 7.5 M_ip,1,Rd = min(chord face 10.50, punching fy0 t0 d1^2 / sqrt 3
# (1 + 3 sin) / (4 sin^2) 8.58) = 8.58 kNm; (7.3) 60 / 129.2 + (5 / 8.58)^2 = 0.465 + 0.340 = 0.804.
kr_host_verwacht(host.verbinding.buis_x.moment 0 CMD verbinding ${kr_fx}/verbinding_buis_x_moment.vrb --txt /dev/stdout
  UIT "Wandstaaf +129\\.2 +Bezwijken flensvlak randstaaf +Tabel 7\\.2 +0\\.46[45]\n.*In het vlak M_ip +5\\.00 +10\\.50 +Bezwijken flensvlak randstaaf +Tabel 7\\.5\n +8\\.58 +Pons van de randstaafwand +Tabel 7\\.5\n\\(7\\.3\\)[^\n]* = 0\\.465 \\+ 0\\.340 \\+ 0\\.000 +0\\.80[34]\n.*Oordeel: maatgevende unity check 0\\.80[34]: voldoet\n")
# A force the joint of hollow sections does not check is refused by its line: the moment of a K
# joint's brace, and of the brace of an X joint on a rectangular chord.
kr_host_verwacht(host.verbinding.buis_k.moment_geweigerd 1 CMD verbinding ${kr_fx}/verbinding_buis_k_moment.vrb
  UIT "verbinding_buis_k_moment\\.vrb:35: \\[KRACHTEN-2\\] My: een knoop van buisprofielen toetst de normaalkrachten")
kr_host_verwacht(host.verbinding.koker_x.moment_geweigerd 1 CMD verbinding ${kr_fx}/verbinding_koker_x_moment.vrb
  UIT "verbinding_koker_x_moment\\.vrb:29: \\[KRACHTEN-2\\] My: een knoop van buisprofielen")

# A strength beside the grade of the block or the grout must be the grade's (C20/25: f_ck 20,
# EN 1992-1-1 Table 3.1): the calculation takes the grade, so a different strength is refused.
kr_host_verwacht(host.verbinding.voetplaat.sterkte_naast_kwaliteit 1 CMD verbinding ${kr_fx}/verbinding_voetplaat_sterkte.vrb
  UIT "verbinding_voetplaat_sterkte\\.vrb:18: \\[POERGEGEVENS\\] BetonSterkte: 30 N/mm² wijkt af van de sterkte die BetonKwaliteit=C20/25 geeft \\(20 N/mm²\\)"
  NIET "Oordeel: ")

# A beam's N is positive when the beam pushes on the column, in the connection and in the member
# check alike: IPE 300 with N +60 kN is checked in compression, 60 / (5381 x 235 / 1.0) = 0.047.
kr_host_verwacht(host.verbinding.ligger_n_druk 0 CMD verbinding ${kr_fx}/verbinding_eindplaat_druk.vrb --txt /dev/stdout
  UIT "Rechter ligger +IPE300 +Eurocode 3[^\n]*Art\\. 6\\.2\\.4: druk +Formule +(0\\.04[5-9]|0\\.05[0-5])\n"
  NIET "Art\\. 6\\.2\\.3: trek")

# Every documented bolt kind computes or is refused with its reason. Preloaded M20 10.9, mu 0.5,
# two bolts slip-resistant at the ultimate limit state (category C): F_s,Rd = 0.5 x 0.7 x 1000 x
# 245 / 1.25 = 68.6 kN a bolt (EN 1993-1-8 3.9.1 (3.6), (3.7)), 80 / 137.2 = 0.583 (issue 135); in
# category C the strip's net section (80 - 22) x 10 x 235 = 136.3 kN (EN 1993-1-1 (6.8)) governs: 0.587.
# Fitted M16 8.8 in their own hole d + 1 = 17, sheared through the shank: 0.6 x 800 x 201.1 / 1.25
# = 77.2 kN (Table 3.4); B_p,Rd with d_m = (24 + 26.75) / 2 (ISO 4014/4032 e_min): 0.6 pi 25.38 x 10
# x 360 / 1.25 = 137.8 kN, 165.3 in the column flange (t 12); the shear of the beam web governs as
# with normal bolts, 0.415.
kr_host_verwacht(host.verbinding.bout.voorgespannen 0 CMD verbinding ${kr_fx}/verbinding_voorspanbout.vrb --txt /dev/stdout
  UIT "Netto doorsnede van de strip +136\\.3 +Formule \\(6\\.8\\) +(0\\.58[5-9]|0\\.59[0-5])\n.*Glijden van de voorgespannen bouten +137\\.2 +Formule \\(3\\.6\\)\n.*Oordeel: maatgevende unity check 0\\.587: voldoet\n")
kr_host_verwacht(host.verbinding.bout.pasbout 0 CMD verbinding ${kr_fx}/verbinding_pasbout.vrb --txt /dev/stdout
  UIT "\n16 +17 [^\n]*\n.*\n2 +90\\.4 +137\\.8 +90\\.4 +77\\.2 +Nee +0\\.78 [^\n]*\n.*Afschuiving en trek van de kolombouten +80\\.0 +20\\.0 +77\\.2 +(0\\.25[5-9]|0\\.26[0-5])\n.*Oordeel: maatgevende unity check 0\\.415: voldoet\n")
# file of tests/fixtures/host/bouten | the refusal (each by its line, or naming the bolts and the
# list of the data file they lack; no report)
set(kr_bouten
  "voorspan_m14.vrb|voorspan_m14\\.vrb: \\[BOUTPLAAT-2\\] db: M14 staat niet in sectie \\[VOORSPANBOUTEN\\]"
  "voorspan_zonder_mu.vrb|voorspan_zonder_mu\\.vrb:36: \\[BOUTPLAAT-2\\] BoutSoort: geef de wrijvingscoëfficiënt Mu"
  "voorspan_kwaliteit.vrb|voorspan_kwaliteit\\.vrb:35: \\[BOUTPLAAT-2\\] BoutKwal: een voorgespannen bout heeft kwaliteit 8\\.8 of 10\\.9"
  "voorspan_kopplaat.vrb|voorspan_kopplaat\\.vrb:52: \\[BOUTPLAAT-2\\] BoutSoort: voorgespannen bouten worden glijvast"
  "anker_kopplaat.vrb|anker_kopplaat\\.vrb:52: \\[BOUTPLAAT-2\\] BoutSoort: een anker \\(BoutSoort 3\\) hoort in een voetplaat"
  "voetplaat_bout.vrb|voetplaat_bout\\.vrb:55: \\[BOUTPLAAT-2\\] BoutSoort: een voetplaat is met ankers aan de poer bevestigd"
  "injectie.vrb|injectie\\.vrb:52: \\[BOUTPLAAT-2\\] BoutSoort: injectiebouten [^\n]*worden niet getoetst"
  "blind.vrb|blind\\.vrb: \\[BOUTPLAAT-2\\] db: M16 staat niet in sectie \\[HOLLO-BOLT BOUTEN\\][^\n]*de weerstanden van de maker"
  "mu_normaal.vrb|mu_normaal\\.vrb:53: \\[BOUTPLAAT-2\\] Mu: alleen voorgespannen bouten"
  "pasbout_draad.vrb|pasbout_draad\\.vrb:55: \\[BOUTGEGEVENS-2\\] PlaatsAfschuifvlak: een pasbout wordt op zijn schacht afgeschoven"
  # A weak-axis force no part of these connections checks; a plate's fyd that is no grade.
  "eindplaat_dy.vrb|eindplaat_dy\\.vrb:61: \\[KRACHTEN-2\\] Dy: de verbinding toetst de krachten in haar vlak"
  "voetplaat_mz.vrb|voetplaat_mz\\.vrb:64: \\[KRACHTEN-2\\] Mz: de verbinding toetst de krachten in haar vlak"
  "hoekstaal_fyd188.vrb|hoekstaal_fyd188\\.vrb:47: \\[HOEKSTAAL-2\\] fyd: \"188\" is geen staalsoort"
)
foreach(rij IN LISTS kr_bouten)
  string(REGEX MATCH "^([^|]*)\\|(.*)$" _ "${rij}")
  kr_host_verwacht(host.verbinding.bout.${CMAKE_MATCH_1} 1 CMD verbinding ${kr_fx}/bouten/${CMAKE_MATCH_1} FOUT "${CMAKE_MATCH_2}"
    NIET "Oordeel: ")
endforeach()
# A column turned about its weak axis (a fin plate on the web of an HE 240 B) is refused by its own
# key and line, not as a profile the library does not hold.
kr_host_verwacht(host.verbinding.zwakke_as 1 CMD verbinding ${kr_fx}/verbinding_zwakkeas_lipplaat.vrb
  FOUT "verbinding_zwakkeas_lipplaat\\.vrb:21: \\[PROFIELALGEMEEN-1\\] ZwakkeAs: een om de zwakke as gedraaide staaf"
  NIET "Oordeel: |profielbibliotheek")
# A force file whose header counts fewer records (2) than it holds (3), and a record with a
# weak-axis shear KY: refused, as a header counting more is (krachten.kort).
kr_host_verwacht(host.verbinding.krachten.telling 1 CMD verbinding ${kr_ex}/verbinding_kopplaat_vlak.vrb
  --krachten ${kr_fx}/verbinding_krachten_telling.kra
  FOUT "verbinding_krachten_telling\\.kra: de kop telt 2 records van 740 bytes, maar na de kop houdt het bestand 2220 bytes \\(3 records\\)" NIET "Oordeel: ")
kr_host_verwacht(host.verbinding.krachten.ky 1 CMD verbinding ${kr_ex}/verbinding_kopplaat_vlak.vrb
  --krachten ${kr_fx}/verbinding_krachten_ky.kra FOUT "verbinding_krachten_ky\\.kra: record 1, staaf 2, KY: de verbinding toetst" NIET "Oordeel: ")

# Keys that would be passed over, refused by their line: the older code (Norm 1) and 0 or less,
# calculated as the Eurocode; the column web panel's shear switched off; a design choice that is no
# whole number (read as 2). A given weld throat below the one the weld needs fails the connection
# (the web weld of verbinding_gelast.vrb needs 3.28 mm for the beam's plastic moment).
set(kr_vb_sleutels ${CMAKE_BINARY_DIR}/verbinding/sleutels)
file(MAKE_DIRECTORY ${kr_vb_sleutels})
foreach(rij "norm1|${kr_ex}/verbinding_gelast.vrb|Norm=2|Norm=1|1|:10: \\[ALGEMEEN\\] Norm: \"1\": de verbinding rekent alleen met 2"
            "norm0|${kr_ex}/verbinding_gelast.vrb|Norm=2|Norm=0|1|:10: \\[ALGEMEEN\\] Norm: \"0\" ligt buiten het bereik"
            "afschuiving|${kr_ex}/verbinding_kopplaat.vrb|Norm=2|AfschuivingAktief=0|1|:[0-9]+: \\[ALGEMEEN\\] AfschuivingAktief: het kolomlijf op afschuiving is een component"
            "ontwerp_geheel|${kr_ex}/verbinding_ontwerp.vrb|Kopplaat=|Kopplaat=2.4|1|:51: \\[ONTWERP-TYPE\\] Kopplaat: \"2\\.4\" is geen geheel getal"
            "las_te_dun|${kr_ex}/verbinding_gelast.vrb|Aw=5|Aw=2|2|De lijflas van de ligger aan de kopplaat is kleiner dan\n? *vereist"
            # A bracing's bolt places hold one more than its rows: 10 rows are refused by their line.
            "knoopplaat_nrij|${kr_ex}/verbinding_knoopplaat.vrb|NRij=2|NRij=10|1|:30: \\[BOUTPLAAT-2\\] NRij: \"10\" ligt buiten het bereik van dit veld \\(0 tot en met 9\\)"
            # The gusset's own forces enter its member check: STRIP 200 x 10 S235 at N +500 kN,
            # 500 / (2000 x 235) = 1.064 (EN 1993-1-1 6.2.3).
            "knoopplaat_kracht|${kr_ex}/verbinding_knoopplaat.vrb|N=0|N=500000|2|Oordeel: maatgevende unity check 1\\.064: voldoet niet")
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*)$" _ "${rij}")
  set(k "${CMAKE_MATCH_1}")
  set(waar FOUT)
  if(NOT CMAKE_MATCH_5 EQUAL 1)
    set(waar UIT)
  endif()
  add_test(NAME host.verbinding.sleutel.${k} COMMAND ${CMAKE_COMMAND} "-DCMD=$<TARGET_FILE:krcon-host>;verbinding;@F@;--txt;/dev/stdout"
           -DBESTAND=${kr_vb_sleutels}/${k}.vrb "-DBRON=${CMAKE_MATCH_2}" "-DVERVANG=${CMAKE_MATCH_3}" "-DDOOR=${CMAKE_MATCH_4}"
           -DRC=${CMAKE_MATCH_5} "-D${waar}=${CMAKE_MATCH_6}" -P ${CMAKE_CURRENT_SOURCE_DIR}/host/strikt.cmake)
  set_tests_properties(host.verbinding.sleutel.${k} PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
endforeach()
# A knee (VerbType 2) gives its column top by the upper column's `l`; without it the top lies at the
# joint's centre, below the end plate, and the input control stops the calculation (exit 3). A
# moment at a haunch's start where the side has no haunch is refused by its line.
kr_host_verwacht(host.verbinding.knie.zonder_kolomkop 3 CMD verbinding ${kr_fx}/verbinding_knie_zonder_kolomkop.vrb
  FOUT "\\[PROFIELALGEMEEN-1\\] afstand boven: De bovenkant van de kolom ligt te laag" UIT "Oordeel: niet getoetst")
kr_host_verwacht(host.verbinding.console.aanzet_zonder_console 1 CMD verbinding ${kr_fx}/verbinding_console_aanzet_zonder_console.vrb
  FOUT "verbinding_console_aanzet_zonder_console\\.vrb:[0-9]+: \\[KRACHTEN_TPV_CONSOLE_AANZET-2\\] Mcsd_y: het moment bij de aanzet van de console" NIET "Oordeel: ")
# A column turned about its weak axis (ZwakkeAs=1) with a fin plate on its web: refused by its key
# (the web as the face of 7.13 gave a punching resistance an independent hand value did not confirm).
kr_host_verwacht(host.verbinding.kolom_gedraaid 1 CMD verbinding ${kr_fx}/verbinding_lipplaat_kolom_gedraaid.vrb
  FOUT "verbinding_lipplaat_kolom_gedraaid\\.vrb:[0-9]+: \\[PROFIELALGEMEEN-[0-9]\\] ZwakkeAs: een om de zwakke as gedraaide staaf")
