/*
 * Keeps one process-wide user level, 1 until a caller sets another.
 */
#include "plat_krlib_gebruiker.h"

namespace {
int gNiveau = 1;
}  // namespace

int KRLIB_GetQNUserLevel() { return gNiveau; }
void KRLIB_SetQNUserLevel(int level) { gNiveau = level; }
