// The reinforcement page of the beam family with its side tabs: steel, stirrup diameter,
// aggregate size and per face the environment class, the covers and the minimum cover, the bars.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BetonConversie.h"
#include "BetonDoorsnede.h"
#include "BetonPaginaHulp.h"
#include "BetonPaginas.h"
#include "KrConApp.h"
#include "KrConTabellen.h"
#include "KrbetUi.h"
#include "RUzConBetonDlg.h"
#include "plat_krbet.h"
#include "plat_krdlg.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

// Threshold below which Controleer takes the summed bar area of the two faces as zero.
constexpr double kEps = 2.22e-16;

// The outcome of the read is not tested: v starts at 0, so a text that leaves it untouched counts
// as 0. Callers use that, for example BeugelGekozen, which compares the stirrup text with 0.0.
double Getal(const CString& t) {
    double v = 0.0;
    BetonLeesGetal(t, &v);
    return v;
}

// The larger of the two diameters of a bar text (0 when it does not read).
double GrootsteVanTekst(const char* tekst, int32_t soort) {
    // Null and empty texts are stopped before the parser, and any parser result other than 1 also
    // gives 0. Callers therefore cannot tell a missing bar from an unreadable one.
    WapComb c{};
    if (!tekst || !tekst[0] || KRBET_wapstr2WapComb(tekst, soort, 1000.0, 0.0, &c) != 1) return 0.0;
    const double d0 = c.Groep[0].diam, d1 = c.Groep[1].diam;
    return d0 > d1 ? d0 : d1;
}

// The format must take exactly one double. Output longer than 63 characters is cut off by
// snprintf.
CString Formaat(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return CString(b);
}

// The width in "%2.0lf" pads a single digit, so diameter 8 is stored as " 8". The combo searches
// compare from the first character, so the padding has to go first.
CString LinksGetrimd(const CString& t) {
    const char* p = t.GetString();
    while (*p == ' ') ++p;
    return CString(p);
}

}  // namespace

// ---- the side tab --------------------------------------------------------------------------

CBetonWapeningZijde::CBetonWapeningZijde(CBetonWapening* eigenaar, CWnd* ouder)
    : CBetonPagina(SJABLOON_BETON_ZIJDE, ouder), m_pEigenaar(eigenaar) {
    for (CQnDoubleEdit* e : {&m_dekking1, &m_dekking2, &m_minDekking1, &m_minDekking2, &m_laagTekst, &m_sleuf})
        e->SetDecimals(0);
    m_verdeel.SetDecimals(1);
    // Starting value until VernieuwUitZijdeData fills in the one belonging to the face.
    m_verdeel = 5.0;
}

void CBetonWapeningZijde::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1088, m_cbMilieu);
    DDX_Control(dx, 1033, m_cbDiameter);
    DDX_Control(dx, 1036, m_edWapening);
    DDX_Text(dx, 1036, m_strWapening);
    DDX_Check(dx, 1156, m_nMin732);
    DDX_QnDoubleEdit(dx, 1056, m_dekking1);
    DDX_QnDoubleEdit(dx, 1160, m_dekking2);
    DDX_QnDoubleEdit(dx, 1164, m_minDekking1);
    DDX_QnDoubleEdit(dx, 1057, m_minDekking2);
    DDX_QnDoubleEdit(dx, 1058, m_laagTekst);
    DDX_QnDoubleEdit(dx, 1052, m_sleuf);
    DDX_QnDoubleEdit(dx, 1163, m_verdeel);
    // The combo text is fetched by hand, in the saving direction only; VernieuwUitZijdeData does
    // the other direction. A selected list entry takes precedence over the window text, because
    // during CBN_SELCHANGE the edit part still holds the previous text. With no selection the
    // typed text is read.
    if (dx->m_bSaveAndValidate) {
        char b[64] = {};
        const LRESULT i = m_cbDiameter.SendMessage(CB_GETCURSEL);
        if (i >= 0)
            m_cbDiameter.SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b));
        else
            ::GetWindowTextA(m_cbDiameter.m_hWnd, b, sizeof b);
        m_strDiameter = b;
    }
}

