// A member record filled the way a host fills it: a simply supported member of one profile with
// the seven standard sections (start, end, largest My, largest Mz, largest torsion, mid-span y
// and z), loaded through the profile library; further sections may follow at given places.
#pragma once

#include <cstring>
#include <initializer_list>

#include "KRSTL.h"
#include "StlAlloc.h"
#include "StlProfMat.h"

namespace stltest {

struct Staaf {
    STR_STAAL s;

    explicit Staaf(const char* profiel = "IPE300", float lengte = 6000.0f, int32_t staalsoort = 1,
                   float fyd = 235.0f, std::initializer_list<float> verder = {}) {
        std::memset(static_cast<void*>(&s), 0, sizeof s);
        KRSTL_Init_Alg(&s.SA);
        KRSTL_Init_Bg(0, &s.BG);
        s.BG.tweede_orde_effekt = 1.0f;
        KRSTL_Init_Ig(1, 1, 0, &s.IG);
        KRSTL_Init_Kr(&s.SA, &s.KR, &s.BEL);
        KRSTL_Init_Res(&s.RES);
        KRSTL_Init_Uc(&s.nuc, &s.UC);
        KRSTL_Init_Err(&s.ERR);
        KRSTL_Malloc_Pg(1, &s.PG);
        KRSTL_Malloc_Pg(1, &s.PG4);
        KRSTL_Malloc_Mg(1, &s.MG);
        KRSTL_Init_Pg(0, s.PG, s.PG4, &s.BG);
        geladen = KRSTL_Bep_ProfGeg(profiel, 3, 1, 1, 1, staalsoort, fyd, 210000.0f, 7.85e-5f, 0.3f, 0, 0,
                                    s.IG.eRekenModule, s.IG.belcombtype, nullptr, s.PG, s.PG4, s.MG);

        const int16_t n = static_cast<int16_t>(7 + verder.size());
        s.IG.nstvn = 1;
        s.IG.nDrsn = n;
        s.IG.lsys = lengte;
        KRSTL_Malloc_Sg(1, &s.IG.SG);
        KRSTL_Malloc_Dg(n, &s.IG.DG);
        KRSTL_Malloc_Kr_D(n, &s.KR.KR_D);
        KRSTL_Malloc_Bel_D(n, &s.BEL.BEL_D);
        STR_STAVEN_GEG& sg = s.IG.SG[0];
        sg.Lengte = lengte;
        sg.iStaaf = 1;
        sg.iRiStaaf = 1;
        sg.iProf = sg.iProfMin = sg.iMat = sg.iMatMin = 1;
        sg.iStartSnede = 0;
        sg.iEindeSnede = n - 1;
        const float standaard[7] = {0.0f, lengte, lengte / 2, lengte / 2, lengte / 2, lengte / 2, lengte / 2};
        for (int i = 0; i < n; ++i) {
            s.IG.DG[i].xPos = i < 7 ? standaard[i] : verder.begin()[i - 7];
            s.IG.DG[i].iStaafVolgNr = 1;
            s.IG.DG[i].ePG_Klasse = 1;
            s.IG.DG[i].fMG_fyd = s.MG[0].fyd_kwaliteit;
        }
        for (int a = 0; a < 2; ++a) {
            s.KR.lschema[a] = lengte;
            s.KR.lknik[a] = lengte;
        }
    }
    ~Staaf() {
        KRSTL_Free_Pg_till_Mg(&s);
        KRSTL_Free_Sg_till_Uc(&s);
    }
    Staaf(const Staaf&) = delete;
    Staaf& operator=(const Staaf&) = delete;

    STR_PROFIEL_GEG& P() { return s.PG[0]; }
    STR_DOORSN_STAALSTAAF& D(int nr) { return s.IG.DG[nr - 1]; }  // 1-based section
    bool Gemarkeerd(int nr) { return (D(nr).eSoortPos & STLPOS_MAATGEVEND) != 0; }

    int32_t geladen = 0;
};

}  // namespace stltest
