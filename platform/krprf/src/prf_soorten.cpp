// Properties of profile kinds, kind conversions, material kinds, production methods and the
// sheet-pile ranges.
#include <cstring>

#include "prf_intern.h"

using namespace krprf;

namespace {

// Classifies profile kinds purely by their number: small predicates over ranges and lists do the
// work, and the exported functions wrap them in PlatGuard or PlatGuardVoid, except
// KRPRF_ConvertProductieMethode. Sheet piles take a second path through the constant table
// kReeksen, which Reeks searches by kind. Where a profile name comes in, most functions turn it
// into a kind with KRPRF_nrProfVanNaam and combine that with marks in the name. No changeable
// state is shared, so calls need no order. Both ends of a range count, and ranges overlap, so a
// new kind number must be weighed against each predicate.
bool In(KRPRF_TYPE k, int a, int b) { return k >= a && k <= b; }

// An explicit list, because these kinds lie scattered between others: 5 and 9, for example, belong
// to U and T. It shares no number with U, T, Raat, Balk or Intlig, and KRPRF_KENMERK_GROEP leans
// on that.
bool RolI(KRPRF_TYPE k) {
    switch (k) {
        case 3: case 4: case 6: case 7: case 8: case 17: case 28: case 29: case 30: case 31: case 32: case 37:
        case 38: case 39: case 44: case 45: case 51:
            return true;
        default:
            return false;
    }
}
bool Raat(KRPRF_TYPE k) { return In(k, 22, 25); }
bool U(KRPRF_TYPE k) { return k == 5 || k == 26 || k == 27; }
bool T(KRPRF_TYPE k) { return k == 9 || In(k, 33, 36); }
// PRF_INTLIG is not named here; callers that want it included test it separately.
bool Intlig(KRPRF_TYPE k) { return In(k, 18, 20) || k == 50 || k == 52; }
bool Balk(KRPRF_TYPE k) { return k == 1 || k == 2 || k == 13; }
bool Damwand(KRPRF_TYPE k) { return In(k, 101, 150); }
bool Dakplaat(KRPRF_TYPE k) { return In(k, 151, 160); }
// The range 3 to 15 takes in 13, which Balk claims too, so a caller that must tell beams from
// steel has to ask Balk first. 40 and 41 pass as well; 16, 42 and 43 are gaps.
bool Staaltoets(KRPRF_TYPE k) { return In(k, 3, 15) || In(k, 17, 41) || In(k, 44, 52); }
// Wider than RolI: it adds the Raat kinds and four of the five Intlig kinds. Kind 20 is the one
// left out.
bool IVormig(KRPRF_TYPE k) { return RolI(k) || Raat(k) || k == 18 || k == 19 || k == 50 || k == 52; }
bool Dubbel(KRPRF_TYPE k) {
    return RolI(k) || Raat(k) || Balk(k) || k == 11 || k == 12 || k == 14 || k == 15 || k == 40 || k == 41;
}
// Sheet piles (101 to 150) and roof sheets (151 to 160) fall outside, so the validity and
// prismatic tests built on this answer 0 for them, as they do for the gaps 16, 42 and 43.
bool Geldig(KRPRF_TYPE k) {
    return In(k, 1, 15) || In(k, 17, 41) || In(k, 44, 52) || In(k, 89, 91) || In(k, 96, 99);
}

struct DamwandReeks {
    KRPRF_TYPE type;
    int32_t vorm;
    int32_t procede;
    const char* prefix;
};
// The rows run from 101 to 132, while Damwand accepts numbers up to 150. A kind such as 140 is
// therefore a sheet pile without a row, and whoever calls Reeks needs an answer for that case.
const DamwandReeks kReeksen[] = {
    {101, KRPRF_DMW_OMEGA, 2, "OMEGA"},     {102, KRPRF_DMW_Z, 1, "Z"},          {103, KRPRF_DMW_U, 1, "LARSSEN"},
    {104, KRPRF_DMW_Z, 1, "HOESCH"},        {105, KRPRF_DMW_VLAK, 1, "FL"},      {106, KRPRF_DMW_TRAPEZIUM, 2, "HL"},
    {107, KRPRF_DMW_KANAAL, 2, "HKD"},      {108, KRPRF_DMW_TRAPEZIUM, 2, "HT"}, {109, KRPRF_DMW_U, 1, "PU"},
    {110, KRPRF_DMW_U, 1, "BU"},            {111, KRPRF_DMW_U, 1, "L"},          {112, KRPRF_DMW_Z, 1, "BZ"},
    {113, KRPRF_DMW_Z, 1, "AZ"},            {114, KRPRF_DMW_Z, 2, "RZ"},         {115, KRPRF_DMW_U, 1, "AU"},
    {116, KRPRF_DMW_U, 1, "DWU"},           {117, KRPRF_DMW_Z, 1, "DWZ"},        {118, KRPRF_DMW_U, 1, "JSP"},
    {119, KRPRF_DMW_U, 1, "LX"},            {120, KRPRF_DMW_TRAPEZIUM, 2, "PAL"}, {121, KRPRF_DMW_U, 2, "PAU"},
    {122, KRPRF_DMW_Z, 2, "PAZ"},           {123, KRPRF_DMW_U, 1, "GU"},         {124, KRPRF_DMW_TRAPEZIUM, 2, "WRL"},
    {125, KRPRF_DMW_VLAK, 2, "WRS"},        {126, KRPRF_DMW_U, 2, "WRU"},        {127, KRPRF_DMW_Z, 2, "WRZ"},
    {128, KRPRF_DMW_OMEGA, 2, "FMO"},       {129, KRPRF_DMW_Z, 1, "PZC"},        {130, KRPRF_DMW_VLAK, 1, "PS"},
    {131, KRPRF_DMW_Z, 2, "ZZ"},            {132, KRPRF_DMW_U, 2, "RC"},
};
// Returns a pointer into the static table, so it stays valid and must not be freed; nullptr means
// the kind has no row.
const DamwandReeks* Reeks(KRPRF_TYPE k) {
    for (const auto& r : kReeksen)
        if (r.type == k) return &r;
    return nullptr;
}

// Building a std::string from a null pointer is undefined behaviour, so null becomes an empty text
// here.
std::string Tekst(const char* s) { return s ? std::string(s) : std::string(); }

// Welded or built-up kinds.
bool Gelast(const std::string& naam, KRPRF_TYPE k) {
    // Spaces are removed first, so "i = 300" is recognised as "I=" too. The name alone is enough,
    // whatever the kind. The range 46 to 52 includes 51, which RolI also lists, so being in RolI
    // does not rule out welded.
    return IStartsWith(ZonderSpaties(naam), "I=") || In(k, 18, 25) || In(k, 46, 52);
}

}  // namespace

