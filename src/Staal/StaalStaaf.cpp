/*
 * Builds the calculation block of one simply supported steel member, runs the steel library's
 * checks on it and releases its arrays. StaalStaaf_VulRekenblok does the set-up in a fixed order:
 * sections first, then profile and material, then forces, and last the moments of the
 * lateral-torsional buckling parts, which need all of these. StaalStaaf_Toets works on the filled
 * block and StaalStaaf_Vrijgeven ends its life. The set-up leaves the mid-span and extra section
 * indices in two globals that the buckling moments read back, so two set-ups must not run at the
 * same time. The critical force functions stand apart and need only profile, material and lengths.
 */
#include "StaalStaaf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "KrConAntwoorden.h"
#include "ProcesStaalWaarden.h"
#include "STLTOETS.h"
#include "StaalModuleInvoer.h"
#include "StlAlloc.h"
#include "StlCapaciteit.h"
#include "StlInvoerKontrole.h"
#include "StlKipBelasting.h"
#include "StlProfMat.h"
#include "krutl_aliases.h"
#include "plat_krprf.h"

// 0-based index into the section array: 5, or 6 when the extra section comes before mid-span. The
// block's own fields for the same section are 1-based.
int iDrsnMidden = -1;
int iDrsnExtreem = -1;

void StaalStaaf_ResetVoorTests() { iDrsnMidden = iDrsnExtreem = -1; }

// ---- the profile input record ------------------------------------------------------------------

void StaalKip_InitProfielInvoer(StaalProfielInvoer* invoer, const char* naam) {
    if (!invoer) return;
    std::memset(invoer, 0, sizeof *invoer);
    // The name is cut off at 47 characters plus the terminator; a null name becomes an empty one.
    std::snprintf(invoer->naam, sizeof invoer->naam, "%s", naam ? naam : "");
    invoer->geladen = invoer->klasse = invoer->gewalstGelast = invoer->warmKoud = invoer->staalsoort = 1;
    invoer->fy = 235.0f;
    invoer->e_modulus = 210000.0f;
    invoer->soortelijkGewicht = 7.85e-5f;
    invoer->poisson = 0.3f;
}

// A null record skips the library call and gives result 0, the same answer as profile data that
// was not found. The result pointer may be null.
void StaalKip_BepProfielGegevens(StaalProfielInvoer* invoer, STR_PROFIEL_GEG* pg, STR_PROFIEL_GEG* pg4,
                                 STR_MATERIAAL_GEG* mg, int32_t* ok) {
    int32_t r = 0;
    if (invoer)
        r = KRSTL_Bep_ProfGeg(invoer->naam, invoer->geladen, invoer->klasse, invoer->gewalstGelast, invoer->warmKoud,
                              invoer->staalsoort, invoer->fy, invoer->e_modulus, invoer->soortelijkGewicht,
                              invoer->poisson, 0, 0, KrCon_PakketFamilie(), 1, nullptr, pg, pg4, mg);
    if (ok) *ok = r;
}

// ---- the moment line of a span -----------------------------------------------------------------

double MomentGelijkmatigeLast(double q, double L, double x) { return (x - x * x / L) * q * L / 2.0; }

// The two halves mirror each other about mid-span and meet at P L / 4: P = 10 and L = 8 give 20 at
// x = 4.
double MomentPuntlastMidden(double P, double L, double x) { return x <= L / 2.0 ? P / 2.0 * x : P / 2.0 * (L - x); }

// Falls in a straight line from M at x = 0 to zero at x = L.
double MomentEindmomentLinks(double M, double L, double x) { return M - M * x / L; }

// Rises in a straight line from zero at x = 0 to M at x = L: M = 30, L = 6 and x = 2 give 30 - 4 *
// 30 / 6 = 10.
double MomentEindmomentRechts(double M, double L, double x) { return M - (L - x) * M / L; }

// Sums the four load cases. The left moment is negated here, so the line starts at -M_links and
// ends at M_rechts. With only q = 10 and L = 6 the value at x = 3 is (3 - 9 / 6) * 10 * 6 / 2 =
// 45, which is q L^2 / 8.
double MomentInVeld(double q, double P, double M_links, double M_rechts, double L, double x) {
    return MomentGelijkmatigeLast(q, L, x) + MomentPuntlastMidden(P, L, x) + MomentEindmomentLinks(-M_links, L, x) +
           MomentEindmomentRechts(M_rechts, L, x);
}

