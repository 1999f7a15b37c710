// The reinforcement and loads page of the punching module: the slab's flexural reinforcement per
// layer (its ratio computed from the bar text as the user types), the punching reinforcement
// with the limits of its spacings and diameter, the punching force, the moments and the
// perimeter factor of the column position.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "BetonConversie.h"
#include "BetonPaginaHulp.h"
#include "BetonPaginaPons.h"
#include "KrAppLibCheck.h"
#include "KrbetUi.h"
#include "RUzConBetonDlg.h"
#include "krmbx.h"
#include "plat_krbet.h"
#include "plat_krbet_afschuiving.h"
#include "plat_krbet_hulp.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "kr_geheel.h"

namespace {

// A range message with its "%s" replaced by a whole number (the edits' own formatting then
// finds no conversion left in it).
std::string MetGetal(UINT tekst, int getal) {
    std::string t = BetonPaginaTekst(tekst);
    const size_t p = t.find("%s");
    if (p != std::string::npos) t.replace(p, 2, std::to_string(getal));
    return t;
}

double MaxRatio() { return EN2_P11_NA_9_2_1_1_h3_maxRho(); }

void ZetTekst(char* doel, size_t n, const char* tekst) {
    std::memset(doel, 0, n);
    Beton_KopieerTekst(doel, n, tekst);
}

}  // namespace

void PonsAfstandGrenzen(double dikte, int* sr, int* st) {
    const double d = std::max(std::trunc(dikte) - PONS_DEKKING_D, 0.0);
    if (sr) *sr = KrGeheel(KRBET_BepaalRadialeAfstandPonswapening(d));
    if (st) *st = KrGeheel(KRBET_BepaalTangentieleAfstandPonswapening(0.0, 2.0 * d, d));
}

int PonsMinimumDikte() {
    for (int h = 1; h < 9999; ++h) {
        int sr = 0, st = 0;
        PonsAfstandGrenzen(h, &sr, &st);
        if (sr >= PONS_MIN_AFSTAND && st >= PONS_MIN_AFSTAND) return h;
    }
    return 9999;
}

const int CBetonBelastingPonsEurocode::kWapeningId[4] = {1193, 1194, 1195, 1196};
const int CBetonBelastingPonsEurocode::kOppId[4] = {1199, 1200, 1197, 1198};
const int CBetonBelastingPonsEurocode::kRatioId[4] = {1137, 1138, 1201, 1202};

CBetonBelastingPonsEurocode::CBetonBelastingPonsEurocode(CWnd* ouder) : CBetonPagina(SJABLOON_PONS_BELASTING, ouder) {
    BetonPonsPaginas_RegistreerSjablonen();
    m_sr = 100;
    m_st = 100;
    m_diameter.SetDecimals(0);
    m_diameter = 12.0;
    // The upper limit held in single precision lies just below 40.01.
    m_diameter.SetRange(4.0, static_cast<double>(40.01f), BetonPaginaTekst(PPT_DIAMETER_BEREIK));
    m_hoek.SetDecimals(0);
    m_hoek = 0.0;
    m_hoek.SetRange(1.0, 90.0, BetonPaginaTekst(PPT_HOEK_BEREIK));
    m_ved = 0.0;
    m_m1 = 0.0;
    m_m2 = 0.0;
    m_fyk.SetDecimals(0);
    m_fyk = 0.0;
    for (int i = 0; i < 4; ++i) {
        m_opp[i].SetDecimals(0);
        m_ratio[i].SetDecimals(3);
        m_ratio[i].SetRange(0.0, MaxRatio() + 0.01, BetonPaginaTekst(PPT_RATIO_BEREIK));
    }
}

void CBetonBelastingPonsEurocode::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1142, m_cbStaal);
    DDX_QnIntEdit(dx, 1048, m_sr);
    DDX_QnIntEdit(dx, 1049, m_st);
    DDX_QnDoubleEdit(dx, 2005, m_diameter);
    DDX_QnDoubleEdit(dx, 2004, m_hoek);
    DDX_QnDoubleEdit(dx, 1139, m_ved);
    DDX_QnDoubleEdit(dx, 11155, m_factor);
    DDX_Check(dx, 11137, m_nVasteFactor);
    DDX_QnDoubleEdit(dx, 1140, m_m1);
    DDX_QnDoubleEdit(dx, 1141, m_m2);
    DDX_QnDoubleEdit(dx, 1054, m_fyk);
    for (int i = 0; i < 4; ++i) {
        DDX_Text(dx, kWapeningId[i], m_strWapening[i]);
        DDX_QnDoubleEdit(dx, kOppId[i], m_opp[i]);
        DDX_QnDoubleEdit(dx, kRatioId[i], m_ratio[i]);
    }
}

