// The purlin module's record defaults and conversion, its page container with the general and
// load pages, and its exports.
#include "HoutGording.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "CQnException.h"
#include "HoutTeksten.h"
#include "KrConApp.h"
#include "KrConBelastingFactoren.h"
#include "KrConModulePagina.h"
#include "QnSjabloon.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_krbel.h"
#include "plat_krbel_belasting.h"
#include "plat_krbel_lasten.h"
#include "plat_krgrf.h"
#include "plat_krhou.h"
#include "plat_krlib.h"
#include "plat_mfc_menu.h"
#include "kr_geheel.h"

namespace {

// Formats into a fixed 64-byte buffer, where snprintf cuts off longer text. The default format
// gives two decimals, so 0.4 appears as "0.40"; callers pass another format for whole numbers or
// one decimal.
void ZetD(HWND p, int id, double v, const char* fmt = "%4.2f") {
    char t[64];
    std::snprintf(t, sizeof t, fmt, v);
    SetDlgItemTextA(p, id, t);
}
bool Aan(HWND p, int id) { return IsDlgButtonChecked(p, id) == BST_CHECKED; }
void Vink(HWND p, int id, bool aan) { CheckDlgButton(p, id, aan ? BST_CHECKED : BST_UNCHECKED); }
// A control id that is absent from the dialog is passed over quietly, since GetDlgItem then yields
// null.
void Actief(HWND p, int id, bool aan) {
    if (HWND c = GetDlgItem(p, id)) EnableWindow(c, aan ? TRUE : FALSE);
}
int Keuze(HWND p, int id) { return static_cast<int>(SendDlgItemMessageA(p, id, CB_GETCURSEL, 0, 0)); }
// Returns the number attached to the selected entry, not its position, and -1 when nothing is
// selected. The page readers rely on that -1 to keep the value already in the record.
int KeuzeData(HWND p, int id) {
    const int i = Keuze(p, id);
    return i < 0 ? -1 : static_cast<int>(SendDlgItemMessageA(p, id, CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
}
// Selects by attached number. When no entry carries that number the current selection stays as it
// was, so an unknown class in a record does not clear the combo.
void KiesData(HWND p, int id, int data) {
    const int n = static_cast<int>(SendDlgItemMessageA(p, id, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i)
        if (static_cast<int>(SendDlgItemMessageA(p, id, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == data) {
            SendDlgItemMessageA(p, id, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            return;
        }
}
// The attached number goes to the index CB_ADDSTRING returns, because a sorted list may insert the
// entry somewhere other than at the end.
void Voeg(HWND p, int id, const char* tekst, int data) {
    const LRESULT i = SendDlgItemMessageA(p, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(tekst));
    SendDlgItemMessageA(p, id, CB_SETITEMDATA, static_cast<WPARAM>(i), data);
}
// The page pointers are null until the container's OnInitDialog has run, and a temporary container
// has no pages at all. Both the pointer and the window handle are therefore tested before a page
// is used.
bool Venster(CWnd* w) { return w && ::IsWindow(w->m_hWnd); }

// The combo-box entries of the templates.
enum : UINT {
    T_WINDGEBIED = HOUT_TXT_HG_COMBO,  // 4: I, II, III, own qp
    // The digit that opens these texts matters: VulTerreinLijst selects an entry by searching for
    // its category number as a prefix.
    T_TERREIN = HOUT_TXT_HG_COMBO + 5,  // 4: "0: Kust", "2: Onbebouwd", "3: Bebouwd", "5: User"
    T_VLAK = HOUT_TXT_HG_COMBO + 10,    // 3
    T_DUUR = HOUT_TXT_HG_COMBO + 15,    // 5
};

// Fills elements 1 to 9 and leaves element 0 alone. The result depends on Referentieperiode and on
// the current norm, so the period must be in the record before this runs.
void ZetBelastingduur(STR_HOUT_GORDING& r) {
    struct Paar {
        int element, type, categorie;
    };
    // The element numbers match those of GevalActief. The row {6, 21, 11}, for instance, looks up
    // type 21 with category 11 for the water case, element 6. Elements 4 and 5 share their
    // arguments, as do 3, 8 and 9, which lets one combo box on the load page stand for each of
    // those groups.
    static const Paar p[] = {{2, 3, 4}, {4, 2, 3}, {5, 2, 3}, {7, 2, 3}, {6, 21, 11},
                             {1, 22, 12}, {3, 7, 5}, {8, 7, 5}, {9, 7, 5}};
    for (const Paar& x : p)
        r.BelastingduurKlasse[x.element] =
            KRHOUT_BepaalBelastingduurKlasse(x.type, 1, x.categorie, 2, r.Referentieperiode, KRLIB_GetNormLast());
}

}  // namespace

// ---- record ---------------------------------------------------------------------------------------

extern "C" int32_t HoutGording_Initdata(STR_HOUT_GORDING* record, int32_t referentiePeriode) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!record) return 0;
        // The record is not cleared first. Fields without a default below, such as
        // EigenGewichtAutomatisch, keep what the caller had in them.
        STR_HOUT_GORDING& r = *record;
        const auto V = [] { return KRLIB_GetNormLast(); };
        // Norms 2 and 4 share the 6.10a and 6.10b factors and the wind area defaults. Norm 1 uses
        // the FactorenOud array instead.
        const bool ec = V() == 2 || V() == 4;
        if (ec) {
            r.Windgebied = 1;
            r.Terreincategorie = 2;
            NA1_P14_4_3_2_Tabel_NB_5(9.0, 1, 2, &r.Qp);
            r.WindbelastingPw = 0.0;
        } else {
            r.WindbelastingPw = 9999.0;
        }
        // The slots are read by position: o[0] is the water accumulation factor, o[1] the
        // permanent factor of 6.10b, o[2] that of 6.10a, o[3] the favourable permanent factor and
        // o[4] the variable factor. ConvertData relies on the same order.
        double o[5];
        GetDefaultBelastingFactoren(3, &o[0], &o[1], &o[2], &o[3], &o[4]);
        double p0, p1, p2, o1 = 0, o2 = 0, o3 = 0;
        NA1_P11_6_3_4_1_Tabel_6_10_psi(16, &p0, &p1, &p2);
        // Every code variant takes the roof point load of the imposed-load table, so that no
        // placeholder of -9999 kN is stored as input.
        NA1_P11_6_3_4_1_Tabel_6_10(16, 25.0f, &o1, &o2, &o3);
        // The table values are negated before the larger is taken, so a downward load given as
        // negative is stored as positive. With o2 = -1.5 and o3 = -2.0 this would store 2.0.
        r.PuntlastQk = std::fmax(-o2, -o3);
        const int32_t klasse = V() == 1 ? 152 : 2;
        r.SterkteKlasse = r.BeschotSterkteKlasse = klasse;
        // The manufacturing method follows from the strength class. Whoever changes a class must
        // derive the method again, as HaalGegevens of the general page does.
        r.FabricageMethode = r.BeschotFabricageMethode = KRHOUT_BepaalFabricageMethode(klasse, 0);
        r.KlimaatKlasse = 0;
        r.Dakvorm = 1;
        // Sizes of the purlin, the boarding, the spacing and the span are in millimetres, while
        // the building's length, width and height below are in metres. ControleerInvoer divides by
        // 1000 before it compares the two kinds.
        r.GordingBreedte = 71;
        r.GordingHoogte = 171;
        r.KruipKeuze = 0;
        r.BeschotDikte = 12;
        r.Dakhelling = 25;
        r.Overspanning = 3000;
        r.HartOpHart = 400;
        r.AantalTussensteunpunten = 0;
        r.Opleglengte = 100;
        r.GebouwLengte = 20;
        r.GebouwBreedte = 10;
        r.GebouwHoogte = 6;
        r.KipVerhinderd = 0;
        r.EigenGewicht = 0.4;
        r.IsolatieGewicht = 0.1;
        r.ExtraGewicht = 0.2;
        r.Een744 = 1.0;
        r.PuntlastVlak = 0;
        r.Gevelopening = 10;
        r.Dakopstand = 100;
        r.Spuwerbreedte = 200;
        r.AfvoeroppNoodafvoer = 20;
        // Norm 1 and the 6.10a/6.10b pair store the same slots in different fields. For norms 2
        // and 4 both equations receive the same variable factor, o[4].
        if (V() == 1) {
            r.FactorenOud[0] = o[2];
            r.FactorenOud[1] = o[1];
            r.FactorenOud[2] = o[4];
            r.GammaGGunstig = o[3];
        } else if (ec) {
            r.GammaG610a = o[2];
            r.GammaQ610a = o[4];
            r.GammaG610b = o[1];
            r.GammaQ610b = o[4];
        }
        r.GammaWateraccumulatie = o[0];
        if (ec) {
            // The starting value 2 is what gets stored if the conversion leaves k untouched.
            int32_t k = 2;
            KRBEL_ConversieBetrouwbaarheidsklasses(4, 1, &k);
            r.Gevolgklasse = k;
        } else if (V() == 1) {
            r.Gevolgklasse = 3;
        }
        // Both period fields are set here, ahead of ZetBelastingduur, which reads
        // Referentieperiode for its lookups.
        r.ReferentieperiodeInvoer = r.Referentieperiode = referentiePeriode;
        // The index is the load case number. A value of -1 leaves the caller's setting alone,
        // which here concerns case 4; case 7, the mounting load, starts switched off.
        static const int32_t actief[10] = {1, 1, 1, 1, -1, 1, 1, 0, 1, 1};
        for (int i = 0; i < 10; ++i)
            if (actief[i] >= 0) r.GevalActief[i] = actief[i];
        r.DakvormfactorC1 = 1.0;
        r.DakvormfactorC2 = 1.2;
        // Choice 1 stands for factor C2, so a new record points at 1.2; another value points at
        // C1, which is 1.0.
        r.DakvormKeuze = 1;
        r.DakvormOptie = 0;
        ZetBelastingduur(r);
        return 1;
    });
}

// Carries a record over to another norm: it copies the whole record first and then replaces in the
// copy what the target norm treats differently. The norm of origin is not used.
extern "C" int32_t HoutGording_ConvertData(int32_t, int16_t naarNorm, const STR_HOUT_GORDING* bron,
                                           STR_HOUT_GORDING* doel) {
    // The conversion answers 1 when done and 0 when it could not be made, not 0 in every case.
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!bron || !doel) return 0;
        // memmove allows source and target to be the same record, so a conversion in place works.
        std::memmove(doel, bron, sizeof *doel);
        Conversie_Sterkteklasse_ConHout(naarNorm, &doel->SterkteKlasse);
        Conversie_Sterkteklasse_ConHout(naarNorm, &doel->BeschotSterkteKlasse);
        // The water accumulation case is switched off when going to norm 4. A case that was
        // already off stays off.
        if (naarNorm == 4 && doel->GevalActief[6] == 1) doel->GevalActief[6] = 0;
        // Area 4 with category 5 marks an own wind pressure. The load page then shows the stored
        // Qp and does not replace it by a table value.
        if (naarNorm == 2) {
            doel->Windgebied = 4;
            doel->Terreincategorie = 5;
        }
        // The factor is fixed from the stored choice on the next line, so automatic mode has to go
        // off, or the next change of pitch would recompute it. With choice 1 and C2 = 1.2 the
        // result is 1.2.
        doel->SneeuwVormfactorAutomatisch = 0;
        doel->SneeuwVormfactor = doel->DakvormKeuze == 1 ? doel->DakvormfactorC2 : doel->DakvormfactorC1;
        doel->PuntlastVlak = 0;
        // Defaults exist for classes 1 to 3. Class 4 is what the load page stores for own factors,
        // and those four factors then pass through the conversion unchanged.
        if (doel->Gevolgklasse >= 1 && doel->Gevolgklasse <= 3) {
            double o[5];
            GetDefaultBelastingFactoren(doel->Gevolgklasse, &o[0], &o[1], &o[2], &o[3], &o[4]);
            doel->GammaG610a = o[2];
            doel->GammaQ610a = o[4];
            doel->GammaG610b = o[1];
            doel->GammaQ610b = o[4];
        }
        return 1;
    });
}

