# Runs the whole built-in self-test once through the host into a fresh folder and fails on a
# non-zero exit code, on a failed case of the logs it wrote (its result line) or on a log whose
# summary counts a failure. A compare line of a record field may show FAIL inside a case that
# holds: only the case's result decides.
#   cmake -DHOST=krcon-host -DMAP=dir -P zelftest.cmake
file(REMOVE_RECURSE "${MAP}")
execute_process(COMMAND ${HOST} zelftest --map ${MAP} RESULT_VARIABLE rc OUTPUT_VARIABLE uit ERROR_VARIABLE fout)
message("${uit}${fout}")
if(NOT "${rc}" STREQUAL "0")
  message(FATAL_ERROR "krcon-host zelftest: exit code ${rc}")
endif()
file(GLOB logs "${MAP}/*.log.htm")
if(NOT logs)
  message(FATAL_ERROR "krcon-host zelftest wrote no log in ${MAP}")
endif()
# The summary counts beside OK and FAIL the cases not run, as many as the logs name, each log's
# share on a line of its own; the library check says what it counted: the 14 libraries of the
# shipped qn_check_dll_en_lib.ini, none missing from it, none older.
if(NOT uit MATCHES "Bibliotheekcontrole tegen qn_check_dll_en_lib\\.ini: 14 bibliotheken vergeleken, 0 niet in het bestand, 0 ouder dan het bestand \\(uitslag 0\\)
")
  message(FATAL_ERROR "krcon-host zelftest: the library check does not say what it counted")
endif()
if(NOT uit MATCHES "Zelftest KRCON: OK [0-9]+, FAIL 0, niet uitgevoerd ([0-9]+)
")
  message(FATAL_ERROR "krcon-host zelftest: no summary with the cases not run")
endif()
set(kr_niet ${CMAKE_MATCH_1})
set(kr_genoemd 0)
foreach(log ${logs})
  file(STRINGS "${log}" niet REGEX "niet uitgevoerd")
  list(LENGTH niet n)
  math(EXPR kr_genoemd "${kr_genoemd} + ${n}")
  get_filename_component(naam "${log}" NAME)
  if(n GREATER 0 AND NOT uit MATCHES "\n  niet uitgevoerd: ${n} in ${naam}\n")
    message(FATAL_ERROR "krcon-host zelftest: ${naam} names ${n} cases not run, the summary does not")
  endif()
endforeach()
if(NOT kr_niet EQUAL kr_genoemd OR kr_niet EQUAL 0)
  message(FATAL_ERROR "krcon-host zelftest: ${kr_niet} cases not run in the summary, ${kr_genoemd} named in the logs")
endif()
foreach(log ${logs})
  file(STRINGS "${log}" fouten REGEX "bTestResult.*result=FAIL|Aantal FOUT doorlopen testen: *[1-9]")
  if(fouten)
    string(REPLACE ";" "\n" fouten "${fouten}")
    message(FATAL_ERROR "${log}:\n${fouten}")
  endif()
endforeach()
# The fire design services of the steel library run as the complete steel package (product family
# 2) under both steel variants: every one of their 120 cases, by function 42 + 14 reduction factors
# (fy in three series of 14, fp), 1 + 1 partial factors, 6 + 1 temperatures, 1 + 1 + 1 material
# values, 2 emissivities, 2 critical temperatures, 1 adaptation, 2 time steps, 1 configuration
# factor, 5 heated sides, 5 temperature rises, 4 + 2 + 2 + 7 + 3 section factors, 5 + 5 cover
# presentations, 3 range checks and the 3 cases of the insulation database, which run only there.
set(kr_brand_functies
    KRSTL_Brand_Bep_RedFactor_fy KRSTL_Brand_Bep_RedFactor_fp KRSTL_Brand_Bep_GammaM_fi_mech
    KRSTL_Brand_Bep_GammaM_fi_therm KRSTL_Brand_Bep_theta_a_BrandNvt KRSTL_Brand_Bep_BasisTemp_BrandNvt
    KRSTL_Brand_Bep_RedFactor_Emod KRSTL_Brand_Bep_SpecifiekeWarmte_Ca KRSTL_Brand_Bep_VolMassa_Rho_a
    KRSTL_Brand_Bep_ResEmissieCoeff KRSTL_Brand_Bep_KritischeStaalTemperatuur KRSTL_Brand_Bep_AdaptatieFactoren
    KRSTL_Brand_Bep_MaxTijdsInterval KRSTL_Brand_Bep_ConfiguratieFactor KRSTL_Brand_Bep_VerhitteZijden
    KRSTL_Brand_Bep_ToenameStaalTemp_Onbekleed KRSTL_Brand_IFB_Profielfactor KRSTL_Brand_THQ_Profielfactor
    KRSTL_Brand_RAAT_Profielfactor KRSTL_Brand_Bep_ProfielFactorOnbekleed KRSTL_Brand_KP_Dividared_Profielfactor
    KRSTL_Brand_GetIsoPresentatieEenheid KRSTL_Brand_GetIsoPresentatieDecimalen KRSTL_CheckRange
    KRSTL_Brand_InitIsoData)
string(REPLACE ";" "|" kr_brand_functies "${kr_brand_functies}")
foreach(variant 2 4)
  set(log "${MAP}/3stl-unittest-${variant}.log.htm")
  if(NOT EXISTS "${log}")
    message(FATAL_ERROR "no steel log of variant ${variant} in ${MAP}")
  endif()
  file(STRINGS "${log}" gevallen REGEX "^\\[TESTPROC_(${kr_brand_functies})-test-[0-9]+\\]")
  file(STRINGS "${log}" iso REGEX "^\\[TESTPROC_KRSTL_Brand_InitIsoData-test-[0-9]+\\]")
  file(STRINGS "${log}" voorwaarde REGEX "productfamilie 2: productfamilie 2, gevallen uitgevoerd")
  file(STRINGS "${log}" fout0 REGEX "Aantal FOUT doorlopen testen: *0$")
  list(LENGTH gevallen n)
  list(LENGTH iso n_iso)
  if(NOT n EQUAL 120 OR NOT n_iso EQUAL 3 OR NOT voorwaarde OR NOT fout0)
    message(FATAL_ERROR "${log}: fire design services ${n} cases (120 expected), insulation ${n_iso} (3), "
                        "condition line '${voorwaarde}', FOUT 0 '${fout0}'")
  endif()
endforeach()
