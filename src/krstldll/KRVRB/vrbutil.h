// Small services of the connection code shared by the driver, the checks and the calculations:
// clearing the results, forces in the column's axes, the load state of a member, side swapping
// and symmetry, design yield stress and class of a member, plate capacities, project heading
// lines, and the completion of missing input.
//
// Sides: 1 the column, 2 the right beam, 3 the left beam, 4 the upper column; pa[side - 1],
// beam arrays at side - 2.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;
struct STR_MATERIAAL_GEG;
struct STR_INVOER_GEG;
struct STR_STL_ALGEMEEN;
struct STR_PROJECTGEGEVENS;
struct STR_STANDAARD_INSTELLINGEN;
struct STR_ONTWERPGEGEVENS;

// Clears the results and the status list of a whole record for a new calculation pass.
KR_CAPI void KRVRB_InitVrbResult(STR_VERBINDING* vrb);
// Partial factors of the four member materials from the code.
KR_CAPI void KRVRB_InitMatGeg(STR_VERBINDING* vrb);
// Normal and shear force of member `zijde` at angle `hoek` (degrees) in the column's axes.
KR_CAPI void KRVRB_ConvertForces(int32_t zijde, float hoek, float N, float V, float* Nc, float* Vc);
// Load state of a member: 1 tension (both fibre stresses above 0.1), 2 compression, 0 mixed.
KR_CAPI int32_t KRVRB_BelastingInProfiel(const STR_VERBINDING* vrb, int32_t zijde);
// The general member-check record of a connection member.
KR_CAPI void KRVRB_Init_Alg(STR_STL_ALGEMEEN* sa);
// Swaps the right and left beam sides (types 2 to 6); with the flag also their forces.
KR_CAPI void KRVRB_WisselZijdeGegevens(STR_VERBINDING* vrb, int32_t krachtenOok);
// Copies beam side `bron` onto beam side `doel`.
KR_CAPI void KRVRB_MaakZijdeGegevensSymmetrisch(STR_VERBINDING* vrb, int32_t bron, int32_t doel);
// Design yield stress of member i by the class of its section record.
KR_CAPI float KRVRB_GetFyd(const STR_MATERIAAL_GEG* mg, const STR_INVOER_GEG* ig, int32_t i);
// Section class of member `zijde` under the connection forces, stored in its section record.
KR_CAPI void KRVRB_BepDrsnKlasse(STR_VERBINDING* vrb, int32_t zijde);
// N becomes 0 when the normal force enters through the interaction check only.
KR_CAPI void KRVRB_NormKrVerwerking(const STR_VERBINDING* vrb, int32_t staaf, float* N);
KR_CAPI int32_t KRVRB_IsVoetplaatMetAnkerplaat(const STR_VERBINDING* vrb);
// (t + spreiding) min(bp, bf - gat) fy / gammaM0.
KR_CAPI float KRVRB_BepDrukCapPlaatMetSpreiding(float bf, float t, float fy, float gammaM0, float gat, float bp,
                                                float spreiding);
// t min(bp, bf - gat) fy / gammaM0.
KR_CAPI float KRVRB_BepDrukCapFlens(float bf, float t, float fy, float gammaM0, float gat, float bp);
// Whether the shear force of side `zijde` acts towards the bolt row kind.
KR_CAPI int32_t KRVRB_IsDwKrRichtingBoutrij(const STR_VERBINDING* vrb, int32_t zijde, int32_t rijSoort,
                                            int32_t vlag);
KR_CAPI float KRVRB_ConvertCapacity(float hoek, float capaciteit);
// Types 3, 5 and 6 whose two beams use different methods.
KR_CAPI int32_t KRVRB_IsHybrideVerbinding(const STR_VERBINDING* vrb);
// Partial factors of a material from the code when they are not set.
KR_CAPI void KRVRB_Bep_Gamma_vars(STR_MATERIAAL_GEG* mg);
// Cube and cylinder strengths of grout and concrete of a base plate; 1 when both grades were read.
KR_CAPI int32_t KRVRB_AanvullenBetonEnVoegGegevens(STR_VERBINDING* vrb);
// The name followed by the number.
KR_CAPI void KRVRB_FmtZijde(char* buffer, int32_t size, const char* naam, int32_t nummer);
// Profile index of member `zijde` (0-based): the upper column and the fifth tube member have the
// profile of member 0.
KR_CAPI int32_t KRVRB_Get_IppZijde(int32_t type, int32_t zijde);
// Units and date heading lines.
KR_CAPI void KRVRB_Init_Dimensie_en_Datum(STR_PROJECTGEGEVENS* prj);
// Completes what follows from the input: code, yield stresses, member-check arrays, methods and
// bolt and plate values. 0, or 2 when a bolt was not found in the bolt and plate data file.
KR_CAPI int32_t KRVRB_AanvullenOntbrekendeGegevens(const char* bestand, int32_t vlag,
                                                   const STR_STANDAARD_INSTELLINGEN* std,
                                                   const STR_ONTWERPGEGEVENS* ontwerp, STR_VERBINDING* vrb);
// Aligns the single bolt rows of beam j (0 or 1) with those of the other beam.
KR_CAPI void KRVRB_UpdateEnkeleBoutrijenBijDoorgaandProfiel(STR_VERBINDING* vrb, int32_t j);
// Nominal grade 355, 275 or 235 of a cold-formed hollow section from its mean yield strength.
KR_CAPI float KRVRB_BepNominaleStaalkwaliteit(float gemiddeld, float t, float A);
// Mean yield strength of a cold-formed hollow section: min(fu, (fyb + fu) / 2, fyb + 28 t^2 / A (fu - fyb)).
KR_CAPI float KRVRB_BepGemiddeldeVloeigrens(float fyb, float fu, float t, float A);
// Clears the whole record.
KR_CAPI void KRVRB_InitVerbindingRecord(STR_VERBINDING* vrb);
// Equality within the tolerance of the status list.
KR_CAPI int32_t KRVRB_IsGelijkBinnenTolerantie(float a, float b, float tol);

// The frame classification and calculation model of the connection in its member-check input.
void Vrb_VulInvoerGegKlassificatie(STR_VERBINDING* vrb);
// Copies part `onderdeel` of beam side `van` onto beam side `naar` (sides 2 and 3).
void Vrb_KopieerOnderdeelNaarAndereZijde(STR_VERBINDING* vrb, int32_t van, int32_t naar, int32_t onderdeel);
// One part of beam a onto beam b (0-based); for the bolt parts the locations eerste..laatste,
// after which the single rows at the continuous member of beam a are brought up to date.
void Vrb_KopieerOnderdeelZijde(int32_t a, int32_t b, int32_t onderdeel, int32_t eerste, int32_t laatste,
                               STR_VERBINDING* vrb);
// Zeroes a block of the record family (the records are plain binary layouts).
void Vrb_Wis(void* blok, size_t grootte);
