/*
 * Checks deflections and horizontal displacements and keeps the governing ones over a pass. For
 * each combination the kernel's displacements are gathered into one deflection record, the field
 * type selects the horizontal or the deflection check, and the outcome is merged into the member's
 * additional and final records and stored as a check result. Immediate combinations only leave a
 * displacement set behind, which later checks put back into their record, so they must be solved
 * before the combinations that use it. In report mode 2 the records hold the governing
 * combination; in other modes they follow the latest one.
 */
#include "ProcesStaalDoorbuiging.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KrConRekModel.h"
#include "ProcesStaal.h"
#include "ProcesStaalKoppelingen.h"
#include "ProcesStaalLijsten.h"
#include "ProcesStaalResultaten.h"
#include "ProcesStaalSneden.h"
#include "ProcesStaalToets.h"
#include "ProcesStaalWaarden.h"
#include "RekRecords.h"
#include "RekResultaten.h"
#include "StaalModel.h"
#include "StlAlloc.h"
#include "StlCapaciteit.h"
#include "StlDoorbuiging.h"
#include "StlProfMat.h"
#include "StlStaafDiensten.h"
#include "plat_krbel.h"
#include "plat_krlib.h"

namespace {

ProcesStaalToestand& S() { return ProcesStaal_Toestand(); }

// Finds the type from the signed number: -2 is combination index 1. Positive numbers are load
// cases and give 0, as does a number beyond the last combination.
int CombinatieType(const STR_REK_MODEL* m, int nummer) {
    const int c = std::abs(nummer) - 1;
    if (nummer >= 0 || c < 0 || c >= m->aantallen->nCombinaties) return 0;
    return m->combinaties[c].type;
}

// Three numberings of the same combination kinds meet here. Type 2 becomes kind 3 and code 0, type
// 3 becomes kind 2 and code 1, type 8 becomes kind 1 and code 3. IndexNaarType turns the code back
// into the type, and an unknown kind, code -1, turns into type 0.
int DoorbSoort(int type) { return type == 2 ? 3 : type == 3 ? 2 : type == 8 ? 1 : 0; }
int DoorbCode(int soort) { return soort == 1 ? 3 : soort == 2 ? 1 : soort == 3 ? 0 : -1; }
int IndexNaarType(int k) { return k == 0 ? 2 : k == 1 ? 3 : k == 3 ? 8 : 0; }
// The slot in the deflection record's displacement sets; types 4 and 7 share slot 2, the immediate
// set. Any type without a slot gives -1, and no set is filled.
int SlotVanType(int type) { return type == 2 ? 0 : type == 3 ? 1 : type == 4 || type == 7 ? 2 : type == 8 ? 3 : -1; }

// Null when the table was not made or the member lies outside it, so callers must test the pointer
// or supply a record of their own.
STR_STL_DOORBUIGING* Bijkomend(int staaf) {
    return S().doorbBijkomend && staaf >= 0 && staaf < S().nBewaard ? S().doorbBijkomend[staaf] : nullptr;
}
STR_STL_DOORBUIGING* Eind(int staaf) {
    return S().doorbEind && staaf >= 0 && staaf < S().nBewaard ? S().doorbEind[staaf] : nullptr;
}
STR_STAAL* Bewaard(int staaf) { return S().bewaard && staaf >= 0 && staaf < S().nBewaard ? S().bewaard[staaf] : nullptr; }

// D into the governing record and the saved record's copy.
void NaarBijkomend(int staaf, const STR_STAAL* R, const STR_STL_DOORBUIGING* D, STR_STL_DOORBUIGING* B) {
    // The saved record has to exist before the copy, otherwise the lookup below finds nothing and
    // only the governing record is updated.
    ProcesStaal_ZorgBewaard(staaf, R);
    *B = *D;
    if (STR_STAAL* s = Bewaard(staaf)) s->DrbBijk = *D;
}
void NaarEind(int staaf, const STR_STAAL* R, const STR_STL_DOORBUIGING* D, STR_STL_DOORBUIGING* E) {
    ProcesStaal_ZorgBewaard(staaf, R);
    *E = *D;
    if (STR_STAAL* s = Bewaard(staaf)) s->DrbEind = *D;
}

bool OnmiddellijkInModel(const STR_REK_MODEL* m) {
    for (int c = 0; c < m->aantallen->nCombinaties; ++c)
        if (KRBEL_IsCombTypeOnmiddellijk(KrCon_NormBeton(), m->combinaties[c].type)) return true;
    return false;
}

}  // namespace

// A divisor of practically zero gives 0 rather than infinity, so a missing length or limit reads
// as no displacement ratio.
float ProcesStaal_VeiligDelen(float a, float b) { return std::fabs(b) > 1e-15f ? a / b : 0.0f; }
// Caps only the upper side: 1200 becomes 999, while -5 stays -5. A NaN fails the comparison and
// also becomes 999, so it shows up as not satisfied.
float ProcesStaal_Begrens(float x) { return x < 999.0f ? x : 999.0f; }