// ---- container ----------------------------------------------------------------------------------------

HoutGording_Dialog*& HoutGording_Dialog::Open() {
    static HoutGording_Dialog* open = nullptr;
    return open;
}

// Zeroing and copying the record bytewise requires that STR_HOUT_GORDING stays a plain structure
// without constructors, virtual methods or owning members.
HoutGording_Dialog::HoutGording_Dialog() : GenericDialogPageContainer(nullptr) {
    std::memset(&m_Record, 0, sizeof m_Record);
}

// Also runs for the temporary container of CalculateAndOutput, whose page pointers are null unless
// pages were made; deleting null does nothing.
HoutGording_Dialog::~HoutGording_Dialog() {
    delete m_pAlgemeen;
    delete m_pBelasting;
    m_pAlgemeen = nullptr;
    m_pBelasting = nullptr;
    // The comparison matters: the temporary container is destroyed while the user's dialog may
    // still be open, and must not clear the pointer to it.
    if (Open() == this) Open() = nullptr;
}

// Expects m_Record to be filled before the window is created, because both pages are shown from it
// here.
BOOL HoutGording_Dialog::OnInitDialog() {
    GenericDialogPageContainer::OnInitDialog();
    m_pAlgemeen = new HoutGordingAlgemeen_Dialog(this);
    m_pBelasting = new HoutGordingBelasting_Dialog(this);
    AddPage(m_pAlgemeen, HOUT_GORDING_SJABLOON_ALGEMEEN, Hout_String(HOUT_TXT_HG_ALGEMEEN), this, 0);
    AddPage(m_pBelasting, HOUT_GORDING_SJABLOON_BELASTING, Hout_String(HOUT_TXT_HG_BELASTINGEN), this, 0);
    if (Venster(m_pAlgemeen)) {
        // The general page goes first. For a flat roof its loading sets the pitch in the record to
        // 0 and, in automatic mode, recomputes the snow factor, and the load page must show those
        // new values.
        m_pAlgemeen->ZetGegevens();
        ::ShowWindow(::GetDlgItem(m_pAlgemeen->m_hWnd, IDC_HG_KRUIP), SW_SHOW);
        Actief(m_pAlgemeen->m_hWnd, IDC_HG_KRUIP, true);
        SetDlgItemTextA(m_pAlgemeen->m_hWnd, IDC_HG_EMEAN, "0,mean");
    }
    if (Venster(m_pBelasting)) m_pBelasting->ZetGegevens();
    m_nOptie ^= 1;
    return TRUE;
}

BOOL HoutGording_Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == 32783) m_nOptie ^= 1;
    InvoerGewijzigd(m_hWnd, LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam), 0);
    return GenericDialogPageContainer::OnCommand(wParam, lParam);
}

// The container deletes itself once its window is gone, so one made by CreateDialog must not be
// deleted elsewhere. Nothing may touch a member after the delete. The temporary container has no
// window of its own and is released by its unique_ptr.
void HoutGording_Dialog::PostNcDestroy() {
    if (Open() == this) Open() = nullptr;
    delete this;
}

bool HoutGording_Dialog::OntwerpBreedteGevinkt() { return Venster(m_pAlgemeen) && Aan(m_pAlgemeen->m_hWnd, IDC_HG_ONTWERP_B); }
bool HoutGording_Dialog::OntwerpHoogteGevinkt() { return Venster(m_pAlgemeen) && Aan(m_pAlgemeen->m_hWnd, IDC_HG_ONTWERP_H); }

// Ends the design mode after a size has been chosen: the ticks go off, the size boxes open again,
// and the members are read back from the screen. If the ticks stayed on, the next
// CheckInputAndGetData would again ask for a design through Ontwerpen.
void HoutGording_Dialog::NaOntwerp() {
    if (!Venster(m_pAlgemeen)) return;
    HoutGordingAlgemeen_Dialog* a = m_pAlgemeen;
    a->m_bOntwerpB = a->m_bOntwerpH = 0;
    a->UpdateData(FALSE);
    Actief(a->m_hWnd, IDC_HG_BREEDTE, true);
    Actief(a->m_hWnd, IDC_HG_HOOGTE, true);
    a->UpdateData(TRUE);
}

bool HoutGording_Dialog::ControleerInvoer() {
    if (!Venster(m_pAlgemeen) || !Venster(m_pBelasting)) return false;
    // The general page must be read first, since the load page computes the automatic own weight
    // from the sizes, spacing and class that the general page puts in the record.
    if (!m_pAlgemeen->HaalGegevens() || !m_pBelasting->HaalGegevens()) return false;
    STR_HOUT_GORDING& r = m_Record;
    // Shows the message and yields false, so each refusal below can report and leave in one
    // statement. The values read from the pages remain in m_Record after a refusal.
    const auto nee = [](UINT tekst, UINT kop) {
        QnMessageBoxRegular(Hout_String(tekst), Hout_String(kop), 0);
        return false;
    };
    // The box is captioned "Afvoeroppervlak", the field's own name, not "Afvoeroppervlakte": the refusal names its line.
    if (r.GevalActief[6] && r.AfvoeroppNoodafvoer > r.GebouwBreedte * r.GebouwLengte)
        return nee(HOUT_TXT_HG_AFVOER, HOUT_TXT_HG_AFVOER_KOP);
    // Both are in millimetres. A purlin 71 wide at 400 centres passes, and a width equal to the
    // spacing still passes.
    if (r.GordingBreedte > r.HartOpHart) return nee(HOUT_TXT_HG_HOH, HOUT_TXT_HG_HOH_KOP);
    // Applies while case 8 is on, which the wind switch controls. The span is converted to metres:
    // 3000 becomes 3.0 and is compared with the larger of length and width, 20 for the default
    // building of 20 by 10.
    if (r.GevalActief[8] && r.Overspanning / 1000.0 > std::fmax(r.GebouwLengte, r.GebouwBreedte))
        return nee(HOUT_TXT_HG_OVERSPANNING, HOUT_TXT_HG_OVERSPANNING_KOP);
    // The building must be at least as high as the purlin is deep: the default 171 mm becomes
    // 0.171 and is well below 6.
    if (r.GebouwHoogte < r.GordingHoogte / 1000.0) return nee(HOUT_TXT_HG_GEBOUWHOOGTE, HOUT_TXT_HG_GEBOUWHOOGTE_KOP);
    if (r.GevalActief[6] && r.Dakhelling > KRBEL_WaterAccumulatie_GrensHoek()) {
        // This is a question, not a refusal. Answer 6, IDYES in Win32, switches the water case off
        // and shows the load page again; after another answer the case stays on, and the input is
        // accepted either way.
        if (QnMessageBoxRegular(Hout_String(HOUT_TXT_HG_WATER_VRAAG), Hout_String(HOUT_TXT_HG_HOUTEN_GORDING), 4) == 6) {
            r.GevalActief[6] = 0;
            m_pBelasting->ZetGegevens();
        }
    }
    return true;
}

void HoutGording_Dialog::Uitvoer(CKrgPagina* pagina, const char* kop, const Record* r, const int32_t* uitvoerkeuze) {
    HoutGording_Uitvoer(pagina, kop, r, uitvoerkeuze);
}