// Sets up the controls for the module and the element kind. The face's data are not loaded here,
// apart from the environment class; VernieuwUitZijdeData does that later.
BOOL CBetonWapeningZijde::OnInitDialog() {
    CBetonPagina::OnInitDialog();
    UpdateData(FALSE);
    for (int id : {1060, 1156, 1154, 1155, 1159, 1166, 1058, 1057, 1056, 1157, 1158}) Toon(id, true);
    m_verdeel.SetRange(0.0, 40.0, BetonPaginaTekst(BPT_VERDEEL_BEREIK));
    m_pEigenaar->ZetBeugelKeuze();
    // The range of 0 to 40 is enforced for plates alone. For other elements the field is hidden by
    // ToonPlaatOpties, so a check would complain about a value nobody can see.
    if (m_pEigenaar->IsPlaat())
        m_verdeel.EnableRangeCheck();
    else
        m_verdeel.DisableRangeCheck();
    Toon(1103, m_pEigenaar->OntwerpModus());
    Toon(1169, m_pEigenaar->OntwerpModus());
    Toon(1104, !m_pEigenaar->OntwerpModus());
    HWND laag = Item(1166);
    ::SendMessageA(laag, CB_RESETCONTENT, 0, 0);
    // The position in this list is used directly as m_nLaagIndex: entry "1" is index 0 and
    // eLaagModus 1, entry "2" is index 1 and eLaagModus 2.
    for (const char* t : {"1", "2"}) ::SendMessageA(laag, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    if (m_pContainer) {
        VulMilieuklasseCombo(&m_cbMilieu);
        // The stored data of a face live in the derived class CBetonzijde, so the base class
        // reaches them through a cast. Throughout this class a failed cast means there are no data
        // to work on.
        if (const auto* z = dynamic_cast<const CBetonzijde*>(this)) Combo_SelecteerCode(&m_cbMilieu, z->Milieu);
        VulDiameterCombo(&m_cbDiameter, 1);
    }
    const int module = m_pEigenaar->Module();
    // Shear and torsion do not offer the estimated diameter, whatever the design flag says. The
    // other modules show either the diameter combo 1033 (design) or the bar text 1036 (check),
    // never both.
    if (module == BETON_DWARSKRACHT || module == BETON_TORSIE) {
        Toon(1103, false);
        Toon(1033, false);
        if (module == BETON_DWARSKRACHT) Aan(1156, false);
    } else {
        Toon(1033, m_pEigenaar->OntwerpModus());
        Toon(1036, !m_pEigenaar->OntwerpModus());
    }
    return TRUE;
}

// Copies the stored face data to the controls, overwriting what is in them. Input that must
// survive has to go through BewaarZijde first, as Controleer does.
void CBetonWapeningZijde::VernieuwUitZijdeData(int zijde) {
    auto* z = dynamic_cast<CBetonzijde*>(this);
    if (!z) return;
    // While this flag is 0, IsKlaar is false, so notifications raised by filling the controls do
    // not make BeugelTekstGewijzigd save a half-filled face. It is set to 1 again once the main
    // values are in.
    if (m_pContainer) m_pContainer->m_bPaginasKlaar = 0;
    Combo_SelecteerCode(&m_cbMilieu, z->Milieu);
    m_nVerlagingTGB = z->Verlaging_TGB;
    m_nMin732 = z->MinimumWapeningScheurbeheersing_7_3_2;
    // One cover is stored per face, so both fields start with it. PasElementSoortToe, called at
    // the end, then recalculates the one that is derived.
    m_dekking2 = z->Dekking;
    m_dekking1 = z->Dekking;
    m_strDiameter = LinksGetrimd(z->GeschatteDiameter);
    m_verdeel = z->DiameterVerdeelWapening;
    if (m_cbDiameter.m_hWnd)
        m_cbDiameter.SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(m_strDiameter.GetString()));
    m_strWapening = z->Wapening;
    Aan(1052, zijde == 0);
    // Control 1156 is available on faces 0 and 1 only, and not at all in the shear module.
    Aan(1156, !(m_nZijde > 1 || m_pEigenaar->Module() == BETON_DWARSKRACHT));
    UpdateData(FALSE);
    if (m_pContainer) m_pContainer->m_bPaginasKlaar = 1;
    // CB_SELECTSTRING matches on the beginning of an entry, so "1" could select "10". When no
    // entry equals the text exactly, it is added at the top and selected, which also replaces such
    // a partial match.
    if (m_cbDiameter.m_hWnd &&
        m_cbDiameter.SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(m_strDiameter.GetString())) < 0 &&
        !m_strDiameter.IsEmpty()) {
        m_cbDiameter.SendMessage(CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(m_strDiameter.GetString()));
        m_cbDiameter.SendMessage(CB_SETCURSEL, 0);
    }
    m_minDekking1 = static_cast<double>(z->MinDekkingGegevens.Staaf[0].cmin);
    m_laagTekst = z->MinDekkingGegevens.eLaagModus == 1 ? 2 : 1;
    m_minDekking2 = static_cast<double>(z->MinDekkingGegevens.Staaf[1].cmin);
    // Comes last, since it derives the layer index and the second cover from the data and fields
    // set above.
    PasElementSoortToe(m_pEigenaar->GeometrieElementType(), zijde);
}

// Brings the layer index, the covers and the enabled fields in line with eLaagModus, which is the
// leading value. The element type passed in is not used. Exactly one cover field is open for input
// in modes 1 and 2: 1056 in mode 1 and 1160 in mode 2.
void CBetonWapeningZijde::PasElementSoortToe(int, int zijde) {
    auto* z = dynamic_cast<CBetonzijde*>(this);
    if (!z) return;
    const int modus = z->MinDekkingGegevens.eLaagModus;
    m_nLaagIndex = modus - 1;
    // This field shows the opposite of the layer combo: mode 1 selects "1" there and puts 2 here,
    // mode 2 does the reverse.
    m_laagTekst = modus == 1 ? 2 : 1;
    HerberekenDekkingsveld(zijde);
    ::SendMessageA(Item(1166), CB_SETCURSEL, static_cast<WPARAM>(m_nLaagIndex), 0);
    Aan(1056, m_nLaagIndex == 0);
    Aan(1160, m_nLaagIndex == 1);
}

// One cover is input and the other follows by adding the diameter of the bar lying in between.
// With index 1, a cover 2 of 30 and a stirrup of 8 give cover 1 = 38. With index 0, a cover 1 of
// 30 and a main bar of 12 give cover 2 = 42. Any other index changes nothing.
void CBetonWapeningZijde::HerberekenDekkingsveld(int zijde) {
    auto* z = dynamic_cast<CBetonzijde*>(this);
    if (m_nLaagIndex == 1) {
        m_dekking1 = m_dekking2.GetValue() + m_pEigenaar->BeugelDiameterVoorDekking(true, zijde);
    } else if (m_nLaagIndex == 0 && z) {
        // This diameter is the one last written by BewaarZijde or BepaalMinDekking, so a newly
        // typed bar counts only after one of those has run.
        const double som = m_dekking1.GetValue() + static_cast<double>(z->MinDekkingGegevens.Staaf[0].Diameter);
        m_dekking2 = static_cast<float>(som);
    }
}

