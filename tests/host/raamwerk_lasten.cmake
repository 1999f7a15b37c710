# The frame's loads: the members' self-weight under gravity, the member load codes in the frame's
# plane and the codes across it, a load case given twice in a combination. Included from
# tests/CMakeLists.txt (kr_host_verwacht, kr_fx).

# IPE 240 S235 over 6 m, case 1 self-weight factor 1.0 and 5 kN/m, case 2 6 kN/m (issue 135, the
# case's hand values): self-weight A 3911.6 mm2 x 78.5 kN/m3 = 0.3071 kN/m downwards, case 1
# reactions 5.3071 x 6 / 2 = 15.921 kN; (6.12) 1.2 x 5.3071 + 1.5 x 6 = 15.368 kN/m, M 69.16 /
# M_pl,Rd 86.16 = 0.803; additional deflection 5 x 6 x 6^4 / (384 EI) = 12.389 mm against 18 mm
# (0.688), final (no type-8 combination) 23.348 mm against 24 mm (0.973, governs).
kr_host_verwacht(host.raamwerk.eigen_gewicht.ligger 0 CMD raamwerk ${kr_fx}/raamwerk_eigen_gewicht.raamwerk --toets
  UIT "Belastinggeval 1: permanent\n[^\n]*\n  knoop 1 +-?0\\.000 +15\\.92[01] .*u\\.c\\. = 0\\.80[23] in combinatie 1[^\n]*\n +Art\\. 6\\.2\\.5.*bijkomende doorbuiging 12\\.4 mm[^\n]*u\\.c\\. = 0\\.68[89][^\n]*\n    einddoorbuiging 23\\.3 mm[^\n]*u\\.c\\. = 0\\.97[34].*Oordeel: maatgevende unity check 0\\.97[34], staaf 1, combinatie 2: voldoet"
  NIET "14\\.079")
# A column under its own weight: HEA 200, 4 m, A 5383 mm2 x 78.5 = 0.4226 kN/m, Rz 1.690 kN upwards
# at its foot, N -1.690 kN (compression) at its foot.
kr_host_verwacht(host.raamwerk.eigen_gewicht.kolom 0 CMD raamwerk ${kr_fx}/raamwerk_eigen_gewicht_kolom.raamwerk
  UIT "  knoop 1 +-?0\\.000 +1\\.690 +-?0\\.000\n.*staafeinden[^\n]*\n  staaf 1 +-1\\.690 ")

# HEA 200 with N 100 and QYL -2 kN/m (issue 135): a load across the frame's plane, which the
# kernel would leave out, is refused by its line.
kr_host_verwacht(host.raamwerk.lastcode.qyl 1 CMD raamwerk ${kr_fx}/raamwerk_qyl.raamwerk --toets
  FOUT "raamwerk_qyl\\.raamwerk:6: staaflast: lastcode \"QYL\" belast de staaf buiten het vlak van het raamwerk")

# Every accepted code on one inclined cantilever, fixed at node 1 (0, 0), free at node 2 (4, 3):
# L 5 m, the member's axis (0.8, 0.6), its z (-0.6, 0.8). The reactions by statics: Rx = -sum Fx,
# Rz = -sum Fz, My = -sum (z Fx - x Fz) (a node load's My of +5 gives -5).
#   QZ -2 per member length: Fz -10 at x 2; a 1.25, b 1.25 along: -5 at x 2.
#   QZG -2 per horizontal metre: -8 at x 2; a 1, b 1 horizontal: -4 at x 2.
#   QX 2: Fx 10 at z 1.5; QXG 2 per metre of height: 6 at z 1.5.
#   QZL -2: (6, -8) at (2, 1.5): My 1.5 x 6 + 2 x 8 = 25; QXL 2: (8, 6), My 0.
#   PZ -10 at 2.5 m along and PZP -10 at 2 m horizontally: the same point (2, 1.5); PX 10 at 2.5 m
#   along and PXP 10 at 1.5 m up likewise; PZL -10 and PXL 10 at 2.5 m as QZL and QXL.
#   MYL, MYG, MYP 5 kNm: My -5.
#   QZ -2 to -4 along: Fz -15, its centroid 5 (2 + 8) / (3 x 6) = 2.778 m along, x 2.222: My -33.333.
set(kr_lastcodes
  "QZ -2|0|10|-20" "QZ -2 -2 1.25 1.25|0|5|-10" "QZG -2|0|8|-16" "QZG -2 -2 1 1|0|4|-8"
  "QX 2|-10|0|-15" "QXG 2|-6|0|-9" "QZL -2|-6|8|-25" "QXL 2|-8|-6|0"
  "PZ -10 -10 2.5|0|10|-20" "PZP -10 -10 2|0|10|-20" "PX 10 10 2.5|-10|0|-15" "PXP 10 10 1.5|-10|0|-15"
  "PZL -10 -10 2.5|-6|8|-25" "PXL 10 10 2.5|-8|-6|0" "MYL 5 5 2.5|0|0|-5" "MYG 5 5 2.5|0|0|-5"
  "MYP 5 5 2.5|0|0|-5" "QZ -2 -4|0|15|-33.333")
set(kr_lastcode_kop "knoop 1  0 0  vast\nknoop 2  4 3\nstaaf 1  1 2  HEA200  S235\ngeval 1  last\n")
set(kr_lastcode_dir ${CMAKE_CURRENT_BINARY_DIR}/raamwerk_lastcodes)
foreach(rij IN LISTS kr_lastcodes)
  string(REPLACE "|" ";" v "${rij}")
  list(GET v 0 last)
  list(GET v 1 rx)
  list(GET v 2 rz)
  list(GET v 3 my)
  string(REGEX REPLACE "[^A-Za-z0-9]+" "_" naam "${last}")
  file(WRITE ${kr_lastcode_dir}/${naam}.raamwerk "${kr_lastcode_kop}staaflast 1  1  ${last}\n")
  set(re "")
  foreach(w ${rx} ${rz} ${my})
    string(REPLACE "." "\\." w "${w}")
    if(NOT w MATCHES "\\\\.")
      set(w "${w}\\.000")
    endif()
    if(w MATCHES "^0\\\\.")
      set(w "-?${w}")
    endif()
    string(APPEND re " +${w}")
  endforeach()
  kr_host_verwacht(host.raamwerk.lastcode.${naam} 0 CMD raamwerk ${kr_lastcode_dir}/${naam}.raamwerk
    UIT "oplegreacties[^\n]*\n  knoop 1${re}\n")
endforeach()

# The codes across the plane, each refused by its line: a force along y or a moment about x or z.
foreach(code WXL MXL QYL PYL MZL MXG QYG PYG MZG MXP QYP PYP MZP)
  file(WRITE ${kr_lastcode_dir}/buiten_${code}.raamwerk "${kr_lastcode_kop}staaflast 1  1  ${code}  1.0  1.0  1.0\n")
  kr_host_verwacht(host.raamwerk.lastcode.buiten.${code} 1 CMD raamwerk ${kr_lastcode_dir}/buiten_${code}.raamwerk
    FOUT "buiten_${code}\\.raamwerk:5: staaflast: lastcode \"${code}\" belast de staaf buiten het vlak van het raamwerk")
endforeach()

# One load case twice in a combination would be summed: refused by its line, naming the case.
kr_host_verwacht(host.raamwerk.combinatie.geval_tweemaal 1 CMD raamwerk ${kr_fx}/raamwerk_combinatie_tweemaal.raamwerk
  FOUT "raamwerk_combinatie_tweemaal\\.raamwerk:7: combinatie: belastinggeval 1 staat al in deze combinatie \\(als 1:1\\.2\\)")
