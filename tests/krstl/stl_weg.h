// The whole road of a member check as a host runs it: defaults and allocation (stl_staaf.h),
// forces per section, the input check, the member check, the governing unity check.
#pragma once

#include <cstdio>
#include <functional>
#include <vector>

#include "STLTOETS.h"
#include "StlCapaciteit.h"
#include "StlKipBelasting.h"
#include "StlKipSteunen.h"
#include "StlUnityCheck.h"
#include "stl_staaf.h"
#include "stl_test.h"

namespace stltest {

// The forces of a member as functions of the position x [mm]: N, Vy, Vz, My, Mz.
struct Belasting {
    std::function<float(float)> N = [](float) { return 0.0f; };
    std::function<float(float)> Vy = [](float) { return 0.0f; };
    std::function<float(float)> Vz = [](float) { return 0.0f; };
    std::function<float(float)> My = [](float) { return 0.0f; };
    std::function<float(float)> Mz = [](float) { return 0.0f; };
    std::function<float(float)> qz = [](float) { return 0.0f; };  // distributed load in z [N/mm]
};

class WegTest : public StlTest {
protected:
    // Fills the forces of every section of the member from their course along it.
    static void Krachten(Staaf& st, const Belasting& b) {
        STR_STAAL& s = st.s;
        for (int i = 0; i < s.IG.nDrsn; ++i) {
            const float x = s.IG.DG[i].xPos;
            STR_STAALKRACHTEN_PER_DRSN& k = s.KR.KR_D[i];
            k.nsd = b.N(x);
            k.vsd[0] = b.Vy(x);
            k.vsd[1] = b.Vz(x);
            k.msd[0] = b.My(x);
            k.msd[1] = b.Mz(x);
            k.qsd[1] = b.qz(x);
        }
    }
    // The lateral-torsional buckling input of the 6.3.2 check as a host prepares it, after the
    // forces: the restraint texts of both flanges (metres) read into parts with their moments and
    // loads, and the equivalent span load of the moment line.
    static void Kipsteunen(Staaf& st, const Belasting& b, const char* boven, const char* onder) {
        STR_STAAL& s = st.s;
        STR_KRACHT_KIP_EN_KNIKKIP& k = s.KR.kip_knikkip[0];
        std::snprintf(s.KR.szKipsteunenBovenInvoer, sizeof s.KR.szKipsteunenBovenInvoer, "%s", boven);
        std::snprintf(s.KR.szKipsteunenOnderInvoer, sizeof s.KR.szKipsteunenOnderInvoer, "%s", onder);
        const float L = s.KR.lschema[0];
        int32_t melding = 0, ok[2] = {0, 0}, fout = 0;
        KRSTL_BepaalKipSteunAfst(&s.KR, boven, onder, L, 1, 1, 0, &melding, ok, &fout);
        int32_t nietEquivalent = 0, soort = -1;
        KRSTL_Bep_Kip_Equiv_qlast(b.My(0), b.My(L / 4), b.My(L / 2), b.My(3 * L / 4), b.My(L), L / 2, L, 0, 0,
                                  KRSTL_MGrensWaarde(st.P().w[0]), KRSTL_NGrensWaarde(st.P().a), -1, 0, &k.qlast,
                                  &k.plast, &nietEquivalent, &soort);
        for (int z = 0; z < 2; ++z)
            for (int d = 0; d < k.aantal_delen[z]; ++d) KRSTL_GetKipstMomUitKR_D(&s.IG, &s.KR, s.SA.mymax, z, d, 0);
        KRSTL_Bep_Kip_q_en_P_voor_delen(&s.IG, &s.KR, 1, 0);
    }
    // The input check; when it accepts, the member check. The input code is returned.
    static int32_t Toets(Staaf& st) {
        STR_STAAL& s = st.s;
        const int32_t code = KRSTL_InvoerKontrole(&s.SA, s.PG, s.PG4, s.MG, &s.IG, &s.KR);
        if (code == 0)
            KRSTL_Toets_Sterkte_Stab(&s.SA, &s.BG, s.PG, s.PG4, s.MG, &s.IG, &s.KR, &s.BEL, &s.RES, &s.nuc, &s.UC);
        return code;
    }
    // The largest unity check of the entries with this article (and formula, when not 0); -1
    // when there is none.
    static float Uc(const STR_STAAL& s, int32_t artikel, int32_t formule = 0) {
        float uc = -1.0f;
        for (int i = 0; i < s.nuc; ++i) {
            const STR_UNITY_CHECK& e = s.UC[i];
            if (e.eTypeMelding == UC_TYPE_TOETSING && e.artikel == artikel && (formule == 0 || e.formule == formule))
                uc = std::max(uc, e.uc);
        }
        return uc;
    }
    static bool Melding(const STR_STAAL& s, int32_t melding, int32_t artikel) {
        for (int i = 0; i < s.nuc; ++i)
            if (KRSTL_IsStaalWarning(s.UC[i].eTypeMelding) && s.UC[i].eMelding == melding &&
                s.UC[i].artikel == artikel)
                return true;
        return false;
    }
    static float Maatgevend(const STR_STAAL& s) {
        float uc = 0.0f;
        int16_t index = 0;
        KRSTL_Bep_Maatg_Unity(s.nuc, s.UC, &uc, &index);
        return uc;
    }
};

}  // namespace stltest
