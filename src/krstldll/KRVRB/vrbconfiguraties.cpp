/*
 * Answers what kind of joint a record describes, from its type number and the method chosen on
 * each beam side. Helpers in the unnamed namespace hold the decisions, and the exported functions
 * wrap them in a guard and, where a joint is passed, answer 0 for a null pointer. The joint is
 * read and not changed, so the answers follow its current contents. Sides count from 1 with the
 * beams at 2 and 3, and the method of a side has meaning only when that side is present.
 */
#include "vrbconfiguraties.h"

#include <cmath>
#include <cstring>

#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "vrbstruct.h"

namespace {

void OnbekendType() { TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection type"); }
void OnbekendeMethode() { TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); }

// The group of a type without a warning; 0 for an unknown type.
int32_t Groep(int32_t type) {
    // Types 15 and 16 fall in group 2 here, whereas the questions about a whole joint below know
    // 11 to 14.
    if (type >= 1 && type <= 6) return 1;
    if (type >= 11 && type <= 16) return 2;
    if (type == 21 || type == 22) return 3;
    return 0;
}

// Methods run from 0 to 7 without 4. The -1 that KRVRB_CheckProfielAlgemeen can give an absent
// member is therefore unknown, which is why callers test presence first.
bool IsBekendeMethode(int32_t m) { return m >= 0 && m <= 7 && m != 4; }
bool IsAanwezig(const STR_VERBINDING* vrb, int zijde) { return vrb->inv.pa[zijde - 1].Keuze == 1; }
int32_t Methode(const STR_VERBINDING* vrb, int zijde) { return vrb->inv.pa[zijde - 1].Methode; }

// Holds for every present beam side; an unknown method warns and fails.
template <class F>
bool ElkeAanwezigeZijde(const STR_VERBINDING* vrb, F toegestaan) {
    // Without a present beam nothing contradicts the condition and the answer is true.
    for (int zijde = 2; zijde <= 3; ++zijde) {
        if (!IsAanwezig(vrb, zijde)) continue;
        int32_t m = Methode(vrb, zijde);
        if (!IsBekendeMethode(m)) {
            OnbekendeMethode();
            return false;
        }
        if (!toegestaan(m)) return false;
    }
    return true;
}

int32_t IsGeboute(const STR_VERBINDING* vrb) {
    int32_t type = vrb->inv.alg.VerbType;
    // Method 0 fits both this question and the welded one, so a joint with only method 0 is bolted
    // and welded at once. A mixed joint, with method 1 on one side and 2 on the other, is neither.
    if (type >= 1 && type <= 6)
        return ElkeAanwezigeZijde(vrb, [](int32_t m) { return m != 2 && m < 5; }) ? 1 : 0;
    if (type >= 11 && type <= 14) return 0;
    if (type == 21 || type == 22) return 1;
    OnbekendType();
    return 0;
}

int32_t IsGelaste(const STR_VERBINDING* vrb) {
    int32_t type = vrb->inv.alg.VerbType;
    if (type >= 1 && type <= 6) return ElkeAanwezigeZijde(vrb, [](int32_t m) { return m == 0 || m == 2; }) ? 1 : 0;
    if (type >= 11 && type <= 14) return 1;
    if (type == 21 || type == 22) return 0;
    OnbekendType();
    return 0;
}

int32_t IsDwarskracht(const STR_VERBINDING* vrb) {
    int32_t type = vrb->inv.alg.VerbType;
    // One present side with another method is enough for 0. Without present beams the answer is 1.
    if (type >= 1 && type <= 6) {
        for (int zijde = 2; zijde <= 3; ++zijde)
            if (IsAanwezig(vrb, zijde) && !KRVRB_IsDwarskrachtMethode(Methode(vrb, zijde))) return 0;
        return 1;
    }
    if ((type >= 11 && type <= 14) || type == 21 || type == 22) return 0;
    OnbekendType();
    return 0;
}

int32_t IsZwakkeAs(const STR_VERBINDING* vrb) {
    int32_t type = vrb->inv.alg.VerbType;
    switch (type) {
        case 2: case 4: case 5: case 6: {
            // A weak axis joint needs a turned column and at least one present beam with method 1
            // or 2. An unknown method is warned about and skipped, so the other side can still
            // decide.
            bool moment = false;
            for (int zijde = 2; zijde <= 3; ++zijde) {
                if (!IsAanwezig(vrb, zijde)) continue;
                int32_t m = Methode(vrb, zijde);
                if (!IsBekendeMethode(m))
                    OnbekendeMethode();
                else if (m == 1 || m == 2)
                    moment = true;
            }
            return vrb->inv.pa[0].eIsZ == 1 && moment ? 1 : 0;
        }
        case 1: case 3: case 11: case 12: case 13: case 14: case 21: case 22: return 0;
        default: OnbekendType(); return 0;
    }
}

int32_t IsSymmetrisch(const STR_VERBINDING* vrb) {
    const STR_PROFIEL_ALG* pa = vrb->inv.pa;
    switch (vrb->inv.alg.VerbType) {
        case 3: case 5: case 6:
            // The comparison stops at the size of the name field. Angles and eccentricities may
            // differ by less than 0.5: 10 and 10.25 degrees count as equal, 10 and 10.5 do not.
            return std::strncmp(pa[1].Profiel, pa[2].Profiel, sizeof pa[1].Profiel) == 0 &&
                           std::fabs(pa[1].Hoek - pa[2].Hoek) < 0.5f && std::fabs(pa[1].Exc - pa[2].Exc) < 0.5f &&
                           pa[1].Methode == pa[2].Methode
                       ? 1
                       : 0;
        case 1: case 2: case 4: case 11: case 12: case 13: case 14: case 21: case 22: return 0;
        default: OnbekendType(); return 0;
    }
}

// Handles the questions that the type number alone can answer. Question 11 joins 7 and 8, and 12
// is 9 widened with types 15 and 16. Any other number gives 0 without a warning.
int32_t TypeVraag(int32_t type, int32_t vraag) {
    switch (vraag) {
        case 7: return type == 1 ? 1 : 0;
        case 8: return type >= 2 && type <= 6 ? 1 : 0;
        case 9: return type >= 11 && type <= 14 ? 1 : 0;
        case 10: return type == 21 || type == 22 ? 1 : 0;
        case 11: return type >= 1 && type <= 6 ? 1 : 0;
        case 12: return type >= 11 && type <= 16 ? 1 : 0;
        default: return 0;
    }
}

bool IsKoker(KRPRF_TYPE soort) { return soort == PRF_KOKER; }

int32_t ZwakkeAsToegestaan(const STR_VERBINDING* vrb, int32_t type, int32_t positie, const char* naam) {
    // A missing name gives no kind, so each branch that demands a box refuses it.
    KRPRF_TYPE soort = naam ? KRPRF_GetType(naam, nullptr) : PRF_GEEN;
    // The upper column is the column itself (its record mirrors the column's): it may be turned
    // where the column may, or a turned column could never be loaded.
    if (positie == 1 || (positie == 4 && type >= 2 && type <= 6)) {
        switch (type) {
            case 1: case 3: case 21: case 22: return 0;
            case 2: case 4: case 5: case 6: {
                // Without a present beam this 1 stands, so for these types the column may be
                // turned whatever its profile.
                int32_t toegestaan = 1;
                for (int zijde = 2; zijde <= 3; ++zijde) {
                    if (!IsAanwezig(vrb, zijde)) continue;
                    int32_t m = Methode(vrb, zijde);
                    if (m >= 5 && m <= 7) {
                        // Characteristic 9 holds when the query answers 9; a box or a tube answers its own group.
                        toegestaan =
                            IsKoker(soort) || KRPRF_IsProfKenmerk(soort, KRPRF_KENMERK_GROEP) == KRPRF_GROEP_I ? 1 : 0;
                    } else {
                        if (m == 4) OnbekendeMethode();
                        toegestaan = 0;
                    }
                }
                return toegestaan;
            }
            case 11: case 12: case 13: case 14: return IsKoker(soort) ? 1 : 0;
            default: OnbekendType(); return 0;
        }
    }
    switch (type) {
        case 1: case 11: case 12: case 13: case 14: return IsKoker(soort) ? 1 : 0;
        case 2: case 3: case 4: case 5: case 6: case 22: return 0;
        // The kind is read from the loaded profile of position 2, but the leg test uses the name
        // passed in. Without a name the legs are not tested and a loaded angle is accepted.
        case 21:
            return positie == 2 && vrb->inv.pg[1].type == PRF_HOEK && !(naam && KRPRF_IsGelijkbenigProfiel(naam)) ? 1
                                                                                                              : 0;
        default: OnbekendType(); return 0;
    }
}

int32_t OnderdeelAanwezig(const STR_VERBINDING* vrb, int32_t onderdeel) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    auto consoleSoort = [&](int32_t soort) {
        // Looks through both positions and both sides. Kind 0 asks for any console, so one of kind
        // 3 answers codes 62 and 46 but not 16.
        for (const auto& rij : inv.kon)
            for (const STR_KONSOLE& k : rij)
                if (soort == 0 ? k.Keuze != 0 : k.Keuze == soort) return true;
        return false;
    };
    // The part codes match those reported by the completeness checks, such as 11, 13 and 61. A
    // part that exists per side or position counts as present when one of its records is chosen.
    switch (onderdeel) {
        case 11: return inv.opd.Keuze != 0;
        case 12: return inv.afd.Keuze != 0;
        case 13: return inv.sch[0].Keuze != 0 || inv.sch[1].Keuze != 0;
        case 14: return inv.lsch[0].Keuze != 0 || inv.lsch[1].Keuze != 0;
        case 15: return inv.olp[0].Keuze != 0 || inv.olp[1].Keuze != 0;
        case 16: return consoleSoort(1);
        case 17: return consoleSoort(2);
        case 62: return consoleSoort(3);
        case 46: return consoleSoort(0);
        case 18: case 19: case 20: case 21: case 22: case 57: case 58:
            return inv.plt[0].Keuze != 0 || inv.plt[1].Keuze != 0;
        // These codes look at the plate of side 2 alone, unlike codes 18 to 22.
        case 30: case 31: case 32: return inv.plt[0].Keuze != 0;
        case 55: case 59: return inv.hk_lf[0].Keuze != 0 || inv.hk_lf[1].Keuze != 0;
        case 61: return inv.flplt[0].Keuze != 0 || inv.flplt[1].Keuze != 0;
        case 41: case 42: return inv.alg.VerbType != VBT_VOETPLAAT;
        default: return 0;
    }
}

}  // namespace

