// The frame job's member check through the steel member verification engine. The engine checks
// one steel member per pass, as a module gives it: so every member of the frame gets its own
// pass, with one profile group per model profile and the member as the engine's steel member;
// every load combination is solved with the engine's six hooks, and the member's governing check
// is read from the engine's summary.
#include "raamwerk_toets.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <tuple>

#include "EN3P11_632.h"
#include "NA3.h"
#include "StlKipBelasting.h"
#include "KrConRekModel.h"
#include "ProcesStaal.h"
#include "ProcesStaalCombinatie.h"
#include "ProcesStaalLijsten.h"
#include "ProcesStaalResultaten.h"
#include "RekExtremen.h"
#include "RekModel.h"
#include "RekOplossen.h"
#include "RekOpslag.h"
#include "RekResultaten.h"
#include "StaalKipsteunSpacing.h"
#include "StaalProfielVerwijzing.h"
#include "staal.h"
#include "plat_krlib.h"

namespace {

template <class V>
void Zet(uint8_t* p, size_t offset, V v) {
    std::memcpy(p + offset, &v, sizeof v);
}

void Tekst(char* doel, size_t n, const std::string& tekst) { std::snprintf(doel, n, "%s", tekst.c_str()); }

// The engine's message of a member without load in every combination.
constexpr int kMeldingOnbelast = 57;

// The engine's deflection kind of a combination type (its report's order: 3 characteristic,
// 2 frequent, 1 quasi-permanent).
int32_t DoorbuigingSoort(int type) { return type == 2 ? 3 : type == 3 ? 2 : type == 8 ? 1 : 0; }

// The engine's input tables from the members; false when a table has no room.
bool VulTabellen(STR_REK_MODEL* m, StaalToetsInstellingen& inst, StaalModelLijsten& lijsten,
                 const std::vector<double>& fy, const RaamwerkToetsStaaf& s) {
    const int nProf = m->aantallen->nProfielen, n = 1;
    StaalToetsInstellingen_Init(&inst);
    if (!ProcesStaal_AllocLijsten(&inst, &lijsten, nProf, n)) return false;
    for (KrGlobalArray* t : {inst.krachtVerlopen, inst.wringGegevens, inst.opleggingen, inst.aandelen, lijsten.knikGegevens,
                             lijsten.staafInvoer, lijsten.doorbuigingInstelling, lijsten.staven}) {
        if (!t || t->capacity < n) return false;
        std::memset(t->data, 0, static_cast<size_t>(t->recordSize) * static_cast<size_t>(n));
        t->count = n;
    }
    if (!inst.profielGroepen || inst.profielGroepen->capacity < nProf) return false;
    inst.profielGroepen->count = nProf;
    // one group per model profile: its own grade, rolled or welded and hot-finished or cold-formed
    // as its name says, class 1 at least
    for (int p = 0; p < nProf; ++p) {
        auto* g = ProcesStaal_Element<StaalProfielVerwijzing>(inst.profielGroepen, p);
        StaalProfielVerwijzing_Init(g);
        g->fy = static_cast<size_t>(p) < fy.size() ? static_cast<float>(fy[static_cast<size_t>(p)]) : 0.0f;
        char naam[sizeof m->profielen[p].naam + 1] = {};
        std::memcpy(naam, m->profielen[p].naam, sizeof m->profielen[p].naam);
        int32_t gewalst = 1, warmKoud = 1;
        Staal_ProductieUitNaam(naam, &gewalst, &warmKoud);
        g->gewalst = static_cast<decltype(g->gewalst)>(gewalst);
        g->warm_koud = static_cast<decltype(g->warm_koud)>(warmKoud);
        g->min_klasse = 1;
        g->inGebruik = 1;
        g->eersteProfiel = static_cast<int16_t>(p);
        g->aantalProfielen = 1;
        g->laatste = 0;
    }
    // the member's place in the kernel's member order
    int plaats = -1;
    for (int a = 0; a < m->aantallen->nElementen && plaats < 0; ++a)
        if (std::abs(m->volgorde[a]) == s.staaf - 1) plaats = a;
    if (plaats < 0) return false;
    {
        const int i = 0;
        const float L = static_cast<float>(s.lengte);
        // the steel member: one kernel member, named by its number
        auto* st = ProcesStaal_Element<StaalStaafRecord>(lijsten.staven, i);
        auto* p = reinterpret_cast<uint8_t*>(st);
        Zet<int16_t>(p, 0, 1);
        Zet<int16_t>(p, 2, 1);
        st->eersteElement = static_cast<int16_t>(plaats);
        st->aantalElementen = 1;
        Zet<float>(p, 8, L);
        Zet<int16_t>(p, 12, 1);
        Zet<int16_t>(p, 14, 2);
        std::snprintf(st->naam, sizeof st->naam, "%d", s.staaf);
        st->reserve3 = -1;
        // buckling: the given lengths (mm), braced (2) or sway (1) per axis
        auto* k = ProcesStaal_Element<StaalKnikGegevens>(lijsten.knikGegevens, i);
        for (int a = 0; a < 2; ++a) {
            k->klassifikatie[a] = static_cast<int16_t>(s.geschoord[a] ? 2 : 1);
            k->kniklengte[a] = static_cast<float>(s.kniklengte[a] * 1000.0);
            k->kniklengteMethode[a] = 2;
        }
        // lateral-torsional restraints
        auto* o = ProcesStaal_Element<ProcesStaal_Oplegging>(lijsten.staafInvoer, i);
        o->lengte = L;
        o->ongesteundeLengte = L;
        // the load acts on the top flange, as the steel modules take it by default (0 would put it
        // on the bottom flange, where it stabilises the member: M_cr too large)
        o->aangrijpingspunt = 1.0f;
        // A regular spacing (LST=s) goes to the engine as the restraints it stands for: the engine
        // places restraints only at its check sections, so the notation alone would leave the
        // flange unrestrained. The reader has refused a spacing that cannot be written out.
        for (auto [doel, n, tekst] : {std::tuple{o->kipsteunenBoven, sizeof o->kipsteunenBoven, &s.kipBoven},
                                      std::tuple{o->kipsteunenOnder, sizeof o->kipsteunenOnder, &s.kipOnder}}) {
            std::string lijst;
            const bool spacing = StaalKipsteun_SpacingUitschrijven(tekst->c_str(), s.lengte, lijst) ==
                                 KipsteunSpacing::Uitgeschreven;
            Tekst(doel, n, spacing ? lijst : *tekst);
        }
        // deflection limits of a beam field: the additional deflection in the characteristic
        // combinations, the final deflection in the quasi-permanent ones, or in the characteristic
        // ones where the frame has no quasi-permanent combination (a larger load, on the safe side)
        auto* d = ProcesStaal_Element<StaalDoorbuigingInstelling>(lijsten.doorbuigingInstelling, i);
        d->veldType = 2;
        d->toelBijkomend = static_cast<float>(kRaamwerkToelBijkomend);
        d->toelEind = static_cast<float>(kRaamwerkToelEind);
        d->toelHorVerplaatsing = 300.0f;
        d->combinatieSoort[0] = DoorbuigingSoort(kTypeKarakteristiek);
        d->combinatieSoort[1] = DoorbuigingSoort(Raamwerk_EindType(m));
    }
    return true;
}

// The governing deflection of one situation from the engine's governing record of the pass.
RaamwerkDoorbuiging Doorbuiging(const STR_STL_DOORBUIGING* D, bool eind) {
    RaamwerkDoorbuiging r;
    if (!D || D->type == 0) return r;
    r.getoetst = true;
    r.u = eind ? D->u_eind : D->u_bij;
    r.toel = eind ? D->toel_eind_doorb : D->toel_bijk_doorb;
    r.faktor = eind ? D->faktor_eind : D->faktor_bijk;
    r.lengte = D->veldlengte;
    r.combinatie = std::abs(D->kombnr);
    const float verh = eind ? D->verh_u_eind : D->verh_u_bij;
    r.uc = r.toel > 1e-10f ? std::fabs(verh) / r.toel : 999.0f;
    return r;
}

// The engine's clause of bending and compression (6.3.3).
constexpr int kArtikel633 = 43288;
// The engine's mark of a set whose governing check is the compressed T-flange.
constexpr int32_t kIerrTRand = 2;

// The lateral-torsional buckling values that 6.3.3's (6.61) and (6.62) applied: the chi_LT of its
// own governing part (data set 1), the accurate or the conservative one as the engine took it.
// False where that set holds no part with a critical moment.
bool KipInteractie(const STR_STAAL& R, RaamwerkToetsUitslag& u) {
    const STR_TUSRES_KIP_EN_KNIKKIP& t = R.RES.kip_knikkip[1];
    const STR_KRACHT_KIP_EN_KNIKKIP& k = R.KR.kip_knikkip[1];
    int32_t z = -1, d = 0;
    if (t.ierrkip == kIerrTRand || !KRSTL_GetMaatgevendeKipZijdeEnDeel(nullptr, 1, &k, &t, &z, &d)) return false;
    const STR_TUSRES_KIP_DEEL& n = t.deel_nauwkeurig[z][d];
    const STR_TUSRES_KIP_DEEL& c = t.deel_conservatief[z][d];
    const STR_TUSRES_KIP_DEEL& g = R.IG.bKipNauwkeurig == 1 && n.chi_LT > 1e-10f ? n : c;
    if (!(g.chi_LT > 1e-10f) || !(g.Mcr > 0.0f)) return false;
    float lambda0 = 0.0f, beta = 0.0f;
    NA3_P11_6_3_2_3_h1(&lambda0, &beta);
    u.kip = true;
    u.kipVerwaarloosd =
        g.chi_LT >= 1.0f && EN3_P11_6_3_2_2_h4_VerwaarlozingKipEffectenMogelijk(0, g.lambda_LT_rel, lambda0, g.Msd, g.Mcr);
    u.Mcr = g.Mcr / 1e6f;
    u.lambdaLT = g.lambda_LT_rel;
    u.chiLT = g.chi_LT;
    float vanaf = 0.0f;
    for (int i = 0; i < d && i < KIP_MAX_DELEN; ++i) vanaf += k.kip_longest[z][i];
    u.kipVan = vanaf / 1000.0f;
    u.kipTot = (vanaf + k.kip_longest[z][d]) / 1000.0f;
    return true;
}

// The lateral-torsional buckling values of the saved governing check: those 6.3.3 applied where
// it governs, else those of the 6.3.2 check (data set 0).
void Kip(const STR_STAAL& R, RaamwerkToetsUitslag& u) {
    if (u.artikel == kArtikel633 && KipInteractie(R, u)) return;
    const STR_TUSRES_KIP_EN_KNIKKIP& t = R.RES.kip_knikkip[0];
    const STR_KRACHT_KIP_EN_KNIKKIP& k = R.KR.kip_knikkip[0];
    if (!(t.Mcr > 0.0f)) return;
    u.kip = true;
    u.kipVerwaarloosd = k.frm_Chi_LT == KIP_FRM_6_3_2_2_4;
    u.Mcr = t.Mcr / 1e6f;
    u.lambdaLT = t.lambda_LT_rel;
    u.chiLT = k.chi_LT;
    u.kipVan = t.LstMtg_vanaf / 1000.0f;
    u.kipTot = t.LstMtg_tot / 1000.0f;
}

// One kernel run of set `set` (a combination) with the engine's hooks; the kernel's code.
int RunMetHaken(STR_REK_MODEL* m, int set) {
    Rek_ResetModel(m, Rek_ResetModeOfKind(set));
    int* tabel = nullptr;
    int d = 0, code = Rek_RenumberNodes(m, &tabel, &d);
    if (code == 0) {
        int c = 0, vergelijking = 0;
        Rek_SolveEx(m, &c, 1.6, 1.0, tabel, d, set, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    ProcesStaal_Voorbereiden, ProcesStaal_Afsluiten, ProcesStaal_VoorBelastingGeval,
                    ProcesStaal_NaBelastingGeval, ProcesStaal_VoorSlag, ProcesStaal_ToetsCombinatie, nullptr, 0, nullptr,
                    &vergelijking, 1);
        code = c;
    }
    if (tabel) KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);
    if (code == 0) {
        m->huidigeSelectie = set;
        Rek_UpdateMemberResults(m, 0, Rek_UseResultKindB(0));
    }
    return code;
}

}  // namespace

