# The readers of outside data of the platform, the foundation, the formula evaluator, the steel
# library and the host.
kr_fuzz(archive_binary fuzz_archive_binary.cpp LINKS foundation)
kr_fuzz(archive_xml fuzz_archive_xml.cpp LINKS foundation)
kr_fuzz(taal_collection fuzz_taal_collection.cpp LINKS foundation)
kr_fuzz(taal_folder fuzz_taal_folder.cpp LINKS krlib win32)
kr_fuzz(settings fuzz_settings.cpp LINKS krlib)
kr_fuzz(registry fuzz_registry.cpp LINKS win32)
kr_fuzz(tekstbestand fuzz_tekstbestand.cpp LINKS foundation)
kr_fuzz(pad fuzz_pad.cpp LINKS foundation)
kr_fuzz(iso_v1 fuzz_iso_v1.cpp LINKS krstl_obj)
kr_fuzz(iso_v2 fuzz_iso_v2.cpp LINKS krstl_obj)
kr_fuzz(formula fuzz_formula.cpp LINKS lmfrm_obj)
kr_fuzz(selection fuzz_selection.cpp LINKS foundation)
kr_fuzz(masks fuzz_masks.cpp LINKS foundation)
kr_fuzz(kipsteunen fuzz_kipsteunen.cpp LINKS krstl_obj)
kr_fuzz(profielnaam fuzz_profielnaam.cpp LINKS krprf)

# The host's jobs, compiled into the targets; they load the libraries as the host does.
foreach(job staal raamwerk verbinding gewicht zelftest)
  kr_fuzz(host_${job} fuzz_host_${job}.cpp LINKS krcon_obj krlib krprf win32 ${CMAKE_DL_LIBS})
  target_sources(fuzz_host_${job} PRIVATE ${CMAKE_SOURCE_DIR}/hosts/krcon-host/${job}.cpp
                 ${CMAKE_SOURCE_DIR}/hosts/krcon-host/invoer.cpp ${CMAKE_SOURCE_DIR}/hosts/krcon-host/rapportkader.cpp
                 ${CMAKE_SOURCE_DIR}/hosts/krcon-host/uitvoer.cpp ${CMAKE_SOURCE_DIR}/hosts/krcon-host/veldsoorten.cpp)
  target_include_directories(fuzz_host_${job} PRIVATE ${CMAKE_SOURCE_DIR}/hosts/krcon-host
                             ${CMAKE_SOURCE_DIR}/src/krstldll/KRSTL ${CMAKE_SOURCE_DIR}/src/common)
  add_dependencies(fuzz_host_${job} krmbx lmfrm krmet krstl krgew krcon)
endforeach()

# The project job reads, reports and writes project files with the modules' field tables and the
# weight library's record classes, as the host does.
file(GLOB kr_fuzz_host_project_modules CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/hosts/krcon-host/module_*.cpp)
list(FILTER kr_fuzz_host_project_modules EXCLUDE REGEX "module_(host|job)\\.cpp$")
kr_fuzz(host_project fuzz_host_project.cpp LINKS krcon_obj krlib krprf krgrf win32 lmfrm krmbx ${CMAKE_DL_LIBS})
target_sources(fuzz_host_project PRIVATE ${kr_fuzz_host_project_modules} ${CMAKE_SOURCE_DIR}/hosts/krcon-host/project.cpp
               ${CMAKE_SOURCE_DIR}/hosts/krcon-host/module_job.cpp ${CMAKE_SOURCE_DIR}/hosts/krcon-host/invoer.cpp
               ${CMAKE_SOURCE_DIR}/hosts/krcon-host/veldsoorten.cpp ${CMAKE_SOURCE_DIR}/hosts/krcon-host/rapportkader.cpp
               ${CMAKE_SOURCE_DIR}/hosts/krcon-host/uitvoer.cpp $<FILTER:$<TARGET_OBJECTS:krgew_obj>,EXCLUDE,ConPlaatshouders>)
target_include_directories(fuzz_host_project PRIVATE ${CMAKE_SOURCE_DIR}/hosts/krcon-host ${CMAKE_SOURCE_DIR}/src/krstldll/KRSTL
                           ${CMAKE_SOURCE_DIR}/src/common ${CMAKE_SOURCE_DIR}/src/krstldll/KRVRB
                           $<TARGET_PROPERTY:krgew_obj,INTERFACE_INCLUDE_DIRECTORIES> ${CMAKE_SOURCE_DIR}/src/krgew)
