// The column base plate on a concrete foundation: grout and foundation, the bearing zone of
// EN 1993-1-8 6.2.5, the joint's resistance of 6.2.8 (Table 6.7), the state under the design forces
// from the stress-strain diagrams in three passes, plate bending, unity checks, messages and the
// anchorage of EN 1992-1-1 8.4.
#include "vrbvoetplaat.h"

#include <algorithm>
#include <cmath>

#include "EN3P18_5.h"
#include "StlCapaciteit.h"
#include "StlProfMat.h"
#include "TTAssert.h"
#include "bpbtr.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbdwarsregels.h"
#include "vrbniveaus.h"
#include "vrbstatus.h"
#include "vrbstijf.h"
#include "vrbstruct.h"
#include "vrbutil.h"
#include "vrbvoetplaat_ankers.h"
#include "vrbvoetplaat_beton.h"
#include "vrbvoetplaat_drukzone.h"
#include "vrbvoetplaat_mu.h"
#include "vrbvoetplaat_poer.h"
#include "vrbvoetplaat_weerstand.h"

namespace {

constexpr float GEEN = 1e15f;
constexpr int16_t PRF_RONDE_BUIS = 11;
constexpr int16_t PRF_KOKER_BUIS = 12;
constexpr int kMaxRijen = 10;
constexpr int kVezels = 12;

// The input fields the calculation sets for its own use go back to the user's values on every way
// out: the calculation must not change the user's input record.
class InvoerHerstel {
public:
    InvoerHerstel(STR_VERBINDING* vrb, int32_t zijde)
        : vrb_(vrb), m_(zijde - 1), vooraf_(vrb->inv.prg.AnkersVoorafIngestort), type_(vrb->inv.prg.AnkerType),
          nok_(vrb->inv.prg.Schuifnok), r_(vrb->inv.pg[zijde - 1].r) {}
    ~InvoerHerstel() {
        vrb_->inv.prg.AnkersVoorafIngestort = vooraf_;
        vrb_->inv.prg.AnkerType = type_;
        vrb_->inv.prg.Schuifnok = nok_;
        // Also the corner radius that a rectangular tube column gets as -1e8 for the calculation: left
        // in the record, the profile data would be stored, shown and printed with that marker.
        vrb_->inv.pg[m_].r = r_;
    }
    InvoerHerstel(const InvoerHerstel&) = delete;
    InvoerHerstel& operator=(const InvoerHerstel&) = delete;

private:
    STR_VERBINDING* vrb_;
    int m_;
    int32_t vooraf_, type_, nok_;
    float r_;
};

struct Vorm {
    int32_t code = 0;
    double h1 = 0, h2 = 0, h3 = 0, Htot = 0, breedte = 0, in1 = 0, in2 = 0, ring = 0;
};

// State of one calculation shared by its steps.
struct Voet {
    STR_VERBINDING* vrb = nullptr;
    int32_t a = 2;
    bool alleenDruk = false, lijfTelt = true, rondeBuis = false;
    float boven = 0, onder = 0, zij = 0;      // overhangs limited to c
    float fp = 0, fpd = 0, eps_c3 = 0;
    int nRij = 0;
    double staven[2 * kMaxRijen * 2] = {};  // two bars a row, (y, z)
    double A_staaf = 0;
    float Nc = 0, Vc = 0;                   // column forces, compression positive
    Vorm vorm;
    double Mu_a = 0, Mu_b = 0;
    int32_t code = 0, code1 = 0;
    bool gelukt = false, vezels = false;
    double N = 0;                           // normal force of the analysis, tension positive
    float Mcap = 0, Ncap = 0;
    // The joint's resistance of EN 1993-1-8 6.2.8 (Table 6.7, or 6.2.8.2 under a normal force alone).
    bool tabel = false, alleenN = false;
    VRB_VOETPLAAT_ZIJDE zijden[2];
    double NEd = 0, MEd = 0;                // tension positive; M positive compressing the lower edge
    double MjRd = 0, NjRd = 0, uc = 0;
    int32_t geval = 0;
};

STR_RES_VOETPLAAT& Rvt(Voet& v) { return v.vrb->rvt; }
STR_BOUTEN_PLAAT& Btp(Voet& v) { return v.vrb->inv.btp[0][v.a - 2]; }

// Plate strength: fy of EN 1993-1-1 Table 3.1 for grade and thickness, 0.001 when unknown.
void Plaatsterkte(Voet& v, float& gamma_M0) {
    const STR_KOP_PLAAT& plt = v.vrb->inv.plt[v.a - 2];
    float fy = 0, fu = 0, E = 0, G = 0, nu = 0, alpha = 0, rho = 0;
    int32_t art = 0;
    const int32_t soort = KRSTL_BepalingStaalsoort(plt.fyd_kwal);
    if (!KRSTL_BepalingPlaatGegevens(10025, soort, plt.t, &fy, &fu, &art, &E, &G, &nu, &alpha, &rho) || !(fy > 0))
        fy = 0.001f;
    gamma_M0 = KRSTL_Bep_Gamma_M0();
    // fp is fy in the c formula (which divides by gamma_M0 itself); the plate checks take fy / gamma_M0.
    v.fp = fy;
    v.fpd = gamma_M0 > 0 ? fy / gamma_M0 : fy;
}

void AnkerGegevens(Voet& v) {
    STR_VERBINDING* vrb = v.vrb;
    STR_VERBINDING_INVOER& inv = vrb->inv;
    STR_BOUTEN_PLAAT& b = Btp(v);
    const STR_KOP_PLAAT& plt = inv.plt[v.a - 2];
    const float x0 = plt.Exc - inv.pa[v.a - 1].Exc - plt.h / 2;
    v.nRij = std::clamp<int>(b.NRij, 0, kMaxRijen);
    float Fmin = 1e38f;
    STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
    for (int i = 1; i <= b.NBtRij; ++i)
        for (int j = 1; j <= v.nRij; ++j) {
            KRVRB_BepBoutrijCapaciteit(vrb, v.a, 0, 2, j, i);
            if (tus) Fmin = std::min(Fmin, tus->brg[j - 1][1][0][v.a - 2].F_tud);
        }
    const float As = inv.btg[0][v.a - 2].A_b_s;
    STR_RES_VOETPLAAT& r = Rvt(v);
    // Without anchors or their area there is no anchor strength (the analysis then refuses).
    r.ft_s = As > 0 && Fmin < 1e37f ? Fmin / As : 0.0f;
    r.eps_t_su = KRVRB_ConstrA_eps_t_su(b.BoutKwal);
    for (int i = 0; i < v.nRij; ++i) {
        const double z = -(b.v[i] + x0);
        v.staven[4 * i] = b.Hoh / 2.0, v.staven[4 * i + 1] = z;
        v.staven[4 * i + 2] = -b.Hoh / 2.0, v.staven[4 * i + 3] = z;
    }
    // Two bars a row stand for all anchors of the row: each carries half of them, so that four
    // anchors in a row count fully without more bars than the list holds.
    v.A_staaf = As * std::max<int>(b.NBtRij, 1) / 2.0;
}

void DoorsnedeVorm(Voet& v) {
    STR_VERBINDING* vrb = v.vrb;
    const STR_RES_VOETPLAAT& r = vrb->rvt;
    const STR_PROFIEL_GEG& pg = vrb->inv.pg[v.a - 1];
    Vorm f;
    if (vrb->inv.prg.KeuzeIndrukkingsPrent == 1) {
        if (KRPRF_IsProfKenmerk_I_Vormig(pg.type) || pg.type == PRF_KOKER_BUIS) {
            const bool I = pg.type != PRF_KOKER_BUIS;
            f.code = I ? VRB_PRENT_I : VRB_PRENT_KOKER;
            f.h1 = r.HoogteBeton[0], f.h2 = r.HoogteBeton[1], f.h3 = r.HoogteBeton[2];
            f.Htot = f.h1 + f.h2 + f.h3;
            f.breedte = r.BreedteBeton[0];
            f.in1 = f.in2 = I ? (r.BreedteBeton[0] - r.BreedteBeton[1]) / 2.0 : 0.99 * r.BreedteBeton[1] / 2.0;
        } else if (v.rondeBuis) {
            const double D = pg.h, tt = pg.tw, c = r.ls_lijf, vv = std::min(D / 2 - tt, c);
            f.code = VRB_PRENT_RING;
            f.h1 = D / 2 + v.boven, f.h3 = D / 2 + v.onder;
            f.Htot = f.breedte = D + 2 * c;
            f.in1 = f.in2 = D / 2 + v.zij;
            f.ring = (D + 2 * c - (D - 2 * tt - 2 * vv)) / 2;
        } else {
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type");
        }
    } else {
        f.Htot = r.HoogteBeton[0];
        f.breedte = r.BreedteBeton[0];
    }
    vrb->rvt.VormPrent = vrb->inv.prg.KeuzeIndrukkingsPrent;
    v.vorm = f;
}

// The loads of a pass: N tension positive; M the design moment with the floor 2.5 Htot in the
// moment direction, or in pass 2 0.99 of the resistance in that direction.
void BelastingPerStap(const Voet& v, int p, double& N, double& M) {
    const STR_VERBINDING_INVOER& inv = v.vrb->inv;
    const int32_t richting = inv.pa[v.a - 1].eMomentRichting;
    N = -v.Nc;
    const double vloer = 2.5 * v.vorm.Htot;
    if (p != 2) {
        M = -inv.kra_cur.kra[v.a - 1].fM[0];
        M = richting != -1 ? std::max(M, vloer) : std::min(M, -vloer);
    } else if (v.tabel) {
        // The state for the rotational stiffness near the joint's resistance of Table 6.7, which the
        // report gives as M_j,Rd, in place of the stress-strain resistance.
        M = 0.99 * std::fabs(v.MjRd) * (richting == -1 ? -1 : 1);
    } else {
        // The resistance in the moment direction itself (Mu_a upwards, Mu_b downwards), which for a
        // print symmetric about the column axis equals the opposite one.
        M = 0.99 * (richting == -1 ? v.Mu_b : v.Mu_a);
    }
}

double Drukoppervlak(Voet& v) {
    if (v.rondeBuis) return KRVRB_Voetplaat_RondeBuis_DrukOppervlak(v.vrb, nullptr, nullptr, nullptr);
    const STR_RES_VOETPLAAT& r = Rvt(v);
    double A = 0;
    for (int j = 0; j < std::clamp<int>(r.nBeton, 0, 3); ++j) A += double(r.HoogteBeton[j]) * r.BreedteBeton[j];
    return A;
}

void ToetsResultaat(Voet& v, int p, int32_t status, double N, double M) {
    STR_VERBINDING* vrb = v.vrb;
    const int32_t richting = vrb->inv.pa[v.a - 1].eMomentRichting;
    STR_RES_MOMENT& rsm = vrb->rsm[v.a - 2];
    v.Mcap = static_cast<float>(richting == 1 ? v.Mu_a : -v.Mu_b);
    if (status == 0) {
        v.code = 0;
        rsm.M_vud = v.Mcap;
        return;
    }
    if (status == -1) {
        v.code = 185;
    } else {
        double d = 2.5 * v.vorm.Htot;
        if (p != 2) d = std::max(d, std::fabs(N) / 1000);
        v.code = 1.001 * d > std::fabs(M) ? 181 : 182;
    }
    rsm.M_vud = p == 2 && v.code1 == 0 ? v.Mcap : 0.0f;
    if (N > 0) {
        const STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
        double Ncap = 0;
        for (int j = 0; tus && j < v.nRij; ++j) Ncap += Btp(v).NBtRij * tus->brg[j][1][0][v.a - 2].F_tud;
        v.Ncap = static_cast<float>(Ncap);
        if (N > Ncap) v.code = 181;
    } else {
        v.Ncap = static_cast<float>(Rvt(v).fjud * Drukoppervlak(v));
        if (-N > v.Ncap) v.code = 181;
    }
}

void VerwerkRekken(Voet& v, const VRB_VOETPLAAT_VEZEL* vz, int32_t n) {
    STR_RES_VOETPLAAT& r = Rvt(v);
    STR_BOUTEN_PLAAT& b = Btp(v);
    STR_RES_MOMENT& rsm = v.vrb->rsm[v.a - 2];
    const float As = v.vrb->inv.btg[0][v.a - 2].A_b_s;
    r.RekDExtrAnker = -9999, r.RekTExtrAnker = 9999, r.RekDExtrVezel = -9999, r.RekTExtrVezel = 9999;
    r.SpanningDBeton = r.SpanningTBeton = 0;
    for (int32_t k = 0; k < n; ++k) {
        const float e = static_cast<float>(-vz[k].eps);
        const float s = static_cast<float>(vz[k].sigma);
        if (vz[k].soort != 0) {
            for (int j = 0; j < v.nRij; ++j) {
                if (std::fabs(v.staven[4 * j + 1] - vz[k].z) >= 0.01) continue;
                rsm.FTD[j] = std::max(0.0f, s) * As * b.NBtRij;
                r.RekDExtrAnker = std::max(r.RekDExtrAnker, e);
                r.RekTExtrAnker = std::min(r.RekTExtrAnker, e);
            }
        } else if (e > r.RekDExtrVezel) {
            r.RekTExtrVezel = r.RekDExtrVezel;
            r.SpanningTBeton = r.SpanningDBeton;
            r.RekDExtrVezel = e;
            r.SpanningDBeton = std::max(0.0f, -s);
        } else {
            r.RekTExtrVezel = e;
            r.SpanningTBeton = std::max(0.0f, -s);
        }
    }
}

void NeutraleLijn(Voet& v, double x, double z) {
    STR_VERBINDING* vrb = v.vrb;
    STR_RES_VOETPLAAT& r = Rvt(v);
    const STR_KOP_PLAAT& plt = vrb->inv.plt[v.a - 2];
    const float shift = vrb->inv.pa[v.a - 1].Exc - plt.Exc + plt.h / 2;
    STR_RES_MOMENT& rsm = vrb->rsm[v.a - 2];
    const bool drie = r.nBeton == 3;
    if (vrb->inv.pa[v.a - 1].eMomentRichting == -1) {
        const double basis = drie ? r.ArmBeton[1] - r.HoogteBeton[1] / 2 - r.HoogteBeton[2]
                                  : r.ArmBeton[0] - r.HoogteBeton[0] / 2;
        r.PlaatsNeutraleLijn = static_cast<float>(basis + x + shift);
        rsm.PlaatsDrukPunt = static_cast<float>(r.PlaatsNeutraleLijn - (x - z));
    } else {
        const double basis = drie ? r.ArmBeton[1] + r.HoogteBeton[1] / 2 + r.HoogteBeton[0]
                                  : r.ArmBeton[0] + r.HoogteBeton[0] / 2;
        r.PlaatsNeutraleLijn = static_cast<float>(basis - x + shift);
        rsm.PlaatsDrukPunt = static_cast<float>(r.PlaatsNeutraleLijn + (x - z));
    }
    const STR_BOUTEN_PLAAT& b = Btp(v);
    for (int i = 0; i < v.nRij; ++i)
        rsm.h[i] = vrb->inv.pa[v.a - 1].eMomentRichting == -1 ? b.v[i] - rsm.PlaatsDrukPunt
                                                             : rsm.PlaatsDrukPunt - b.v[i];
}

void WisTussenresultaten(Voet& v) {
    STR_RES_VOETPLAAT& r = Rvt(v);
    STR_RES_MOMENT& rsm = v.vrb->rsm[v.a - 2];
    rsm.M_vud = 0;
    r.RekDExtrVezel = r.RekTExtrVezel = r.RekDExtrAnker = r.RekTExtrAnker = 0;
    r.SpanningDBeton = r.SpanningTBeton = 0;
    r.PlaatsNeutraleLijn = 0;
    rsm.PlaatsDrukPunt = 0;
    for (int i = 0; i < v.nRij; ++i) rsm.h[i] = Btp(v).v[i];
}

void MomentCapaciteit(Voet& v) {
    STR_VERBINDING* vrb = v.vrb;
    STR_VERBINDING_INVOER& inv = vrb->inv;
    STR_RES_VOETPLAAT& r = Rvt(v);
    const Vorm& f = v.vorm;
    for (int p = 1; p <= 3; ++p) {
        double N = 0, M = 0;
        BelastingPerStap(v, p, N, M);
        double mua = 0, mub = 0, wl = 0, we = 0, x = 0, u26 = 0, u27 = 0;
        int32_t status = 1, nv = 0;
        VRB_VOETPLAAT_VEZEL vz[kVezels] = {};
        VRB_VOETPLAAT_OPPERVLAKKEN kopie{};
        const int32_t ok = Bepaal_Mu_voetplaat(
            inv.prg.BetonSterkteKubus, r.fb_d, r.kb, r.ft_s, inv.alg.EStaal, r.eps_t_su, f.code, f.Htot, f.breedte,
            f.h1, f.in1, f.h3, f.in2, f.ring, v.staven, 2 * v.nRij, v.A_staaf, N, M, &mua, &mub, &wl, &we, &status,
            &x, &u26, &u27, vz, kVezels, &nv, inv.pa[v.a - 1].eMomentRichting, inv.prg.PoerGewapend, &kopie);
        Bepaal_Mu_voetplaat_VrijKopie(&kopie);
        if (!ok) {
            if (p == 1) {
                v.code = 185;
                v.gelukt = false;
                v.N = N;
                return;
            }
            continue;
        }
        v.gelukt = true;
        v.N = N;
        v.Mu_a = mua, v.Mu_b = mub;
        ToetsResultaat(v, p, status, N, M);
        VerwerkRekken(v, vz, nv);
        v.vezels = nv > 0;
        if (nv > 0) {
            // Part areas beyond the print's count have no height.
            const bool drie = r.nBeton == 3;
            const double z = KRVRB_Voetplaat_z(x, v.eps_c3, r.RekDExtrVezel, r.SpanningDBeton, r.SpanningTBeton,
                                               r.HoogteBeton[0], drie ? r.HoogteBeton[1] : 0.0f,
                                               drie ? r.HoogteBeton[2] : 0.0f, r.BreedteBeton[0],
                                               drie ? r.BreedteBeton[1] : 0.0f, drie ? r.BreedteBeton[2] : 0.0f);
            NeutraleLijn(v, x, z);
        }
        if (p == 2) {
            // With Table 6.7 the stiffness goes with its M_j,Rd; under a normal force alone there is none.
            if (v.tabel) vrb->rsm[v.a - 2].M_vud = static_cast<float>(std::fabs(v.MjRd));
            if (v.code1 == 0 && (!v.tabel || std::fabs(v.MjRd) > 0.001)) KRVRB_BepStijfheid(vrb, v.a);
            WisTussenresultaten(v);
        }
        if (p == 1) v.code1 = v.code;
    }
}

void UnityChecks(Voet& v) {
    STR_VERBINDING* vrb = v.vrb;
    STR_UNITY_CHECK_MOMENT& u = vrb->ucm;
    if (v.gelukt) {
        const float t = vrb->inv.plt[v.a - 2].t;
        const float k = KRSTL_BepaalFactorElastischOfPlastisch(v.rondeBuis ? 3 : 2);
        u.Mud[0] = k > 0 ? t * t * v.fpd / k : 0.0f;
        u.Uc[0] = u.Mud[0] > 0 ? u.Msd[0] / u.Mud[0] : 999.0f;
        u.Nuc = 1;
        u.Art[0] = 44328;
        u.Frm[0] = 0;
    }
    if (v.vezels) {
        const float fjd = Rvt(v).fjud;
        const float e = fjd > 0 ? std::fabs(Rvt(v).SpanningDBeton / fjd) : 0.0f;
        if (e > 0.005f) {
            u.Uc[1] = e;
            u.Nuc = 2;
            u.Art[1] = v.gelukt ? 44328 : 0;
            u.Frm[1] = 0;
        }
    }
}

// The joint's resistance of EN 1993-1-8 6.2.8 from the components of both sides: Table 6.7 under a
// moment, 6.2.8.2 under a normal force alone (the three T-stubs in compression, the anchors of both
// sides in tension).
void Weerstand(Voet& v, float gM0) {
    STR_VERBINDING* vrb = v.vrb;
    const STR_PROFIEL_GEG& pg = vrb->inv.pg[v.a - 1];
    v.NEd = -v.Nc;
    v.MEd = vrb->inv.kra_cur.kra[v.a - 1].fM[0];
    v.alleenN = std::fabs(v.MEd) < std::min(KRSTL_MGrensWaarde(pg.w[0]), KRSTL_MGrensWaarde(pg.w[1]));
    // Without a bearing strength (no concrete material) the components have nothing to stand on.
    const bool componenten = Rvt(v).fjud > 0 && KRVRB_Voetplaat_ComponentenGelden(vrb, v.a);
    // Under compression alone N_j,Rd is the bearing of the three T-stubs (6.2.8.2(1)): the anchors'
    // T-stubs do not enter it, so anchors between the flanges do not take the check away.
    float H3[3], B3[3], A3[3];
    // (I-shaped and box columns: a round tube bears on its ring, not on three T-stubs.)
    const bool druk = Rvt(v).fjud > 0 && v.alleenN && v.NEd < 0 && !v.rondeBuis &&
                      (KRPRF_IsProfKenmerk_I_Vormig(pg.type) || pg.type == PRF_KOKER_BUIS) &&
                      KRVRB_Voetplaat_DrieDelen(vrb, v.a, 1, v.lijfTelt, v.boven, v.onder, v.zij, H3, B3, A3);
    v.tabel = componenten || druk;
    if (!v.tabel) return;
    if (componenten) {
        KRVRB_Voetplaat_BepComponenten(vrb, v.a, v.fp, gM0, v.boven, v.onder, v.zij);
        KRVRB_Voetplaat_Zijden(vrb, v.a, v.zijden);
    }
    if (v.alleenN) {
        v.MjRd = 0;
        v.geval = 0;
        if (v.NEd > 0) {
            v.NjRd = double(v.zijden[0].F_T) + v.zijden[1].F_T;
        } else {
            KRVRB_Voetplaat_DrieDelen(vrb, v.a, 1, v.lijfTelt, v.boven, v.onder, v.zij, H3, B3, A3);
            v.NjRd = double(Rvt(v).fjud) * (double(H3[0]) * B3[0] + double(H3[1]) * B3[1] + double(H3[2]) * B3[2]);
        }
        v.uc = v.NjRd > 0.001 ? std::fabs(v.NEd) / v.NjRd : (std::fabs(v.NEd) > 0.001 ? 999.0 : 0.0);
    } else {
        v.MjRd = KRVRB_Voetplaat_Tabel_6_7(v.NEd, v.MEd, v.zijden[0], v.zijden[1], &v.geval);
        v.uc = std::fabs(v.MjRd) > 0.001 ? std::fabs(v.MEd) / std::fabs(v.MjRd) : 999.0;
    }
    v.uc = std::min(v.uc, 999.0);
}

// The anchor row force of the tension side by Table 6.7's equilibrium about the compression centre
// (or of both sides, both in tension) where it exceeds that of the stress-strain state: far beyond
// z_C the elastic compression point lies beyond the flange's centre and gives the anchors less.
void AnkerkrachtTabel67(Voet& v) {
    if (!v.tabel || v.alleenN || v.geval < 1 || v.geval > 3) return;
    const VRB_VOETPLAAT_ZIJDE &l = v.zijden[0], &r = v.zijden[1];
    const double N = v.NEd, M = v.MEd;
    double T[2] = {0, 0};
    if (v.geval == 1) {
        T[0] = (M + N * r.z_C) / (l.z_T + r.z_C);
    } else if (v.geval == 2) {
        T[0] = (M + N * r.z_T) / (l.z_T + r.z_T);
        T[1] = (N * l.z_T - M) / (l.z_T + r.z_T);
    } else {
        T[1] = (N * l.z_C - M) / (l.z_C + r.z_T);
    }
    STR_RES_MOMENT& rsm = v.vrb->rsm[v.a - 2];
    // The components hold at most one anchor row on each side.
    for (int i = 0; i < v.nRij; ++i) {
        const int32_t s = KRVRB_Voetplaat_RijZijde(v.vrb, v.a, i);
        if (T[s] > rsm.FTD[i]) rsm.FTD[i] = static_cast<float>(T[s]);
    }
}

// The check of the joint's resistance as the fourth unity check of the base plate: M_Ed against
// M_j,Rd (Table 6.7), or N_Ed against N_j,Rd (6.2.8.2); the values for the report beside it.
void Weerstandstoets(Voet& v) {
    if (!v.tabel) return;
    STR_UNITY_CHECK_MOMENT& u = v.vrb->ucm;
    // Under compression alone the bearing is checked as N_Ed/N_j,Rd over A_eff (6.2.8.2(1), 6.2.5):
    // the stress-strain state nets the anchors' area out of the concrete without giving them stress,
    // so its sigma/f_jd would check the same bearing on a smaller area; it is no check of its own.
    if (v.alleenN && v.NEd < 0) u.Uc[1] = 0;
    u.Uc[3] = static_cast<float>(v.uc);
    u.Art[3] = v.alleenN ? 44335 : 44334;
    u.Frm[3] = v.alleenN ? 0 : 44335 + v.geval;
    u.Msd[1] = static_cast<float>(v.MEd);
    u.Mud[1] = static_cast<float>(std::fabs(v.MjRd));
    u.Nsd[0] = static_cast<float>(v.NEd);
    u.Nud[0][0] = static_cast<float>(v.NjRd);
    u.Nuc = 4;
    // M_j,Rd is the joint's of Table 6.7, not the stress-strain resistance of the print (which knows
    // neither the plate's T-stubs nor the column flange in compression).
    v.vrb->rsm[v.a - 2].M_vud = static_cast<float>(std::fabs(v.MjRd));
}

void MeldCapaciteit(Voet& v) {
    STR_VERBINDING* vrb = v.vrb;
    const int32_t g = v.N > 0 ? 44497 : 44328;
    const float fM = std::fabs(vrb->inv.kra_cur.kra[v.a - 1].fM[0]);
    if (v.tabel) {
        // The resistance is the joint's of 6.2.8, whose unity check stands beside the others; the
        // stress-strain analysis that fails under the design forces leaves no stress state.
        if (v.uc > 1.0 && v.alleenN) {
            v.code = 181;
            KRVRB_SetStatus(vrb, 181, 19, v.a, 0, 0, 0, 32, -9, g, std::fabs(float(v.NEd)), GEEN, float(v.NjRd));
        } else if (v.uc > 1.0) {
            v.code = 182;
            KRVRB_SetStatus(vrb, 182, 19, v.a, 0, 0, 0, 33, -9, g, fM, GEEN, float(std::fabs(v.MjRd)));
        } else if (v.code != 0) {
            v.code = 185;
            KRVRB_SetStatus(vrb, 185, 19, v.a, 0, 0, 0, 0, -9, g, 0.0f, GEEN, -GEEN);
        }
        return;
    }
    if (v.code == 0) return;
    float u = 0;
    if (v.code == 181) {
        KRVRB_SetStatus(vrb, 181, 19, v.a, 0, 0, 0, 32, -9, g, std::fabs(v.Nc), GEEN, v.Ncap);
        u = v.Ncap > 0 ? std::fabs(v.Nc) / v.Ncap : 999.0f;
    } else if (v.code == 182) {
        KRVRB_SetStatus(vrb, 182, 19, v.a, 0, 0, 0, 33, -9, g, fM, GEEN, v.Mcap);
        u = std::min(999.0f, fM / std::max(v.Mcap, 1e-4f));
    } else {
        KRVRB_SetStatus(vrb, v.code, 19, v.a, 0, 0, 0, 0, -9, g, 0.0f, GEEN, -GEEN);
    }
    if (u > 0.005f) {
        STR_UNITY_CHECK_MOMENT& uc = vrb->ucm;
        uc.Uc[1] = u;
        uc.Nuc = 2;
        uc.Art[1] = 44328;
        uc.Frm[1] = g;
    }
}

void Verankering(Voet& v) {
    STR_VERBINDING* vrb = v.vrb;
    // Under a moment the case of Table 6.7 says whether an anchor row is in tension (both sides in
    // compression: none), not the elastic stress-strain state, which may strain an anchor a little
    // where the joint's equilibrium has it carry nothing.
    const int32_t opTrek = v.tabel && !v.alleenN && v.geval != 0 ? (v.geval == 4 ? 0 : 1) : -1;
    if (v.code == 181) {
        KRVRB_BepBetonAanwezigeVerankeringsLengte(vrb, v.a);
        return;
    }
    KRVRB_Voetplaat_Verankeringslengten(vrb, v.a, opTrek);
    const STR_BOUTEN_PLAAT& b = Btp(v);
    STR_UNITY_CHECK_MOMENT& u = vrb->ucm;
    // The joint's resistance of 6.2.8 may stand as the fourth check already.
    const int16_t n = std::max<int16_t>(u.Nuc, 3);
    if (!b.bTrek) {
        // No anchor row in tension: the anchorage check stands at 0, whatever the anchor's form.
        u.Uc[2] = 0;
        u.Nuc = n;
        u.Art[2] = 28440;
    } else if (std::fabs(b.Lb) > 2.2e-16f) {
        u.Uc[2] = b.Lbrqd_aanh / b.Lb;
        u.Nuc = n;
        u.Art[2] = 28440;
    } else if (std::fabs(b.Lbrqd_aanh) > 2.2e-16f) {
        u.Uc[2] = 9999;
        u.Nuc = n;
    }
}

int32_t Bereken(STR_VERBINDING* vrb, int32_t a) {
    InvoerHerstel herstel(vrb, a);
    STR_VERBINDING_INVOER& inv = vrb->inv;
    STR_POERGEGEVENS& prg = inv.prg;
    const STR_PROFIEL_GEG& pg = inv.pg[a - 1];
    const STR_KOP_PLAAT& plt = inv.plt[a - 2];
    const auto& kra = inv.kra_cur.kra[a - 1];
    Voet v;
    v.vrb = vrb;
    v.a = a;
    v.rondeBuis = pg.type == PRF_RONDE_BUIS;
    // 1, 2. Limits and flags.
    const float Mlim = std::min(KRSTL_MGrensWaarde(pg.w[0]), KRSTL_MGrensWaarde(pg.w[1]));
    const float Nlim = KRSTL_NGrensWaarde(pg.a);
    prg.AnkersVoorafIngestort = 0;
    prg.AnkerType = 1;
    prg.Schuifnok = 0;
    // Compression is negative in the record (tension positive).
    v.alleenDruk = std::fabs(kra.fM[0]) < Mlim && -kra.fN > Nlim;
    v.lijfTelt = KRPRF_IsProfKenmerk_RaatProfiel(pg.type) != 1;
    // 3. Grout and foundation.
    if (const int32_t r = KRVRB_Voetplaat_ControleerVoegEnPoer(vrb, a)) return r;
    // 4. Geometry.
    float pb = 0, po = 0, prb = 0, pro = 0, ob = 0, oo = 0, oz = 0;
    KRVRB_Voetplaat_BepaalGeometrie(vrb, a, plt.h, plt.b, &pb, &po, &prb, &pro, &ob, &oo, &oz);
    // 5. Concrete.
    float ecu3 = 0, Ec = 0;
    KRVRB_BepBetonBiLineairGegevens(prg.BetonSterkteKubus, prg.BetonSterkteCilinder, 0, prg.PoerGewapend,
                                    &vrb->rvt.fb_d, &v.eps_c3, &ecu3, &Ec);
    // 6. Plate strength.
    float gM0 = 1;
    Plaatsterkte(v, gM0);
    // 7. Overhangs and the start of c.
    float boven = 0, onder = 0, g = 0, zij = 0, c = 0;
    if (prg.IndrukprentIteratief != 0) {
        boven = ob, onder = oo;
        g = v.alleenDruk ? std::max(ob, oo) : (inv.pa[a - 1].eMomentRichting == -1 ? oo : ob);
        zij = std::max(0.0f, (plt.b - ProfAfm_B(vrb, a - 1)) / 2);
        c = std::max(g, zij);
    }
    // 8. The spread width c of (6.5) with t the T-stub's flange, which is the base plate: no second
    // pass with the column flange's thickness where an overhang is shorter than c.
    float Lp = plt.h, Bp = plt.b;
    KRVRB_Voetplaat_BepSpreidingsbreedte(vrb, a, v.alleenDruk, v.lijfTelt, plt.h, plt.b, plt.t, v.fp, gM0, boven,
                                         onder, g, zij, &c, &Lp, &Bp);
    // 10, 11. The print.
    STR_RES_VOETPLAAT& r = vrb->rvt;
    r.ls_lijf = r.ls;
    v.boven = std::min(boven, r.ls), v.onder = std::min(onder, r.ls), v.zij = std::min(zij, r.ls_lijf);
    KRVRB_Voetplaat_BepIndrukkingsprent(vrb, a, v.alleenDruk, v.lijfTelt, v.boven, v.onder, v.zij);
    // 12 to 14. Anchors, print shape and forces.
    AnkerGegevens(v);
    DoorsnedeVorm(v);
    KRVRB_ConvertForces(a, inv.pa[a - 1].Hoek, kra.fN, kra.fD[1], &v.Nc, &v.Vc);
    // The record holds the normal force tension positive; the calculation takes it compression positive.
    v.Nc = -v.Nc;
    Weerstand(v, gM0);
    // 15 to 18.
    MomentCapaciteit(v);
    if (v.gelukt) AnkerkrachtTabel67(v);
    if (v.gelukt) KRVRB_Voetplaat_ToetsPlaatbuiging(vrb, a, v.fpd, plt.b, plt.t, 1, v.boven, v.onder);
    UnityChecks(v);
    Weerstandstoets(v);
    MeldCapaciteit(v);
    // 19. Anchorage, or the EN 1992-4 checks of fasteners.
    if (Btp(v).TypeAnker == 4) return KRVRB_Voetplaat_ToetsAnkersEN1992_4(vrb);
    Verankering(v);
    return 0;
}

}  // namespace