// With vlag 1 the present layer mode stays and only field 1163 is switched. With any other value
// the mode is chosen again from the stirrup diameter, and the combo and both cover fields follow.
void CBetonWapeningZijde::ZetLaagModus(int vlag, int zijde) {
    auto* z = dynamic_cast<CBetonzijde*>(this);
    if (!z) return;
    if (vlag != 1) {
        double d = m_pEigenaar->BeugelDiameterVoorDekking(true, zijde);
        const int module = m_pEigenaar->Module();
        // In shear and torsion a missing stirrup counts as 8 when choosing the mode. A diameter of
        // 0 thus leads to mode 2 there, but to mode 1 in bending.
        if ((module == BETON_DWARSKRACHT || module == BETON_TORSIE) && d < 0.1) d = 8.0;
        z->MinDekkingGegevens.eLaagModus = d > 0 ? 2 : 1;
        m_nLaagIndex = z->MinDekkingGegevens.eLaagModus - 1;
        m_laagTekst = z->MinDekkingGegevens.eLaagModus == 1 ? 2 : 1;
        HerberekenDekkingsveld(zijde);
    }
    if (vlag == 1) {
        Aan(1163, m_nLaagIndex != 0);
    } else {
        ::SendMessageA(Item(1166), CB_SETCURSEL, static_cast<WPARAM>(m_nLaagIndex), 0);
        Aan(1056, m_nLaagIndex == 0);
        Aan(1160, m_nLaagIndex == 1);
        Aan(1163, false);
    }
}

// The layer can be chosen for plates only. The distribution bar field 1163 is visible for every
// plate, yet open for input only when the layer index is 1.
void CBetonWapeningZijde::ToonPlaatOpties() {
    const bool plaat = m_pEigenaar->IsPlaat();
    Aan(1166, plaat);
    for (int id : {1167, 1163, 1168}) Toon(id, plaat);
    Aan(1163, plaat && m_nLaagIndex == 1);
}

// Makes a typed diameter a real list entry, so that it can be selected like the others. Values
// below 1, including text read as 0, are not added to the list.
void CBetonWapeningZijde::DiameterVerlaten() {
    UpdateData(TRUE);
    const double v = Getal(m_strDiameter);
    if (v >= 1 && m_cbDiameter.m_hWnd) {
        if (m_cbDiameter.SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(m_strDiameter.GetString())) < 0)
            m_cbDiameter.SendMessage(CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(m_strDiameter.GetString()));
        m_cbDiameter.SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(m_strDiameter.GetString()));
    }
}

// Handles leaving the bar text. The caller has already run UpdateData, so m_strWapening holds the
// new text. A blank or readable text goes on to the full check; an unreadable one is still saved,
// but gives only a status message quoting it.
void CBetonWapeningZijde::WapeningVerlaten() {
    m_pEigenaar->BeugelTekstGewijzigd();
    if (m_pEigenaar->m_nHuidigeZijde < 0) return;
    m_pEigenaar->BewaarZijde(m_pEigenaar->m_nHuidigeZijde);
    if (m_pContainer) m_pContainer->ToonStatusTekst("");
    const int32_t soort = BetonElementType_NaarStaafTekstSoort(m_pEigenaar->GeometrieElementType());
    const char* t = m_strWapening.GetString();
    // A text of nothing but spaces counts as no reinforcement and is not reported as an error
    // here.
    bool leeg = true;
    for (const char* p = t; *p; ++p)
        if (*p != ' ') leeg = false;
    WapComb c{};
    const bool gelezen = !leeg && KRBET_wapstr2WapComb(t, soort, 1000.0, 0.0, &c) == 1;
    if (leeg || gelezen) {
        m_pEigenaar->Controleer();
    } else if (m_pContainer) {
        char b[400];
        std::snprintf(b, sizeof b, BetonCollectieTekst("IDTXT_WAPENING_TAB", 1), t);
        m_pContainer->ToonStatusTekst(b);
    }
    const double d0 = gelezen ? static_cast<double>(c.Groep[0].diam) : 0.0;
    const double d1 = gelezen ? static_cast<double>(c.Groep[1].diam) : 0.0;
    m_strDiameter = Formaat("%2.0f", d0 > d1 ? d0 : d1);
    m_pEigenaar->BewaarZijde(m_pEigenaar->m_nHuidigeZijde);
}

// Handles a new choice of layer by exchanging the roles of the two covers.
void CBetonWapeningZijde::LaagGekozen() {
    if (m_pEigenaar->m_nHuidigeZijde < 0) return;
    auto* z = dynamic_cast<CBetonzijde*>(this);
    const LRESULT s = ::SendMessageA(Item(1166), CB_GETCURSEL, 0, 0);
    if (s < 0 || !z) return;
    const int oud = m_nLaagIndex;
    m_nLaagIndex = static_cast<int>(s);
    m_laagTekst = m_nLaagIndex == 0 ? 2 : 1;
    // Must be stored before Controleer runs: that call refreshes the face, and PasElementSoortToe
    // then derives m_nLaagIndex from this mode. With the old mode the user's choice would be
    // undone.
    z->MinDekkingGegevens.eLaagModus = m_nLaagIndex == 1 ? 2 : 1;
    if (m_nLaagIndex != oud) {
        // The swap keeps the entered cover as the input. Going from index 1 with covers 38 and 30
        // to index 0, the 30 moves to cover 1, and cover 2 is then recalculated from it with the
        // main bar diameter. Choosing the same layer again swaps nothing.
        const double a = m_dekking1.GetValue(), b = m_dekking2.GetValue();
        m_dekking1 = b;
        m_dekking2 = a;
        m_pEigenaar->Controleer();
        HerberekenDekkingsveld(m_nZijde);
    }
    Aan(1056, m_nLaagIndex == 0);
    Aan(1160, m_nLaagIndex == 1);
    m_pEigenaar->ZetBeugelKeuze();
}

