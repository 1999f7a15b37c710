/*
 * Designs a connection step by step and supplies rules that the part designers share.
 * KRVRB_Ontwerp_Verbinding hands over to OntwerpVerbinding, which checks the input and then
 * dimensions the parts in a single connection record; later steps read what earlier ones wrote
 * there, so the order of the calls matters. The design type is not only read: consoles that the
 * connection type rules out are cleared in it as well. Apart from this sequence, the data-file
 * look-up turns a requested size into a listed one, and the initialisers empty the part records.
 */
#include "VrbOntwerp.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CQnRct.h"
#include "QnWinServices.h"
#include "StlProfMat.h"
#include "StlStatisch.h"
#include "VrbAanpassen.h"
#include "VrbOntwerp_intern.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "plat_win32_profile.h"
#include "vrballoc.h"
#include "vrbbout.h"
#include "vrbcheck.h"
#include "vrbconfiguraties.h"
#include "vrbinit.h"
#include "vrblas.h"

using namespace vrbontwerp;

namespace vrbontwerp {

void Kwaliteit(const STR_VERBINDING* vrb, float t, float* kwal, float* reken) {
    *kwal = vrb->inv.alg.fyd;
    *reken = KRSTL_Bep_fyd_afh_van_t(*kwal, t > 0.1f ? t : 0.1f, 0);
}

}  // namespace vrbontwerp

