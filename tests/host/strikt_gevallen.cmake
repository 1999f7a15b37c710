# The strict reading of every job: an input made from a shipped example with one fault, refused
# with exit code 1, the message "<file>:<line>: <key>: <text>" and no report (a calculation that
# refuses what the page took: "niet getoetst", exit 3, never "voldoet niet"); and every shipped
# example run unchanged: its exit code and its verdict with the governing figure as they stood
# before the strict reading came in.
set(kr_st ${CMAKE_BINARY_DIR}/strikt)
file(MAKE_DIRECTORY ${kr_st})
set(kr_vlak ${kr_ex}/verbinding_kopplaat_vlak.vrb)
# name | exit code | job and arguments (@F@ the made file) | made file | example | edit | message
#   edit: -  none, WEG=<line start>, SECTIE=<section>, <line start>=><new line>
set(kr_strikt
  "module.leeg|1|module buiging @F@|leeg.txt|-|-|leeg\\.txt:0: -: het bestand bevat geen invoer"
  "module.houtbalklaag.leeg|1|module houtbalklaag @F@|leeg_hout.txt|-|-|leeg_hout\\.txt:0: -: het bestand bevat geen invoer"
  "module.buiging.zonder_hoogte|1|module buiging @F@|buiging_zonder_hoogte.txt|${kr_ex}/buiging.txt|WEG=hoogte|buiging_zonder_hoogte\\.txt:0: hoogte: ontbreekt"
  "module.buiging.hoogte_nan|1|module buiging @F@|buiging_nan.txt|${kr_ex}/buiging.txt|hoogte =>hoogte = nan|buiging_nan\\.txt:5: hoogte: \"nan\" is geen eindig getal"
  "module.buiging.hoogte_inf|1|module buiging @F@|buiging_inf.txt|${kr_ex}/buiging.txt|hoogte =>hoogte = -inf|buiging_inf\\.txt:5: hoogte: \"-inf\" is geen eindig getal"
  "module.buiging.hoogte_tekst|1|module buiging @F@|buiging_tekst.txt|${kr_ex}/buiging.txt|hoogte =>hoogte = 400 mm|buiging_tekst\\.txt:5: hoogte: \"400 mm\" is geen getal"
  "module.pons.ved_nan|1|module pons @F@|pons_nan.txt|${kr_ex}/pons.txt|ved =>ved = nan|pons_nan\\.txt:19: ved: \"nan\" is geen eindig getal"
  "module.metselwerk.fb_nan|1|module metselwerkknikstabiliteit @F@|wand_nan.txt|${kr_ex}/metselwerkknikstabiliteit.txt|fb =>fb = nan|wand_nan\\.txt:8: fb: \"nan\" is geen eindig getal"
  "module.metselwerk.fb_tekst|1|module metselwerkknikstabiliteit @F@|wand_tekst.txt|${kr_ex}/metselwerkknikstabiliteit.txt|fb =>fb = hoog|wand_tekst\\.txt:8: fb: \"hoog\" is geen getal"
  "module.oplegging.breder_dan_wand|1|module metselwerkoplegging @F@|oplegging_breed.txt|${kr_ex}/metselwerkoplegging.txt|b_oplegging =>b_oplegging = 200|oplegging_breed\\.txt:13: b_oplegging: de waarde 200 is geweigerd: [^\n]*Opleglengte voldoet niet \\(moet tussen 0 en 100 liggen\\)"
  "module.ja_nee|1|module houtgording @F@|gording_ja_nee.txt|${kr_ex}/houtgording.txt|wateraccumulatie =>wateraccumulatie = misschien|gording_ja_nee\\.txt:[0-9]+: wateraccumulatie: \"misschien\": geef ja of nee"
  "staal.leeg|1|staal @F@|staal_leeg.txt|-|-|staal_leeg\\.txt:0: -: het bestand bevat geen invoer"
  "staal.zonder_profiel|1|staal @F@|staal_zonder_profiel.txt|${kr_ex}/ipe300_ligger.txt|WEG=profiel|staal_zonder_profiel\\.txt:0: profiel: ontbreekt"
  "staal.lengte_nan|1|staal @F@|staal_nan.txt|${kr_ex}/ipe300_ligger.txt|lengte =>lengte = nan|staal_nan\\.txt:[0-9]+: lengte: \"nan\" is geen getal"
  "staalrapport.leeg|1|staalrapport @F@|rapport_leeg.txt|-|-|rapport_leeg\\.txt:0: -: het bestand bevat geen invoer"
  "raamwerk.leeg|1|raamwerk @F@|leeg.raamwerk|-|-|leeg\\.raamwerk:0: -: "
  "gewicht.leeg|1|gewicht @F@|gewicht_leeg.txt|-|-|gewicht_leeg\\.txt:0: -: het bestand bevat geen invoer"
  "verbinding.zonder_krachten|1|verbinding @F@|zonder_krachten.vrb|${kr_vlak}|SECTIE=KRACHTEN-2|zonder_krachten\\.vrb:0: \\[KRACHTEN-2\\]: deze sectie ontbreekt"
  "verbinding.zonder_boutplaat|1|verbinding @F@|zonder_boutplaat.vrb|${kr_vlak}|SECTIE=BOUTPLAAT-2|zonder_boutplaat\\.vrb:0: \\[BOUTPLAAT-2\\]: deze sectie ontbreekt"
  "verbinding.sleutel_verschreven|1|verbinding @F@|verschreven.vrb|${kr_vlak}|NBtRij=>NBtrj=2|verschreven\\.vrb:58: \\[BOUTPLAAT-2\\] NBtrj: geen sleutel van deze sectie[;] bedoeld: NBtRij\\?"
  "verbinding.plaat_in_meter|1|verbinding @F@|plaat_in_meter.vrb|${kr_vlak}|t=20=>t=0.02|plaat_in_meter\\.vrb:50: \\[KOPPLAAT-2\\] t: \"0\\.02\" ligt buiten het aannemelijke bereik van een lengte"
  "verbinding.kracht_nan|1|verbinding @F@|kracht_nan.vrb|${kr_vlak}|Dz=>Dz=nan|kracht_nan\\.vrb:67: \\[KRACHTEN-2\\] Dz: \"nan\" is geen getal"
  "verbinding.geheel|1|verbinding @F@|geheel.vrb|${kr_vlak}|NRij=>NRij=2.5|geheel\\.vrb:57: \\[BOUTPLAAT-2\\] NRij: \"2\\.5\" is geen geheel getal"
  "verbinding.afschuifvlak|1|verbinding @F@|afschuifvlak.vrb|${kr_ex}/verbinding_knoopplaat.vrb|PlaatsAfschuifvlak=>PlaatsAfschuifvlak=3|afschuifvlak\\.vrb:41: \\[BOUTGEGEVENS-2\\] PlaatsAfschuifvlak: \"3\" ligt buiten het bereik van dit veld \\(0 tot en met 2\\)"
  "module.doorsnedecontrole.zonder_profiel|1|module doorsnedecontrole @F@|dc_zonder_profiel.txt|${kr_ex}/doorsnedecontrole.txt|WEG=profiel =|dc_zonder_profiel\\.txt:0: profiel: ontbreekt"
  "module.doorsnedecontrole.zonder_staalsoort|1|module doorsnedecontrole @F@|dc_zonder_staalsoort.txt|${kr_ex}/doorsnedecontrole.txt|WEG=staalsoort|dc_zonder_staalsoort\\.txt:0: staalsoort: ontbreekt"
  "module.doorsnedecontrole.zonder_moment|1|module doorsnedecontrole @F@|dc_zonder_moment.txt|${kr_ex}/doorsnedecontrole.txt|WEG=moment_1|dc_zonder_moment\\.txt:0: moment_1: ontbreekt"
  "module.knikstabiliteit.zonder_normaalkracht|1|module knikstabiliteit @F@|knik_zonder_n.txt|${kr_ex}/knikstabiliteit.txt|WEG=normaalkracht =|knik_zonder_n\\.txt:0: normaalkracht: ontbreekt"
  "module.knikstabiliteit.zonder_lengte|1|module knikstabiliteit @F@|knik_zonder_l.txt|${kr_ex}/knikstabiliteit.txt|WEG=systeemlengte|knik_zonder_l\\.txt:0: systeemlengte: ontbreekt"
  "module.kniklengte.zonder_lengte|1|module kniklengte @F@|kniklengte_zonder_l.txt|${kr_ex}/kniklengte.txt|WEG=kolomlengte|kniklengte_zonder_l\\.txt:0: kolomlengte: ontbreekt"
  "module.kipstabiliteit.zonder_lengte|1|module kipstabiliteit @F@|kip_zonder_l.txt|${kr_ex}/kipstabiliteit_eindmomenten.txt|WEG=lengte|kip_zonder_l\\.txt:0: lengte: ontbreekt"
  "module.kipstabiliteit.zonder_moment|1|module kipstabiliteit @F@|kip_zonder_m.txt|${kr_ex}/kipstabiliteit_eindmomenten.txt|WEG=moment_rechts|kip_zonder_m\\.txt:0: moment_rechts: ontbreekt"
  "module.willekeurigestaaf.zonder_staalsoort|1|module willekeurigestaaf @F@|ws_zonder_staalsoort.txt|${kr_ex}/willekeurigestaaf_ongeschoord.txt|WEG=staalsoort|ws_zonder_staalsoort\\.txt:0: staalsoort: ontbreekt"
  "module.willekeurigestaaf.zonder_profiel|1|module willekeurigestaaf @F@|ws_zonder_profiel.txt|${kr_ex}/willekeurigestaaf_ongeschoord.txt|WEG=profiel|ws_zonder_profiel\\.txt:0: profiel: ontbreekt"
  "module.profielgrootheden.zonder_profieltype|1|module profielgrootheden @F@|pg_zonder_type.txt|${kr_ex}/profielgrootheden.txt|WEG=profieltype|pg_zonder_type\\.txt:0: profieltype: ontbreekt"
  "module.profielkeuze.zonder_iy|1|module profielkeuze @F@|pk_zonder_iy.txt|${kr_ex}/profielkeuze.txt|WEG=iy|pk_zonder_iy\\.txt:0: iy: ontbreekt"
  "module.verankering.staalspanning|1|module verankering @F@|veranker_spanning.txt|${kr_ex}/verankering.txt|staalspanning =>staalspanning = 43500|veranker_spanning\\.txt:9: staalspanning: \"43500\" ligt buiten het aannemelijke bereik van een sterkte of spanning \\(0 tot 10 000 N/mm²\\)"
  "module.hout.toel_spanning|1|module houtmaximalebelasting @F@|hout_spanning.txt|${kr_ex}/houtmaximalebelasting.txt|toel_spanning =>toel_spanning = -14.77|hout_spanning\\.txt:5: toel_spanning: \"-14\\.77\" ligt buiten het aannemelijke bereik van een sterkte of spanning"
  "staal.zonder_staal|1|staal @F@|staal_zonder_staal.txt|${kr_ex}/ipe300_ligger.txt|staal      = S235=>#|staal_zonder_staal\\.txt:0: staal: ontbreekt"
  "raamwerk.zonder_kwaliteit|1|raamwerk @F@|zonder_kwaliteit.raamwerk|${kr_ex}/ligger.raamwerk|staaf 1=>staaf 1  1 2  IPE300|zonder_kwaliteit\\.raamwerk:11: staaf: de staalsoort van de staaf ontbreekt"
  "raamwerk.zonder_last|1|raamwerk @F@|zonder_last.raamwerk|${kr_ex}/ligger.raamwerk|WEG=staaflast|zonder_last\\.raamwerk:0: -: het raamwerk heeft geen last"
  "gewicht.zonder_regel|1|gewicht @F@|gewicht_zonder_regel.txt|${kr_ex}/gewicht_betonvloer.txt|WEG=regel|gewicht_zonder_regel\\.txt:24: last: de last heeft geen regel"
  "gewicht.zonder_last|1|gewicht @F@|gewicht_zonder_last.txt|${kr_fx}/gewicht_zonder_last.txt|-|gewicht_zonder_last\\.txt:0: belasting: het bestand geeft geen belasting uit de bibliotheek en geen last"
  "verbinding.plaat_tekst|1|verbinding @F@|plaat_tekst.vrb|${kr_vlak}|t=20=>t=0.02abc|plaat_tekst\\.vrb:50: \\[KOPPLAAT-2\\] t: \"0\\.02abc\" is geen getal"
  "verbinding.plaat_inf|1|verbinding @F@|plaat_inf.vrb|${kr_vlak}|t=20=>t=inf|plaat_inf\\.vrb:50: \\[KOPPLAAT-2\\] t: \"inf\" is geen getal"
  "verbinding.ontwerp_nan|1|verbinding @F@ --ontwerp|ontwerp_nan.vrb|${kr_ex}/verbinding_ontwerp.vrb|KrasmaatFaktor=>KrasmaatFaktor=nan|ontwerp_nan\\.vrb:55: \\[ONTWERP-INSTELLINGEN\\] KrasmaatFaktor: \"nan\" is geen getal"
  "verbinding.ontwerp_tekst|1|verbinding @F@|ontwerp_tekst.vrb|${kr_ex}/verbinding_ontwerp.vrb|KrasmaatFaktor=>KrasmaatFaktor=0.55abc|ontwerp_tekst\\.vrb:55: \\[ONTWERP-INSTELLINGEN\\] KrasmaatFaktor: \"0\\.55abc\" is geen getal"
  "project.geen_project|1|project @F@ --rapport ${kr_st}/geen_project.pdf|geen_project.kcp|${kr_ex}/verbinding_krachten.kra|BINAIR|geen_project\\.kcp is geen projectbestand.*kan niet worden gelezen: het is geweigerd"
  "module.buiging.staaf_onleesbaar|3|module buiging @F@|buiging_staaf.txt|${kr_ex}/buiging.txt|wapening_onder =>wapening_onder = 3x2O|Fout: \\[4\\] De wapening \"3x2O\" is niet te lezen\..*Oordeel: niet getoetst"
  "staal.profiel_onbekend|1|staal @F@|staal_ipe301.txt|${kr_ex}/ipe300_ligger.txt|profiel =>profiel = IPE301|staal_ipe301\\.txt:4: profiel: het staalprofiel \"IPE301\" staat niet in de profielbibliotheek"
  "staalrapport.profiel_onbekend|1|staalrapport @F@|rapport_ipe301.txt|${kr_ex}/he200a_kolom.txt|profiel =>profiel = IPE301|rapport_ipe301\\.txt:[0-9]+: profiel: het staalprofiel \"IPE301\" staat niet"
  "module.pons.plaatdikte_dun|1|module pons @F@|pons_dun.txt|${kr_ex}/pons.txt|plaatdikte =>plaatdikte = 30|pons_dun\\.txt:12: plaatdikte: de waarde 30 is geweigerd: [^\n]*De plaatdikte h moet liggen tussen +87 en 9999"
  "module.pons.plaatdikte_60|1|module pons @F@|pons_60.txt|${kr_ex}/pons.txt|plaatdikte =>plaatdikte = 60|pons_60\\.txt:12: plaatdikte: de waarde 60 is geweigerd: [^\n]*De plaatdikte h moet liggen tussen +87 en 9999"
  "module.knik.hexadecimaal|1|module knikstabiliteit @F@|knik_hex.txt|${kr_ex}/knikstabiliteit.txt|belastingfactor =>belastingfactor = 0x1p0|knik_hex\\.txt:[0-9]+: belastingfactor: \"0x1p0\" is geen getal dat geheel te lezen is"
  "module.pons.radiale_afstand_deel|1|module pons @F@|pons_sr_deel.txt|${kr_ex}/pons.txt|radiale_afstand =>radiale_afstand = 150.7|pons_sr_deel\\.txt:16: radiale_afstand: \"150\\.7\" is geen geheel getal"
  "module.houtgording.overspanning_bereik|1|module houtgording @F@|gording_bereik.txt|${kr_ex}/houtgording.txt|overspanning =>overspanning = 100|Melding: Geef een geheel getal tussen 200 en 99999 op\\.\n[^\n]*gording_bereik\\.txt:12: overspanning: de waarde 100 is geweigerd: Geef een geheel getal tussen 200 en 99999 op\\."
  "module.houtgording.tussensteunpunten_deel|1|module houtgording @F@|gording_deel.txt|${kr_ex}/houtgording.txt|tussensteunpunten =>tussensteunpunten = 1.5|gording_deel\\.txt:14: tussensteunpunten: \"1\\.5\" is geen geheel getal"
  "module.houtbalklaag.duizendtal|1|module houtbalklaag @F@|balklaag_duizendtal.txt|${kr_ex}/houtbalklaag.txt|psi0 =>psi0 = 4.000,5|balklaag_duizendtal\\.txt:[0-9]+: psi0: \"4\\.000,5\" is geen getal dat geheel te lezen is"
)
# The default echo: a key with a default that the file leaves out is listed in the input with the
# value the job takes, marked as the default; the run is the example's (same exit code).
#   ipe300_ligger.txt leaves out geschoord (the job's nee ja), kniklengte_torsie (the length,
#   6000 mm), kipsteunen_onder (held at the ends only: the length) and belasting_z (0); portaal.raamwerk nodes 2 and 3 without a
#   support (free), its cases without self-weight (0) and its member load of line 20 without a and
#   b (0); ligger.raamwerk --toets member 1 without knik (its length 6 m, braced both ways); the
#   fire example without brand_verhitting (all round, 4); the floor without the plaster's
#   thickness (the library's layer "Gipspleister 10 mm": 10 mm); the masonry wall with its leaning
#   load Q_4 given, which leaves the distributed load q_4 at its default.
set(kr_standaard
  "standaard.staal|0|staal @F@|staal_standaard.txt|${kr_ex}/ipe300_ligger.txt|-|Niet opgegeven, met de waarde die de pagina aanneemt:\ngeschoord = nee ja \\(standaardwaarde\\)\nkniklengte_torsie = 6000 \\(standaardwaarde\\)\nkipsteunen_onder = 6000 \\(standaardwaarde\\)\nbelasting_z = 0 \\(standaardwaarde\\)\n"
  "standaard.staalrapport_brand|0|staalrapport @F@|brand_standaard.txt|${kr_ex}/he200a_kolom_brand.txt|WEG=brand_verhitting|brand_verhitting = 4 \\(standaardwaarde\\)"
  "standaard.raamwerk|0|raamwerk @F@|portaal_standaard.raamwerk|${kr_ex}/portaal.raamwerk|-|Niet opgegeven, met de waarde die de pagina aanneemt:\nknoop 2: steun = vrij \\(standaardwaarde\\)\nknoop 3: steun = vrij \\(standaardwaarde\\)\ngeval 1: eigen gewicht = 0 \\(standaardwaarde\\)\ngeval 2: eigen gewicht = 0 \\(standaardwaarde\\)\nstaaflast, regel 20: a = 0 \\(standaardwaarde\\)\nstaaflast, regel 20: b = 0 \\(standaardwaarde\\)\n"
  "standaard.raamwerk_toets|0|raamwerk @F@ --toets|ligger_standaard.raamwerk|${kr_ex}/ligger.raamwerk|-|\nknik 1: Ly Lz = 6\\.000 6\\.000 ja ja \\(standaardwaarde\\)\n"
  "standaard.metselwerk_Q_4|0|module metselwerkknikstabiliteit @F@|wand_Q4.txt|${kr_ex}/metselwerkknikstabiliteit.txt|psi0_3 =>Q_4 = 50|\nq_4 = 0\\.00 \\(standaardwaarde\\)\npsi0_3 = 0\\.00 \\(standaardwaarde\\)\npsi0_4 = 0\\.00 \\(standaardwaarde\\)\nQ_1 = 0\\.00 \\(standaardwaarde\\)\nQ_2 = 0\\.00 \\(standaardwaarde\\)\nQ_3 = 0\\.00 \\(standaardwaarde\\)\ngevolgklasse = "
  "standaard.gewicht|0|gewicht @F@|gewicht_standaard.txt|${kr_ex}/gewicht_betonvloer.txt|WEG=dikte = Gipspleister|Niet opgegeven, met de waarde die de pagina aanneemt:\ndikte Gipspleister 10 mm = 10 \\(standaardwaarde\\)\n"
)
foreach(rij IN LISTS kr_strikt kr_standaard)
  # Split by its regex: a list would keep the brackets of a pattern together.
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*)$" _ "${rij}")
  set(naam "${CMAKE_MATCH_1}")
  set(rc "${CMAKE_MATCH_2}")
  set(opdracht "${CMAKE_MATCH_3}")
  set(bestand "${CMAKE_MATCH_4}")
  set(bron "${CMAKE_MATCH_5}")
  set(bewerking "${CMAKE_MATCH_6}")
  set(melding "${CMAKE_MATCH_7}")
  separate_arguments(opdracht UNIX_COMMAND "${opdracht}")
  set(d "-DBESTAND=${kr_st}/${bestand}")
  if(NOT bron STREQUAL "-")
    list(APPEND d "-DBRON=${bron}")
  endif()
  if(bewerking MATCHES "^WEG=(.*)")
    list(APPEND d "-DWEG=${CMAKE_MATCH_1}")
  elseif(bewerking MATCHES "^SECTIE=(.*)")
    list(APPEND d "-DWEG_SECTIE=${CMAKE_MATCH_1}")
  elseif(bewerking STREQUAL "BINAIR")
    list(APPEND d "-DBINAIR=1")
  elseif(bewerking MATCHES "^(.*)=>(.*)$")
    list(APPEND d "-DVERVANG=${CMAKE_MATCH_1}" "-DDOOR=${CMAKE_MATCH_2}")
  endif()
  if(naam MATCHES "^project")
    list(APPEND d "-DGEEN=${kr_st}/geen_project.pdf")
  endif()
  # A message box without a caption is told by its text (never "Melding ()" or ": text").
  set(niet "Oordeel: |Melding \\(\\)|geweigerd: :")
  if(naam MATCHES "^standaard\\.")
    set(niet "niet getoetst")
  elseif(NOT rc EQUAL 1)
    set(niet "voldoet")
  endif()
  # A refusal stands on the error stream.
  set(waar UIT)
  if(rc EQUAL 1)
    set(waar FOUT)
  endif()
  add_test(NAME host.strikt.${naam} COMMAND ${CMAKE_COMMAND} "-DCMD=$<TARGET_FILE:krcon-host>;${opdracht}" ${d} -DRC=${rc}
           "-D${waar}=${melding}" "-DNIET=${niet}" -P ${CMAKE_CURRENT_SOURCE_DIR}/host/strikt.cmake)
  set_tests_properties(host.strikt.${naam} PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
endforeach()

# name | exit code | job and arguments | the verdict line
set(kr_voorbeelden
  "balkon|0|module balkon ${kr_ex}/balkon.txt|Oordeel: maatgevende unity check 0\\.977, buiging van de plaat in de transportfase: voldoet"
  "bordes|0|module bordes ${kr_ex}/bordes.txt|Oordeel: maatgevende unity check 0\\.977, buiging van het bordes in de transportfase: voldoet"
  "buiging|0|module buiging ${kr_ex}/buiging.txt|Oordeel: maatgevende unity check 0\\.878: voldoet"
  "buigingontwerp|0|module buigingontwerp ${kr_ex}/buigingontwerp.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "doorsnedecontrole|0|module doorsnedecontrole ${kr_ex}/doorsnedecontrole.txt|Oordeel: maatgevende unity check 0\\.677: voldoet"
  "dwarskracht|0|module dwarskracht ${kr_ex}/dwarskracht.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "funderingsplaat|0|module funderingsplaat ${kr_ex}/funderingsplaat.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "gekoppeld|0|module gekoppeld ${kr_ex}/gekoppeld.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "gestapeld|0|module gestapeld ${kr_ex}/gestapeld.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "gewicht_betonvloer|0|gewicht ${kr_ex}/gewicht_betonvloer.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "gewicht_project|0|gewicht ${kr_ex}/gewicht_project.kcp|Oordeel: dit onderdeel bevat geen toetsing"
  "he200a_kolom|0|staal ${kr_ex}/he200a_kolom.txt|Oordeel: maatgevende unity check 0\\.736, staaf: voldoet"
  "he200a_kolom.rapport|0|staalrapport ${kr_ex}/he200a_kolom.txt|Oordeel: maatgevende unity check 0\\.736, staaf: voldoet"
  "he200a_kolom_brand.rapport|0|staalrapport ${kr_ex}/he200a_kolom_brand.txt|Oordeel: maatgevende unity check 0\\.619, in brand, staaltemperatuur 623 °C: voldoet"
  "he200a_kolom_geschoord|0|staal ${kr_ex}/he200a_kolom_geschoord.txt|Oordeel: maatgevende unity check 0\\.736, staaf: voldoet"
  "he200a_kolom_geschoord.rapport|0|staalrapport ${kr_ex}/he200a_kolom_geschoord.txt|Oordeel: maatgevende unity check 0\\.736, staaf: voldoet"
  "heikalender|0|module heikalender ${kr_ex}/heikalender.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "houtbalklaag|0|module houtbalklaag ${kr_ex}/houtbalklaag.txt|Oordeel: maatgevende unity check 0\\.939: voldoet"
  "houtgording|0|module houtgording ${kr_ex}/houtgording.txt|Oordeel: maatgevende unity check 0\\.627: voldoet"
  "houtmaximalebelasting|0|module houtmaximalebelasting ${kr_ex}/houtmaximalebelasting.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "houtprofielgrootheden|0|module houtprofielgrootheden ${kr_ex}/houtprofielgrootheden.txt|Oordeel: maatgevende unity check 0\\.745: voldoet"
  "houtprofielkeuze|0|module houtprofielkeuze ${kr_ex}/houtprofielkeuze.txt|Oordeel: voldoet \\(zoals het rapport van het onderdeel het zegt[;] het noemt de host geen unity check\\)"
  "houtwillekeurigestaaf_kolom|0|module houtwillekeurigestaaf ${kr_ex}/houtwillekeurigestaaf_kolom.txt|Oordeel: maatgevende unity check 0\\.942: voldoet"
  "houtwillekeurigestaaf_kolomligger|0|module houtwillekeurigestaaf ${kr_ex}/houtwillekeurigestaaf_kolomligger.txt|Oordeel: maatgevende unity check 0\\.983: voldoet"
  "houtwillekeurigestaaf_ontwerp|0|module houtwillekeurigestaaf ${kr_ex}/houtwillekeurigestaaf_ontwerp.txt|Oordeel: maatgevende unity check 0\\.922: voldoet"
  # both flanges held at mid-span: a fork, the part 0 .. 3 m with its elastic M_cr 300.5 kNm (load on
  # the top flange), lambda_LT 0.701, chi_LT 0.869 (curve b); chi_z 0.627 (3 m, curve b), C_mLT 0.8,
  # k_zy 0.967: (6.62) 150 / (0.627 x 1264.5) + 0.967 x 90 / (0.869 x 147.7) = 0.868 (0.966 with
  # l_kip 1.4 l_st at the restraint)
  "ipe300_kolomligger|0|staal ${kr_ex}/ipe300_kolomligger.txt|Oordeel: maatgevende unity check 0\\.866, staaf: voldoet"
  "ipe300_kolomligger.rapport|0|staalrapport ${kr_ex}/ipe300_kolomligger.txt|Oordeel: maatgevende unity check 0\\.866, staaf: voldoet"
  "ipe300_ligger|0|staal ${kr_ex}/ipe300_ligger.txt|Oordeel: maatgevende unity check 0\\.609, doorsnede 3 \\(x = 3000 mm\\): voldoet"
  "ipe300_ligger.rapport|0|staalrapport ${kr_ex}/ipe300_ligger.txt|Oordeel: maatgevende unity check 0\\.609, doorsnede 3 \\(x = 3000 mm\\): voldoet"
  "ipe300_ligger_ongesteund|2|staal ${kr_ex}/ipe300_ligger_ongesteund.txt|Oordeel: maatgevende unity check 1\\.228, staaf: voldoet niet"
  "ipe300_ligger_ongesteund.rapport|2|staalrapport ${kr_ex}/ipe300_ligger_ongesteund.txt|Oordeel: maatgevende unity check 1\\.228, staaf: voldoet niet"
  "kipstabiliteit_eindmomenten|0|module kipstabiliteit ${kr_ex}/kipstabiliteit_eindmomenten.txt|Oordeel: maatgevende unity check 0\\.541: voldoet"
  "kipstabiliteit_ligger|0|module kipstabiliteit ${kr_ex}/kipstabiliteit_ligger.txt|Oordeel: maatgevende unity check 0\\.664: voldoet"
  "kniklengte|0|module kniklengte ${kr_ex}/kniklengte.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "knikstabiliteit|0|module knikstabiliteit ${kr_ex}/knikstabiliteit.txt|Oordeel: maatgevende unity check 0\\.533: voldoet"
  "koker|0|module koker ${kr_ex}/koker.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "krachten|0|verbinding ${kr_ex}/verbinding_kopplaat_vlak.vrb --krachten ${kr_ex}/verbinding_krachten.kra|Oordeel: maatgevende unity check 0\\.880, met 1 waarschuwing \\(zie Waarschuwingen\\): voldoet"
  "ligger.raamwerk|0|raamwerk ${kr_ex}/ligger.raamwerk|Oordeel: dit onderdeel bevat geen toetsing"
  "ligger.toets|0|raamwerk ${kr_ex}/ligger.raamwerk --toets|Oordeel: maatgevende unity check 0\\.914, staaf 1, combinatie 1: voldoet"
  "metselwerkknikstabiliteit|0|module metselwerkknikstabiliteit ${kr_ex}/metselwerkknikstabiliteit.txt|Oordeel: maatgevende unity check 0\\.250: voldoet"
  "metselwerkoplegging|0|module metselwerkoplegging ${kr_ex}/metselwerkoplegging.txt|Oordeel: maatgevende unity check 0\\.454: voldoet"
  "ontwerp|0|verbinding ${kr_ex}/verbinding_ontwerp.vrb --ontwerp|Oordeel: maatgevende unity check 0\\.703: voldoet"
  "platen|0|module platen ${kr_ex}/platen.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "pons|0|module pons ${kr_ex}/pons.txt|Oordeel: maatgevende unity check 0\\.668: voldoet"
  "portaal.raamwerk|0|raamwerk ${kr_ex}/portaal.raamwerk|Oordeel: dit onderdeel bevat geen toetsing"
  "profielgrootheden|0|module profielgrootheden ${kr_ex}/profielgrootheden.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "profielkeuze|0|module profielkeuze ${kr_ex}/profielkeuze.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "strippen2|0|module strippen2 ${kr_ex}/strippen2.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "strippen4|0|module strippen4 ${kr_ex}/strippen4.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "torsie|0|module torsie ${kr_ex}/torsie.txt|Oordeel: maatgevende unity check 0\\.891: voldoet"
  "torsie_controle|2|module torsie ${kr_ex}/torsie_controle.txt|Oordeel: maatgevende unity check 2\\.227: voldoet niet"
  "verankering|0|module verankering ${kr_ex}/verankering.txt|Oordeel: dit onderdeel bevat geen toetsing"
  "verbinding_buis_k|0|verbinding ${kr_ex}/verbinding_buis_k.vrb|Oordeel: maatgevende unity check 0\\.474: voldoet"
  "verbinding_buis_t|0|verbinding ${kr_ex}/verbinding_buis_t.vrb|Oordeel: maatgevende unity check 0\\.390: voldoet"
  "verbinding_buis_x|0|verbinding ${kr_ex}/verbinding_buis_x.vrb|Oordeel: maatgevende unity check 0\\.465: voldoet"
  "verbinding_console|0|verbinding ${kr_ex}/verbinding_console.vrb|Oordeel: maatgevende unity check 0\\.439, met 2 waarschuwingen \\(zie Waarschuwingen\\): voldoet"
  "verbinding_eindplaat|0|verbinding ${kr_ex}/verbinding_eindplaat.vrb|Oordeel: maatgevende unity check 0\\.415: voldoet"
  "verbinding_gelast|0|verbinding ${kr_ex}/verbinding_gelast.vrb|Oordeel: maatgevende unity check 0\\.462: voldoet"
  "verbinding_hoekstaal|0|verbinding ${kr_ex}/verbinding_hoekstaal.vrb|Oordeel: maatgevende unity check 0\\.745: voldoet"
  "verbinding_knoopplaat|0|verbinding ${kr_ex}/verbinding_knoopplaat.vrb|Oordeel: maatgevende unity check 0\\.663: voldoet"
  "verbinding_koker_k|0|verbinding ${kr_ex}/verbinding_koker_k.vrb|Oordeel: maatgevende unity check 0\\.345: voldoet"
  "verbinding_koker_t|0|verbinding ${kr_ex}/verbinding_koker_t.vrb|Oordeel: maatgevende unity check 0\\.428: voldoet"
  "verbinding_koker_x|0|verbinding ${kr_ex}/verbinding_koker_x.vrb|Oordeel: maatgevende unity check 0\\.428: voldoet"
  "verbinding_kopplaat|2|verbinding ${kr_ex}/verbinding_kopplaat.vrb|Oordeel: maatgevende unity check 1\\.173: voldoet niet"
  "verbinding_kopplaat_vlak|0|verbinding ${kr_ex}/verbinding_kopplaat_vlak.vrb|Oordeel: maatgevende unity check 0\\.704, met 1 waarschuwing \\(zie Waarschuwingen\\): voldoet"
  "verbinding_lipplaat|0|verbinding ${kr_ex}/verbinding_lipplaat.vrb|Oordeel: maatgevende unity check 0\\.561: voldoet"
  "verbinding_stuik|0|verbinding ${kr_ex}/verbinding_stuik.vrb|Oordeel: maatgevende unity check 0\\.599, met 2 waarschuwingen \\(zie Waarschuwingen\\): voldoet"
  "verbinding_voetplaat|0|verbinding ${kr_ex}/verbinding_voetplaat.vrb|Oordeel: maatgevende unity check 0\\.406, met 4 waarschuwingen \\(zie Waarschuwingen\\): voldoet"
  "willekeurigestaaf_ipe400_geschoord|2|module willekeurigestaaf ${kr_ex}/willekeurigestaaf_ipe400_geschoord.txt|Oordeel: maatgevende unity check 1\\.245: voldoet niet"
  # the final deflection governs: 5 x 15 x 7200^4 / (384 E I) + P a (3 L^2 - 4 a^2) / (48 E I) with
  # P 15 kN at a 2.4 m, I_y 8356e4 mm4: 29.9 + 5.7 = 35.6 mm against 0.004 x 7200 = 28.8 mm: 1.235
  "willekeurigestaaf_ligger_kipsteunen|2|module willekeurigestaaf ${kr_ex}/willekeurigestaaf_ligger_kipsteunen.txt|Oordeel: maatgevende unity check 1\\.235: voldoet niet"
  "willekeurigestaaf_ongeschoord|2|module willekeurigestaaf ${kr_ex}/willekeurigestaaf_ongeschoord.txt|Oordeel: maatgevende unity check 1\\.042: voldoet niet"
  "alle_modules.kcp|0|project ${kr_ex}/alle_modules.kcp|Project: alle, onderdeel: , Eurocode, variant 2, bestandsversie 49, 29 onderdelen"
  "staal.kcp|0|project ${kr_ex}/staal.kcp|Project: staal, onderdeel: , Eurocode, variant 2, bestandsversie 49, 7 onderdelen"
)
foreach(rij IN LISTS kr_voorbeelden)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*)$" _ "${rij}")
  set(naam "${CMAKE_MATCH_1}")
  set(rc "${CMAKE_MATCH_2}")
  set(opdracht "${CMAKE_MATCH_3}")
  set(oordeel "${CMAKE_MATCH_4}")
  separate_arguments(opdracht UNIX_COMMAND "${opdracht}")
  # A report's verdict wider than its sheet goes on over the next line, at a blank.
  string(REPLACE " " "[ \n]" oordeel "${oordeel}")
  kr_host_verwacht(host.voorbeeld.${naam} ${rc} CMD ${opdracht} UIT "(^|\n)${oordeel}\n")