KR_CAPI int32_t KRVRB_GetVerbGroep(int32_t type) {
    return KrGuard(0, [&] {
        int32_t g = Groep(type);
        if (!g) OnbekendType();
        return g;
    });
}

// This numbering differs from KRVRB_GetVerbGroep, because type 1 has a group of its own: type 11
// is group 3 here and group 2 there. The two are not interchangeable, and
// KRVRB_CheckProfielAlgemeen indexes the standard settings with this one.
KR_CAPI int32_t KRVRB_GetVerbInitGroep(int32_t type) {
    return KrGuard(0, [&] {
        if (type == 1) return 1;
        if (type >= 2 && type <= 6) return 2;
        if (type >= 11 && type <= 16) return 3;
        if (type == 21 || type == 22) return 4;
        OnbekendType();
        return 0;
    });
}

// For types 1 to 6 the count equals the beams plus the continuous member plus the upper member.
// Type 6 gives 2 + 1 + 1 = 4 and type 3 gives 2. Keep these functions in step when a type is
// added.
KR_CAPI int32_t KRVRB_BepAantalStavenBijVerbindingstype(int32_t type) {
    return KrGuard(0, [&] {
        switch (type) {
            case 1: return 1;
            case 2: case 3: case 21: case 22: return 2;
            case 4: case 5: case 11: return 3;
            case 6: case 12: case 13: return 4;
            case 14: return 5;
            default: return 0;
        }
    });
}

