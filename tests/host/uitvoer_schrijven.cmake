# What a job writes, run in a folder of its own (uitvoer_map.cmake): writes that fail, two outputs
# that name one new file, a project made over an existing one, inputs that are no file or have a
# line without end, outputs that are devices or the console, two runs onto the same outputs, links
# and the leftovers of a killed run. The cases of shared/cases/invoer they stand for:
# pdf-write-error-at-end-truncated-report-replaces-old-exit0.sh (schrijffout.staal.pdf,
# schrijffout.project.alle_modules, apparaat_vol.staal.pdf), dxf-write-error-truncated-drawing-
# replaces-old.sh (schrijffout.verbinding.dxf), two-outputs-one-new-file-other-spelling.sh
# (twee_nieuw.*), project-maak-empty-input-part-voldoet.sh (maak.zonder_bestand),
# verbinding-opslaan-device-read-whole.sh (apparaat_vol.verbinding.opslaan, console.opslaan.*),
# input-dev-zero-memory-unbounded.sh (invoer_zero.*, invoer_fifo.*).
set(kr_um ${CMAKE_BINARY_DIR}/uitvoer_map)
# kr_uitvoer_map(name rc CMD job args... [VOOR ...] [NA ...] [BEHOUDEN ...] [HEEL ...] [FOUT re]
#                [UIT re] [NIET re] [LIMIET kB] [STDOUT file] [SHELL]): SHELL runs CMD as a shell
#                command (@H@ the host), else CMD are the host's arguments.
function(kr_uitvoer_map naam rc)
  cmake_parse_arguments(V "SHELL" "FOUT;UIT;NIET;LIMIET;STDOUT" "CMD;VOOR;NA;BEHOUDEN;HEEL" ${ARGN})
  set(d -DRC=${rc} -DMAP=${kr_um}/${naam} -DHOST=$<TARGET_FILE:krcon-host>)
  foreach(k FOUT UIT NIET LIMIET STDOUT)
    if(DEFINED V_${k})
      list(APPEND d "-D${k}=${V_${k}}")
    endif()
  endforeach()
  # The lists reach the script joined by ",".
  foreach(k VOOR NA BEHOUDEN HEEL)
    if(DEFINED V_${k})
      list(JOIN V_${k} "," w)
      list(APPEND d "-D${k}=${w}")
    endif()
  endforeach()
  if(V_SHELL)
    set(cmd "sh;-c;${V_CMD}")
  else()
    list(JOIN V_CMD ";" cmd)
    set(cmd "$<TARGET_FILE:krcon-host>;${cmd}")
  endif()
  add_test(NAME host.uitvoer.${naam} COMMAND ${CMAKE_COMMAND} "-DCMD=${cmd}" ${d} -P ${CMAKE_CURRENT_SOURCE_DIR}/host/uitvoer_map.cmake)
  set_tests_properties(host.uitvoer.${naam} PROPERTIES ENVIRONMENT "KR_RESOURCES=${KR_RESOURCE_DIR}" TIMEOUT 180)
endfunction()