// The limit is divided by the found ratio, the reverse of the deflection checks below: a limit of
// 300 against a found 600 gives 0.5. A found ratio within 0.001 of zero gives 999. The limit is
// the one for deflection or for displacement, depending on which of the two the library marked as
// governing.
float ProcesStaal_HorVerplUc(const STR_STL_DOORBUIGING* D) {
    const float toel = D->eMtgTypeToetsing_eind == 1 ? D->toel_hor_doorb : D->toel_hor_verpl;
    const float verh = D->verh_u_eind;
    return std::fabs(verh) > 0.001f ? ProcesStaal_Begrens(std::fabs(toel / verh)) : 999.0f;
}

// Reads the kernel results of a member chain at both ends, at the middle and at the critical
// positions between them. Positions are in metres from the chain's start. Each output is zeroed
// first, so a failed selection leaves a chain without displacements and not old values.
void StaalDoorb_Verplaatsingen(STR_REK_MODEL* model, int eerste, int laatste, double L, float N, float V, float M,
                               double* extreem, double* plaats, double* begin, double* eind, double* midden,
                               double rot[2], double mom[2]) {
    *extreem = *plaats = *begin = *eind = *midden = 0.0;
    rot[0] = rot[1] = mom[0] = mom[1] = 0.0;
    STR_REK_SELECTIE* sel = nullptr;
    int twee = 0;
    if (Rek_SelectMembers(model, eerste, laatste, 3, 3, 0, 3, &twee, &sel) != 0) {
        Rek_FreeSelection(sel);
        return;
    }
    // The kernel returns a pair of values for each component, at c and 6 + c, and
    // ProcesStaal_MaatgevendeWaarde picks the governing one with the given thresholds. Component 3
    // is read as the displacement, 2 as the rotation and 1 as the moment.
    auto waarde = [&](double x, int c, int soort) {
        double f[12] = {};
        Rek_ForcesAt(model, sel, x, f);
        return ProcesStaal_MaatgevendeWaarde(soort, 0, f[c], f[6 + c], 0, N, V, M);
    };
    *begin = waarde(0.0, 3, 3);
    *eind = waarde(L, 3, 3);
    *midden = waarde(L / 2, 3, 3);
    rot[0] = waarde(0.0, 2, 2);
    rot[1] = waarde(L, 2, 2);
    mom[0] = waarde(0.0, 1, 1);
    mom[1] = waarde(L, 1, 1);
    double* pos = nullptr;
    int n = 0;
    Rek_GetCriticalPositions(model, sel, 0, 1, 0.0, &pos, &n);
    for (int i = 0; i < n; ++i) {
        // Positions within 5 mm of an end are left out, because the end values are reported
        // separately. For a 6 m chain only 0.005 to 5.995 m counts; with no position left the
        // extreme stays 0 at place 0.
        if (!(pos[i] > 0.005 && pos[i] < L - 0.005)) continue;
        const double w = waarde(pos[i], 3, 3);
        if (std::fabs(w) > std::fabs(*extreem)) {
            *extreem = w;
            *plaats = pos[i];
        }
    }
    Rek_FreePositions(&pos);
    Rek_FreeSelection(sel);
}

