// The arbitrary steel member's calculation: the out-of-plane pass that leaves the weak-direction
// results, the in-plane pass checked per load combination by the verification engine, the
// governing results into the record, the results for a calling module, and the profile
// optimisation over the profiles of the chosen type.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "KrConLaadObjecten.h"
#include "KrConMeldingen.h"
#include "KrConOnderdelen.h"
#include "KrConRekModel.h"
#include "ProcesStaal.h"
#include "ProcesStaalCombinatie.h"
#include "ProcesStaalKoppelingen.h"
#include "ProcesStaalLijsten.h"
#include "ProcesStaalProfielAfhandeling.h"
#include "ProcesStaalResultaten.h"
#include "RekExtremen.h"
#include "RekModel.h"
#include "RekOplossen.h"
#include "RekResultaten.h"
#include "StaalKipsteunSpacing.h"
#include "StaalProfielVerwijzing.h"
#include "StaalRekSelectie.h"
#include "StaalStaaf.h"
#include "StaalToetsInstellingenSoort.h"
#include "StaalWillekeurigeStaaf.h"
#include "StaalWillekeurigeStaafPaginas.h"
#include "StlAlloc.h"
#include "StlKipBelasting.h"
#include "StlUnityCheck.h"
#include "krmbx.h"
#include "plat_krbel.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

// The check settings are the record made when the library loads (KrCon_StaalToetsInstellingen).
struct ToetsToestand {
    StaalModelLijsten lijsten{};
    StaalToetsOpties opties{};
    STR_REK_MODEL* modellen[2] = {nullptr, nullptr};  // model slot 0 (in plane) and 1 (out of plane)
    bool combinatieSoort[3] = {false, false, false};
};

ToetsToestand& T() {
    static ToetsToestand t;
    return t;
}

void WisResultaten(STR_STAAL_WILLEKEURIGESTAAF* r) {
    std::memset(reinterpret_cast<char*>(r) + kWillekeurigeStaafResultaatBegin, 0,
                kWillekeurigeStaafResultaatEinde - kWillekeurigeStaafResultaatBegin);
}

// The engine reads the member's row of a combination and its leaning loads through these.
void RijVoorEngine(int rij, StaalKrachtVerloop* uit) {
    if (const StaalKrachtVerloop* r = StaalWillekeurigeStaaf_ResultaatRij(rij)) *uit = *r;
}
float WaardeVoorEngine(int vlak, int rij) {
    return static_cast<float>(StaalWillekeurigeStaaf_ResultaatWaarde(rij, vlak));
}

template <class R>
R* Eerste(KrGlobalArray* t) {
    if (!t) return nullptr;
    if (t->count < 1) t->count = 1;
    return ProcesStaal_Element<R>(t, 0);
}

// The engine's deflection kind of the characteristic combination (combination type 2).
constexpr int32_t kDoorbuigingSoortKarakteristiek = 3;

template <class V>
void Zet(uint8_t* p, size_t offset, V v) {
    std::memcpy(p + offset, &v, sizeof v);
}