extern "C" {

int32_t KRPRF_IsProfKenmerk_I_Vormig(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, 0, [&]() -> int32_t { return IVormig(k) ? 1 : 0; }); }
int32_t KRPRF_IsProfKenmerk_U_Vormig(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, 0, [&]() -> int32_t { return U(k) ? 1 : 0; }); }
int32_t KRPRF_IsProfKenmerk_T_Vormig(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, 0, [&]() -> int32_t { return T(k) ? 1 : 0; }); }
int32_t KRPRF_IsProfKenmerk_L_Vormig(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, 0, [&]() -> int32_t { return k == PRF_HOEK ? 1 : 0; }); }
int32_t KRPRF_IsProfKenmerk_DubbelSymmetrisch(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, 0, [&]() -> int32_t { return Dubbel(k) ? 1 : 0; }); }
// Kinds 22 to 25 are valid but not prismatic, hence the extra Raat test.
int32_t KRPRF_IsProfKenmerk_Prismatisch(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, 0, [&]() -> int32_t { return Geldig(k) && !Raat(k) ? 1 : 0; }); }
int32_t KRPRF_IsProfKenmerk_RaatProfiel(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, 0, [&]() -> int32_t { return Raat(k) ? 1 : 0; }); }
int32_t KRPRF_IsProfKenmerk_GeintegreerdProfiel(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, 0, [&]() -> int32_t { return Intlig(k) ? 1 : 0; }); }