namespace {

// The display name of a data-file section for the messages.
std::string SectieNaam(int32_t sectie) {
    CQnRct namen("TXT_VRB_DATA_SOURCE", QnRct_DefaultOptions());
    CString t = namen.GetTekstChecked(sectie, 0, namen.GetAantal() - 1);
    return std::string(t.GetString());
}

// Step 2: the fastening methods of the design type on the present beams.
void Vrb_ZetVerbindingsMethoden(STR_VERBINDING* vrb, const STR_ONTWERPTYPE* type) {
    // The beams sit at a - 1 in pa, because index 0 is not a beam, but at a - 2 in the design
    // type. An absent beam gets -1, which matches no case in the later switches, so a method from
    // an earlier design does not linger.
    for (int32_t a = 2; a <= 3; ++a) {
        STR_PROFIEL_ALG& pa = vrb->inv.pa[a - 1];
        if (pa.Keuze == 1) {
            pa.Methode = type->VerbindingsMethode[a - 2];
            KRVRB_InitBoutPlekData(vrb, a, pa.Methode);
        } else {
            pa.Methode = -1;
        }
    }
    KRVRB_Init_StaafEnDrsnGeg(vrb, VRB_SIZE_VERBINDING);
}

// Step 5: the symmetry flag stays only when both sides are asked for alike.
void Vrb_ControleerSymmetrie(STR_VERBINDING* vrb, const STR_ONTWERPTYPE* t) {
    // Can clear the flag but never set it, and stops at once when the flag is not 1. Both beams
    // must have the same method and the same Keuze before the other requests are compared.
    STR_ALGEMEEN& alg = vrb->inv.alg;
    if (alg.Symmetrisch != 1 || !KRVRB_IsTypeOfVerbinding(vrb, 6, 2)) return;
    bool gelijk = t->VerbindingsMethode[0] == t->VerbindingsMethode[1] && vrb->inv.pa[1].Keuze == vrb->inv.pa[2].Keuze;
    // Compares the beam stiffeners and, for top and bottom, the console choice, angle and height
    // ratio. Ratios up to 0.1 apart count as equal: 1.00 against 1.05 keeps the symmetry, 1.00
    // against 1.20 ends it.
    auto gelast = [&] {
        if (t->LiggerSchot[0] != t->LiggerSchot[1]) return false;
        for (int p = 0; p < 2; ++p)
            if (t->Konsole[p][0] != t->Konsole[p][1] || t->KonsoleHoek[p][0] != t->KonsoleHoek[p][1] ||
                std::fabs(t->KonsoleHoogteVerh[p][0] - t->KonsoleHoogteVerh[p][1]) > 0.1f)
                return false;
        return true;
    };
    if (gelijk) {
        switch (t->VerbindingsMethode[0]) {
            case 1: gelijk = t->Kopplaat[0] == t->Kopplaat[1] && gelast(); break;
            case 2: gelijk = gelast(); break;
            case 5: case 6: case 7:
                if (vrb->inv.pg[0].rich == 1 || vrb->inv.pg[0].rich == 3) gelijk = t->FlensPlaat[0] == t->FlensPlaat[1];
                break;
            default: break;
        }
    }
    if (!gelijk) alg.Symmetrisch = 0;
}

// Step 6: no top console where the column runs through, none at all on a base plate.
void Vrb_WisOnnodigeConsoles(STR_VERBINDING* vrb, STR_ONTWERPTYPE* t) {
    // Clears the record and the request together. The end-plate design called later receives its
    // console choices from t, so a request left standing would make it count on a console that is
    // gone. The caller's design type is changed by this.
    const int32_t type = vrb->inv.alg.VerbType;
    for (int s = 0; s < 2; ++s) {
        if (vrb->inv.alg.DoorgaandProfiel == 1 || type == 2 || type == 3 || type == 5) {
            KRVRB_Init_Console(&vrb->inv.kon[0][s]);
            t->Konsole[0][s] = 0;
        }
        if (type == 1) {
            for (int p = 0; p < 2; ++p) {
                KRVRB_Init_Console(&vrb->inv.kon[p][s]);
                t->Konsole[p][s] = 0;
            }
        }
    }
}

// Step 7: the fastener of every present beam side.
void Vrb_OntwerpVerbindingsmiddelen(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o,
                                STR_ONTWERPTYPE* t, STR_STANDAARD_INSTELLINGEN* std, const char* bestand) {
    for (int32_t a = 2; a <= 3; ++a) {
        if (!Aanwezig(vrb, a)) continue;
        const int s = a - 2;
        // Cleared before the method is looked at, so a side that had web angles earlier and now
        // gets another method keeps no angle data.
        KRVRB_Init_Hoekstaal(&vrb->inv.hk_lf[s]);
        switch (Methode(vrb, a)) {
            case 1: case 3:
                KRVRB_Ontwerp_Kopplaat(venster, vrb, o, t, a, t->Kopplaat[s], t->Konsole[0][s], t->Konsole[1][s], 1,
                                       bestand, std);
                break;
            case 2: KRVRB_Ontwerp_Lassen_Gelaste_Verbinding(venster, vrb, o, a); break;
            case 5: KRVRB_Ontwerp_Hoekstaal(venster, vrb, o, std, a, bestand); break;
            case 6: KRVRB_Ontwerp_Eindplaat(venster, vrb, a, 5, bestand); break;
            case 7: KRVRB_Ontwerp_Lijfplaat(venster, vrb, a, 7, bestand); break;
            default: OnbekendeMethode(); break;
        }
    }
}

// A number other than 0 comes from one of the two checks. When the second one fails, the methods
// have already been written to the record. A connection outside group 1 answers 0 with its methods
// set but nothing dimensioned.
int32_t OntwerpVerbinding(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* o, STR_ONTWERPTYPE* t,
                          STR_STANDAARD_INSTELLINGEN* std, const char* bestand, int32_t gereserveerd) {
    int32_t fout = 0;
    KRVRB_CheckAlgemeneGegevens(vrb, &fout);
    if (fout != 0) return fout;
    Vrb_ZetVerbindingsMethoden(vrb, t);
    KRVRB_CheckProfielAlgemeen(vrb, std, 1, &fout);
    if (fout != 0) return fout;
    if (KRVRB_GetVerbGroep(vrb->inv.alg.VerbType) != 1) return 0;
    Vrb_ControleerSymmetrie(vrb, t);
    Vrb_WisOnnodigeConsoles(vrb, t);
    Vrb_OntwerpVerbindingsmiddelen(venster, vrb, o, t, std, bestand);
    KRVRB_Handle_Ontwerp_Flensplaten(venster, vrb, o, t, bestand);
    if (KRVRB_IsVrbBoutEnkel(vrb, 2)) Vrb_MaakPlaatRandenGelijk(venster, vrb);
    int32_t gebout = 0, gelast = 0, dwars = 0;
    KRVRB_BepaalVerbMethodeOfHybride(vrb, 5, &gebout, &gelast, &dwars);
    const int32_t type = vrb->inv.alg.VerbType;
    if (type == 2 || type == 5)
        Vrb_OntwerpKolomKop(venster, vrb, o, 1, dwars ? 0 : 1, t->AfdekPlaat, t->KolomAfschuinen, bestand);
    Vrb_OntwerpConsoles(venster, vrb, o, t, bestand);
    Vrb_OntwerpKolomSchotten(venster, vrb, o, t, dwars, bestand);
    Vrb_OntwerpOpdikplaten(venster, vrb, t, dwars, bestand);
    // Comes after the plates and consoles, because the rows are fitted to the plate's size and
    // level and kept clear of the consoles. Run earlier, it would lay out the pattern on sizes
    // from a previous design.
    KRVRB_Ontwerp_BoutPatroon(venster, vrb, o, t, std, bestand, gereserveerd);
    if (type == 1) KRVRB_Ontwerp_Poer(venster, vrb, std, bestand);
    Vrb_WisOnderlegplaten(vrb);
    Vrb_OntwerpLiggerSchotten(venster, vrb, o, t, bestand);
    return 0;
}

}  // namespace

