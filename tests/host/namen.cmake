# A name on the command line means the file of exactly that name, and every word of the command
# line is taken as typed or refused; a refusal names the key and line that were refused, and
# names and messages reach the console in Dutch and UTF-8. Included from tests/CMakeLists.txt
# after uitvoer_schrijven.cmake (kr_uitvoer_map). The cases of shared/cases/invoer they stand for:
# uitvoer-hoofdletters-overschrijft.sh (namen.*), module-weigering-verkeerde-regel.txt
# (weigering.*), kleine-fouten.sh (opdrachtregel.*, zelftest.*, tekening.*, norm.*, utf8.*).

# An output beside a file whose name differs in case only: a new file, the other one byte for
# byte as it was (the other one was replaced, and the console named the file not written). A
# folder that differs in case is no folder of the name: the output cannot be written there.
kr_uitvoer_map(namen.txt 0 CMD staal ${kr_ex}/ipe300_ligger.txt --txt notitie.txt VOOR oud:NOTITIE.TXT
  NA "NOTITIE.TXT;notitie.txt" BEHOUDEN NOTITIE.TXT HEEL "tekst:notitie.txt=^Staaltoets")
kr_uitvoer_map(namen.pdf 0 CMD staal ${kr_ex}/ipe300_ligger.txt --pdf sub/r.pdf VOOR "oud:Sub/R.PDF;map:sub"
  NA "Sub;sub" BEHOUDEN Sub/R.PDF HEEL pdf:sub/r.pdf)
kr_uitvoer_map(namen.pdf_geen_map 1 CMD staal ${kr_ex}/ipe300_ligger.txt --pdf sub/r.pdf VOOR oud:Sub/R.PDF
  NA Sub BEHOUDEN Sub/R.PDF FOUT "sub/r\\.pdf kan niet worden geschreven")
kr_uitvoer_map(namen.opslaan 0 CMD project ${kr_ex}/staal.kcp --opslaan p.kcp VOOR oud:P.KCP
  NA "P.KCP;p.kcp" BEHOUDEN P.KCP UIT "Projectbestand p\\.kcp geschreven" HEEL "tekst:p.kcp=KrCon3a")
kr_uitvoer_map(namen.tekening 2 CMD verbinding ${kr_ex}/verbinding_kopplaat.vrb --tekening x.dxf VOOR oud:X.DXF
  NA "X.DXF;x.dxf" BEHOUDEN X.DXF UIT "tekening [^\n]*: x\\.dxf" HEEL "tekst:x.dxf=SECTION")
# An output that differs from the input in case only is another file, not the input.
kr_uitvoer_map(namen.invoer 0 CMD staal a.txt --txt A.TXT VOOR kopie:a.txt=${kr_ex}/ipe300_ligger.txt
  NA "A.TXT;a.txt" HEEL "tekst:A.TXT=^Staaltoets" NIET "invoerbestand")
# An input is the file of its name: another file beside it that differs in case is not read.
set(kr_ander "dit bestand is er niet; ")
kr_uitvoer_map(namen.invoer_verbinding 1 CMD verbinding k.vrb VOOR kopie:K.VRB=${kr_ex}/verbinding_kopplaat.vrb
  NA K.VRB FOUT "k\\.vrb:0: -: ${kr_ander}K\\.VRB is een ander bestand" NIET "voldoet")
kr_uitvoer_map(namen.invoer_project 1 CMD project p.kcp VOOR kopie:P.KCP=${kr_ex}/staal.kcp NA P.KCP
  FOUT "p\\.kcp:0: -: ${kr_ander}P\\.KCP is een ander bestand" NIET "voldoet")

# The command line: an empty word (it wrote nothing, exit 0) and an option twice (the last won
# without a word), also under another of its names, refused before anything is written. The
# drawings of a connection are one each.
kr_uitvoer_map(opdrachtregel.leeg 1 SHELL CMD "@H@ staal ${kr_ex}/ipe300_ligger.txt --txt ''" NA -
  FOUT "krcon-host staal: een leeg woord op de opdrachtregel \\(na --txt\\)")
kr_uitvoer_map(opdrachtregel.tweemaal 1 CMD staal ${kr_ex}/ipe300_ligger.txt --txt a.txt --txt b.txt NA -
  FOUT "krcon-host staal: --txt staat twee keer op de opdrachtregel")
kr_uitvoer_map(opdrachtregel.tweemaal_eigen 1 CMD verbinding ${kr_ex}/verbinding_kopplaat.vrb --opslaan a.vrb --opslaan b.vrb NA -
  FOUT "krcon-host verbinding: --opslaan staat twee keer")
kr_uitvoer_map(opdrachtregel.andere_naam 1 CMD project ${kr_ex}/staal.kcp --rapport a.pdf --pdf b.pdf NA -
  FOUT "krcon-host project: --pdf staat twee keer op de opdrachtregel \\(ook als --rapport\\)")
kr_uitvoer_map(opdrachtregel.tekeningen 2 CMD verbinding ${kr_ex}/verbinding_kopplaat.vrb --tekening a.dxf --tekening b.png
  NA "a.dxf;b.png")