// Routes the notifications of the face's controls. Most branches need a current face, because the
// page methods they call work on m_nHuidigeZijde.
void CBetonWapeningZijde::Opdracht(int id, int code) {
    CBetonWapening* w = m_pEigenaar;
    const bool huidig = w->m_nHuidigeZijde >= 0;
    auto* z = dynamic_cast<CBetonzijde*>(this);
    if (id == 1088 && code == CBN_SELCHANGE && huidig && z) {
        const LRESULT i = m_cbMilieu.SendMessage(CB_GETCURSEL);
        // The environment class code is the list position plus 1000, so position 3 is 1003. The
        // comparison has to come before Controleer, which writes the new code into z->Milieu and
        // would hide the change.
        if (i >= 0 && i + 1000 != z->Milieu) KRCONDLL_SetUitvoerResultatenVerouderd(1);
        w->Controleer();
        w->VernieuwZijde(w->m_nHuidigeZijde);
        w->ControleerDekking();
    } else if (id == 1059 && code == BN_CLICKED && huidig && z) {
        // The dialog works on the stored data, so what is still only in the controls is saved
        // first.
        w->BewaarZijde(w->m_nHuidigeZijde);
        STR_MILIEUGEGEVENS m{};
        // The six class values are copied as one block to the start of the structure, so its first
        // members must keep the order in which LaadUitRecord fills MilieuX. They are copied back
        // the same way, and only when the dialog returns 1.
        std::memcpy(&m, z->MilieuX, sizeof z->MilieuX);
        m.Milieu = z->Milieu;
        if (ShowMilieuKlassenEx(&m, m_hWnd, AfxGetResourceHandle(), w->GeometrieElementType(), &z->MinDekkingGegevens) == 1) {
            std::memcpy(z->MilieuX, &m, sizeof z->MilieuX);
            z->Milieu = m.Milieu;
            // The refresh must precede Controleer. That starts by reading the environment combo
            // back into z->Milieu, so a combo still showing the old class would overwrite the one
            // just chosen.
            w->VernieuwZijde(w->m_nHuidigeZijde);
            w->Controleer();
            KRCONDLL_SetUitvoerResultatenVerouderd(1);
        }
    } else if (id == 1060 && code == BN_CLICKED && huidig && z) {
        // Only a distinction between face 0 and the rest is passed on: faces 1, 2 and 3 all give
        // 1.
        ShowMinimumDekking(&z->MinDekkingGegevens, m_nZijde != 0 ? 1 : 0, 5, m_hWnd, AfxGetResourceHandle(),
                           KrCon_FindHelpId("NominaleDekking"));
        m_minDekking1 = static_cast<double>(z->MinDekkingGegevens.Staaf[0].cmin);
        m_minDekking2 = static_cast<double>(z->MinDekkingGegevens.Staaf[1].cmin);
        w->VernieuwZijde(w->m_nHuidigeZijde);
        // Tests the covers against the minimums from the dialog as they stand. Controleer would
        // calculate those minimums anew.
        w->ControleerDekking();
    } else if (id == 1033 && code == CBN_SELCHANGE) {
        UpdateData(TRUE);
        w->Controleer();
    } else if (id == 1033 && code == CBN_KILLFOCUS) {
        DiameterVerlaten();
    } else if (id == 1036 && code == EN_KILLFOCUS) {
        UpdateData(TRUE);
        WapeningVerlaten();
    } else if (id == 1052 && code == EN_KILLFOCUS) {
        UpdateData(TRUE);
        w->BeugelTekstGewijzigd();
    } else if ((id == 1056 && code == EN_KILLFOCUS && w->IsKlaar()) ||
               (id == 1160 && code == EN_KILLFOCUS && w->IsKlaar() && huidig)) {
        UpdateData(TRUE);
        w->BeugelTekstGewijzigd();
        HerberekenDekkingsveld(m_nZijde);
        w->ControleerDekking();
    } else if (id == 1156 && code == BN_CLICKED && huidig && z) {
        UpdateData(TRUE);
        z->MinimumWapeningScheurbeheersing_7_3_2 = m_nMin732;
    } else if (id == 1163 && code == EN_KILLFOCUS) {
        m_verdeel.CheckRange();
        w->Controleer();
    } else if (id == 1166 && code == CBN_SELCHANGE) {
        LaagGekozen();
    }
}

// ---- the page ------------------------------------------------------------------------------

CBetonWapening::CBetonWapening(CWnd* ouder) : CBetonPagina(SJABLOON_BETON_WAPENING, ouder) {
    m_fyk.SetDecimals(0);
    m_epsUk.SetDecimals(3);
    m_korrel.SetDecimals(1);
    // All four face objects exist in every module, so data can be loaded into them at any time.
    // Their windows are made later, and for faces 2 and 3 only in torsion, which is why much of
    // the code tests m_hWnd.
    for (int i = 0; i < 4; ++i) {
        m_zijde[i] = std::make_unique<CBetonzijde>(this, nullptr);
        m_zijde[i]->m_nZijde = i;
    }
}

// Without a container the page behaves as in the bending check.
int CBetonWapening::Module() const { return m_pContainer ? m_pContainer->m_nModule : BETON_BUIGING_CONTROLE; }

int CBetonWapening::AantalZijden() const { return Module() == BETON_TORSIE ? 4 : 2; }

// The live geometry page comes before the stored section, as it may hold a newer choice. With
// neither present the type is 0.
int CBetonWapening::GeometrieElementType() const {
    if (m_pContainer && m_pContainer->m_pGeometrie) return m_pContainer->m_pGeometrie->m_nElementType;
    const STR_BETON_DOORSNEDE* g = m_pContainer ? m_pContainer->GeometrieBlok() : nullptr;
    return g ? g->ElementType : 0;
}

// False during OnInitDialog and while a face is being filled; handlers use it to ignore changes
// the user did not make.
bool CBetonWapening::IsKlaar() const { return m_pContainer && m_pContainer->m_bPaginasKlaar && m_bGeinitialiseerd; }

void CBetonWapening::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1003, m_cbStaal);
    DDX_Control(dx, 1032, m_cbBeugel);
    DDX_QnDoubleEdit(dx, 1054, m_fyk);
    DDX_QnDoubleEdit(dx, 1055, m_epsUk);
    DDX_QnDoubleEdit(dx, 1053, m_korrel);
    if (dx->m_bSaveAndValidate) {
        char b[64] = {};
        const LRESULT i = m_cbBeugel.SendMessage(CB_GETCURSEL);
        if (i >= 0)
            m_cbBeugel.SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b));
        else
            ::GetWindowTextA(m_cbBeugel.m_hWnd, b, sizeof b);
        m_strBeugel = b;
        const LRESULT s = m_cbStaal.SendMessage(CB_GETCURSEL);
        // The steel number counts from 1 and the list from 0. With nothing selected, the number
        // already loaded stays in place.
        if (s >= 0) m_nStaalSoort = static_cast<int>(s) + 1;
    }
}

