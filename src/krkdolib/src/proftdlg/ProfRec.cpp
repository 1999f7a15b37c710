#include "ProfRec.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OppervlakProfiel.h"

void ProfRec_VulProfielExtra(const ProfielKeuzeRecord* rec, STRUCTPROFIELEXTRA* extra) {
    if (!extra) return;
    *extra = STRUCTPROFIELEXTRA{};
    if (!rec) return;
    extra->m_e2ProfielVormType = rec->VormType;
    extra->m_Bre1 = rec->Maten[0] * 1000.0;
    extra->m_Hoo1 = rec->Maten[1] * 1000.0;
    extra->m_Bre2 = rec->Maten[2] * 1000.0;
    extra->m_Hoo2 = rec->Maten[3] * 1000.0;
    extra->m_eSGP_100_prc_verbonden = rec->Verbonden100;
    static_assert(sizeof rec->Dividared == sizeof extra->KP_Dividared);
    static_assert(sizeof rec->Deltabeam == sizeof extra->DeltaBeam);
    if (rec->Soort == PRF_KP_DIVIDARED) std::memcpy(&extra->KP_Dividared, rec->Dividared, sizeof rec->Dividared);
    if (rec->Soort == PRF_DELTABEAM) std::memcpy(&extra->DeltaBeam, rec->Deltabeam, sizeof rec->Deltabeam);
}

int32_t ProfRec_LeesWaarden(const ProfielKeuzeRecord* rec, PROFGEG* waarden) {
    STRUCTPROFIELEXTRA extra;
    ProfRec_VulProfielExtra(rec, &extra);
    *waarden = PROFGEG{};
    return KRPRF_GetProfWaarden(rec->Naam, waarden, &extra, KRPRF_DBS_BEIDE, 0, 1);
}

void ProfRec_ZetDoorsnedeWaarden(ProfielKeuzeRecord* rec, const PROFGEG* w) {
    rec->A = rec->AGemiddeld = w->a;
    rec->Iy = w->Iy;
    rec->Iz = w->Iz;
    rec->It = w->It;
    rec->Zs = w->excy;
    rec->Ys = w->excz;
    rec->Wy = w->Wy;
}

void ProfRec_StrookBreedte(const PROFGEG* waarden, ProfielKeuzeRecord* rec) {
    if (!rec) return;
    const KRPRF_TYPE type = waarden ? static_cast<KRPRF_TYPE>(waarden->tstype) : static_cast<KRPRF_TYPE>(rec->Soort);
    rec->StrookVerhoogd = 0;
    const bool perMeter = KRPRF_IsProfielEenheidPerMeter(type);
    if (rec->StrookBreedte < 0.000001 || perMeter) rec->StrookBreedte = rec->StrookFactor = 1.0;
    if (perMeter || KRPRF_IsGeintegreerdProfiel(type)) return;
    const int richting = KRPRF_BepaalProfielRichtingUitProfielnaam(rec->Naam);
    const double c = static_cast<float>(richting == 0 || richting == 2 ? rec->Breedte : rec->Hoogte);
    if (c > rec->StrookBreedte) {
        rec->StrookBreedte = c;
        rec->StrookVerhoogd = 1;
    }
    if (rec->StrookBreedte > c)
        rec->StrookFactor = 1.0 / rec->StrookBreedte;
    else if (c > 0)
        rec->StrookFactor = 1.0 / c;
}

void ProfRec_Gestapeld(ProfielKeuzeRecord* rec, const KrGlobalArray* materialen) {
    if (!rec || rec->VormType != 27) return;
    GESTAPELD_PROF prof = ProfRec_Delen(rec);
    double laagste = 1e15;
    for (int i = 0; i < prof.nG_Opperv; ++i) laagste = std::min(laagste, prof.G_Opperv[i].z_onder / 1000.0);
    Opperv* s = nullptr;
    if (prof.nG_Opperv <= 0 || !KRUTL_ContourGestapeldProfiel(&prof, 1.0, &s) || !s) return;
    const int n = prof.nG_Opperv;
    rec->MatNr = static_cast<int16_t>(prof.G_Opperv[0].mat);
    auto modulus = [&](int nummer) {
        if (!materialen || !materialen->data || materialen->count <= 0) return 0.0;
        // A number beyond the list counts as its last material.
        const int index = std::clamp(nummer - 1, 0, static_cast<int>(materialen->count) - 1);
        return static_cast<const MateriaalKeuzeRecord*>(materialen->data)[index].E;
    };
    const double E0 = modulus(prof.G_Opperv[0].mat);
    for (int i = 0; i < n; ++i) {
        // Without a modulus of the first part's material every part counts with 1.
        const double f = std::fabs(E0) > 1e-15 ? modulus(prof.G_Opperv[i].mat) / E0 : 1.0;
        s[i].n = s[i].nTrekDrukOpp = f;
    }
    ContourWaarden w{};
    if (ContourWaarden_Bereken(s, n, &w) == CONTOUR_SP_OK) {
        rec->A = w.A / 1e6;
        rec->Iy = w.Iy / 1e12;
        rec->Iz = w.Iz / 1e12;
        rec->It = 0.0;
        rec->Zs = w.zz / 1000.0 - laagste;
        rec->Ys = w.yz / 1000.0;
        rec->Wy = 0.0;
    }
    for (int i = 0; i < n; ++i) s[i].n = s[i].nTrekDrukOpp = 1.0;
    if (ContourWaarden_Bereken(s, n, &w) == CONTOUR_SP_OK) rec->AGemiddeld = w.A / 1e6;
    int mat = 0;
    rec->HoogteDruklaag = KRUTL_DruklaagGestapeld(&prof, &mat);
    rec->DruklaagMatNr = mat;
    KRUTL_FreeOpperv(s, n);
}

double ProfRec_AfrondenTiendeMm(double x) { return std::ceil(x / 0.0001 - 0.5) * 0.0001; }