double MomentInVeld_Begrensd(double q, double P, double M_links, double M_rechts, double L, double x, float N_grens,
                             float V_grens, float M_grens) {
    const double m = MomentInVeld(q, P, M_links, M_rechts, L, x);
    return ProcesStaal_MaatgevendeWaarde(1, 0, m, m, 1, N_grens, V_grens, M_grens);
}

// ---- sections ----------------------------------------------------------------------------------

int StaalStaaf_VoegDoorsnedeToe(float x, int32_t soort, int16_t& aantal, Ptr32<STR_DOORSN_STAALSTAAF>& dg) {
    const int nieuw = aantal + 1;
    // Integer division rounds up to tens: 1 to 10 sections ask for 10 entries, the eleventh asks
    // for 20.
    const int blok = (nieuw + 9) / 10 * 10;
    if (!KRSTL_Malloc_Dg(static_cast<int16_t>(blok), &dg) || !dg.get()) return 0;
    // Taken after the allocation, because growing the array may move it; a pointer fetched earlier
    // would no longer hold.
    STR_DOORSN_STAALSTAAF& d = dg.get()[aantal];
    d.xPos = x;
    d.eSoortPos = soort;
    // Belongs to no member yet; the set-up numbers the sections once all of them are in place.
    d.iStaafVolgNr = -1;
    d.ePG_Klasse = 0;
    d.eKlasseMethode = 0;
    // Counted only when the entry is filled, so a failed allocation leaves the count as it was.
    ++aantal;
    return 1;
}

// Needs the sections of a member to lie next to each other, since a range is closed where the
// member number changes. Numbers 1, 1, 1, 2, 2 give member 1 the sections 0 to 2 and member 2 the
// sections 3 to 4. Member numbers are 1-based, section indices 0-based.
void StaalStaaf_BepaalSnedeBereik(STR_INVOER_GEG& ig) {
    STR_DOORSN_STAALSTAAF* dg = ig.DG.get();
    STR_STAVEN_GEG* sg = ig.SG.get();
    if (!dg || !sg || ig.nstvn < 1) return;
    int vorige = 0;
    for (int j = 0; j < ig.nDrsn; ++j) {
        const int nr = dg[j].iStaafVolgNr;
        if (nr == vorige) continue;
        // Numbers outside 1 to nstvn, such as the -1 of a section not yet numbered, get no range
        // and must not index the member array.
        if (nr >= 1 && nr <= ig.nstvn) sg[nr - 1].iStartSnede = static_cast<int16_t>(j);
        if (vorige >= 1 && vorige <= ig.nstvn) sg[vorige - 1].iEindeSnede = static_cast<int16_t>(j - 1);
        vorige = nr;
    }
    // No change of number follows the last member, so its range is closed here.
    sg[ig.nstvn - 1].iEindeSnede = static_cast<int16_t>(ig.nDrsn - 1);
}

// ---- the set-up --------------------------------------------------------------------------------

namespace {

// The axis index of the profile from its name (the direction the name gives): 0 strong, 1 weak.
int AsIndexUitNaam(const char* naam) {
    const int32_t r = KRPRF_BepaalProfielRichtingUitProfielnaam(naam);
    return r == KRPRF_RICHTING_Z || r == KRPRF_RICHTING_Z270 ? 1 : 0;
}

}  // namespace

