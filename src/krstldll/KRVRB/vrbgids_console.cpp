// Haunch rules of the formula sheet B-88-106: the moment at the haunch toe (3.2), the haunch on the
// compression side (5.3 A, 5.4 A) and on the tension side (5.3 B, 5.4 B), the haunch web welds and
// the weld design moment of a side.
#include <algorithm>
#include <cmath>

#include "EN3P18_62.h"
#include "EN3P18_626.h"
#include "StlAlloc.h"
#include "StlCapaciteit.h"
#include "StlProfMat.h"
#include "StlTypen.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "stlbrand.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbconfiguraties.h"
#include "vrbconsole.h"
#include "vrbgids.h"
#include "vrbgids_intern.h"
#include "vrbkolomlijf.h"
#include "vrblas.h"
#include "vrblasmaat.h"
#include "vrbmomhulp.h"
#include "vrbstatus.h"
#include "vrbutil.h"

using namespace vrbgids;

namespace vrbgids {

Deel Lid(const STR_VERBINDING* vrb, int32_t i, float t) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    return {KRSTL_BepalingStaalsoort(inv.mg[i].fyd_kwaliteit), KRVRB_GetFyd(inv.mg, &inv.ig, i), t};
}

Deel Plaat(float fyd_kwal, float fyd_reken, float t) { return {KRSTL_BepalingStaalsoort(fyd_kwal), fyd_reken, t}; }

float MinLas(const STR_VERBINDING* vrb, int32_t zijde, float verhouding, float breedteFactor, const Deel& a,
             const Deel& b, int32_t lasVorm, int32_t subOnderdeel) {
    float las = 0.0f;
    KRVRB_BepMinLasAfmeting(vrb, zijde, verhouding, 1, breedteFactor, a.soort, a.fyd, a.t, b.soort, b.fyd, b.t,
                            GEEN_SPANNING, 0.0f, lasVorm, subOnderdeel, &las);
    return std::max(las, 0.0f);
}

void Melding(STR_VERBINDING* vrb, int32_t melding, int32_t onderdeel, int32_t zijde, int32_t bovOnd, int32_t sub,
             int32_t prioriteit, int32_t formule, float waarde, float minimum) {
    KRVRB_SetStatus(vrb, melding, onderdeel, zijde, bovOnd, 0, 0, sub, prioriteit, formule, waarde, minimum, GEEN);
}

LasVerhouding LasMoment(STR_VERBINDING* vrb, int32_t zijde) {
    LasVerhouding l;
    float M = 0.0f;
    KRVRB_Ber_MLas_Verh(vrb, zijde, &M, &l.verh, &l.code);
    return l;
}

float KlasseGrens(const STR_VERBINDING* vrb, float fy) {
    float g1 = 0, g2 = 0, g3 = 0;
    KRSTL_BepalingKlasseGrenzenVoorDruk(fy, KRSTL_IsBrandBerekeningActief(&vrb->inv.ig), &g1, &g2, &g3);
    return g1;
}

void Onbekend(const char* tekst) { TT_WarningMessage("FALSE", __FILE__, __LINE__, tekst); }
void Assert(const char* expressie, const char* tekst) { TT_AssertFailed(expressie, __FILE__, __LINE__, tekst); }

}  // namespace vrbgids

namespace {

// The priority of the haunch flange's thickness: an error (6 to 10 fail the connection).
constexpr int32_t kPrioriteitFlensConsole = 6;

struct Zijden {
    int32_t t = 1, c = 2;
};

Zijden TrekDruk(const STR_VERBINDING* vrb, int32_t zijde) {
    Zijden z;
    KRVRB_BepTrekEnDrukZijde(vrb->inv.pa[zijde - 1].eMomentRichting, &z.t, &z.c);
    return z;
}

struct Lus {
    int32_t start = 0, eind = 0, stap = 1;
    bool Leeg() const { return start < 1 || eind < 1; }
};

Lus RijLus(const STR_VERBINDING* vrb, int32_t zijde) {
    Lus l;
    const STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][zijde - 2];
    const int16_t n = static_cast<int16_t>(std::clamp<int>(b.NRij, 0, VRB_MAX_BOUTRIJEN));
    KRVRB_BepBoutRijLoopVariabelen(vrb->inv.pa[zijde - 1].eMomentRichting, n, 1, &l.start, &l.eind, &l.stap);
    if (l.stap == 0) l.stap = 1;
    return l;
}

bool Gebout(int32_t m) { return m == 1 || m == 3 || m == 6; }

// The factor beta_w / f by which a weld's force per millimetre, times its directional term, gives
// the throat. The sheet's f is the f_y of one part in the place of f_u / gamma_M2; it is held to
// EN 1993-1-8 4.5.3.2(6) with beta_w (Table 4.1) and f_u of the weaker part joined, where the
// sheet's lies above it (a grade above S355, or a part of a lower grade than the one whose f_y is
// taken).
float LasFactor(const STR_VERBINDING* vrb, int32_t zijde, float bw, float fy, const Deel& a, const Deel& b) {
    float f = fy > 0.0f ? bw / fy : 0.0f;
    float g2 = vrb->inv.mg[zijde - 1].Gamma_M2;
    if (!(g2 > 0.0f)) {
        float g0 = 0, g1k4 = 0, g1 = 0;
        KRSTL_Bep_Gamma_M_factoren(&g0, &g1k4, &g1, &g2);
    }
    for (const Deel* d : {&a, &b}) {
        float fyd = 0.0f, fu = 0.0f;
        int32_t art = 0;
        if (!KRSTL_BepalingStaal_fy_en_fu(STLSPEC_EN10025, d->soort, std::max(d->t, 0.1f), &fyd, &fu, &art) || !(fu > 0.0f))
            continue;
        f = std::max(f, KRVRB_BepLasFactor(10025, d->soort) * g2 / fu);
    }
    return f;
}