int Raamwerk_EindType(const STR_REK_MODEL* m) {
    for (int c = 0; m && c < m->aantallen->nCombinaties; ++c)
        if (m->combinaties[c].type == kTypeQuasiBlijvend) return kTypeQuasiBlijvend;
    return kTypeKarakteristiek;
}

int Raamwerk_ToetsStaven(STR_REK_MODEL* m, int nGevallen, const std::vector<double>& fy,
                         const std::vector<RaamwerkToetsStaaf>& staven, std::vector<RaamwerkToetsUitslag>& uit) {
    uit.assign(staven.size(), RaamwerkToetsUitslag{});
    if (!m) return 0;
    StaalToetsInstellingen inst{};
    StaalModelLijsten lijsten{};
    int code = 0;
    const int nComb = m->aantallen->nCombinaties;
    for (size_t i = 0; i < staven.size() && code == 0; ++i) {
        StaalToetsOpties opties{};
        ProcesStaal_SetGang(0);
        ProcesStaal_InitGang();
        if (!VulTabellen(m, inst, lijsten, fy, staven[i])) {
            code = 3;
            break;
        }
        StaalToetsOpties_Init(&opties, 1);
        opties.schakelaar[OPTIE_RAPPORTMODUS] = 2;  // the governing check only, no report pieces
        m->huidigeSelectie = -10;
        if (!ProcesStaal_Start(m, &inst, &lijsten, &opties, nullptr, 0)) {
            code = 4;
            break;
        }
        // the immediate combinations first: the serviceability checks subtract their deflection
        for (int c = 1; c <= nComb && code == 0; ++c)
            if (m->combinaties[c - 1].type == kTypeOnmiddellijk) code = RunMetHaken(m, nGevallen + c);
        for (int c = 1; c <= nComb && code == 0; ++c)
            if (m->combinaties[c - 1].type != kTypeOnmiddellijk) code = RunMetHaken(m, nGevallen + c);
        const ProcesStaalToestand& e = ProcesStaal_Toestand();
        if (code == 0 && e.nBewaard > 0) {
            uit[i].bijkomend = Doorbuiging(e.doorbBijkomend ? e.doorbBijkomend[0] : nullptr, false);
            uit[i].eind = Doorbuiging(e.doorbEind ? e.doorbEind[0] : nullptr, true);
        }
        uit[i].torsieNiet = code == 0 && e.torsieNietGetoetst;
        if (code == 0 && e.samenvattingen) {
            const StaalToetsSamenvatting& t = e.samenvattingen[0];
            RaamwerkToetsUitslag& u = uit[i];
            // the engine numbers a combination's check -c (its bgk); a member whose check the
            // engine refused (its material, profile or restraints) files no clause: not checked,
            // with the engine's messages, never a unity check of 0
            u.berekend = t.eersteStaaf != 0 && t.nummer != 0 && t.artikel != 0;
            for (const StaalSamenvattingMelding& mld : t.meldingen)
                if (mld.code >= 1) u.meldingen.push_back(mld.code);
            u.onbelast = !u.berekend && !u.meldingen.empty() && u.meldingen.front() == kMeldingOnbelast;
            u.uc = t.uc;
            u.combinatie = t.nummer < 0 ? -t.nummer : t.nummer;
            u.artikel = t.artikel;
            u.formule = t.formule > 0 ? t.formule : 0;
            u.norm = t.norm;
            u.afstand = t.afstand;
            u.wholeMember = t.snede == 0;
        }
        if (code == 0 && e.nBewaard > 0)
            if (const STR_STAAL* R = e.bewaard ? e.bewaard[0] : nullptr) Kip(*R, uit[i]);
        ProcesStaal_Einde(code != 0, code == 0 ? m : nullptr, true, false, false);
    }
    ProcesStaal_VrijLijsten(&inst, &lijsten);
    ProcesStaal_SetGang(0);
    return code;
}
