// The calculations of the masonry modules: the wall as a vertical member in the frame kernel,
// the EN 1996-1-1 checks of the wall per combination and position, and the one-stage check of
// the concentrated load.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "KrConRekModel.h"
#include "KrConStaafModel.h"
#include "KrGlobalArray.h"
#include "Metselwerk.h"
#include "RekModel.h"
#include "RekOplossen.h"
#include "RekResultaatVragen.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "QnString.h"
#include "plat_mfc.h"
#include "kr_geheel.h"

namespace {

constexpr double kEps = 2.2e-16;
constexpr double kMislukt = 1e10;  // the kernel values of a combination that was not solved
constexpr int kMaxMeldingen = 20;
// Codes of the module itself (group 14013).
constexpr int kMeldingNietBerekend = 2;   // a combination the kernel could not solve
constexpr int kMeldingOnbekendeNorm = 3;  // a masonry code variant the modules do not know

double Min999(double v) { return v < 999.0 ? v : 999.0; }

// The factors of load cases 1/2, 3 and 4 in combination c (c 0-based), and whether case 3 is in it.
struct Factoren {
    double g, f3, f4;
    bool met3;
};
Factoren CombinatieFactoren(const STR_METSELWERK_KNIKSTABILITEIT& r, int c) {
    const double p3 = r.belasting[2].psi0, p4 = r.belasting[3].psi0;
    switch (c) {
        case 0: return {r.gammaG_a, r.gammaQ_a * p3, r.gammaQ_a * p4, true};
        case 1: return {r.gammaG_b, r.gammaQ_b, r.gammaQ_b * p4, true};
        case 2: return {r.gammaG_b, r.gammaQ_b * p3, r.gammaQ_b, true};
        case 3: return {r.gammaG_inf, 0.0, r.gammaQ_b, false};
        case 4: return {r.gammaG_inf, r.gammaQ_b, r.gammaQ_b * p4, true};
        default: return {r.gammaG_inf, r.gammaQ_b * p3, r.gammaQ_b, true};
    }
}

bool ZetFactoren(STAAFMODEL_COMBINATIE& k, const Factoren& f) {
    k.factoren.recordSize = sizeof(STAAFMODEL_FACTOR);
    k.factoren.limit = 999;
    if (KrGlobalArray_Reset(&k.factoren, f.met3 ? 4 : 3, 0) != 0 || !k.factoren.data) return false;
    auto* d = static_cast<STAAFMODEL_FACTOR*>(k.factoren.data);
    int n = 0;
    d[n++] = {1, f.g};
    d[n++] = {2, f.g};
    if (f.met3) d[n++] = {3, f.f3};
    d[n++] = {4, f.f4};
    k.factoren.count = n;
    return true;
}

void Naam(char* doel, size_t n, HMODULE tekst, int groep, int item, int nummer) {
    const char* f = GetResTekst(tekst ? tekst : KRLIB_GetTxtLib(), groep, item);
    std::snprintf(doel, n, f && *f ? f : "%d", nummer);
}

// Material and profile of the wall into the model: 0, or 3 when the profile library or memory failed.
int MateriaalEnProfiel(STR_REK_MODEL* model, const STR_METSELWERK_KNIKSTABILITEIT& r) {
    STR_REK_AANTALLEN* a = model->aantallen;
    if (!Rek_GrowArray(&model->materialen, a->nMaterialen, 5)) return 3;
    STR_REK_MATERIAAL& m = model->materialen[a->nMaterialen];
    m = STR_REK_MATERIAAL{};
    m.E = m.E2 = 1200000.0;
    m.gamma = r.mat.rho * 10.0 / 1000.0;
    ++a->nMaterialen;

    char naam[48];
    std::snprintf(naam, sizeof naam, "B*H %d*%d", KrGeheel(r.afm.l), KrGeheel(r.afm.t));
    QN_TrimRight(naam);
    KRPRF_ProfielNormalize(naam, sizeof naam, nullptr);
    STRUCTPROFIEL p{};
    if (KRPRF_GetProfielData(naam, &p) != 0) return 3;
    if (!Rek_GrowArray(&model->profielen, a->nProfielen, 5)) return 3;
    STR_REK_PROFIEL& s = model->profielen[a->nProfielen];
    s = STR_REK_PROFIEL{};
    s.type = p.m_e2Type;
    std::memcpy(s.naam, p.m_szNaam, sizeof s.naam);
    s.naam[sizeof s.naam - 1] = '\0';
    s.h = p.m_h * 1e-3;
    s.b = p.m_b * 1e-3;
    s.A = p.m_A * 1e-6;
    s.Aeg = s.A;
    s.I = p.m_I_y * 1e-12;
    s.Iander = p.m_I_z * 1e-12;
    s.It = p.m_I_t * 1e-12;
    s.zwaartepuntIn = p.m_z_z * 1e-3;
    s.zwaartepuntDwars = p.m_y_z * 1e-3;
    ++a->nProfielen;
    return 0;
}

int BouwModel(HMODULE tekst, STR_REK_MODEL** slot, const STR_METSELWERK_KNIKSTABILITEIT& r, int aantalComb) {
    int code = Rek_CreateModel(slot);
    if (code != 0) return code;
    STR_REK_MODEL* model = *slot;
    if ((code = MateriaalEnProfiel(model, r)) != 0) return code;
    const bool vrij = r.afm.vrijstaand == 1;
    const double h = r.afm.h / 1000.0;
    const double gamma = model->materialen[0].gamma;
    const double G = r.eigengewicht_auto == 1 ? -(r.afm.l * r.afm.h * r.afm.t / 1e9) * gamma : r.belasting[0].N / 1000.0;
    STAAFMODEL_BELASTINGGEVAL gevallen[4]{};
    for (int k = 0; k < 4; ++k) {
        const STR_METSELWERK_BELASTING& b = r.belasting[k];
        STAAFMODEL_BELASTINGGEVAL& g = gevallen[k];
        Naam(g.naam, sizeof g.naam, tekst, MTW_GROEP_GEVALLEN, k, k + 1);
        g.normaalkracht = k == 0 ? 0.0 : b.N / 1000.0;
        g.verdeeldeLast2 = k == 0 && h > 0.0 ? G / h : 0.0;
        g.eindLastEind = b.M_boven / 1e6;
        g.eindLastBegin = vrij ? 0.0 : b.M_onder / 1e6;
        g.puntLast = vrij ? b.H / 1000.0 : 0.0;
        g.puntLastPositie = vrij ? h : 0.0;
        g.verdeeldeLast = b.q;
    }
    STAAFMODEL_COMBINATIE combinaties[6]{};
    bool ok = true;
    for (int c = 0; c < aantalComb; ++c) {
        Naam(combinaties[c].naam, sizeof combinaties[c].naam, tekst, MTW_GROEP_COMBINATIES, c, c + 1);
        combinaties[c].type = 1;
        ok = ok && ZetFactoren(combinaties[c], CombinatieFactoren(r, c));
    }
    if (ok) {
        const int opleggingen[2] = {vrij ? OPL_INKLEMMING : OPL_SCHARNIER, vrij ? OPL_VRIJ : OPL_ROL};
        float veer = static_cast<float>(r.afm.k_r / 1e6);
        if (std::fabs(veer) < kEps) veer = 1e15f;
        code = BouwStaafModel(model, STAAFMODEL_WAND, h, opleggingen, veer, gevallen, combinaties, 4, aantalComb);
    } else {
        OutOfMemoryAbort();
        code = 3;
    }
    for (STAAFMODEL_COMBINATIE& k : combinaties) KrGlobalArray_Free(&k.factoren);
    return code;
}

bool NietBerekend(const STR_METSELWERK_KRACHTEN& k) { return k.u2 == kMislukt && k.N == kMislukt * 1000.0; }

// The share of the moment N e0 of a load eccentric at the top that stands at mid-height: half of it
// in a wall hinged at top and bottom (EN 1996-1-1 6.1.2.2 (6.6), 5.5.1.1); a free-standing wall
// carries it whole to its base.
double DeelOpHalveHoogte(bool vrijstaand) { return vrijstaand ? 1.0 : 0.5; }

// The share of N e0 at position j (0 base, 1 mid-height, 2 top): in a hinged wall the moment of a
// load eccentric at the top runs from N e0 there to nothing at the hinge at its base, as the frame
// carries a given end moment (the base kept it whole, which the same load as M_boven did not).
double DeelOpPositie(int j, bool vrijstaand) {
    if (vrijstaand || j == 2) return 1.0;
    return j == 1 ? DeelOpHalveHoogte(false) : 0.0;
}

// The moment of the lateral loads alone at x [mm] from the base (the wind q_4 over the height, on a
// free-standing wall also the horizontal force H at its top), factored as combination f: the
// flexural check of 6.3.1 takes these, not the end moments (the floors' moments M_id of (6.5),
// which act with the vertical load as its eccentricity, in Phi like e0). [Nmm]
double ZijdelingsMoment(const STR_METSELWERK_KNIKSTABILITEIT& r, const Factoren& f, double x, bool vrij) {
    const double h = r.afm.h, fk[4] = {f.g, f.g, f.met3 ? f.f3 : 0.0, f.f4};
    double M = 0.0;
    for (int k = 0; k < 4; ++k) {
        const STR_METSELWERK_BELASTING& b = r.belasting[k];
        M += fk[k] * (vrij ? b.q * (h - x) * (h - x) / 2.0 + b.H * (h - x) : b.q * x * (h - x) / 2.0);
    }
    return std::fabs(M);
}

}  // namespace