KR_CAPI int32_t KRVRB_BepAantalLiggers(int32_t type) {
    return KrGuard(0, [&] {
        switch (type) {
            case 1: case 2: case 4: return 1;
            case 3: case 5: case 6: return 2;
            default: return 0;
        }
    });
}

KR_CAPI int32_t KRVRB_IsBovenProfielAanwezig(int32_t type) {
    return KrGuard(0, [&] { return type == 4 || type == 6 ? 1 : 0; });
}

KR_CAPI int32_t KRVRB_DoorgaandProfielAanwezig(int32_t type) {
    return KrGuard(0, [&] { return type == 2 || type == 4 || type == 5 || type == 6 ? 1 : 0; });
}

KR_CAPI int32_t KRVRB_IsVerbDwarskrMogelijk(int32_t type) { return KRVRB_DoorgaandProfielAanwezig(type); }

// Gives an index and not a count, so a loop must include it. With -1 for an unknown type such a
// loop does nothing. Type 14 has five members but ends at 3, because the fifth shares the first
// profile.
KR_CAPI int32_t KRVRB_GetLaatstePgTeller(int32_t type) {
    return KrGuard(-1, [&] {
        switch (Groep(type)) {
            case 1: return 2;
            case 2: return 3;
            case 3: return 1;
            default: return -1;
        }
    });
}