// Builds the complete input of a deflection check: combination numbers, member sections,
// displacements, limits and profile. When the model set-up or the section division fails it
// returns early, and the record then holds little more than the combination numbers. The caller
// must have initialised the record, since fields without a source here are left as they are.
void StaalDoorb_VulGegevens(STR_REK_MODEL* model, StaalToetsInstellingen* inst, StaalModelLijsten* lijsten, int nummer,
                            int subNummer, int iteratie, int staaf, STR_STAAL* R, STR_STL_DOORBUIGING* D) {
    // 1.
    D->kombnr = D->kombnr2 = static_cast<int16_t>(nummer);
    D->syskombnr = D->syskombnr2 = static_cast<int16_t>(subNummer);
    D->IteratieNr = D->IteratieNr2 = static_cast<int16_t>(iteratie);
    double hoek = 0.0;
    int mislukt = 0;
    StaalModel_Opzet(model, lijsten, staaf, R, &hoek, &mislukt);
    if (mislukt) return;
    // 2. - 3.
    int16_t n = 0;
    if (!StaalSnede_Standaard(&R->IG, &R->KR, &n)) return;
    StaalSnede_StaafNummers(n, &R->IG);
    R->IG.nDrsn = n;
    StaalModel_SnedenPerStaaf(&R->IG);
    int16_t p = 0, m = 0, d = 0;
    KRSTL_GetProfMatIndices(&R->IG, 0, &p, &m, &d, 1);
    const bool profiel = R->PG && p >= 0 && p < KRSTL_Pg_Count(&R->PG);
    const STR_PROFIEL_GEG* P = profiel ? &R->PG[p] : nullptr;
    // Below these thresholds a section force does not count when the governing value is chosen.
    // They scale with the profile's area and section modulus; the fixed values serve a member
    // without a usable profile.
    const StaalDrempels dr = P ? StaalDrempels{KRSTL_NGrensWaarde(P->a), KRSTL_VGrensWaarde(0.5f * P->a),
                                               KRSTL_MGrensWaarde(P->w[StaalSnede_As(P->rich)])}
                               : StaalDrempels{50.0f, 50.0f, 50000.0f};
    // The scheme length is in mm and the kernel works in metres, so 6000 becomes 6.0 here; the
    // displacements are multiplied by 1000 again below.
    const double L = R->KR.lschema[0] / 1000.0;
    double ext = 0, xExt = 0, w0 = 0, wL = 0, wm = 0, rot[2] = {}, mom[2] = {};
    StaalDoorb_Verplaatsingen(model, R->IG.staaf1 - 1, R->IG.staaf2 - 1, L, dr.N, dr.V, dr.M, &ext, &xExt, &w0, &wL,
                              &wm, rot, mom);
    // The sections are ordered only now, which may change their number, so the count and the
    // division per member are written again.
    StaalSnede_Ordenen(&R->IG, &R->KR, &n);
    R->IG.nDrsn = n;
    StaalModel_SnedenPerStaaf(&R->IG);
    const int as = P ? StaalSnede_As(P->rich) : 0;
    // 5. (the field length first: the slot's positions use it)
    D->veldlengte = R->KR.lschema[as];
    // 4.
    const int slot = SlotVanType(CombinatieType(model, nummer));
    if (slot >= 0) {
        // The four entries run in a fixed order: begin, extreme between the ends, middle, end.
        // Each place belongs to the displacement with the same index.
        STR_STL_ZAKKING& z = D->u[slot];
        z.zakking[0] = static_cast<float>(w0 * 1000.0);
        z.zakking[1] = static_cast<float>(ext * 1000.0);
        z.zakking[2] = static_cast<float>(wm * 1000.0);
        z.zakking[3] = static_cast<float>(wL * 1000.0);
        z.plaats[0] = 0.0f;
        z.plaats[1] = static_cast<float>(xExt * 1000.0);
        z.plaats[2] = D->veldlengte / 2;
        z.plaats[3] = D->veldlengte;
        const float E = R->MG && m >= 0 && m < KRSTL_Mg_Count(&R->MG) ? R->MG[m].e_modulus : 210000.0f;
        // The equivalent load is derived from end and middle displacements, end rotations and end
        // moments. Without a profile the second moment of area is passed as 0, and without a
        // material the modulus falls back to 210000.
        z.qsd_doorb = KRSTL_Bep_Doorb_Equiv_qlast(z.zakking[0], z.zakking[2], z.zakking[3], static_cast<float>(rot[0]),
                                                  static_cast<float>(rot[1]), static_cast<float>(mom[0] * 1e6),
                                                  static_cast<float>(mom[1] * 1e6), z.plaats[1], R->KR.lschema[as], E,
                                                  P ? static_cast<float>(P->i[as]) : 0.0f);
    }
    D->faktor_eind = D->faktor_eind2 = D->faktor_bijk = D->faktor_bijk2 = 1.0f;
    D->eMtgTypeToetsing_eind = D->eMtgTypeToetsing_eind2 = D->eMtgTypeToetsing_bijk = D->eMtgTypeToetsing_bijk2 = 1;
    // 6.
    const float f = inst ? inst->tweedeOrdeFactor : 1.0f;
    // Follows n = f / (f - 1): a second-order factor of 1.25 gives 5 and 1.1 gives about 11. At
    // 1.001 or lower, or for member kind 2, the practically infinite 1e30 stands for no
    // second-order effect and avoids a division by zero.
    D->n = f > 1.001f && inst && inst->staafSoort != 2 ? f / (f - 1.0f) : 1e30f;
    // 7.
    const StaalDoorbuigingInstelling* s =
        lijsten ? ProcesStaal_Element<StaalDoorbuigingInstelling>(lijsten->doorbuigingInstelling, staaf) : nullptr;
    if (s) {
        D->type = s->veldType;
        D->overstek_links = s->overstekLinks;
        D->overstek_rechts = s->overstekRechts;
        D->toel_bijk_doorb = s->toelBijkomend;
        D->toel_eind_doorb = s->toelEind;
        D->u_zeeg = s->zeeg;
        D->toel_hor_verpl = s->toelHorVerplaatsing;
        D->toel_hor_doorb = s->toelHorDoorbuiging;
        const int soort = DoorbSoort(CombinatieType(model, nummer));
        D->iKombTypeIndex = DoorbCode(soort);
        // The first two words hold the combination codes the member wants for its additional and
        // final deflection, the next two whether this combination is of that kind. With wanted
        // kinds 2 and 3, a type-3 combination (kind 2, code 1) gives 1, 0, 1, 0, so it counts for
        // the additional deflection only.
        D->iHostWoorden[0] = DoorbCode(s->combinatieSoort[0]);
        D->iHostWoorden[1] = DoorbCode(s->combinatieSoort[1]);
        D->iHostWoorden[2] = soort == s->combinatieSoort[0] ? 1 : 0;
        D->iHostWoorden[3] = soort == s->combinatieSoort[1] ? 1 : 0;
    }
    // 8.
    D->staaf1 = R->IG.staaf1;
    D->staaf2 = R->IG.staaf2;
    // Without sections the material and profile indexes keep their initial values.
    if (R->IG.SG) {
        D->iMat = R->IG.SG[0].iMatMin;
        D->iProf = R->IG.SG[0].iProfMin;
    }
    if (P) {
        std::memcpy(D->naam, P->naam, sizeof D->naam);
        D->i = static_cast<float>(P->i[as]);
    }
}

