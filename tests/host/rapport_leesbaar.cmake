# Reports, drawings and answers a user can read and sign: labels that say their value, layout that
# keeps its columns and indents, DXF layers by kind, the versions and start jobs in Dutch with a
# verdict, and project parts that give the figures of their module examples.

# ---- labels --------------------------------------------------------------------------------------
# The base plate's member is its column: the profile table, the forces and the member checks name
# it "Kolom", not a beam on the right.
kr_host_verwacht(host.label.voetplaat_kolom 0 CMD verbinding ${kr_ex}/verbinding_voetplaat.vrb --txt /dev/stdout
  UIT "Profielen\n[^\n]*\nKolom +HEA200 +4000 .*Krachten in de verbinding\n[^\n]*\nKolom +-150\\.0 .*Toetsing van de profielen\n[^\n]*\nKolom +HEA200"
  NIET "Ligger rechts|Rechter ligger")
# The connection check's columns hold what their heads say: each row names its quantity and unit
# (the end plate's moment 100 kNm against M_j,Rd; the web panel's shear with its own lever arm), and
# the three lever arms are told apart: z_c the compression centre of the components, z_wp the web
# panel's (formula 5.3), z the stiffness's (formula 6.27), each in the legend.
kr_host_verwacht(host.label.verbinding_toets 2 CMD verbinding ${kr_ex}/verbinding_kopplaat.vrb --txt /dev/stdout
  UIT "b_eff [0-9]+ mm, z_c [0-9]+ mm.*Artikel +belasting +weerstand +u\\.c\\.\nart\\. 6\\.2\\.7\\.1: [^\n]*M_j,Ed = -100\\.0 kNm +[0-9.]+ kNm .*art\\. 6\\.2\\.6\\.1: [^\n]*z_wp = [0-9]+ mm, V_wp,Ed = -?[0-9.]+ kN +[0-9.]+ kN .*z_c: plaats van het drukpunt.*z: hefboomsarm van de stijfheid in S_j.*z_wp: de hefboomsarm"
  NIET "M_j,Ed \\[kNm\\]")
# Shear: the limit per stirrup diameter is V_Rd,max (formula 6.9 with z), not tau2 bw d.
kr_host_verwacht(host.label.dwarskracht_vrdmax 0 CMD module dwarskracht ${kr_ex}/dwarskracht.txt --txt /dev/stdout
  UIT "Beugel +sneden +VRd,c +VRd,max\n" NIET "τ2")
# The masonry bearing under a load 20 mm eccentric at the top of a wall held at both ends: at
# mid-height emk = 20 / 2 + einit 6.0 = 16.0 mm (EN 1996-1-1 (6.6), (6.7)), each labelled for where
# it acts.
kr_host_verwacht(host.label.metselwerkoplegging_emk 0 CMD module metselwerkoplegging ${kr_fx}/metselwerkoplegging_excentrisch.txt
  --txt /dev/stdout
  UIT "eopl = 20\\.0 mm \\(excentriciteit van de last, bovenin de wand\\)\n.*emk = 16\\.0 mm \\(excentriciteit op halve hoogte, uit eopl, einit en ek\\)")
# The concrete reports print the typed cover (30 mm both faces in buiging.txt) beside the minimum
# covers of their table.
kr_host_verwacht(host.label.beton_dekking 0 CMD module buiging ${kr_ex}/buiging.txt --txt /dev/stdout
  UIT "Dekking \\(opgegeven\\): boven 30 mm, onder 30 mm\nBetondekking")
# The landing (cover 25 mm, XC1, bars of 16 in the strip beam): cmin = max(cmin,b 16, cmin,dur 10,
# 10 mm) = 16 mm (4.4.1.2 (4.2), Table 4.4N for S2) is the minimum it prints, not the record's
# 10 mm; it is calculated per metre of width and prints no width of 0 mm.
kr_host_verwacht(host.label.bordes_dekking 0 CMD module bordes ${kr_ex}/bordes.txt --txt /dev/stdout
  UIT "Overspanning L = 2700 mm \\(berekend per meter breedte\\).*dekking 25 mm \\(opgegeven\\), minimale dekking cmin = 16 mm.*minimale dekking van de zijde 16 mm"
  NIET "breedte 0 mm|minimale dekking 10 mm")
