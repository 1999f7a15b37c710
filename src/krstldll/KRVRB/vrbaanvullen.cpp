// Completion of missing input of a connection before it is checked, calculated or stored.
#include <algorithm>
#include <cstring>

#include "StlProfMat.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "vrballoc.h"
#include "vrbconfiguraties.h"
#include "vrbfile_boutplaatgegevens.h"
#include "vrbfile_profielgegevens.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"
#include "vrbutil.h"
#include "vrbverbandberekening.h"

namespace {

// The thickness is raised to at least 0.1, so a plate without a thickness still gets a design
// strength for a positive one.
float FydReken(float kwal, float t) { return KRSTL_Bep_fyd_afh_van_t(kwal, std::max(t, 0.1f), 0); }

// A weld without a form gets the double fillet; a form the user chose is kept.
void LasVorm(STR_LASGEGEVENS& las) {
    if (las.LasVormUitv < VRMLAS_ENKELEHOEKLAS || las.LasVormUitv > VRMLAS_PROPLAS) las.LasVormUitv = VRMLAS_DUBBELEHOEKLAS;
}

// A plate keeps the grade of its own section; only a plate without a grade takes the general one.
template <class P>
void Plaat(P& p, float fyd, float t) {
    // The negated test also catches a grade that is not a number. The design strength on the next
    // line is worked out again on each call. With a general grade of 235, a plate with 0 gets 235
    // and a plate with 355 stays at 355.
    if (!(p.fyd_kwal > 0.01f)) p.fyd_kwal = fyd;
    p.fyd_reken = FydReken(p.fyd_kwal, t);
}

// alg.fyd must have its final value before this runs, because it is copied into each plate without
// a grade.
void Platen(STR_VERBINDING_INVOER& inv) {
    const float fyd = inv.alg.fyd;
    Plaat(inv.opd, fyd, inv.opd.t);
    LasVorm(inv.opd.las);
    for (STR_SCHOT* s : {&inv.sch[0], &inv.sch[1], &inv.lsch[0], &inv.lsch[1]}) {
        Plaat(*s, fyd, s->t);
        LasVorm(s->las_f);
        LasVorm(s->las_w);
    }
    for (STR_ONDERLEGPLAAT& o : inv.olp) Plaat(o, fyd, o.t);
    Plaat(inv.afd, fyd, inv.afd.t);
    LasVorm(inv.afd.las_f);
    LasVorm(inv.afd.las_w);
    for (int j = 0; j < 2; ++j) {
        Plaat(inv.plt[j], fyd, inv.plt[j].t);
        LasVorm(inv.plt[j].las_f);
        LasVorm(inv.plt[j].las_w);
        Plaat(inv.flplt[j], fyd, inv.flplt[j].t);
        LasVorm(inv.flplt[j].las_f);
        LasVorm(inv.flplt[j].las_w);
    }
}

void Konsoles(STR_VERBINDING_INVOER& inv) {
    for (auto& rij : inv.kon)
        for (STR_KONSOLE& k : rij) {
            // A haunch has one design strength for flange and web together, looked up at the
            // thicker of the two: tf 12 with tw 8 uses 12.
            Plaat(k, inv.alg.fyd, std::max(k.tf, k.tw));
            for (STR_LASGEGEVENS* l : {&k.las_we, &k.las_wf, &k.las_fe, &k.las_ff, &k.las_fw}) LasVorm(*l);
        }
}

// Rows in ascending order of level; the count bounded by the record's rows.
void SorteerRijen(STR_BOUTEN_PLAAT& b) {
    // Only the sorted range is bounded; NRij itself keeps its value. The clamp stops the sort from
    // running past the end of the row array.
    int n = std::clamp<int>(b.NRij, 0, VRB_MAX_BOUTRIJEN);
    std::sort(b.v, b.v + n);
}

// The grout bed takes the length and width of the first plate on each call, whatever it held
// before. Strengths are filled only where they are missing.
void Voetplaat(STR_VERBINDING_INVOER& inv, const STR_STANDAARD_INSTELLINGEN* std) {
    STR_POERGEGEVENS& g = inv.prg;
    g.VoegLengte = inv.plt[0].h;
    g.VoegBreedte = inv.plt[0].b;
    if (g.KeuzeIndrukkingsPrent < 1 || g.KeuzeIndrukkingsPrent > 2) g.KeuzeIndrukkingsPrent = 1;
    bool tgb = inv.alg.Norm == 1;
    // Norm 1 works with cube strengths, the other norms with cylinder strengths. The references
    // make the test and the assignment below act on the same field.
    float& voeg = tgb ? g.VoegSterkteKubus : g.VoegSterkteCilinder;
    float& beton = tgb ? g.BetonSterkteKubus : g.BetonSterkteCilinder;
    // A strength below 1 counts as not given. The quality text is emptied with it, because it
    // belonged to the value that is replaced.
    if (std && voeg < 1.0f) {
        voeg = std->fVoegKwaliteit;
        g.VoegKwaliteit[0] = '\0';
    }
    if (std && beton < 1.0f) {
        beton = std->fBetonKwaliteit;
        g.BetonKwaliteit[0] = '\0';
    }
}

// Side (2 or 3) and place (0 or 1) of a bolt group that was loaded, kept for the check of the bolt
// areas at the end.
struct Geladen {
    int zijde, plek;
};

// Fills the record in a fixed order: norm and grade, members and profiles, plates, methods and
// then bolts, since later steps read what earlier ones set. Gives 2 when a loaded bolt has a
// diameter but no area, otherwise 0.
int32_t Aanvullen(const char* bestand, int32_t vlag, const STR_STANDAARD_INSTELLINGEN* std,
                  const STR_ONTWERPGEGEVENS* ontwerp, STR_VERBINDING* vrb) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    STR_ALGEMEEN& alg = inv.alg;
    // The norm must be settled before the base plate step, which chooses cube or cylinder strength
    // by it. A standard type below 3 becomes NT_EC_NL; 3 and higher are taken over as they are.
    if (std && (alg.Norm < 1 || alg.Norm > 4)) alg.Norm = std->e2NormType < 3 ? static_cast<int16_t>(NT_EC_NL) : std->e2NormType;
    if (std && alg.fyd <= 0.01f) alg.fyd = std->Fyd;
    if (!inv.ig.SG.get() || !inv.ig.DG.get()) {
        KRVRB_Alloc_StaafEnDrsnGeg(vrb, VRB_SIZE_VERBINDING);
        KRVRB_Init_StaafEnDrsnGeg(vrb, VRB_SIZE_VERBINDING);
    }
    for (int s = 2; s <= 3; ++s)
        if (inv.pa[s - 1].Methode == 2) inv.btp[0][s - 2].NRij = 0;
    // The section records take their strengths from mg, so this must come before they are filled
    // again below.
    for (int i = 0; i < 4; ++i) inv.mg[i].fyd_kwaliteit = inv.pa[i].fyd;