// Finds the node with the largest horizontal displacement, compares it with its height divided by
// the limit, and merges the outcome into the governing record. The caller keeps that record
// between combinations and must have zeroed it at the start of the pass.
void StaalVerpl_Horizontaal(STR_REK_MODEL* model, const StaalToetsInstellingen* inst, STR_STAAL_DRB_GLOBAAL* v,
                            STR_STAAL_DRB_GLOBAAL* mtg, int nummer, int subNummer, int /*rij*/, int iteratie) {
    // 1.
    std::memset(v, 0, sizeof *v);
    // The divisor h/x and the storey height (mm) are the settings' limit and the float after it.
    v->toelhorverpl_verh = inst ? inst->grens : 300.0f;
    v->kombnr = static_cast<int16_t>(nummer);
    v->syskombnr = static_cast<int16_t>(subNummer);
    v->IteratieNr = static_cast<int16_t>(iteratie);
    // 2.
    const float hoogte = inst ? inst->reserveWaarde : 0.0f;
    // With a storey height only nodes within 0.1 m of it take part: 3000 mm admits z from 2.9 to
    // 3.1 m. Without one, each node from 0.1 m upward does, which leaves out the supports at level
    // 0.
    const double zMin = hoogte < 0.01f ? 0.1 : hoogte / 1000.0 - 0.1, zMax = hoogte < 0.01f ? 99999.9 : hoogte / 1000.0 + 0.1;
    // 3.
    const float f = inst ? inst->tweedeOrdeFactor : 1.0f;
    const bool factor = f > 1.001f && inst && inst->staafSoort != 2;
    double laagste = 1e30;
    int knoop = -1;
    for (int k = 0; k < model->aantallen->nKnopen; ++k) laagste = std::min(laagste, +model->knopen[k].z);
    for (int k = 0; k < model->aantallen->nKnopen; ++k) {
        const double z = +model->knopen[k].z;
        if (z < zMin || z > zMax || !model->knoopRes[0]) continue;
        double u = +model->knoopRes[0][k].u[0] * 1000.0;
        if (factor) u *= f;
        // The test on the node index lets the first eligible node in even when it does not move,
        // so a still frame also gets a node and a limit.
        if (knoop < 0 || std::fabs(u) > std::fabs(v->maxverpl)) {
            v->maxverpl = static_cast<float>(u);
            knoop = k;
            v->knoophoogte = static_cast<float>(z * 1000.0);
        }
    }
    // 4.
    if (knoop >= 0) {
        v->knoop = static_cast<int16_t>(knoop + 1);
        // Replaces the level found in the search by the height above the lowest node: 6.0 m with
        // the lowest node at -0.5 m gives 6500 mm. A divisor of 300 then allows about 21.7 mm.
        v->knoophoogte = static_cast<float>((+model->knopen[knoop].z - laagste) * 1000.0);
        v->toelhorverpl_mm = ProcesStaal_VeiligDelen(v->knoophoogte, v->toelhorverpl_verh);
        v->voldoet = std::fabs(v->maxverpl) <= std::fabs(v->toelhorverpl_mm) ? 1 : 0;
        double beste = 9999.0;
        // Looks for the column under the node: a member on this node whose other end lies more
        // than 0.05 m lower, preferring the smallest offset in x. Node numbers in the member table
        // start at 1, hence the shifts by one. Without such a member the field stays 0.
        for (int i = 0; i < model->aantallen->nElementen; ++i) {
            const STR_REK_STAAF& s = model->staven[i];
            const int ander = s.eindKnoop == knoop + 1 ? s.beginKnoop : s.beginKnoop == knoop + 1 ? s.eindKnoop : 0;
            if (!ander) continue;
            const STR_REK_KNOOP &a = model->knopen[ander - 1], &b = model->knopen[knoop];
            if (+b.z - +a.z <= 0.05) continue;
            const double dx = std::fabs(+b.x - +a.x);
            if (dx < beste) {
                beste = dx;
                v->staaf = static_cast<int16_t>(i + 1);
            }
        }
    } else {
        // No eligible node, or no nodal results, counts as satisfied with zero displacement.
        v->voldoet = 1;
    }
    // 5.
    if (!(mtg->toelhorverpl_mm > 0.0f)) mtg->toelhorverpl_mm = v->toelhorverpl_mm;
    // Compares displacement over limit by cross-multiplying, which avoids dividing by a zero
    // limit. A new 12 of 20 mm against a stored 10 of 10 mm gives 120 against 200, so the stored
    // one stays, although its displacement is smaller.
    if (std::fabs(v->maxverpl) * mtg->toelhorverpl_mm > std::fabs(mtg->maxverpl) * v->toelhorverpl_mm) *mtg = *v;
}

