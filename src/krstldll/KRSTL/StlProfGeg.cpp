/*
 * Turns a profile name and a steel grade into filled profile and material records, and reads plate
 * thicknesses and flange sizes back from such a profile record. Loading goes in a fixed order: the
 * name is normalised, a separate lookup name is derived from it, the library values are fetched
 * and converted, and the record is filled and completed with derived section values. The material
 * follows even when the profile was not found, and the finished profile is then copied to the
 * output array. The later functions only read a profile record and sometimes go back to its name
 * for plate data.
 */
#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "EN3P11_Algemeen.h"
#include "StlAlloc.h"
#include "StlCapaciteit.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlTypen.h"
#include "Stlintlig.h"
#include "kr_guard.h"
#include "plat_krprf.h"

namespace {

constexpr int kNaamLengte = 47;       // characters of a profile name
constexpr int kZoekNaamBuffer = 50;   // a rebuilt hollow-section name may take 49 characters
constexpr int32_t kDikteMateriaal = 4;  // the nominal strengths of the grade are those at 4 mm

void KopieerNaam(char* doel, size_t grootte, const char* bron) {
    // The precision limits the copy to 47 characters, and a null source gives an empty name.
    std::snprintf(doel, grootte, "%.*s", kNaamLengte, bron ? bron : "");
}

// The tolerance is wide: 99.95 counts as whole and is later written as 100, while 12.5 is not
// whole.
bool Geheel(double x) { return std::fabs(x - std::round(x)) < 0.1; }

// Rebuilds the lookup name of a cold-formed hollow section, and of a flat given with its larger
// dimension first (the flat then lies on its weak axis).
void HerbouwZoekNaam(char* zoek, STR_PROFIEL_GEG& P, int32_t warm_koud, int32_t eRekenModule) {
    // Receives at most 12 dimensions read from the name; their number decides which form of name
    // is built.
    double g[12];
    if ((KRPRF_IsKokerProfiel(P.type) || KRPRF_IsRondeBuisProfiel(P.type)) && warm_koud == KRPRF_PRODMETH_KOUD) {
        const int32_t n = KRPRF_ProfielNaam2Getallen(zoek, g, 12);
        char prefix[kZoekNaamBuffer];
        if (KRPRF_IsKokerProfiel(P.type)) {
            KRPRF_GetKokerTypePrefix(zoek, prefix, sizeof prefix);
            // Five or more numbers give the five-dimension name, three or four use only the first
            // three, and with fewer the name stays as it was.
            if (n > 4)
                KRPRF_MakeProfNameKoker5(zoek, kZoekNaamBuffer - 1, prefix, g[0], g[1], g[2], g[3], g[4], 1, warm_koud);
            else if (n > 2)
                KRPRF_MakeProfNameKoker(zoek, kZoekNaamBuffer - 1, prefix, g[0], g[1], g[2], 1, warm_koud);
        } else if (n > 1) {
            KRPRF_GetBuisTypePrefix(zoek, prefix, sizeof prefix);
            KRPRF_MakeProfNameBuis(zoek, kZoekNaamBuffer - 1, prefix, g[0], g[1], 1, warm_koud);
        }
        return;
    }
    if (P.type != PRF_STRIP || KRPRF_ProfielNaam2Getallen(zoek, g, 12) <= 1) return;
    P.rich = 0;
    // The numbers are swapped only when the first is the larger, and not in module 3. "STRIP
    // 100*10" becomes "STRIP 10*100" with direction 1; "STRIP 10*100" stays as it is with
    // direction 0.
    if (eRekenModule == 3 || g[0] <= g[1]) return;
    if (Geheel(g[0]) && Geheel(g[1]))
        std::snprintf(zoek, kZoekNaamBuffer, "STRIP %d*%d", static_cast<int>(std::lround(g[1])),
                      static_cast<int>(std::lround(g[0])));
    else
        std::snprintf(zoek, kZoekNaamBuffer, "STRIP %.1f*%.1f", g[1], g[0]);
    P.rich = 1;
}

// The Dividared record of the extra data follows the product data of the name; weld sizes and
// settings the user gave survive.
bool VernieuwDividared(STR_EXTRA_PROFIEL_GEG* extra, const STRUCTPROFIELEXTRA_KP_DIVIDARED& product) {
    // A reference to the pointer in the extra data, so that a new allocation is stored there
    // directly.
    STRUCTPROFIELEXTRA_KP_DIVIDARED*& d = extra->pKP_DividAred;
    const bool bestond = d != nullptr;
    if (!d && !KRSTL_Alloc_KP_DividAred(&d)) return false;
    // Copied by value, because the next assignment overwrites the whole record.
    const STRUCTPROFIELEXTRA_KP_DIVIDARED oud = *d;
    *d = product;
    // The product acts as one test on five weld sizes: a single zero makes it zero, and then all
    // product data stay in place. Five welds of 5 give 3125, so the earlier values return. A
    // record allocated just now holds no user input and is left out by bestond.
    const double lassen = oud.dLasdikteLijfBoven * oud.dLasdikteLijfOnder * oud.dLasdikteSchotBoven *
                          oud.dLasdikteSchotOnder * oud.dLasdikteSchotZijkant;
    if (bestond && lassen > DBL_EPSILON) {
        d->dLasdikteLijfBoven = oud.dLasdikteLijfBoven;
        d->dLasdikteLijfOnder = oud.dLasdikteLijfOnder;
        d->dLasdikteSchotBoven = oud.dLasdikteSchotBoven;
        d->dLasdikteSchotOnder = oud.dLasdikteSchotOnder;
        d->dLasdikteSchotZijkant = oud.dLasdikteSchotZijkant;
        d->eAnkerrails = oud.eAnkerrails;
        d->eWapeningstaven = oud.eWapeningstaven;
        d->eVersterking = oud.eVersterking;
        std::memcpy(d->fBetonStaalDiameters, oud.fBetonStaalDiameters, sizeof d->fBetonStaalDiameters);
        d->nBetonStaalDiameters = oud.nBetonStaalDiameters;
    }
    int32_t aantal = 0;
    KRPRF_KP_Dividared_GetBetonStaalDiameters(10, d->fBetonStaalDiameters, &aantal);
    d->nBetonStaalDiameters = aantal;
    return true;
}

// The section data of the built-up beams, computed into extra data of the profile.
void DoorsnedeGegevens(STR_PROFIEL_GEG& P, int32_t belcombtype) {
    // Extra data already present are reused. When an allocation fails the computation is skipped
    // without an error, and the caller has to cope with missing section data.
    if (!P.pExtra_PG && !KRSTL_Alloc_Extra_PG(&P.pExtra_PG)) return;
    STR_EXTRA_PROFIEL_GEG* extra = P.pExtra_PG;
    if (!extra->pDrsnGeg) KRSTL_Alloc_DrsnGeg(&extra->pDrsnGeg);
    if (!extra->pOppervGeg) KRSTL_Alloc_OppervGeg(&extra->pOppervGeg);
    if (extra->pDrsnGeg && extra->pOppervGeg) KRSTL_BerekenDrsnGegevens(&P, belcombtype);
}

// The profile record from the library's values.
void Vul(STR_PROFIEL_GEG& P, const STR_PROFIELWAARDEN& w, STRUCTPROFIELEXTRA* x, int32_t eRekenModule,
         int32_t belcombtype) {
    // The cast to unsigned char is needed because toupper is undefined for negative character
    // values.
    for (char* c = P.naam; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    // Reads the type found before this call, since P.type is determined again below. A flat in
    // module 0 is filled completely but keeps geladen 0, so KRSTL_Bep_ProfGeg returns 0 for it.
    P.geladen = P.type == PRF_STRIP && eRekenModule == 0 ? 0 : 1;
    KRPRF_I_Vorm(P.naam);
    P.type = KRPRF_GetType(P.naam, x);
    P.rich = KRPRF_GetRichtingUitNaam(P.naam, eRekenModule);
    P.h = w.h, P.b = w.b, P.d = w.d, P.tw = w.tw, P.tf = w.tf, P.r = w.r, P.r1 = w.r1, P.r2 = w.r2, P.a = w.a;
    // In these arrays index 0 holds the y values, 1 the z values, and 2 and 3 the _n and _p
    // values. It and Wt go to index 4, and i[5] is computed at the end.
    P.e[0] = w.excy, P.i[0] = w.Iy, P.istr[0] = w.isy, P.w[0] = w.Wy, P.s[0] = w.Sy, P.ss[0] = w.ssy;
    P.e[1] = w.excz, P.i[1] = w.Iz, P.istr[1] = w.isz, P.w[1] = w.Wz, P.s[1] = w.Sz, P.ss[1] = w.ssz;
    P.e[2] = w.exc_n, P.i[2] = w.I_n, P.istr[2] = w.is_n, P.w[2] = w.W_n;
    P.e[3] = w.exc_p, P.i[3] = w.I_p, P.istr[3] = w.is_p;
    P.hoek = w.hoek, P.a_verf = w.A_verf, P.i[4] = w.It, P.w[4] = w.Wt;
    P.mat_nr = static_cast<int16_t>(w.mts);
    P.bo1 = w.bo1, P.bo2 = w.bo2, P.to = w.to, P.ao = w.ao;
    P.bu1 = w.bu1, P.bu2 = w.bu2, P.tu = w.tu, P.au = w.au;
    P.bpr = w.bpr, P.a_Tstuk = w.a_Tstuk, P.hs_Tstuk = w.hs_Tstuk, P.sn_Tstuk = w.sn_Tstuk;
    P.yz = w.yz, P.zz = w.zz, P.yh = w.yh, P.zh = w.zh;
    P.wpl[0] = w.Wyp, P.wpl[1] = w.Wzp, P.Cyz = w.Cyz, P.a_gemiddeld = w.a_gemiddeld;
    std::snprintf(P.szEenheidLengte, sizeof P.szEenheidLengte, "%.9s", w.szEenheidLengte);

    // The computation receives the record itself, so the dimensions above must be in place first.
    // It may also allocate the extra data, which is why that pointer is read only afterwards.
    const bool berekend = KRSTL_BerDrsGegNodig(P.type);
    if (berekend) DoorsnedeGegevens(P, belcombtype);

    // First moments of half the section.
    const STR_EXTRA_PROFIEL_GEG* extra = P.pExtra_PG;
    if (P.type == PRF_B_H || P.type == PRF_H_B || P.type == PRF_STRIP) {
        // For a solid rectangle the first moment of half the section is b h² / 8: b = 100 and h =
        // 200 give 500000, and 250000 about the other axis.
        P.s[0] = 0.125f * P.b * P.h * P.h;
        P.s[1] = 0.125f * P.h * P.b * P.b;
    } else if (berekend) {
        // Without computed section data both first moments become 0 instead of keeping the library
        // values.
        const STR_DRSN_GEG* d = extra ? extra->pDrsnGeg : nullptr;
        P.s[0] = d ? static_cast<float>(d->Sy) : 0.0f;
        P.s[1] = d ? static_cast<float>(d->Sz) : 0.0f;
    } else if (KRPRF_IsProfKenmerk_DubbelSymmetrisch(P.type)) {
        // In a doubly symmetric section the plastic modulus is twice the first moment of one half,
        // so a modulus of 600 gives 300.
        P.s[0] = 0.5f * P.wpl[0];
        P.s[1] = 0.5f * P.wpl[1];
    }
    // A modulus of practically zero means the library supplied none, so it is computed from the
    // record. Axis numbers 1 and 2 belong to array indices 0 and 1.
    if (P.wpl[0] < 1e-30f) P.wpl[0] = KRPRF_Wpl(&P, 1);
    if (P.wpl[1] < 1e-30f) P.wpl[1] = KRPRF_Wpl(&P, 2);
    P.wn[0] = KRPRF_Wneg(&P, 1);
    P.wn[1] = KRPRF_Wneg(&P, 2);
    P.i[5] = KRPRF_I_WelvingX(P.type, P.h, P.b, P.tw, P.tf);
    KRPRF_Wx(&P);
}

}  // namespace

// An unknown profile does not end the work: the material is still determined and the cleared
// profile record, with its name and choices, is still copied to pgUit. Only a rejected index or a
// failed Dividared allocation returns early.
KR_CAPI int32_t KRSTL_Bep_ProfGeg(const char* naam, int32_t klasse, int32_t min_klasse, int32_t gewalst,
                                  int32_t warm_koud, int32_t staalsoort, float fyd, float e_modulus,
                                  float soort_gewicht, float poisson, int16_t iProf, int16_t iMat,
                                  int32_t eRekenModule, int32_t belcombtype, STR_EXTRA_PROFIEL_GEG* pExtra,
                                  STR_PROFIEL_GEG* pg, STR_PROFIEL_GEG* pgUit, STR_MATERIAAL_GEG* mg) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!KRSTL_GeldigeIndex(pg, iProf) || !KRSTL_GeldigeIndex(pgUit, iProf) || !KRSTL_GeldigeIndex(mg, iMat)) return 0;
        STR_PROFIEL_GEG& P = pg[iProf];
        STR_MATERIAAL_GEG& M = mg[iMat];

        // 1, 2. A clean record with the caller's choices.
        const Ptr32<STR_EXTRA_PROFIEL_GEG> bestaand = P.pExtra_PG;
        // Clearing would also wipe the pointer to the extra data, so that pointer is saved before
        // and put back after.
        std::memset(&P, 0, sizeof P);
        P.pExtra_PG = bestaand;
        std::memset(&M, 0, sizeof M);
        KopieerNaam(P.naam, sizeof P.naam, naam);
        P.default_klasse = klasse;
        P.min_klasse = min_klasse;
        P.gewalst = gewalst;
        P.warm_koud = warm_koud;
        M.staalsoort = staalsoort;

        // 3, 4. Normalised name and kind; a reinforced Dividared in the fundamental combination is
        // looked up without its reinforcement.
        STRUCTPROFIELEXTRA x{};
        x.m_e2ProfielVormType = -1;
        KRPRF_ProfielNormalize(P.naam, sizeof P.naam, &x);
        P.type = KRPRF_GetType(P.naam, &x);
        if (P.type == PRF_KP_DIVIDARED && belcombtype == 1 && KRPRF_KP_Dividared_IsVersterkingAanwezig(P.naam)) {
            char gestript[kZoekNaamBuffer] = "";
            KRPRF_KP_Dividared_GetStripteNaam(P.naam, "a=", gestript, sizeof gestript);
            KopieerNaam(P.naam, sizeof P.naam, gestript);
        }

        // 5, 6. The lookup name: without its direction (the record keeps it in `rich`), rebuilt for
        // cold-formed hollow sections and flats.
        char zoek[kZoekNaamBuffer];
        KopieerNaam(zoek, sizeof zoek, P.naam);
        int32_t rich = 0;
        KRPRF_Strip_Rich(zoek, &rich, 0);
        P.rich = rich;
        KRPRF_VerwijderRichtingUitNaam(zoek);
        const int32_t richtingCode = KRPRF_IsLetterZToegestaan(P.type) ? KRPRF_GetRichtingUitNaam(zoek, eRekenModule) : 0;
        HerbouwZoekNaam(zoek, P, warm_koud, eRekenModule);

        // 7, 8. The library's values; castellated beams cannot be turned.
        STR_PROFIELWAARDEN w;
        std::memset(&w, 0, sizeof w);
        // The normalisation also received x, so its form field is set back before the lookup.
        x.m_e2ProfielVormType = -1;
        int32_t fout = KRPRF_GetProfWaarden(zoek, &w, &x, KRPRF_DBS_BEIDE, KRPRF_DIM_MM_2, belcombtype == 6 ? 0 : 1);
        if (KRPRF_IsRaatProfiel(P.type) && (P.rich == 1 || P.rich == 3)) fout = KRPRF_ONBEKEND;
        // When one of these conditions fails, geladen keeps the 0 from the clearing and the
        // function reports the profile as not loaded.
        if (fout == 0 && P.type != PRF_GEEN && w.a > 0.0f && richtingCode != 1 && richtingCode != 3) {
            // 9. Values in the units of the checks, the Dividared record, the record itself.
            KRPRF_ProfDim(&w, KRPRF_DIM_MM_STAAL);
            // The comparison matters when the caller passes the record the profile already holds:
            // freeing it would leave the profile pointing at released memory. Afterwards the
            // profile and the caller share one and the same extra record.
            if (pExtra && pExtra != P.pExtra_PG.get()) {
                KRSTL_Free_Extra_PG(&P.pExtra_PG);  // a record of the profile's own gives way
                P.pExtra_PG = pExtra;
            }
            // Leaves before the material is determined and before pgUit is written.
            if (P.type == PRF_KP_DIVIDARED && pExtra && !VernieuwDividared(pExtra, x.KP_Dividared)) return 0;
            Vul(P, w, &x, eRekenModule, belcombtype);
            if (P.type == PRF_STRIP) {
                P.e[0] = P.b / 2.0f;
                P.e[1] = P.h / 2.0f;
            }
        }

        // 10. The material of the code for the grade.
        float fy = 0.0f, fu = 0.0f, E = 0.0f, G = 0.0f, nu = 0.0f;
        int32_t art = 0;
        // A grade without strengths marks the profile as not loaded, even when its section data
        // were filled above.
        if (!EN3_P11_3_2_1_h1(STLSPEC_EN10025, staalsoort, kDikteMateriaal, &fy, &fu, &art)) P.geladen = 0;
        // Outside the known grades the caller's strength is used: fyd = 300 gives fy = 300 and fu
        // = 360. The test relies on the grade constants being in ascending order.
        if (staalsoort < STLSRT_S_235 || staalsoort > STLSRT_S_460) {
            fy = fyd;
            fu = 1.2f * fyd;
        }
        EN3_P11_3_2_6_h1(&E, &G, &nu, nullptr, nullptr);
        // The lower of the caller's value and the code value governs. With a code fy of 235, a
        // given fyd of 200 stays 200 and 300 becomes 235. The modulus and Poisson's ratio follow
        // the same rule.
        M.fyd_kwaliteit = std::min(fyd, fy);
        M.ftd = fu;
        M.e_modulus = std::min(e_modulus, E);
        M.poisson = std::min(poisson, nu);
        // Derived from the two values just limited, so the three elastic constants stay
        // consistent; the G returned by the code routine is not used.
        M.g_modulus = KRSTL_Bep_G_Modulus(M.e_modulus, M.poisson);
        M.soort_gewicht = soort_gewicht;

        // 11. The finished record.
        KRSTL_Copy_Pg(&pgUit[iProf], &P);
        return P.geladen == 1 ? 1 : 0;
    });
}