int StaalStaaf_VulRekenblok(StaalProfielInvoer* invoer, STR_STAAL* blok, float L, float M_begin, float V_begin,
                            float N_begin, float M_midden, float M_extreem, float x_extreem, float M_einde,
                            float V_einde, float N_einde, float q, float P, char* naam, int naamGrootte,
                            int klasse, int gewalstGelast, int warmKoud, float fyd, float lknik_y, float lknik_z,
                            int klassifikatie_y, int klassifikatie_z, float aanpBel_y, float aanpBel_z, float D,
                            float aangrijp, int moduleCode) {
    if (!blok || !naam) return 0;
    // 1. The lateral-torsional buckling result mode.
    const int32_t modus = KRSTL_GetKipKnikResMode();
    // This return and the one above it come before the block is cleared, so they leave its
    // contents untouched.
    if (modus < -1 || modus > 1) return 0;
    // Mode -1 uses the first set of buckling data, modes 0 and 1 use the set of their own number.
    const int m = modus == -1 ? 0 : modus;

    // 2. Buffers, name and the bending axis.
    KRSTL_SetProfBuffer_Aantal(1);
    KRSTL_SetMatBuffer_Aantal(1);
    // Normalised first, because the direction, the type and the profile data are all looked up
    // from this name further on.
    KRPRF_ProfielNormalize(naam, naamGrootte, nullptr);
    const int i = AsIndexUitNaam(naam);
    // The moments and the loads q and P are stored under index i, the shear forces under the other
    // index i2.
    const int i2 = 1 - i;

    // 3 to 5. A clean block with the library's defaults.
    STR_STAAL& S = *blok;
    // This also wipes the array pointers, so a block that was filled before has to be released
    // first or its arrays are lost.
    std::memset(&S, 0, sizeof S);
    KRSTL_Init_Alg(&S.SA);
    // The library counts sections from 1, so the indices 0 to 11 become 1 to 12 here.
    S.SA.begin = DRSN_BEGIN + 1;
    S.SA.einde2 = 2;
    S.SA.einde = S.SA.maxdrsn = DRSN_EINDE + 1;
    S.SA.mwrmax = 0;
    KRSTL_Init_Bg(0, &S.BG);
    S.BG.tweede_orde_effekt = 1.0f;
    KRSTL_Init_Ig(1, KrCon_PakketFamilie(), 0, &S.IG);
    KRSTL_Init_Kr(&S.SA, &S.KR, &S.BEL);
    KRSTL_Init_Res(&S.RES);
    KRSTL_Init_Uc(&S.nuc, &S.UC);
    KRSTL_Init_Err(&S.ERR);
    KRSTL_Init_Drb(&S.DrbBijk);
    KRSTL_Init_Drb(&S.DrbEind);

    // 6. Member and combination.
    S.KR.unit_KR_D = 11;
    S.IG.staaf1 = S.IG.staaf2 = 1;
    S.IG.bgk = -1;
    S.IG.sub_bgk = 1;
    S.IG.klassifikatie[0] = klassifikatie_y;
    S.IG.klassifikatie[1] = klassifikatie_z;
    S.IG.IteratieNr = 1;
    S.IG.belcombtype = 1;

    // 7. Lengths and the lateral-torsional buckling part of the mode.
    S.KR.lschema[0] = S.KR.lschema[1] = S.IG.lsys = L;
    S.KR.lknik[0] = lknik_y;
    S.KR.lknik[1] = lknik_z;
    STR_KRACHT_KIP_EN_KNIKKIP& kip = S.KR.kip_knikkip[m];
    kip.gaffelLengte = L;
    kip.longest = D;
    kip.l1[1] = L;
    kip.aangrijp = aangrijp;
    kip.kipkeuze = 2;
    kip.keuze_ongest_lengte[0] = kip.keuze_ongest_lengte[1] = 5;

    // 8. Lateral restraints of the top flange.
    if (D < 0.001f) {
        // No spacing is given, so the member is one part and both restraint lengths are 0.
        kip.aantal_delen[0] = 1;
        kip.l1[0] = 0.0f;
        kip.l1[1] = 0.0f;
    } else {
        // The count includes a leading part of length 0, and 0.999 instead of 1 keeps a whole
        // ratio from getting one part too many. L = 6000 and D = 2000 give ceil(3.999) = 4 parts:
        // 0, 2000, 2000, 2000. L = 5000 also gives 4 parts: 0, 2000, 2000, 1000.
        const int n = static_cast<int>(std::ceil(L / D + 0.999f));
        if (n >= 1 && n <= KIP_MAX_DELEN) {
            kip.kipsteun_mode[0] = 1;
            kip.aantal_delen[0] = static_cast<int16_t>(n);
            kip.kip_longest[0][0] = 0.0f;
            for (int p = 1; p <= n - 2; ++p) kip.kip_longest[0][p] = D;
            // The last part takes what is left, so that the parts add up to L even when D does not
            // divide it.
            if (n >= 2) kip.kip_longest[0][n - 1] = L - static_cast<float>(n - 2) * D;
            // A spacing of 1000 L or more leaves one part: the member (L + D would overrun it).
            if (n == 1) kip.kip_longest[0][0] = L;
        } else {
            // The parts do not fit the array, so only the spacing itself is stored, as a single
            // part under a different mode.
            kip.kipsteun_mode[0] = 3;
            kip.kip_longest[0][0] = D;
            kip.aantal_delen[0] = 1;
        }
        kip.longest = D;
        kip.l1[0] = D;
        // The second list has no intermediate restraints: one part over the whole length.
        kip.kipsteun_mode[1] = 1;
        kip.kip_longest[1][0] = L;
    }
    kip.aantal_delen[1] = 1;

    // 9. Connection method at both ends.
    S.IG.VerbindingsMethode[S.SA.begin - 1] = 2;
    S.IG.VerbindingsMethode[S.SA.einde2 - 1] = 2;

    // 10. The member.
    if (!KRSTL_Malloc_Sg(2, &S.IG.SG) || !S.IG.SG.get()) return 0;
    S.IG.nstvn = 1;
    STR_STAVEN_GEG* sg = S.IG.SG.get();
    sg[0].xBegin = 0.0f;
    sg[0].Lengte = L;
    sg[0].iProf = sg[0].iProfMin = 1;
    sg[0].iMat = sg[0].iMatMin = 1;
    sg[0].iProfIsVerlopend = 0;
    sg[0].iVeld = 1;
    sg[0].iStaaf = 1;
    sg[0].iRiStaaf = 1;
    // Filled in by StaalStaaf_BepaalSnedeBereik once the sections carry their member number.
    sg[0].iStartSnede = sg[0].iEindeSnede = -1;
    sg[0].iKnoop = 1;
    sg[1].iKnoop = 2;

    // 11. Eleven regular sections and the extra one in x order.
    iDrsnMidden = 5;
    iDrsnExtreem = -1;
    int16_t aantal = 0;
    float x = 0.0f;
    // Ten steps between eleven regular sections: L = 5000 gives 500.
    const float stap = L / static_cast<float>(DRSN_EINDE - DRSN_BEGIN - 1);
    bool geplaatst = false;
    // An extra section at 1800 with steps of 500 is placed at index 4, before 2000. Mid-span at
    // 2500 then moves from index 5 to 6 and the end section lands on 11. At 3300 the extra section
    // gets index 7 and mid-span stays at 5. One equal to a regular position follows that section,
    // except at the member end.
    for (int j = DRSN_BEGIN; j <= DRSN_EINDE;) {
        // An extra section at the member end (x_ext = L) goes before the end section, which keeps
        // twelve sections within the member (else a thirteenth one lands at 1.1 L).
        if (!geplaatst && (x_extreem < x || j == DRSN_EINDE - 1)) {
            StaalStaaf_VoegDoorsnedeToe(x_extreem, STAAF_POS_OVERIG, aantal, S.IG.DG);
            iDrsnExtreem = j;
            // An extra section at index 5 also lies before the mid-span section, which moves to 6.
            if (j <= iDrsnMidden) iDrsnMidden = 6;
            ++j;
            geplaatst = true;
        }
        const int32_t soort = j == DRSN_BEGIN      ? STAAF_POS_BEGIN
                              : j == iDrsnMidden   ? STAAF_POS_MIDDEN
                              : j == DRSN_EINDE    ? STAAF_POS_EINDE
                                                   : STAAF_POS_OVERIG;
        StaalStaaf_VoegDoorsnedeToe(x, soort, aantal, S.IG.DG);
        ++j;
        x += stap;
    }

    // 12. Indices of the extremes and the mid-span, the sections' member.
    if (i == 0) {
        // Stored 1-based; 0 on the other axis means that it has no extreme section.
        S.SA.mymax = static_cast<int16_t>(iDrsnExtreem + 1);
        S.SA.mzmax = 0;
    } else {
        S.SA.mymax = 0;
        S.SA.mzmax = static_cast<int16_t>(iDrsnExtreem + 1);
    }
    S.SA.middeny = S.SA.middenz = static_cast<int16_t>(iDrsnMidden + 1);
    S.IG.nDrsn = aantal;
    STR_DOORSN_STAALSTAAF* dg = S.IG.DG.get();
    for (int j = 0; dg && j < aantal; ++j) dg[j].iStaafVolgNr = 1;
    // Must follow the numbering: all sections now belong to member 1, so with twelve of them its
    // range becomes 0 to 11.
    StaalStaaf_BepaalSnedeBereik(S.IG);

    // 13. Profile and material.
    KRSTL_Malloc_Pg(1, &S.PG);
    KRSTL_Malloc_Pg(1, &S.PG4);
    KRSTL_Malloc_Mg(1, &S.MG);
    // A failed allocation ends the set-up here rather than writing through a null array.
    if (!S.PG || !S.PG4 || !S.MG) return 0;
    KRSTL_Init_Pg(0, S.PG, S.PG4, &S.BG);
    KRSTL_Init_Mg(0, S.MG, KRSTL_BepalingStaalsoort(fyd), fyd, S.BG.e_modulus);
    S.PG[0].iRecStlMat = 0;

    // 14. The module's profile types.
    if (!IsStaalProfielTypeOk(KRPRF_GetType(naam, nullptr), moduleCode)) return 0;

    // 15. The profile data through the steel library.
    StaalProfielInvoer werk{};
    // The caller's record is overwritten when one is given; otherwise a local one serves for this
    // call only.
    StaalProfielInvoer& pi = invoer ? *invoer : werk;
    // The defaults come first, because they would undo the class, fabrication and strength values
    // set below.
    StaalKip_InitProfielInvoer(&pi, naam);
    pi.klasse = klasse;
    pi.gewalstGelast = gewalstGelast;
    pi.warmKoud = warmKoud;
    pi.staalsoort = KRSTL_BepalingStaalsoort(fyd);
    pi.fy = fyd;
    int32_t ok = 0;
    StaalKip_BepProfielGegevens(&pi, S.PG, S.PG4, S.MG, &ok);
    if (!ok) return 0;

    // 16. Class and strengths per section.
    const float M_grens = KRSTL_MGrensWaarde(S.PG[0].w[0]);
    for (int j = 0; dg && j < aantal; ++j) {
        // Each section starts in class 1, with the requested class kept separately as its minimum,
        // and with the unreduced yield strength as its plate-buckling stress.
        dg[j].ePG_Klasse = 1;
        dg[j].ePG_MinKlasse = klasse;
        dg[j].fMG_fyd = dg[j].fMG_sigma_plooi = fyd;
        dg[j].fMG_tau_plooi = KRSTL_Bep_Tauyd(fyd);
    }

    // 17. The given forces.
    if (!KRSTL_Malloc_Kr_D(aantal, &S.KR.KR_D) || !S.KR.KR_D) return 0;
    STR_STAALKRACHTEN_PER_DRSN* kr = S.KR.KR_D;
    // A set-up that lost a section (an append failed) has no valid extra index: the input check
    // reports the incomplete block, nothing is written past the sections that exist.
    const int eind = aantal - 1;
    const bool ext = iDrsnExtreem >= 0 && iDrsnExtreem < aantal;
    const bool mid = iDrsnMidden >= 0 && iDrsnMidden < aantal;
    if (aantal > 0) {
        kr[DRSN_BEGIN].msd[i] = M_begin;
        if (ext) kr[iDrsnExtreem].msd[i] = M_extreem;
        if (mid) kr[iDrsnMidden].msd[i] = M_midden;
        kr[eind].msd[i] = M_einde;
        kr[DRSN_BEGIN].vsd[i2] = V_begin;
        kr[eind].vsd[i2] = V_einde;
        kr[DRSN_BEGIN].nsd = N_begin;
        kr[eind].nsd = N_einde;
    }

    // 18. Position of the extreme moment.
    if (S.SA.mymax >= 1 && S.SA.mymax <= aantal &&
        std::fabs(kr[S.SA.mymax - 1].msd[0]) * 1e6f > M_grens)
        S.KR.plts_my_extr = x_extreem;
    else
        S.KR.plts_mz_extr = x_extreem;

    // 19. Loads.
    kip.qlast = q;
    kip.plast = P;
    for (int j : {DRSN_BEGIN, iDrsnExtreem, iDrsnMidden, eind}) {
        // An extra or mid-span index that does not exist in this block must not be written to.
        if (j < 0 || j >= aantal) continue;
        kr[j].qsd[i] = q;
        kr[j].qsd[i2] = 0.0f;
    }
    if (mid) {
        kr[iDrsnMidden].Psd[i] = P;
        kr[iDrsnMidden].Psd[i2] = 0.0f;
    }

    // 20. The intermediate sections from the moment line of the span.
    const float R = -q * L / 2.0f - P / 2.0f - M_einde / L + M_begin / L;
    // Section 0 already holds the given values, so the walk starts one step into the span.
    x = stap;
    for (int j = DRSN_BEGIN + 1; j <= DRSN_EINDE - 1 && j < aantal; ++j) {
        // The extra section lies off the regular grid, so x is not advanced for it; the mid-span
        // section is on the grid, so there x moves on although its given moment is kept.
        if (j == iDrsnExtreem) continue;
        if (j == iDrsnMidden) {
            x += stap;
            continue;
        }
        // R is the left support reaction with its sign reversed, so subtracting R x adds the
        // reaction's moment. With q = 10, L = 6000 and neither P nor end moments, R is -30000, and
        // at x = 600 this gives 18000000 - 1800000 = 16200000 N.mm. At x = L the line arrives at
        // M_einde.
        float M = M_begin - R * x - q * x * x / 2.0f;
        // The point load only counts for sections beyond mid-span.
        if (x > L / 2.0f) M -= P * (x - L / 2.0f);
        kr[j].msd[i] = M;
        kr[j].qsd[i] = q;
        kr[j].qsd[i2] = 0.0f;
        // Shear and normal force run in a straight line between the two end values.
        kr[j].vsd[i2] = V_begin + (V_einde - V_begin) * x / L;
        kr[j].nsd = N_begin + (N_einde - N_begin) * x / L;
        x += stap;
    }

    // 21, 22. Lateral-torsional buckling moments, leaning loads, load kinds.
    StaalStaaf_VulKipMomenten(S, S.PG, &S.IG, S.KR.KR_D, &S.KR);
    S.KR.aanp_bel[0] = aanpBel_y;
    S.KR.aanp_bel[1] = aanpBel_z;
    // The set-up succeeds only when this last array, sized to the number of sections, is there as
    // well.
    return KRSTL_Malloc_Bel_D(aantal, &S.BEL.BEL_D) && S.BEL.BEL_D ? 1 : 0;
}