// Keeps only slot 2 of the filled record, per member. Each later immediate combination overwrites
// the set, so the last one solved is used by ProcesStaal_ToetsVerplaatsingen.
void ProcesStaal_BewaarOnmiddellijk(STR_REK_MODEL* model, int type, int nummer, int subNummer, int iteratie, int staaf) {
    ProcesStaalToestand& s = S();
    if (!KRBEL_IsCombTypeOnmiddellijk(KrCon_NormBeton(), type)) return;
    StaalDoorb_VulGegevens(model, s.instellingen, s.lijsten, nummer, subNummer, iteratie, staaf, &s.staal,
                           &s.doorbuiging);
    if (s.onmiddellijk && staaf >= 0) s.onmiddellijk[staaf] = s.doorbuiging.u[2];
}

bool ProcesStaal_ToetsBGT(STR_REK_MODEL* model, int type, int nummer, int subNummer, int iteratie, int staaf,
                          bool geselecteerd) {
    ProcesStaalToestand& s = S();
    // No entry for the member means no strength check in serviceability combinations.
    const StaalAandeel* a = s.instellingen ? ProcesStaal_Element<StaalAandeel>(s.instellingen->aandelen, staaf) : nullptr;
    const bool modus2 = s.opties && s.opties->schakelaar[OPTIE_RAPPORTMODUS] == 2;
    // 1.
    if (a && a->sterkteToets) {
        ProcesStaal_ToetsStaaf(nummer, subNummer, type, iteratie, staaf, model, s.instellingen, s.lijsten, s.opties,
                               &s.staal, geselecteerd, true);
    } else {
        // Without a strength check the count of unity checks is reset and, outside mode 2, the
        // summary too, so that results of an earlier combination are not taken for this one. In
        // mode 2 the summary stays, as it holds the governing values of the pass.
        s.staal.nuc = 0;
        if (!modus2 && s.samenvattingen && staaf >= 0) std::memset(&s.samenvattingen[staaf], 0, sizeof s.samenvattingen[0]);
    }
    // 2.
    ProcesStaal_ToetsVerplaatsingen(nummer, subNummer, type, iteratie, staaf, model, s.instellingen, s.lijsten, s.opties,
                                    &s.staal, &s.doorbuiging);
    // 3.
    if (modus2) ProcesStaal_ZorgBewaard(staaf, &s.staal);
    return true;
}

void ProcesStaal_ToetsVerplaatsingen(int nummer, int subNummer, int type, int iteratie, int staaf, STR_REK_MODEL* model,
                                     StaalToetsInstellingen* inst, StaalModelLijsten* lijsten,
                                     const StaalToetsOpties* opties, STR_STAAL* R, STR_STL_DOORBUIGING* D) {
    ProcesStaalToestand& s = S();
    // 1. - 3.
    const bool onmiddellijk = OnmiddellijkInModel(model);
    StaalDoorb_VulGegevens(model, inst, lijsten, nummer, subNummer, iteratie, staaf, R, D);
    // The deflection record was reset for this combination, so the immediate set kept earlier is
    // put back here. It has to follow the filling and precede the check, which subtracts it.
    if (s.onmiddellijk && staaf >= 0) D->u[2] = s.onmiddellijk[staaf];
    // 4.
    if (D->type == 1) {
        ProcesStaal_ToetsHorVerpl(type, nummer, staaf, opties, R, D);
    } else if (D->type != 0) {
        ProcesStaal_ToetsDoorbuiging(type, nummer, staaf, opties, R, D, onmiddellijk);
    } else {
        if (STR_STL_DOORBUIGING* E = Eind(staaf)) NaarEind(staaf, R, D, E);
        if (STR_STL_DOORBUIGING* B = Bijkomend(staaf)) NaarBijkomend(staaf, R, D, B);
    }
}

bool ProcesStaal_ToetsHorVerpl(int /*type*/, int /*nummer*/, int staaf, const StaalToetsOpties* opties, STR_STAAL* R,
                               STR_STL_DOORBUIGING* D) {
    // 1.
    KRSTL_Toets_HorVerpl(R->PG, R->PG4, R->MG, &R->IG, &R->KR, D);
    // 2.
    const bool modus2 = opties && opties->schakelaar[OPTIE_RAPPORTMODUS] == 2;
    // Replaces the final record for a larger absolute displacement, for a record still empty (type
    // 0), or, outside mode 2, without comparing.
    if (STR_STL_DOORBUIGING* E = Eind(staaf))
        if (std::fabs(D->u_eind) > std::fabs(E->u_eind) || E->type == 0 || !modus2) NaarEind(staaf, R, D, E);
    // 3. - 5.
    const float u = ProcesStaal_HorVerplUc(D);
    StaalToetsResultaat T = kToetsResultaatLeeg;
    T.aanwezig = 1;
    // The floor of 0.0001 keeps a member that hardly moves recognisable as checked, where 0 would
    // look like no result.
    T.uc = u > 0.0001f ? u : 0.0001f;
    ProcesStaal_VulToetsMaxima(R, &T);
    T.doorbuigingVerhouding1 = T.uc;
    T.doorbuigingVerhouding2 = u < 0.0001f ? u : 0.0001f;
    T.veldType = D->type;
    ProcesStaal_BewaarToetsResultaat(&R->IG, &T);
    return true;
}