// One entry point for all features, selected by eTestMode. Nearly every mode answers 0 or 1, but
// KRPRF_KENMERK_GROEP returns a group code, so its result must not be read as yes or no. An
// unknown mode gives 0.
int16_t KRPRF_IsProfKenmerk(KRPRF_TYPE k, int32_t eTestMode) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int16_t {
    bool ja = false;
    switch (eTestMode) {
        case KRPRF_KENMERK_I_VORMIG: ja = IVormig(k); break;
        case KRPRF_KENMERK_DUBBELSYMMETRISCH: ja = Dubbel(k); break;
        // Anything doubly symmetric counts as symmetric too; the other terms add kinds with less
        // symmetry, such as U kind 5, which Dubbel rejects.
        case KRPRF_KENMERK_SYMMETRISCH: ja = Dubbel(k) || U(k) || T(k) || Intlig(k) || In(k, 46, 49); break;
        case KRPRF_KENMERK_U_VORMIG: ja = U(k); break;
        case KRPRF_KENMERK_RAAT: ja = Raat(k); break;
        case KRPRF_KENMERK_KOKER: ja = KRPRF_IsKokerProfiel(k); break;
        case KRPRF_KENMERK_PRISMATISCH: ja = Geldig(k) && !Raat(k); break;
        case KRPRF_KENMERK_GEINTEGREERD: ja = Intlig(k); break;
        case KRPRF_KENMERK_GROEP:
            // Groups start from RolI, not IVormig, so a kind lands in its most specific group: 18
            // is I-shaped under KRPRF_KENMERK_I_VORMIG but ends here as KRPRF_GROEP_GEINTEGREERD,
            // and 22 as KRPRF_GROEP_RAAT. Using IVormig in this line would swallow both.
            if (RolI(k)) return KRPRF_GROEP_I;
            if (Raat(k)) return KRPRF_GROEP_RAAT;
            if (U(k)) return KRPRF_GROEP_U;
            if (T(k)) return KRPRF_GROEP_T;
            if (k == PRF_HOEK) return KRPRF_GROEP_L;
            if (k == PRF_KOKER) return KRPRF_GROEP_KOKER;
            if (k == PRF_CC_K || k == PRF_CC_B) return KRPRF_GROEP_STAALBETON;
            if (k == PRF_BUIS) return KRPRF_GROEP_BUIS;
            if (k == PRF_ROND) return KRPRF_GROEP_ROND;
            if (k == PRF_STRIP) return KRPRF_GROEP_STRIP;
            if (Balk(k)) return KRPRF_GROEP_BALK;
            if (Intlig(k) || k == PRF_INTLIG) return KRPRF_GROEP_GEINTEGREERD;
            if (In(k, 46, 49)) return KRPRF_GROEP_SAMENGESTELD;
            return KRPRF_GROEP_GEEN;
        case KRPRF_KENMERK_T_VORMIG: ja = T(k); break;
        case KRPRF_KENMERK_L_VORMIG: ja = k == PRF_HOEK; break;
        case KRPRF_KENMERK_ROND: ja = KRPRF_IsRondProfiel(k); break;
        case KRPRF_KENMERK_RONDE_BUIS: ja = KRPRF_IsRondeBuisProfiel(k); break;
        case KRPRF_KENMERK_STAALBETON: ja = k == 40 || k == 41; break;
        case KRPRF_KENMERK_SAMENGESTELD: ja = In(k, 46, 49); break;
        case KRPRF_KENMERK_DAMWAND: ja = Damwand(k); break;
        case KRPRF_KENMERK_DAKPLAAT: ja = Dakplaat(k); break;
        case KRPRF_KENMERK_BALK: ja = Balk(k); break;
        case KRPRF_KENMERK_PER_METER: ja = Damwand(k) || Dakplaat(k); break;
        case KRPRF_KENMERK_STAALTOETS: case KRPRF_KENMERK_DWARSKRACHT: ja = Staaltoets(k); break;
        case KRPRF_KENMERK_KIPGEVOELIG: case KRPRF_KENMERK_KIP_BEREKEND:
            // Of the composed range 46 to 49 only 48 and 49 take part; 46 and 47 appear under
            // KRPRF_KENMERK_BUIGTORSIEKNIK instead.
            ja = RolI(k) || Raat(k) || U(k) || T(k) || k == 12 || k == 15 || k == 40 || k == 48 || k == 49;
            break;
        case KRPRF_KENMERK_KNIK: case KRPRF_KENMERK_INTERACTIE:
            // Starts from every kind in Staaltoets and takes the integrated ones out, so 17 passes
            // and 18 does not.
            ja = Staaltoets(k) && !Intlig(k) && k != PRF_INTLIG;
            break;
        case KRPRF_KENMERK_WRINGING: ja = Staaltoets(k) && !In(k, 46, 49); break;
        case KRPRF_KENMERK_WRINGMODULI_EL: case KRPRF_KENMERK_WRINGMODULI_PL:
            // Close to Dubbel, but without Raat and Balk and with U and T added: 22 gives 0 and 5
            // gives 1.
            ja = RolI(k) || U(k) || T(k) || k == 11 || k == 12 || k == 14 || k == 15 || k == 40 || k == 41;
            break;
        case KRPRF_KENMERK_BUIGTORSIEKNIK: case KRPRF_KENMERK_BUIGTORSIEKNIK_TOETS:
            ja = U(k) || T(k) || k == PRF_HOEK || k == 46 || k == 47;
            break;
        // Limited to RolI; the U and T kinds are answered by the KRPRF_KENMERK_BUIGTORSIEKNIK
        // modes, so no kind from those three lists gets both.
        case KRPRF_KENMERK_TORSIEKNIK: case KRPRF_KENMERK_TORSIEKNIK_TOETS: ja = RolI(k); break;
        default: ja = false;
    }
    return ja ? 1 : 0;
    });
}

