/*
 * Builds the row of check sections along a run of member entries and reads the forces at them from
 * the solved frame model. Sections come in unsorted through StaalSnede_Toevoegen, which grows one
 * array and a running count n that callers pass along. StaalSnede_Ordenen then sorts, merges and
 * numbers them, so a section index holds good from that point on, and KR_D is filled in the same
 * order as DG. StaalModel_SnedenPerStaaf and StaalSnede_Waarde rely on that shared order. The two
 * Dividared functions stand apart and compare profile names.
 */
#include "ProcesStaalSneden.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "ProcesStaalKoppelingen.h"
#include "ProcesStaalKrachtVerloop.h"
#include "ProcesStaalLijsten.h"
#include "ProcesStaalWaarden.h"
#include "RekResultaatVragen.h"
#include "RekResultaten.h"
#include "StlAlloc.h"
#include "StlKipBelasting.h"
#include "StlKipSteunen.h"
#include "StlProfMat.h"
#include "krutl_aliases.h"
#include "plat_krprf.h"

namespace {

// Larger than any real position, so sorting moves dropped sections to the tail, where the lowered
// count cuts them off.
constexpr float kVerwijderd = 1e38f;

// Rounds up to a multiple of ten: 10 stays 10, 11 becomes 20.
int16_t Capaciteit(int16_t n) { return static_cast<int16_t>((n + 9) / 10 * 10); }

// The governing profile of the member (0-based), or -1.
int MaatgevendProfiel(const STR_INVOER_GEG* IG) {
    int16_t p = 0, m = 0, d = 0;
    KRSTL_GetProfMatIndices(IG, 0, &p, &m, &d, 1);
    return p;
}

}  // namespace

int StaalSnede_As(int32_t rich) { return rich == 0 || rich == 2 ? 0 : 1; }

int StaalSnede_AsVanSnede(const STR_STAAL* R, int snede) {
    const STR_DOORSN_STAALSTAAF* dg = R->IG.DG;
    const STR_STAVEN_GEG* sg = R->IG.SG;
    if (!dg || !sg) return 0;
    // iStaafVolgNr counts from 1 and is -1 for a section without a member, so the subtraction
    // gives -2 there and the range test answers axis 0. The index snede itself is not tested; the
    // caller keeps it within the array.
    const int j = dg[snede].iStaafVolgNr - 1;
    if (j < 0 || j >= R->IG.nstvn) return 0;
    const int p = sg[j].iProf - 1;
    if (!R->PG || p < 0 || p >= KRSTL_Pg_Count(&R->PG)) return 0;
    return StaalSnede_As(R->PG[p].rich);
}

// On failure *n is unchanged, so the sections added before still count. The kind is compared
// whole: a joint bit combined with other bits would give one section, not two.
bool StaalSnede_Toevoegen(float x, int32_t soort, int16_t* n, Ptr32<STR_DOORSN_STAALSTAAF>* DG) {
    const int k = soort == SNEDE_VERBINDING ? 2 : 1;
    const int16_t nieuw = static_cast<int16_t>(*n + k);
    if (nieuw > KRSTL_Dg_Count(DG) && !KRSTL_Malloc_Dg(Capaciteit(nieuw), DG)) return false;
    // Read after the allocation, because growing may have moved the array.
    STR_DOORSN_STAALSTAAF* dg = *DG;
    // A joint at 3000 gives 2998 and 3002. For the other kinds k is 1 and the second value goes
    // unused.
    const float xs[2] = {k == 2 ? x - 2.0f : x, x + 2.0f};
    for (int i = 0; i < k; ++i) {
        STR_DOORSN_STAALSTAAF& d = dg[*n + i];
        std::memset(&d, 0, sizeof d);
        d.xPos = xs[i];
        d.eSoortPos = soort;
        // No member yet; StaalSnede_StaafNummers fills this in once the positions are final.
        d.iStaafVolgNr = -1;
    }
    *n = nieuw;
    return true;
}