// The part the haunch web's weld `awe` joins it to: the end plate, or for a welded side the column.
Deel LijfTegen(const STR_VERBINDING* vrb, int32_t zijde) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int j = zijde - 2;
    if (inv.pa[zijde - 1].Methode != 2) return Plaat(inv.plt[j].fyd_kwal, inv.plt[j].fyd_reken, inv.plt[j].t);
    if (inv.alg.VerbType == 3) return Lid(vrb, 4 - zijde, inv.pg[4 - zijde].tf);
    return Lid(vrb, 0, inv.pg[0].tf);
}

// The stress ratio s = M / M_el at the haunch toe where the haunch's force across the beam web,
// s f_y t_f b tan theta, meets k_wc rho b_eff t_w f_y of EN 1993-1-8 6.2.6.2 (6.9): s a = rho k_wc(s),
// a = t_f b tan theta / (b_eff t_w), k_wc of 6.2.6.2(2) at the web stress s f_y, held to f_y.
float VerhoudingLijf(float a, float rho) {
    if (!(a > 0.0f) || !(rho > 0.0f)) return GEEN;
    if (rho / a <= 0.7f) return rho / a;
    const float s = 1.7f * rho / (a + rho);
    return s <= 1.0f ? s : 0.7f * rho / a;
}

// The haunch's web welds against their required throat: the smallest given of the web to the end
// plate (awe), to the beam flange (awf) and, with a flange, of the flange to the web (afw); only awe
// was compared, so awf and afw were neither checked nor used. A throat not given (0) is left out.
float LijfLassen(const STR_KONSOLE& kon, bool metFlens) {
    float a = kon.las_we.a;
    auto neem = [&](float x) {
        if (x > 0.0f && (a <= 0.0f || x < a)) a = x;
    };
    neem(kon.las_wf.a);
    if (metFlens) neem(kon.las_fw.a);
    return a;
}

const STR_BOUTRIJGEGEVENS* KopplaatRij(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij) {
    const STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
    if (!tus || rij < 1 || rij > VRB_MAX_BOUTRIJEN) return nullptr;
    return &tus->brg[rij - 1][1][0][zijde - 2];
}

float Fyd(const STR_VERBINDING* vrb, int32_t i) { return KRVRB_GetFyd(vrb->inv.mg, &vrb->inv.ig, i); }

// The elastic moment of the beam of the side.
float Mel(const STR_VERBINDING* vrb, int32_t zijde) {
    const STR_PROFIEL_GEG& pg = vrb->inv.pg[zijde - 1];
    return Fyd(vrb, zijde - 1) * (vrb->inv.pa[zijde - 1].eIsZ ? pg.w[1] : pg.w[0]);
}

float LiggerHoek(const STR_VERBINDING* vrb, int32_t zijde, int32_t z, float* restHoek = nullptr) {
    float l = 0, k = 0, s = 0, r = 0;
    KRVRB_BepConHoeken(vrb, zijde, z, 0, &l, &k, &s, &r);
    if (restHoek) *restHoek = r;
    return l;
}

// The sum of the compression force of the side at the haunch: the bolt-row forces, or for a
// welded side the moment over the distance of the compression points.
float SomKrachten(STR_VERBINDING* vrb, int32_t zijde) {
    const STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
    const int32_t m = vrb->inv.pa[zijde - 1].Methode;
    if (Gebout(m)) return static_cast<float>(KRVRB_BepSomKrachtenBoutrijen(vrb, zijde));
    if (m == 2) {
        const float arm = std::fabs(rsm.PlaatsDrukPuntBoven - rsm.PlaatsDrukPuntOnder);
        if (arm <= 0.0f) {
            Assert("arm > 0", "Lever of the welded side");
            return 0.0f;  // no lever: no force rather than a division by zero
        }
        return rsm.M_vud / arm;
    }
    Onbekend("Unknown connection method");
    return 0.0f;
}

}  // namespace