KR_CAPI int32_t KRVRB_Ontwerp_Verbinding(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                                         STR_ONTWERPTYPE* type, STR_STANDAARD_INSTELLINGEN* std,
                                         const char* bestand, int32_t gereserveerd) {
    return KrGuard(0, [&] {
        if (!vrb || !ontwerp || !type) return 0;
        return OntwerpVerbinding(venster, vrb, ontwerp, type, std, bestand, gereserveerd);
    });
}

bool Vrb_LeesDataSectie(const char* bestand, const char* sectie, std::vector<std::string>* lijst) {
    if (!lijst) return false;
    lijst->clear();
    if (!bestand || !sectie) return false;
    std::vector<char> buffer(8192, '\0');
    // Windows returns the section as key=value strings, each closed by a null character, with one
    // more after the last. Text that does not fit the buffer is cut off, which limits the length
    // of a section.
    const DWORD n = GetPrivateProfileSectionA(sectie, buffer.data(), static_cast<DWORD>(buffer.size()), bestand);
    // Entries up to the empty one, never past what the call filled.
    size_t i = 0;
    while (i < n && i < buffer.size() && buffer[i] != '\0') {
        const size_t lengte = strnlen(buffer.data() + i, buffer.size() - i);
        lijst->emplace_back(buffer.data() + i, lengte);
        i += lengte + 1;
    }
    return !lijst->empty();
}

