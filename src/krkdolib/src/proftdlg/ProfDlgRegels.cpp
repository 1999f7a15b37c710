/*
 * Decides, from an entry's kind, shape code and material, what the profile dialog offers for it,
 * and writes the outcome into the entry, a combo box or the state behind ProfDlg_Toestand.
 * Material choice runs in two steps: a bit mask with one bit per material kind is worked out
 * first, then VulLijst filters the material list with it. Starting values and follow flags both
 * ask ProfDlg_MaatBestaat which part dimensions a shape has. The package family, option bits and
 * lists are read from the dialog state at each call, so they must be filled in beforehand.
 */
#include "ProfDlgRegels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "ProfDlgToestand.h"
#include "VormTypes.h"
#include "plat_krprf.h"

// B1, H1, B2, H2 per shape code 0 to 27.
const char kProfDlgVormMasker[113] =
    "NNNN"                                              // 0
    "JJNN" "JJNN" "JJNN" "JJNN"                         // 1 to 4
    "JJJJ" "JJJJ" "JJJJ" "JJJJ" "JJJJ" "JJJJ"           // 5 to 10
    "JJNN" "JJNN" "JJNN" "JJNN"                         // 11 to 14
    "JJJJ" "JJJJ" "JJJJ" "JJJJ" "JJJJ" "JJJJ" "JJJJ"    // 15 to 21
    "JJJN" "JJJN" "JJJN"                                // 22 to 24
    "JJJJ"                                              // 25
    "NNNN" "NNNN";                                      // 26, 27

namespace {

// This differs from 0xFFFFFFFF, so the list filling still treats it as a given mask and keeps the
// production-method test on.
constexpr uint32_t kAllesBehalve17 = ~(1u << 17);

// A kind outside 0 to 31 gives an empty mask instead of an undefined shift, so such a material is
// not listed.
uint32_t Bit(int t) { return t >= 0 && t < 32 ? 1u << t : 0u; }

bool IsBalk(int soort) { return KRPRF_IsBalkProfiel(static_cast<KRPRF_TYPE>(soort)); }

// The combo is emptied before the list is checked, so a missing list leaves an empty combo rather
// than the old items.
void VulLijst(HWND combo, const KrGlobalArray* materialen, uint32_t mask, int prodMethode, bool maskerGegeven) {
    if (!combo) return;
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    if (!materialen || !materialen->data) return;
    const int familie = ProfDlg_Toestand().pakketFamilie;
    auto* m = static_cast<const MateriaalKeuzeRecord*>(materialen->data);
    for (int i = 0; i < materialen->count; ++i) {
        const int soort = m[i].MatSoort;
        if (!(mask & Bit(soort))) continue;
        const bool staal = familie == 6 && maskerGegeven && (soort == 1 || soort == 5 || soort == 6 || soort == 13);
        // Kind 13 passes without a method test; for kinds 1, 5 and 6 the method is derived from
        // the material name and must match.
        if (prodMethode != -1 && staal && soort != 13) {
            // The name may fill its field without a closing zero, so it is copied into a buffer
            // one byte longer.
            char naam[sizeof m[i].Naam + 1] = {0};
            std::memcpy(naam, m[i].Naam, sizeof m[i].Naam);
            if (GetWarmOfKoudUitMateriaalNaam(naam) != prodMethode) continue;
        }
        char tekst[64];
        std::snprintf(tekst, sizeof tekst, "%d:%.*s", i + 1, static_cast<int>(sizeof m[i].Naam), m[i].Naam);
        tekst[29] = '\0';  // at most 29 characters
        // The index returned by the combo is used for the item data, because a sorted combo may
        // insert the text elsewhere than at the end. The stored number stays the list position
        // plus one, also when materials before it were skipped.
        const LRESULT item = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(tekst));
        SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(item), static_cast<LPARAM>(i + 1));
    }
}

}  // namespace

bool ProfDlg_MaatBestaat(int vormType, int k) {
    if (vormType < 0 || vormType > 27 || k < 0 || k > 3) return false;
    // Four letters per shape: shape 22 with k = 3 reads position 91, the last letter of "JJJN", so
    // H2 does not exist there.
    return kProfDlgVormMasker[vormType * 4 + k] == 'J';
}