// Merges one checked combination into the governing additional (B) and final (E) records. rB and
// rE are the new ratios to the limits, sB, sB2 and sE the stored ones, which the caller must
// compute beforehand because the records are overwritten here. Outside mode 2 the comparisons are
// bypassed and the new combination wins. Field type 4 keeps two sets per record, for the two
// directions of deflection; the other types use the second set for the total deflection.
void ProcesStaal_DoorbuigingBoekhouding(int staaf, bool modus2, const STR_STAAL* R, const STR_STL_DOORBUIGING* D,
                                        STR_STL_DOORBUIGING* B, STR_STL_DOORBUIGING* E, float rB, float rE, float sB,
                                        float sB2, float sE) {
    const int set = D->iKombTypeIndex, bijk = D->iHostWoorden[0], eind = D->iHostWoorden[1];
    if (D->type != 4) {
        // 1.
        if ((set == bijk || (!modus2 && set == eind)) && (std::fabs(rB) > std::fabs(sB) || B->type == 0 || !modus2))
            NaarBijkomend(staaf, R, D, B);
        // 2.
        const STR_STL_DOORBUIGING e0 = *E;
        const float b_faktor2 = B->faktor_bijk2;
        const int32_t b_type2 = B->eMtgTypeToetsing_bijk2;
        const float t2 = ProcesStaal_VeiligDelen(E->u_tot2, E->veldlengte * E->faktor_eind2);
        // 3.
        if ((set == eind || (!modus2 && set == bijk)) && (std::fabs(rE) > std::fabs(sE) || E->type == 0 || !modus2))
            NaarEind(staaf, R, D, E);
        // 4.
        if (modus2 && D->iHostWoorden[3] == 1 && t2 > D->verh_u_tot) {
            E->kombnr2 = D->kombnr;
            E->syskombnr2 = D->syskombnr;
            E->IteratieNr2 = D->IteratieNr;
            E->u_tot2 = D->u_tot;
            E->u_eind2 = D->u_eind;
            B->faktor_bijk2 = D->faktor_bijk;
            E->faktor_eind2 = D->faktor_eind;
            B->eMtgTypeToetsing_bijk2 = D->eMtgTypeToetsing_bijk;
            E->eMtgTypeToetsing_eind2 = D->eMtgTypeToetsing_eind;
        } else {
            // Step 3 may have copied the whole new record over the old one, second set included.
            // Without this restore the combination that governs the total deflection would be
            // lost.
            E->kombnr2 = e0.kombnr2;
            E->syskombnr2 = e0.syskombnr2;
            E->IteratieNr2 = e0.IteratieNr2;
            E->u_tot2 = e0.u_tot2;
            E->u_eind2 = e0.u_eind2;
            E->faktor_eind2 = e0.faktor_eind2;
            E->eMtgTypeToetsing_eind2 = e0.eMtgTypeToetsing_eind2;
            B->faktor_bijk2 = b_faktor2;
            B->eMtgTypeToetsing_bijk2 = b_type2;
        }
        return;
    }
    // Field type 4: the additional record.
    if (set == bijk) {
        if (D->bijk_voldoet == 0) {
            // The comparison is signed: for a combination that does not satisfy, a stored -1.1 is
            // replaced by -1.3 but not by -1.05.
            if (sB > rB || B->type == 0 || !modus2) NaarBijkomend(staaf, R, D, B);
        } else if (rB > 0) {
            // Positive ratios compete with the second set only, so an upward and a downward
            // extreme do not push each other out.
            if (std::fabs(rB) > std::fabs(sB2) || B->type == 0 || !modus2) {
                ProcesStaal_ZorgBewaard(staaf, R);
                if (!modus2) {
                    NaarBijkomend(staaf, R, D, B);
                } else {
                    // While the first set holds no real negative deflection, the whole record may
                    // be taken from this combination, apart from the first ratio, which stays.
                    // Once it does, only the second set below is updated.
                    if (B->u_bij > -0.001f) {
                        const float verh = B->verh_u_bij;
                        NaarBijkomend(staaf, R, D, B);
                        B->verh_u_bij = verh;
                    }
                    B->kombnr2 = D->kombnr;
                    B->syskombnr2 = D->syskombnr;
                    B->IteratieNr2 = D->IteratieNr;
                    B->u_bij2 = D->u_bij;
                    B->verh_u_bij2 = D->verh_u_bij;
                    B->faktor_bijk2 = D->faktor_bijk;
                    B->eMtgTypeToetsing_bijk2 = D->eMtgTypeToetsing_bijk;
                }
            }
        } else if (std::fabs(rB) > std::fabs(sB) || B->type == 0 || !modus2) {
            // A zero or negative ratio governs the first set. The copy replaces the whole record,
            // so the second set is saved first and put back afterwards.
            const STR_STL_DOORBUIGING b0 = *B;
            NaarBijkomend(staaf, R, D, B);
            if (modus2) {
                B->kombnr2 = b0.kombnr2;
                B->syskombnr2 = b0.syskombnr2;
                B->IteratieNr2 = b0.IteratieNr2;
                B->u_bij2 = b0.u_bij2;
                B->verh_u_bij2 = b0.verh_u_bij2;
                B->faktor_bijk2 = b0.faktor_bijk2;
                B->eMtgTypeToetsing_bijk2 = b0.eMtgTypeToetsing_bijk2;
            }
        }
    }
    // Field type 4: the final record.
    if (set != eind) return;
    const STR_STL_DOORBUIGING e0 = *E;
    if (D->eind_voldoet == 0) {
        if (sE > rE || E->type == 0 || !modus2) NaarEind(staaf, R, D, E);
    } else if (std::fabs(rE) > std::fabs(sE) || E->type == 0 || !modus2) {
        ProcesStaal_ZorgBewaard(staaf, R);
        // The earlier verdict counts only when the record already holds a deflection; an empty
        // record starts as satisfied. It must be read before the copy below overwrites it.
        const int32_t houd =
            std::fabs(E->u_eind) > 2.220446e-16f || std::fabs(E->u_eind2) > 2.220446e-16f ? E->eind_voldoet : 1;
        *E = *D;
        // A member that failed once stays failed for the rest of the pass, even when a later
        // satisfying combination takes over the record.
        if (modus2 && houd == 0) E->eind_voldoet = 0;
        if (STR_STAAL* s = Bewaard(staaf)) s->DrbEind = *D;
    }
    // Keeps the first set at the largest and the second at the smallest final deflection, starting
    // from the old copy because the record may just have been replaced. Stored 3 and -2 with a new
    // -5 give 3 and -5: the second set comes from the new combination, the first is put back.
    if (modus2) {
        const bool tweedeD = e0.u_eind2 > D->u_eind, eersteD = D->u_eind >= e0.u_eind;
        const STR_STL_DOORBUIGING& t = tweedeD ? *D : e0;
        E->kombnr2 = tweedeD ? t.kombnr : t.kombnr2;
        E->syskombnr2 = tweedeD ? t.syskombnr : t.syskombnr2;
        E->IteratieNr2 = tweedeD ? t.IteratieNr : t.IteratieNr2;
        E->u_tot2 = tweedeD ? t.u_tot : t.u_tot2;
        E->u_eind2 = tweedeD ? t.u_eind : t.u_eind2;
        E->faktor_eind2 = tweedeD ? t.faktor_eind : t.faktor_eind2;
        E->eMtgTypeToetsing_eind2 = tweedeD ? t.eMtgTypeToetsing_eind : t.eMtgTypeToetsing_eind2;
        const STR_STL_DOORBUIGING& f = eersteD ? *D : e0;
        E->kombnr = f.kombnr;
        E->syskombnr = f.syskombnr;
        E->IteratieNr = f.IteratieNr;
        E->u_tot = f.u_tot;
        E->u_eind = f.u_eind;
        E->faktor_eind = f.faktor_eind;
        E->eMtgTypeToetsing_eind = f.eMtgTypeToetsing_eind;
    }
}