// Appends without looking for duplicates: with L = 6000 the fifth tenth and the middle both lie at
// 3000, and StaalSnede_Ordenen later makes one section of them that carries both kinds. A failed
// allocation ends the work at once, with *n counting what was added.
bool StaalSnede_Standaard(STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, int16_t* n) {
    const float L = KR->lschema[0];
    const struct {
        float x;
        int32_t soort;
    } vast[] = {{0.0f, SNEDE_BEGIN}, {L, SNEDE_EINDE}, {L / 2, SNEDE_MIDDEN}, {L / 4, SNEDE_KWART},
                {0.75f * L, SNEDE_DRIEKWART}};
    for (const auto& v : vast)
        if (!StaalSnede_Toevoegen(v.x, v.soort, n, &IG->DG)) return false;
    for (int i = 1; i <= 9; ++i)
        if (!StaalSnede_Toevoegen(static_cast<float>(i) * 0.1f * L, SNEDE_EXTRA, n, &IG->DG)) return false;
    const STR_STAVEN_GEG* sg = IG->SG;
    // Stops one entry short of the last, since the end of the last entry is the end of the run and
    // not a joint.
    for (int j = 0; sg && j + 1 < IG->nstvn; ++j)
        if (!StaalSnede_Toevoegen(sg[j].xBegin + sg[j].Lengte, SNEDE_VERBINDING, n, &IG->DG)) return false;

    KRSTL_SetKipKnikResMode(0);
    const STR_KRACHT_KIP_EN_KNIKKIP& kip = KR->kip_knikkip[0];
    for (int zijde = 0; zijde < 2; ++zijde) {
        const int keuze = kip.keuze_ongest_lengte[zijde];
        // For the other choices the parts are not read and that side gets no restraint sections.
        if (keuze != 4 && keuze != 5) continue;
        const char* tekst = zijde == 0 ? KR->szKipsteunenBovenInvoer : KR->szKipsteunenOnderInvoer;
        int32_t bit = zijde == 0 ? SNEDE_KIP_BOVEN : SNEDE_KIP_ONDER;
        // The extra bit travels with the sections of this side, so a later reader can tell the two
        // cases apart without the input text.
        if (!KRSTL_IsVolledigKipGesteund(tekst)) bit |= zijde == 0 ? SNEDE_KIP_BOVEN_VRIJ : SNEDE_KIP_ONDER_VRIJ;
        if (!StaalSnede_Toevoegen(0.0f, bit, n, &IG->DG)) return false;
        float som = 0.0f;
        // The count comes from the input; the cap keeps the loop within KIP_MAX_DELEN parts.
        const int delen = std::min<int>(kip.aantal_delen[zijde], KIP_MAX_DELEN);
        for (int d = 0; d < delen; ++d) {
            // The parts are lengths, so their running sum is the position: 2000, 1500 and 2500
            // give sections at 2000, 3500 and 6000.
            som += kip.kip_longest[zijde][d];
            // The small margins let a sum through that rounding put just outside the member. With
            // L = 6000 the upper limit is 6000.6, which StaalSnede_Ordenen snaps back to L.
            if (som >= -1e-4f && som <= 1.0001f * L && !StaalSnede_Toevoegen(som, bit, n, &IG->DG)) return false;
        }
    }
    return true;
}

// Gives a section the first entry whose end is not before it, so the entries must follow each
// other along the run. With entries 0-3000 and 3000-6000, 2998 and 3000 get number 1 and 3002 gets
// number 2.
void StaalSnede_StaafNummers(int16_t n, STR_INVOER_GEG* IG) {
    STR_DOORSN_STAALSTAAF* dg = IG->DG;
    const STR_STAVEN_GEG* sg = IG->SG;
    if (!dg || !sg) return;
    for (int i = 0; i < n; ++i) {
        dg[i].iStaafVolgNr = -1;
        for (int j = 0; j < IG->nstvn; ++j) {
            // The extra 2.2 on the last entry still catches a section set 2 mm past the end;
            // anything further keeps -1.
            const float eind = sg[j].xBegin + sg[j].Lengte + (j == IG->nstvn - 1 ? 2.2f : 0.0f);
            if (dg[i].xPos <= eind) {
                dg[i].iStaafVolgNr = static_cast<int16_t>(j + 1);
                break;
            }
        }
    }
}