ConsoleLasKrachten SB_88_106_ConsoleLasKrachten(const STR_VERBINDING* vrb, int32_t zijde, int32_t z, bool meld) {
    ConsoleLasKrachten k;
    if (!vrb || zijde < 2 || zijde > 3 || z < 1 || z > 2) return k;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int j = zijde - 2;
    const STR_KONSOLE& kon = inv.kon[z - 1][j];
    k.keuze = kon.Keuze;
    if (kon.Keuze < 1 || kon.Keuze > 3) return k;
    const Zijden zz = TrekDruk(vrb, zijde);
    k.trek = z == zz.t;
    const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
    const int32_t m = inv.pa[zijde - 1].Methode;
    const float fyc = kon.fyd_reken;
    if (!k.trek) {
        // No moment above the beam's own resistance reaches the haunch through the beam: M_c of the
        // haunch toe's mechanisms (its shear at the toe can exceed it) is held to M_Rd of the beam.
        k.Mc = vrb->rsm[j].Mc;
        k.Mb = Vrb_MomentCapaciteit(const_cast<STR_VERBINDING*>(vrb), zijde - 1);
        k.M = k.Mb > 0.0f ? std::min(k.Mc, k.Mb) : k.Mc;
        const float mel = Mel(vrb, zijde);
        const float r = mel > 0.0f ? k.M / mel : 0.0f;
        k.Fflens = r * Fyd(vrb, zijde - 1) * ProfAfm_B(vrb, zijde - 1) * pg.tf;
        if (kon.Keuze == 2) {
            k.bFlens = 2 * (5 * pg.tf + pg.tw);
        } else {
            k.Flijf = k.Fflens, k.Fflens = 0.0f;
            k.lLijf = kon.l;
        }
        return k;
    }
    const Lus lus = RijLus(vrb, zijde);
    auto rijen = [&](auto&& f) {
        for (int32_t r = lus.start; r >= 1 && r <= VRB_MAX_BOUTRIJEN && r != lus.eind + lus.stap; r += lus.stap) {
            const STR_BOUTRIJGEGEVENS* R = KopplaatRij(vrb, zijde, r);
            if (!R || !f(r, *R)) break;
        }
    };
    const STR_RES_MOMENT& rsm = vrb->rsm[j];
    if (kon.Keuze != 2) {
        // Kinds 1 and 3: the rows in the haunch web over their effective lengths.
        if (Gebout(m)) {
            for (int32_t r = std::min<int>(inv.btp[0][j].NRij, VRB_MAX_BOUTRIJEN); r >= 1; --r) {
                const STR_BOUTRIJGEGEVENS* R = KopplaatRij(vrb, zijde, r);
                if (R && R->LijfType == 2) k.lLijf += R->Lef, k.Flijf += rsm.FTD[r - 1];
            }
        } else if (m == 2) {
            k.lLijf = kon.h;
            k.Flijf = kon.h * kon.tw * fyc;
        }
        return k;
    }
    if (m != 2 && lus.Leeg()) return k;
    // Kind 2: the rows in the haunch web, up to the first row at the beam flange.
    k.lLijf = kon.h;
    if (Gebout(m)) {
        rijen([&](int32_t r, const STR_BOUTRIJGEGEVENS& R) {
            switch (R.LijfType) {
                case 0: return true;
                case 2: case 3: k.Flijf += rsm.FTD[r - 1]; return true;
                case 1: return false;
                case 4: if (meld) Assert("LijfType != 4", "Web kind of the row"); return false;
                default: if (meld) Assert("LijfType", "Web kind of the row"); return true;
            }
        });
        // The row at the haunch flange: the first whose flange kind is 1 or 2, else the first with m2.
        const STR_BOUTRIJGEGEVENS* gevonden = nullptr;
        rijen([&](int32_t r, const STR_BOUTRIJGEGEVENS& R) {
            if (R.FlensType[z - 1] == 1 || R.FlensType[z - 1] == 2) {
                gevonden = &R, k.rijFlens = r;
                return false;
            }
            return true;
        });
        if (!gevonden)
            rijen([&](int32_t r, const STR_BOUTRIJGEGEVENS& R) {
                if (R.m2 > 0.01f) {
                    gevonden = &R, k.rijFlens = r;
                    return false;
                }
                return true;
            });
        if (!gevonden) {
            if (meld) Assert("cRij1 >= 0", "Row at the haunch flange");
        } else {
            k.Fflens = rsm.FTD[k.rijFlens - 1];
            k.bFlens = std::min({4 * gevonden->m2, 2 * (gevonden->m2 + gevonden->e), kon.b, inv.plt[j].b});
            k.verhFlens = gevonden->FVerh;
        }
    } else if (m == 2) {
        const int32_t type = inv.alg.VerbType;
        const float B = type == 1 || type == 3 ? 9999.0f : ProfAfm_B(vrb, 0);
        k.bFlens = std::min({9999.0f, kon.b, B});
        k.Fflens = k.bFlens * kon.tf * fyc;
        k.verhFlens = 1.0f;
    }
    return k;
}

KR_CAPI void KRVRB_Ber_MLas_Verh(STR_VERBINDING* vrb, int32_t zijde, float* Mlas, float* verhouding,
                                 int32_t* formule) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        STR_INVOER_GEG& ig = inv.ig;
        const int i = zijde - 1;
        STR_DOORSN_STAALSTAAF* dg =
            ig.DG.get() && i < ig.nDrsn && i < KRSTL_Dg_Count(&ig.DG) ? &ig.DG.get()[i] : nullptr;
        const int32_t klasse = dg ? dg->ePG_Klasse : 1;
        if (dg && (klasse < 1 || klasse > 4)) Assert("ePG_Klasse >= 1 && ePG_Klasse <= 4", "Section class");
        if (dg) dg->ePG_Klasse = std::min(klasse, 3);
        const float alpha = KRVRB_BepLasVergrotingsfactor_alpha(inv.alg.KlassKonstr);
        const float Mb = Vrb_MomentCapaciteit(vrb, i);
        float M = 0.0f;
        int32_t code = 0;
        KRVRB_BepMomentVoorLasBerekening(inv.alg.RekenModel, inv.alg.StatischSysteem,
                                         inv.alg.PlastischScharnierAanwezig, alpha, vrb->rsm[zijde - 2].M_vud, Mb, &M,
                                         &code);
        if (Mb <= 0.0f) Assert("Mud_Ligger > 0", "Moment resistance of the beam");
        if (dg) {
            dg->ePG_Klasse = klasse;
            if (klasse < 1 || klasse > 4) Assert("ePG_Klasse >= 1 && ePG_Klasse <= 4", "Section class");
        }
        if (Mlas) *Mlas = M;
        // A beam without moment resistance gives ratio 0, not a division by zero.
        if (verhouding) *verhouding = Mb > 0.0f ? M / Mb : 0.0f;
        if (formule) *formule = code;
    });
}