    // This copy keeps the type at entry. Group 3 may change alg.VerbType to 21 or 22, but the
    // branches below still go by this copy.
    const int32_t type = alg.VerbType;
    const int32_t groep = KRVRB_GetVerbGroep(type);
    if (groep == 1) {
        KRVRB_Load_ProfielGegevens(std, 1, 3, 65, vrb);
        // Filled a second time because the section records copy the minimum class from the
        // profiles and the grade from mg, and both may differ from the first time.
        KRVRB_Init_StaafEnDrsnGeg(vrb, VRB_SIZE_VERBINDING);
        STR_PROFIEL_ALG& boven = inv.pa[3];
        std::memcpy(boven.Profiel, inv.pa[0].Profiel, sizeof boven.Profiel);
        boven.Keuze = inv.pa[0].Keuze;
        boven.eIsZ = inv.pa[0].eIsZ;
        boven.fyd = inv.pa[0].fyd;
        if (type == VBT_VOETPLAAT) {
            Voetplaat(inv, std);
            KRVRB_AanvullenBetonEnVoegGegevens(vrb);
        }
        // A length below 1 counts as missing and becomes 6000.
        for (int s = 2; s <= 3; ++s)
            if (inv.pa[s - 1].L < 1.0f) inv.pa[s - 1].L = 6000.0f;
        Platen(inv);
    } else if (groep == 2) {
        // The fifth member repeats the section name and orientation of the first, in line with the
        // dimension functions, which read profile 0 for index 4.
        std::memcpy(inv.pa[4].Profiel, inv.pa[0].Profiel, sizeof inv.pa[4].Profiel);
        inv.pa[4].eIsZ = inv.pa[0].eIsZ;
        KRVRB_Load_ProfielGegevens(std, 1, 4, 10, vrb);
    } else if (groep == 3) {
        KRVRB_Load_ProfielGegevens(std, 1, 2, 10, vrb);
        // The brace decides the kind: an angle makes type 21, a flat type 22.
        if (inv.pg[1].type == PRF_HOEK) alg.VerbType = 21;
        else if (inv.pg[1].type == PRF_STRIP) alg.VerbType = 22;
    } else {
        TT_WarningMessage("FALSE", "vrbutil", __LINE__, "Unknown connection type");
    }