void StaalSnede_Ordenen(STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, int16_t* n) {
    STR_DOORSN_STAALSTAAF* dg = IG->DG;
    if (!dg || *n <= 0) return;
    const float L = KR->lschema[0];
    int aantal = *n;
    for (int i = 0; i < *n; ++i) {
        float& x = dg[i].xPos;
        // With L = 6000, positions up to 6006 become exactly 6000, so a section set 2 mm past the
        // end merges with the end section instead of being dropped.
        if (x > L && x < 1.001f * L) x = L;
        if (x < -1.0f || x > L + 1.0f) {
            x = kVerwijderd;
            --aantal;
        }
    }
    auto opPositie = [](const STR_DOORSN_STAALSTAAF& a, const STR_DOORSN_STAALSTAAF& b) { return a.xPos < b.xPos; };
    // The first sort makes neighbours in the array neighbours on the member, which the merge below
    // depends on.
    std::sort(dg, dg + *n, opPositie);
    for (int i = 0; i + 1 < *n; ++i) {
        // Dropped sections share one value, so their distance is 0; without this test they would
        // be merged and subtracted from the count a second time.
        if (dg[i].xPos >= 9.9e37f) continue;
        if (std::fabs(dg[i + 1].xPos - dg[i].xPos) < 1.5f) {
            // The later section survives and takes over the kinds, so a chain is passed on: 100,
            // 101 and 102 end as 102 with the kinds of all three. Pairs offset by 2 mm on either
            // side of a point lie beyond the 1.5 limit and stay apart.
            dg[i + 1].eSoortPos |= dg[i].eSoortPos;
            dg[i].xPos = kVerwijderd;
            --aantal;
        }
    }
    // Merging left gaps in the middle; the second sort closes them before the count is lowered.
    std::sort(dg, dg + *n, opPositie);
    *n = static_cast<int16_t>(std::max(aantal, 0));
    StaalSnede_StaafNummers(*n, IG);
}

bool StaalSnede_Kritiek(STR_REK_MODEL* model, const STR_REK_SELECTIE* selectie, int nPos, const double* posities,
                        int32_t soort, int k, const StaalDrempels& d, int16_t* n, STR_INVOER_GEG* IG) {
    for (int p = 0; p < nPos; ++p) {
        float offset = 0.0f;
        if (k > 1) {
            double f[12] = {};
            Rek_ForcesAt(model, selectie, posities[p], f);
            // The second six values of f are set against the first six: index 0 is shear, 1 moment
            // and 4 normal force. The thresholds are in N and Nmm and f is in kN and kNm, hence
            // the divisions.
            if (f[7] - f[1] > d.M / 1e6 || f[6] - f[0] > d.V / 1000.0 || f[10] - f[4] > d.N / 1000.0) offset = 2.0f;
        }
        const float x = static_cast<float>(1000.0 * posities[p]);
        const float xs[3] = {x - offset, x, x + offset};
        for (int i = 0; i < 3; ++i) {
            // For a jump at 1.5 m, k = 2 gives 1498 and 1502, and k = 3 adds 1500. Without a jump
            // the offset is 0 and the equal positions are merged by StaalSnede_Ordenen.
            if (k == 2 && i == 1) continue;
            if (!StaalSnede_Toevoegen(xs[i], soort, n, &IG->DG)) return false;
        }
    }
    return true;
}

// Needs sections sorted by position, so that those of one entry are adjacent. Section numbers 1,
// 1, 1, 2, 2 give the first entry 0 to 2 and the second 3 to 4; an entry without sections keeps -1
// for both.
void StaalModel_SnedenPerStaaf(STR_INVOER_GEG* IG) {
    STR_STAVEN_GEG* sg = IG->SG;
    const STR_DOORSN_STAALSTAAF* dg = IG->DG;
    if (!sg) return;
    for (int j = 0; j < IG->nstvn; ++j) sg[j].iStartSnede = sg[j].iEindeSnede = -1;
    if (!dg) return;
    int vorige = -1;
    for (int i = 0; i < IG->nDrsn; ++i) {
        const int j = dg[i].iStaafVolgNr - 1;
        if (j == vorige || j < 0 || j >= IG->nstvn) continue;
        if (vorige >= 0) sg[vorige].iEindeSnede = static_cast<int16_t>(i - 1);
        sg[j].iStartSnede = static_cast<int16_t>(i);
        vorige = j;
    }
    if (vorige >= 0) sg[vorige].iEindeSnede = static_cast<int16_t>(IG->nDrsn - 1);
}