// ---- general page ---------------------------------------------------------------------------------------

HoutGordingAlgemeen_Dialog::HoutGordingAlgemeen_Dialog(HoutGording_Dialog* container)
    : Hout_Dialog(HOUT_GORDING_SJABLOON_ALGEMEEN, container), m_pContainer(container) {}

void HoutGordingAlgemeen_Dialog::DoDataExchange(CDataExchange* dx) {
    // DDX_Radio counts from the first button of the group: 0, 1 or 2 for the roof shape, and -1
    // when none is set. It needs WS_GROUP on the first button, which the template supplies.
    DDX_Radio(dx, IDC_HG_DAKVORM0, m_nDakvorm);
    const struct {
        int id;
        int* waarde;
        int min, max;
    } velden[] = {{IDC_HG_BREEDTE, &m_nBreedte, 1, 9999},      {IDC_HG_HOOGTE, &m_nHoogte, 1, 9999},
                  {IDC_HG_REFPERIODE, &m_nRefPeriode, 0, 999}, {IDC_HG_HOH, &m_nHoh, 1, 9999},
                  {IDC_HG_OPLEGLENGTE, &m_nOplegging, 30, 9999}, {IDC_HG_OVERSPANNING, &m_nOverspanning, 200, 99999},
                  {IDC_HG_TUSSENSTEUNPUNTEN, &m_nSteunpunten, 0, 5}, {IDC_HG_BESCHOTDIKTE, &m_nBeschotDikte, 0, 999}};
    // One table serves both directions of UpdateData. The loop stops at the first field that
    // fails, so the check boxes below are not exchanged then, and a value out of range gets the
    // focus on its own box.
    for (const auto& v : velden) {
        DDX_Text(dx, v.id, *v.waarde);
        if (dx->m_bFailed) return;
        DDV_MinMaxInt(dx, *v.waarde, v.min, v.max);
        if (dx->m_bFailed) {
            ::SetFocus(::GetDlgItem(m_hWnd, v.id));
            return;
        }
    }
    DDX_Check(dx, IDC_HG_ONTWERP_B, m_bOntwerpB);
    DDX_Check(dx, IDC_HG_ONTWERP_H, m_bOntwerpH);
    DDX_Check(dx, IDC_HG_KRUIP, m_bKruip);
    DDX_Check(dx, IDC_HG_KIPVERHINDERD, m_bKip);
}

BOOL HoutGordingAlgemeen_Dialog::OnInitDialog() {
    Hout_Dialog::OnInitDialog();
    m_nDakvorm = 1;
    VulSterkteKlasseCombo(::GetDlgItem(m_hWnd, IDC_HG_KLASSE), true);
    VulSterkteKlasseCombo(::GetDlgItem(m_hWnd, IDC_HG_BESCHOTKLASSE), false);
    VulKlimaatKlasseCombo(::GetDlgItem(m_hWnd, IDC_HG_KLIMAAT));
    // The pitch is the one number on this page that is checked as a decimal value, from 0 to 75,
    // outside DoDataExchange. HaalGegevens therefore reads it separately.
    VoegValidatieToe(IDC_HG_DAKHELLING, 0, 75, Hout_String(HOUT_TXT_HG_DAKHELLING + 2));
    BouwValidatieIndex();
    return TRUE;
}

// Moves the screen into the record. When UpdateData fails the record is still untouched, and a
// refused pitch also leaves before any of the other fields are stored.
bool HoutGordingAlgemeen_Dialog::HaalGegevens() {
    if (!UpdateData(TRUE)) return false;
    STR_HOUT_GORDING& r = m_pContainer->m_Record;
    try {
        // The value goes through a local variable, so the record keeps its old pitch when
        // HaalDoubleOp throws. The exception's text id is used as the id of the control that gets
        // the focus.
        double helling = r.Dakhelling;
        HaalDoubleOp(helling, IDC_HG_DAKHELLING);
        r.Dakhelling = helling;
    } catch (CQnException* e) {
        ::SetFocus(::GetDlgItem(m_hWnd, static_cast<int>(e->GetTextId())));
        e->ShowError();
        e->Delete();
        return false;
    }
    r.Overspanning = m_nOverspanning;
    r.AantalTussensteunpunten = m_nSteunpunten;
    r.KipVerhinderd = m_bKip ? 1 : 0;
    r.Opleglengte = m_nOplegging;
    r.HartOpHart = m_nHoh;
    r.GordingBreedte = m_nBreedte;
    r.GordingHoogte = m_nHoogte;
    // The typed period is stored in ReferentieperiodeInvoer. Referentieperiode itself is set by
    // Initdata and by CalculateAndOutput, from the caller's argument.
    r.ReferentieperiodeInvoer = m_nRefPeriode;
    r.BeschotDikte = m_nBeschotDikte;
    r.KruipKeuze = m_bKruip ? 1 : 0;
    r.Dakvorm = m_nDakvorm;
    // A combo without a selection gives -1, and the record then keeps its class.
    if (KeuzeData(m_hWnd, IDC_HG_KLASSE) >= 0) r.SterkteKlasse = KeuzeData(m_hWnd, IDC_HG_KLASSE);
    if (KeuzeData(m_hWnd, IDC_HG_BESCHOTKLASSE) >= 0) r.BeschotSterkteKlasse = KeuzeData(m_hWnd, IDC_HG_BESCHOTKLASSE);
    if (KeuzeData(m_hWnd, IDC_HG_KLIMAAT) >= 0) r.KlimaatKlasse = KeuzeData(m_hWnd, IDC_HG_KLIMAAT);
    // Derived after both classes are final, so that the method cannot lag behind a newly chosen
    // class.
    r.FabricageMethode = KRHOUT_BepaalFabricageMethode(r.SterkteKlasse, 0);
    r.BeschotFabricageMethode = KRHOUT_BepaalFabricageMethode(r.BeschotSterkteKlasse, 0);
    return true;
}

void HoutGordingAlgemeen_Dialog::ZetGegevens() {
    const STR_HOUT_GORDING& r = m_pContainer->m_Record;
    // While this flag is set, OnCommand skips the page's own reactions, which the notifications
    // from filling the controls would otherwise set off against a half-filled page.
    m_bLaden = true;
    // A roof shape outside 0 to 2 is shown as 1, since the radio group has three buttons.
    m_nDakvorm = r.Dakvorm >= 0 && r.Dakvorm <= 2 ? r.Dakvorm : 1;
    m_dDakhelling = r.Dakhelling;
    // A stored length beyond an int is held at its bound, which the page's range refuses.
    m_nOverspanning = KrGeheel(r.Overspanning);
    m_nSteunpunten = r.AantalTussensteunpunten;
    // Just the low byte counts as the yes/no value: a stored 256 reads as off, a stored 1 as on.
    m_bKip = (r.KipVerhinderd & 0xFF) ? 1 : 0;
    m_nOplegging = KrGeheel(r.Opleglengte);
    m_nHoh = KrGeheel(r.HartOpHart);
    m_nBreedte = KrGeheel(r.GordingBreedte);
    m_nHoogte = KrGeheel(r.GordingHoogte);
    m_nRefPeriode = r.Referentieperiode;
    m_nBeschotDikte = KrGeheel(r.BeschotDikte);
    m_bKruip = r.KruipKeuze ? 1 : 0;
    m_bMontage = r.GevalActief[7] ? 1 : 0;
    KiesData(m_hWnd, IDC_HG_KLASSE, r.SterkteKlasse);
    KiesData(m_hWnd, IDC_HG_BESCHOTKLASSE, r.BeschotSterkteKlasse);
    KiesData(m_hWnd, IDC_HG_KLIMAAT, r.KlimaatKlasse);
    // a pitch between whole degrees (27.5) is shown as stored: the page reads back what it shows
    ZetD(m_hWnd, IDC_HG_DAKHELLING, r.Dakhelling, r.Dakhelling == std::round(r.Dakhelling) ? "%.0f" : "%g");
    // Must come before DakvormGewijzigd, which starts by reading the screen back; in the other
    // order the old screen contents would overwrite the members just filled.
    UpdateData(FALSE);
    DakvormGewijzigd(true);
    Actief(m_hWnd, IDC_HG_BREEDTE, !m_bOntwerpB);
    Actief(m_hWnd, IDC_HG_HOOGTE, !m_bOntwerpH);
    BeschotHerberekenen();
    m_bLaden = false;
}

// Refreshes the shown stiffness of the boarding from the screen and does not touch the record.
// atoi makes an empty thickness 0, and a missing climate choice counts as class 0.
void HoutGordingAlgemeen_Dialog::BeschotHerberekenen() {
    const int klasse = KeuzeData(m_hWnd, IDC_HG_BESCHOTKLASSE), klimaat = KeuzeData(m_hWnd, IDC_HG_KLIMAAT);
    char t[64] = {};
    GetDlgItemTextA(m_hWnd, IDC_HG_BESCHOTDIKTE, t, sizeof t);
    const double dikte = std::atoi(t);
    ZetD(m_hWnd, IDC_HG_EIBESCHOT, BepaalBeschotStijfheid(klasse, klimaat < 0 ? 0 : klimaat, dikte), "%.0f");
}