bool Metselwerk_ZesCombinaties(const STR_METSELWERK_KNIKSTABILITEIT& r) {
    if (r.gunstig_permanent == 1) return true;
    // A lateral load: the flexural check needs the least vertical load beside it, so the
    // favourable permanent combination is checked whatever the switch says.
    const bool vrij = r.afm.vrijstaand == 1;
    for (const STR_METSELWERK_BELASTING& b : r.belasting)
        if (std::fabs(b.q) > kEps || (vrij && std::fabs(b.H) > kEps)) return true;
    return false;
}

int Metselwerk_Ernst(int code) { return code < 40 ? 9 : code < 70 ? 5 : 0; }

void Metselwerk_Melding(STR_MET_MELDING* lijst, int32_t* aantal, int code, int ernst) {
    int n = *aantal;
    KRMET_Add_Melding(kMaxMeldingen, lijst, &n, code, ernst);
    *aantal = n;
}

double Metselwerk_GammaM(const STR_METSELWERK_MATERIAAL& m) {
    const int materiaal = m.categorie_steen == 1 ? 1 : m.categorie_steen == 2 ? 3 : -1;
    const double g = NA6_P11_2_4_3(materiaal, m.klasse_gammaM);
    const int norm = KRLIB_GetNormMetselwerk();
    return norm == 2 || norm == 4 ? g : 0.0;
}

