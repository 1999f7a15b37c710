#include "vrbfile_boutplaatgegevens.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "QnFile.h"
#include "StlStatisch.h"
#include "QnWinServices.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "vrbbout.h"
#include "vrbconfiguraties.h"
#include "vrbinstellingen.h"
#include "vrblas.h"
#include "vrbstatus.h"
#include "vrbstruct.h"


namespace {

constexpr int kWaarden = 20;

const char* SectieVanSoort(int32_t soort) {
    switch (soort) {
        // Preloaded, fitted and injection bolts have the head, nut and areas of a normal bolt; the
        // hole and the checks of their kind follow from the kind.
        case VRB_BOUT_NORMAAL:
        case VRB_BOUT_VOORGESPANNEN:
        case VRB_BOUT_PAS:
        case VRB_BOUT_INJECTIE: return KRVRB_BtpSectieNamen[4];
        case VRB_BOUT_ANKER: return KRVRB_BtpSectieNamen[6];
        case VRB_BOUT_FLOWDRILL: return KRVRB_BtpSectieNamen[15];
        case VRB_BOUT_BLIND: return KRVRB_BtpSectieNamen[16];
        default: return nullptr;
    }
}

// Position 5 rounded; a value that is no usable thread kind reads as 0.
int32_t Draadsoort(float v) {
    if (!std::isfinite(v) || v < -1e6f || v > 1e6f) return 0;  // no integer overflow from a damaged file
    return static_cast<int32_t>(v + 0.5f);
}

void Lees(const char* pad, const char* sectie, const char* sleutel, float* waarden, int n) {
    int gelezen = 0;
    QN_SettingPrivRlArr(0, sectie, sleutel, 0.0f, waarden, n, &gelezen, pad);
}

// A preloaded bolt is one of the preloadable sizes the data file lists.
bool IsVoorspanbout(const char* pad, const char* sleutel) {
    char buf[64] = {};
    QN_SettingPrivStr(0, KRVRB_BtpSectieNamen[5], sleutel, "", buf, sizeof buf, pad);
    return buf[0] != '\0';
}

void LaadBoutGegevens(const char* pad, const STR_STANDAARD_INSTELLINGEN* std, const STR_ONTWERPGEGEVENS* ontwerp,
                      STR_VERBINDING* vrb, int32_t zijde, int32_t plek) {
    STR_BOUTEN_PLAAT& btp = vrb->inv.btp[plek][zijde - 2];
    STR_BOUT_GEGEVENS& btg = vrb->inv.btg[plek][zijde - 2];
    if (!(btp.db >= 1.0f)) return;  // no bolts (a NaN diameter is none either)

    int16_t norm = KRLIB_GetNormStaal();
    if (norm <= 1) KRLIB_SetNormStaal(2);

    float w[kWaarden] = {};
    bool bestaat = pad && *pad && QN_FileExists(pad);
    if (!bestaat) MessageResText(GetFocus(), KRLIB_GetTxtLib(), "VRB_BESTAND_NIET_OPEN", MB_ICONWARNING, pad ? pad : "");

    int32_t soort = btp.BoutSoort;
    if (soort < 0 || soort > 7) TT_WarningMessage("FALSE", "vrbfile_boutplaatgegevens", __LINE__, "Unknown bolt type");
    const char* sectie = SectieVanSoort(soort);
    char sleutel[64];
    std::snprintf(sleutel, sizeof sleutel, "M%.0f", btp.db + 0.01f);
    // A preloaded bolt of a size the data file does not list as preloadable has no data.
    if (bestaat && sectie && (soort != VRB_BOUT_VOORGESPANNEN || IsVoorspanbout(pad, sleutel)))
        Lees(pad, sectie, sleutel, w, kWaarden);
    if (w[0] < 0.01f || !std::isfinite(w[0]))
        for (float& x : w) x = 0.0f;

    if (std::fabs(btg.DBNom - btp.db) > 0.01f || btp.GeroldOfGesneden == 0) btp.GeroldOfGesneden = Draadsoort(w[5]);
    btg.DBNom = btp.db;
    btg.A_b = w[0];
    btg.A_b_s = w[1];
    btg.TKop = w[2];
    btg.DKopIn = w[3];
    btg.TMoer = w[4];
    btg.DGNom = w[6];

    if (soort == VRB_BOUT_FLOWDRILL) {
        btg.Pv = w[7];
        float t[5] = {};
        if (bestaat) {
            Lees(pad, kVrbBtpFlowdrillExtra, "Plaatdikte", t, 5);
            std::memcpy(btg.Plaatdikte, t, sizeof t);
            static constexpr const char* kSleutels[4] = {"M%.0f_Ppn_S275", "M%.0f_Ppsi_S275", "M%.0f_Ppn_S355",
                                                         "M%.0f_Ppsi_S355"};
            float* doel[4] = {btg.Ppn[0], btg.Ppsi[0], btg.Ppn[1], btg.Ppsi[1]};
            for (int k = 0; k < 4; ++k) {
                std::snprintf(sleutel, sizeof sleutel, kSleutels[k], btp.db + 0.01f);
                Lees(pad, kVrbBtpFlowdrillExtra, sleutel, doel[k], 5);
            }
        } else {
            std::memset(btg.Plaatdikte, 0, sizeof btg.Plaatdikte);
            std::memset(btg.Ppn, 0, sizeof btg.Ppn);
            std::memset(btg.Ppsi, 0, sizeof btg.Ppsi);
        }
    } else if (soort == VRB_BOUT_BLIND) {
        btg.Pv = w[7];
        btg.Plaatdikte[0] = 0.0f;
        btg.Ppn[0][0] = w[8];
        btg.Ppsi[0][0] = w[9];
    }

    if (btg.DBNom > btg.DGNom) {
        float speling = 2.0f;
        if (soort == VRB_BOUT_PAS) speling = 1.0f;
        else if (soort == VRB_BOUT_BLIND) speling = 8.0f;
        else if (soort == 0 || soort < 0 || soort > 7)
            TT_WarningMessage("FALSE", "vrbfile_boutplaatgegevens", __LINE__, "Unknown bolt type");
        btg.DGNom = btg.DBNom + speling;
    }
    // A fitted bolt stands in its own hole, as wide as its shank (d + 1, EN 1090-2), and is sheared
    // through the shank (EN 1993-1-8 3.6.1).
    if (soort == VRB_BOUT_PAS && btg.DBNom > 0.0f) {
        btg.DGNom = btg.DBNom + 1.0f;
        btp.PlaatsAfschuifvlak = 2;
    }
    // Across corners the least width of the product standards (positions 12 head, 13 nut), not the
    // sharp hexagon 2s/sqrt3; a file without them takes the width across flats (d_m on the safe side).
    btg.DMoerIn = btg.DKopIn;
    btg.DKopOm = w[12] >= btg.DKopIn ? w[12] : btg.DKopIn;
    btg.DMoerOm = w[13] >= btg.DMoerIn ? w[13] : btg.DMoerIn;
    // Without design settings the factor takes its default.
    float faktor = ontwerp ? ontwerp->Sleutelruimte_Faktor : 1.2f;
    // The spanner turns about the sharp hexagon 2s/sqrt3, the most a head or nut can reach.
    const float scherp = std::fmax(btg.DKopIn, btg.DMoerIn) / std::cos(30.0f * 3.14159265358979f / 180.0f);
    btg.SleutelRuimte = scherp * faktor;
    btg.DOnderleg = 0.0f;
    btg.TOnderleg = 0.0f;
    if (btp.PlaatsAfschuifvlak == 0) btp.PlaatsAfschuifvlak = 1;

    float gebout = 0, geklonken = 0, pen = 0, gelast = 0;
    KRVRB_BepGammaModel(&gebout, &geklonken, &pen, &gelast);
    btg.GammaModel = KRVRB_IsTypeOfVerbinding(vrb, 2, 2) ? gelast : gebout;

    switch (vrb->inv.pa[zijde - 1].Methode) {
        case 0: case 2: break;
        case 5: btp.KeuzeKrachtsRichting = plek == 1 ? 2 : 0; break;
        case 1: case 3: case 6: case 7: btp.KeuzeKrachtsRichting = 0; break;
        default: TT_WarningMessage("FALSE", "vrbfile_boutplaatgegevens", __LINE__, "Unknown connection method"); break;
    }
    if (btp.BoutKwal < 0.1f && std) btp.BoutKwal = std->BoutKwaliteit;
    int32_t ok = 0;
    KRVRB_BepBoutklasseGegevens(btp.BoutKwal, &btg.F_y_b_d, &btg.F_t_b_d, &ok);
    if (!ok) KRVRB_SetStatus(vrb, 299, 20, zijde, 0, 0, 0, 6, 5, 44307, btp.BoutKwal, -1e15f, 1e15f);
    KRLIB_SetNormStaal(norm);
}

}  // namespace

KR_CAPI void KRVRB_Load_BoutGegevens(const char* pad, const STR_STANDAARD_INSTELLINGEN* std,
                                     const STR_ONTWERPGEGEVENS* ontwerp, STR_VERBINDING* vrb, int32_t zijde,
                                     int32_t plek) {
    KrGuardVoid([&] {
        if (!vrb || (zijde != 2 && zijde != 3) || (plek != 0 && plek != 1)) return;
        int16_t norm = KRLIB_GetNormStaal();
        try {
            LaadBoutGegevens(pad, std, ontwerp, vrb, zijde, plek);
        } catch (...) {
            KRLIB_SetNormStaal(norm);
            throw;
        }
    });
}