// Adjusts the page to the roof shape and stores the pitch in the record. Passing true for laden
// means that the load page is not to be read or reloaded, as when this page is being filled or
// when the load page itself makes the call.
void HoutGordingAlgemeen_Dialog::DakvormGewijzigd(bool laden) {
    UpdateData(TRUE);
    if (m_nDakvorm < 0 || m_nDakvorm > 2)
        QnMessageBoxRegular(Hout_String(HOUT_TXT_HG_DAKVORM_FOUT), Hout_String(HOUT_TXT_HG_FOUT), 0);
    STR_HOUT_GORDING& r = m_pContainer->m_Record;
    // The reload concerns the flat roof, shape 0, where the pitch and perhaps the snow factor
    // change. The order is fixed: read the load page, change the record, show the load page again.
    const bool herladen = m_nDakvorm == 0 && !laden && !m_bLaden && Venster(m_pContainer->m_pBelasting);
    // The load page is read back before it is reloaded below, so that what was typed there is kept.
    if (herladen && !m_pContainer->m_pBelasting->HaalGegevens()) return;
    if (m_nDakvorm == 0) {
        SetDlgItemTextA(m_hWnd, IDC_HG_DAKHELLING, "0");
        // An automatic snow factor follows the new pitch of 0, while a factor entered by hand is
        // left as it is.
        if (r.SneeuwVormfactorAutomatisch) {
            double c1, c2;
            r.SneeuwVormfactor = KRBEL_SneeuwZadeldak(0.0, &c1, &c2);
        }
        Actief(m_hWnd, IDC_HG_DAKHELLING, false);
        Actief(m_hWnd, IDC_HG_TUSSENSTEUNPUNTEN, false);
    } else if (m_nDakvorm == 1) {
        Actief(m_hWnd, IDC_HG_DAKHELLING, true);
        Actief(m_hWnd, IDC_HG_TUSSENSTEUNPUNTEN, true);
        Actief(m_hWnd, IDC_HG_KIPVERHINDERD, true);
    } else {
        Actief(m_hWnd, IDC_HG_DAKHELLING, true);
        // For shape 2 the intermediate supports and the lateral restraint are open while the
        // mounting load is ticked. m_bMontage is this page's copy of that tick, kept up to date by
        // the load page.
        Actief(m_hWnd, IDC_HG_TUSSENSTEUNPUNTEN, m_bMontage != 0);
        Actief(m_hWnd, IDC_HG_KIPVERHINDERD, m_bMontage != 0);
    }
    char t[64] = {};
    GetDlgItemTextA(m_hWnd, IDC_HG_DAKHELLING, t, sizeof t);
    // The pitch is taken from the box and not from a member, so the "0" written above for a flat
    // roof reaches the record the same way as a typed value. An empty box gives 0.
    r.Dakhelling = std::atof(t);
    if (herladen) {
        m_pContainer->m_pBelasting->ZetGegevens();
        // ZetGegevens fills the factor box when the snow case is on; this line fills it in the
        // other case too.
        ZetD(m_pContainer->m_pBelasting->m_hWnd, IDC_HGB_MU, r.SneeuwVormfactor);
    }
}

BOOL HoutGordingAlgemeen_Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    CWnd* ouder = GetParent();
    InvoerGewijzigd(ouder ? ouder->m_hWnd : nullptr, id, reinterpret_cast<HWND>(lParam), code, 0);
    const BOOL r = CBCGPDialog::OnCommand(wParam, lParam);
    // The change report and the base class handling have taken place by now; what is skipped
    // during loading is the page's own reaction.
    if (m_bLaden) return r;
    HoutGordingBelasting_Dialog* b = m_pContainer->m_pBelasting;
    switch (id) {
        case IDC_HG_DAKVORM0: case IDC_HG_DAKVORM1: case IDC_HG_DAKVORM2:
            if (code == BN_CLICKED) {
                // Clears the two other buttons explicitly, so that UpdateData in DakvormGewijzigd
                // finds one button set.
                for (int k : {IDC_HG_DAKVORM0, IDC_HG_DAKVORM1, IDC_HG_DAKVORM2})
                    if (k != id && Aan(m_hWnd, id)) Vink(m_hWnd, k, false);
                DakvormGewijzigd(false);
            }
            break;
        case IDC_HG_DAKHELLING:
            if (code == EN_KILLFOCUS && Venster(b)) {
                // The load page is read before the pitch changes, so that what was typed there is
                // in the record when the page is shown again below. An automatic snow factor is
                // recomputed in between, from the new pitch.
                b->HaalGegevens();
                STR_HOUT_GORDING& rec = m_pContainer->m_Record;
                char t[64] = {};
                GetDlgItemTextA(m_hWnd, IDC_HG_DAKHELLING, t, sizeof t);
                rec.Dakhelling = std::atof(t);
                if (rec.SneeuwVormfactorAutomatisch) {
                    double c1, c2;
                    rec.SneeuwVormfactor = KRBEL_SneeuwZadeldak(rec.Dakhelling, &c1, &c2);
                }
                b->ZetGegevens();
            }
            break;
        case IDC_HG_BREEDTE: case IDC_HG_HOOGTE:
            // The load page read back first: a reload keeps what was typed there.
            if (code == EN_KILLFOCUS && HaalGegevens() && Venster(b) && b->HaalGegevens()) b->ZetGegevens();
            break;
        // The class determines the density behind the automatic own weight. This page is stored
        // first, then the load page's HaalGegevens recomputes the weight from the new class.
        case IDC_HG_KLASSE:
            if (code == CBN_SELCHANGE && HaalGegevens() && Venster(b) && b->HaalGegevens()) b->ZetGegevens();
            break;
        case IDC_HG_BESCHOTKLASSE:
        case IDC_HG_KLIMAAT:
            if (code == CBN_SELCHANGE) BeschotHerberekenen();
            break;
        case IDC_HG_BESCHOTDIKTE:
            if (code == EN_KILLFOCUS) BeschotHerberekenen();
            break;
        case IDC_HG_ONTWERP_B:
        case IDC_HG_ONTWERP_H:
            if (code == BN_CLICKED) {
                // Brings the ticks into the members first. A dimension that is to be designed has
                // its box closed, and the other one stays open.
                UpdateData(TRUE);
                Actief(m_hWnd, IDC_HG_BREEDTE, !m_bOntwerpB);
                Actief(m_hWnd, IDC_HG_HOOGTE, !m_bOntwerpH);
            }
            break;
        default: break;
    }
    return r;
}

// ---- load page ----------------------------------------------------------------------------------------------

namespace {
// Runs parallel to kMin and kMax, and the index also selects the message text,
// HOUT_TXT_HG_VALIDATIE + i. A new field needs an entry at the same position in all of them, and
// the count 21 changes too. Index 16, for example, is the building height, from 0.1 to 999.
const int kValidatie[21] = {IDC_HGB_G610A,   IDC_HGB_Q610A,  IDC_HGB_G610B,        IDC_HGB_Q610B,   IDC_HGB_EIGENGEWICHT,
                            IDC_HGB_ISOLATIE, IDC_HGB_EXTRA, IDC_HGB_MU,           IDC_HGB_C2WAARDE, IDC_HGB_C1WAARDE,
                            IDC_HGB_QK,      IDC_HGB_QP,     IDC_HGB_PW,           IDC_HGB_GEVELOPENING, IDC_HGB_LENGTE,
                            IDC_HGB_BREEDTE, IDC_HGB_HOOGTE, IDC_HGB_DAKOPSTAND,   IDC_HGB_SPUWER,  IDC_HGB_AFVOER,
                            IDC_HGB_GAMMAWATER};
// A lower bound of 0.0099 lets 0.01 through and refuses 0, which applies to the load factors and
// to the wind pressure.
const double kMin[21] = {0.0099, 0.0099, 0.0099, 0.0099, 0, 0, 0, 0, 0, 0, 0, 0.0099, 0, 0, 0.1, 0.1, 0.1, 0, 1, 0, 1};
const double kMax[21] = {9.99, 9.99, 9.99, 9.99, 99.99, 99.99, 99.99, 9.999, 5.2, 5.2, 999, 9.999, 9.99, 1000, 9999,
                         9999, 999, 99999, 9999, 9999, 1.5};
}  // namespace

HoutGordingBelasting_Dialog::HoutGordingBelasting_Dialog(HoutGording_Dialog* container)
    : Hout_Dialog(HOUT_GORDING_SJABLOON_BELASTING, container), m_pContainer(container) {}

BOOL HoutGordingBelasting_Dialog::OnInitDialog() {
    Hout_Dialog::OnInitDialog();
    if (HWND combo = ::GetDlgItem(m_hWnd, IDC_HGB_KLASSE)) VulBetrouwbaarheidsklasseCombo(combo);
    for (int i = 0; i < 21; ++i) VoegValidatieToe(kValidatie[i], kMin[i], kMax[i], Hout_String(HOUT_TXT_HG_VALIDATIE + i));
    BouwValidatieIndex();
    // The attached number equals the position, 0 to 3. The terrain combo is not filled here,
    // because its entries depend on the wind area and are set by VulTerreinLijst.
    for (int i = 0; i < 4; ++i) Voeg(m_hWnd, IDC_HGB_WINDGEBIED, Hout_String(T_WINDGEBIED + i), i);
    for (int i = 0; i < 3; ++i) Voeg(m_hWnd, IDC_HGB_VLAK, Hout_String(T_VLAK + i), i);
    // These lists hold the duration classes in order, and HaalGegevens stores the selected
    // position itself as the class, 0 to 4. Another order of the texts would change the meaning of
    // stored records.
    for (int id : {IDC_HGB_DUUR_SNEEUW, IDC_HGB_DUUR_PUNT, IDC_HGB_DUUR_WIND, IDC_HGB_DUUR_DAK, IDC_HGB_DUUR_WATER,
                   IDC_HGB_DUUR_MONTAGE})
        for (int i = 0; i < 5; ++i) Voeg(m_hWnd, id, Hout_String(T_DUUR + i), i);
    SendDlgItemMessageA(m_hWnd, IDC_HGB_VLAK, CB_SETCURSEL, 0, 0);
    // The frames carry their check boxes; what they enable the page's own rules decide.
    for (int i = 0; i < 4; ++i)
        if (m_Groepen[i].SubclassDlgItem(static_cast<UINT>(IDC_HGB_PUNTLAST + i), this)) m_Groepen[i].EnableCheckBox(TRUE, FALSE);
    // The labels of the Greek letters.
    for (int id : {1033, 1034, 1035, 1036, 1006, 1007}) krg_ChangeFont(m_hWnd, id, "Symbol", 0);
    return TRUE;
}