# A drawing of another kind: refused in Dutch before anything is written (the report was written
# first, and the refusal was English).
kr_uitvoer_map(tekening.soort 1 CMD verbinding ${kr_ex}/verbinding_kopplaat.vrb --txt r.txt --tekening x.svg NA -
  FOUT "krcon-host verbinding: --tekening x\\.svg: een tekening wordt geschreven als \\.dxf, \\.png of \\.pdf" NIET "drawing")

# A refused self-test in Dutch, and nothing left of it: a tests folder without "unit_testing" in
# its path (its --map folder was left behind), a --map that is a file.
kr_uitvoer_map(zelftest.zonder_testmapnaam 1 CMD zelftest geen_tests --map zt VOOR map:geen_tests NA geen_tests
  FOUT "krcon-host zelftest: de testmap [^\n]*geen_tests heeft geen \"unit_testing\" in zijn pad" NIET "refused")
kr_uitvoer_map(zelftest.map_is_bestand 1 CMD zelftest --map f VOOR oud:f NA f BEHOUDEN f
  FOUT "krcon-host zelftest: --map f: de map kan niet worden gemaakt" NIET "cannot")
kr_uitvoer_map(zelftest.geen_testmap 1 CMD zelftest weg --map zt NA -
  FOUT "krcon-host zelftest: de testmap weg bestaat niet")

# A connection's code variant outside 1 to 4 is refused by its line (0 and -1 were taken as the
# Dutch annex); 4 is read.
file(READ ${kr_ex}/verbinding_gelast.vrb kr_gelast)
set(kr_nm ${CMAKE_BINARY_DIR}/namen)
file(MAKE_DIRECTORY ${kr_nm})
foreach(n 0 -1 5)
  string(REPLACE "\nNorm=2\n" "\nNorm=${n}\n" kr_tekst "${kr_gelast}")
  file(WRITE ${kr_nm}/norm${n}.vrb "${kr_tekst}")
  kr_host_verwacht(host.namen.norm.${n} 1 CMD verbinding ${kr_nm}/norm${n}.vrb
    FOUT "norm${n}\\.vrb:10: \\[ALGEMEEN\\] Norm: \"${n}\" ligt buiten het bereik van dit veld \\(1 tot en met 4\\)")
endforeach()

# Names in UTF-8: a profile name in a refusal (it printed "IPE300Ã©"), a connection's name on
# the console (Windows-1252 bytes on the lines "verbinding ..." and "tekening ...").
file(READ ${kr_ex}/ipe300_ligger.txt kr_tekst)
string(REGEX REPLACE "\nprofiel *= *IPE300" "\nprofiel = IPE300é" kr_tekst "${kr_tekst}")
file(WRITE ${kr_nm}/profiel_e.txt "${kr_tekst}")
kr_host_verwacht(host.namen.utf8.profiel 1 CMD staal ${kr_nm}/profiel_e.txt
  FOUT "profiel_e\\.txt:[0-9]+: profiel: het staalprofiel \"IPE300é\" staat niet in de profielbibliotheek" NIET "Ã")
string(REPLACE "\nNaam=G1\n" "\nNaam=Café Noël\n" kr_tekst "${kr_gelast}")
file(WRITE ${kr_nm}/naam.vrb "${kr_tekst}")
kr_uitvoer_map(utf8.verbinding 0 CMD verbinding ${kr_nm}/naam.vrb --tekening n.dxf NA n.dxf
  UIT "verbinding Café Noël: [0-9]+ meldingen.*tekening Café Noël: n\\.dxf")

# A page's refusal names the key and line it refused: the steel grade 0 of line 5 (it named line
# 2, the profile), a grade of 2355 N/mm² in the arbitrary member (it named the normal force).
kr_host_verwacht(host.namen.weigering.knikstabiliteit 1 CMD module knikstabiliteit ${kr_fx}/lezers/module-weigering-verkeerde-regel.txt
  FOUT "module-weigering-verkeerde-regel\\.txt:5: staalsoort: de waarde 0 is geweigerd" NIET ":2: profiel")
file(READ ${kr_ex}/willekeurigestaaf_ipe400_geschoord.txt kr_tekst)
string(REPLACE "\nstaalsoort = 355\n" "\nstaalsoort = 2355\n" kr_tekst "${kr_tekst}")
file(WRITE ${kr_nm}/willekeurigestaaf_2355.txt "${kr_tekst}")
kr_host_verwacht(host.namen.weigering.willekeurigestaaf 1 CMD module willekeurigestaaf ${kr_nm}/willekeurigestaaf_2355.txt
  FOUT "willekeurigestaaf_2355\\.txt:6: staalsoort: de waarde 2355 is geweigerd" NIET "normaalkracht_permanent")

# The steel report's usage in Dutch (it was English).
kr_host_verwacht(host.namen.gebruik.staalrapport 1 CMD staalrapport FOUT "gebruik: krcon-host staalrapport <invoerbestand>" NIET "usage")