KR_CAPI int32_t KRVRB_IsTypeOfVerbindingType(int32_t type, int32_t vraag, int32_t) {
    return KrGuard(0, [&] { return TypeVraag(type, vraag); });
}

// Method 0 gives 0 here, although KRVRB_IsGebouteVerbinding accepts it on a side.
KR_CAPI int32_t KRVRB_IsGebouteMethode(int32_t methode) {
    return KrGuard(0, [&] {
        if (!IsBekendeMethode(methode)) OnbekendeMethode();
        return methode == 1 || methode == 3 ? 1 : 0;
    });
}

KR_CAPI int32_t KRVRB_IsGelasteMethode(int32_t methode) {
    return KrGuard(0, [&] {
        if (!IsBekendeMethode(methode)) OnbekendeMethode();
        return methode == 2 ? 1 : 0;
    });
}

KR_CAPI int32_t KRVRB_IsDwarskrachtMethode(int32_t methode) {
    return KrGuard(0, [&] {
        // Only 4 is warned about; other numbers outside 5 to 7, also negative ones, give 0
        // silently.
        if (methode == 4) OnbekendeMethode();
        return methode >= 5 && methode <= 7 ? 1 : 0;
    });
}

KR_CAPI int32_t KRVRB_IsGebouteVerbinding(const STR_VERBINDING* vrb) {
    return KrGuard(0, [&] { return vrb ? IsGeboute(vrb) : 0; });
}

KR_CAPI int32_t KRVRB_IsGelasteVerbinding(const STR_VERBINDING* vrb) {
    return KrGuard(0, [&] { return vrb ? IsGelaste(vrb) : 0; });
}

KR_CAPI int32_t KRVRB_IsDwarskrachtVerbinding(const STR_VERBINDING* vrb) {
    return KrGuard(0, [&] { return vrb ? IsDwarskracht(vrb) : 0; });
}

KR_CAPI int32_t KRVRB_IsZwakkeAsVerbinding(const STR_VERBINDING* vrb) {
    return KrGuard(0, [&] { return vrb ? IsZwakkeAs(vrb) : 0; });
}