// Rebuilds the terrain list for the selected wind area and selects the category asked for. The
// wind area must already be selected when this is called.
void HoutGordingBelasting_Dialog::VulTerreinLijst(int terrein) {
    const int16_t norm = KRLIB_GetNormLast();
    HWND p = m_hWnd;
    // Norm 4 has no choice of area or terrain here: both combos are emptied of their selection and
    // closed.
    if (norm == 4) {
        SendDlgItemMessageA(p, IDC_HGB_WINDGEBIED, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        SendDlgItemMessageA(p, IDC_HGB_TERREIN, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        Actief(p, IDC_HGB_WINDGEBIED, false);
        Actief(p, IDC_HGB_TERREIN, false);
        return;
    }
    if (norm != 2) return;
    SendDlgItemMessageA(p, IDC_HGB_TERREIN, CB_RESETCONTENT, 0, 0);
    const int gebied = Keuze(p, IDC_HGB_WINDGEBIED);
    static const int kData[4] = {0, 2, 3, 5};
    for (int i = 0; i < 4; ++i) {
        // Area III, position 2, has no coastal category, so its list holds 2, 3 and 5. Position 3,
        // the own pressure, leaves just 5. HaalGegevens translates list positions back with tables
        // of its own, which must match what is added here.
        if (gebied == 2 && kData[i] == 0) continue;
        if (gebied == 3 && kData[i] != 5) continue;
        Voeg(p, IDC_HGB_TERREIN, Hout_String(T_TERREIN + i), kData[i]);
    }
    char begin[8];
    std::snprintf(begin, sizeof begin, "%d", terrein);
    // CB_SELECTSTRING looks for an entry beginning with the number, so 2 finds "2: Onbebouwd". If
    // the category is not in the list, nothing is selected.
    SendDlgItemMessageA(p, IDC_HGB_TERREIN, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(begin));
}

// Looks up the wind pressure from the height on the screen and puts it in its box; the record
// receives it at the next HaalGegevens. A refused height shows its message and leaves the old
// pressure standing.
void HoutGordingBelasting_Dialog::BerekenQp() {
    if (KRLIB_GetNormLast() != 2) return;
    // An own q_p ("5: User") is the user's: a new building height must not replace it by the table's.
    if (Keuze(m_hWnd, IDC_HGB_WINDGEBIED) == 3 || KeuzeData(m_hWnd, IDC_HGB_TERREIN) == 5) return;
    double H = m_pContainer->m_Record.GebouwHoogte;
    try {
        HaalDoubleOp(H, IDC_HGB_HOOGTE);
    } catch (CQnException* e) {
        e->ShowError();
        e->Delete();
        return;
    }
    double qp = 0;
    // The combo counts from 0 and the table from 1, so position 1, area II, is passed as 2. The
    // terrain goes in as its attached category number.
    NA1_P14_4_3_2_Tabel_NB_5(H, Keuze(m_hWnd, IDC_HGB_WINDGEBIED) + 1, KeuzeData(m_hWnd, IDC_HGB_TERREIN), &qp);
    ZetD(m_hWnd, IDC_HGB_QP, qp);
}

// Selects the own pressure: the area first, since the terrain list built next depends on it and
// then holds category 5 alone.
void HoutGordingBelasting_Dialog::KiesEigenWindgebied() {
    if (KRLIB_GetNormLast() != 2) return;
    SendDlgItemMessageA(m_hWnd, IDC_HGB_WINDGEBIED, CB_SETCURSEL, 3, 0);
    VulTerreinLijst(5);
}

void HoutGordingBelasting_Dialog::ZetFactorenGevolgklasse() {
    int e = Keuze(m_hWnd, IDC_HGB_KLASSE);
    // Without a selection the second entry is chosen, which corresponds to class 2.
    if (e < 0) {
        e = 1;
        SendDlgItemMessageA(m_hWnd, IDC_HGB_KLASSE, CB_SETCURSEL, 1, 0);
    }
    // Position 3 stands for own factors, and the four boxes then keep what they show.
    if (e > 2) return;
    float G = 0, Q = 0;
    // The call with 10 and 0 supplies the pair for 6.10a, the call with 0 and 10 below the pair
    // for 6.10b. The results go to the boxes and reach the record through HaalGegevens.
    KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(e + 1, 10, 0, &G, &Q);
    ZetD(m_hWnd, IDC_HGB_G610A, G);
    ZetD(m_hWnd, IDC_HGB_Q610A, Q);
    KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(e + 1, 0, 10, &G, &Q);
    ZetD(m_hWnd, IDC_HGB_G610B, G);
    ZetD(m_hWnd, IDC_HGB_Q610B, Q);
}

// Takes sizes, class and spacing from the record, not from the screen, so the general page must
// have been stored before. The result goes to both the record and its box.
void HoutGordingBelasting_Dialog::BerekenEigenGewicht() {
    STR_HOUT_GORDING& r = m_pContainer->m_Record;
    const HoutMateriaal m(r.SterkteKlasse, r.KlimaatKlasse);
    // The factor 10 / 1000 turns a density in kg/m³ into a weight in kN/m³: 350 becomes 3.5.
    const double w = KRHOUT_BepaalHoutSGkarBelast(r.FabricageMethode, static_cast<float>(m.RhoK * 10.0 / 1000.0), 0.0f);
    const double b = static_cast<float>(r.GordingBreedte), h = static_cast<float>(r.GordingHoogte);
    // Weight per metre of purlin divided by the spacing gives a load per square metre of roof.
    // With 71 by 171, spacing 400 and w = 4.2 it is 0.071 × 4.2 × 0.171 / 0.4, about 0.127, shown
    // as 0.13. A spacing of zero gives 0 instead of a division by zero.
    r.EigenGewicht = r.HartOpHart != 0.0 ? (b / 1000.0) * w * (h / 1000.0) / (r.HartOpHart / 1000.0) : 0.0;
    ZetD(m_hWnd, IDC_HGB_EIGENGEWICHT, r.EigenGewicht);
}

// Derives which controls are open purely from the check boxes on the screen and changes no values.
// It therefore has to run after the ticks have been set.
void HoutGordingBelasting_Dialog::Activeringen() {
    HWND p = m_hWnd;
    Actief(p, IDC_HGB_EIGENGEWICHT, !Aan(p, IDC_HGB_EG_AUTO));
    const bool sneeuw = Aan(p, IDC_HGB_SNEEUW);
    // The snow factor can be typed when the snow case is on and its automatic mode is off.
    Actief(p, IDC_HGB_MU, sneeuw && !Aan(p, IDC_HGB_MU_AUTO));
    Actief(p, IDC_HGB_MU_AUTO, sneeuw);
    Actief(p, IDC_HGB_TEKST_SNEEUW, sneeuw);
    Actief(p, IDC_HGB_TEKST_PUNT, Aan(p, IDC_HGB_PUNTLAST));
    Actief(p, IDC_HGB_TEKST_DAK, Aan(p, IDC_HGB_DAKLAST));
    Actief(p, IDC_HGB_TEKST_MONTAGE, Aan(p, IDC_HGB_MONTAGE));
    Actief(p, IDC_HGB_C1WAARDE, sneeuw && Aan(p, IDC_HGB_C1));
    Actief(p, IDC_HGB_C1OPTIE, sneeuw && Aan(p, IDC_HGB_C1));
    Actief(p, IDC_HGB_C2WAARDE, sneeuw && Aan(p, IDC_HGB_C2));
    Actief(p, IDC_HGB_DUUR_PUNT, Aan(p, IDC_HGB_PUNTLAST));
    Actief(p, IDC_HGB_DUUR_DAK, Aan(p, IDC_HGB_DAKLAST));
    Actief(p, IDC_HGB_DUUR_MONTAGE, Aan(p, IDC_HGB_MONTAGE));
    if (KRLIB_GetNormLast() == 4) {
        Actief(p, IDC_HGB_WINDGEBIED, false);
        Actief(p, IDC_HGB_TERREIN, false);
    }
}

// Stores field by field as it reads. A refused value ends the reading with a message, and the
// fields handled before it have then already changed in the record.
bool HoutGordingBelasting_Dialog::HaalGegevens() {
    STR_HOUT_GORDING& r = m_pContainer->m_Record;
    HWND p = m_hWnd;
    try {
        if (KRLIB_GetNormLast() == 2) {
            const int g = Keuze(p, IDC_HGB_WINDGEBIED), t = Keuze(p, IDC_HGB_TERREIN);
            static const int kI[4] = {0, 2, 3, 5}, kIII[3] = {2, 3, 5};
            // Category 5 is what marks the own pressure; ZetGegevens tests the category and does
            // not look at the area in that case.
            if (g == 3) {
                r.Windgebied = 3;
                r.Terreincategorie = 5;
            } else if (g == 0 || g == 1) {
                r.Windgebied = g + 1;
                r.Terreincategorie = t >= 0 && t < 4 ? kI[t] : 2;
            } else if (g == 2) {
                r.Windgebied = 3;
                r.Terreincategorie = t >= 0 && t < 3 ? kIII[t] : 2;
            } else {
                r.Windgebied = 0;
                r.Terreincategorie = t >= 0 && t < 4 ? kI[t] : 2;
            }
        }
        double d = r.Qp;
        HaalDoubleOp(d, IDC_HGB_QP);
        r.Qp = d;
        const int factoren[4] = {IDC_HGB_G610A, IDC_HGB_Q610A, IDC_HGB_G610B, IDC_HGB_Q610B};
        double* velden[4] = {&r.GammaG610a, &r.GammaQ610a, &r.GammaG610b, &r.GammaQ610b};
        const auto leesFactoren = [&] {
            for (int i = 0; i < 4; ++i) {
                double v = *velden[i];
                HaalDoubleOp(v, factoren[i]);
                *velden[i] = v;
            }
        };
        leesFactoren();
        // Position 0 to 2 becomes class 1 to 3, position 3 becomes 4 for own factors, and no
        // selection becomes 0.
        r.Gevolgklasse = Keuze(p, IDC_HGB_KLASSE) + 1;
        r.SneeuwVormfactorAutomatisch = Aan(p, IDC_HGB_MU_AUTO) ? 1 : 0;
        d = r.SneeuwVormfactor;
        HaalDoubleOp(d, IDC_HGB_MU);
        r.SneeuwVormfactor = d;
        leesFactoren();
        const int k1016 = Keuze(p, IDC_HGB_DUUR_SNEEUW), k1014 = Keuze(p, IDC_HGB_DUUR_PUNT),
                  k1015 = Keuze(p, IDC_HGB_DUUR_WIND), k1013 = Keuze(p, IDC_HGB_DUUR_DAK),
                  k1011 = Keuze(p, IDC_HGB_DUUR_WATER), k1012 = Keuze(p, IDC_HGB_DUUR_MONTAGE);
        // A box without a selection gives -1 and leaves the stored class alone. The roof load box
        // sets cases 4 and 5 together, the wind box cases 3, 8 and 9.
        if (k1014 >= 0) r.BelastingduurKlasse[2] = k1014;
        if (k1013 >= 0) r.BelastingduurKlasse[4] = r.BelastingduurKlasse[5] = k1013;
        if (k1012 >= 0) r.BelastingduurKlasse[7] = k1012;
        if (k1011 >= 0) r.BelastingduurKlasse[6] = k1011;
        if (k1016 >= 0) r.BelastingduurKlasse[1] = k1016;
        if (k1015 >= 0) r.BelastingduurKlasse[3] = r.BelastingduurKlasse[8] = r.BelastingduurKlasse[9] = k1015;
        r.EigenGewichtAutomatisch = Aan(p, IDC_HGB_EG_AUTO) ? 1 : 0;
        // In automatic mode the weight is computed again and its box is not read, so the stored
        // value keeps up with changed sizes or class.
        if (r.EigenGewichtAutomatisch) {
            BerekenEigenGewicht();
        } else {
            d = r.EigenGewicht;
            HaalDoubleOp(d, IDC_HGB_EIGENGEWICHT);
            r.EigenGewicht = d;
        }
        d = r.IsolatieGewicht;
        HaalDoubleOp(d, IDC_HGB_ISOLATIE);
        r.IsolatieGewicht = d;
        d = r.ExtraGewicht;
        HaalDoubleOp(d, IDC_HGB_EXTRA);
        r.ExtraGewicht = d;
        const bool punt = Aan(p, IDC_HGB_PUNTLAST), water = Aan(p, IDC_HGB_WATER), wind = Aan(p, IDC_HGB_WIND);
        // The value of a case that is switched off is not read or checked: the record keeps its
        // last value, and a wrong entry in that box cannot block the page.
        if (punt) {
            d = r.PuntlastQk;
            HaalDoubleOp(d, IDC_HGB_QK);
            r.PuntlastQk = d;
        }
        const auto lees = [&](double& veld, int id) {
            double v = veld;
            HaalDoubleOp(v, id);
            veld = v;
        };
        if (water) {
            lees(r.Dakopstand, IDC_HGB_DAKOPSTAND);
            lees(r.Spuwerbreedte, IDC_HGB_SPUWER);
            lees(r.AfvoeroppNoodafvoer, IDC_HGB_AFVOER);
            lees(r.GammaWateraccumulatie, IDC_HGB_GAMMAWATER);
        }
        Actief(p, IDC_HGB_MU, Aan(p, IDC_HGB_SNEEUW) && !Aan(p, IDC_HGB_MU_AUTO));
        if (wind) {
            lees(r.WindbelastingPw, IDC_HGB_PW);
            lees(r.Gevelopening, IDC_HGB_GEVELOPENING);
        }
        // Both the water case and the wind cases use the building's dimensions, so one of the two
        // suffices to have them read.
        if (water || wind) {
            lees(r.GebouwLengte, IDC_HGB_LENGTE);
            lees(r.GebouwBreedte, IDC_HGB_BREEDTE);
            lees(r.GebouwHoogte, IDC_HGB_HOOGTE);
        }
        r.PuntlastVlak = Keuze(p, IDC_HGB_VLAK);
        // Case 0 has no check box and is on whenever this page has been read.
        r.GevalActief[0] = 1;
        r.GevalActief[1] = Aan(p, IDC_HGB_SNEEUW) ? 1 : 0;
        r.GevalActief[2] = punt ? 1 : 0;
        r.GevalActief[3] = r.GevalActief[8] = r.GevalActief[9] = wind ? 1 : 0;
        r.GevalActief[6] = water ? 1 : 0;
        r.GevalActief[4] = r.GevalActief[5] = Aan(p, IDC_HGB_DAKLAST) ? 1 : 0;
        r.GevalActief[7] = Aan(p, IDC_HGB_MONTAGE) ? 1 : 0;
        r.DakvormKeuze = Aan(p, IDC_HGB_C2) ? 1 : 0;
        r.DakvormOptie = Aan(p, IDC_HGB_C1OPTIE) ? 1 : 0;
    } catch (CQnException* e) {
        ::SetFocus(::GetDlgItem(m_hWnd, static_cast<int>(e->GetTextId())));
        e->ShowError();
        e->Delete();
        return false;
    }
    return true;
}

void HoutGordingBelasting_Dialog::ZetGegevens() {
    STR_HOUT_GORDING& r = m_pContainer->m_Record;
    HWND p = m_hWnd;
    const struct {
        int id;
        double waarde;
        const char* fmt;
    } getallen[] = {{IDC_HGB_G610A, r.GammaG610a, "%4.2f"},     {IDC_HGB_Q610A, r.GammaQ610a, "%4.2f"},
                    {IDC_HGB_G610B, r.GammaG610b, "%4.2f"},     {IDC_HGB_Q610B, r.GammaQ610b, "%4.2f"},
                    {IDC_HGB_EIGENGEWICHT, r.EigenGewicht, "%4.2f"}, {IDC_HGB_ISOLATIE, r.IsolatieGewicht, "%4.2f"},
                    {IDC_HGB_EXTRA, r.ExtraGewicht, "%4.2f"},   {IDC_HGB_C2WAARDE, r.DakvormfactorC2, "%4.2f"},
                    {IDC_HGB_C1WAARDE, r.DakvormfactorC1, "%4.2f"}, {IDC_HGB_QK, r.PuntlastQk, "%4.1f"},
                    {IDC_HGB_PW, r.WindbelastingPw, "%4.2f"},   {IDC_HGB_GEVELOPENING, r.Gevelopening, "%4.0f"},
                    {IDC_HGB_LENGTE, r.GebouwLengte, "%4.2f"},  {IDC_HGB_BREEDTE, r.GebouwBreedte, "%4.2f"},
                    {IDC_HGB_HOOGTE, r.GebouwHoogte, "%4.2f"},  {IDC_HGB_DAKOPSTAND, r.Dakopstand, "%4.0f"},
                    {IDC_HGB_SPUWER, r.Spuwerbreedte, "%4.0f"}, {IDC_HGB_AFVOER, r.AfvoeroppNoodafvoer, "%4.1f"},
                    {IDC_HGB_GAMMAWATER, r.GammaWateraccumulatie, "%4.2f"}};
    // The numbers go first, because steps further down read boxes back or overwrite them:
    // BerekenQp reads the building height, and the class factors and automatic weight replace what
    // was put here.
    for (const auto& g : getallen) ZetD(p, g.id, g.waarde, g.fmt);
    // the switch of the roof load sets both its cases; the calculation clears the distributed one
    // where its q_k is 0 (a steep roof), and the concentrated load stays on
    Vink(p, IDC_HGB_DAKLAST, r.GevalActief[4] != 0 || r.GevalActief[5] != 0);
    Vink(p, IDC_HGB_MONTAGE, r.GevalActief[7] != 0);
    Vink(p, IDC_HGB_SNEEUW, r.GevalActief[1] != 0);
    if (r.GevalActief[1]) {
        Vink(p, IDC_HGB_MU_AUTO, r.SneeuwVormfactorAutomatisch != 0);
        ZetD(p, IDC_HGB_MU, r.SneeuwVormfactor);
    }
    Vink(p, IDC_HGB_C2, r.DakvormKeuze == 1);
    Vink(p, IDC_HGB_C1, r.DakvormKeuze != 1);
    Vink(p, IDC_HGB_C1OPTIE, r.DakvormOptie != 0);
    // Class 2 selects position 1. A stored 0 becomes -1, which clears the selection, and
    // ZetFactorenGevolgklasse then chooses position 1.
    SendDlgItemMessageA(p, IDC_HGB_KLASSE, CB_SETCURSEL, static_cast<WPARAM>(r.Gevolgklasse - 1), 0);
    if (KRLIB_GetNormLast() == 2) {
        // For a table category the area is selected, the terrain list built for it and the
        // pressure looked up, in that order. Category 5 instead keeps the stored pressure, which
        // is written after the own area has been selected.
        if (r.Terreincategorie != 5) {
            const int e = r.Windgebied - 1;
            SendDlgItemMessageA(p, IDC_HGB_WINDGEBIED, CB_SETCURSEL, static_cast<WPARAM>(e >= 0 && e <= 3 ? e : 0), 0);
            VulTerreinLijst(r.Terreincategorie);
            BerekenQp();
        } else {
            KiesEigenWindgebied();
            ZetD(p, IDC_HGB_QP, r.Qp);
        }
    } else {
        SendDlgItemMessageA(p, IDC_HGB_WINDGEBIED, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        ZetD(p, IDC_HGB_QP, r.Qp);
    }
    // For classes 1 to 3 this replaces the factors shown above by those of the class; for class 4
    // the stored own factors stay on the screen.
    ZetFactorenGevolgklasse();
    Vink(p, IDC_HGB_EG_AUTO, r.EigenGewichtAutomatisch != 0);
    if (r.EigenGewichtAutomatisch) BerekenEigenGewicht();
    SendDlgItemMessageA(p, IDC_HGB_VLAK, CB_SETCURSEL, static_cast<WPARAM>(r.PuntlastVlak), 0);
    Vink(p, IDC_HGB_PUNTLAST, r.GevalActief[2] != 0);
    Vink(p, IDC_HGB_WIND, r.GevalActief[3] != 0);
    Vink(p, IDC_HGB_WATER, r.GevalActief[6] != 0);
    // Comes after the ticks above, which it reads to open and close the boxes.
    Activeringen();
    // One representative element per box: 4 also stands for 5, and 3 also for 8 and 9, the same
    // grouping that HaalGegevens writes.
    const struct {
        int id, element;
    } duur[] = {{IDC_HGB_DUUR_PUNT, 2}, {IDC_HGB_DUUR_DAK, 4}, {IDC_HGB_DUUR_MONTAGE, 7},
                {IDC_HGB_DUUR_WATER, 6}, {IDC_HGB_DUUR_SNEEUW, 1}, {IDC_HGB_DUUR_WIND, 3}};
    for (const auto& d : duur)
        SendDlgItemMessageA(p, d.id, CB_SETCURSEL, static_cast<WPARAM>(r.BelastingduurKlasse[d.element]), 0);
}

BOOL HoutGordingBelasting_Dialog::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == WM_RBUTTONDOWN) {
        // The casts to SHORT keep negative coordinates negative: a low word of 0xFFFF becomes -1,
        // not 65535.
        OnRButtonDown(static_cast<UINT>(wParam), POINT{static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))});
        if (result) *result = 0;
        return TRUE;
    }
    return Hout_Dialog::OnWndMsg(msg, wParam, lParam, result);
}