// Gives face i its window and its tab. The faces must be added in the order 0 to 3, because
// OnWndMsg uses the tab number as the face number. A second call for the same face creates
// nothing.
void CBetonWapening::MaakZijde(int i) {
    CBetonzijde& z = *m_zijde[i];
    // Has to be set before Create, since that runs the OnInitDialog of the face, which fills its
    // lists only when there is a container.
    z.m_pContainer = m_pContainer;
    if (z.m_hWnd) return;
    z.Create(SJABLOON_BETON_ZIJDE, &m_tabs);
    // The text numbers of the four faces must follow one another, starting at BPT_ZIJDE_BOVEN.
    m_tabs.AddTab(&z, BetonPaginaTekst(BPT_ZIJDE_BOVEN + static_cast<UINT>(i)));
}

BOOL CBetonWapening::OnInitDialog() {
    // Keeps IsKlaar false until the end of this method, so that filling the controls does not
    // trigger saving and redrawing.
    m_bGeinitialiseerd = 0;
    // Used when the template has no placeholder 1014; otherwise the placeholder's rectangle,
    // converted to client coordinates, replaces it.
    RECT r{0, 0, 380, 300};
    if (HWND p = Item(1014)) {
        ::GetWindowRect(p, &r);
        ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&r.left));
        ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&r.right));
        // The tab window takes the placeholder's place and number.
        ::DestroyWindow(p);
    }
    m_tabs.Create(this, r, 1014);
    CBetonPagina::OnInitDialog();
    // The tab window has to exist by now, as it is the parent of the faces.
    MaakZijde(0);
    MaakZijde(1);
    VulDiameterCombo(&m_cbBeugel, 2);
    LaadUitRecord();
    VernieuwZijde(0);
    Controleer();
    if (m_pContainer) {
        VulBetonstaalCombo(&m_cbStaal, 1);
        // LaadUitRecord made this selection before the list was filled, so it is repeated here.
        Combo_SelecteerNummer(&m_cbStaal, m_nStaalSoort);
        if (Module() == BETON_DWARSKRACHT || Module() == BETON_TORSIE) {
            for (int id : {1151, 1170, 1032}) Toon(id, false);
            m_nOntwerp = 0;
        }
        if (Module() == BETON_TORSIE) {
            MaakZijde(2);
            MaakZijde(3);
        }
    }
    // Strength and strain can be typed only for a steel of one's own; for listed steels
    // StaalGekozen supplies them. The test takes the number counted from 0, hence the minus 1.
    const bool eigen = KRBET_IsEigenBetonStaal(m_nStaalSoort - 1) != 0;
    Aan(1054, eigen);
    Aan(1055, eigen);
    krg_SetWindowTextAttrib(m_hWnd, 1254, "fyk", " FF ", 2);
    krg_SetWindowTextAttrib(m_hWnd, 1255, "euk", "HFF ", 2);
    m_bGeinitialiseerd = 1;
    return TRUE;
}

// Copies the container's reinforcement and section data into the page and all four face objects.
// Modules beyond BETON_TORSIE do not use this record and are treated as not being a plate. If
// either block is missing, everything keeps its present value.
void CBetonWapening::LaadUitRecord() {
    if (!m_pContainer || Module() > BETON_TORSIE) {
        m_bPlaat = false;
        return;
    }
    const STR_BETON_WAPENING* w = m_pContainer->WapeningBlok();
    const STR_BETON_DOORSNEDE* g = m_pContainer->GeometrieBlok();
    if (!w || !g) return;
    // The design flag exists in the bending data alone, so it is read only for the modules up to
    // BETON_BUIGING_CONTROLE.
    if (Module() <= BETON_BUIGING_CONTROLE) m_nOntwerp = m_pContainer->m_Buiging.KeuzeOntwerpen;
    m_bPlaat = ::IsPlaat(*g);
    m_nStaalSoort = w->StaalSoort;
    Combo_SelecteerNummer(&m_cbStaal, m_nStaalSoort);
    m_fyk = static_cast<double>(w->StaalKwaliteit);
    m_epsUk = static_cast<double>(w->Eps_uk_Waarde);
    m_strBeugel = Formaat("%1.0lf", static_cast<double>(w->Beugeldiameter));
    Combo_ToonDiameter(&m_cbBeugel, static_cast<double>(w->Beugeldiameter), 0.0, 0.0);
    m_korrel = static_cast<double>(w->GrootsteKorrel);
    for (int i = 0; i < 4; ++i) {
        const STR_BETON_ZIJDE& s = w->Zijden[i];
        CBetonzijde& z = *m_zijde[i];
        z.Milieu = s.Milieu;
        z.Afwerking = s.Afwerking;
        z.Verlaging_TGB = s.Verlaging_TGB;
        z.MinimumWapeningScheurbeheersing_7_3_2 = s.MinimumWapeningScheurbeheersing_7_3_2;
        z.Dekking = s.Dekking;
        z.MinDekking = s.MinDekking;
        z.m_sleuf = static_cast<double>(s.StortSleuf);
        z.GeschatteDiameter = Formaat("%2.0lf", static_cast<double>(s.GeschatteDiameter));
        // The stored bar text is a fixed array that may be filled to its last character. The extra
        // zeroed byte guarantees an end.
        char t[sizeof s.Wapening + 1] = {};
        std::memcpy(t, s.Wapening, sizeof s.Wapening);
        z.Wapening = t;
        z.DiameterVerdeelWapening = s.DiameterVerdeelWapening;
        const int32_t x[6] = {s.MilieuX0, s.MilieuXC, s.MilieuXD, s.MilieuXS, s.MilieuXF, s.MilieuXA};
        std::memcpy(z.MilieuX, x, sizeof x);
        std::memcpy(&z.MinDekkingGegevens, &s.MinDekkingGegevens, sizeof z.MinDekkingGegevens);
        // Only the visible face is refreshed now. The others get their data on screen when their
        // tab is chosen.
        if (i == m_nHuidigeZijde && z.m_hWnd) {
            VernieuwZijde(i);
            z.PasElementSoortToe(GeometrieElementType(), i);
        }
    }
    UpdateData(FALSE);
}