double Metselwerk_Fvk0(const STR_METSELWERK_MATERIAAL& m, int* gevonden) {
    if (KRLIB_GetNormMetselwerk() == 2) {
        if (gevonden) *gevonden = 1;
        return NA6_P11_3_6_2_h6_NL(m.fxk1);
    }
    int g = 0;
    const double f = NA6_P11_3_6_2_h6_CEN(m.soort_steen, m.soort_mortel, m.groep_mortel, &g);
    if (gevonden) *gevonden = g;
    return f;
}

namespace {

// γM, the annex constants, fk and fd into the record's fields; false under an unknown variant.
template <class R>
bool Sterkten(R& r) {
    const int norm = KRLIB_GetNormMetselwerk();
    if (norm == 2)
        NA6_P11_3_6_1_2_NL(r.mat.soort_steen, r.mat.perc_gaten, r.mat.soort_mortel, MetselwerkUit(&r.mat.K),
                           MetselwerkUit(&r.mat.alfa), MetselwerkUit(&r.mat.beta));
    r.gammaM = Metselwerk_GammaM(r.mat);
    r.fk = EN6_P11_3_6_1_2(r.mat.K, r.mat.fb, r.mat.alfa, r.mat.fm, r.mat.beta);
    r.fd = EN6_P11_2_4_1(r.fk, r.gammaM);
    // Under a variant other than the Dutch annex and the recommended values there is no partial
    // factor: the check is refused instead of dividing by a factor 0.
    if (norm != 2 && norm != 4) {
        Metselwerk_Melding(r.meldingen, &r.aantal_meldingen, kMeldingOnbekendeNorm, 9);
        return false;
    }
    return true;
}

void Codes(STR_MET_MELDING* lijst, int32_t* aantal, std::initializer_list<int> codes) {
    for (int c : codes)
        if (c > 0) Metselwerk_Melding(lijst, aantal, c, Metselwerk_Ernst(c));
}

}  // namespace