// Fills the engine's tables from the record (all into the first entry).
bool VulStaalGegevens(STR_REK_MODEL* model, const STR_STAAL_WILLEKEURIGESTAAF* r) {
    ToetsToestand& t = T();
    if (!KrCon_StaalToetsInstellingen()) return false;
    StaalToetsInstellingen& s = *KrCon_StaalToetsInstellingen();
    // 1.
    StaalToetsInstellingen_Init(&s);
    if (!s.profielGroepen) s.profielGroepen = StaalProfielVerwijzingen();
    if (!ProcesStaal_AllocLijsten(&s, &t.lijsten, 0, 1)) return false;
    const float L = model && model->staven && model->aantallen->nElementen > 0
                        ? static_cast<float>(model->staven[0].lengte)
                        : r->lengte;
    // 2. Section set: 1, 1 (the first chain element, index 0, of one element), the length, 1, 2.
    auto* staaf = Eerste<StaalStaafRecord>(t.lijsten.staven);
    if (!staaf) return false;
    auto* p = reinterpret_cast<uint8_t*>(staaf);
    std::memset(p, 0, sizeof *staaf);
    Zet<int16_t>(p, 0, 1);
    Zet<int16_t>(p, 2, 1);
    staaf->eersteElement = 0;
    staaf->aantalElementen = 1;
    Zet<float>(p, 8, L);
    Zet<int16_t>(p, 12, 1);
    Zet<int16_t>(p, 14, 2);
    std::strcpy(staaf->naam, "1");  // 3. the name the buckling data give it
    staaf->reserve3 = -1;
    // 3. Buckling data per axis y (0) then z (1), into the engine's record, which keeps each
    // quantity for both axes together rather than the axes one after the other.
    auto* knik = Eerste<StaalKnikGegevens>(t.lijsten.knikGegevens);
    if (!knik) return false;
    *knik = StaalKnikGegevens{};
    for (int a = 0; a < 2; ++a) {
        knik->klassifikatie[a] = static_cast<int16_t>(r->eindKeuze[a]);
        knik->kniklengte[a] = r->kniklengte[a] * 1000.0f;
        knik->drukkracht[a] = 0.0f;
        knik->kniklengteMethode[a] = static_cast<int16_t>(r->mphi[a] ? 0 : 2);
        for (int e = 0; e < 2; ++e) {
            knik->moment[e][a] = r->mphiInvoer[e][a] * 1e6f;
            knik->rotatie[e][a] = r->mphiInvoer[2 + e][a];
            knik->stijfheid[e][a] = r->mphiResultaat[e][a];
        }
    }
    // 4. Lateral supports.
    auto* steun = Eerste<ProcesStaal_Oplegging>(t.lijsten.staafInvoer);
    if (!steun) return false;
    *steun = ProcesStaal_Oplegging{};
    steun->lengte = L;
    steun->aangrijpingspunt = r->aangrijpplaats;
    std::memcpy(steun->kipsteunenBoven, r->kipsteunenBoven, sizeof r->kipsteunenBoven);
    std::memcpy(steun->kipsteunenOnder, r->kipsteunenOnder, sizeof r->kipsteunenOnder);
    steun->kipsteunenBoven[sizeof steun->kipsteunenBoven - 1] = steun->kipsteunenOnder[sizeof steun->kipsteunenOnder - 1] = 0;
    // A regular spacing goes to the engine as the restraints it stands for: the engine places
    // restraints only at check sections, so the notation alone would leave the flange unrestrained.
    for (char* tekst : {steun->kipsteunenBoven, steun->kipsteunenOnder}) {
        std::string lijst;
        switch (StaalKipsteun_SpacingUitschrijven(tekst, r->lengte, lijst)) {
            case KipsteunSpacing::Geen: break;
            case KipsteunSpacing::Uitgeschreven: std::snprintf(tekst, sizeof steun->kipsteunenBoven, "%s", lijst.c_str()); break;
            case KipsteunSpacing::Onleesbaar: return false;
        }
    }
    steun->ongesteundeLengte = L;
    steun->belastingSoort = 0;
    // 5. Deflection limits.
    auto* drb = Eerste<StaalDoorbuigingInstelling>(t.lijsten.doorbuigingInstelling);
    if (!drb) return false;
    *drb = StaalDoorbuigingInstelling{};
    drb->veldType = 2;
    drb->toelBijkomend = r->toelBijkomend;
    drb->toelEind = r->toelEind;
    // The precamber is typed in the frame's sign (upwards positive); the library takes the final
    // deflection as u_tot - u_zeeg in the sign of the deflection (downwards negative): an upward
    // camber goes in as its negative, so that it reduces a downward deflection, not adds to it.
    drb->zeeg = -r->zeeg;
    drb->toelHorVerplaatsing = 300.0f;
    // Both limits are checked in the member's serviceability combination (type 2, deflection kind
    // 3), its additional deflection against the permanent combination (type 7): left at 0 the
    // engine would compare with no combination and take the limits without checking them.
    drb->combinatieSoort[0] = drb->combinatieSoort[1] = kDoorbuigingSoortKarakteristiek;
    // 6. The profile reference.
    if (StaalProfielVerwijzing* g = ProcesStaal_EersteProfielGroep(&s)) {
        g->gewalst = static_cast<int16_t>(r->profielType == 11 || r->profielType == 12 ? 1 : r->gewalstGelast);
        g->warm_koud = static_cast<int16_t>(r->productieMethode);
        g->min_klasse = static_cast<int16_t>(r->klasse);
    }
    for (KrGlobalArray* tab : {s.krachtVerlopen, s.wringGegevens, s.opleggingen, s.aandelen}) Eerste<char>(tab);
    ProcesStaal_Module().resultaatRij = RijVoorEngine;
    ProcesStaal_Module().resultaatWaarde = WaardeVoorEngine;
    return true;
}