// Moves the controls of one face into its data fields; VernieuwZijde is the reverse. Numbers
// outside 0 to 3 and faces without a window are skipped silently, so callers may pass -1.
void CBetonWapening::BewaarZijde(int zijde) {
    if (zijde < 0 || zijde > 3 || !m_zijde[zijde]->m_hWnd) return;
    CBetonzijde& z = *m_zijde[zijde];
    // The page itself is read as well, because the stirrup text is needed for the second bar
    // diameter below.
    UpdateData(TRUE);
    z.UpdateData(TRUE);
    const LRESULT m = z.m_cbMilieu.SendMessage(CB_GETCURSEL);
    if (m >= 0) z.Milieu = static_cast<int32_t>(m) + 1000;
    z.Verlaging_TGB = z.m_nVerlagingTGB != 0 ? 1 : 0;
    z.MinimumWapeningScheurbeheersing_7_3_2 = z.m_nMin732;
    // Only the cover that is input is stored; the other can be derived again. With index 1 that is
    // cover 2, otherwise cover 1.
    z.Dekking = z.m_nLaagIndex == 1 ? z.m_dekking2.GetValue() : z.m_dekking1.GetValue();
    z.GeschatteDiameter = z.m_strDiameter;
    z.Wapening = z.m_strWapening;
    z.DiameterVerdeelWapening = z.m_verdeel.GetValue();
    z.MinDekkingGegevens.Staaf[0].cmin = z.m_minDekking1.GetValue();
    z.MinDekkingGegevens.Milieu = z.Milieu;
    // Must follow the assignments above, as GrootsteStaafDiameter reads the stored diameter and
    // bar text, not the controls.
    z.MinDekkingGegevens.Staaf[0].Diameter = GrootsteStaafDiameter(zijde);
    z.MinDekkingGegevens.Staaf[1].Diameter = m_bPlaat ? z.DiameterVerdeelWapening : Getal(m_strBeugel);
}

// In the design module there is no bar text yet, so the estimated diameter counts. Elsewhere it is
// the larger diameter in the bar text, and 0 if that text is empty or unreadable.
double CBetonWapening::GrootsteStaafDiameter(int zijde) {
    const CBetonzijde& z = *m_zijde[zijde];
    if (Module() == BETON_BUIGING_ONTWERP) return Getal(z.GeschatteDiameter);
    return GrootsteVanTekst(z.Wapening, BetonElementType_NaarStaafTekstSoort(GeometrieElementType()));
}

void CBetonWapening::VernieuwZijde(int zijde) {
    if (zijde < 0 || zijde > 3 || !m_zijde[zijde]->m_hWnd) return;
    m_zijde[zijde]->VernieuwUitZijdeData(zijde);
    UpdateData(FALSE);
    ZetBeugelKeuze();
}

// A plate has no stirrup choice on this page, so the combo is disabled. The visible face then
// adapts its own plate controls.
void CBetonWapening::ZetBeugelKeuze() {
    Aan(1032, !m_bPlaat);
    if (m_nHuidigeZijde >= 0 && m_zijde[m_nHuidigeZijde]->m_hWnd) m_zijde[m_nHuidigeZijde]->ToonPlaatOpties();
}

// Diameter of the bar that lies between the two covers. A plate uses the distribution bar of the
// face. Torsion with a calculation type set reads the stirrup text, other cases the stirrup data,
// and without those the combo text on this page counts.
double CBetonWapening::BeugelDiameterVoorDekking(bool kleinste, int zijde) {
    if (m_bPlaat && zijde >= 0 && zijde < 4) return m_zijde[zijde]->DiameterVerdeelWapening;
    STR_BETON_BEUGELS* b = m_pContainer ? m_pContainer->GetBeugelGegevens() : nullptr;
    if (Module() == BETON_TORSIE && b && b->BerekeningsType != 0) {
        WapComb c{};
        if (KRBET_wapstr2WapComb(b->Wapening, BetonElementType_NaarStaafTekstSoort(GeometrieElementType()), 1000.0, 0.0,
                                 &c) != 1)
            return 0.0;
        const double d0 = c.Groep[0].diam, d1 = c.Groep[1].diam;
        // A text with one group leaves the second diameter at 0, which must not win as the
        // smallest: 8 and 0 give 8, while 10 and 8 also give 8. The argument kleinste has no
        // influence in this branch.
        return d1 > 0 ? std::min(d0, d1) : d0;
    }
    if (b) return kleinste ? KleinsteDiameter(*b) : GrootsteDiameter(*b);
    return Getal(m_strBeugel);
}