CBetonGeometriePonsEurocode* CBetonBelastingPonsEurocode::GeometriePagina() const {
    return m_pContainer ? m_pContainer->Pagina<CBetonGeometriePonsEurocode>() : nullptr;
}

BOOL CBetonBelastingPonsEurocode::OnInitDialog() {
    if (!m_pContainer) return 0;
    CBetonPagina::OnInitDialog();
    VulBetonstaalCombo(&m_cbStaal, 1);
    for (int id : {1134, 1135, 1136, 11136}) krg_ChangeFont(m_hWnd, id, "Symbol", 0);
    Str_Beton_Pons_Deuvels& r = m_pContainer->m_Pons;
    m_pRecord = &r;
    ZetAfstandGrenzen(r.Dikte);
    BepaalMinimumDiameter(r.BetonSterkte);
    // Both moments count at every position: at an edge or a corner the sign says whether the
    // reaction moves towards the interior or towards a free edge, which u1* alone does not cover.
    m_b1140 = m_b1141 = true;
    BepaalOmtrekFactor();
    // The head's layers: a copy of the slab's where they begin with "0", else "0" without a head.
    CBetonGeometriePonsEurocode* g = GeometriePagina();
    const bool kop = g && g->KolomKopAanwezig();
    for (int i = 2; i < 4; ++i) {
        if (kop && r.Wapening[i][0] == '0')
            std::memcpy(r.Wapening[i], r.Wapening[i - 2], sizeof r.Wapening[i]);
        else if (!kop)
            ZetTekst(r.Wapening[i], sizeof r.Wapening[i], "0");
    }
    LaadUitRecord();
    Aan(1140, !m_nVasteFactor && m_b1140);
    Aan(1141, !m_nVasteFactor && m_b1141);
    Toon(11155, m_nVasteFactor != 0);
    Aan(1054, KRBET_IsEigenBetonStaal(m_nStaalSoort - 1) != 0);
    krg_SetWindowTextAttrib(m_hWnd, 1254, "fyk", " FF ", 2);
    if (g) ZetKolomkopLagen(kop);
    return TRUE;
}

void CBetonBelastingPonsEurocode::LaadUitRecord() {
    if (!m_pContainer) return;
    m_bLaden = 0;
    Str_Beton_Pons_Deuvels& r = m_pContainer->m_Pons;
    m_pRecord = &r;
    // Ratios above the code's maximum are reported once per group and set to 0.
    const double m = MaxRatio();
    const auto bewaak = [&](int a, int b, double* ratioA, double* ratioB, UINT tekst) {
        const double ra = *ratioA, rb = *ratioB;
        if (!(ra > m) && !(rb > m)) return;
        QnMessageBoxRegular(m_hWnd, BetonPaginaTekst(tekst), BetonPaginaTekst(PPT_LET_OP), MB_OK | MB_ICONEXCLAMATION);
        const int lagen[2] = {a, b};
        double* ratios[2] = {ratioA, ratioB};
        const double waarden[2] = {ra, rb};
        for (int j = 0; j < 2; ++j) {
            if (!(waarden[j] > m)) continue;
            ZetTekst(r.Wapening[lagen[j]], sizeof r.Wapening[lagen[j]], "0");
            r.Oppervlakte[lagen[j]] = 0.0;
            *ratios[j] = 0.0;
        }
    };
    double ratio[4] = {r.Ratio[0], r.Ratio[1], r.RatioLagen[0], r.RatioLagen[1]};
    bewaak(0, 1, &ratio[0], &ratio[1], PPT_RATIO_PLAAT);
    bewaak(2, 3, &ratio[2], &ratio[3], PPT_RATIO_KOLOMKOP);
    r.Ratio[0] = ratio[0];
    r.Ratio[1] = ratio[1];
    r.RatioLagen[0] = ratio[2];
    r.RatioLagen[1] = ratio[3];
    for (int i = 0; i < 4; ++i) {
        char t[sizeof r.Wapening[i] + 1] = {};
        std::memcpy(t, r.Wapening[i], sizeof r.Wapening[i]);
        m_strWapening[i] = t;
        m_opp[i] = static_cast<double>(r.Oppervlakte[i]);
        m_ratio[i] = ratio[i];
    }
    // Stored spacings beyond an int are held at their bounds, which the page's ranges refuse.
    m_sr = KrGeheel(static_cast<double>(r.RadialeAfstand));
    m_st = KrGeheel(static_cast<double>(r.TangentieleAfstand));
    m_dVorigeSr = m_sr.GetValue();
    m_diameter = static_cast<double>(r.MinOppervlak);
    m_hoek = static_cast<double>(r.Hoek);
    m_dVorigeHoek = m_hoek.GetValue();
    m_ved = static_cast<double>(r.Waarde264);
    m_m1 = static_cast<double>(r.Waarde288[0]);
    m_m2 = static_cast<double>(r.Waarde288[1]);
    m_nVasteFactor = r.Optie272 != 0 ? 1 : 0;
    m_factor = static_cast<double>(r.Waarde280);
    m_nStaalSoort = r.StaalSoort;
    Combo_SelecteerNummer(&m_cbStaal, m_nStaalSoort);
    m_fyk = static_cast<double>(r.StaalKwaliteit);
    for (int i = 0; i < 4; ++i) BerekenLaag(i);
    UpdateData(FALSE);
    m_bLaden = 1;
}