// PRF_CC_K counts as a box section here and as steel-concrete in KRPRF_IsStaalBetonProfiel; the
// two answers do not exclude each other. PRF_CC_B does the same on the round side.
bool KRPRF_IsKokerProfiel(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return k == PRF_KOKER || k == PRF_CC_K; }); }
bool KRPRF_IsDamwandProfiel(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return Damwand(k); }); }
bool KRPRF_IsDakPlaatProfiel(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return Dakplaat(k); }); }
bool KRPRF_IsGeintegreerdProfiel(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return Intlig(k) || k == PRF_INTLIG; }); }
bool KRPRF_IsRaatProfiel(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return Raat(k); }); }
bool KRPRF_IsStaalBetonProfiel(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return k == PRF_CC_K || k == PRF_CC_B; }); }
bool KRPRF_IsRondProfiel(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return k == PRF_BUIS || k == PRF_ROND || k == PRF_CC_B; }); }
bool KRPRF_IsRondeBuisProfiel(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return k == PRF_BUIS || k == PRF_CC_B; }); }
bool KRPRF_IsRegulierStaalProfiel(KRPRF_TYPE k) {
    return PlatGuard(krprf::kFout, false, [&]() -> bool {
    // Leaves out 13 (a beam), 18 to 25, 40, 41, 46 to 50 and 52, all of which Staaltoets does
    // accept.
    return In(k, 3, 12) || k == 14 || k == 15 || k == 17 || In(k, 26, 39) || k == 44 || k == 45 || k == 51;
    });
}
bool KRPRF_IsSamengesteldStaalProfiel(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return In(k, 46, 49); }); }
bool KRPRF_IsBalkProfiel(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return Balk(k); }); }
bool KRPRF_IsRegulierIvormigProfiel(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return RolI(k); }); }
bool KRPRF_IsDeltabeamProfiel(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return k == PRF_DELTABEAM; }); }
bool KRPRF_IsProfielMetCapaciteitenTabel(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return k == PRF_DELTABEAM; }); }
bool KRPRF_IsProfielEenheidPerMeter(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return Damwand(k) || Dakplaat(k); }); }
bool KRPRF_MagProfWaardenUitGeg(KRPRF_TYPE k) {
    return PlatGuard(krprf::kFout, false, [&]() -> bool {
    // Differs from the regular steel list at both ends: 1, 2 and 13 are allowed here, while 39 is
    // not.
    return (In(k, 1, 15) || k == 17 || In(k, 26, 38) || k == 44 || k == 45 || k == 51);
    });
}
bool KRPRF_IsHoutDrs(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return Balk(k); }); }
bool KRPRF_IsBetonDrs(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, false, [&]() -> bool { return Balk(k) || In(k, 97, 99); }); }
int32_t KRPRF_IsGeldigProfielTypeNummer_Normaal(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, 0, [&]() -> int32_t { return Geldig(k) ? 1 : 0; }); }