# The steel member's sections are numbered along it: 1 at x = 0 to 5 at x = 6000 mm.
kr_host_verwacht(host.label.staal_doorsneden 0 CMD staal ${kr_ex}/ipe300_ligger.txt
  UIT "doorsnede 1 \\(x = 0 mm\\).*doorsnede 2 \\(x = 1500 mm\\).*doorsnede 3 \\(x = 3000 mm\\).*doorsnede 4 \\(x = 4500 mm\\).*doorsnede 5 \\(x = 6000 mm\\)\n"
  NIET "doorsnede [6-9]")
# A number in a table's last column is the number of a message of the list below it, which carries
# it: the bending design's crack-width message 135 and the punching check's message 43 at u1.
kr_host_verwacht(host.label.beton_meldingen 0 CMD module buigingontwerp ${kr_ex}/buigingontwerp.txt --txt /dev/stdout
  UIT "As,o BGT +melding\n 1 [^\n]* 135\n.*Let op: \\[135\\] De scheurwijdte")
kr_host_verwacht(host.label.pons_meldingen 0 CMD module pons ${kr_ex}/pons.txt --txt /dev/stdout
  UIT "deuvels melding\n.*\nu1 [^\n]*\\[43\\]\n.*Let op: \\[43\\] De ponsweerstand zonder ponswapening")

# ---- layout --------------------------------------------------------------------------------------
# A wrapped line goes on at its indent (the steel job's assumption of two blanks).
kr_host_verwacht(host.opmaak.inspringen 0 CMD staal ${kr_ex}/ipe300_ligger.txt --txt /dev/stdout
  UIT "\n  torsieknik: [^\n]*\n  traagheidsstraal; dwarskrachtcentrum")
# The anchor table keeps the thread kind whole, the footing's heads stand apart, the timber
# deflection table's label column holds its longest label, and no text runs into the next.
kr_host_verwacht(host.opmaak.kolommen_voetplaat 0 CMD verbinding ${kr_ex}/verbinding_voetplaat.vrb --txt /dev/stdout
  UIT "Ankergegevens\n[^\n]*draad\n24 [^\n]* gesneden\n.*Onderdeel +lengte \\[mm\\] +breedte \\[mm\\] +dikte \\[mm\\]"
  NIET "gesne\n")
kr_host_verwacht(host.opmaak.kolommen_hout 0 CMD module houtwillekeurigestaaf ${kr_ex}/houtwillekeurigestaaf_kolom.txt
  --txt /dev/stdout UIT "permanent \\+ veranderlijk +geen doorbuiging" NIET "veranderlijkgeen")
# The masonry wall checks three combinations (no favourable permanent load): three columns, none
# empty for combinations 4 to 6.
kr_host_verwacht(host.opmaak.metselwerk_combinaties 0 CMD module metselwerkknikstabiliteit ${kr_ex}/metselwerkknikstabiliteit.txt
  --txt /dev/stdout UIT "Druk \\(N\\) +BC 1 +BC 2 +BC 3\n" NIET "BC 4 +BC 5")
# The text report names a figure where the PDF draws it (the moment-rotation diagram under its
# heading) and holds the punching reinforcement's advice (Asw = 2.1625 x 150 = 324 mm2 per
# perimeter; 324 / (pi/4 x 10^2) / 2 = 2.07: 3 stirrups of two legs, EN 1992-1-1 (6.52)).
kr_host_verwacht(host.opmaak.tekst_figuur 2 CMD verbinding ${kr_ex}/verbinding_kopplaat.vrb --txt /dev/stdout
  UIT "Moment-rotatiediagram\n[^\n]*\n\\[figuur: zie het PDF-rapport\\]\n")