KR_CAPI float MtgLasConsoleLijf(STR_VERBINDING* vrb, int32_t zijde, int32_t index, float verhouding,
                                float breedteFactor, int32_t metFlens, int32_t* subOnderdeel) {
    return KrGuard(0.0f, [&]() -> float {
        if (!vrb || zijde < 2 || zijde > 3 || index < 0 || index > 1) return 0.0f;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const int j = zijde - 2;
        const STR_KONSOLE& kon = inv.kon[index][j];
        const Deel haunch = Plaat(kon.fyd_kwal, kon.fyd_reken, kon.tw);
        Deel tegen{};
        if (inv.pa[zijde - 1].Methode != 2) tegen = Plaat(inv.plt[j].fyd_kwal, inv.plt[j].fyd_reken, inv.plt[j].t);
        else if (inv.alg.VerbType == 3) tegen = Lid(vrb, 4 - zijde, inv.pg[4 - zijde].tf);
        else tegen = Lid(vrb, 0, inv.pg[0].tf);
        const float a1 = MinLas(vrb, zijde, verhouding, breedteFactor, haunch, tegen, kon.las_we.LasVormReken, 4);
        const float a2 = MinLas(vrb, zijde, verhouding, breedteFactor, haunch, Lid(vrb, zijde - 1, inv.pg[zijde - 1].tf),
                                kon.las_wf.LasVormReken, 4);
        const float a3 = metFlens ? MinLas(vrb, zijde, verhouding, breedteFactor, haunch,
                                           Plaat(kon.fyd_kwal, kon.fyd_reken, kon.tf), kon.las_fw.LasVormReken, 4)
                                  : 0.0f;
        float a = a1;
        int32_t sub = 25;
        if (a2 > a) a = a2, sub = 29;
        if (a3 > a) a = a3, sub = 29;
        if (subOnderdeel) *subOnderdeel = sub;
        return a;
    });
}