bool KRPRF_IsLetterZToegestaan(KRPRF_TYPE k) {
    return PlatGuard(krprf::kFout, false, [&]() -> bool {
    return In(k, 3, 10) || k == 12 || k == 17 || In(k, 22, 40) || In(k, 44, 49) || k == 51;
    });
}

// Kinds above 15 keep their number. The mapping is not one to one: 1 and 13 both become 13.
int32_t KRPRF_M2S_Type(KRPRF_TYPE k) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    switch (k) {
        case 1: return 13;
        case 2: return 14;
        case 3: return 1;
        case 4: return 2;
        case 5: return 8;
        case 6: return 3;
        case 7: return 4;
        case 8: return 5;
        case 9: return 9;
        case 10: return 6;
        case 11: return 12;
        case 12: return 11;
        case 13: return 13;
        case 14: return 16;
        case 15: return 15;
        default: return k;
    }
    });
}

// Not an exact inverse of KRPRF_M2S_Type, because several numbers merge. 7 becomes 10, which
// converts back to 6, and kind 13 goes to 13 and returns as 1. Do not rely on a round trip to
// preserve a number.
KRPRF_TYPE KRPRF_S2M_Type(int32_t s) {
    return PlatGuard(krprf::kFout, PRF_GEEN, [&]() -> KRPRF_TYPE {
    switch (s) {
        case 1: return 3;
        case 2: return 4;
        case 3: return 6;
        case 4: return 7;
        case 5: return 8;
        case 6: case 7: return 10;
        case 8: return 5;
        case 9: case 10: return 9;
        case 11: return 12;
        case 12: return 11;
        case 13: return 1;
        case 14: return 2;
        case 15: return 15;
        case 16: return 14;
        default: return static_cast<KRPRF_TYPE>(s);
    }
    });
}

KRMAT_TYPE KRPRF_GetMatFromPrfType(KRPRF_TYPE k) {
    return PlatGuard(krprf::kFout, MAT_GEEN, [&]() -> KRMAT_TYPE {
    // The beam kinds are answered before Staaltoets, whose range 3 to 15 also holds the beam
    // number 13. Moving the steel test up would let it claim that number.
    if (k == PRF_BALK) return MAT_BETON;
    if (k == PRF_B_H || k == PRF_H_B) return MAT_HOUT;
    // 40 and 41 lie in this range and come out as plain steel; callers that want MAT_STAALBETON
    // ask KRPRF_IsStaalBetonProfiel beforehand.
    if (Staaltoets(k)) return MAT_STAAL;
    if (k == 89 || In(k, 96, 99)) return MAT_BETON;
    if (Damwand(k)) return MAT_DAMWANDSTAAL;
    if (Dakplaat(k)) return MAT_DAKPLAAT;
    return MAT_GEEN;
    });
}