extern "C" int32_t MetselwerkKnikstabiliteit_Rekenhart_EN(HMODULE tekst, STR_METSELWERK_KNIKSTABILITEIT* r) {
    return KrGuard(0, [&]() -> int32_t {
        if (!r) return 0;
        std::memset(reinterpret_cast<char*>(r) + 508, 0, sizeof *r - 508);
        const int aantalComb = Metselwerk_ZesCombinaties(*r) ? 6 : 3;
        SetRekModelSlot(0);
        STR_REK_MODEL* model = HuidigRekModel();
        const int code = BouwModel(tekst, &model, *r, aantalComb);
        CWnd* hoofd = AfxGetMainWnd();
        HWND eigenaar = hoofd ? hoofd->m_hWnd : nullptr;
        if (code != 0) {
            Rek_ShowError(eigenaar, code);
            Rek_FreeModel(&model);
            return 0;
        }
        const int nGevallen = model->aantallen->nBelastingGevallen;
        const int nComb = model->aantallen->nCombinaties;
        const double L = model->staven && model->aantallen->nElementen > 0 ? model->staven[0].lengte : r->afm.h / 1000.0;
        for (int i = 1; i <= nGevallen + nComb; ++i) {
            const int c = i - nGevallen - 1;
            const bool ok = Rek_Solve(model, i, 1, nullptr) == 0;
            if (c < 0 || c >= nComb) continue;
            const double x[3] = {0.0, L / 2.0, L};
            for (int j = 0; j < 3; ++j) {
                STR_METSELWERK_KRACHTEN& k = r->krachten[c][j];
                k.x = x[j] * 1000.0;
                double w[6];
                for (int comp = 0; comp < 6; ++comp) w[comp] = ok ? Rek_ResultAt(model, i, 1, 1, x[j], comp, 2) : kMislukt;
                k.N = w[4] * 1000.0;
                k.V = w[0] * 1000.0;
                k.M = w[1] * 1e6;
                k.u5 = w[5] * 1000.0;
                k.u3 = w[3] * 1000.0;
                k.u2 = w[2];
            }
        }
        Rek_FreeModel(&model);
        return 1;
    });
}