endforeach()
# The connection file's default echo on its report: the flush end plate gives neither the steel's
# modulus nor the joint's design strength, which the library takes as E = 210000 N/mm² and
# fyd = 235 N/mm² (S235).
kr_host_verwacht(host.strikt.standaard.verbinding 0 CMD verbinding ${kr_vlak} --pdf ${kr_st}/vlak_standaard.pdf
  PDF ${kr_st}/vlak_standaard.pdf
  EERSTE "Niet opgegeven, met de waarde die de pagina aanneemt:\n *\\[ALGEMEEN\\] EStaal = 210000 \\(standaardwaarde\\)\n *\\[ALGEMEEN\\] fyd = 235 \\(standaardwaarde\\)")

# Inputs a reader must refuse by their line (tests/fixtures/host/invoer): a value that is no
# finite number in a project's part, a value beyond what its field holds (-9.875e306 as the
# purlin's span, named as the part stores it, not as the page's whole-number field holds it at
# -2147483648; -8.2e306 as a cover, an index 2147483647 of a list of three), a project cut short, a
# field that is not wholly a number, whole numbers and codes beyond their range, a section given
# twice. Refused with exit code 1 on the error stream, and nothing reported.
set(kr_iv ${kr_fx}/invoer)
# file | job and arguments (@F@ the file) | the refusal
set(kr_invoer
  "project_nan_voldoet.kcp|project @F@ --txt ${kr_st}/iv_nan.txt|project_nan_voldoet\\.kcp: onderdeel 1 \\(metselwerkoplegging\\): gamma_G_b: \"-?nan\" is geen eindig getal"
  "project_inf_voldoet.kcp|project @F@ --txt ${kr_st}/iv_inf.txt|project_inf_voldoet\\.kcp: onderdeel 22 \\(torsie\\): dekking_onder: \"-[0-9.]+e\\+30[0-9]\" ligt buiten het aannemelijke bereik van een invoerwaarde"
  "project_houtgording_float_int.kcp|project @F@ --txt ${kr_st}/iv_gording.txt|project_houtgording_float_int\\.kcp: onderdeel 17 \\(houtgording\\): overspanning: \"-9\\.87502e\\+306\" ligt buiten het aannemelijke bereik van een lengte"
  "project_torsie_int_overloop.kcp|project @F@ --txt ${kr_st}/iv_torsie.txt|project_torsie_int_overloop\\.kcp: onderdeel 22 \\(torsie\\): betrouwbaarheidsklasse: het onderdeel kiest geen van de waarden van de keuzelijst"
  "project_gewicht_afgekapt.kcp|project @F@ --opslaan ${kr_st}/iv_afgekapt.kcp|project_gewicht_afgekapt\\.kcp kan niet worden gelezen"
  "module_knikstabiliteit_1.5abc.txt|module knikstabiliteit @F@|module_knikstabiliteit_1\\.5abc\\.txt:17: belastingfactor: \"1\\.5abc\" is geen getal dat geheel te lezen is"
  "module_houtbalklaag_puntkomma.txt|module houtbalklaag @F@|module_houtbalklaag_puntkomma\\.txt:30: psi2: \"0\\.3[;]0\\.9\" is geen getal dat geheel te lezen is"
  "staal_oplegging_99999.txt|staal @F@|staal_oplegging_99999\\.txt:9: oplegging: \"99999 -99999\": geef per einde een opleggingssoort van 1 tot en met 3"
  "raamwerk_combinatiesoort_99999.raamwerk|raamwerk @F@|raamwerk_combinatiesoort_99999\\.raamwerk:22: combinatie: \"99999\" ligt buiten het bereik van type \\(1 tot en met 10\\)"
  "raamwerk_geval_4294967297.raamwerk|raamwerk @F@|raamwerk_geval_4294967297\\.raamwerk:22: combinatie: \"4294967297\" ligt buiten het bereik van belastinggeval \\(1 tot en met 2\\)"
  "verbinding_hoek_1e15.vrb|verbinding @F@|verbinding_hoek_1e15\\.vrb:13: \\[ALGEMEEN\\] Hoek: \"1e15\" ligt buiten het aannemelijke bereik van een hoek"
  "verbinding_nbtrij_min1.vrb|verbinding @F@|verbinding_nbtrij_min1\\.vrb:49: \\[BOUTPLAAT-2\\] NBtRij: \"-1\" ligt buiten het bereik van dit veld \\(1 tot en met 4\\)"
  "verbinding_nrij_groot.vrb|verbinding @F@|verbinding_nrij_groot\\.vrb:48: \\[BOUTPLAAT-2\\] NRij: \"2147483647\" ligt buiten het bereik van dit veld \\(0 tot en met 10\\)"
  "verbinding_sectie_twee_keer.vrb|verbinding @F@|verbinding_sectie_twee_keer\\.vrb:61: \\[KRACHTEN-2\\]: deze sectie staat al op regel 56"
)
foreach(rij IN LISTS kr_invoer)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|(.*)$" _ "${rij}")
  set(bestand "${CMAKE_MATCH_1}")
  set(melding "${CMAKE_MATCH_3}")
  string(REPLACE "@F@" "${kr_iv}/${bestand}" opdracht "${CMAKE_MATCH_2}")
  separate_arguments(opdracht UNIX_COMMAND "${opdracht}")
  kr_host_verwacht(host.strikt.invoer.${bestand} 1 CMD ${opdracht} FOUT "${melding}" NIET "Oordeel: |Projectoordeel|Melding \\(\\)|-2147483648")