bool Afgebroken() { return IsProcAborted() != 0; }

// The kernel run of one combination with the engine's check hooks.
bool RunCombinatie(HWND venster, STR_REK_MODEL* model, int nGevallen, int combinatie) {
    const StaalWillekeurigeStaafHaken haken = StaalWillekeurigeStaaf_ToetsHaken();
    if (!StaalWillekeurigeStaaf_RunKernel(venster, 0, nGevallen + combinatie, &haken, nullptr, 1)) {
        // The failed run has freed the model: the module's slot lets go of it too.
        for (STR_REK_MODEL*& m : T().modellen)
            if (m == model) m = nullptr;
        return false;
    }
    Rek_UpdateMemberResults(model, 0, Rek_UseResultKindB(0));
    Pgres_Update(6, 1);
    return true;
}

// The results of the engine's governing block for the calling module.
void ResultaatNaarAanroeper(StaalWillekeurigeStaafAanroeper* a) {
    ProcesStaalToestand& e = ProcesStaal_Toestand();
    // The engine frees its working block after every check: the governing check's saved copy
    // holds the block's values.
    const STR_STAAL* R = e.nBewaard > 0 && e.bewaard && e.bewaard[0] ? e.bewaard[0] : &e.staal;
    // 1.
    for (int i = 0; R->UC && i < R->nuc; ++i) {
        const STR_UNITY_CHECK& u = R->UC[i];
        if (!KRSTL_IsStaalWarning(u.eTypeMelding)) continue;
        if (a->meldingen) KRKON_AddMelding(3, 203, 0, u.eMelding, a->meldingen);
        if (u.eMelding >= 21 && u.eMelding <= 38) {
            if (u.eMelding == 37) {
                a->status = 121;
                a->statusSoort = 5;
            } else if (u.eMelding != 23) {
                a->status = 75;
                a->statusSoort = 4;
            }
        }
    }
    // 2.
    const int m = KRSTL_SetKipKnikResMode(0);
    const int k = m == 1 ? 1 : 0;
    const STR_KRACHT_KIP_EN_KNIKKIP& kr = R->KR.kip_knikkip[k];
    const STR_TUSRES_KIP_EN_KNIKKIP& tr = R->RES.kip_knikkip[k];
    a->C1 = kr.C1;
    a->C2 = kr.C2;
    a->chi_LT = kr.chi_LT;
    a->C = tr.C;
    a->k_red = tr.k_red;
    a->mtg_zijde = tr.mtg_zijde;
    const int zijde = tr.mtg_zijde == 1 ? 1 : 0;
    a->l1 = kr.l1[zijde] / 1000.0f;
    a->lkip = tr.lkip / 1000.0f;
    a->lcr_grens = tr.lcr_grens / 1000.0f;
    a->Msd_kip_mtg = tr.Msd_kip_mtg / 1e6f;
    a->Beta = tr.Beta;
    a->Aster = tr.Aster;
    a->Bster = tr.Bster;
    a->Tabel = tr.Tabel;
    a->Mcr = tr.Mcr / 1e6f;
    a->lambda_LT_rel = tr.lambda_LT_rel;
    a->kromme_kip = tr.kromme_kip;
    a->S = tr.S;
    a->MbRd = tr.MbRd / 1e6f;
    a->ierrkip = tr.ierrkip;
    a->VoorwaardeKip = tr.VoorwaardeKip;
    if (tr.ierrkip == 8) a->status = 53;
    else if (tr.ierrkip != 0) a->status = 121 + tr.ierrkip;
    // 3.
    float uc = 0.0f;
    int16_t index = 0;
    if (R->UC && R->nuc > 0) KRSTL_Bep_Maatg_Unity(R->nuc, R->UC, &uc, &index);
    a->uc = uc;
    a->mtgKlasse = a->klasse;
    a->mtgSpanning = a->fyd;
    for (int i = 0; R->IG.DG && i < R->IG.nDrsn; ++i) {
        const STR_DOORSN_STAALSTAAF& d = R->IG.DG[i];
        a->mtgKlasse = std::max<int32_t>(a->mtgKlasse, d.ePG_Klasse);
        // On its effective section a class-4 section is checked at f_y, not at its plate-buckling stress.
        const float f = StaalStaaf_Toetsspanning(*R, d);
        if (f > 0.0f) a->mtgSpanning = std::min(a->mtgSpanning, f);
    }
}