kr_host_verwacht(host.opmaak.pons_advies 0 CMD module pons ${kr_ex}/pons.txt --txt /dev/stdout
  UIT "Ponswapening \\(advies\\)\n  - Tenminste 324 mm² per beugelwapeningsperimeter toepassen\n  - Tenminste 3 dubbelsnedige beugels Ø10 per beugelwapeningsperimeter\n  - Radiale beugelafstand sr=150")

# ---- drawings ------------------------------------------------------------------------------------
# The connection drawing's DXF read back: layers by kind (colours and weights not all the same),
# the line types CENTER and HIDDEN defined and taken by the system lines and hidden edges.
# Each kind on its own layer with one colour in every drawing: the bolts of the web cleats and of the
# bracing on the bolt layer too, not on the plate or member layer.
foreach(vb kopplaat voetplaat hoekstaal knoopplaat)
  set(alleen "")
  if(vb MATCHES "hoekstaal|knoopplaat")
    set(alleen -DBOUTEN=1)
  endif()
  add_test(NAME host.tekening.dxf_lagen.${vb}
           COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:krcon-host> -DVRB=${kr_ex}/verbinding_${vb}.vrb ${alleen}
                   -DDXF=${CMAKE_BINARY_DIR}/dxf_lagen_${vb}.dxf -P ${CMAKE_CURRENT_SOURCE_DIR}/host/dxf_lagen.cmake)
  set_tests_properties(host.tekening.dxf_lagen.${vb} PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
endforeach()

# ---- answers in Dutch ----------------------------------------------------------------------------
kr_host_verwacht(host.versions.nederlands 0 CMD versions
  UIT "^bibliotheek +release +toolset\nkrmbx +[0-9.]+ +17\n.*krcon +[0-9.]+ +17\nOordeel: alle 6 bibliotheken geladen, toolsetgeneratie 17: in orde\n$"
  NIET "library|not loaded|mismatch")
kr_host_verwacht(host.start.nederlands 0 CMD start
  UIT "krcon gestart: normcode 2, resultaten verouderd [0-9]+\nkrcon beëindigd\nOordeel: krcon gestart en beëindigd: in orde\n"
  NIET "started|ended")
set_tests_properties(host.start.nederlands PROPERTIES ENVIRONMENT
  "KR_RESOURCES=${KR_RESOURCE_DIR};HOME=${CMAKE_BINARY_DIR}/host-home;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/host-home/config;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/host-home/data")
# The tension side of a moment connection, named by the sign of M_y (docs: on the right beam My < 0
# puts the bottom flange in tension): the shipped end plate has My = -100 kNm, its copy +100 kNm.
kr_host_verwacht(host.label.trekzijde_onder 2 CMD verbinding ${kr_ex}/verbinding_kopplaat.vrb --txt /dev/stdout
  UIT "Trekzijde: de onderflens van de ligger")
kr_host_verwacht(host.label.trekzijde_boven 0 CMD verbinding ${CMAKE_SOURCE_DIR}/tests/fixtures/host/verbinding_kopplaat_boven.vrb
  --txt /dev/stdout UIT "Trekzijde: de bovenflens van de ligger")
# The help and the refusal of an unknown command, in Dutch: every command with its summary.
kr_host_verwacht(host.hulp.nederlands 0 CMD --help
  UIT "^gebruik: krcon-host <opdracht>.*\nopdrachten:\n  versions +laadt elke bibliotheek.*\n  zelftest +voert de ingebouwde zelftest uit.*afsluitcodes:\n  0  elke toets voldoet.*  3  niet getoetst"
  NIET "usage|commands:|exit codes")
kr_host_verwacht(host.hulp.onbekende_opdracht 1 CMD rekenen
  FOUT "krcon-host: onbekende opdracht 'rekenen' \\(zie --help\\)")
# The README's commands name the host by its path: after scripts/demo it is not on the PATH.
add_test(NAME host.readme.pad COMMAND ${CMAKE_COMMAND} -DREADME=${CMAKE_SOURCE_DIR}/README.md
         -P ${CMAKE_CURRENT_SOURCE_DIR}/host/readme_pad.cmake)

# ---- project parts and module examples ---------------------------------------------------------
# Every part of alle_modules.kcp (made from the module examples) gives the figures of its example
# through the module job: the same verdict, part by part.
add_test(NAME host.project.zelfde_als_voorbeelden
         COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:krcon-host> -DEX=${kr_ex} -DUIT=${CMAKE_BINARY_DIR}/zelfde_als_voorbeelden
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/host/project_voorbeelden.cmake)
set_tests_properties(host.project.zelfde_als_voorbeelden PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
# The record fields a stored part holds without a page field have their keys: the steel's diagram
# of Figure 3.8 A (the one the old project's parts held) reaches the report, a value outside the
# diagrams the report names is refused by its line, and so is a design life that is no whole year.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/recordvelden)
file(READ ${kr_ex}/buiging.txt kr_buiging)
file(WRITE ${CMAKE_BINARY_DIR}/recordvelden/buiging_38a.txt "${kr_buiging}spanrek_staal = 1\nlevensduur = 100\n")
file(WRITE ${CMAKE_BINARY_DIR}/recordvelden/buiging_spanrek7.txt "${kr_buiging}spanrek_staal = 7\n")
file(WRITE ${CMAKE_BINARY_DIR}/recordvelden/buiging_levensduur.txt "${kr_buiging}levensduur = 2.5\n")
# A design life of 100 years takes the structural class two up (EN 1992-1-1 Table 4.3N): 50 years
# S4, less one for C30/37 in XC1, is the example's S3; 100 years makes it S5.
kr_host_verwacht(host.recordveld.spanrek_staal 0 CMD module buiging ${CMAKE_BINARY_DIR}/recordvelden/buiging_38a.txt --txt /dev/stdout
  UIT "Referentieperiode: 100 jaar.*Spanning-rekdiagram: betonstaal, bilineair met stijgende tak \\(fig\\. 3\\.8 A\\).*constructieklasse S5")
kr_host_verwacht(host.recordveld.spanrek_geweigerd 1 CMD module buiging ${CMAKE_BINARY_DIR}/recordvelden/buiging_spanrek7.txt
  FOUT "buiging_spanrek7\\.txt:[0-9]+: spanrek_staal: \"7\" is geen spanning-rekdiagram van het betonstaal: 1 \\(stijgende tak, fig\\. 3\\.8 A\\) of 2")
kr_host_verwacht(host.recordveld.levensduur_geweigerd 1 CMD module buiging ${CMAKE_BINARY_DIR}/recordvelden/buiging_levensduur.txt
  FOUT "buiging_levensduur\\.txt:[0-9]+: levensduur: \"2\\.5\" is geen ontwerplevensduur in hele jaren")
# The timber parts' report choice: 0 gives the summary (the purlin's load cases not listed one by
# one), a value other than 0 or 1 is refused by its line.
file(READ ${kr_ex}/houtgording.txt kr_gording)
file(WRITE ${CMAKE_BINARY_DIR}/recordvelden/houtgording_kort.txt "${kr_gording}uitgebreid_rapport = 0\n")
file(WRITE ${CMAKE_BINARY_DIR}/recordvelden/houtgording_2.txt "${kr_gording}uitgebreid_rapport = 2\n")
kr_host_verwacht(host.recordveld.uitgebreid_rapport 1 CMD module houtgording ${CMAKE_BINARY_DIR}/recordvelden/houtgording_2.txt
  FOUT "houtgording_2\\.txt:[0-9]+: uitgebreid_rapport: \"2\" is geen 0 of 1")
add_test(NAME host.recordveld.beknopt_rapport COMMAND ${CMAKE_COMMAND}
         -DKORT=${CMAKE_BINARY_DIR}/recordvelden/houtgording_kort.txt -DLANG=${kr_ex}/houtgording.txt
         -DHOST=$<TARGET_FILE:krcon-host> -DUIT=${CMAKE_BINARY_DIR}/recordvelden
         -P ${CMAKE_CURRENT_SOURCE_DIR}/host/beknopt_rapport.cmake)
set_tests_properties(host.recordveld.beknopt_rapport PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