// ---- lateral-torsional buckling parts ----------------------------------------------------------

void StaalStaaf_VulKipMomenten(STR_STAAL& blok, STR_PROFIEL_GEG* pg, STR_INVOER_GEG* ig,
                               STR_STAALKRACHTEN_PER_DRSN* krd, STR_KRACHTEN* kr) {
    if (!pg || !ig || !krd || !kr || ig->nDrsn < 1) return;
    const int m = KRSTL_SetKipKnikResMode(0);
    if (m < 0 || m > 1) return;
    STR_KRACHT_KIP_EN_KNIKKIP& kip = kr->kip_knikkip[m];
    const STR_STL_ALGEMEEN& SA = blok.SA;
    const int n = ig->nDrsn;

    // 1. The governing profile and its bending index; the thresholds.
    int16_t iProf = 0, iMat = 0, iDrsn = 0;
    KRSTL_GetProfMatIndices(ig, 0, &iProf, &iMat, &iDrsn, 0);
    // A negative profile index falls back on the first profile.
    const STR_PROFIEL_GEG& P = pg[iProf >= 0 ? iProf : 0];
    const int k = P.rich == 0 || P.rich == 2 ? 0 : 1;
    const float N_grens = KRSTL_NGrensWaarde(P.a);
    const float V_grens = KRSTL_VGrensWaarde(P.a / 2.0f);
    const float M_grens = KRSTL_MGrensWaarde(P.w[k]);

    const int begin = DRSN_BEGIN, eind = n - 1;
    const bool gedraaid = P.rich == 1 || P.rich == 3;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    float Lk = kr->lschema[k];
    if (gedraaid) {
        const int mid = iDrsnMidden >= 0 && iDrsnMidden < n ? iDrsnMidden : begin;
        // Gives a, b and c of M = a x^2 + b x + c through the moments at the start, the middle and
        // the end, so that the moment at any part boundary can be computed.
        Parabool_DoorDriePunten(0.0f, Lk / 2.0f, Lk, krd[begin].msd[0], krd[mid].msd[0], krd[eind].msd[0], &a, &b, &c);
    }
    // The span formula works in kN and m: q in N/mm equals kN/m and needs no factor, P is divided
    // by 1000 and the moments by 1e6. The left moment is negated because MomentInVeld turns its
    // sign again: 50e6 N.mm becomes -50 and comes out as +50 at x = 0.
    const double qk = kip.qlast, Pk = kip.plast / 1000.0, Ml = -krd[begin].msd[0] / 1e6, Mr = krd[eind].msd[0] / 1e6,
                 Lm = kr->lschema[0] / 1000.0;
    // Takes the position in metres and gives the moment back in N.mm.
    const auto momentVeld = [&](double xm) {
        return MomentInVeld_Begrensd(qk, Pk, Ml, Mr, Lm, xm, N_grens, V_grens, M_grens) * 1e6;
    };
    // The extreme of the walk: the section and its position (mm).
    const int extr = gedraaid ? SA.mymax : SA.mzmax;
    const float pltsExtr = gedraaid ? kr->plts_my_extr : kr->plts_mz_extr;

    for (int s = 0; s < 2; ++s) {
        const int delen = std::min<int>(kip.aantal_delen[s], KIP_MAX_DELEN);
        float xVorig = 0.0f, xp = 0.0f;
        int laatste = 0;
        bool extreemGezet = false;
        // Each part's right moment is also the next part's left one. For an unrotated profile with
        // q = 10 N/mm, L = 6000, no end moments and lengths 0, 2000, 2000, 2000, the boundaries at
        // 2000 and 4000 both get 40e6 N.mm and the middles of the three real parts get 25e6, 45e6
        // and 25e6.
        for (int p = 0; p < delen; ++p) {
            const float lengte = KRSTL_Kip_Get_Longest(kr, s, p, m);
            if (lengte < 0.0001f) {
                // A part of no length (the leading 0 of a restraint list) hands its moment on, so
                // that the next part starts from the moment where it starts.
                if (p + 1 < KIP_MAX_DELEN)
                    kip.kip_msd_li[s][p + 1] =
                        gedraaid ? a * xp * xp + b * xp + c : static_cast<float>(momentVeld(xp / 1000.0));
                continue;
            }
            xVorig = xp;
            xp += lengte;
            laatste = p;
            if (gedraaid) {
                const float M = a * xp * xp + b * xp + c;
                // A value of 1e31 or more is not stored as a part moment.
                if (std::fabs(M) < 1e31f) {
                    kip.kip_msd_re[s][p] = M;
                    if (p + 1 < KIP_MAX_DELEN) kip.kip_msd_li[s][p + 1] = M;
                }
            } else {
                const float M = static_cast<float>(momentVeld(xp / 1000.0));
                kip.kip_msd_re[s][p] = M;
                if (p + 1 < KIP_MAX_DELEN) kip.kip_msd_li[s][p + 1] = M;
                // A middle moment that already reaches the threshold is kept; only a smaller one
                // is replaced by the value halfway along the part.
                if (std::fabs(kip.kip_msd_mi[s][p]) < M_grens)
                    kip.kip_msd_mi[s][p] = static_cast<float>(momentVeld((xVorig + lengte / 2.0f) / 1000.0));
            }
            if (extr > 0 && extr <= n && pltsExtr > xVorig && pltsExtr < xp) {
                kip.kip_msd_ex[s][p] = krd[extr - 1].msd[0];
                kip.kip_pos_ex[s][p] = pltsExtr / 1000.0f;
                extreemGezet = true;
            }
            if (xp > Lk) break;
        }
        // The outer ends take the given end moments instead of the values computed from the moment
        // line.
        kip.kip_msd_li[s][0] = krd[begin].msd[0];
        kip.kip_msd_re[s][laatste] = krd[eind].msd[0];
        if (!extreemGezet && extr > 0 && extr <= n && pltsExtr > xp) {
            kip.kip_msd_ex[s][laatste] = krd[extr - 1].msd[0];
            kip.kip_pos_ex[s][laatste] = pltsExtr / 1000.0f;
        }
    }
    // Runs last, after the moments of both part lists are in place.
    KRSTL_Bep_Kip_q_en_P_voor_delen(ig, kr, k, m);
}