KR_CAPI void Vrb_ZoekWaardeInDataLijst(HWND venster, const char* bestand, int32_t sectie, float* waarde,
                                       int32_t mode, int32_t melden, int32_t* gevonden) {
    KrGuardVoid([&] {
        // This exit and the next leave gevonden untouched, so the caller must give it a value
        // beforehand.
        if (!waarde || !gevonden) return;
        // Section 16 belongs to the range, so that blind bolts are rounded to their list too.
        if (sectie < 1 || sectie >= KRVRB_BTP_AANTAL_SECTIES) return;
        std::vector<std::string> lijst;
        Vrb_LeesDataSectie(bestand, KRVRB_BtpSectieNamen[sectie], &lijst);
        const float vraag = *waarde;
        float eerste = 0, vorige = 0;
        int aantal = 0;
        for (const std::string& regel : lijst) {
            std::string sleutel = regel.substr(0, regel.find('='));
            if (!sleutel.empty() && (sleutel[0] == 'M' || sleutel[0] == 'B' || sleutel[0] == 'C')) sleutel.erase(0, 1);
            float g = 0;
            if (std::sscanf(sleutel.c_str(), "%f", &g) != 1) continue;
            if (aantal++ == 0) eerste = g;
            // The first value that is high enough ends the search, so the section must be listed
            // in ascending order. With 5, 8, 10, 12 and a request of 8.5, mode 1 gives 10, mode 0
            // gives 8 because 0.5 is less than 1.5, and mode -1 gives 5. Another mode keeps the
            // request but still counts as found.
            if (g >= vraag) {
                switch (mode) {
                    case 1: *waarde = g; break;
                    // The nearer of this value and the one below it; a tie keeps this value.
                    case 0: *waarde = aantal > 1 && std::fabs(g - vraag) > std::fabs(vraag - vorige) ? vorige : g; break;
                    case -1: *waarde = eerste; break;
                    default: break;
                }
                *gevonden = 1;
                return;
            }
            vorige = g;
        }
        // A section without values is reported; the request stays as it was.
        if (aantal == 0) {
            MessageResText(venster, KRLIB_GetTxtLib(), "TXT_VRB_MELDING_DATASECTIE_LEEG", MB_OK | MB_ICONEXCLAMATION,
                           SectieNaam(sectie).c_str(), bestand ? bestand : "");
            *gevonden = 0;
            return;
        }
        // A request above the list is always reported: the value taken is smaller than asked.
        (void)melden;
        MessageResText(venster, KRLIB_GetTxtLib(), "TXT_VRB_MELDING_WAARDE_BIJ_ONDERDEEL_NIET_BESCHIKBAAR",
                       MB_OK | MB_ICONEXCLAMATION, SectieNaam(sectie).c_str(), static_cast<double>(vraag),
                       static_cast<double>(vorige));
        // No listed value reached the request, so vorige is the last one: 14 on a list ending at
        // 12 becomes 12. The test fails for a request that is not a number, which then stays as it
        // was and counts as not found.
        if (vraag > vorige) {
            *waarde = vorige;
            *gevonden = 1;
        } else {
            *gevonden = 0;
        }
    });
}

KR_CAPI void Vrb_BepLasAfmeting(float factor, int32_t, float t, float, float* a) {
    KrGuardVoid([&] {
        if (!a) return;
        double keel = static_cast<double>(factor) * t;
        const double minimum = KRVRB_BepAbsMinLasAfmeting();
        if (keel <= minimum) keel = minimum;
        *a = Nabij(keel, 1.0);
    });
}

// The three variants mirror a beam in the three ways it is numbered: side 2 or 3, index 1 or 2 in
// arrays such as pa, and index 0 or 1 in the per-side arrays. They are not interchangeable, and
// other input is not checked.
KR_CAPI int32_t AndereZijde(int32_t zijde) { return 5 - zijde; }
KR_CAPI int32_t ipGetAndereZijde(int32_t i) { return 3 - i; }
KR_CAPI int32_t icGetAndereZijde(int32_t i) { return 1 - i; }

// Zeroes the record byte by byte and ignores a null pointer. This works only while the records are
// plain data: a member with its own constructor, such as a CString, would have its internals
// wiped.
#define INIT(naam, T)                            \
    KR_CAPI void naam(T* r) {                    \
        if (r) std::memset(static_cast<void*>(r), 0, sizeof *r); \
    }
INIT(KRVRB_Init_KolomSchot, STR_SCHOT)
INIT(KRVRB_Init_LiggerSchot, STR_SCHOT)
INIT(KRVRB_Init_Afdekplaat, STR_AFDEKPLAAT)
INIT(KRVRB_Init_Onderlegplaat, STR_ONDERLEGPLAAT)
INIT(KRVRB_Init_Console, STR_KONSOLE)
INIT(KRVRB_Init_Flensplaat, STR_FLENS_PLAAT)
INIT(KRVRB_Init_Kopplaat, STR_KOP_PLAAT)
INIT(KRVRB_Init_Eindplaat, STR_KOP_PLAAT)
INIT(KRVRB_Init_Lijfplaat, STR_KOP_PLAAT)
INIT(KRVRB_Init_Lassen_Gelaste_Verbinding, STR_KOP_PLAAT)
INIT(KRVRB_Init_Hoekstaal, STR_HOEKSTAAL)
INIT(KRVRB_Init_Poer, STR_POERGEGEVENS)
#undef INIT

KR_CAPI void KRVRB_Init_Opdikplaat(STR_OPDIKPLAAT* p) {
    if (!p) return;
    std::memset(static_cast<void*>(p), 0, sizeof *p);
    p->las.LasVormUitv = 1;
    p->las.LasVormReken = 1;
}
