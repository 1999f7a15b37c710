/*
 * Chooses the material entry that goes with a profile entry, reusing one from the list before
 * appending. MatLijst_MateriaalVoorProfiel keeps the current entry when Behoud accepts it;
 * otherwise it derives a material kind and hands over to MatLijst_ZoekOfMaak. That one tries the
 * list, the user's standard material, the database's standard quality and an empty quality, in
 * that order. New entries go through MatLijst_VoegToe, which raises the count in the caller's
 * list. Indexes are 0-based here, while MatNr in the profile record counts from 1.
 */
#include "MatLijst.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "QnWinServices.h"
#include "StdMateriaal.h"
#include "VormTypes.h"
#include "plat_krbet_en2.h"
#include "plat_krlib.h"

namespace {

// Cold-formed steel is looked up as ordinary steel; where the difference matters, ZelfdeMethode
// compares the production method.
int Soort1(int soort) { return soort == MAT_STAAL_KOUDGEVORMD ? MAT_STAAL : soort; }

MateriaalKeuzeRecord* Regels(KrGlobalArray* a) { return static_cast<MateriaalKeuzeRecord*>(a->data); }

// The room of the list: its limit, or less when fewer records are allocated.
int Ruimte(const KrGlobalArray* a) {
    int r = a->limit;
    if (a->capacity < r) r = a->capacity;
    // A list without storage has room 0; a limit of 50 with 20 records allocated gives 20.
    return a->data ? r : 0;
}

bool Gelijk(const char* a, const char* b) { return strcasecmp(a, b) == 0; }

int ProductieMethode(const char* profielNaam) {
    int32_t gewalst = 0, methode = 0;
    KRPRF_GetDefaultProdMethode(profielNaam, &gewalst, &methode);
    return methode;
}

bool ZelfdeMethode(const ProfielKeuzeRecord* p, const MateriaalKeuzeRecord& m) {
    // The entry's side comes from its name, not from the method stored in Waarde15.
    return ProductieMethode(p->Naam) == GetWarmOfKoudUitMateriaalNaam(m.Naam);
}

// Whether the current entry fits the profile kind (1 or 0); -1 when no rule of a kind applies.
int Behoud(const ProfielKeuzeRecord* p, const MateriaalKeuzeRecord& m) {
    const KRPRF_TYPE t = static_cast<KRPRF_TYPE>(p->Soort);
    const int k = m.MatSoort;
    // The tests run from top to bottom and the first profile kind that applies decides, so moving
    // a line can change the answer for a kind that fits several.
    if (KRPRF_IsBalkProfiel(t)) return k == 2 || k == 11 || k == 3 || k == 1;
    if (t == 97 || t == 98 || t == 99) return k == 2;
    if (t == 89) return k == 0;
    if (KRPRF_IsDakPlaatProfiel(t)) return k == 6;
    if (KRPRF_IsDamwandProfiel(t)) return k == 5 && ZelfdeMethode(p, m);
    if (KRPRF_IsStaalBetonProfiel(t) || KRPRF_IsRegulierStaalProfiel(t) || KRPRF_IsSamengesteldStaalProfiel(t) ||
        t == 90)
        return k == 1;
    if (t == 91) return k == 3;
    if (t == 96) return k == 17;
    return -1;
}

void MeldVol(const KrGlobalArray* a) {
    MessageResText(GetFocus(), KRLIB_GetTxtLib(), "PMP_MATERIAALLIJST_VOL", MB_OK | MB_ICONEXCLAMATION,
                   static_cast<int>(a->limit));
}

}  // namespace

double MatRegel_Massadichtheid(int soort, double gamma) {
    // Concrete of 24 to 26 kN/m3, bounds included, takes its density from the EN2 function; the
    // rest is converted with g = 10, so 78.5 gives 7850 kg/m3.
    if (soort == MAT_BETON && gamma >= 24.0 && gamma <= 26.0) return EN2_P11_3_1_2_Rho_Sterkte(MAT_BETON);
    return gamma / 10.0 * 1000.0;
}