add_dependencies(fuzz_host_project krmbx lmfrm krmet krstl krgew krcon krgew_obj)
# Its seeds through the target once: the shipped projects, a part with a value that is no number,
# a part with a length beyond an int.
file(GLOB kr_fuzz_project_seeds CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/corpus/host_project/*)
add_test(NAME host.project.fuzz_zaden COMMAND fuzz_host_project -close_fd_mask=1 ${kr_fuzz_project_seeds})
set_tests_properties(host.project.fuzz_zaden PROPERTIES TIMEOUT 600)

# The project file: the weight library's document and record classes.
kr_fuzz(project fuzz_project.cpp LINKS krgew_obj)

# The hammer file of the pile-driving record.
kr_fuzz(heikalender fuzz_heikalender.cpp LINKS krcon_obj krlib krprf win32 ${CMAKE_DL_LIBS})
target_include_directories(fuzz_heikalender PRIVATE ${CMAKE_SOURCE_DIR}/src/Algemeen)

# A section contour from a DXF drawing.
kr_fuzz(dxf_vorm fuzz_dxf_vorm.cpp LINKS krprf)

# The result file of the thermal program of a filled column.
kr_fuzz(pot_res fuzz_pot_res.cpp LINKS krstb)

# The timber size table of the timber modules.
kr_fuzz(houtafmetingen fuzz_houtafmetingen.cpp LINKS krcon_obj krlib krprf win32 ${CMAKE_DL_LIBS})
target_include_directories(fuzz_houtafmetingen PRIVATE ${CMAKE_SOURCE_DIR}/src/Hout)

# The module job of the host with the modules' field tables; it loads the libraries as the host does.
file(GLOB kr_fuzz_host_modules CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/hosts/krcon-host/module_*.cpp)
list(FILTER kr_fuzz_host_modules EXCLUDE REGEX "module_host\\.cpp$")
kr_fuzz(module fuzz_module.cpp LINKS krcon_obj krlib krprf krgrf win32 ${CMAKE_DL_LIBS})
target_sources(fuzz_module PRIVATE ${kr_fuzz_host_modules} ${CMAKE_SOURCE_DIR}/hosts/krcon-host/invoer.cpp
               ${CMAKE_SOURCE_DIR}/hosts/krcon-host/veldsoorten.cpp
               ${CMAKE_SOURCE_DIR}/hosts/krcon-host/rapportkader.cpp ${CMAKE_SOURCE_DIR}/hosts/krcon-host/uitvoer.cpp)
target_include_directories(fuzz_module PRIVATE ${CMAKE_SOURCE_DIR}/hosts/krcon-host ${CMAKE_SOURCE_DIR}/src/krstldll/KRSTL
                           ${CMAKE_SOURCE_DIR}/src/common ${CMAKE_SOURCE_DIR}/src/krstldll/KRVRB)
add_dependencies(fuzz_module krmbx lmfrm krmet krstl krgew krcon)
# Every module's shipped example (the seeds and the slow ones) through the target once, in one
# process: each runs twice with its own start and end of the library, with the same answer and
# report (`scripts/fuzz host` runs it with the host's tests).
file(GLOB kr_fuzz_module_seeds CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/corpus/module/*
     ${CMAKE_CURRENT_LIST_DIR}/module_langzaam/*)
add_test(NAME host.module.tweemaal COMMAND fuzz_module -close_fd_mask=1 ${kr_fuzz_module_seeds})
set_tests_properties(host.module.tweemaal PROPERTIES TIMEOUT 3000)
# The frame job checks its members with the host's own member checks, which take a section's
# fabrication from its name as the steel job does.
target_sources(fuzz_host_raamwerk PRIVATE ${CMAKE_SOURCE_DIR}/hosts/krcon-host/raamwerk_toets.cpp
               ${CMAKE_SOURCE_DIR}/hosts/krcon-host/staal.cpp)
# The connection job draws with the host's drawing and checks its keys by the host's table of field
# kinds; the weight job links the weight library.
target_sources(fuzz_host_verbinding PRIVATE ${CMAKE_SOURCE_DIR}/hosts/krcon-host/verbinding_tekening.cpp
               ${CMAKE_SOURCE_DIR}/hosts/krcon-host/veldsoorten.cpp)
target_include_directories(fuzz_host_verbinding PRIVATE ${CMAKE_SOURCE_DIR}/src/krstldll/KRVRB)
target_link_libraries(fuzz_host_verbinding PRIVATE krgrf)
target_sources(fuzz_host_gewicht PRIVATE $<FILTER:$<TARGET_OBJECTS:krgew_obj>,EXCLUDE,ConPlaatshouders>)
target_include_directories(fuzz_host_gewicht PRIVATE $<TARGET_PROPERTY:krgew_obj,INTERFACE_INCLUDE_DIRECTORIES>
                           ${CMAKE_SOURCE_DIR}/src/krgew)
target_link_libraries(fuzz_host_gewicht PRIVATE lmfrm krmbx krgrf)
add_dependencies(fuzz_host_gewicht krgew_obj)