    // The methods are settled here because the bolt step below switches on them. For types 2 to 6
    // a present side with method 0 becomes 1 and so gets bolts at place 0.
    if (type == VBT_VOETPLAAT) {
        inv.pa[1].Methode = 3;
    } else if (type >= 2 && type <= 6) {
        inv.pa[0].Methode = 0;
        for (int s = 2; s <= 3; ++s)
            if (inv.pa[s - 1].Keuze == 1 && inv.pa[s - 1].Methode == 0) inv.pa[s - 1].Methode = 1;
    }

    Geladen geladen[4];
    int nGeladen = 0;
    // Rows, bolts per row and quality are set before the load call, which receives the whole
    // record. Two sides with two places each give at most four entries, which is the size of the
    // list.
    auto laad = [&](int zijde, int plek, int16_t perRij, float kwaliteit) {
        STR_BOUTEN_PLAAT& b = inv.btp[plek][zijde - 2];
        b.NBtRij = perRij;
        SorteerRijen(b);
        if (b.BoutKwal < 0.1f) b.BoutKwal = kwaliteit;
        KRVRB_Load_BoutGegevens(bestand, std, ontwerp, vrb, zijde, plek);
        if (nGeladen < 4) geladen[nGeladen++] = {zijde, plek};
    };
    if (type == VBT_VOETPLAAT) {
        inv.btp[0][0].BoutSoort = VRB_BOUT_ANKER;
        laad(2, 0, 2, std ? std->AnkerKwaliteit : 0.0f);
    } else if (type >= 2 && type <= 6) {
        for (int s = 2; s <= 3; ++s) {
            if (inv.pa[s - 1].Keuze != 1) continue;
            float kwal = std ? std->BoutKwaliteit : 0.0f;
            switch (inv.pa[s - 1].Methode) {
                case 1: case 6: laad(s, 0, 2, kwal); break;
                case 5:
                    laad(s, 0, 1, kwal);
                    laad(s, 1, 1, kwal);
                    // Method 5 has one bolt line at each of two places. The gauge across the web
                    // is stored at place 0 only: a distance of 35 and a web of 7 give 2 * 35 + 7 =
                    // 77, and place 1 gets 0.
                    inv.btp[0][s - 2].Hoh = 2.0f * inv.btp[0][s - 2].AfstandTotHoek + inv.pg[s - 1].tw;
                    inv.btp[1][s - 2].Hoh = 0.0f;
                    break;
                // A fin plate keeps the bolt lines its file gives (one when none is given).
                case 7: laad(s, 1, std::max<int16_t>(inv.btp[1][s - 2].NBtRij, 1), kwal); break;
                default: break;
            }
        }
        Konsoles(inv);
        if (type == 3 && vlag) inv.pa[1].eMomentRichting = inv.pa[2].eMomentRichting = -1;
    } else if (type == 21 || type == 22) {
        KRVRB_Load_BoutGegevens(bestand, std, ontwerp, vrb, 2, 0);
        geladen[nGeladen++] = {2, 0};
        // Only a gusset without a width gets 3 d0; a given plate keeps its width and thickness.
        if (inv.pg[0].geladen && !(Vrb_BepStripBreedte(inv.pg[0]) > 0.01f)) {
            // A turned flat section has its width in h, other sections in b, so the reference
            // picks the field to fill. DGNom is read after the bolt load above: 18 gives a width
            // of 54.
            float& breedte = inv.pg[0].type == PRF_STRIP && inv.pg[0].rich ? inv.pg[0].h : inv.pg[0].b;
            breedte = 3.0f * inv.btg[0][0].DGNom;
        }
    }

    // Only groups loaded in this call are checked. A group with a diameter of 0.1 or less passes
    // without areas.
    for (int k = 0; k < nGeladen; ++k) {
        const STR_BOUTEN_PLAAT& b = inv.btp[geladen[k].plek][geladen[k].zijde - 2];
        const STR_BOUT_GEGEVENS& g = inv.btg[geladen[k].plek][geladen[k].zijde - 2];
        if (b.db > 0.1f && (!(g.A_b > 0.0f) || !(g.A_b_s > 0.0f))) return 2;
    }
    return 0;
}

}  // namespace

KR_CAPI int32_t KRVRB_AanvullenOntbrekendeGegevens(const char* bestand, int32_t vlag, const STR_STANDAARD_INSTELLINGEN* std,
                                                   const STR_ONTWERPGEGEVENS* ontwerp, STR_VERBINDING* vrb) {
    // A null record gives 0, the same result as a completed one.
    return KrGuard(0, [&] { return vrb ? Aanvullen(bestand, vlag, std, ontwerp, vrb) : 0; });
}