void MatRegel_VanKwaliteit(MateriaalKeuzeRecord* r, const MatKwaliteit* k) {
    if (!r) return;
    // Fields not set below stay zero, and Aantal therefore ends as 1; a null quality returns
    // before that and leaves Aantal 0.
    std::memset(r, 0, sizeof *r);
    if (!k) return;
    std::snprintf(r->Naam, sizeof r->Naam, "%.*s", 23, k->szNaam);
    r->Sterkte = k->fSterkte;
    r->E = k->fEMechanica;
    r->SoortelijkGewicht = k->fSoortelijkGewicht;
    r->Waarde2 = k->fPoisson;        // offset 40
    r->Waarde5 = k->fAlpha;          // offset 44
    r->KruipFactor = k->fTreksterkte;  // offset 32
    r->Waarde14 = k->fGModulus;      // offset 56
    r->Waarde15 = static_cast<int32_t>(k->eProductieMethode);
    r->Waarde16 = static_cast<int32_t>(k->iKlasse);
    r->MatSoort = static_cast<int16_t>(k->eMatSoort);
    r->Groep = 2;
    r->Res = 0;
    r->Massadichtheid = MatRegel_Massadichtheid(k->eMatSoort, k->fSoortelijkGewicht);
    if (r->Aantal < 1) r->Aantal = 1;
}

int MatLijst_VoegToe(KrGlobalArray* a, KrGlobalArray*, const MatKwaliteit* k, int, int, const STR_PRFDBS_ZOEKFILTER*,
                     int16_t) {
    if (!a || !a->data) return -1;
    int index;
    // A short list is overwritten at index 0 and its count set to 1, so the test for a full list
    // is not needed.
    if (a->limit <= 2) {
        index = 0;
        a->count = 1;
    } else if (a->count >= Ruimte(a)) {
        // A full list is reported and gives no entry, instead of the index of another material.
        MeldVol(a);
        return -1;
    } else {
        index = a->count++;
    }
    MateriaalKeuzeRecord* r = Regels(a);
    MatRegel_VanKwaliteit(&r[index], k);
    // Overrides the group 2 set by MatRegel_VanKwaliteit: a later entry joins the group of the
    // entry before it.
    r[index].Groep = index == 0 ? 2 : r[index - 1].Groep;
    return index;
}

int DamwandStandaardKwaliteit(int soort, const MateriaalKeuzeRecord* regels, int index) {
    // The index itself is not checked, so the caller must pass one inside the list. Kind 121
    // expects S235JRC, 125 expects S235JR and 110 expects S240GP; upper and lower case are equal.
    if (!regels || soort < 101 || soort > 132) return -1;
    const char* standaard = "S240GP";
    if (soort >= 120 && soort <= 122) standaard = "S235JRC";
    else if (soort >= 124 && soort <= 127) standaard = "S235JR";
    else if (soort == 128) standaard = "S235JR+AR";
    return Gelijk(regels[index].Naam, standaard) ? index : -1;
}

int MatSoortVanProfielType(KRPRF_TYPE soort, int berType) {
    return KRPRF_GetMatFromPrfType_Smart(soort, (berType & 0x10) == 0, 0, 1);
}