KR_CAPI float KRSTL_ProfAfm_Tmtg_KDO(const STR_PROFIEL_GEG* pg) {
    return KrGuard(float{}, [&]() -> float {
        if (!pg) return 0.0f;
        switch (pg->type) {
            case PRF_GEEN: return 0.0f;
            case PRF_B_H:
            case PRF_H_B:
            case PRF_ROND:
            // Solid sections have no web or flange, so their smaller side counts: 200 by 100 gives
            // 100.
            case PRF_STRIP: return std::min(pg->h, pg->b);
            case PRF_IFB:
            case PRF_SFB:
            case PRF_THQ:
            case PRF_INTLIG:
            case PRF_KP_DIVIDARED:
            case PRF_DELTABEAM:
                // The plate thicknesses are derived from the name, not from the fields of the
                // record, so the name must be intact. The thicker plate governs.
                return static_cast<float>(
                    std::max(KRPRF_Intlig_Dikte_Bovenplaat(pg->naam), KRPRF_Intlig_Dikte_Onderplaat(pg->naam)));
            // The thicker of web and flange governs: tw = 6 and tf = 9 give 9.
            default: return std::max(pg->tw, pg->tf);
        }
    });
}

KR_CAPI float KRSTL_ProfAfm_Tmtg_VRB(const STR_PROFIEL_GEG* pg, int16_t index) {
    return KrGuard(float{}, [&]() -> float {
        // Here pg is an array; a rejected index gives thickness 0.
        return KRSTL_GeldigeIndex(pg, index) ? KRSTL_ProfAfm_Tmtg_KDO(&pg[index]) : 0.0f;
    });
}