// ---- check and free ----------------------------------------------------------------------------

float StaalStaaf_NcrTorsie(const STR_PROFIEL_GEG& P, const STR_MATERIAAL_GEG& M, float lT) {
    // Without a shear modulus it follows from E and Poisson's ratio: 210000 / (2 * 1.3) is about
    // 80769 N/mm2.
    const double E = M.e_modulus, G = M.g_modulus > 0.0f ? M.g_modulus : E / (2.0 * (1.0 + M.poisson));
    const double It = P.i[4], Iw = P.i[5], i02 = double(P.istr[0]) * P.istr[0] + double(P.istr[1]) * P.istr[1];
    // Tested before the division by the length and the polar radius. A zero warping constant is
    // allowed and leaves only the G I_t term.
    if (lT <= 0.0f || i02 <= 0.0 || It <= 0.0) return 0.0f;
    return static_cast<float>((G * It + 9.869605 * E * Iw / (double(lT) * lT)) / i02);
}

float StaalStaaf_NcrBuigTorsie(const STR_PROFIEL_GEG& P, const STR_MATERIAAL_GEG& M, float lcrY, float lcrZ, float lT,
                               float ncrT, float* ncrBuig, float* ncrTorsie, float* z0uit) {
    double z0 = 0.0, zj = 0.0;
    // For a section without monosymmetry data the result is 0 and the three output values stay as
    // the caller had them.
    if (!KRPRF_MonoSymmetrie(P.naam, P.tf, P.tw, &z0, &zj)) return 0.0f;
    const bool tee = KRPRF_IsProfKenmerk_T_Vormig(P.type) != 0;
    const double E = M.e_modulus, G = M.g_modulus > 0.0f ? M.g_modulus : E / (2.0 * (1.0 + M.poisson));
    // A tee takes the second moment of area at index 1 with lcrZ, another section the one at index
    // 0 with lcrY; mixing an axis with the other length would give a wrong flexural force.
    const double It = P.i[4], Iw = P.i[5], I = tee ? P.i[1] : P.i[0], lcr = tee ? lcrZ : lcrY;
    const double i02 = double(P.istr[0]) * P.istr[0] + double(P.istr[1]) * P.istr[1] + z0 * z0;
    // The torsional length has to be positive even when ncrT is given and the length is not used
    // for it.
    if (lT <= 0.0f || lcr <= 0.0 || i02 <= 0.0 || It <= 0.0 || I <= 0.0 || E <= 0.0) return 0.0f;
    const double pi2 = 9.869604401089358;
    const double Ncr = pi2 * E * I / (lcr * lcr);
    const double NcrT = ncrT > 0.0f ? double(ncrT) : (G * It + pi2 * E * Iw / (double(lT) * lT)) / i02;
    if (ncrBuig) *ncrBuig = static_cast<float>(Ncr);
    if (ncrTorsie) *ncrTorsie = static_cast<float>(NcrT);
    if (z0uit) *z0uit = static_cast<float>(z0);
    const double beta = 1.0 - z0 * z0 / i02;
    if (beta <= 1e-9) return static_cast<float>(std::min(Ncr, NcrT));
    const double som = Ncr + NcrT;
    // The smaller root lies below both separate forces: beta = 0.75 with both forces 1000 gives
    // (2000 - 1000) / 1.5, about 667. The lower bound of 0 keeps rounding from putting a negative
    // number under the root.
    return static_cast<float>((som - std::sqrt(std::max(som * som - 4.0 * beta * Ncr * NcrT, 0.0))) / (2.0 * beta));
}