KRMAT_TYPE KRPRF_GetMatFromPrfType_Smart(KRPRF_TYPE k, BOOL bPreferBetonBalk, BOOL bPreferStaalBeton, BOOL) {
    return PlatGuard(krprf::kFout, MAT_GEEN, [&]() -> KRMAT_TYPE {
    // Tapered steel members are steel in either case: bPreferStaalVerlopend changes no kind.
    if (Balk(k)) return bPreferBetonBalk ? MAT_BETON : MAT_HOUT;
    // Must precede the general lookup, which has no steel-concrete answer of its own.
    if (KRPRF_IsStaalBetonProfiel(k)) return bPreferStaalBeton ? MAT_STAALBETON : MAT_STAAL;
    return KRPRF_GetMatFromPrfType(k);
    });
}

KRPRF_TYPE KRPRF_GetMatEigenProfielType(KRPRF_TYPE ePrfType, KRMAT_TYPE, const STRUCTPROFIELTYPE* type) {
    return PlatGuard(krprf::kFout, PRF_GEEN, [&]() -> KRPRF_TYPE {
    // An explicit kind wins; the one in the record is only a fallback, and a null record gives
    // PRF_GEEN. The material argument plays no part.
    if (ePrfType != PRF_GEEN) return ePrfType;
    return type ? type->m_e2ProfielType : PRF_GEEN;
    });
}

KRMAT_TYPE KRPRF_SoortFromType(KRPRF_TYPE k) {
    return PlatGuard(krprf::kFout, MAT_GEEN, [&]() -> KRMAT_TYPE {
    return KRPRF_IsStaalBetonProfiel(k) ? MAT_STAALBETON : KRPRF_GetMatFromPrfType(k);
    });
}

int32_t KRPRF_IsLichtBeton(const char* szMateriaal) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    std::string u = Upper(Trim(Tekst(szMateriaal)));
    // "LC1/2" is the shortest text that can pass. The length test also keeps u[2] within the
    // string.
    if (u.size() < 5 || u.compare(0, 2, "LC") != 0 || !IsCijfer(u[2])) return 0;
    size_t slash = u.find('/');
    // A digit must follow the first slash: "lc20/22" gives 1, while "LC20/" gives 0 because
    // nothing comes after it.
    return slash != std::string::npos && slash + 1 < u.size() && IsCijfer(u[slash + 1]) ? 1 : 0;
    });
}

int32_t KRPRF_IsStaal(const char* szMateriaal) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    std::string u = Upper(Trim(Tekst(szMateriaal)));
    // The digit right after the S decides: "S235" gives 1, but "St37" gives 0.
    return u.size() >= 2 && u[0] == 'S' && IsCijfer(u[1]) ? 1 : 0;
    });
}

int32_t KRPRF_GetBuisKokerProdMethodeUitNaam(const char* szProfiel) { return PlatGuard(krprf::kFout, 0, [&]() -> int32_t { return ProdMethodeUitNaam(Tekst(szProfiel)); }); }

// Both outputs are optional. eGewalst receives 0 for welded and 1 otherwise, the coding
// KRPRF_ConvertProductieMethode tests for. A name without a production mark counts as warm.
void KRPRF_GetDefaultProdMethode(const char* szProfiel, int32_t* eGewalst, int32_t* eProductieMethode) {
    PlatGuardVoid(krprf::kFout, [&] {
    std::string naam = Tekst(szProfiel);
    KRPRF_TYPE k = KRPRF_nrProfVanNaam(szProfiel);
    int32_t prod = ProdMethodeUitNaam(naam);
    if (eGewalst) *eGewalst = Gelast(naam, k) ? 0 : 1;
    if (eProductieMethode) *eProductieMethode = prod == KRPRF_PRODMETH_ONBEKEND ? KRPRF_PRODMETH_WARM : prod;
    });
}

int32_t KRPRF_GetDefaultGewalstOfGelast(const char* szProfName) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    std::string naam = Tekst(szProfName);
    return Gelast(naam, KRPRF_nrProfVanNaam(szProfName)) ? KRPRF_GELAST : KRPRF_GEWALST;
    });
}