void BepaalCombinatieSoorten(STR_REK_MODEL* model, int eerste, int laatste, int laagste, int hoogste) {
    bool* f = T().combinatieSoort;
    f[0] = f[1] = f[2] = false;
    const int16_t norm = KrCon_NormBeton();
    for (int c = eerste; c <= laatste && !Afgebroken(); ++c) {
        const int soort = model->combinaties[c - 1].type;
        if (KRBEL_IsCombTypeOnmiddellijk(norm, soort) || soort == 3 || soort < laagste || soort > hoogste) continue;
        if (soort == 1) f[0] = true;
        if (soort == 2) f[1] = true;
    }
}

}  // namespace

StaalWillekeurigeStaafHaken StaalWillekeurigeStaaf_ToetsHaken() {
    StaalWillekeurigeStaafHaken h;
    h.start = ProcesStaal_Voorbereiden;
    h.einde = ProcesStaal_Afsluiten;
    h.gevalStart = ProcesStaal_VoorBelastingGeval;
    h.gevalEinde = ProcesStaal_NaBelastingGeval;
    h.slagStart = ProcesStaal_VoorSlag;
    h.slagEinde = ProcesStaal_ToetsCombinatie;
    return h;
}

int StaalWillekeurigeStaaf_Toets(HWND venster, CKrgPagina* pagina, STR_STAAL_WILLEKEURIGESTAAF* r, int eerste,
                                 int laatste, int laagste, int hoogste, int nGevallen, int nCombinaties, int rapport,
                                 int eenGang, StaalWillekeurigeStaafAanroeper* aanroeper, int gang) {
    ToetsToestand& t = T();
    // 1.
    STR_REK_MODEL* model = t.modellen[gang == 1 ? 1 : 0];
    if (!model) return 0;
    const int optieSoort = r->staafSoort == 1 ? 1 : 2;
    // 2.
    if (!VulStaalGegevens(model, r)) return 0;
    WisResultaten(r);
    // 3.
    std::memset(&t.opties, 0, sizeof t.opties);
    if (rapport || eenGang) {
        StaalToetsOpties_Init(&t.opties, optieSoort);
        if (optieSoort == 2)
            for (int i : {14, 16, 68, 69}) t.opties.schakelaar[i] = 0;
        if (eenGang) {
            t.opties.schakelaar[0] = 2;
            t.opties.schakelaar[1] = 1;
        }
    }
    // 4.
    if (!ProcesStaal_Start(model, KrCon_StaalToetsInstellingen(), &t.lijsten, &t.opties, pagina, 0)) return 0;
    Rek_WisSelectie(model);
    // 5.
    bool mislukt = false;
    const int16_t norm = KrCon_NormBeton();
    for (int c = 1; c <= nCombinaties && !mislukt; ++c) {
        const int soort = model->combinaties[c - 1].type;
        const bool mee = KRBEL_IsCombTypeOnmiddellijk(norm, soort) || (soort == 3 && ProcesStaalProfiel_Controleer());
        if (!mee) continue;
        if (!RunCombinatie(venster, model, nGevallen, c)) mislukt = true;
    }
    // 6.
    if (!mislukt) BepaalCombinatieSoorten(model, eerste, laatste, laagste, hoogste);
    // 7.
    ProcesStaal_SetFase(0);
    // 8.
    for (int c = eerste; c <= laatste && !mislukt && !Afgebroken(); ++c) {
        const int soort = model->combinaties[c - 1].type;
        if (KRBEL_IsCombTypeOnmiddellijk(norm, soort) || soort == 3 || soort < laagste || soort > hoogste) continue;
        if (!RunCombinatie(venster, model, nGevallen, c)) mislukt = true;
    }
    // 9.
    if (eenGang && aanroeper && !mislukt) ResultaatNaarAanroeper(aanroeper);
    // 10.
    const bool* f = t.combinatieSoort;
    // A failed run ends the engine too, so that its buffers and page do not outlive the run; its model is gone.
    if (mislukt || f[0] || f[1] || f[2])
        ProcesStaal_Einde(mislukt || Afgebroken(), mislukt ? nullptr : model, f[0], f[1], f[2]);
    // 11.
    if (!mislukt) {
        const StaalToetsResultaat* m = ProcesStaal_MaatgevendeToetsing(5, -3, -2);
        if (m && m->aanwezig) {
            // The engine condenses its governing record: the unity check, then the largest
            // section check, the largest stability check and the deflection ratios.
            r->ucEerste = m->uc;
            r->ucTweede = std::max({m->sterkteBegin, m->sterkteVeld, m->sterkteEind});
            r->ucVerder = std::max(m->knik, m->kip);
            const float d = m->veldType == 4 ? m->doorbuigingVerhouding1
                                             : std::max(m->doorbuigingVerhouding1, m->doorbuigingVerhouding2);
            r->doorbuiging[0] = r->doorbuiging[1] = r->doorbuiging[2] = d;
        }
        r->torsieNietGetoetst = ProcesStaal_Toestand().torsieNietGetoetst ? 1 : 0;
    }
    // 12.
    ProcesStaal_SetFase(0);
    Pgres_Update(6, 1);
    return !mislukt && !Afgebroken() ? 1 : 0;
}