void CBetonBelastingPonsEurocode::BerekenLaag(int i) {
    if (i < 0 || i > 3) return;
    double d = 0.0;
    if (CBetonGeometriePonsEurocode* g = GeometriePagina())
        d = g->DiepteVanLaag(i);
    else if (m_pRecord)
        d = m_pRecord->Dikte + (i >= 2 ? static_cast<double>(m_pRecord->GeometrieWaarde[2]) : 0.0);
    std::string tekst = m_strWapening[i].GetString();
    if (tekst.size() > 79) tekst.resize(79);
    double opp = 0.0, ratio = 0.0;
    if (std::fabs(d * 1000.0) >= DBL_EPSILON) {
        WapComb comb{};
        double getal = 0.0;
        if (KRBET_wapstr2WapComb(tekst.c_str(), 3, 1000.0, 0.0, &comb) == 1) {
            opp = comb.As;
        } else if (!tekst.empty() && KRUTL_StrToDouble(tekst.c_str(), &getal, 1) == 1) {
            // A plain number is the area in mm2 per metre.
            opp = getal;
        }
        ratio = opp * 100.0 / (d * 1000.0);
    }
    m_opp[i] = opp;
    m_ratio[i] = ratio;
    Toon(kOppId[i], std::fabs(opp) >= DBL_EPSILON);
    Toon(kRatioId[i], std::fabs(ratio) >= DBL_EPSILON);
    m_opp[i].InvalidateInParent();
    m_ratio[i].InvalidateInParent();
}

void CBetonBelastingPonsEurocode::BepaalOmtrekFactor() {
    double f = 0.0;
    KRBET_BepaalVerhoudingsgetalPonsOmtrek(m_pContainer ? m_pContainer->m_Pons.GeometrieOptie1 : 0, &f);
    m_factor = f;
}

void CBetonBelastingPonsEurocode::ZetPositieVlaggen(bool f1140, bool f1141) {
    if (!m_nVasteFactor) {
        Aan(1140, f1140);
        Aan(1141, f1141);
    }
    m_b1140 = f1140;
    m_b1141 = f1141;
}

void CBetonBelastingPonsEurocode::ZetKolomkopLagen(bool kop) {
    Aan(1195, kop);
    Aan(1196, kop);
    for (int i = 2; i < 4; ++i) {
        if (kop && m_strWapening[i] == "0")
            m_strWapening[i] = m_strWapening[i - 2];
        else if (!kop)
            m_strWapening[i] = "0";
    }
    for (int i = 0; i < 4; ++i) BerekenLaag(i);
    UpdateData(FALSE);
}

void CBetonBelastingPonsEurocode::ZetAfstandGrenzen(double dikte) {
    // The page holds the slab thickness: the limits of 9.4.3 go with the effective depth the
    // calculation takes, d = thickness - 40 mm (0.75 d, 1.5 d), not with the thickness.
    int sr = 0, st = 0;
    PonsAfstandGrenzen(dikte, &sr, &st);
    m_sr = sr;
    m_st = st;
    m_dVorigeSr = sr;
    if (sr < PONS_MIN_AFSTAND || st < PONS_MIN_AFSTAND) {
        // A stored thickness below the page's minimum leaves no spacing: every spacing is
        // refused with the thickness's own range, not with a range the wrong way round.
        char t[256] = {};
        std::snprintf(t, sizeof t, BetonPaginaTekst(PPT_H_BEREIK), PonsMinimumDikte(), 9999);
        m_sr.SetRange(PONS_MIN_AFSTAND, sr, t);
        m_st.SetRange(PONS_MIN_AFSTAND, st, t);
        return;
    }
    m_sr.SetRange(PONS_MIN_AFSTAND, sr, MetGetal(PPT_SR_BEREIK, sr).c_str());
    m_st.SetRange(PONS_MIN_AFSTAND, st, MetGetal(PPT_ST_BEREIK, st).c_str());
}