// The order of the tests sets their priority: an unknown kind stops at once, welded beats any hot
// or cold mark in the name, and sheet piles and roof sheets are settled by kind before the name is
// searched for a mark.
int32_t KRPRF_GetDefaultStaalProdMethode(const char* szProfiel) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    std::string naam = Tekst(szProfiel);
    KRPRF_TYPE k = KRPRF_nrProfVanNaam(szProfiel);
    if (k == PRF_GEEN) return KRPRF_STL_GEEN;
    if (Gelast(naam, k)) return KRPRF_STL_GELAST;
    if (Damwand(k)) {
        const DamwandReeks* r = Reeks(k);
        // A sheet pile without a row in kReeksen, such as 140, falls to warm.
        return r && r->procede == KRPRF_PROCEDE_KOUDGEVORMD ? KRPRF_STL_KOUD : KRPRF_STL_WARM;
    }
    if (Dakplaat(k)) return KRPRF_STL_KOUD;
    int32_t prod = ProdMethodeUitNaam(naam);
    if (prod == KRPRF_PRODMETH_KOUD) return KRPRF_STL_KOUD;
    return KRPRF_STL_WARM;
    });
}

int32_t KRPRF_ConvertProductieMethode(int32_t eGewalst, int32_t eProductieMethode) noexcept {
    // Welded is only accepted together with warm; welded with any other method gives
    // KRPRF_STL_GEEN.
    if (eGewalst == 0) return eProductieMethode == KRPRF_PRODMETH_WARM ? KRPRF_STL_GELAST : KRPRF_STL_GEEN;
    if (eProductieMethode == KRPRF_PRODMETH_WARM) return KRPRF_STL_WARM;
    if (eProductieMethode == KRPRF_PRODMETH_KOUD) return KRPRF_STL_KOUD;
    return KRPRF_STL_GEEN;
}

// Rewrites the name in the caller's buffer. False covers a wrong kind, a name that is already
// right and a result that does not fit; in these cases the buffer stays as it was.
bool KRPRF_WijzigBuisKokerNaam_WarmOfKoud(char* szProfiel, int32_t dimProfiel, int32_t eProductieMethode) {
    return PlatGuard(krprf::kFout, false, [&]() -> bool {
    if (!szProfiel || dimProfiel <= 0) return false;
    // strnlen stops at dimProfiel, so a buffer without a terminator is not read past its end.
    std::string naam(szProfiel, strnlen(szProfiel, static_cast<size_t>(dimProfiel)));
    KRPRF_TYPE k = KRPRF_nrProfVanNaam(naam.c_str());
    if (!KRPRF_IsKokerProfiel(k) && !KRPRF_IsRondeBuisProfiel(k)) return false;
    std::string basis;
    RichtingUitNaam(naam, &basis);
    // Takes what follows the base in the name, to be put back after the new suffix. This relies on
    // basis being the leading part of naam; std::min keeps substr from throwing if it is longer.
    std::string merk = Trim(naam.substr(std::min(basis.size(), naam.size())));
    std::string u = Upper(basis);
    // An old suffix goes first, so that marks do not pile up: a base "K100x5HF" is cut to "K100x5"
    // and becomes "K100x5CF" for cold. Any other method adds no suffix.
    if (u.size() >= 2 && (u.compare(u.size() - 2, 2, "HF") == 0 || u.compare(u.size() - 2, 2, "CF") == 0))
        basis = basis.substr(0, basis.size() - 2);
    std::string nieuw = basis + (eProductieMethode == KRPRF_PRODMETH_KOUD ? "CF" : "") + merk;
    // The >= leaves room for the terminator: an 8-character name needs dimProfiel of at least 9.
    if (nieuw == naam || static_cast<int32_t>(nieuw.size()) >= dimProfiel) return false;
    Kopieer(szProfiel, dimProfiel, nieuw);
    return true;
    });
}