int StaalWillekeurigeStaaf_Bereken(HWND venster, HMODULE tekst, CKrgPagina* pagina, const char* titel,
                                   STR_STAAL_WILLEKEURIGESTAAF* r, int rapport, int eenGang,
                                   StaalWillekeurigeStaafAanroeper* aanroeper) {
    ToetsToestand& t = T();
    // 1.
    if (!r || r->profielType == 0) return 0;
    // 2.
    // The settings are made when the library loads; a library already unloaded calculates nothing.
    StaalToetsInstellingen* instellingen = KrCon_StaalToetsInstellingen();
    if (!instellingen) return 0;
    StaalToetsInstellingen_InitSoort(instellingen, 5);
    bool ok = false;
    // 3.
    const int gangen[2] = {1, 0};
    for (int i = eenGang ? 1 : 0; i < 2; ++i) {
        const int p = gangen[i];
        // 3.1
        SetRekModelSlot(p);
        ProcesStaal_SetGang(p);
        WisResultaten(r);
        // 3.2
        const int code = StaalWillekeurigeStaaf_BouwModel(tekst, &t.modellen[p], r, p);
        if (code != 0) {
            Rek_ShowError(venster, code);
            Rek_FreeModel(&t.modellen[p]);
            ok = false;
            break;
        }
        if (p == 1) {
            // 3.3
            ok = StaalWillekeurigeStaaf_VulMomenten() && StaalWillekeurigeStaaf_VulWringing(r) &&
                 StaalWillekeurigeStaaf_VulAanpendelend(r, 0) && StaalWillekeurigeStaaf_VulAanpendelend(r, 1);
            if (!ok) break;
        } else if (STR_REK_MODEL* model = t.modellen[0]) {
            // 3.4
            model->huidigeSelectie = -10;
            // Single pass: the first combination alone. The load cases stay: the combination's
            // factors name the second one, and the kernel reads its case arrays by them.
            if (eenGang) model->aantallen->nCombinaties = 1;
            const int nGevallen = model->aantallen->nBelastingGevallen;
            const int nCombinaties = model->aantallen->nCombinaties;
            ProcesStaal_InitGang();
            ProcesStaal_WisResultaten();
            StaalWillekeurigeStaafKoppeling& k = StaalWillekeurigeStaaf_Koppeling();
            if (rapport && pagina && !Afgebroken()) {
                char kop[81];
                std::snprintf(kop, sizeof kop, "%s", titel ? titel : "");
                for (char* c = kop; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
                PrintOnderdeelKop(pagina, kop, 10, 1, 0.0f, 157000);
                if (k.uitvoerInvoer) k.uitvoerInvoer(pagina, tekst, r, r->staafSoort);
                if (k.uitvoerKrachten) k.uitvoerKrachten(pagina, tekst, r, r->staafSoort, nGevallen, nCombinaties);
            }
            ok = !Afgebroken() && StaalWillekeurigeStaaf_Toets(venster, pagina, r, 1, nCombinaties, 1, 4, nGevallen,
                                                               nCombinaties, rapport, eenGang, aanroeper, 0);
        }
        // 3.5
        if (!ok || Afgebroken()) break;
    }
    // 4.
    Rek_FreeModel(&t.modellen[1]);
    SetRekModelSlot(1);
    SetHuidigRekModel(nullptr);
    Rek_FreeModel(&t.modellen[0]);
    SetRekModelSlot(0);
    SetHuidigRekModel(nullptr);
    ProcesStaal_SetGang(0);
    StaalWillekeurigeStaaf_VrijResultaten();
    // The engine's input tables go with the run: a host that ends without unloading the library
    // (the process end skips its unload steps) would otherwise lose them.
    ProcesStaal_VrijLijsten(instellingen, &t.lijsten);
    // 5.
    return ok && !Afgebroken() ? 1 : 0;
}

bool StaalWillekeurigeStaaf_KiesKandidaat(double r, double* beste, double* besteR) {
    const double d = r - 1.0;
    const bool voldoet = r <= 1.0001;
    bool neem;
    if (*beste > 1.0) neem = std::fabs(d) < std::fabs(*beste);
    else neem = std::fabs(d) < std::fabs(*beste) && voldoet;
    // A passing candidate replaces a failing best whatever the deviations: by them alone a failing
    // 1.4 (deviation 0.4) would be kept over a passing 0.5 (deviation -0.5).
    if (voldoet && *besteR > 1.0001) neem = true;
    if (neem) {
        *beste = d;
        *besteR = r;
    }
    return neem;
}

int StaalWillekeurigeStaaf_OptimaliseerProfiel(HWND venster, HMODULE tekst, CKrgPagina* pagina, const char* titel,
                                               STR_STAAL_WILLEKEURIGESTAAF* r) {
    // 1.
    char besteNaam[48];
    std::memcpy(besteNaam, r->profielNaam, sizeof besteNaam);
    besteNaam[sizeof besteNaam - 1] = 0;
    const int32_t rich = KRPRF_GetRichtingUitNaam(r->profielNaam, 5);
    // 2.
    const KRPRF_TYPE type = static_cast<KRPRF_TYPE>(r->profielType);
    const CString recNaam =
        type == PRF_KOKER
            ? KRPRF_GetProfielTypeRecNaamKoker(type, KRPRF_ConvertProductieMethode(r->gewalstGelast == 1 ? 1 : 0,
                                                                                     r->productieMethode))
            : KRPRF_GetProfielTypeRecNaam(type);
    char typeNaam[64];
    std::snprintf(typeNaam, sizeof typeNaam, "%s", recNaam.GetString());
    StaalWillekeurigeStaaf_ControleerTypeNaam(typeNaam, sizeof typeNaam, r);
    // 3.
    int32_t n = 0;
    STRUCTPROFIELLIJST* lijst = KRPRF_GetProfielenLijstBYProfielType(typeNaam, &n);
    std::vector<std::string> kandidaten;
    for (int i = 0; lijst && i < n; ++i) kandidaten.emplace_back(lijst[i].m_szNaam);
    if (lijst) KRPRF_FreeData(lijst);
    // 4. The general services here have no progress set-up calls: the bar only advances.
    KRLIB_SetOptimalisatieBezig(true);
    double beste = 1e10, besteR = 1e10;
    // 5.
    for (const std::string& k : kandidaten) {
        char naam[48];
        std::snprintf(naam, sizeof naam, "%s%s", k.c_str(), rich == 1 || rich == 3 ? "Z" : "");
        std::memcpy(r->profielNaam, naam, sizeof naam);
        if (!StaalWillekeurigeStaaf_Bereken(venster, tekst, nullptr, titel, r, 0, 0, nullptr)) {
            KRLIB_SetOptimalisatieBezig(false);
            return 0;
        }
        const float waarden[6] = {r->ucEerste, r->ucTweede, r->ucVerder, r->doorbuiging[0], r->doorbuiging[1],
                                  r->doorbuiging[2]};
        const double w = *std::max_element(waarden, waarden + 6);
        // 6.
        if (StaalWillekeurigeStaaf_KiesKandidaat(w, &beste, &besteR)) std::memcpy(besteNaam, naam, sizeof naam);
        // 7.
        char regel[160];
        std::snprintf(regel, sizeof regel, "%s: %5.2f (best %s: %5.2f)", naam, w, besteNaam, std::min(besteR, 999.0));
        SetAbortMessageId(regel, 103, 0);
        Pgres_Update(1, 1);
    }
    // 8.
    KRLIB_SetOptimalisatieBezig(false);
    std::memcpy(r->profielNaam, besteNaam, sizeof besteNaam);
    return StaalWillekeurigeStaaf_Bereken(venster, tekst, pagina, titel, r, 1, 0, nullptr);
}

void StaalWillekeurigeStaaf_Afsluiten() {
    ToetsToestand& t = T();
    ProcesStaal_VrijLijsten(KrCon_StaalToetsInstellingen(), &t.lijsten);
}

void StaalWillekeurigeStaaf_ToetsResetVoorTests() {
    ToetsToestand& t = T();
    StaalToetsInstellingen* s = KrCon_StaalToetsInstellingen();
    ProcesStaal_VrijLijsten(s, &t.lijsten);
    for (STR_REK_MODEL*& m : t.modellen) Rek_FreeModel(&m);
    t = ToetsToestand{};
    // The settings as the load made them, without the tables of earlier runs.
    if (s) {
        *s = StaalToetsInstellingen{};
        StaalToetsInstellingen_InitSoort(s, 5);
    }
}