// An answer of 0 can be a real zero force as well as a kind that is not found, a missing array or
// an unknown component.
float StaalSnede_Waarde(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, int32_t bit, int component, int start) {
    const STR_DOORSN_STAALSTAAF* dg = IG->DG;
    if (!dg || !KR->KR_D) return 0.0f;
    for (int i = std::max(start, 0); i < IG->nDrsn; ++i) {
        if (!(dg[i].eSoortPos & bit)) continue;
        const STR_STAALKRACHTEN_PER_DRSN& f = KR->KR_D[i];
        switch (component) {
            case 0: return f.nsd;
            case 1: return f.vsd[0];
            case 2: return f.vsd[1];
            case 3: return f.mwr;
            case 4: return f.msd[0];
            case 5: return f.msd[1];
            default: return 0.0f;
        }
    }
    return 0.0f;
}

bool StaalSnede_KrachtenUitRaamwerk(STR_REK_MODEL* model, StaalToetsInstellingen* instellingen,
                                    StaalModelLijsten* lijsten, int rij, STR_STAAL* R, const StaalDrempels& d) {
    STR_INVOER_GEG* IG = &R->IG;
    STR_KRACHTEN* KR = &R->KR;
    const int pMtg = MaatgevendProfiel(IG);
    const int richMtg = R->PG && pMtg >= 0 && pMtg < KRSTL_Pg_Count(&R->PG) ? R->PG[pMtg].rich : 0;

    // 1. The module's result row of the combination.
    const ProcesStaalModule& module = ProcesStaal_Module();
    // The sign of bgk is ignored here: 3 and -3 both mean row 2.
    const int kombRij = std::abs(IG->bgk) - 1;
    if (IG->staaf1 == 1 && module.resultaatRij && instellingen) {
        if (auto* verloop = ProcesStaal_Element<StaalKrachtVerloop>(instellingen->krachtVerlopen, 0))
            module.resultaatRij(kombRij, verloop);
    }
    if (module.resultaatWaarde && lijsten) {
        if (auto* knik = ProcesStaal_Element<StaalKnikGegevens>(lijsten->knikGegevens, 0)) {
            const float begin = -module.resultaatWaarde(0, kombRij), eind = -module.resultaatWaarde(1, kombRij);
            // Begin and end change places for the other orientations, so the meaning of the two
            // slots follows the governing profile.
            const bool inVlak = richMtg == 0 || richMtg == 2;
            knik->drukkracht[0] = inVlak ? begin : eind;
            knik->drukkracht[1] = inVlak ? eind : begin;
        }
    }

    // 2. Kernel positions of blocks 4, 0 and 1, then the segment boundaries.
    const int eerste = IG->staaf1 - 1, laatste = IG->staaf2 - 1;
    STR_REK_SELECTIE* sel = nullptr;
    int tweeSets = 0;
    // Starts from the sections already in IG, so the new ones are appended to them. IG->nDrsn
    // itself is not updated until the list is ordered or the work fails.
    int16_t n = IG->nDrsn;
    bool ok = true;
    const struct {
        int blok;
        int32_t soort;
        int k;
    } blokken[] = {{4, SNEDE_KRITIEK_4, 2}, {0, SNEDE_KRITIEK_0, 2}, {1, SNEDE_KRITIEK_1, 3}};
    for (const auto& b : blokken) {
        if (!ok) break;
        if (Rek_SelectMembers(model, eerste, laatste, 3, 3, 0, b.blok, &tweeSets, &sel) != 0) {
            ok = false;
            break;
        }
        double* pos = nullptr;
        int nPos = 0;
        if (Rek_GetCriticalPositions(model, sel, 0, 1, 0.0, &pos, &nPos) != 0) ok = false;
        if (ok) ok = StaalSnede_Kritiek(model, sel, nPos, pos, b.soort, b.k, d, &n, IG);
        // Also reached when the call above failed, so the positions are released either way.
        Rek_FreePositions(&pos);
    }
    if (ok) {
        double* pos = nullptr;
        int nPos = 0;
        // Uses the selection left by the last pass of the loop, block 1. Failing to get segment
        // positions is no error; the member then simply has no sections from them.
        if (Rek_GetSegmentPositions(model, sel, &pos, &nPos) == 0 && nPos > 0)
            ok = StaalSnede_Kritiek(model, sel, nPos, pos, SNEDE_EXTRA, 3, d, &n, IG);
        Rek_FreePositions(&pos);
    }

    // 3. Extreme of the out-of-plane moment from the module's moment row.
    const float L = KR->lschema[0];
    const int as = StaalSnede_As(richMtg);
    if (ok) {
        const StaalKrachtVerloop* v =
            instellingen ? ProcesStaal_Element<StaalKrachtVerloop>(instellingen->krachtVerlopen, rij) : nullptr;
        // Without a row the moments are 0, x stays 0 and no section is added.
        const float M1 = v ? v->Mbegin : 0.0f, M2 = v ? v->Mmidden : 0.0f, M3 = v ? v->Meind : 0.0f;
        float x = 0.0f, a = 0, b = 0, c = 0;
        if (std::fabs(M2) > d.M && ProcesStaal_Parabool(0.0f, L / 2, L, M1, M2, M3, &a, &b, &c) &&
            std::fabs(2 * a) > 1e-15f) {
            // The vertex of the parabola through begin, middle and end. With L = 6000 and moments
            // 0, 45e6 and 0, a is -5 and b is 30000, so x = 3000.
            x = -b / (2 * a);
        } else if (std::fabs(M3 - M1) >= 1e-15f) {
            // Where the straight line from begin to end moment passes zero: 30 and -10 give 0.75
            // L.
            x = M1 / (M1 - M3) * L;
        }
        if (x < 0.0f || x > L) x = 0.0f;
        // The outer half percent is left to the begin and end sections. A skipped x leaves the
        // stored position as it was.
        if (x > 0.005f * L && x < 0.995f * L) {
            (as == 0 ? KR->plts_mz_extr : KR->plts_my_extr) = x;
            ok = StaalSnede_Toevoegen(x, SNEDE_EXTRA, &n, &IG->DG);
        }
    }
    if (!ok) {
        Rek_FreeSelection(sel);
        // Keeps the count in step with the sections appended so far, although they are not ordered
        // or numbered.
        IG->nDrsn = n;
        return false;
    }

    // 4. Order, forces array, block 1 again.
    StaalSnede_Ordenen(IG, KR, &n);
    IG->nDrsn = n;
    if (!KRSTL_Malloc_Kr_D(std::max<int16_t>(n, 1), &KR->KR_D) ||
        Rek_SelectMembers(model, eerste, laatste, 3, 3, 0, 1, &tweeSets, &sel) != 0) {
        Rek_FreeSelection(sel);
        return false;
    }
    // Clears the records, so fields not set below read as 0.
    std::memset(KR->KR_D, 0, sizeof(STR_STAALKRACHTEN_PER_DRSN) * static_cast<size_t>(std::max<int16_t>(n, 1)));

    // 5. Forces per section.
    const int soort = eerste >= 0 && eerste < model->aantallen->nElementen ? model->staven[eerste].staafSoort : 0;
    const STR_DOORSN_STAALSTAAF* dg = IG->DG;
    for (int i = 0; i < n; ++i) {
        // Sections are in mm, the kernel takes metres.
        const double x = dg[i].xPos / 1000.0;
        const int a = StaalSnede_AsVanSnede(R, i);
        const int j = dg[i].iStaafVolgNr - 1;
        const int p = j >= 0 && j < IG->nstvn ? IG->SG[j].iProf - 1 : -1;
        const int rich = R->PG && p >= 0 && p < KRSTL_Pg_Count(&R->PG) ? R->PG[p].rich : 0;
        double f[12] = {};
        Rek_ForcesAt(model, sel, x, f);
        STR_STAALKRACHTEN_PER_DRSN& k = KR->KR_D[i];
        // Each position has two sets of values, indices 0 to 5 and 6 to 11; one governing value is
        // chosen from the pair, with the thresholds passed along.
        float M = static_cast<float>(ProcesStaal_MaatgevendeWaarde(1, soort, f[1], f[7], 0, d.N, d.V, d.M));
        float V = static_cast<float>(ProcesStaal_MaatgevendeWaarde(0, soort, f[0], f[6], 0, d.N, d.V, d.M));
        if (rich == 2 || rich == 3) {
            // The tiny limit keeps a zero from turning into negative zero.
            if (std::fabs(M) > 2.22e-16f) M = -M;
            if (std::fabs(V) > 2.22e-16f) V = -V;
        }
        k.msd[a] = M;
        // Shear goes under the other index than the moment: bending about one axis comes with
        // shear along the other.
        k.vsd[1 - a] = V;
        k.nsd = static_cast<float>(ProcesStaal_MaatgevendeWaarde(4, soort, f[4], f[10], -2, d.N, d.V, d.M));
        double q = 0, P = 0, Mp = 0, Np = 0, qRechts = 0;
        Rek_SegmentValuesAt(model, sel, x, &q, &P, &Mp, &Np, &qRechts);
        k.qsd[a] = static_cast<float>(std::min(q, qRechts));
        k.Psd[a] = static_cast<float>(P);
        // The frame model supplies one plane, so the other direction and the mwr and mbi terms are
        // set to 0.
        k.qsd[1 - a] = k.Psd[1 - a] = k.msd[1 - a] = k.vsd[a] = k.mwr = k.mbi = 0.0f;
    }

    // 6.
    Rek_FreeSelection(sel);
    IG->KP_SchotProfNr[0] = IG->KP_SchotProfNr[1] = -1;
    IG->eGelaagdeTemperatuursverdeling = 0;
    return true;
}