// 0 means the kind has no row in kReeksen, which includes sheet piles from 133 up.
int32_t KRPRF_GetDamwandVorm(KRPRF_TYPE k) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    const DamwandReeks* r = Reeks(k);
    return r ? r->vorm : 0;
    });
}

int32_t KRPRF_GetDamwandProcede(KRPRF_TYPE k) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    const DamwandReeks* r = Reeks(k);
    return r ? r->procede : 0;
    });
}

int32_t KRPRF_GetDamwandKenmerk(KRPRF_TYPE k, int32_t WelkKenmerk) {
    return PlatGuard(krprf::kFout, -1, [&]() -> int32_t {
    const DamwandReeks* r = Reeks(k);
    // -1 keeps "no known series" apart from 0, which means the feature is absent.
    if (!r) return -1;
    // For sheet piles the group is the shape from the table; KRPRF_IsProfKenmerk has no group for
    // them.
    if (WelkKenmerk == KRPRF_KENMERK_GROEP) return r->vorm;
    return KRPRF_IsProfKenmerk(k, WelkKenmerk);
    });
}

void KRPRF_GetDamwandPrefixBitmap(KRPRF_TYPE k, char* szDamwandPrefix, int32_t dimDamwandPrefix) {
    PlatGuardVoid(krprf::kFout, [&] {
    const DamwandReeks* r = Reeks(k);
    Kopieer(szDamwandPrefix, dimDamwandPrefix, r ? r->prefix : "");
    });
}

// EN 1993-5 5.2.2: U-piles with their interlocks in the neutral axis (reduction factors for the
// shear transfer in the interlocks).
double KRPRF_BepDefaultBetaD_voor_I(KRPRF_TYPE k) {
    return PlatGuard(krprf::kFout, 0, [&]() -> double {
    const DamwandReeks* r = Reeks(k);
    // Only a U-shaped series is reduced: 109 (PU) gives 0.5 and 113 (AZ) gives 1.0. A kind without
    // a row is not reduced either.
    return r && r->vorm == KRPRF_DMW_U ? 0.5 : 1.0;
    });
}

double KRPRF_BepDefaultBetaB_voor_W(KRPRF_TYPE k) { return PlatGuard(krprf::kFout, 0, [&]() -> double { return KRPRF_BepDefaultBetaD_voor_I(k); }); }

bool KRPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging(KRPRF_TYPE k) {
    return PlatGuard(krprf::kFout, false, [&]() -> bool {
    const DamwandReeks* r = Reeks(k);
    return r && r->vorm == KRPRF_DMW_U;
    });
}

// Fills in missing choices only: a value that is already one of the two known codes is kept, even
// if the name suggests otherwise. Returns 1 once something was written, and either pointer may be
// null.
int32_t KRPRF_CheckProductieWijzeBijProfielnaam(const char* szProfiel, KRPRF_TYPE, int32_t bHol, int32_t* eGewalst,
                                                int32_t* eProductieMethode, int32_t) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (!szProfiel) return 0;
    int32_t changed = 0;
    if (eGewalst && *eGewalst != KRPRF_GEWALST && *eGewalst != KRPRF_GELAST) {
        *eGewalst = KRPRF_GetDefaultGewalstOfGelast(szProfiel);
        changed = 1;
    }
    // The hot or cold choice is only completed for hollow sections; with bHol 0 an unknown value
    // stays as it is.
    if (bHol && eProductieMethode && *eProductieMethode != KRPRF_PRODMETH_WARM &&
        *eProductieMethode != KRPRF_PRODMETH_KOUD) {
        // Anything but a cold mark in the name, including no mark at all, becomes warm.
        const int32_t prod = KRPRF_GetBuisKokerProdMethodeUitNaam(szProfiel);
        *eProductieMethode = prod == KRPRF_PRODMETH_KOUD ? KRPRF_PRODMETH_KOUD : KRPRF_PRODMETH_WARM;
        changed = 1;
    }
    return changed;
    });
}

}  // extern "C"