// Shows the first submenu at the cursor with this page as its owner, so the chosen item arrives in
// OnCommand as IDC_HGB_MENU_EIGEN. Without a menu or submenu nothing happens.
void HoutGordingBelasting_Dialog::OnRButtonDown(UINT, POINT punt) {
    UpdateData(TRUE);
    CMenu menu;
    if (!menu.LoadMenu(HG_MENU_BELASTING)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    ::ClientToScreen(m_hWnd, &punt);  // the cursor stands where the button went down
    popup->TrackPopupMenu(TPM_LEFTALIGN, punt.x, punt.y, this);
}

BOOL HoutGordingBelasting_Dialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* n = reinterpret_cast<const NMHDR*>(lParam);
    // NM_CLICK is negative while the code field is unsigned, hence the cast before the comparison.
    if (n && static_cast<int>(n->code) == NM_CLICK) {
        const int id = static_cast<int>(n->idFrom);
        InvoerGewijzigd(::GetParent(m_hWnd), id, n->hwndFrom, 0, 0);
        // The boxes follow the new tick first, then the page is stored. A refusal has already
        // shown its message inside HaalGegevens, and the click is still passed on.
        if (id == IDC_HGB_PUNTLAST || id == IDC_HGB_SNEEUW || id == IDC_HGB_WIND) Activeringen();
        HaalGegevens();
    }
    return Hout_Dialog::OnNotify(wParam, lParam, result);
}