KR_CAPI void SB_88_106_FRM_3_2(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int j = zijde - 2;
        const STR_PROFIEL_ALG& pa = inv.pa[zijde - 1];
        const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
        const STR_KOP_PLAAT& plt = inv.plt[j];
        const STR_BOUTEN_PLAAT& btp = inv.btp[0][j];
        STR_RES_MOMENT& rsm = vrb->rsm[j];
        const int32_t m = pa.Methode;
        const Lus lus = RijLus(vrb, zijde);
        if (m != 2 && lus.Leeg()) return;
        const Zijden z = TrekDruk(vrb, zijde);
        const STR_KONSOLE& konC = inv.kon[z.c - 1][j];
        const int32_t Kc = konC.Keuze;
        const float theta = Kc >= 1 && Kc <= 3 ? SB_88_106_Bep_KonHoek(vrb, zijde, z.c) : 0.0f;
        // A haunch without slope has no finite cot theta: its web mechanisms do not apply.
        const float cot = std::fabs(std::tan(theta)) > 1e-12f ? std::fabs(1.0f / std::tan(theta)) : GEEN;
        float bef = 0.0f;
        if (Kc == 1 || Kc == 3) bef = cot * SB_88_106_Bep_KON_DrukZone(vrb, zijde, z.c) + 5 * (pg.tf + pg.r);
        else if (Kc == 2) bef = 5 * (pg.tf + pg.r) + konC.tf;
        if (pg.type == 12) Assert("type != 12", "Box section at the haunch");
        const float fyd = Fyd(vrb, zijde - 1);
        const float Mel_ = Mel(vrb, zijde);

        // Beam web shear in the tension zone.
        float vTrek = 0.0f;
        if (Gebout(m)) {
            int32_t rij = 0;
            for (int32_t r = lus.start; r >= 1 && r <= VRB_MAX_BOUTRIJEN && r != lus.eind + lus.stap; r += lus.stap) {
                const STR_BOUTRIJGEGEVENS* R = KopplaatRij(vrb, zijde, r);
                if (!R) break;
                if (R->LijfType == 5) Assert("LijfType != 5", "Web kind of the row");
                if (R->LijfType == 1 || R->LijfType == 4) {
                    rij = r;
                    break;
                }
            }
            vTrek = GEEN;
            if (rij > 0 && inv.kon[z.t - 1][j].Keuze == 0) {
                int n = 0;
                while (n < 8 && vrb->plf[n][1][j].Plaats >= 0) ++n;
                float Z = plt.h;
                if (lus.start < lus.eind) {
                    for (int k = n - 1; k >= 0; --k)
                        if (vrb->plf[k][1][j].FlensType == 1) {
                            Z = vrb->plf[k][1][j].Plaats;
                            break;
                        }
                } else {
                    for (int k = 0; k < n; ++k)
                        if (vrb->plf[k][1][j].FlensType == 1) {
                            Z = vrb->plf[k][1][j].Plaats;
                            break;
                        }
                }
                // A row at the reference level would divide by zero.
                const float dz = std::max(std::fabs(Z - btp.v[rij - 1]), 0.001f);
                const float V1 = pg.tw / std::sqrt(3.0f) * (2 * plt.t + konC.l);
                // The plate's plastic moment m_pl = t_p^2 f_y,p / 4 (EN 1993-1-8 Table 6.2) takes the
                // plate's own f_y, here over the beam's f_y by which the sum is scaled.
                const float V2 = fyd > 0.0f ? plt.b * plt.t * plt.t / (4 * dz) * plt.fyd_reken / fyd : 0.0f;
                float buur = 0.0f;
                if (pa.eMomentRichting == -1) buur = rij < btp.NRij ? rsm.FTD[rij] : 0.0f;
                else buur = rij >= 2 ? rsm.FTD[rij - 2] : 0.0f;
                // Zero strengths or sizes give no contribution rather than a division by zero.
                const float V3 = fyd > 0.0f ? buur / fyd : 0.0f;
                const float noemer = pg.tf * pg.b + pg.tw * dz;
                vTrek = noemer > 0.0f ? (V1 + V2 + V3) / noemer * Mel_ : GEEN;
            }
        } else if (m == 2) {
            vTrek = (pa.eIsZ ? pg.wpl[1] : pg.wpl[0]) * fyd;
        } else {
            Onbekend("Unknown connection method");
        }

        const int32_t ls = inv.lsch[j].Keuze;
        const bool schot = ls == 1 || (ls == 2 && z.c == 1 && Kc != 0) || (ls == 3 && z.c == 2 && Kc != 0);

        // The beam web at the toe under the haunch's force across it: a = beta tan theta.
        const float beta = bef * pg.tw > 0.0f ? pg.tf * pg.b / (bef * pg.tw) : GEEN;
        const float a = cot < 5e14f && beta < 5e14f ? beta / cot : 0.0f;
        float vVloei = GEEN;
        if (Kc == 2 && !schot && a > 0.0f) {
            vVloei = 1.25f * cot / (beta + 0.5f * cot) * Mel_;
            // The sheet's factor 1.25 - 0.5 s exceeds k_wc of 6.2.6.2(2) below s 0.5 and from 0.9 to
            // 1.1: held to the clause's.
            vVloei = std::min(vVloei, VerhoudingLijf(a, 1.0f) * Mel_);
        }
        float vPlooi = GEEN;
        if (Kc != 0 && !schot && a > 0.0f) {
            // The sheet's buckling is the web's yield resistance b_eff t_w f_y without rho or k_wc:
            // taken with both, as in 6.2.6.2 (6.9), rho of (6.13), (6.14) over d_w = h - 2 (t_f + r).
            const float rho = BepReductiefactorPlooiConsole(bef, ProfAfm_hLijf(vrb, zijde - 1, 2), fyd,
                                                            inv.alg.EStaal, pg.tw);
            vPlooi = VerhoudingLijf(a, rho) * Mel_;
        }

        const float somF = KRVRB_IsGebouteMethode(m) ? static_cast<float>(KRVRB_BepSomKrachtenBoutrijen(vrb, zijde)) : 0.0f;
        float zc = 0.0f;
        if (Kc == 1 || Kc == 3) zc = 0.75f * konC.h;
        else if (Kc == 2) zc = konC.h + 0.5f * konC.tf;
        float vComb = rsm.M_vud - somF * zc;

        // Shear at the point where the haunch acts.
        const float phi = LiggerHoek(vrb, zijde, z.c);
        float Lmin = GEEN;
        for (int k = 0; k < 2; ++k)
            if (inv.kon[k][j].Keuze != 0) Lmin = std::min(Lmin, inv.kon[k][j].l);
        const float arm = std::cos(phi) * Lmin;
        STR_VERBINDING_INVOER& iv = vrb->inv;
        // Without filled member-check sections: Av fy / sqrt 3 of the gross section.
        const bool secties = iv.ig.DG.get() && zijde - 1 < iv.ig.nDrsn && zijde - 1 < KRSTL_Dg_Count(&iv.ig.DG) &&
                             iv.ig.DG.get()[zijde - 1].ePG_Klasse >= 1 && iv.ig.DG.get()[zijde - 1].ePG_Klasse <= 4;
        float V = secties ? KRSTL_Bep_DwarskrachtCapaciteit(iv.pg, iv.pg4, iv.mg, &iv.ig, nullptr,
                                                            static_cast<int16_t>(zijde), 1)
                          : 0.0f;
        if (V < 1.0f) V = Vrb_AfschuifoppervlakBruto(pg) * fyd / std::sqrt(3.0f);
        if (pg.rich != 0 && pg.rich != 2) Assert("rich == 0 || rich == 2", "Beam axis direction");
        if (ls == 1) {
            int16_t p142 = 0, p143 = 0;
            KRVRB_ZoekStatus(vrb, 1, 142, -1, zijde, -1, -1, -1, -1, -1, -1, &p142);
            KRVRB_ZoekStatus(vrb, 1, 143, -1, zijde, -1, -1, -1, -1, -1, -1, &p143);
            if (p142 == 0 && p143 == 0) {
                // The beam's b, tf and tw are those of its section record (the profile the steel
                // library's indices point to).
                const STR_SCHOT& lsch = inv.lsch[j];
                // Each plastic moment takes its own part's f_y: the beam flange the beam's, the
                // stiffener and the end plate theirs (by grade and thickness).
                const float d = plt.t / 2 + lsch.Exc;
                const float Mf = pg.tf * pg.tf * pg.b / 4 * fyd;
                const float Ms = lsch.t * lsch.t * std::min(2 * lsch.b + pg.tw, pg.b) / 4 * lsch.fyd_reken;
                const float Mp = plt.t * plt.t * std::min(plt.b, pg.b) / 4 * plt.fyd_reken;
                const float M2 = plt.Keuze != 0 ? std::min(Mp, Ms) : Ms;
                // A stiffener at the plate face has no lever: it adds nothing.
                if (d > 0.001f) V += std::min((2 * Mf + 2 * M2) / d, 4 * Mf / d);
            }
        }
        const float vAangrijp = std::min(V * arm, GEEN);

        if (std::min({vTrek, vVloei, vPlooi}) < 5e14f) vComb = GEEN;
        // Without a haunch on the compression side the combination has no lever: M_vud - 0 is the
        // joint's resistance at the face, no resistance of the section at the haunch start.
        if (zc <= 0.0f) vComb = GEEN;
        const float w[5] = {vTrek, vVloei, vPlooi, vComb, vAangrijp};
        int mtg = 0;
        for (int k = 1; k < 5; ++k)
            if (w[k] < w[mtg]) mtg = k;
        rsm.Mc = w[mtg];
        rsm.Mc_Formule = 31 + mtg;
        rsm.FvdLijfConTrekzoneEP = {vTrek, 0.0f, FRM_GIDS_3_2, 31};
        rsm.FddLijfConEP = {vVloei, bef, FRM_GIDS_3_2, 32};
        rsm.FplLijfConEP = {vPlooi, bef, FRM_GIDS_3_2, 33};
        rsm.FddCombConEP = {vComb, 0.0f, FRM_GIDS_3_2, 34};
        rsm.FvdLijfConAangrijpEP = {vAangrijp, 0.0f, 0, 35};

        if (Kc >= 1 && Kc <= 3) {
            const STR_KRACHTEN_PER_DRSN& kr = inv.kra_cur.kra[zijde - 1];
            const float N = -kr.fN;
            float M = inv.alg.KeuzeMcToetsing == 1 ? inv.kra_cur.kra_Mc[j].fM[0] : kr.fM[0];
            if (zijde == 3) M = -M;
            if (z.c == 2) M = -M;
            const float hf = pg.h - pg.tf;
            float F = (hf > 0.0f ? M / hf : 0.0f) + N;
            if (F > -1e-10f && F <= 0.0f) F = 0.0f;
            float gamma = 0.0f;
            LiggerHoek(vrb, zijde, z.c, &gamma);
            rsm.Fsd_tfb[z.c - 1] = F;
            rsm.Fsd_tfcon[z.c - 1] = std::fabs(F) / std::cos(gamma);
            rsm.FLR_tfb[z.c - 1] = std::tan(gamma) * F;
        }
    });
}