int MetselwerkKnikstabiliteit_Toetsing(STR_METSELWERK_KNIKSTABILITEIT* rp) {
    STR_METSELWERK_KNIKSTABILITEIT& r = *rp;
    if (!Sterkten(r)) return 0;
    // An 8-aligned copy: the masonry library binds the geometry's doubles to references.
    alignas(8) Str_Metsel_Afm afm = r.afm;
    afm.b_oplegging = afm.t;
    afm.l_oplegging = afm.l;
    afm.a1 = afm.a2 = 0.0;
    r.N_Rdc = EN6_P11_6_1_3_h2(&afm, r.fd, r.mat.perc_gaten, MetselwerkUit(&r.A_b), MetselwerkUit(&r.A_ef),
                               MetselwerkUit(&r.beta_conc), MetselwerkUit(&r.l_efm));
    const double t = afm.t, l = afm.l, h = afm.h;
    const double gM = r.gammaM;
    const bool vrij = afm.vrijstaand == 1;
    const int aantalComb = Metselwerk_ZesCombinaties(r) ? 6 : 3;
    if (aantalComb == 6 && r.gunstig_permanent != 1) Metselwerk_Melding(r.meldingen, &r.aantal_meldingen, 73, 0);
    // A free-standing wall is checked at its base twice: the section (6.4) and, with h_ef = 2 h,
    // the slenderness (Phi_m of Annex G with the moment N e constant over the height).
    const int aantalPos = vrij ? 2 : 3;
    const STR_METSELWERK_BELASTING* b = r.belasting;
    double maxNM = -999.0, maxV = -999.0;
    for (int c = 0; c < aantalComb; ++c) {
        STR_METSELWERK_COMBINATIE& comb = r.toets[c];
        const Factoren f = CombinatieFactoren(r, c);
        // A combination the kernel could not solve has no section forces: every check of it
        // fails as not calculated (as in tension it would pass with uc 0).
        const bool nietBerekend = NietBerekend(r.krachten[c][0]);
        if (nietBerekend) Metselwerk_Melding(r.meldingen, &r.aantal_meldingen, kMeldingNietBerekend, 9);
        double sigma[3] = {0.0, 0.0, 0.0}, sigmaN[3] = {0.0, 0.0, 0.0};
        for (int j = 0; j < aantalPos; ++j) {
            STR_METSELWERK_TOETS& p = comb.positie[j];
            const STR_METSELWERK_KRACHTEN& k = r.krachten[c][vrij ? 0 : j];
            p.x = k.x;
            if (nietBerekend) {
                p.N_Ed = k.N;
                p.M_Ed = k.M;
                p.V_Ed = k.V;
                p.uc_N = p.uc_V = 999.0;
                p.N_spanning = p.V_spanning = 999.0;
                p.tekst_N = MTW_TEKST_DRUK;
                p.tekst_V = MTW_TEKST_AFSCHUIVING;
                continue;
            }
            // 1. load sums
            const double fr = vrij ? 1.0 : (2.0 - j) / 2.0;
            const double NG = std::fabs(b[0].N) * fr + std::fabs(b[1].N);
            const double eG = (std::fabs(b[0].N) > kEps ? std::fabs(b[0].e0) : 0.0) +
                              (std::fabs(b[1].N) > kEps ? std::fabs(b[1].e0) : 0.0);
            const double N3 = f.met3 ? std::fabs(f.f3 * b[2].N) : 0.0;
            const double Ne3 = f.met3 ? std::fabs(f.f3 * b[2].N * b[2].e0) : 0.0;
            const double Nsom = f.g * NG + N3 + std::fabs(f.f4 * b[3].N);
            // The eccentric loads act at the top: their moment N e0 takes its share at the position.
            const double deel = DeelOpPositie(j, vrij);
            const double Ne = deel * (f.g * NG * eG + Ne3 + std::fabs(f.f4 * b[3].N * b[3].e0));
            p.Q_d = vrij ? f.g * (b[0].Q + b[1].Q) + (f.met3 ? f.f3 * b[2].Q : 0.0) + f.f4 * b[3].Q : 0.0;
            // 2. frame values
            p.N_Ed = k.N;
            p.V_Ed = k.V;
            p.M_Ed = afm.buiging_fxk2 == 1 && h > 0.0 ? (h - p.x) * r.krachten[c][1].M / h : k.M;
            // 3. eccentricity: the end moments (as the frame carries them: linear between the
            // ends of a hinged wall, where the lateral loads have no moment; constant down a
            // free-standing one) and the lateral loads' moment on the same side, as N e0 takes it
            // (their signed sum let the wind relieve a given end moment and not the same e0).
            const STR_METSELWERK_KRACHTEN* kc = r.krachten[c];
            const double Meind = vrij || !(h > 0.0) ? kc[2].M : (kc[0].M * (h - p.x) + kc[2].M * p.x) / h;
            const double Mzij = afm.buiging_fxk2 == 1 && h > 0.0
                                    ? (h - p.x) * ZijdelingsMoment(r, f, h / 2.0, vrij) / h
                                    : ZijdelingsMoment(r, f, p.x, vrij);
            const double Mtotaal = std::fabs(Meind) + Mzij + std::fabs(Ne);
            if (std::fabs(Nsom) > 0.001) p.e = Mtotaal / std::fabs(Nsom);
            else p.e = std::fabs(static_cast<float>(Ne)) < 0.001f ? 0.0 : 9999.0;
            // 4. stress for shear and bending; the apparent flexural strength of (6.17) takes the
            // vertical stress alone (sigmaN).
            const double sN = t * l > 0.0 ? std::max(0.0, -p.N_Ed / (t * l)) : 0.0;
            const double sM = t * l > 0.0 ? static_cast<float>(std::fabs(p.M_Ed) / (t * l * l / 6.0)) : 0.0;
            sigma[j] = sM > sN ? (sM + sN) / 2.0 : sN;
            sigmaN[j] = sN;
            // 5. capacity reduction
            int m71 = 0, m17 = 0, m72 = 0;
            if (vrij) {
                const double ek = EN6_P11_Bijlage_B(p.M_Ed, p.e, p.N_Ed, p.Q_d, afm.k_r, h, afm.d_c,
                                                    MetselwerkUit(&comb.e_c), MetselwerkUit(&comb.ksi));
                p.e_he = 0.0;
                if (j == 0)
                    p.Phi = EN6_P11_6_1_2_2_h1_1(ek, 0.0, &afm, MetselwerkUit(&p.rho_n), MetselwerkUit(&p.rho2),
                                                 MetselwerkUit(&p.e_i), MetselwerkUit(&p.e_init),
                                                 MetselwerkUit(&p.h_ef));
                else
                    p.Phi = EN6_P11_6_1_2_2_h1_2(
                        ek, 0.0, r.mat.soort_steen, r.mat.soort_mortel, r.fk, &afm, MetselwerkUit(&p.rho_n),
                        MetselwerkUit(&p.rho2), MetselwerkUit(&r.E), MetselwerkUit(&r.phi_inf), MetselwerkUit(&p.h_ef),
                        MetselwerkUit(&p.e_init), MetselwerkUit(&p.e_k), MetselwerkUit(&p.e_i), &m71, &m17);
            } else if (j != 1) {
                p.e_he = 0.0;
                p.Phi = EN6_P11_6_1_2_2_h1_1(p.e, 0.0, &afm, MetselwerkUit(&p.rho_n), MetselwerkUit(&p.rho2),
                                             MetselwerkUit(&p.e_i), MetselwerkUit(&p.e_init), MetselwerkUit(&p.h_ef));
            } else {
                p.Phi = EN6_P11_6_1_2_2_h1_2(
                    p.e, 0.0, r.mat.soort_steen, r.mat.soort_mortel, r.fk, &afm, MetselwerkUit(&p.rho_n),
                    MetselwerkUit(&p.rho2), MetselwerkUit(&r.E), MetselwerkUit(&r.phi_inf), MetselwerkUit(&p.h_ef),
                    MetselwerkUit(&p.e_init), MetselwerkUit(&p.e_k), MetselwerkUit(&p.e_i), &m71, &m17);
            }
            // 6. vertical resistance
            p.N_Rd = EN6_P11_6_1_2_1(p.Phi, t, r.l_efm, r.fd, r.A_ef / 1e6, r.A_ef / 1e6, &m72);
            Codes(r.meldingen, &r.aantal_meldingen, {m71, m17, m72});
            // 8. compression
            if (p.N_Ed <= 0.0) {
                p.uc_N = p.N_Rd > 0.0 ? Min999(-p.N_Ed / p.N_Rd) : 999.0;
                p.N_spanning = p.uc_N >= 999.0 ? 999.0 : Min999(p.uc_N * r.fd);
                p.tekst_N = MTW_TEKST_DRUK;
            }
            // 9.
            if (p.uc_N > 0.001 && p.e_i > 0.5 * t) Metselwerk_Melding(r.meldingen, &r.aantal_meldingen, 12, 9);
            if (std::fabs(p.Q_d) > 1e-5) {
                Metselwerk_Melding(r.meldingen, &r.aantal_meldingen, 51, 1);
                if (aantalComb == 6) Metselwerk_Melding(r.meldingen, &r.aantal_meldingen, 52, 1);
            }
            // 10. shear
            int gevonden = 0;
            const double fvk0 = Metselwerk_Fvk0(r.mat, &gevonden);
            if (!gevonden) Metselwerk_Melding(r.meldingen, &r.aantal_meldingen, 41, 5);
            const double fvk = EN6_P11_3_6_2(fvk0, sigma[j], 0.0, r.mat.fb, r.mat.soort_voeg);
            p.V_Rd = EN6_P11_6_2(gM > 0.0 ? fvk / gM : 0.0, t, l);
            if (p.V_Rd > 10.0) p.uc_V = Min999(std::fabs(p.V_Ed) / p.V_Rd);
            else p.uc_V = std::fabs(static_cast<float>(p.V_Ed)) > 10.0f ? 999.0 : 0.0;
            p.V_spanning = Min999(p.uc_V * r.fd);
            p.tekst_V = MTW_TEKST_AFSCHUIVING;
            // 11.
            // The flexural check with fxk1 (6.3.1, with the apparent strength of 6.4.3) takes the
            // moment of the lateral loads only: the eccentricity of the vertical loads, e0 and the
            // given end moments alike, is in e_i and e_mk, so in Phi_i (6.4) and Phi_m.
            if (afm.buiging_fxk2 == 1) p.M_Ed_abs = Mzij;
            else p.M_Ed_totaal = Mzij;
        }
        // bending
        for (int j = 0; j < aantalPos; ++j) {
            STR_METSELWERK_TOETS& p = comb.positie[j];
            if (nietBerekend) {
                if (afm.buiging_fxk2 == 1) p.uc_M2 = p.M2_spanning = 999.0, p.tekst_M2 = MTW_TEKST_BUIGING;
                else p.uc_M1 = p.M1_spanning = 999.0, p.tekst_M1 = MTW_TEKST_BUIGING;
                continue;
            }
            if (afm.buiging_fxk2 != 1) {
                const double fxd1 = EN6_P11_2_4_1(r.mat.fxk1, gM);
                // sigma_d of (6.17) is at most 0.2 f_d (EN 1996-1-1 6.3.1(3)); the library caps it
                // at 0.15 of its last argument (0.15 N_Rd in newtons never capped a stress).
                p.M_Rd1 = EN6_P11_6_3_1(t, l, fxd1, sigmaN[j], 0.2 * r.fd / 0.15);
                if (p.M_Rd1 > 50000.0) p.uc_M1 = Min999(std::fabs(p.M_Ed_totaal) / p.M_Rd1);
                else p.uc_M1 = std::fabs(static_cast<float>(p.M_Ed_totaal)) > 50000.0f ? 999.0 : 0.0;
                p.M1_spanning = Min999(p.uc_M1 * r.fd);
                p.tekst_M1 = MTW_TEKST_BUIGING;
            } else {
                const double fxd2 = EN6_P11_2_4_1(r.mat.fxk2, gM);
                // The lateral moment with fxk2 bends the wall out of its plane as well: Z = l t²/6
                // (6.15), not t l²/6.
                p.M_Rd2 = EN6_P11_6_3_1(t, l, fxd2, 0.0, 0.0);
                if (p.M_Rd2 > 50000.0) p.uc_M2 = Min999(std::fabs(p.M_Ed_abs) / p.M_Rd2);
                else p.uc_M2 = std::fabs(static_cast<float>(p.M_Ed_abs)) > 50000.0f ? 999.0 : 0.0;
                p.M2_spanning = Min999(p.uc_M2 * r.fd);
                p.tekst_M2 = MTW_TEKST_BUIGING;
                Metselwerk_Melding(r.meldingen, &r.aantal_meldingen, 62, 1);
            }
        }
        for (int j = 0; j < aantalPos; ++j) {
            const STR_METSELWERK_TOETS& p = comb.positie[j];
            const double nm = std::max({p.uc_N, p.uc_M1, p.uc_M2});
            if (nm > maxNM) {
                maxNM = nm;
                r.maatgevend_comb_NM = c;
                r.maatgevend_pos_NM = j;
            }
            if (p.uc_V > maxV) {
                maxV = p.uc_V;
                r.maatgevend_comb_V = c;
                r.maatgevend_pos_V = j;
            }
        }
    }
    return 1;
}