endforeach()

# The connection file: a key given twice in its section, a section the format does not know, a
# list of more row places than the section's rows; each refused by its line.
# An end plate given 4 bolts a row, where the calculation takes 2: the line is refused.
kr_host_verwacht(host.strikt.verbinding.bouten_per_rij 1 CMD verbinding ${kr_fx}/verbinding_bouten_per_rij.vrb
  FOUT "verbinding_bouten_per_rij\\.vrb:50: \\[BOUTPLAAT-2\\] NBtRij: de verbinding rekent met 2 bouten per rij" NIET "Oordeel: ")
kr_host_verwacht(host.strikt.verbinding.sleutel_twee_keer 1 CMD verbinding ${kr_fx}/verbinding_sleutel_twee_keer.vrb
  FOUT "verbinding_sleutel_twee_keer\\.vrb:51: \\[BOUTPLAAT-2\\] db: de sleutel staat al op regel 50" NIET "Oordeel: ")
kr_host_verwacht(host.strikt.verbinding.sectie_onbekend 1 CMD verbinding ${kr_fx}/verbinding_sectie_onbekend.vrb
  FOUT "verbinding_sectie_onbekend\\.vrb:56: \\[KRACHTEN 2\\]: geen sectie van een verbindingsbestand" NIET "Oordeel: ")
