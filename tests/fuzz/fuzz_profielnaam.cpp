// Profile names: a typed name classified, normalised, stripped of its direction, read for its
// numbers and looked up in the section database.
#include <cstring>

#include "fuzz_util.h"
#include "plat_krprf.h"

// Passes one name, cut at its first NUL, first to the lookups that take it as const text and then
// to the functions that rewrite it in place. No answer is compared, so a finding here is a crash
// or a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool env = (krfuzz::Environment(), true);  // lookups open the shipped data
    (void)env;
    const std::string naam = krfuzz::CText(data, size);
    // Kept because the edge-beam check further down takes the type along with the name.
    const KRPRF_TYPE type = KRPRF_BepaalProfielTypeUitNaam(naam.c_str());
    (void)KRPRF_nrProfVanNaam(naam.c_str());
    (void)KRPRF_GetProfielTypeFromProfTypeNaam(naam.c_str());
    (void)KRPRF_BepaalProfielRichtingUitProfielnaam(naam.c_str());
    (void)KRPRF_GetRichtingUitNaam(naam.c_str(), 0);
    (void)KRPRF_IsGelastIvormigProfiel(naam.c_str());
    (void)KRPRF_IsGelijkbenigProfiel(naam.c_str());
    (void)KRPRF_IsStijfProfiel(naam.c_str());
    (void)KRPRF_GetBuisKokerProdMethodeUitNaam(naam.c_str());
    (void)KRPRF_GetDefaultGewalstOfGelast(naam.c_str());
    double getallen[8];
    (void)KRPRF_ProfielNaam2Getallen(naam.c_str(), getallen, 8);
    double bu1 = 0, bu2 = 0, botw = 0;
    int32_t fout = 0;
    (void)KRPRF_Intlig_IsRandligNameType(naam.c_str(), type, &bu1, &bu2, &fout);
    KRPRF_Intlig_Get_BovenEnOnderplaatBreedte(naam.c_str(), &botw, &bu1, &bu2);
    SAMENGESTELD_PROFIEL_DATA sam;
    // Zeroed so that a run depends on the input alone, not on what the stack held.
    std::memset(static_cast<void*>(&sam), 0, sizeof sam);
    (void)KRPRF_GetSamenGesteldProfielType(naam.c_str(), &sam);
    char buf[MAX_PROFLEN];
    // Cuts the name to MAX_PROFLEN - 1 characters and ends it with a NUL; the calls above got it
    // at full length.
    std::snprintf(buf, sizeof buf, "%s", naam.c_str());
    STRUCTPROFIELEXTRA extra;
    std::memset(static_cast<void*>(&extra), 0, sizeof extra);
    KRPRF_ProfielNormalize(buf, sizeof buf, &extra);
    // Copied afresh before each rewriting call, which would otherwise start from the previous
    // one's result.
    std::snprintf(buf, sizeof buf, "%s", naam.c_str());
    KRPRF_I_Vorm(buf);
    std::snprintf(buf, sizeof buf, "%s", naam.c_str());
    int32_t rich = 0;
    KRPRF_Strip_Rich(buf, &rich, 0);
    std::snprintf(buf, sizeof buf, "%s", naam.c_str());
    KRPRF_VerwijderRichtingUitNaam(buf);
    std::snprintf(buf, sizeof buf, "%s", naam.c_str());
    KRPRF_WijzigBuisKokerNaam_WarmOfKoud(buf, sizeof buf, 1);
    return 0;
}
