# The readers of every job, against inputs that were misread: each refused with exit code 1, the
# error line "<file>:<line>: <key>: <text>" and the reports of an earlier run kept byte for byte;
# or read as typed. The files of tests/fixtures/host/lezers are inputs of the shared cases (an
# example with one change); the others are made from an example by one edit.
set(kr_lz ${kr_fx}/lezers)
set(kr_lzb ${CMAKE_BINARY_DIR}/lezers)
file(MAKE_DIRECTORY ${kr_lzb})
set(kr_vlak ${kr_ex}/verbinding_kopplaat_vlak.vrb)

# Files as they are: name | job and arguments (@F@ the file) | file | the refusal.
set(kr_lezers_vast
  # A section header with text after it: the library's reader took no section there, so the
  # forces (or the design factors) under it were never read, and the joint "satisfied" at 0.000.
  "verbinding.kop_opmerking|verbinding @F@|verbinding-forces-header-with-comment-loads-dropped-voldoet.vrb|verbinding-forces-header-with-comment-loads-dropped-voldoet\\.vrb:65: \\[KRACHTEN-2\\] [;] krachten op de ligger: geen sectiekop"
  "verbinding.ontwerp_kop_opmerking|verbinding @F@ --ontwerp|verbinding-design-settings-header-with-comment-factors-defaulted.vrb|verbinding-design-settings-header-with-comment-factors-defaulted\\.vrb:54: \\[ONTWERP-INSTELLINGEN\\] [;] ontwerpfactoren: geen sectiekop"
  # A name of 20 characters: the field and its limit, not "no connection file".
  "verbinding.naam_20|verbinding @F@|verbinding-naam-20-characters-refused-as-not-a-connection-file.vrb|verbinding-naam-20-characters-refused-as-not-a-connection-file\\.vrb:8: \\[ALGEMEEN\\] Naam: de naam is 20 tekens lang[;] een verbinding heeft een naam van ten hoogste 19 tekens"
  # A key twice where one is read: the last line won, and the verdict flipped with the order.
  "raamwerk.kip_tweemaal|raamwerk @F@ --toets|raamwerk-kip-twice-last-wins-voldoet.raamwerk|raamwerk-kip-twice-last-wins-voldoet\\.raamwerk:13: kip: kip 1 staat al op regel 12[;] geef het één keer"
  "gewicht.dikte_tweemaal|gewicht @F@|gewicht-dikte-same-layer-twice-last-wins.txt|gewicht-dikte-same-layer-twice-last-wins\\.txt:17: dikte: de dikte van deze laag staat al op regel 14[;] geef haar één keer"
  # Text after a NUL byte was dropped (Q1*b<NUL>*100 computed as Q1*b, IPE300<NUL>XYZ checked as IPE300).
  "gewicht.regel_nul|gewicht @F@|gewicht-regel-nul-rest-dropped.txt|gewicht-regel-nul-rest-dropped\\.txt:25: regel: de regel bevat een NUL-teken"
  "staal.profiel_nul|staal @F@|staal-profiel-nul-rest-dropped.txt|staal-profiel-nul-rest-dropped\\.txt:4: profiel: de regel bevat een NUL-teken"
  "module.profiel_nul|module knikstabiliteit @F@|module_profiel_nul.txt|module_profiel_nul\\.txt:5: profiel: de regel bevat een NUL-teken"
  "raamwerk.profiel_nul|raamwerk @F@|raamwerk_profiel_nul.raamwerk|raamwerk_profiel_nul\\.raamwerk:12: staaf: de regel bevat een NUL-teken"
  "verbinding.profiel_nul|verbinding @F@|verbinding_profiel_nul.vrb|verbinding_profiel_nul\\.vrb:33: Profiel: de regel bevat een NUL-teken"
  # "2800 0x10" was read as 2.8 m and 16 mm (u.c. 0.490 for 0.619).
  "staalrapport.brand_hex|staalrapport @F@|staalrapport-brand-kniklengte-hex-0x10-read-as-16mm.txt|staalrapport-brand-kniklengte-hex-0x10-read-as-16mm\\.txt:21: brand_kniklengte: \"2800 0x10\" is geen getal dat geheel te lezen is"
)
foreach(rij IN LISTS kr_lezers_vast)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*)$" _ "${rij}")
  set(naam "${CMAKE_MATCH_1}")
  string(REPLACE "@F@" "${kr_lz}/${CMAKE_MATCH_3}" opdracht "${CMAKE_MATCH_2} --pdf @1@ --txt @2@")
  separate_arguments(opdracht UNIX_COMMAND "${opdracht}")
  add_test(NAME host.lezers.${naam} COMMAND ${CMAKE_COMMAND} "-DCMD=$<TARGET_FILE:krcon-host>;${opdracht}"
           "-DUITVOER=${kr_lzb}/${naam}.pdf,${kr_lzb}/${naam}.txt" -DRC=1 "-DFOUT=${CMAKE_MATCH_4}"
           -P ${CMAKE_CURRENT_SOURCE_DIR}/host/oud_rapport.cmake)
  set_tests_properties(host.lezers.${naam} PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
endforeach()

# Made from an example: name | job and arguments | example | line start=>new line (@LANG@: LANG x's,
# given as |LANG; @PK@ a semicolon, @HO@ and @HS@ the brackets, which a list would pair) | the
# refusal (a bracket as ".") [| LANG].
set(kr_lezers
  # A header with text after it, without its closing bracket, with a bracket too many.
  "verbinding.kop_x|verbinding @F@|${kr_vlak}|@HO@KRACHTEN-2@HS@=>@HO@KRACHTEN-2@HS@x|:65: .KRACHTEN-2.x: geen sectiekop"
  "verbinding.kop_open|verbinding @F@|${kr_vlak}|@HO@KRACHTEN-2@HS@=>@HO@KRACHTEN-2|:65: .KRACHTEN-2: geen sectiekop"
  "verbinding.kop_dubbel|verbinding @F@|${kr_vlak}|@HO@KRACHTEN-2@HS@=>@HO@KRACHTEN-2@HS@@HS@|:65: .KRACHTEN-2..: geen sectie van een verbindingsbestand"
  "verbinding.kop_zonder_sleutel|verbinding @F@|${kr_vlak}|NRij=>NRij 2|:57: NRij 2: verwacht '<sleutel>=<waarde>'"
  # Rows the record does not hold, and a name of a megabyte: the field and its range.
  "verbinding.nrij_11|verbinding @F@|${kr_vlak}|NRij=>NRij=11|:57: \\[BOUTPLAAT-2\\] NRij: \"11\" ligt buiten het bereik van dit veld \\(0 tot en met 10\\)"
  "verbinding.naam_lang|verbinding @F@|${kr_vlak}|Naam=>Naam=@LANG@|:9: \\[ALGEMEEN\\] Naam: de naam is 1000000 tekens lang|1000000"
  # A frame's knik twice, a report key twice (its first line, not line 0), and a profile or grade
  # the library lacks (its member's line and key, not line 0 and "-").
  "raamwerk.knik_tweemaal|raamwerk @F@ --toets|${kr_ex}/ligger.raamwerk|kip 1=>knik 1 6 6\nknik 1 3 3|:13: knik: knik 1 staat al op regel 12"
  "raamwerk.kader_tweemaal|raamwerk @F@|${kr_ex}/ligger.raamwerk|knoop 1=>project = Tweede|:8: project: de sleutel staat al op regel 7"
  "raamwerk.profiel_onbekend|raamwerk @F@|${kr_ex}/ligger.raamwerk|staaf 1=>staaf 1  1 2  IPE301  S235|:11: staaf: [^\n]*onbekend profiel IPE301"
  # A load code the kernel applies no force for: refused, not solved as if the load were absent.
  "raamwerk.lastcode_zonder_kracht|raamwerk @F@|${kr_ex}/ligger.raamwerk|staaflast 1=>staaflast 1  1  LPA  -20.0  -20.0|:16: staaflast: lastcode \"LPA\" brengt in de rekenkern geen kracht aan"
  "raamwerk.staalsoort_onbekend|raamwerk @F@|${kr_ex}/ligger.raamwerk|staaf 1=>staaf 1  1 2  IPE300  S999|:11: staaf: [^\n]*onbekende staalsoort S999"
  # A layer of 0 mm, which the library reads as a load not filled in (the whole build-up 0), and
  # a formula that cannot be evaluated, by its file and line.
  "gewicht.dikte_nul|gewicht @F@|${kr_ex}/gewicht_betonvloer.txt|dikte = Gipspleister=>dikte = Gipspleister 10 mm@PK@ 0|:16: dikte: een laag \"Gipspleister 10 mm\" van 0 mm"
  "gewicht.formule|gewicht @F@|${kr_ex}/gewicht_betonvloer.txt|regel = Vloer=>regel = Vloer@PK@ Q1*bx|:25: regel: q1: de formule \"Q1\\*bx\" kan niet worden uitgerekend"
  # The fire keys by the rule of every number.
  "staalrapport.brand_duur_hex|staalrapport @F@|${kr_ex}/he200a_kolom_brand.txt|brand_duur=>brand_duur = 0x1e|:19: brand_duur: \"0x1e\" is geen getal"
  "staalrapport.brand_duur_hexp|staalrapport @F@|${kr_ex}/he200a_kolom_brand.txt|brand_duur=>brand_duur = 0x1p4|:19: brand_duur: \"0x1p4\" is geen getal"
  "staalrapport.brand_verhitting_hex|staalrapport @F@|${kr_ex}/he200a_kolom_brand.txt|brand_verhitting=>brand_verhitting = 0x4|:20: brand_verhitting: \"0x4\" is geen getal"
  # Refusals that help: two values asked for, a grade or code of a list.
  "staal.kniklengte_een|staal @F@|${kr_ex}/ipe300_ligger.txt|kniklengte=>kniklengte = 6000|:8: kniklengte: \"6000\": deze sleutel neemt 2 getallen, gescheiden door een spatie[;] gegeven zijn er 1"
  "staal.staal_S235JR|staal @F@|${kr_ex}/ipe300_ligger.txt|staal =>staal = S235JR|:5: staal: \"S235JR\" is geen van de waarden die deze sleutel neemt: S235, S275, S355, S420, S460"
  "staal.code_3|staal @F@|${kr_ex}/ipe300_ligger.txt|code=>code = 3|:7: code: \"3\" is geen van de waarden die deze sleutel neemt: 2, 4"
  # An unknown key of a megabyte is refused as any other (its nearest keys are not searched
  # letter by letter: that took 8 to 15 s).
  "staal.sleutel_lang|staal @F@|${kr_ex}/ipe300_ligger.txt|oplegging=>@LANG@ = 1|:10: x+\\.\\.\\.: geen invoerveld van deze taak|1000000"
  "verbinding.sleutel_lang|verbinding @F@|${kr_vlak}|Naam=>@LANG@=1|:9: \\[ALGEMEEN\\] x+\\.\\.\\.: geen sleutel van deze sectie|1000000"
  # A list value is an entry, or the first words of one: C2 is no concrete grade (it took C20/25).
  "module.betonkwaliteit_C2|module buiging @F@|${kr_ex}/buiging.txt|betonkwaliteit=>betonkwaliteit = C2|:7: betonkwaliteit: \"C2\" is geen van de waarden van de keuzelijst[^\n]*kies uit: C12/15, C16/20, C20/25, C25/30, C30/37"
  "module.betonkwaliteit_C|module buiging @F@|${kr_ex}/buiging.txt|betonkwaliteit=>betonkwaliteit = C|:7: betonkwaliteit: \"C\" is geen van de waarden van de keuzelijst"
  # A field switched off, by the key that switches it on; a shape without the dimension it switches on.
  "module.afmeting2_rechthoek|module buiging @F@|${kr_ex}/buiging.txt|grootste_korrel=>afmeting2 = 100|:11: afmeting2: de pagina heeft dit veld uitgeschakeld en neemt 100 niet aan[;] doorsnedevorm schakelt het in"
  "module.vorm3_zonder_afmeting|module buiging @F@|${kr_ex}/buiging.txt|grootste_korrel=>doorsnedevorm = Vorm 3|:11: afmeting2: ontbreekt: doorsnedevorm van dit bestand schakelt dit veld in"
  "module.dekking_hoofdwapening|module buiging @F@|${kr_ex}/buiging.txt|stortsleuf_boven=>dekking_hoofdwapening_boven = 40|:16: dekking_hoofdwapening_boven: de pagina heeft dit veld uitgeschakeld en neemt 40 niet aan[;] laagmodus_boven schakelt het in"
)
foreach(rij IN LISTS kr_lezers)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)=>([^|]*)\\|([^|]*)(\\|(.*))?$" _ "${rij}")
  if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "no row: ${rij}")
  endif()
  set(naam "${CMAKE_MATCH_1}")
  set(job "${CMAKE_MATCH_2}")
  set(bron "${CMAKE_MATCH_3}")
  set(d "-DVERVANG=${CMAKE_MATCH_4}" "-DDOOR=${CMAKE_MATCH_5}")
  set(melding "${CMAKE_MATCH_6}")
  if(CMAKE_MATCH_8)
    list(APPEND d "-DLANG=${CMAKE_MATCH_8}")
  endif()
  # The refusal names the made file: "<name><ext>:<line>: ...".
  get_filename_component(ext "${bron}" EXT)
  set(bestand ${kr_lzb}/${naam}_invoer${ext})
  string(REPLACE "." "\\." fout "${naam}_invoer${ext}")
  set(fout "${fout}${melding}")
  separate_arguments(opdracht UNIX_COMMAND "${job} --pdf @1@ --txt @2@")
  add_test(NAME host.lezers.${naam} COMMAND ${CMAKE_COMMAND} "-DCMD=$<TARGET_FILE:krcon-host>;${opdracht}"
           -DBESTAND=${bestand} -DBRON=${bron} ${d} "-DUITVOER=${kr_lzb}/${naam}.pdf,${kr_lzb}/${naam}.txt" -DRC=1
           "-DFOUT=${fout}" "-DNIET=Oordeel: " -P ${CMAKE_CURRENT_SOURCE_DIR}/host/lezers.cmake)
  set_tests_properties(host.lezers.${naam} PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
endforeach()
# A hang guard, far above the run's time: the nearest-key search was quadratic in the key.
set_tests_properties(host.lezers.staal.sleutel_lang host.lezers.verbinding.sleutel_lang PROPERTIES TIMEOUT 60)

# A project's part whose record holds a reference period of 2147483647 years (a field no page
# shows): refused by part and field, nothing reported.
add_test(NAME host.lezers.project.referentieperiode COMMAND ${CMAKE_COMMAND}
         "-DCMD=$<TARGET_FILE:krcon-host>;project;${kr_lz}/project_referentieperiode.kcp;--rapport;@1@;--txt;@2@"
         "-DUITVOER=${kr_lzb}/referentieperiode.pdf,${kr_lzb}/referentieperiode.txt" -DRC=1
         "-DFOUT=project_referentieperiode\\.kcp: onderdeel 22 \\(torsie\\): referentieperiode: \"2147483647\" ligt buiten het bereik van een referentieperiode \\(1 tot en met 100 jaar"
         -P ${CMAKE_CURRENT_SOURCE_DIR}/host/oud_rapport.cmake)
set_tests_properties(host.lezers.project.referentieperiode PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")

# Read as typed.
# Non-ASCII names of a frame's case and combination, once encoded (they printed as "vlÃ¶er").
kr_host_verwacht(host.lezers.raamwerk.naam_utf8 0 CMD raamwerk ${kr_lz}/raamwerk-case-name-non-ascii-double-encoded.raamwerk
  --pdf ${kr_lzb}/naam_utf8.pdf PDF ${kr_lzb}/naam_utf8.pdf
  UIT "Belastinggeval 1: vlöer\n.*Combinatie 1: fundamentéél \\(type 1\\)" NIET "Ã"
  ALLES "Belastinggeval 1: vlöer.*Combinatie 1: fundamentéél")
# A user's "¤5" and "¤W" are no sign pairs of the language texts (they printed as "⁵" and "Ω").
kr_host_verwacht(host.lezers.staal.teken 0 CMD staal ${kr_lz}/staal_teken.txt --pdf ${kr_lzb}/teken.pdf
  PDF ${kr_lzb}/teken.pdf EERSTE "Project: Kantoor ¤5 en ¤W" NIET "⁵|Ω")
kr_host_verwacht(host.lezers.staal.teken.tekst 0 CMD staal ${kr_lz}/staal_teken.txt --txt /dev/stdout
  UIT "Project: Kantoor ¤5 en ¤W" NIET "⁵|Ω")
kr_host_verwacht(host.lezers.raamwerk.teken 0 CMD raamwerk ${kr_lz}/raamwerk_teken.raamwerk --pdf ${kr_lzb}/teken_raamwerk.pdf
  PDF ${kr_lzb}/teken_raamwerk.pdf UIT "Belastinggeval 1: vl¤5er\n" ALLES "Belastinggeval 1: vl¤5er" NIET "⁵")
# A file name in UTF-8 in a refusal, as it is.
configure_file(${kr_fx}/tweemaal.txt "${kr_lzb}/ligger_vlöer.txt" COPYONLY)
kr_host_verwacht(host.lezers.bestandsnaam_utf8 1 CMD staal "${kr_lzb}/ligger_vlöer.txt"
  FOUT "ligger_vlöer\\.txt:5: lengte: de sleutel staat al op regel 4" NIET "Ã")
# The shipped weight project is a Eurocode project: no warning of the old TGB codes it does not use.
kr_host_verwacht(host.lezers.gewicht_project.eurocode 0 CMD project ${kr_ex}/gewicht_project.kcp
  UIT "Eurocode, variant 2, bestandsversie 8, 1 onderdelen" NIET "TGB")
# The steel grade case aside: s235 is S235.
kr_host_verwacht(host.lezers.staal.s235 0 CMD staal ${kr_lz}/staal_s235.txt
  UIT "Profiel IPE300, S235, lengte 6000 mm.*Oordeel: maatgevende unity check 0\\.609")
# What is echoed is what is used: typed values unrounded (6000.5 mm, -20.125 kN/m), restraint
# distances with their unit in the report and the XML (the text in m the library reads). The load
# the sections show acts downwards on the top flange; the restraint at 2 m holds the compressed top
# flange, so the 4 m part is taken between a fork and that restraint with l_kip = 4 m (exit 0).
kr_host_verwacht(host.lezers.staal.echo 0 CMD staal ${kr_lz}/staal_echo.txt
  UIT "belasting_z = -20\\.125 kN/m.*kniklengte 6000\\.5 mm.*kniklengte 6000\\.5 mm.*torsieknik: kniklengte 5000\\.5 mm")
# A uniform load that the shear of no part between the sections shows is refused at its line.
kr_host_verwacht(host.lezers.staal.belasting_tegenstrijdig 1 CMD staal ${kr_lz}/staal_belasting_tegenstrijdig.txt
  FOUT "staal_belasting_tegenstrijdig.txt:[0-9]+: belasting_z: -24\\.00 kN/m past bij geen enkel vak")
kr_host_verwacht(host.lezers.staalrapport.echo 0 CMD staalrapport ${kr_lz}/staal_echo.txt --txt /dev/stdout
  UIT "Effectieve kipsteunen bovenflens: 2[;]4 m")
kr_host_verwacht(host.lezers.staalrapport.echo.xml 0 CMD staalrapport ${kr_lz}/staal_echo.txt --xml /dev/stdout
  UIT "Quantity=\"LateralRestraintsTop\" Value=\"2[;]4\" Unit=\"m\"")
# A value the page derives from other input (the load factors of the consequence class, the snow
# coefficient of the roof) is no default of docs/module.md: listed as derived. A value in the
# field's exponent form with blanks is read as the number (0, not " 0.0000e+00").
kr_host_verwacht(host.lezers.module.afgeleid 0 CMD module houtgording ${kr_ex}/houtgording.txt
  UIT "Niet opgegeven, met de waarde die de pagina afleidt uit de andere invoer:\ngamma_g_610a = 1\\.35 \\(afgeleid\\)\n"
  NIET "gamma_g_610a = [^\n]*standaardwaarde|mu = [^\n]*standaardwaarde")
kr_host_verwacht(host.lezers.module.exponent 0 CMD module kniklengte ${kr_ex}/kniklengte.txt
  UIT "\ninklemming_begin = 0 \\(standaardwaarde\\)\n")