KR_CAPI void KRSTL_IntLig_Flensafmetingen(const STR_PROFIEL_GEG* pg, float* b1, float* t1, float* a1, float* A1,
                                          float* b2, float* t2, float* a2, float* A2) {
    KrGuardVoid([&] {
        if (!pg) return;
        const float wortel2 = std::sqrt(2.0f);
        // Each array holds width, thickness and weld size or root radius, in that order.
        float f1[3], f2[3];
        switch (pg->type) {
            case PRF_IFB:
                // The plate decides which side is welded: with a bottom plate flange 1 is the
                // rolled flange and flange 2 the plate, otherwise the other way round.
                if (pg->tu > 0.01f) {  // with a bottom plate
                    f1[0] = pg->bpr, f1[1] = pg->tf, f1[2] = pg->r;
                    // The factor √2 turns the throat of an equal-legged fillet weld into its leg
                    // length: a throat of 5 gives about 7.07.
                    f2[0] = pg->bu1 + pg->bu2, f2[1] = pg->tu, f2[2] = wortel2 * pg->au;
                } else {
                    f1[0] = pg->bo1 + pg->bo2, f1[1] = pg->to, f1[2] = wortel2 * pg->ao;
                    f2[0] = pg->bpr, f2[1] = pg->tf, f2[2] = pg->r;
                }
                break;
            case PRF_SFB:
                f1[0] = pg->bpr, f1[1] = pg->tf, f1[2] = pg->r;
                f2[0] = pg->bu1 + pg->bu2, f2[1] = pg->tu, f2[2] = pg->tf + pg->r;
                break;
            case PRF_THQ:
            case PRF_DELTABEAM:
                f1[0] = pg->bo1 + pg->bo2 + 2.0f * pg->tw, f1[1] = pg->to, f1[2] = wortel2 * pg->ao;
                f2[0] = pg->bu1 + pg->bu2, f2[1] = pg->tu, f2[2] = wortel2 * pg->au;
                break;
            case PRF_KP_DIVIDARED: {
                STRUCTPROFIELEXTRA_KP_DIVIDARED d;
                std::memset(&d, 0, sizeof d);
                int32_t err = 0;
                // When the name yields no data all sizes become zero, and these zeros are still
                // written to the outputs.
                const bool ok = KRPRF_KP_Dividared_GetData(pg->naam, &d, &err) == 1;
                f1[0] = ok ? static_cast<float>(d.dbo) : 0.0f, f1[1] = ok ? static_cast<float>(d.dto) : 0.0f, f1[2] = 0.0f;
                f2[0] = ok ? static_cast<float>(d.dbu) : 0.0f, f2[1] = ok ? static_cast<float>(d.dtu) : 0.0f, f2[2] = 0.0f;
                break;
            }
            default: return;  // not an integrated floor beam
        }
        const float opp1 = f1[0] * f1[1];
        // For this type the second area also counts the rolled flange to which the plate is
        // attached. A flange of 200 by 15 and a plate of 400 by 20 give 3000 + 8000 = 11000, so A2
        // is then not b2 times t2.
        const float opp2 = f2[0] * f2[1] + (pg->type == PRF_SFB ? opp1 : 0.0f);
        // Each output is optional; a null pointer is skipped.
        if (b1) *b1 = f1[0];
        if (t1) *t1 = f1[1];
        if (a1) *a1 = f1[2];
        if (A1) *A1 = opp1;
        if (b2) *b2 = f2[0];
        if (t2) *t2 = f2[1];
        if (a2) *a2 = f2[2];
        if (A2) *A2 = opp2;
    });
}