KR_CAPI void SB_88_106_FRM_5_3_A(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int j = zijde - 2;
        const Zijden z = TrekDruk(vrb, zijde);
        const STR_KONSOLE& kon = inv.kon[z.c - 1][j];
        if (kon.Keuze != 2) Assert("Keuze == 2", "Haunch kind");
        const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
        const float fyc = kon.fyd_reken;
        const Deel ligger = Lid(vrb, zijde - 1, pg.tf);
        const float somF = SomKrachten(vrb, zijde);
        const float mel = Mel(vrb, zijde);
        // Sized for M_c held to the beam's moment resistance, not for M_c alone: a larger moment
        // cannot reach the haunch through the beam.
        const float r = mel > 0.0f ? SB_88_106_ConsoleLasKrachten(vrb, zijde, z.c, false).M / mel : 0.0f;
        const float theta = SB_88_106_Bep_KonHoek(vrb, zijde, z.c);
        EN3_P18_6_2_6_7_h2_consolehoek(vrb, zijde, z.c);
        const float cosT = std::fabs(std::cos(theta));
        const float cf = KlasseGrens(vrb, fyc);
        const float t1 = cosT * fyc * kon.b > 0.0f ? r * somF / (cosT * fyc) / kon.b : 0.0f;
        const float t2 = cf > 0.0f ? 0.5f * kon.b / cf : 0.0f;
        // The flange carries the compression of the face along its slope (t1), its outstand is of
        // class 1 (t2) and it is no thinner than the beam's flange (6.2.6.7(3)): resistances and a
        // rule of the clause, so a shortfall is an error that fails the connection, not a warning.
        Melding(vrb, 116, 17, zijde, z.c, 3, kPrioriteitFlensConsole, FRM_GIDS_5_3_A, kon.tf,
                std::max({t1, t2, cosT * pg.tf}));

        const auto [verh, code] = LasMoment(vrb, zijde);
        const float bw = KRVRB_BepLasFactor(10025, KRSTL_BepalingStaalsoort(kon.fyd_kwal));
        const float tanT = std::tan(theta);
        const float d5 = 2 * (5 * pg.tf + pg.tw);
        const float fyb = Fyd(vrb, zijde - 1);
        const float q = d5 > 0.0f ? r * fyb * pg.tf * ProfAfm_B(vrb, zijde - 1) / d5 : 0.0f;
        const float a1 = q * LasFactor(vrb, zijde, bw, fyb, Plaat(kon.fyd_kwal, fyc, kon.tf), ligger) *
                         std::sqrt(tanT * tanT + 3);
        const float a2 = MinLas(vrb, zijde, verh, 1.0f, Plaat(kon.fyd_kwal, fyc, kon.tf), ligger,
                                kon.las_ff.LasVormReken, 5);
        const float a = std::max(a1, a2);
        const int32_t frm = a1 > a2 ? FRM_GIDS_5_3_A : code;
        Melding(vrb, 117, 17, zijde, z.c, 30, 4, frm, kon.las_ff.a, a);
        const float ae = SB_88_106_OmrekenLasdikte(a * std::sin(theta) / std::cos(theta), kon.las_ff.LasVormReken,
                                                   kon.las_fe.LasVormReken);
        Melding(vrb, 198, 17, zijde, z.c, 26, 4, frm, kon.las_fe.a, ae);
        Melding(vrb, 132, 16, zijde, z.c, 3, 5, FRM_GIDS_5_3_A, kon.tw, pg.tw);
        int32_t sub = 25;
        const float aw = MtgLasConsoleLijf(vrb, zijde, z.c - 1, verh, 1.0f, 1, &sub);
        Melding(vrb, 133, 16, zijde, z.c, sub, 4, code, LijfLassen(kon, true), aw);
    });
}