# A write that fails (a file-size limit below the output's size stands in for a full disk): the
# job ends with exit code 1 naming the output, the old file stays byte for byte, and no new file is
# left beside it. The limits lie above what the job writes before (its other outputs, its scratch
# files) and below the output: the steel report 35 kB, the connection's drawing 52 kB (DXF) and
# 77 kB (PNG), its text 14 kB (after a scratch file of 5 kB), the steel report's XML 17 kB (after
# its text of 9 kB), the project reports 88 kB and 187 kB (every module: its end was written
# unchecked from 140 kB on), the saved project 2.2 kB, the weight calculation's project 2 kB.
set(kr_niet "kan niet worden geschreven")
# name | limit (kB) | the output | job and arguments (@U@ the output) | what the error stream names
set(kr_schrijffout
  "staal.pdf|16|r.pdf|staal ${kr_ex}/ipe300_ligger.txt --pdf @U@|krcon-host: [^\n]*/r\\.pdf ${kr_niet}. een oud bestand is gebleven"
  "raamwerk.pdf|12|r.pdf|raamwerk ${kr_ex}/ligger.raamwerk --pdf @U@|/r\\.pdf ${kr_niet}"
  "verbinding.dxf|24|t.dxf|verbinding ${kr_ex}/verbinding_kopplaat.vrb --dxf @U@|/t\\.dxf ${kr_niet}"
  "verbinding.png|24|t.png|verbinding ${kr_ex}/verbinding_kopplaat.vrb --png @U@|/t\\.png ${kr_niet}"
  "staalrapport.xml|12|r.xml|staalrapport ${kr_ex}/he200a_kolom.txt --xml @U@|/r\\.xml ${kr_niet}"
  "project.rapport|48|p.pdf|project ${kr_ex}/staal.kcp --rapport @U@|Rapport [^\n]*/p\\.pdf ${kr_niet}"
  "project.alle_modules|160|p.pdf|project ${kr_ex}/alle_modules.kcp --rapport @U@|Rapport [^\n]*/p\\.pdf ${kr_niet}"
  "gewicht.pdf|8|g.pdf|gewicht ${kr_ex}/gewicht_betonvloer.txt --pdf @U@|/g\\.pdf ${kr_niet}"
  "module.pdf|8|m.pdf|module koker ${kr_ex}/koker.txt --pdf @U@|/m\\.pdf ${kr_niet}"
  "verbinding.txt|8|t.txt|verbinding ${kr_ex}/verbinding_kopplaat.vrb --txt @U@|/t\\.txt ${kr_niet}"
  "project.opslaan|1|p.kcp|project ${kr_ex}/staal.kcp --opslaan @U@|Projectbestand [^\n]*/p\\.kcp ${kr_niet}"
  "gewicht.kcp|1|g.kcp|gewicht ${kr_ex}/gewicht_betonvloer.txt --kcp @U@|project [^\n]*/g\\.kcp kan niet worden gelezen of geschreven"
)
foreach(rij IN LISTS kr_schrijffout)
  string(REPLACE "|" ";" rij "${rij}")
  list(GET rij 0 naam)
  list(GET rij 1 limiet)
  list(GET rij 2 uit)
  list(GET rij 3 opdracht)
  list(GET rij 4 fout)
  string(REPLACE "@U@" "@D@/${uit}" opdracht "${opdracht}")
  separate_arguments(opdracht UNIX_COMMAND "${opdracht}")
  kr_uitvoer_map(schrijffout.${naam} 1 LIMIET ${limiet} CMD ${opdracht} VOOR oud:${uit} NA ${uit} BEHOUDEN ${uit} FOUT "${fout}")