bool StaalStaaf_TorsieNietGetoetst(int32_t melding) {
    return melding == 18 || melding == 40 || melding == 73 || melding == 74 || melding == 104 || melding == 105;
}

void StaalStaaf_Toets(STR_STAAL& blok) {
    // The list starts empty at each check, so the results of an earlier run do not mix with the
    // new ones.
    KRSTL_Init_Uc(&blok.nuc, &blok.UC);
    const int32_t code = KRSTL_InvoerKontrole(&blok.SA, blok.PG, blok.PG4, blok.MG, &blok.IG, &blok.KR);
    if (code != 0) {
        KRSTL_Next_Warning(&blok.nuc, &blok.UC, 0, 0.0f, 0, 0, 0, code);
        return;
    }
    KRSTL_Toets_Sterkte_Stab(&blok.SA, &blok.BG, blok.PG, blok.PG4, blok.MG, &blok.IG, &blok.KR, &blok.BEL, &blok.RES,
                             &blok.nuc, &blok.UC);
}

float StaalStaaf_Toetsspanning(const STR_STAAL& blok, const STR_DOORSN_STAALSTAAF& d) {
    // The effective section counts as present when its area is more than 0.1 % below the gross
    // one: for 5000 mm2 the limit is 4995, so 4900 counts and 5000 does not.
    const bool effectief = blok.PG && blok.PG4 && 0.999f * blok.PG[0].a > blok.PG4[0].a;
    return d.ePG_Klasse == 4 && !effectief ? d.fMG_sigma_plooi : d.fMG_fyd;
}

// Covers each array the set-up allocates, so it also serves a block whose set-up stopped partway
// after clearing it.
void StaalStaaf_Vrijgeven(STR_STAAL& blok) {
    KRSTL_Free_Sg(&blok.IG.SG);
    KRSTL_Free_Dg(&blok.IG.DG);
    KRSTL_Free_Kr_D(&blok.KR.KR_D);
    KRSTL_Free_Bel_D(&blok.BEL.BEL_D);
    KRSTL_Free_Uc(&blok.UC);
    blok.nuc = 0;  // the count goes with the freed list
    KRSTL_Free_Pg(&blok.PG);
    KRSTL_Free_Pg(&blok.PG4);
    KRSTL_Free_Mg(&blok.MG);
}