KR_CAPI int32_t KRVRB_IsSymmetrischeVerbinding(const STR_VERBINDING* vrb) {
    return KrGuard(0, [&] { return vrb ? IsSymmetrisch(vrb) : 0; });
}

KR_CAPI int32_t KRVRB_IsTypeOfVerbinding(const STR_VERBINDING* vrb, int32_t vraag, int32_t) {
    return KrGuard(0, [&] {
        if (!vrb) return 0;
        switch (vraag) {
            case 1: return IsGeboute(vrb);
            case 2: return IsGelaste(vrb);
            case 4: return IsDwarskracht(vrb);
            case 5: return IsZwakkeAs(vrb);
            case 6: return IsSymmetrisch(vrb);
            // Questions that need the methods or profiles are handled above; the rest depend on
            // the type alone.
            default: return TypeVraag(vrb->inv.alg.VerbType, vraag);
        }
    });
}

KR_CAPI int32_t KRVRB_BepAantalLiggersMomentVast(const STR_VERBINDING* vrb) {
    return KrGuard(0, [&] {
        if (!vrb) return 0;
        int32_t n = KRVRB_BepAantalLiggers(vrb->inv.alg.VerbType);
        // A type with at most one beam returns its count without reading the method. With two
        // beams the present ones without a shear method are counted: type 5 with methods 1 and 6
        // gives 1.
        if (n <= 1) return n;
        int32_t moment = 0;
        for (int zijde = 2; zijde <= 3; ++zijde)
            if (IsAanwezig(vrb, zijde) && !KRVRB_IsDwarskrachtMethode(Methode(vrb, zijde))) ++moment;
        return moment;
    });
}

// Reports the methods as separate flags, so a hybrid joint can set more than one. Side 5 asks for
// both beams together: methods 1 and 6 then give gebout 1, gelast 0 and dwarskracht 1. Types 11 to
// 16 are welded whatever the side.
KR_CAPI void KRVRB_BepaalVerbMethodeOfHybride(const STR_VERBINDING* vrb, int32_t zijde, int32_t* gebout,
                                              int32_t* gelast, int32_t* dwarskracht) {
    KrGuardVoid([&] {
        int32_t b = 0, w = 0, d = 0;
        if (vrb) {
            int32_t type = vrb->inv.alg.VerbType;
            if (type > 10 && type <= 16) {
                w = 1;
            } else {
                for (int z = 2; z <= 3; ++z) {
                    if ((zijde != z && zijde != 5) || !IsAanwezig(vrb, z)) continue;
                    switch (Methode(vrb, z)) {
                        case 1: case 3: b = 1; break;
                        case 2: w = 1; break;
                        case 5: case 6: case 7: d = 1; break;
                        default: OnbekendeMethode(); break;
                    }
                }
            }
        }
        // Each output may be null, and the ones given are written even without a joint, then with
        // 0.
        if (gebout) *gebout = b;
        if (gelast) *gelast = w;
        if (dwarskracht) *dwarskracht = d;
    });
}

// The type comes from the argument and not from the joint, while the presence and methods of the
// beams are still read from the joint.
KR_CAPI int32_t KRVRB_IsZwakkeAsToegestaan(const STR_VERBINDING* vrb, int32_t type, int32_t positie,
                                           const char* profielnaam) {
    return KrGuard(0, [&] { return vrb ? ZwakkeAsToegestaan(vrb, type, positie, profielnaam) : 0; });
}

KR_CAPI int32_t KRVRB_IsOnderdeelAanwezig(const STR_VERBINDING* vrb, int32_t onderdeel) {
    return KrGuard(0, [&] { return vrb ? (OnderdeelAanwezig(vrb, onderdeel) ? 1 : 0) : 0; });
}

KR_CAPI int32_t KRVRB_IsSoortPos(int32_t soortPos, int32_t vlag) {
    // The answer is the masked bits and not 0 or 1: 6 with flag 4 gives 4. Compare it with 0, not
    // with 1.
    return KrGuard(0, [&] { return soortPos & vlag; });
}