endforeach()
# A device that takes nothing (/dev/full): every output of every job is a failed write, exit 1,
# naming the output; the settings writer no longer reads the device first (it ran out of memory).
# name | job and arguments
set(kr_vol
  "staal.pdf|staal ${kr_ex}/ipe300_ligger.txt --pdf /dev/full"
  "staal.txt|staal ${kr_ex}/ipe300_ligger.txt --txt /dev/full"
  "raamwerk.txt|raamwerk ${kr_ex}/ligger.raamwerk --txt /dev/full"
  "staalrapport.xml|staalrapport ${kr_ex}/he200a_kolom.txt --xml /dev/full"
  "staalrapport.pdf|staalrapport ${kr_ex}/he200a_kolom.txt --pdf /dev/full"
  "module.txt|module koker ${kr_ex}/koker.txt --txt /dev/full"
  "module.schets|module koker ${kr_ex}/koker.txt --schets /dev/full"
  "verbinding.pdf|verbinding ${kr_ex}/verbinding_kopplaat.vrb --pdf /dev/full"
  "verbinding.opslaan|verbinding ${kr_ex}/verbinding_kopplaat.vrb --opslaan /dev/full"
  "project.rapport|project ${kr_ex}/staal.kcp --rapport /dev/full"
  "project.opslaan|project ${kr_ex}/staal.kcp --opslaan /dev/full"
  "project.maak|project --maak /dev/full kipstabiliteit=${kr_ex}/kipstabiliteit_ligger.txt"
  "gewicht.txt|gewicht ${kr_ex}/gewicht_betonvloer.txt --txt /dev/full"
  "gewicht.kcp|gewicht ${kr_ex}/gewicht_betonvloer.txt --kcp /dev/full"
)
foreach(rij IN LISTS kr_vol)
  string(REPLACE "|" ";" rij "${rij}")
  list(GET rij 0 naam)
  list(GET rij 1 opdracht)
  separate_arguments(opdracht UNIX_COMMAND "${opdracht}")
  kr_uitvoer_map(apparaat_vol.${naam} 1 CMD ${opdracht} NA - FOUT "/dev/full[^\n]*(${kr_niet}|gelezen of geschreven)"
    NIET "AddressSanitizer|out of memory")
endforeach()

# Two outputs that name one file not there yet, spelt otherwise (the name, "./", "s/../", the
# absolute path, a link that leads to where the other is written): refused before anything is
# written, as two outputs of one spelling are.
set(kr_twee "dit bestand is ook de uitvoer van")
kr_uitvoer_map(twee_nieuw.staal.punt 1 CMD staal ${kr_ex}/ipe300_ligger.txt --pdf a --txt ./a VOOR map:s NA s
  FOUT "--txt \\./a: ${kr_twee} --pdf")
kr_uitvoer_map(twee_nieuw.staal.absoluut 1 CMD staal ${kr_ex}/ipe300_ligger.txt --pdf b --txt @D@/b VOOR map:s NA s
  FOUT "--txt [^\n]*/b: ${kr_twee} --pdf")
kr_uitvoer_map(twee_nieuw.staal.omweg 1 CMD staal ${kr_ex}/ipe300_ligger.txt --pdf c --txt s/../c VOOR map:s NA s
  FOUT "--txt s/\\.\\./c: ${kr_twee} --pdf")
kr_uitvoer_map(twee_nieuw.staalrapport 1 CMD staalrapport ${kr_ex}/he200a_kolom_brand.txt --pdf e --xml ./e VOOR map:s NA s
  FOUT "--xml \\./e: ${kr_twee} --pdf")
kr_uitvoer_map(twee_nieuw.verbinding 1 CMD verbinding ${kr_ex}/verbinding_kopplaat.vrb --txt g --dxf s/../g VOOR map:s NA s
  FOUT "--tekening s/\\.\\./g: ${kr_twee} --txt")
kr_uitvoer_map(twee_nieuw.link 1 CMD staal ${kr_ex}/ipe300_ligger.txt --pdf h --txt l VOOR "map:s;link:l=h" NA "l;s"
  FOUT "--txt l: ${kr_twee} --pdf")

# project --maak over a project that is there: refused by the file, the project kept byte for
# byte, unless --vervang asks for it; a pair without its input file is refused as a missing file
# (it made a part of the page's defaults, reported "0.000: voldoet").
set(kr_kip kipstabiliteit=${kr_ex}/kipstabiliteit_ligger.txt)
kr_uitvoer_map(maak.bestaat 1 CMD project --maak @D@/p.kcp ${kr_kip} VOOR oud:p.kcp NA p.kcp BEHOUDEN p.kcp
  FOUT "krcon-host project --maak: [^\n]*/p\\.kcp bestaat al; --vervang vervangt het, er is niets geschreven")
kr_uitvoer_map(maak.vervang 0 CMD project --maak @D@/p.kcp --vervang ${kr_kip} VOOR oud:p.kcp NA p.kcp
  UIT "Projectbestand [^\n]*/p\\.kcp geschreven \\(bestandsversie 49, 1 onderdelen\\)" HEEL "tekst:p.kcp=KrCon3a")