KR_CAPI void SB_88_106_FRM_5_3_B(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int j = zijde - 2;
        const int32_t m = inv.pa[zijde - 1].Methode;
        const Lus lus = RijLus(vrb, zijde);
        if (m != 2 && lus.Leeg()) return;
        const Zijden z = TrekDruk(vrb, zijde);
        const STR_KONSOLE& kon = inv.kon[z.t - 1][j];
        if (kon.Keuze != 2) Assert("Keuze == 2", "Haunch kind");
        const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
        const float fyc = kon.fyd_reken;
        const float bw = KRVRB_BepLasFactor(10025, KRSTL_BepalingStaalsoort(kon.fyd_kwal));
        const float alpha = KRVRB_BepLasVergrotingsfactor_alpha(inv.alg.KlassKonstr);
        if (!Gebout(m) && m != 2) Onbekend("Unknown connection method");
        const ConsoleLasKrachten k = SB_88_106_ConsoleLasKrachten(vrb, zijde, z.t, true);

        const float F = k.Flijf;
        const float hf = kon.h * fyc;
        Melding(vrb, 127, 16, zijde, z.t, 3, 5, FRM_GIDS_5_3_B, kon.tw, std::max(hf > 0.0f ? F / hf : 0.0f, pg.tw));
        const auto [verh, code] = LasMoment(vrb, zijde);
        int32_t sub = 25;
        const float aw1 = kon.h > 0.0f ? F / kon.h *
                                             LasFactor(vrb, zijde, bw, fyc, Plaat(kon.fyd_kwal, fyc, kon.tw),
                                                       LijfTegen(vrb, zijde)) /
                                             std::sqrt(2.0f)
                                       : 0.0f;
        const float aw2 = MtgLasConsoleLijf(vrb, zijde, z.t - 1, verh, 1.0f, 1, &sub);
        Melding(vrb, 129, 16, zijde, z.t, sub, 4, aw1 > aw2 ? FRM_GIDS_5_3_B : code, LijfLassen(kon, true),
                std::max(aw1, aw2));

        // The flange weld to the beam flange.
        const float Ff = k.Fflens, fverh = k.verhFlens;
        const float breedte = k.bFlens < 0.001f ? 1.0f : k.bFlens;
        const float af1 = fyc > 0.0f ? alpha * fverh * Ff * 0.7f / (breedte * fyc) : 0.0f;
        const float af2 = MinLas(vrb, zijde, verh, 1.0f, Plaat(kon.fyd_kwal, fyc, kon.tf),
                                 Lid(vrb, zijde - 1, pg.tf), kon.las_ff.LasVormReken, 5);
        const float af = std::max(af1, af2);
        const int32_t frm = af1 > af2 ? FRM_GIDS_5_3_B : code;
        Melding(vrb, 135, 17, zijde, z.t, 30, 4, frm, kon.las_ff.a, af);
        const float theta = SB_88_106_Bep_KonHoek(vrb, zijde, z.t);
        EN3_P18_6_2_6_7_h2_consolehoek(vrb, zijde, z.t);
        Melding(vrb, 199, 17, zijde, z.t, 26, 4, frm, kon.las_fe.a,
                SB_88_106_OmrekenLasdikte(af * std::tan(theta), kon.las_ff.LasVormReken, kon.las_fe.LasVormReken));
        Melding(vrb, 116, 17, zijde, z.t, 3, 5, FRM_GIDS_5_3_B, kon.tf, std::fabs(std::cos(theta)) * pg.tf);
    });
}

