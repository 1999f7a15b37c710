#include "plat_krgrf.h"

extern "C" {

void krg_MoveTo(CKrgPagina* pagina, float x, float y) {
  if (pagina == nullptr) return;
  pagina->acties.push_back({KrgPaginaActie::MoveTo, x, y, 0});
  pagina->penX = x;
  pagina->penY = y;
}

void krg_LineTo(CKrgPagina* pagina, float x, float y) {
  if (pagina == nullptr) return;
  pagina->acties.push_back({KrgPaginaActie::LineTo, x, y, 0});
  pagina->penX = x;
  pagina->penY = y;
}

void krg_PrintVrij(CKrgPagina* pagina, int32_t aantal) {
  if (pagina == nullptr || aantal < 1) return;
  pagina->acties.push_back({KrgPaginaActie::PrintVrij, 0.0f, 0.0f, aantal});
  pagina->vrijeRegels += aantal;
}

}  // extern "C"