BOOL HoutGordingBelasting_Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    // A code of 0 marks a menu command. The item selects own wind pressure and own factors in one
    // go, position 3 in both combos.
    if (id == IDC_HGB_MENU_EIGEN && code == 0) {
        m_bMenuVlag = !m_bMenuVlag;
        KiesEigenWindgebied();
        SendDlgItemMessageA(m_hWnd, IDC_HGB_KLASSE, CB_SETCURSEL, 3, 0);
    }
    // Entering the pressure box switches to the own area, after which BerekenQp leaves the typed
    // value alone.
    if (id == IDC_HGB_QP && code == EN_SETFOCUS) KiesEigenWindgebied();
    // The range test needs the ids of the four factor boxes to be consecutive. Entering one of
    // them selects position 3, so the class no longer overwrites what is typed.
    if (id >= IDC_HGB_G610A && id <= IDC_HGB_Q610B && code == EN_SETFOCUS)
        SendDlgItemMessageA(m_hWnd, IDC_HGB_KLASSE, CB_SETCURSEL, 3, 0);
    CWnd* ouder = GetParent();
    InvoerGewijzigd(ouder ? ouder->m_hWnd : nullptr, id, reinterpret_cast<HWND>(lParam), code, 0);
    const BOOL r = CBCGPDialog::OnCommand(wParam, lParam);
    STR_HOUT_GORDING& rec = m_pContainer->m_Record;
    switch (id) {
        case IDC_HGB_KLASSE:
            if (code == CBN_SELCHANGE) ZetFactorenGevolgklasse();
            break;
        case IDC_HGB_WINDGEBIED:
            if (code == CBN_SELCHANGE) {
                const int g = Keuze(m_hWnd, IDC_HGB_WINDGEBIED);
                if (KeuzeData(m_hWnd, IDC_HGB_TERREIN) == 5 && g != 2) VulTerreinLijst(2);
                if (g == 2) {
                    VulTerreinLijst(2);
                    BerekenQp();
                } else if (g == 3) {
                    VulTerreinLijst(5);
                } else {
                    VulTerreinLijst(KeuzeData(m_hWnd, IDC_HGB_TERREIN) < 0 ? 2 : KeuzeData(m_hWnd, IDC_HGB_TERREIN));
                    BerekenQp();
                }
            }
            break;
        case IDC_HGB_TERREIN:
            if (code == CBN_SELCHANGE) {
                // Choosing category 5 in area III also moves the area itself to the own entry, so
                // that both combos agree.
                if (KeuzeData(m_hWnd, IDC_HGB_TERREIN) != 5)
                    BerekenQp();
                else
                    KiesEigenWindgebied();
            }
            break;
        case IDC_HGB_HOOGTE:
            if (code == EN_KILLFOCUS) BerekenQp();
            break;
        case IDC_HGB_EG_AUTO:
            if (code == BN_CLICKED && Aan(m_hWnd, IDC_HGB_EG_AUTO)) BerekenEigenGewicht();
            Activeringen();
            break;
        case IDC_HGB_MU_AUTO:
            if (code == BN_CLICKED) {
                rec.SneeuwVormfactorAutomatisch = Aan(m_hWnd, IDC_HGB_MU_AUTO) ? 1 : 0;
                if (rec.SneeuwVormfactorAutomatisch) {
                    double c1 = 0;
                    rec.SneeuwVormfactor = KRBEL_SneeuwPlatEnEenzijdig(rec.Dakhelling, &c1);
                }
                ZetD(m_hWnd, IDC_HGB_MU, rec.SneeuwVormfactor);
                Activeringen();
            }
            break;
        case IDC_HGB_MONTAGE:
            // The general page keeps a copy of this tick, because for roof shape 2 it decides
            // whether intermediate supports and lateral restraint are open. The shape is applied
            // again at once, with true so that this page is not reloaded.
            if (code == BN_CLICKED && m_pContainer->m_pAlgemeen) {
                m_pContainer->m_pAlgemeen->m_bMontage = Aan(m_hWnd, IDC_HGB_MONTAGE) ? 1 : 0;
                if (rec.Dakvorm == 2) m_pContainer->m_pAlgemeen->DakvormGewijzigd(true);
            }
            Activeringen();
            break;
        case IDC_HGB_C1: case IDC_HGB_C2:
            if (code == BN_CLICKED) {
                // The two boxes behave as a pair: the other one gets the opposite state, so
                // unticking C1 ticks C2 and one of them remains on.
                Vink(m_hWnd, id == IDC_HGB_C1 ? IDC_HGB_C2 : IDC_HGB_C1, !Aan(m_hWnd, id));
                Activeringen();
            }
            break;
        case IDC_HGB_SNEEUW: case IDC_HGB_PUNTLAST: case IDC_HGB_WIND: case IDC_HGB_WATER: case IDC_HGB_DAKLAST:
            if (code == BN_CLICKED) Activeringen();
            break;
        default: break;
    }
    return r;
}

// ---- templates ------------------------------------------------------------------------------------------------