// Acts only on a name that starts with "SB ", in either case, but then replaces later occurrences
// too: "SB 300+SB 200" becomes "DIVIDARED 300+DIVIDARED 200". A replacement adds seven characters,
// and the result is cut off at grootte.
void Dividared_NormNaam(char* naam, int grootte) {
    if (!naam || grootte <= 0) return;
    auto isSB = [](const char* s) {
        return std::toupper(static_cast<unsigned char>(s[0])) == 'S' &&
               std::toupper(static_cast<unsigned char>(s[1])) == 'B' && s[2] == ' ';
    };
    if (std::strlen(naam) < 3 || !isSB(naam)) return;
    std::string uit;
    for (const char* s = naam; *s;) {
        if (s[1] && s[2] && isSB(s)) {
            uit += "DIVIDARED ";
            s += 3;
        } else {
            uit += *s++;
        }
    }
    std::snprintf(naam, static_cast<size_t>(grootte), "%s", uit.c_str());
}

// Without behoud both names are first reduced to their simple dimensions, or to the stripped name
// if there are none, or else left as normalised. Null counts as an empty name. Nonzero gives the
// alphabetical order, so it must not be read as true for equal.
int Dividared_NaamGelijk(const char* naam1, const char* naam2, bool behoud) {
    char a[256], b[256];
    std::snprintf(a, sizeof a, "%s", naam1 ? naam1 : "");
    std::snprintf(b, sizeof b, "%s", naam2 ? naam2 : "");
    Dividared_NormNaam(a, sizeof a);
    Dividared_NormNaam(b, sizeof b);
    if (!behoud) {
        for (char* t : {a, b}) {
            char s[256] = {}, v[256] = {};
            KRPRF_KP_Dividared_GetStripteNaam(t, "d=", s, sizeof s);
            if (KRPRF_KP_Dividared_GetSimpeleAfmetingen(s, "DIVIDARED ", "+", v, sizeof v) > 0 && v[0])
                std::snprintf(t, 256, "%s", v);
            else if (s[0])
                std::snprintf(t, 256, "%s", s);
        }
    }
    return strcasecmp(a, b);
}