kr_uitvoer_map(maak.zonder_bestand 1 CMD project --maak @D@/p.kcp kipstabiliteit= NA -
  FOUT "krcon-host project --maak: kipstabiliteit=: het bestand is niet te lezen" NIET "voldoet")
kr_uitvoer_map(maak.zonder_bestand_tweede 1 CMD project --maak @D@/p.kcp ${kr_kip} knikstabiliteit= NA -
  FOUT "knikstabiliteit=: het bestand is niet te lezen")

# An input is a file: a device (/dev/zero was read without end), a named pipe without a writer
# (waited for ever) or a folder is refused by the file, and nothing is written.
set(kr_geen ":0: -: geen gewoon bestand \\(een apparaat, een pijp of een map\\): een invoer is een bestand")
# name | job and arguments (@I@ the input)
set(kr_invoer
  "staal|staal @I@ --txt @D@/r.txt"
  "raamwerk|raamwerk @I@ --toets"
  "staalrapport|staalrapport @I@ --xml @D@/r.xml"
  "module|module buiging @I@"
  "verbinding|verbinding @I@ --txt @D@/r.txt"
  "verbinding.krachten|verbinding ${kr_ex}/verbinding_kopplaat_vlak.vrb --krachten @I@"
  "project|project @I@ --opslaan @D@/p.kcp"
  "project.maak|project --maak @D@/p.kcp buiging=@I@"
  "gewicht|gewicht @I@ --kcp @D@/g.kcp"
)
foreach(rij IN LISTS kr_invoer)
  string(REPLACE "|" ";" rij "${rij}")
  list(GET rij 0 naam)
  list(GET rij 1 opdracht)
  foreach(soort zero fifo map)
    if(soort STREQUAL "zero")
      string(REPLACE "@I@" "/dev/zero" o "${opdracht}")
      set(voor)
      set(na -)
      set(fout "/dev/zero${kr_geen}")
    else()
      string(REPLACE "@I@" "@D@/i" o "${opdracht}")
      set(voor ${soort}:i)
      set(na i)
      set(fout "/i${kr_geen}")
    endif()
    separate_arguments(o UNIX_COMMAND "${o}")
    kr_uitvoer_map(invoer_${soort}.${naam} 1 CMD ${o} VOOR ${voor} NA ${na} FOUT "${fout}")
  endforeach()
endforeach()
# A line longer than any input takes (1 MiB) is refused by its line, before it is read whole.
foreach(rij "staal|ipe300_ligger.txt|staal @I@" "raamwerk|ligger.raamwerk|raamwerk @I@"
            "verbinding|verbinding_kopplaat.vrb|verbinding @I@" "module|buiging.txt|module buiging @I@"
            "gewicht|gewicht_betonvloer.txt|gewicht @I@")
  string(REPLACE "|" ";" rij "${rij}")
  list(GET rij 0 naam)
  list(GET rij 1 bron)
  list(GET rij 2 opdracht)
  string(REPLACE "@I@" "@D@/${bron}" opdracht "${opdracht} --txt @D@/r.txt")
  separate_arguments(opdracht UNIX_COMMAND "${opdracht}")
  kr_uitvoer_map(invoer_lang.${naam} 1 CMD ${opdracht} VOOR lang:${bron}=${kr_ex}/${bron} NA ${bron}
    FOUT "${bron}:2: -: de regel is langer dan 1048576 bytes")
endforeach()

