// Questions on connection types (alg.VerbType) and fastening methods (pa.Methode): the one place
// where their values are interpreted. An unknown type or method raises the soft warning
// "Unknown connection type" or "Unknown connection method" and answers 0, unless said otherwise.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;

// ---- on a type value ----
// 1 beam to column (1 to 6), 2 tube joints (11 to 16), 3 bracing (21, 22).
KR_CAPI int32_t KRVRB_GetVerbGroep(int32_t type);
// Group of the new-connection defaults: 1 base plate, 2 beam to column, 3 tube joints, 4 bracing.
KR_CAPI int32_t KRVRB_GetVerbInitGroep(int32_t type);
KR_CAPI int32_t KRVRB_BepAantalStavenBijVerbindingstype(int32_t type);
KR_CAPI int32_t KRVRB_BepAantalLiggers(int32_t type);
KR_CAPI int32_t KRVRB_IsBovenProfielAanwezig(int32_t type);
KR_CAPI int32_t KRVRB_DoorgaandProfielAanwezig(int32_t type);
KR_CAPI int32_t KRVRB_IsVerbDwarskrMogelijk(int32_t type);
// Index of the last member with profile data: 2, 3 or 1 by group, -1 otherwise.
KR_CAPI int32_t KRVRB_GetLaatstePgTeller(int32_t type);
// Question 7 base plate, 8 beam to column (2 to 6), 9 tube joint with a member count (11 to 14),
// 10 bracing, 11 group 1, 12 group 2; any other question 0.
KR_CAPI int32_t KRVRB_IsTypeOfVerbindingType(int32_t type, int32_t vraag, int32_t ongebruikt);

// ---- on a method value ----
KR_CAPI int32_t KRVRB_IsGebouteMethode(int32_t methode);
KR_CAPI int32_t KRVRB_IsGelasteMethode(int32_t methode);
// 1 for the shear connection methods 5, 6 and 7.
KR_CAPI int32_t KRVRB_IsDwarskrachtMethode(int32_t methode);

// ---- on a connection; a present side is beam position 2 or 3 with Keuze 1 ----
KR_CAPI int32_t KRVRB_IsGebouteVerbinding(const STR_VERBINDING* vrb);
KR_CAPI int32_t KRVRB_IsGelasteVerbinding(const STR_VERBINDING* vrb);
KR_CAPI int32_t KRVRB_IsDwarskrachtVerbinding(const STR_VERBINDING* vrb);
KR_CAPI int32_t KRVRB_IsZwakkeAsVerbinding(const STR_VERBINDING* vrb);
KR_CAPI int32_t KRVRB_IsSymmetrischeVerbinding(const STR_VERBINDING* vrb);
// Question 1 bolted, 2 welded, 4 shear, 5 weak axis, 6 symmetric, 7 to 12 the type questions.
KR_CAPI int32_t KRVRB_IsTypeOfVerbinding(const STR_VERBINDING* vrb, int32_t vraag, int32_t ongebruikt);
// Beams with a moment fastening.
KR_CAPI int32_t KRVRB_BepAantalLiggersMomentVast(const STR_VERBINDING* vrb);
// The fastening kinds of beam side 2 or 3, or of both for side 5; several may be set (hybrid).
KR_CAPI void KRVRB_BepaalVerbMethodeOfHybride(const STR_VERBINDING* vrb, int32_t zijde, int32_t* gebout,
                                              int32_t* gelast, int32_t* dwarskracht);
// Whether the member at `positie` may be turned about its weak axis.
KR_CAPI int32_t KRVRB_IsZwakkeAsToegestaan(const STR_VERBINDING* vrb, int32_t type, int32_t positie,
                                           const char* profielnaam);
// Whether the part of a status part code is present (11 doubler plate, 12 cover plate, ...).
KR_CAPI int32_t KRVRB_IsOnderdeelAanwezig(const STR_VERBINDING* vrb, int32_t onderdeel);
// The position-kind test on the section records of the member checks: a AND b.
KR_CAPI int32_t KRVRB_IsSoortPos(int32_t soortPos, int32_t vlag);