int MatLijst_ZoekOfMaak(KrGlobalArray* a, KrGlobalArray* profielen, const ProfielKeuzeRecord* p, int pakket,
                        int berType, int soort, const STR_PRFDBS_ZOEKFILTER* filter, int16_t norm, int zoekNiet) {
    if (!a || !p) return -1;
    const KRPRF_TYPE t = static_cast<KRPRF_TYPE>(p->Soort);
    const int gevraagd = Soort1(soort);
    MateriaalKeuzeRecord* r = Regels(a);
    const int n = r ? a->count : 0;
    // zoekNiet skips the current entry and the search by kind, but the name comparison further
    // down can still return an existing entry.
    if (!zoekNiet) {
        const int huidig = p->MatNr - 1;
        // A MatNr of 0 gives -1 here and falls through to the search.
        if (huidig >= 0 && huidig < n) {
            const int k = r[huidig].MatSoort;
            // A request for kind 2 is also content with a current entry of kind 7 to 11; the
            // search below is stricter and wants the same kind.
            if ((soort == 2 && (k == 2 || (k >= 7 && k <= 11))) || gevraagd == k) return huidig;
        }
        bool heeftBeton = false;
        const bool balk = KRPRF_IsBalkProfiel(t);
        // Kinds 7 to 10 match only for a beam profile in a list that also holds kind 2, so the
        // list is scanned for that beforehand.
        for (int i = 0; balk && i < n; ++i) heeftBeton = heeftBeton || r[i].MatSoort == 2;
        for (int i = 0; i < n; ++i) {
            if (p->Soort == 0) return 0;
            const int k = r[i].MatSoort;
            if (KRPRF_IsDamwandProfiel(t)) {
                // Sheet piles match on the default grade's name alone; the continue keeps other
                // grades from matching by kind.
                if (DamwandStandaardKwaliteit(t, r, i) >= 0) return i;
                continue;
            }
            bool past;
            if (k == 1 || k == 5 || k == 6) past = k == gevraagd && ZelfdeMethode(p, r[i]);
            else if (k == 3) past = k == gevraagd && balk;
            else if (k >= 7 && k <= 10) past = k == gevraagd && heeftBeton && balk;
            else past = k == gevraagd;
            if (past) return i;
        }
    }
    if (StdMateriaal_NormBruikbaar() && StdMateriaal_BestandBestaat() && gevraagd != 0) {
        int16_t type = static_cast<int16_t>(gevraagd), sub = 0;
        if (KRPRF_IsStaalBetonProfiel(t) || std::strstr(p->Naam, "CC-B") || std::strstr(p->Naam, "CC-K")) {
            // The requested kind must move to the subtype before type is overwritten, or it would
            // be lost.
            sub = type;
            type = MAT_STAALBETON;
        }
        char naam[16] = {0};
        if (t == PRF_DELTABEAM) std::snprintf(naam, sizeof naam, "S%.0f", 355.0);  // the default steel of the Deltabeam
        else StdMateriaal_Lees(type, sub, naam);
        if (naam[0]) {
            // An entry with exactly this name is reused, which avoids a duplicate.
            for (int i = 0; i < n; ++i)
                if (std::strcmp(r[i].Naam, naam) == 0) return i;
            for (int i = 0;; ++i) {
                const MatKwaliteit* k = MatCache_GetIndex(norm, i, filter);
                if (!k) break;
                if (k->eMatSoort == gevraagd && std::strcmp(k->szNaam, naam) == 0)
                    return MatLijst_VoegToe(a, profielen, k, pakket, berType, filter, norm);
            }
        }
    }
    // Reached when there is no usable standard name, or when the database lacks that name in the
    // requested kind.
    for (int i = 0;; ++i) {
        const MatKwaliteit* k = MatCache_GetIndex(norm, i, filter);
        if (!k) break;
        if (k->eMatSoort == gevraagd && k->bStandaard == 1)
            return MatLijst_VoegToe(a, profielen, k, pakket, berType, filter, norm);
    }
    // Last resort: an entry with little more than its kind, so that the profile still gets a
    // material.
    MatKwaliteit leeg{};
    leeg.eMatSoort = static_cast<uint16_t>(gevraagd);
    if (gevraagd == MAT_STIJF) {
        leeg.fEMechanica = leeg.fE2 = 1000.0f;
        std::snprintf(leeg.szNaam, sizeof leeg.szNaam, "%.15s", p->Naam);
    }
    return MatLijst_VoegToe(a, profielen, &leeg, pakket, berType, filter, norm);
}

int MatLijst_MateriaalVoorProfiel(KrGlobalArray* a, KrGlobalArray* profielen, const ProfielKeuzeRecord* p,
                                  int pakket, int berType, int huidig, const STR_PRFDBS_ZOEKFILTER* filter,
                                  int16_t norm) {
    if (!a || !p) return -1;
    const MateriaalKeuzeRecord* r = Regels(a);
    // Only an answer of 1 from Behoud keeps the entry; -1, no rule, leads to a new search just as
    // 0 does.
    if (r && huidig >= 0 && huidig < a->count && (p->Soort == 0 || Behoud(p, r[huidig]) == 1)) return huidig;
    STRUCTPROFIEL prof{};
    STRUCTPROFIELTYPE type{};
    int soort = 0;
    // Both calls must answer 0 for the type data to count. Otherwise, or when the type holds no
    // kind, soort stays 0 and the profile kind decides.
    if (KRPRF_GetProfielData(p->Naam, &prof) == 0 && KRPRF_GetProfielTypeData(&prof, &type) == 0)
        soort = type.m_e2MatSoort;
    if (soort == 0) soort = MatSoortVanProfielType(static_cast<KRPRF_TYPE>(p->Soort), berType);
    return MatLijst_ZoekOfMaak(a, profielen, p, pakket, berType, soort, filter, norm, 0);
}