# An output is never read: the connection saved to a pipe (/dev/stdout; it waited for ever) and to
# the console sent to a file (which the saved file replaced) comes as it is, after the console's
# lines; the steel job's text report to the console in a file likewise keeps the console's lines.
set(kr_vrb "\\[INFO\\]\nType=VERBINDING\n.*\\[ALGEMEEN\\]\n")
kr_uitvoer_map(console.opslaan.pijp 2 CMD verbinding ${kr_ex}/verbinding_kopplaat.vrb --opslaan /dev/stdout NA -
  UIT "${kr_vrb}.*Oordeel: maatgevende unity check 1\\.173: voldoet niet")
kr_uitvoer_map(console.opslaan.bestand 2 CMD verbinding ${kr_ex}/verbinding_kopplaat.vrb --opslaan /dev/stdout STDOUT uit.txt
  NA uit.txt UIT "${kr_vrb}.*Oordeel: maatgevende unity check 1\\.173: voldoet niet")
kr_uitvoer_map(console.txt.bestand 0 CMD staal ${kr_ex}/ipe300_ligger.txt --txt /dev/stdout STDOUT uit.txt NA uit.txt
  UIT "^Staaltoets[^\n]*\n.*Oordeel: maatgevende unity check 0\\.609[^\n]*: voldoet\n.*Blad 1 van 2.*Blad 2 van 2")
kr_uitvoer_map(console.txt.stderr 0 CMD staal ${kr_ex}/ipe300_ligger.txt --txt /dev/stderr NA -
  FOUT "Blad 1 van 2.*Blad 2 van 2")

# Two runs onto the same outputs: a run that finds the outputs held (here by flock(1) on the lock
# file, as the run before holds it while it calculates and writes) waits until they are free, says
# so, and then writes its set whole.
# (The shell's commands stand on lines of their own: a ";" would split the command's list.)
kr_uitvoer_map(twee_runs.wacht 0 SHELL CMD "flock .r.pdf.krcon-slot -c 'touch vast && sleep 3' &
while [ ! -e vast ]
do sleep 0.05
done
rm vast
\"@H@\" staal ${kr_ex}/ipe300_ligger.txt --pdf r.pdf --txt r.txt
r=$?
wait
exit $r"
  NA "r.pdf;r.txt" HEEL "pdf:r.pdf;tekst:r.txt=Oordeel: maatgevende unity check 0\\.609"
  FOUT "krcon-host: r\\.pdf wordt geschreven door een andere opdracht; deze wacht tot die klaar is")
# A link given as an output is followed, also one that leads to a file not there yet (it was
# replaced by a file); one that leads into no folder is a failed write. The hidden new files that
# killed runs left beside an output are removed by the next run onto it; another output's stay.
kr_uitvoer_map(link.nieuw 0 CMD staal ${kr_ex}/ipe300_ligger.txt --pdf @D@/r.pdf VOOR "map:sub;link:r.pdf=sub/doel.pdf"
  NA "r.pdf;sub" HEEL "link:r.pdf;pdf:sub/doel.pdf")
kr_uitvoer_map(link.geen_map 1 CMD staal ${kr_ex}/ipe300_ligger.txt --pdf @D@/r.pdf VOOR "link:r.pdf=nergens/doel.pdf"
  NA r.pdf FOUT "/r\\.pdf ${kr_niet}")
kr_uitvoer_map(rest.opgeruimd 0 CMD staal ${kr_ex}/ipe300_ligger.txt --pdf @D@/r.pdf
  VOOR "oud:r.pdf;rest:.r.pdf.krcon-nieuw-abcdef.pdf;rest:.r.pdf.krcon-nieuw-ghijkl.pdf.new12;rest:.q.pdf.krcon-nieuw-abcdef.pdf"
  NA "r.pdf;.q.pdf.krcon-nieuw-abcdef.pdf" HEEL pdf:r.pdf)

# A report option without its file is named in the job's words (the text was printed before the
# language library was open: an empty line).
kr_uitvoer_map(optie_zonder_bestand 1 CMD staal ${kr_ex}/ipe300_ligger.txt --pdf NA -
  FOUT "krcon-host staal: --pdf heeft een bestand of waarde nodig")