void CBetonBelastingPonsEurocode::BepaalMinimumDiameter(double fck) {
    double a = 0.0, d = 0.0;
    if (KRBET_BepaalMinimumOppervlakPonsWapening(fck, 500.0, static_cast<double>(m_sr.GetValue()),
                                                 static_cast<double>(m_st.GetValue()), m_hoek.GetValue(), &a, &d) == 0)
        return;
    const int dmin = static_cast<int>(std::trunc(d));
    m_diameter = static_cast<double>(dmin);
    if (d > 25.0) {
        // No stirrup up to 25 mm gives the area of (9.11) at these spacings: a diameter is
        // refused with the spacings that cause it, not with a range the wrong way round.
        char t[512] = {};
        std::snprintf(t, sizeof t, BetonPaginaTekst(PPT_DIAMETER_AFSTANDEN), m_sr.GetValue(), m_st.GetValue(), dmin);
        m_diameter.SetRange(d, 25.0, t);
        return;
    }
    m_diameter.SetRange(d, 25.0, MetGetal(PPT_DIAMETER_MIN_BEREIK, dmin).c_str());
}

void CBetonBelastingPonsEurocode::GemeenschappelijkeUpdate() {
    UpdateData(TRUE);
    if (!m_pContainer) return;
    if (m_bLaden) Krkonb5Eurocode_Getdata(&m_pContainer->m_Pons);
    m_pContainer->VernieuwWeergave();
}

void CBetonBelastingPonsEurocode::AfstandVerlaten() {
    GemeenschappelijkeUpdate();
    const double sr = m_sr.GetValue(), hoek = m_hoek.GetValue();
    const bool gewijzigd = sr != m_dVorigeSr || hoek != m_dVorigeHoek;
    m_dVorigeSr = sr;
    m_dVorigeHoek = hoek;
    if (m_sr.IsInRange() && m_st.IsInRange() && gewijzigd && m_pContainer)
        BepaalMinimumDiameter(m_pContainer->m_Pons.BetonSterkte);
}

void CBetonBelastingPonsEurocode::VasteFactorGeklikt() {
    UpdateData(TRUE);
    if (m_nVasteFactor) {
        m_m1 = 0.0;
        m_m2 = 0.0;
    }
    Aan(1140, !m_nVasteFactor && m_b1140);
    Aan(1141, !m_nVasteFactor && m_b1141);
    Toon(11155, m_nVasteFactor != 0);
    BepaalOmtrekFactor();
}

void CBetonBelastingPonsEurocode::StaalGekozen() {
    const LRESULT i = m_cbStaal.SendMessage(CB_GETCURSEL);
    if (i < 0) return;
    m_nStaalSoort = static_cast<int>(i) + 1;
    char naam[25] = {};
    const int16_t variant = KRLIB_GetNormBeton();
    KRBET_BetonStaalOmschrijving(variant, m_nStaalSoort, naam, 24);
    const bool eigen = KRBET_IsEigenBetonStaal(m_nStaalSoort - 1) != 0;
    Aan(1054, eigen);
    if (eigen) return;
    int32_t nummer = 0;
    double fyk = 0.0, eps = 0.0;
    if (BetonstaalGegevens(variant, naam, &nummer, &fyk, &eps)) m_fyk = fyk;
}

void CBetonBelastingPonsEurocode::Opdracht(int id, int code) {
    if (id == 1142 && code == CBN_SELCHANGE) {
        StaalGekozen();
        return;
    }
    if (id == 11137 && code == BN_CLICKED) {
        VasteFactorGeklikt();
        return;
    }
    if (code != EN_KILLFOCUS) return;
    for (int i = 0; i < 4; ++i)
        if (id == kWapeningId[i]) {
            const CString vorige = m_strWapening[i];
            UpdateData(TRUE);
            BerekenLaag(i);
            // A head's layer that is still the copy of its slab layer follows it, so that the
            // order in which head and bars are typed does not leave an old text in the head.
            CBetonGeometriePonsEurocode* g = GeometriePagina();
            if (i < 2 && g && g->KolomKopAanwezig() && m_strWapening[i + 2] == vorige &&
                m_strWapening[i] != vorige) {
                m_strWapening[i + 2] = m_strWapening[i];
                BerekenLaag(i + 2);
                UpdateData(FALSE);
            }
            GemeenschappelijkeUpdate();
            return;
        }
    switch (id) {
        case 1139:
        case 1140:
        case 1141: GemeenschappelijkeUpdate(); break;
        case 1048:
        case 1049:
        case 2004: AfstandVerlaten(); break;
        case 1054: {
            const double v = m_fyk.GetValue();
            const uint32_t waarde = v > 0.0 && v < 4.0e9 ? static_cast<uint32_t>(v) : 0u;
            const int32_t correctie = KRBET_UI_ControleerVloeispanning(m_hWnd, KRLIB_GetNormBeton(), waarde);
            m_fyk = correctie != 0 ? static_cast<double>(correctie) : static_cast<double>(waarde);
            break;
        }
        default: break;
    }
}
