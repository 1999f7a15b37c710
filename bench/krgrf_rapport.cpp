// A report of 50 sheets: per sheet a heading, a paragraph, a table of 30 rows and a figure with
// lines, circles, texts and the support symbols; recorded on the page, then written as PDF.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "plat_krgrf.h"

namespace {

// Both benchmarks call this on a newly constructed page, so the recorded content is the same in
// every iteration.
void Vul(CKrgPagina& p) {
  krg_StartRapport(&p, "Rapport van 50 bladen");
  for (int blad = 0; blad < 50; ++blad) {
    krg_SkipToNextPage(&p, 0.0f);
    krg_Sel_font(&p, 3);
    krg_Printf(&p, "%d. Ligger %d", blad + 1, blad + 1);
    krg_PrintUnderLine(&p);
    krg_Sel_font(&p, 2);
    krg_PrintfAutoWrap(&p, "De ligger van %.1f m wordt getoetst op buiging, dwarskracht en kip volgens de gekozen "
                           "norm; de tabel geeft de unity checks per doorsnede.", 6.0 + blad * 0.1);
    KRG_TABEL t{};
    // Row 0 holds the headings and rows 1 to 30 the data, hence 31 rows.
    krg_TableDefine(31, 4, 1, &t, 1);
    for (int k = 0; k < 4; ++k) krg_TableDefineCol(&t, k, 12, k == 0 ? -1 : 1, 0);
    krg_TableDefineCells(&t);
    for (int k = 0; k < 4; ++k) krg_TableCell_Text(&t, 0, k, "%s", "", k == 0 ? "Doorsnede" : "waarde");
    for (int r = 1; r < 31; ++r) {
      krg_TableCell_Text(&t, r, 0, "D%s", "", std::to_string(r).c_str());
      // The values follow from row and column: row 30, column 3 gives 30 * 0.01 * 3, printed as
      // 0.900.
      for (int k = 1; k < 4; ++k) krg_TableCell_Double(&t, r, k, "%.3f", "", r * 0.01 * k);
    }
    krg_TablePrint(&t, &p, -1, 0, 0);
    krg_TableFree(&t);
    // Drawing and krg_FigEnd run only when the figure was started, so start and end stay paired.
    if (krg_FigStart(&p, 50.0f)) {
      // The drawing range of 7000 by 2000 leaves 500 on either side of the 6000 long beam.
      krg_Init_Fig(&p, p.margeLinks, p.printY, 170.0f, 50.0f, 0, -500.0f, -1000.0f, 6500.0f, 1000.0f, 1, 0);
      krg_MoveTo(&p, 0.0f, 0.0f);
      krg_LineTo(&p, 6000.0f, 0.0f);
      krg_PolyPolyFill(&p, "Vast110", 0.0f, 0.0f, 0.0f, 300.0f);
      krg_PolyPolyFill(&p, "Vast010", 6000.0f, 0.0f, 0.0f, 300.0f);
      krg_PolyPolyFill(&p, "MomPijlPos", 3000.0f, 500.0f, 0.0f, 250.0f);
      for (int i = 0; i < 20; ++i) krg_Cir(&p, 300.0f * i, -500.0f, 60.0f);
      krg_TextOut(&p, 3000.0f, -800.0f, 0.0f, 1, "L = 6000 mm", -1);
      krg_FigEnd(&p);
    }
  }
}

void BM_Opnemen(benchmark::State& s) {
  for (auto _ : s) {
    // A new page per iteration keeps sheets from piling up; its construction and destruction are
    // timed too.
    CKrgPagina p;
    Vul(p);
    benchmark::DoNotOptimize(p.Bladen().size());
  }
}
BENCHMARK(BM_Opnemen)->Unit(benchmark::kMillisecond);

// Recording is timed here as well, so the cost of the PDF is the difference from BM_Opnemen.
void BM_OpnemenEnPdf(benchmark::State& s) {
  const std::string pad = std::string(P_tmpdir) + "/krgrf_bench.pdf";
  size_t bladen = 0;
  for (auto _ : s) {
    CKrgPagina p;
    Vul(p);
    krg_SchrijfPdf(&p, pad.c_str());
    // Copied out because the page ends with the iteration, while the counter is set after the
    // loop.
    bladen = p.Bladen().size();
  }
  s.counters["bladen"] = static_cast<double>(bladen);
  std::remove(pad.c_str());
}
BENCHMARK(BM_OpnemenEnPdf)->Unit(benchmark::kMillisecond);

}  // namespace