int MetselwerkOplegging_Toetsing(STR_METSELWERK_OPLEGGING* rp) {
    STR_METSELWERK_OPLEGGING& r = *rp;
    std::memset(reinterpret_cast<char*>(rp) + 280, 0, sizeof r - 280);
    if (!Sterkten(r)) return 0;
    // An 8-aligned copy: the masonry library binds the geometry's doubles to references.
    alignas(8) const Str_Metsel_Afm afm = r.afm;
    r.N_Rdc = EN6_P11_6_1_3_h2(&afm, r.fd, r.mat.perc_gaten, MetselwerkUit(&r.A_b), MetselwerkUit(&r.A_ef),
                               MetselwerkUit(&r.beta_conc), MetselwerkUit(&r.l_efm));
    int m71 = 0, m17 = 0, m72 = 0;
    // The bearing load's eccentricity acts at the top: at mid-height it takes the share the wall
    // module takes (N e/2 in a wall held at top and bottom), not the whole N e.
    const double e_m = DeelOpHalveHoogte(afm.vrijstaand == 1) * afm.e_oplegging;
    r.Phi = EN6_P11_6_1_2_2_h1_2(e_m, 0.0, r.mat.soort_steen, r.mat.soort_mortel, r.fk, &afm,
                                 MetselwerkUit(&r.rho_n), MetselwerkUit(&r.rho2), MetselwerkUit(&r.E),
                                 MetselwerkUit(&r.phi_inf), MetselwerkUit(&r.h_ef), MetselwerkUit(&r.e_init),
                                 MetselwerkUit(&r.e_k), MetselwerkUit(&r.e_mk), &m71, &m17);
    r.N_Rd = EN6_P11_6_1_2_1(r.Phi, afm.t, r.l_efm, r.fd, r.A_ef / 1e6, r.A_ef / 1e6, &m72);
    Codes(r.meldingen, &r.aantal_meldingen, {m71, m17, m72});
    const double NG = r.N_oplegging[0] + r.N_oplegging[1];
    const double N3 = r.N_oplegging[2], N4 = r.N_oplegging[3];
    const double NEd[4] = {r.gammaG_a * NG + r.gammaQ_a * r.psi0_3 * N3, r.gammaG_b * NG + r.gammaQ_b * N3,
                           r.gammaG_a * NG + r.gammaQ_a * r.psi0_4 * N4, r.gammaG_b * NG + r.gammaQ_b * N4};
    for (int c = 0; c < 4; ++c) {
        STR_METSELWERK_OPLEGGING_COMB& k = r.combinatie[c];
        k.N_Ed = NEd[c];
        if (k.N_Ed > 0.0) {
            Metselwerk_Melding(r.meldingen, &r.aantal_meldingen, 60, 5);
        } else {
            k.uc_conc = r.N_Rdc > 0.0 ? -k.N_Ed / r.N_Rdc : 999.0;
            k.conc_spanning = k.uc_conc < 999.0 ? k.uc_conc * r.fd : 999.0;
            k.tekst_conc = MTW_TEKST_GECONCENTREERD;
            k.uc_N = r.N_Rd > 0.0 ? -k.N_Ed / r.N_Rd : 999.0;
            k.N_spanning = k.uc_N < 999.0 ? k.uc_N * r.fd : 999.0;
            k.tekst_N = MTW_TEKST_DRUK;
        }
        k.e_mk = r.e_mk;
        k.N_Rd = r.N_Rd;
    }
    for (int c = 0; c < 4; ++c) {
        const STR_METSELWERK_OPLEGGING_COMB& k = r.combinatie[c];
        const double uc[2] = {k.uc_conc, k.uc_N}, sp[2] = {k.conc_spanning, k.N_spanning};
        const int tk[2] = {k.tekst_conc, k.tekst_N};
        for (int i = 0; i < 2; ++i)
            if (uc[i] > r.uc_max) {
                r.uc_max = uc[i];
                r.spanning_max = sp[i];
                r.tekst_max = tk[i];
                r.maatgevend_comb = c;
            }
    }
    Metselwerk_Melding(r.meldingen, &r.aantal_meldingen, 56, 1);
    return 1;
}