uint32_t ProfDlg_ToegestaneMateriaalSoorten(ProfielKeuzeRecord* entry, const KrGlobalArray* materialen) {
    if (!entry) return 1;
    const ProfDlgToestand& dlg = ProfDlg_Toestand();
    const int t = ProfDlg_MateriaalSoort(entry, materialen);
    uint32_t mask = 1;
    // Kinds above 100 are settled here. 0x23 allows material kinds 0, 1 and 5, and 0x41 allows
    // kinds 0 and 6.
    if (entry->Soort > 100) {
        const auto k = static_cast<KRPRF_TYPE>(entry->Soort);
        if (KRPRF_IsDamwandProfiel(k)) return 0x23;
        if (KRPRF_IsDakPlaatProfiel(k)) return 0x41;
        return kAllesBehalve17;
    }
    if (entry->Soort == 0) {
        STRUCTPROFIEL profiel;
        if (KRPRF_GetProfielData(entry->Naam, &profiel) == 0) {
            STRUCTPROFIELTYPE type{};
            KRPRF_GetProfielTypeData(&profiel, &type);
            // The kind found is stored in the entry itself, so the caller's record changes and a
            // later call skips the lookup if the kind is no longer 0.
            entry->Soort = static_cast<uint16_t>(KRPRF_GetMatEigenProfielType(0, static_cast<KRMAT_TYPE>(t), &type));
        }
    }
    const int k = entry->Soort;
    if (k == 1 || k == 2 || k == 13) {
        if (materialen) {
            // Current material 3 gives bits 2, 3 and 7 to 11, or 0xF8C. Current material 2 starts
            // as 0xC and becomes 0xF8C in package family 2, but 0x80C in the other families.
            mask = Bit(t);
            if (t == 2) mask |= Bit(3);
            if (t == 3) mask |= Bit(2) | Bit(7) | Bit(8) | Bit(9) | Bit(10) | Bit(11);
        } else {
            // Without a list the mask starts with kinds 0, 1, 2, 4 and 7 to 11; kind 3 joins when
            // option bit 0x10 is clear or the shape code is 0.
            mask = 0xF97;
            if (!(dlg.opties & 0x10)) mask |= Bit(3);
            if (entry->VormType == 0) mask |= Bit(3);
        }
        if (dlg.pakketFamilie == 2) {
            if (t == 2 || (t >= 7 && t <= 11)) mask |= Bit(2) | Bit(7) | Bit(8) | Bit(9) | Bit(10) | Bit(11);
        } else if (t == 2 || t == 11) {
            mask |= Bit(2) | Bit(11);
        }
        return mask;
    }
    if (k >= 46 && k <= 49) return 0x3;
    if (k == 91) return 0x9;
    if (k >= 97 && k <= 99) return 0x5;
    // A kind above 100 can reach this point only through the database lookup above, since the
    // earlier branch has already returned for the others.
    if (k == 151) return 0x40;
    if (k == 16 || k == 42 || k == 43 || k < 1 || (k >= 53 && k <= 89) || (k >= 92 && k <= 96) ||
        (k >= 100 && k <= 150) || k > 151)
        return kAllesBehalve17;
    // The remaining kinds keep their present material kind, with kind 0 beside it.
    return mask | Bit(t);
}

void ProfDlg_VulMateriaalLijst(HWND combo, uint32_t mask, int prodMethode) {
    VulLijst(combo, ProfDlg_Toestand().materialen, mask, prodMethode, mask != 0xFFFFFFFFu);
}

void ProfDlg_VulMateriaalLijstVoorProfiel(HWND combo, ProfielKeuzeRecord* entry, const KrGlobalArray* materialen) {
    const uint32_t mask = ProfDlg_ToegestaneMateriaalSoorten(entry, materialen);
    int32_t gewalst = 0, methode = 0;
    KRPRF_GetDefaultProdMethode(entry ? entry->Naam : "", &gewalst, &methode);
    VulLijst(combo, materialen, mask, methode, mask != 0xFFFFFFFFu);
}

int ProfDlg_BepaalRichting(const ProfielKeuzeRecord* entry) {
    if (!entry) return 0;
    if (IsBalk(entry->Soort) || entry->Soort == 15) {
        // An Iz of practically zero counts as not filled in, and the outer dimensions decide
        // instead. The margin of 0.1 percent keeps a square at direction 0: width 0.6 against
        // height 0.4 gives 1, equal sides give 0.
        if (entry->Iz < 1e-10) return entry->Breedte > 1.001 * entry->Hoogte ? 1 : 0;
        return entry->Iz > 1.001 * entry->Iy ? 1 : 0;
    }
    return KRPRF_BepaalProfielRichtingUitProfielnaam(entry->Naam);
}

void ProfDlg_BepaalRichtingKeuzes(int soort) {
    const auto k = static_cast<KRPRF_TYPE>(soort);
    const bool I = KRPRF_IsProfKenmerk_I_Vormig(k) != 0, U = KRPRF_IsProfKenmerk_U_Vormig(k) != 0;
    const bool T = KRPRF_IsProfKenmerk_T_Vormig(k) != 0, L = KRPRF_IsProfKenmerk_L_Vormig(k) != 0;
    const bool DS = KRPRF_IsProfKenmerk_DubbelSymmetrisch(k) != 0;
    bool* knop = ProfDlg_Toestand().richtingKnop;
    knop[0] = !IsBalk(soort) && soort != 11 && soort != 14 && soort != 15;
    // Kind 9 has this button whatever its features are; for the other kinds a T shape rules it
    // out.
    knop[1] = soort == 9 || (((I && DS) || soort == 10 || KRPRF_IsKokerProfiel(k) || U) && !T);
    knop[2] = T || U || L;
    knop[3] = soort == 9 || U || L;
}