// Calculates the minimum covers of a face from its bars, environment class, aggregate and
// concrete, and then refreshes the face. That refresh overwrites the controls, so BewaarZijde has
// to come first.
void CBetonWapening::BepaalMinDekking(int zijde) {
    if (zijde < 0 || zijde >= 4 || !m_pContainer) return;
    CBetonzijde& z = *m_zijde[zijde];
    STR_MINIMUMDEKKING& m = z.MinDekkingGegevens;
    const double beugel = BeugelDiameterVoorDekking(true, zijde);
    const double staaf = GrootsteStaafDiameter(zijde);
    if (KRLIB_GetNormBeton() <= 1) {
        z.MinDekking = 999.0;
        m.Staaf[0].cmin = 999.0;
    } else {
        const STR_BETON_DOORSNEDE* g = m_pContainer->GeometrieBlok();
        CBetonGeometrie* gp = m_pContainer->m_pGeometrie;
        m.ReferentiePeriode = m_pContainer->ReferentiePeriode();
        m.dg = m_korrel.GetValue();
        m.Staaf[0].Diameter = staaf;
        // The bond value follows the bar diameter unless the user has set one of their own. The
        // same holds for the second bar below.
        if (m.Staaf[0].bEigenHechting == 0) m.Staaf[0].c_hechting = staaf;
        m.Staaf[1].Diameter = beugel;
        if (m.Staaf[1].bEigenHechting == 0) m.Staaf[1].c_hechting = beugel;
        m.Milieu = z.Milieu;
        std::memset(m.szKwaliteit, 0, sizeof m.szKwaliteit);
        // Quality and strength come from the geometry page when it exists, so changes not yet in
        // the stored section count too. At most 19 characters of the name are used.
        const char* kw = gp ? gp->m_strKwaliteit.GetString() : (g ? g->BetonKwaliteit : "");
        std::snprintf(m.szKwaliteit, sizeof m.szKwaliteit, "%.19s", kw);
        m.fck = gp ? gp->m_dSterkte : (g ? static_cast<double>(g->BetonSterkte) : 0.0);
        EN2_MINIMUMDEKKING d{};
        // The calculation works on its own structure, so the input is converted to it and the
        // result converted back into the face's data, from which cmin is read.
        EN_min_dekking_inv_2_str(&m, &d);
        KRBET_bepaal_min_dekking_str(&d);
        EN_min_dekking_str_2_inv(&d, &m);
        z.MinDekking = m.cmin;
    }
    if (z.m_hWnd) {
        z.m_minDekking1 = static_cast<double>(m.Staaf[0].cmin);
        z.m_minDekking2 = static_cast<double>(m.Staaf[1].cmin);
    }
    VernieuwZijde(zijde);
}

// Compares both covers with their minimums and reports the first one that falls short, cover 2
// before cover 1. With no current face or container there is nothing to test and the result is
// true.
bool CBetonWapening::ControleerDekking() {
    if (m_nHuidigeZijde < 0 || !m_pContainer) return true;
    CBetonzijde& z = *m_zijde[m_nHuidigeZijde];
    m_pContainer->ToonStatusTekst("");
    const double c2 = z.m_dekking2.GetValue(), min2 = z.MinDekkingGegevens.Staaf[1].cmin;
    const double c1 = z.m_dekking1.GetValue(), min1 = z.MinDekkingGegevens.Staaf[0].cmin;
    char b[400];
    // The margin of 0.01 absorbs rounding: with a minimum of 25, a cover of 24.995 passes and
    // 24.98 is reported.
    if (c2 < min2 - 0.01) {
        std::snprintf(b, sizeof b, BetonCollectieTekst("IDTXT_WAPENING_TAB", 7), c2, min2);
        m_pContainer->ToonStatusTekst(b);
        return false;
    }
    if (c1 < min1 - 0.01) {
        std::snprintf(b, sizeof b, BetonCollectieTekst("IDTXT_WAPENING_TAB", 8), c1, min1);
        m_pContainer->ToonStatusTekst(b);
        return false;
    }
    return true;
}

// The full check of the current face, in a fixed order: save the input, calculate the minimum
// covers from it, test the covers, and finally the bar texts. The first failure sets the status
// text and ends the check with false.
bool CBetonWapening::Controleer() {
    if (m_nHuidigeZijde < 0 || !m_pContainer) return true;
    BewaarZijde(m_nHuidigeZijde);
    BepaalMinDekking(m_nHuidigeZijde);
    CBetonzijde& z = *m_zijde[m_nHuidigeZijde];
    z.m_minDekking1 = static_cast<double>(z.MinDekkingGegevens.Staaf[0].cmin);
    UpdateData(FALSE);
    if (!ControleerDekking()) return false;
    m_pContainer->ToonStatusTekst("");
    // The bar texts matter only when existing reinforcement of a beam in bending is checked. Other
    // modules and plates are done here.
    if (m_bPlaat || Module() != BETON_BUIGING_CONTROLE) return true;
    const int32_t soort = BetonElementType_NaarStaafTekstSoort(GeometrieElementType());
    double totaal = 0.0;
    for (int i = 0; i < 2; ++i) {
        const CString& t = m_zijde[i]->Wapening;
        // One empty face is allowed. If both are empty the sum stays 0 and the message after the
        // loop appears.
        if (t.IsEmpty()) continue;
        WapComb c{};
        if (KRBET_wapstr2WapComb(t, soort, 1000.0, 0.0, &c) != 1) {
            char f[400] = {};
            KRBET_GetMeldingTekst({1, 4}, f, sizeof f);
            std::string s = f;
            // The message does not pass through printf, so doubled percent signs are reduced by
            // hand. The bar text is inserted afterwards, which leaves any percent signs in it
            // alone.
            for (size_t p; (p = s.find("%%")) != std::string::npos;) s.replace(p, 2, "%");
            if (size_t p = s.find("$LOC"); p != std::string::npos) s.replace(p, 4, t.GetString());
            m_pContainer->ToonStatusTekst(s.c_str());
            return false;
        }
        totaal += c.As;
    }
    if (std::fabs(totaal) < kEps) {
        char f[400] = {};
        KRBET_GetMeldingTekst({1, 5}, f, sizeof f);
        m_pContainer->ToonStatusTekst(f);
        return false;
    }
    return true;
}