KR_CAPI int32_t KRVRB_BerekeningVoetplaat(STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!vrb || zijde < 2 || zijde > 3) return 0;
        return Bereken(vrb, zijde);
    });
}

KR_CAPI float KRVRB_Voetplaat_StijfhClass_Lambda0Rel(const STR_VERBINDING* vrb) {
    return KrGuard(0.0f, [&]() -> float {
        if (!vrb) return 0.0f;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const STR_DOORSN_STAALSTAAF* DG = inv.ig.DG.get();
        // Without the column's section data there is no slenderness to give.
        if (!DG) return 0.0f;
        const STR_PROFIEL_GEG &pg = inv.pg[1], &pg4 = inv.pg4[1];
        const int k = pg.rich == 0 || pg.rich == 2 ? 0 : 1;
        return EN3_P18_5_2_2_5_h2_Lambda0Rel(DG[1].ePG_Klasse, pg.a, pg4.a, pg.i[k], pg4.i[k], inv.mg[1].e_modulus,
                                             DG[1].fMG_fyd, DG[1].fMG_sigma_plooi, inv.pa[1].L);
    });
}

KR_CAPI int32_t KRVRB_Voetplaat_RondeBuis_IsAnkerPatroonDubbelSymmetrisch(const STR_VERBINDING* vrb,
                                                                         int32_t zijde) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!vrb || zijde < 2 || zijde > 3) return 0;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const STR_BOUTEN_PLAAT& b = inv.btp[0][zijde - 2];
        if (inv.alg.VerbType != 1 || inv.pg[zijde - 1].type != PRF_RONDE_BUIS) return 0;
        if (std::fabs(inv.plt[zijde - 2].Exc) >= 0.01f || std::fabs(inv.pa[zijde - 1].Exc) >= 0.01f) return 0;
        if (b.NRij != 2) return 0;
        const float h = KRVRB_BepHoogteVerbindingsmiddel(vrb, zijde);
        return std::fabs(h - b.v[1] - b.v[0]) < 0.01f && std::fabs(b.Hoh - (b.v[1] - b.v[0])) < 0.01f ? 1 : 0;
    });
}
