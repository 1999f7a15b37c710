// Stand-in for the graphics library's report page: a page records every call made on it, in order,
// so that tests and the host can read back what was drawn or printed. The full report page (texts,
// tables, fonts, renderers) grows here as the report code needs it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One recorded call on a page.
struct KrgPaginaActie {
  enum Soort : int32_t { MoveTo = 1, LineTo = 2, PrintVrij = 3 };
  Soort soort;
  float x = 0.0f;     // pen position (MoveTo, LineTo)
  float y = 0.0f;
  int32_t aantal = 0; // number of empty lines (PrintVrij)
};

// A report page: the record of what was done on it and the pen's current position.
class CKrgPagina {
 public:
  std::vector<KrgPaginaActie> acties;
  float penX = 0.0f;
  float penY = 0.0f;
  int32_t vrijeRegels = 0;  // empty lines printed so far

  void Wis() {
    acties.clear();
    penX = penY = 0.0f;
    vrijeRegels = 0;
  }
};

extern "C" {

// Move the pen to (x, y), or draw a line from the pen to (x, y). A null page is ignored.
void krg_MoveTo(CKrgPagina* pagina, float x, float y);
void krg_LineTo(CKrgPagina* pagina, float x, float y);
// Print a number of empty lines; a count below 1 prints nothing.
void krg_PrintVrij(CKrgPagina* pagina, int32_t aantal);

}  // extern "C"
