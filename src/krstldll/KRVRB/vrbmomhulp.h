// Small shared services of the moment-joint calculation (internal).
#pragma once

#include <cstdint>

struct STR_VERBINDING;
struct STR_PROFIEL_GEG;

// Sentinel of a component or limit that does not apply.
constexpr float VRB_GEEN_LIMIET = 1e15f;

// The moment resistance of member i (0-based) with its first section, strong axis.
float Vrb_MomentCapaciteit(STR_VERBINDING* vrb, int32_t i);
// The shear area of member i (0-based) for shear along the web (EN 1993-1-1 6.2.6(3)).
float Vrb_Afschuifoppervlak(STR_VERBINDING* vrb, int32_t i);
// The same from the gross section alone.
float Vrb_AfschuifoppervlakBruto(const STR_PROFIEL_GEG& p);
// The normal force of beam side a square to the column, 0 when it enters through the interaction
// check only (positive in compression).
float Vrb_NormaalkrachtZijde(const STR_VERBINDING* vrb, int32_t zijde);
// The shear force of beam side a along the column.
float Vrb_DwarskrachtZijde(const STR_VERBINDING* vrb, int32_t zijde);
// The compression flange index c of a moment direction: 1 (bottom) for -1, else 0 (top).
inline int32_t Vrb_DrukIndex(int32_t eMomentRichting) { return eMomentRichting == -1 ? 1 : 0; }