namespace {

// Kind 3: the flange plate at least as thick as the web and five web thicknesses wide.
void FlensPlaatRegels(STR_VERBINDING* vrb, int32_t zijde, int32_t z, const STR_KONSOLE& kon) {
    if (kon.Keuze != 3) return;
    Melding(vrb, 355, 62, zijde, z, 3, 5, 0, kon.tf, kon.tw);
    Melding(vrb, 356, 62, zijde, z, 2, 5, 0, kon.b, 5 * kon.tw);
}

}  // namespace

KR_CAPI void SB_88_106_FRM_5_4_A(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int j = zijde - 2;
        const Zijden z = TrekDruk(vrb, zijde);
        const STR_KONSOLE& kon = inv.kon[z.c - 1][j];
        if (kon.Keuze != 1 && kon.Keuze != 3) Assert("Keuze == 1 || Keuze == 3", "Haunch kind");
        const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
        const float mel = Mel(vrb, zijde);
        // M_c held to the beam's moment resistance, as in 5.3 A.
        const float r = mel > 0.0f ? SB_88_106_ConsoleLasKrachten(vrb, zijde, z.c, false).M / mel : 0.0f;
        const float theta = SB_88_106_Bep_KonHoek(vrb, zijde, z.c);
        EN3_P18_6_2_6_7_h2_consolehoek(vrb, zijde, z.c);
        const float dz = SB_88_106_Bep_KON_DrukZone(vrb, zijde, z.c);
        const float B = ProfAfm_B(vrb, zijde - 1);
        const float cosT = std::fabs(std::cos(theta));
        float t1 = 0.0f, t2 = 0.0f;
        if (kon.Keuze != 3) {
            const float cf = KlasseGrens(vrb, kon.fyd_reken);
            const float phi = LiggerHoek(vrb, zijde, z.c);
            t1 = cosT * dz > 0.0f ? r * B * pg.tf / (cosT * dz * cosT) : 0.0f;
            t2 = cf > 0.0f ? std::fabs(std::cos(theta - phi)) * kon.h / cf : 0.0f;
        }
        Melding(vrb, 132, 16, zijde, z.c, 3, 5, FRM_GIDS_5_4_A, kon.tw, std::max({t1, t2, pg.tw}));
        const auto [verh, code] = LasMoment(vrb, zijde);
        int32_t sub = 25;
        const float a1 = kon.l > 0.0f ? r * B * pg.tf / (1.65f * kon.l) : 0.0f;
        const float a2 = MtgLasConsoleLijf(vrb, zijde, z.c - 1, verh, 1.0f, 0, &sub);
        Melding(vrb, 133, 16, zijde, z.c, sub, 4, a1 > a2 ? FRM_GIDS_5_4_A : code, LijfLassen(kon, false),
                std::max(a1, a2));
        FlensPlaatRegels(vrb, zijde, z.c, kon);
    });
}

KR_CAPI void SB_88_106_FRM_5_4_B(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int j = zijde - 2;
        const Zijden z = TrekDruk(vrb, zijde);
        const STR_KONSOLE& kon = inv.kon[z.t - 1][j];
        const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
        const float fyc = kon.fyd_reken;
        const float bw = KRVRB_BepLasFactor(10025, KRSTL_BepalingStaalsoort(kon.fyd_kwal));
        EN3_P18_6_2_6_7_h2_consolehoek(vrb, zijde, z.t);
        const int32_t m = inv.pa[zijde - 1].Methode;
        if (!Gebout(m) && m != 2) Onbekend("Unknown connection method");
        const ConsoleLasKrachten k = SB_88_106_ConsoleLasKrachten(vrb, zijde, z.t, true);
        const float L = k.lLijf, F = k.Flijf;
        if (L > 0.001f && fyc > 0.0f) {
            const float tr = std::max(F / (L * fyc), pg.tw);
            Melding(vrb, 127, 16, zijde, z.t, 3, 5, FRM_GIDS_5_4_B, kon.tw, tr);
            const float noemer = kon.tw * fyc / std::sqrt(3.0f);
            Melding(vrb, 128, 16, zijde, z.t, 24, 5, FRM_GIDS_5_4_B, kon.l, noemer > 0.0f ? F / noemer : GEEN);
            const auto [verh, code] = LasMoment(vrb, zijde);
            int32_t sub = 25;
            const float a1 = tr * fyc *
                             LasFactor(vrb, zijde, bw, fyc, Plaat(kon.fyd_kwal, fyc, kon.tw), LijfTegen(vrb, zijde)) *
                             std::sqrt(2.0f) / 2;
            const float a2 = MtgLasConsoleLijf(vrb, zijde, z.t - 1, verh, 1.0f, 0, &sub);
            Melding(vrb, 129, 16, zijde, z.t, sub, 5, a1 > a2 ? FRM_GIDS_5_4_B : code, LijfLassen(kon, false),
                    std::max(a1, a2));
        }
        FlensPlaatRegels(vrb, zijde, z.t, kon);
    });
}