// Called with the new element type; type 1 is a plate. The flag is set first because
// ZetBeugelKeuze and the cover calculation read it. The stirrup page, if there is one, is brought
// in line as well.
void CBetonWapening::ZetElementType(int type) {
    m_bPlaat = type == 1;
    ZetBeugelKeuze();
    if (m_nHuidigeZijde >= 0 && m_zijde[m_nHuidigeZijde]->m_hWnd) m_zijde[m_nHuidigeZijde]->PasElementSoortToe(type, m_nHuidigeZijde);
    CBetonBeugels* b = m_pContainer ? m_pContainer->m_pBeugels : nullptr;
    if (!m_bPlaat) {
        if (b && Module() == BETON_DWARSKRACHT) b->m_nVoorgeschreven = 0;
    } else {
        // For a plate the default angle of the current standard goes into both the stored stirrup
        // data and the stirrup page, so the two agree.
        const double theta = KRBET_GetDefaultTheta(KRLIB_GetNormBeton());
        if (STR_BETON_BEUGELS* blok = m_pContainer ? m_pContainer->GetBeugelGegevens() : nullptr)
            blok->Theta = static_cast<float>(theta);
        if (b) {
            b->m_theta = theta;
            b->m_nVoorgeschreven = 1;
        }
    }
    // The stirrup page may exist without a window; its controls can be adapted only once it has
    // one.
    if (b && b->m_hWnd) {
        b->m_bPlaat = m_bPlaat;
        b->PasBeschikbaarheidAan();
    }
}

// Saves the current face and redraws, without calculating or testing covers. It does nothing while
// the pages are being filled.
void CBetonWapening::BeugelTekstGewijzigd() {
    if (!IsKlaar()) return;
    BewaarZijde(m_nHuidigeZijde);
    if (m_pContainer) m_pContainer->VernieuwWeergave();
}

void CBetonWapening::StaalGekozen() {
    const LRESULT i = m_cbStaal.SendMessage(CB_GETCURSEL);
    if (i < 0) return;
    m_nStaalSoort = static_cast<int>(i) + 1;
    char naam[25] = {};
    const int16_t variant = KRLIB_GetNormBeton();
    KRBET_BetonStaalOmschrijving(variant, m_nStaalSoort, naam, 24);
    const bool eigen = KRBET_IsEigenBetonStaal(m_nStaalSoort - 1) != 0;
    Aan(1054, eigen);
    Aan(1055, eigen);
    if (eigen) {
        // A steel of one's own starts at eps_uk 7.5 % (class B, Annex C) until one is typed.
        if (!(m_epsUk.GetValue() > 0.0)) m_epsUk = 0.075;
        return;
    }
    int32_t nummer = 0;
    double fyk = 0, eps = 0;
    // Listed steels are looked up by name under the current standard. If the lookup fails, both
    // fields keep their values.
    if (BetonstaalGegevens(variant, naam, &nummer, &fyk, &eps)) {
        m_fyk = fyk;
        m_epsUk = eps;
    }
}

// Handles another stirrup diameter. UpdateData comes first so that m_strBeugel holds the new
// choice, then every face with a window adjusts its covers, and the current one is checked in
// full.
void CBetonWapening::BeugelGekozen() {
    UpdateData(TRUE);
    for (int i = 0; i < AantalZijden(); ++i)
        if (m_zijde[i]->m_hWnd) m_zijde[i]->PasElementSoortToe(GeometrieElementType(), i);
    for (int i = 0; i < AantalZijden(); ++i) {
        CBetonzijde& z = *m_zijde[i];
        if (!z.m_hWnd) continue;
        // Without a stirrup the current face falls back on its minimum covers. The other faces
        // keep their input cover and recalculate only the derived one.
        if (i == m_nHuidigeZijde && Getal(m_strBeugel) == 0.0) {
            z.m_dekking1 = static_cast<double>(z.MinDekkingGegevens.Staaf[0].cmin);
            z.m_dekking2 = static_cast<double>(z.MinDekkingGegevens.Staaf[1].cmin);
        } else {
            z.HerberekenDekkingsveld(i);
        }
    }
    Controleer();
}

void CBetonWapening::Opdracht(int id, int code) {
    if (id == 1003 && code == CBN_SELCHANGE) {
        StaalGekozen();
    } else if (id == 1032 && code == CBN_SELCHANGE) {
        BeugelGekozen();
    } else if (id == 1032 && code == CBN_EDITCHANGE) {
        BeugelTekstGewijzigd();
    } else if (id == 1054 && code == EN_KILLFOCUS) {
        const double v = m_fyk.GetValue();
        // Negative input becomes 0 and decimals are dropped, so 500.7 is tested as 500. A nonzero
        // answer from the test replaces the typed strength.
        const unsigned waarde = v > 0 ? static_cast<unsigned>(v) : 0u;
        const int correctie = KRBET_UI_ControleerVloeispanning(m_hWnd, KRLIB_GetNormBeton(), waarde);
        m_fyk = correctie != 0 ? static_cast<double>(correctie) : static_cast<double>(waarde);
    } else if (id == 1053 && code == EN_KILLFOCUS) {
        // Grootte of face 0 serves as the sign that the cover data are filled in. The aggregate
        // size applies to the whole section, so every face receives it, but only the current one
        // is recalculated now.
        if (IsKlaar() && m_zijde[0]->MinDekkingGegevens.Grootte != 0) {
            for (int i = 0; i < AantalZijden(); ++i) m_zijde[i]->MinDekkingGegevens.dg = m_korrel.GetValue();
            Controleer();
        }
    }
}

BOOL CBetonWapening::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == BCGM_ON_CHANGING_ACTIVE_TAB) {
        const int nieuw = static_cast<int>(wParam);
        // The old face is saved while m_nHuidigeZijde still points to it. The number must change
        // before the refresh and the check, since both work on the current face. Choosing the
        // active tab again does nothing.
        if (nieuw != m_nHuidigeZijde) {
            if (m_nHuidigeZijde != -1) BewaarZijde(m_nHuidigeZijde);
            m_nHuidigeZijde = nieuw;
            VernieuwZijde(nieuw);
            Controleer();
        }
        // The answer is 0 whether or not Controleer found something to report.
        if (result) *result = 0;
        return TRUE;
    }
    // Closing may come while a field still has the focus, so the controls are read once more
    // before the base class handles the message.
    if (msg == WM_CLOSE) UpdateData(TRUE);
    return CBetonPagina::OnWndMsg(msg, wParam, lParam, result);
}