kr_host_verwacht(host.strikt.verbinding.v_te_veel 1 CMD verbinding ${kr_fx}/verbinding_v_te_veel.vrb
  FOUT "verbinding_v_te_veel\\.vrb:52: \\[BOUTPLAAT-2\\] v: de lijst geeft 3 waarden; de verbinding neemt er 2" NIET "Oordeel: ")

# Defaults that follow the member, each run against the example that types them (exit code 2: the
# example does not satisfy). The arbitrary member's buckling length and point-load places left out
# follow its length: the unbraced member of 4 m without kniklengte_z buckles over its 4 m (u.c.
# 1.042; the new record's 6 m gave 1.180), its point loads at its middle. A steel member's flanges
# without restraints given are held at its ends only: the beam without lateral restraints, its
# kipsteunen lines left out, buckles laterally over its 6 m as the example that types 6000 for both
# flanges (u.c. 1.228), not as a beam held throughout (0.609).
#   name | job | example | lines left out | output
set(kr_standaard_volgt
  "willekeurigestaaf_lengte|module willekeurigestaaf|willekeurigestaaf_ongeschoord|kniklengte_z|\nkniklengte_z = 4 \\(standaardwaarde\\)\n.*\nafstand_f_in = 2 \\(standaardwaarde\\)\nafstand_f_uit = 2 \\(standaardwaarde\\)\n.*Oordeel: maatgevende unity check 1\\.042: voldoet niet"
  "staal_kipsteunen|staal|ipe300_ligger_ongesteund|kipsteunen|\nkipsteunen = 6000 \\(standaardwaarde\\)\nkipsteunen_onder = 6000 \\(standaardwaarde\\)\n.*Oordeel: maatgevende unity check 1\\.228, staaf: voldoet niet"
)
foreach(rij IN LISTS kr_standaard_volgt)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|([^|]*)\\|([^|]*)\\|(.*)$" _ "${rij}")
  set(naam "${CMAKE_MATCH_1}")
  set(bestand ${kr_st}/${CMAKE_MATCH_1}.txt)
  string(REPLACE " " ";" job "${CMAKE_MATCH_2}")
  add_test(NAME host.strikt.standaard.${naam} COMMAND ${CMAKE_COMMAND} "-DCMD=$<TARGET_FILE:krcon-host>;${job};${bestand}"
           -DBESTAND=${bestand} -DBRON=${kr_ex}/${CMAKE_MATCH_3}.txt -DWEG=${CMAKE_MATCH_4} -DRC=2 "-DUIT=${CMAKE_MATCH_5}"
           -P ${CMAKE_CURRENT_SOURCE_DIR}/host/strikt.cmake)
  set_tests_properties(host.strikt.standaard.${naam} PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
endforeach()

# A profile name of 100,000 characters is refused by its line as any other unknown profile.
string(REPEAT "I" 100000 kr_lang)
add_test(NAME host.strikt.staal.profiel_lang COMMAND ${CMAKE_COMMAND} "-DCMD=$<TARGET_FILE:krcon-host>;staal;${kr_st}/staal_lang.txt"
         -DBESTAND=${kr_st}/staal_lang.txt -DBRON=${kr_ex}/ipe300_ligger.txt "-DVERVANG=profiel " "-DDOOR=profiel = ${kr_lang}"
         -DRC=1 "-DFOUT=staal_lang\\.txt:4: profiel: de naam is langer dan een profielnaam \\(ten hoogste 47 tekens\\)"
         "-DNIET=Oordeel: " -P ${CMAKE_CURRENT_SOURCE_DIR}/host/strikt.cmake)
set_tests_properties(host.strikt.staal.profiel_lang PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")

# Windows-1252 texts of a file written on Windows are read as such: "Café Noël" (bytes E9, EB)
# in the PDF and the text report of the steel job, and in the PDF, the text report and the DXF
# of a connection's [PROJEKTGEGEVENS] (the DXF in Windows-1252: 43 61 66 E9 20 4E 6F EB 6C).
kr_host_verwacht(host.strikt.cp1252.staal 0 CMD staal ${kr_fx}/staal_cp1252.txt --pdf ${kr_st}/cp1252_staal.pdf
  PDF ${kr_st}/cp1252_staal.pdf EERSTE "Project: Café Noël ")
add_test(NAME host.strikt.cp1252.verbinding COMMAND ${CMAKE_COMMAND}
         "-DCMD=$<TARGET_FILE:krcon-host>;verbinding;${kr_fx}/verbinding_cp1252.vrb;--pdf;${kr_st}/cp1252_vrb.pdf;--txt;${kr_st}/cp1252_vrb.txt;--dxf;${kr_st}/cp1252_vrb.dxf"
         -DRC=0 -DPDF=${kr_st}/cp1252_vrb.pdf "-DEERSTE=Project: Café Noël +Projectnummer: 2026-één"
         -DTXT=${kr_st}/cp1252_vrb.txt -DDXF=${kr_st}/cp1252_vrb.dxf -P ${CMAKE_CURRENT_SOURCE_DIR}/host/cp1252.cmake)
set_tests_properties(host.strikt.cp1252.verbinding PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}")