void HoutGording_RegistreerSjablonen() {
    // Both templates are registered in one pass, so finding the first means that the work has been
    // done and a repeated call returns at once.
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(HOUT_GORDING_SJABLOON_ALGEMEEN))) return;
    const DWORD edit = WS_TABSTOP, lijst = CBS_DROPDOWNLIST | WS_TABSTOP, vink = BS_AUTOCHECKBOX | WS_TABSTOP;
    const auto nieuw = [](int cy) {
        win32::DialogTemplate t;
        t.cx = 560;
        t.cy = cy;
        t.style = WS_CHILD;
        return t;
    };
    {
        win32::DialogTemplate g = nieuw(300);
        int y = 10;
        // Stacks the controls in one column: the first stands at y = 10, the next at 28, and so
        // on.
        const auto add = [&](const char* cls, int id, DWORD style, int cx = 80) {
            g.controls.push_back(QnSjabloonItem(cls, id, style, 150, y, cx, 14));
            y += 18;
        };
        add("ComboBox", IDC_HG_KLASSE, lijst, 160);
        add("ComboBox", IDC_HG_BESCHOTKLASSE, lijst, 160);
        add("ComboBox", IDC_HG_KLIMAAT, lijst, 160);
        // WS_GROUP opens the radio group here, and the WS_GROUP on the size boxes below closes it,
        // which keeps DDX_Radio to these three buttons.
        add("Button", IDC_HG_DAKVORM0, BS_AUTORADIOBUTTON | WS_GROUP);
        add("Button", IDC_HG_DAKVORM1, BS_AUTORADIOBUTTON);
        add("Button", IDC_HG_DAKVORM2, BS_AUTORADIOBUTTON);
        for (int id : {IDC_HG_BREEDTE, IDC_HG_HOOGTE}) add("Edit", id, edit | WS_GROUP);
        for (int id : {IDC_HG_ONTWERP_B, IDC_HG_ONTWERP_H}) add("Button", id, vink);
        for (int id : {IDC_HG_REFPERIODE, IDC_HG_DAKHELLING, IDC_HG_EIBESCHOT, IDC_HG_HOH, IDC_HG_OPLEGLENGTE,
                       IDC_HG_OVERSPANNING, IDC_HG_TUSSENSTEUNPUNTEN, IDC_HG_BESCHOTDIKTE})
            add("Edit", id, edit);
        add("Static", IDC_HG_EMEAN, 0);
        for (int id : {IDC_HG_KRUIP, IDC_HG_KIPVERHINDERD}) add("Button", id, vink);
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(HOUT_GORDING_SJABLOON_ALGEMEEN), std::move(g));
    }
    {
        win32::DialogTemplate b = nieuw(560);
        int y = 10;
        const auto add = [&](const char* cls, int id, DWORD style, int cx = 80) {
            b.controls.push_back(QnSjabloonItem(cls, id, style, 150, y, cx, 14));
            y += 16;
        };
        add("ComboBox", IDC_HGB_KLASSE, lijst, 200);
        for (int id : {IDC_HGB_G610A, IDC_HGB_Q610A, IDC_HGB_G610B, IDC_HGB_Q610B, IDC_HGB_EIGENGEWICHT}) add("Edit", id, edit);
        add("Button", IDC_HGB_EG_AUTO, vink);
        for (int id : {IDC_HGB_ISOLATIE, IDC_HGB_EXTRA}) add("Edit", id, edit);
        add("Button", IDC_HGB_SNEEUW, vink);
        add("Edit", IDC_HGB_MU, edit);
        add("Button", IDC_HGB_MU_AUTO, vink);
        add("Button", IDC_HGB_C2, vink);
        add("Button", IDC_HGB_C1, vink);
        for (int id : {IDC_HGB_C2WAARDE, IDC_HGB_C1WAARDE}) add("Edit", id, edit);
        add("Button", IDC_HGB_C1OPTIE, vink);
        add("Button", IDC_HGB_PUNTLAST, vink);
        add("Edit", IDC_HGB_QK, edit);
        add("ComboBox", IDC_HGB_VLAK, lijst, 120);
        add("Button", IDC_HGB_WIND, vink);
        add("ComboBox", IDC_HGB_WINDGEBIED, lijst, 120);
        add("ComboBox", IDC_HGB_TERREIN, lijst, 120);
        for (int id : {IDC_HGB_QP, IDC_HGB_PW, IDC_HGB_GEVELOPENING, IDC_HGB_LENGTE, IDC_HGB_BREEDTE, IDC_HGB_HOOGTE})
            add("Edit", id, edit);
        add("Button", IDC_HGB_WATER, vink);
        for (int id : {IDC_HGB_DAKOPSTAND, IDC_HGB_SPUWER, IDC_HGB_AFVOER, IDC_HGB_GAMMAWATER}) add("Edit", id, edit);
        for (int id : {IDC_HGB_DAKLAST, IDC_HGB_MONTAGE}) add("Button", id, vink);
        for (int id : {IDC_HGB_DUUR_SNEEUW, IDC_HGB_DUUR_PUNT, IDC_HGB_DUUR_WIND, IDC_HGB_DUUR_DAK, IDC_HGB_DUUR_WATER,
                       IDC_HGB_DUUR_MONTAGE})
            add("ComboBox", id, lijst, 120);
        // The numbered labels are the ones that OnInitDialog of the load page sets in the Symbol
        // font.
        const int labels[] = {IDC_HGB_TEKST_SNEEUW, IDC_HGB_TEKST_PUNT, IDC_HGB_TEKST_DAK, IDC_HGB_TEKST_MONTAGE, 1033, 1034,
                              1035, 1036, 1006, 1007};
        for (int id : labels) add("Static", id, 0);
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(HOUT_GORDING_SJABLOON_BELASTING), std::move(b));
    }
}

// ---- exports ------------------------------------------------------------------------------------------------------

extern "C" {

HWND HoutGording_CreateDialog(KrConHostPart* deel, void* /*tekstBibliotheek*/, STR_HOUT_GORDING* record) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        if (!record) return nullptr;
        AfxSetResourceHandle(KRLIB_GetTxtLib());
        // The templates must be registered before Create, since the pages are built from them in
        // OnInitDialog.
        HoutGording_RegistreerSjablonen();
        CWnd* ouder = deel ? deel->HostVenster() : nullptr;
        auto* c = new HoutGording_Dialog();
        HoutGording_Dialog::Open() = c;
        // The record is copied before Create for the same reason: OnInitDialog shows the pages
        // from m_Record. The dialog then works on its own copy, and the caller's record changes
        // through CheckInputAndGetData.
        std::memcpy(&c->m_Record, record, sizeof *record);
        c->m_Uitvoerkeuze = record->Uitvoerkeuze;
        c->Create(1254, ouder);
        // Without a host part the dialog gets no parent and is not handed over; it can still be
        // reached through Open().
        if (deel) deel->ZetModuleObject(c);
        return c->m_hWnd;
    });
}

int32_t HoutGording_CheckInputAndGetData(STR_HOUT_GORDING* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!record) return 0;
        // The output choice belongs to the caller: it is saved before the whole record is
        // overwritten and put back afterwards. When the input is refused the caller's record is
        // not touched at all.
        const int32_t uitvoerkeuze = record->Uitvoerkeuze;
        HoutGording_Dialog* open = HoutGording_Dialog::Open();
        if (!open || !::IsWindow(open->m_hWnd)) return 0;
        if (!open->ControleerInvoer()) return 0;
        std::memcpy(record, &open->m_Record, sizeof *record);
        record->Uitvoerkeuze = uitvoerkeuze;
        // Bit 1 asks for a design of the width, bit 2 for the height, so both ticks give 3.
        // CalculateAndOutput takes the same bits apart.
        record->Ontwerpen = (open->OntwerpBreedteGevinkt() ? 1 : 0) + (open->OntwerpHoogteGevinkt() ? 2 : 0);
        return 1;
    });
}

int32_t HoutGording_CalculateAndOutput(CKrgPagina* pagina, void* /*tekstBibliotheek*/, const char* kop,
                                       STR_HOUT_GORDING* record, int32_t ontwerpToegestaan, int32_t referentiePeriode) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!record) return 0;
        // A container without a window carries the calculation on its own copy, so no open dialog
        // is needed and the caller's input survives a failure.
        auto zonder = std::make_unique<HoutGording_Dialog>();
        AfxSetResourceHandle(KRLIB_GetTxtLib());
        // Set before the copy, so that the calculation uses the period passed in. This one field
        // changes in the caller's record even when the calculation is refused.
        record->Referentieperiode = referentiePeriode;
        std::memcpy(&zonder->m_Record, record, sizeof *record);
        zonder->m_Uitvoerkeuze = record->Uitvoerkeuze;
        HoutGording_Dialog* open = HoutGording_Dialog::Open();
        const int32_t ontwerpen = record->Ontwerpen;
        // A design needs three things: permission from the caller, at least one size to be
        // designed, and the user's dialog still open. Otherwise the sizes in the record are
        // calculated as they stand.
        if (ontwerpToegestaan != 0 && ontwerpen != 0 && open && ::IsWindow(open->m_hWnd)) {
            // A cancelled size choice answers failure rather than success with nothing printed.
            if (!open->Ontwerp((ontwerpen & 1) != 0, (ontwerpen & 2) != 0)) return 0;
            // The design runs in the open dialog, so its record, with the chosen size, is taken
            // over for the output before NaOntwerp resets the page.
            std::memcpy(&zonder->m_Record, &open->m_Record, sizeof *record);
            open->NaOntwerp();
        } else if (!zonder->Bereken()) {
            // Refused input (its message shown): nothing printed, the host's record keeps its input.
            return 0;
        }
        // Reached on success alone. The results go back to the caller first, and the output is
        // then printed from that same record.
        std::memcpy(record, &zonder->m_Record, sizeof *record);
        HoutGording_Uitvoer(pagina, kop, record, &zonder->m_Uitvoerkeuze);
        return 1;
    });
}

}  // extern "C"