// Checks one combination and then reports the governing state of the member, not just this
// combination. The library fills the ratios, the bookkeeping merges them into the stored records,
// and the unity check is read from those records afterwards.
bool ProcesStaal_ToetsDoorbuiging(int type, int /*nummer*/, int staaf, const StaalToetsOpties* opties, STR_STAAL* R,
                                  STR_STL_DOORBUIGING* D, bool /*onmiddellijk*/) {
    ProcesStaalToestand& s = S();
    const bool modus2 = opties && opties->schakelaar[OPTIE_RAPPORTMODUS] == 2;
    // 1. - 2.
    // Without an immediate combination the permanent part is unknown: the additional deflection
    // is the whole deflection (the library subtracts an empty immediate set), never a satisfied 0.
    KRSTL_Toets_Doorb(R->PG, R->PG4, R->MG, &R->IG, &R->KR, D);
    // 3.
    if (s.pagina && opties && opties->schakelaar[OPTIE_RAPPORTSOORT] == 1 && !modus2 &&
        opties->schakelaar[OPTIE_DOORBUIGING] != 0 && !ProcesStaal_IsAfgebroken(s.pagina))
        if (const auto blok = ProcesStaal_Rapport().doorbuigingVeld) blok(s.pagina, R, D, opties->schakelaar[0]);
    // 4.
    const float rB = type == IndexNaarType(D->iHostWoorden[0]) && D->toel_bijk_doorb > 1e-10f
                         ? D->verh_u_bij / D->toel_bijk_doorb
                         : 0.0f;
    // The ratio counts only when the combination has the type the member wants for this check;
    // otherwise, or without a limit, it is 0 and cannot displace a stored value by size.
    const float rE = type == IndexNaarType(D->iHostWoorden[1]) && D->toel_eind_doorb > 1e-10f
                         ? D->verh_u_eind / D->toel_eind_doorb
                         : 0.0f;
    // 5.
    STR_STL_DOORBUIGING bLeeg{}, eLeeg{};
    STR_STL_DOORBUIGING* B = Bijkomend(staaf);
    STR_STL_DOORBUIGING* E = Eind(staaf);
    // Without a table the bookkeeping works on local empty records, so the result below can still
    // be formed but nothing is remembered for the next combination.
    if (!B) B = &bLeeg;
    if (!E) E = &eLeeg;
    // A fresh record has no limit yet. Without one, a record that is not replaced by this
    // combination would end in the 999 branch below.
    if (B->toel_bijk_doorb < 1e-10f) B->toel_bijk_doorb = D->toel_bijk_doorb;
    if (E->toel_eind_doorb < 1e-10f) E->toel_eind_doorb = D->toel_eind_doorb;
    // 6.
    float sB = 0, sB2 = 0, sE = 0;
    // The stored ratios must be taken before the bookkeeping overwrites the records. A fresh
    // record has this flag at 0, so its ratios stay 0 and the first real deflection is taken over.
    if (B->iHostWoorden[2] != 0) {
        if (B->toel_bijk_doorb > 1e-10f) {
            sB = ProcesStaal_Begrens(B->verh_u_bij / B->toel_bijk_doorb);
            sB2 = ProcesStaal_Begrens(B->verh_u_bij2 / B->toel_bijk_doorb);
        } else {
            sB = sB2 = 999.0f;
        }
    }
    if (E->iHostWoorden[3] != 0) sE = E->toel_eind_doorb > 1e-10f ? ProcesStaal_Begrens(E->verh_u_eind / E->toel_eind_doorb) : 999.0f;
    // 7. - 8.
    ProcesStaal_DoorbuigingBoekhouding(staaf, modus2, R, D, B, E, rB, rE, sB, sB2, sE);
    // 9.
    float uB = 0.0f, uE = 0.0f;
    // Read from the governing record after the merge, in absolute value: a ratio of -0.003 against
    // a limit of 0.004 gives 0.75. A wanted check without a limit gives 999, so it cannot pass
    // unnoticed.
    if (D->iHostWoorden[2] != 0)
        uB = B->toel_bijk_doorb > 1e-10f ? ProcesStaal_Begrens(std::fabs(B->verh_u_bij / B->toel_bijk_doorb)) : 999.0f;
    if (D->iHostWoorden[3] != 0)
        uE = E->toel_eind_doorb > 1e-10f ? ProcesStaal_Begrens(std::fabs(E->verh_u_eind / E->toel_eind_doorb)) : 999.0f;
    // During optimisation a satisfied type-4 field weighs at most 0.1: 0.8 becomes 0.1, while 0.05
    // stays. The verdict then decides, not the size of the ratio.
    if (D->type == 4 && KRLIB_GetOptimalisatieBezig()) {
        if (D->bijk_voldoet) uB = std::min(uB, 0.1f);
        if (D->eind_voldoet) uE = std::min(uE, 0.1f);
    }
    // 10.
    StaalToetsResultaat T = kToetsResultaatLeeg;
    T.aanwezig = 1;
    // The larger of the two governs, with a floor of 0.0001: 0.4 and 0.7 give 0.7, and two zeros
    // give 0.0001.
    T.uc = std::max(uB, 0.0001f) > uE ? std::max(uB, 0.0001f) : uE;
    ProcesStaal_VulToetsMaxima(R, &T);
    const float L = R->KR.lschema[0];
    // The ratios below come from the same record as the governing unity check; on a tie the
    // additional deflection is used.
    const bool eindBlok = uE > uB;
    const float u1 = eindBlok ? E->u_eind : B->u_bij, u2 = eindBlok ? E->u_eind2 : B->u_bij2;
    const float f1 = eindBlok ? E->faktor_eind : B->faktor_bijk, f2 = eindBlok ? E->faktor_eind2 : B->faktor_bijk2;
    const float toel = eindBlok ? E->toel_eind_doorb : B->toel_bijk_doorb;
    // Deflection over allowed deflection: a limit of 0.004 over 6000 mm with factor 1 allows 24
    // mm, so -18 mm gives 0.75. The lower bound on the divisor prevents division by zero when
    // limit, length or factor is 0.
    T.doorbuigingVerhouding1 = std::fabs(u1 / std::max(toel * L * f1, 1e-7f));
    T.doorbuigingVerhouding2 = std::fabs(u2 / std::max(toel * L * f2, 1e-7f));
    T.veldType = D->type;
    ProcesStaal_BewaarToetsResultaat(&R->IG, &T);
    return true;
}
