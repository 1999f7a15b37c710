// One complete calculation of a bolted extended end-plate joint (HE 300 A column, IPE 400 beam,
// end plate 520 x 220 x 20, three rows of M20 8.8): allocation of the record, the geometry, the
// bolt rows and their failure mechanisms, the row forces, the step method to the moment
// resistance, the stiffness and the classifications, and the freeing of the record. The time per
// connection is the benchmark's time.
#include <benchmark/benchmark.h>

#include "bpbtr.h"
#include "bpgeom.h"
#include "vrballoc.h"
#include "vrbmom.h"
#include "vrbstijf.h"
#include "vrbstruct.h"

namespace {

void Vul(STR_VERBINDING* vrb) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    inv.alg.VerbType = 2;
    inv.alg.EStaal = 210000;
    inv.alg.BoutRijKrachtVerdelingMoment = VRB_VERDELING_PLASTISCH;
    inv.pa[0].Keuze = 1;
    inv.pa[0].L = 3000;
    inv.pa[3].L = 1000;
    STR_PROFIEL_ALG& pa = inv.pa[1];
    pa.Keuze = 1;
    pa.Methode = 1;
    pa.eMomentRichting = -1;
    pa.nPlek = 1;
    pa.L = 6000;
    STR_PROFIEL_GEG& k = inv.pg[0];
    k.type = 6;
    k.gewalst = 1;
    k.h = 290, k.b = 300, k.tw = 8.5f, k.tf = 14, k.r = 27, k.a = 11250, k.i[0] = 1.826e8f;
    k.w[0] = 1.26e6f, k.w[1] = 4.21e5f, k.wpl[0] = 1.383e6f, k.wpl[1] = 6.41e5f;
    STR_PROFIEL_GEG& l = inv.pg[1];
    l.type = 4;
    l.gewalst = 1;
    l.h = 400, l.b = 180, l.tw = 8.6f, l.tf = 13.5f, l.r = 21, l.a = 8446, l.i[0] = 2.313e8f;
    l.w[0] = 1.156e6f, l.w[1] = 1.46e5f, l.wpl[0] = 1.307e6f, l.wpl[1] = 2.29e5f;
    for (int i = 0; i < 2; ++i) {
        inv.pg4[i] = inv.pg[i];
        inv.mg[i].fyd_kwaliteit = 235;
        inv.mg[i].e_modulus = 210000;
        inv.mg[i].Gamma_M0 = 1.0f;
    }
    STR_KOP_PLAAT& plt = inv.plt[0];
    plt.Keuze = 1;
    plt.b = 220, plt.t = 20, plt.h = 520, plt.Exc = 40;
    plt.fyd_kwal = plt.fyd_reken = 235;
    plt.las_f.a = 8;
    plt.las_w.a = 5;
    STR_BOUTEN_PLAAT& btp = inv.btp[0][0];
    btp.NBtRij = 2, btp.Hoh = 120, btp.BoutKwal = 8.8f, btp.BoutSoort = 1, btp.GeroldOfGesneden = 1;
    btp.NRij = 3, btp.v[0] = 90, btp.v[1] = 350, btp.v[2] = 470;
    STR_BOUT_GEGEVENS& btg = inv.btg[0][0];
    btg.DBNom = 20, btg.DGNom = 22, btg.DKopIn = btg.DMoerIn = 30, btg.DKopOm = btg.DMoerOm = 34.6f;
    btg.TKop = 13, btg.TMoer = 16, btg.A_b = 314.16f, btg.A_b_s = 245, btg.F_y_b_d = 640, btg.F_t_b_d = 800;
    btg.GammaModel = 1.25f;
}

void KopplaatVerbinding(benchmark::State& state) {
    for (auto _ : state) {
        STR_VERBINDING* vrb = nullptr;
        if (KRSTL_Malloc_VrbRek(1, &vrb) != 1 || !vrb) {
            state.SkipWithError("no record");
            break;
        }
        Vul(vrb);
        int32_t n = 0;
        KRVRB_BepPlaatsVersterkingen(vrb, 2, 1, &n);
        KRVRB_BepPlaatsVersterkingen(vrb, 2, 2, &n);
        KRVRB_BepGeometrie(vrb);
        KRVRB_BerekeningHIMoment_Stap2_Fase1(vrb, 2);
        KRVRB_BerekeningHIMoment_Stap2_Fase2a(vrb);
        KRVRB_BerekeningHIMoment_Stap2_Fase2b(vrb, 2);
        KRVRB_BerekeningHIMoment_Stap2_Fase3(vrb, 2);
        KRVRB_BepStijfheid(vrb, 2);
        KRVRB_BepMomentClassificatie(vrb, 2);
        KRVRB_BepStijfheidsClassificatie(vrb, 2);
        benchmark::DoNotOptimize(vrb->rsm[0].M_vud);
        benchmark::DoNotOptimize(vrb->rst[0].C_vd[2]);
        KRSTL_Free_VrbRek(&vrb);
    }
}
BENCHMARK(KopplaatVerbinding)->Unit(benchmark::kMicrosecond);

}  // namespace