void ProfDlg_BepaalVolgVlaggen() {
    ProfDlgToestand& dlg = ProfDlg_Toestand();
    const ProfielKeuzeRecord& e = dlg.werk;
    // Both flags are cleared first, so a kind that is no beam leaves none standing from the
    // previous entry.
    dlg.b2VolgtB1 = dlg.h2VolgtH1 = false;
    if (!IsBalk(e.Soort)) return;
    dlg.b2VolgtB1 = std::fabs(e.Maten[0] - e.Maten[2]) < 1e-4 && ProfDlg_MaatBestaat(e.VormType, 2);
    dlg.h2VolgtH1 = std::fabs(e.Maten[1] - e.Maten[3]) < 1e-4 && ProfDlg_MaatBestaat(e.VormType, 3);
    if (e.VormType == 23 || e.VormType == 24) dlg.b2VolgtB1 = false;
}

void ProfDlg_VulStartwaarden(HWND page, ProfielKeuzeRecord* entry, int groep) {
    if (!entry) return;
    ProfDlgToestand& dlg = ProfDlg_Toestand();
    // Shape and reference are saved here because the copy below overwrites the whole entry.
    const int16_t vorm = entry->VormType;
    const int32_t referentie = entry->ReferentieIndex;
    auto vulPagina = [&] {
        if (dlg.diensten.VulPagina) dlg.diensten.VulPagina(page);
    };
    const KrGlobalArray* lijst = dlg.profielen;
    if (lijst && lijst->data) {
        auto* p = static_cast<const ProfielKeuzeRecord*>(lijst->data);
        const int laatste = std::min(lijst->current, lijst->count) - 1;
        // The first pass wants the same kind and shape, the second the same kind alone. Both
        // search from the highest index down and skip the entry itself, which may be part of the
        // list.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = laatste; i >= 0; --i) {
                if (&p[i] == entry || p[i].Soort != entry->Soort || (pass == 0 && p[i].VormType != vorm)) continue;
                std::memmove(entry, &p[i], sizeof *entry);
                entry->ReferentieIndex = referentie;
                if (pass == 1) entry->VormType = vorm;
                vulPagina();
                return;
            }
        }
    }
    if (groep == 3) {
        entry->Breedte = 0.075;
        entry->Hoogte = 0.25;
    } else if (groep == 1) {
        entry->Breedte = entry->Hoogte = 0.05;
    } else {
        entry->Breedte = 0.3;
        entry->Hoogte = 0.4;
    }
    for (int k = 0; k < 4; ++k)
        if (ProfDlg_MaatBestaat(vorm, k)) entry->Maten[k] = groep == 1 ? 0.015 : 0.05;
    // Shape 26 has one size, so the height follows the width: outside groups 1 and 3 that is 0.3
    // by 0.3 instead of 0.3 by 0.4.
    if (vorm == 26) {
        entry->Hoogte = entry->Breedte;
        entry->ElemType = dlg.pakketFamilie == 1 ? 2 : 4;
    } else {
        entry->ElemType = 2;
    }
    vulPagina();
}

void ProfDlg_ElemTypeUitMateriaal(ProfielKeuzeRecord* entry) {
    if (!entry) return;
    const int soort = ProfDlg_MateriaalSoort(entry, ProfDlg_Toestand().materialen);
    switch (soort) {
        case 0:
            entry->ElemType = 0;
            std::memset(entry->Omschrijving, 0, sizeof entry->Omschrijving);
            break;
        case 1: case 3: case 5: case 6: case 16:
            entry->ElemType = 1;
            std::memset(entry->Omschrijving, 0, sizeof entry->Omschrijving);
            break;
        case 2: case 11:
            // Element types 2 to 6 are kept as chosen; another value becomes 2 when one of the
            // option bits in 0xE1 is set, else 0.
            if (entry->ElemType < 2 || entry->ElemType > 6) entry->ElemType = (ProfDlg_Toestand().opties & 0xE1) ? 2 : 0;
            break;
        case 7: case 8: case 9: case 10:
            if (entry->ElemType != 4 && entry->ElemType != 5) entry->ElemType = 5;
            break;
        default:
            entry->ElemType = 0;
            break;
    }
}

int ProfDlg_ElemTypeVoorModus(int elemType, int pakketFamilie) {
    if ((pakketFamilie == 1 || pakketFamilie == 4) && elemType == 4) return 6;
    return elemType;
}

bool ProfRec_IsBetonElement(const ProfielKeuzeRecord* entry, const KrGlobalArray* materialen) {
    if (!entry) return false;
    const int soort = ProfDlg_MateriaalSoort(entry, materialen);
    if (soort != 2 && soort != 11) return false;
    // Kinds 97 to 99 count whatever their element type is; other kinds need a type from 2 to 6.
    return entry->Soort == 97 || entry->Soort == 98 || entry->Soort == 99 || (entry->ElemType >= 2 && entry->ElemType <= 6);
}

int32_t ProfDlg_StandaardKlasseCode(int16_t betonNorm) { return betonNorm == 1 ? 4 : 12; }
