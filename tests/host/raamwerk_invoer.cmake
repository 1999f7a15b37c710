# The frame report prints the model it solved before its results: nodes, members, buckling and
# restraint lines, loads per case and combinations, each value as the file typed it. Included from
# tests/CMakeLists.txt (kr_host_verwacht, kr_fx, kr_ex).

# portaal.raamwerk: the tables stand between the summary line and the results of load case 1.
# Nodes as typed (1 at 0,0 fixed, 2 at 0,4 and 3 at 6,4 free, 4 at 6,0 fixed); member 2 from node 2
# to 3, IPE300 S235, length |6.0 - 0.0| = 6.000 m; columns sqrt(0^2 + 4^2) = 4.000 m.
kr_host_verwacht(host.raamwerk.invoer.knopen 0 CMD raamwerk ${kr_ex}/portaal.raamwerk
  UIT "Raamwerk portaal\\.raamwerk: 4 knopen[^\n]*\n(.*\n)?\nKnopen\n  knoop +x \\[m\\] +z \\[m\\] +steun\n +1 +0\\.000 +0\\.000 +vast\n +2 +0\\.000 +4\\.000 +vrij\n +3 +6\\.000 +4\\.000 +vrij\n +4 +6\\.000 +0\\.000 +vast\n.*\nBelastinggeval 1: wind\n")
kr_host_verwacht(host.raamwerk.invoer.staven 0 CMD raamwerk ${kr_ex}/portaal.raamwerk
  UIT "\nStaven\n  staaf +beginknoop +eindknoop +profiel +staalsoort +lengte \\[m\\]\n +1 +1 +2 +HEA200 +S235 +4\\.000\n +2 +2 +3 +IPE300 +S235 +6\\.000\n +3 +3 +4 +HEA200 +S235 +4\\.000\n")
# The loads: case 1 the node load of 10 kN in x at node 2, case 2 the beam's -8.0 kN/m (QZ), a and b
# left out (0); the combination of type 1 with the factors 1.5 and 1.2 as typed.
kr_host_verwacht(host.raamwerk.invoer.belastingen 0 CMD raamwerk ${kr_ex}/portaal.raamwerk
  UIT "\nBelastingen\n  belastinggeval 1: wind; factor op het eigen gewicht 0\\.0\n    knooplast +knoop +Fx \\[kN\\] +Fz \\[kN\\] +My \\[kNm\\]\n +2 +10\\.000 +0\\.000 +0\\.000\n  belastinggeval 2: dak; factor op het eigen gewicht 0\\.0\n    staaflast +staaf +code +v1 +v2 +eenheid +a \\[m\\] +b \\[m\\]\n +2 +QZ +-8\\.000 +-8\\.000 +kN/m +0\\.000 +0\\.000\n")
kr_host_verwacht(host.raamwerk.invoer.combinaties 0 CMD raamwerk ${kr_ex}/portaal.raamwerk
  UIT "\nCombinaties\n  combinatie +naam +type +factoren \\(geval:factor\\)\n +1 +fundamenteel +1 +fundamenteel \\(UGT\\) +1:1\\.5  2:1\\.2\n\nBelastinggeval 1: wind\n")
# ligger.raamwerk gives "kip 1 0 0" and no knik line: the table shows the restraints, "-" for knik.
kr_host_verwacht(host.raamwerk.invoer.knikkip 0 CMD raamwerk ${kr_ex}/ligger.raamwerk --toets
  UIT "\nKnik en kip [^\n]*\n  staaf +Ly \\[m\\] +Lz \\[m\\] +y-as +z-as +kipsteunen boven; onder\n +1 +- +- +- +- +0; 0\n")
# Digits beyond three decimals are not rounded away: node 2 at x = 0,0005 and z = 4.0005 m; the
# member's length is derived, sqrt(0.0005^2 + 4.0005^2) = 4.00050003 m: 4.001; knik 8.0 / 4.0 not
# braced about y; the point load PZ -3.5 kN at a = 1.2 m; self-weight factor 1.35; factors 1.35 and
# 1.0; the node load's My 0.125 kNm and Fz -100.25 kN.
kr_host_verwacht(host.raamwerk.invoer.cijfers 0 CMD raamwerk ${kr_fx}/raamwerk_invoer_cijfers.raamwerk
  UIT " +2 +0\\.0005 +4\\.0005 +vrij\n.* +1 +1 +2 +HEA200 +S355 +4\\.001\n.* +1 +8\\.000 +4\\.000 +ongeschoord +geschoord +-\n.*belastinggeval 1: wind; factor op het eigen gewicht 1\\.35\n[^\n]*\n +2 +2\\.500 +-100\\.250 +0\\.125\n[^\n]*\n +1 +PZ +-3\\.500 +-3\\.500 +kN +1\\.200 +0\\.000\n.* +1 +fundamenteel +1 +fundamenteel \\(UGT\\) +1:1\\.35\n +2 +karakteristiek +2 +karakteristiek \\(BGT\\) +1:1\\.0\n")
