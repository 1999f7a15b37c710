/*
 * Checks numeric dialog input against a table of ranges and offers helpers for filling combos,
 * finding governing values and printing. A page first adds its entries and then builds the index;
 * until then reads and changes find no entry and do nothing. Reading a control looks up its entry,
 * converts the text and either stores the value or throws.
 */
#include "Hout_Dialog.h"

#include <cstring>

#include "CQnApplicationInfo.h"
#include "CQnException.h"
#include "CQnTmpStr.h"
#include "KrConModulePagina.h"
#include "NormTabel.h"
#include "QnString.h"
#include "plat_krgrf.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

Hout_Dialog::Hout_Dialog(UINT sjabloon, CWnd* ouder) : CBCGPDialog(sjabloon, ouder) {}

Hout_Dialog::~Hout_Dialog() = default;

void Hout_Dialog::VoegValidatieToe(int32_t id, double minimum, double maximum, const char* melding) {
    KRVALIDATElocal v;
    v.ID = id;
    v.Min = minimum;
    v.Max = maximum;
    v.Melding = melding ? melding : "";
    m_Validatie.Add(v);
}

// Rebuilt from scratch, so it may be called again after entries are added. If an id was added
// twice, the last entry wins.
void Hout_Dialog::BouwValidatieIndex() {
    m_Index.RemoveAll();
    for (int i = 0; i < m_Validatie.GetSize(); ++i) m_Index[m_Validatie[i].ID] = i;
}

void Hout_Dialog::WijzigValidatie(int32_t id, double minimum, double maximum, const char* melding) {
    int i = -1;
    // An unknown id is ignored without a message. The bounds test guards against an index that is
    // out of step with the array.
    if (!m_Index.Lookup(id, i) || i < 0 || i >= m_Validatie.GetSize()) return;
    KRVALIDATElocal& v = m_Validatie[i];
    v.Min = minimum;
    v.Max = maximum;
    // A null or empty message keeps the present one, so a caller can change only the range.
    if (melding && *melding) v.Melding = melding;
}

const Hout_Dialog::KRVALIDATElocal* Hout_Dialog::Validatie(int32_t id) const {
    int i = -1;
    if (!m_Index.Lookup(id, i) || i < 0 || i >= m_Validatie.GetSize()) return nullptr;
    // Points into the array itself; adding an entry can move the storage and leave the pointer
    // dangling.
    return &m_Validatie[i];
}

bool Hout_Dialog::Lees(int32_t id, double& waarde) {
    const KRVALIDATElocal* v = Validatie(id);
    if (!v) return false;
    char tekst[256] = "";
    GetDlgItemTextA(m_hWnd, id, tekst, sizeof tekst);
    waarde = QN_StrToDouble(tekst);
    // Both limits are allowed values. The throw leaves before the callers store anything, so their
    // destination keeps its old value.
    if (waarde > v->Max || waarde < v->Min) {
        CQnTmpStr melding(v->Melding, v->Min, v->Max);
        AfxThrowQnException(0, melding.c_str(), static_cast<UINT>(id));
    }
    return true;
}

void Hout_Dialog::HaalIntOp(int32_t& bestemming, int32_t id) {
    double w = 0;
    // The range is tested before the fraction is cut off: 12.9 is stored as 12, but 0.9 is refused
    // when the minimum is 1.
    if (Lees(id, w)) bestemming = static_cast<int32_t>(w);
}

void Hout_Dialog::HaalDoubleOp(double& bestemming, int32_t id) {
    double w = 0;
    if (Lees(id, w)) bestemming = w;
}

BOOL Hout_Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    InvoerGewijzigd(m_hWnd, LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam), 0);
    return CBCGPDialog::OnCommand(wParam, lParam);
}

void VulKlimaatKlasseCombo(HWND combo) {
    static const char* const kNaam[3] = {"I", "II", "III"};
    for (int i = 0; i < 3; ++i) {
        const LRESULT r = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kNaam[i]));
        // Uses the position the combo returned, because a sorted list may place the text elsewhere
        // than at i.
        SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(r), i);
    }
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

void VulSterkteKlasseCombo(HWND combo, bool beideMethoden) {
    // The profile library's general setting 1 has no stand-in yet; its default (below 7) gives
    // list variant 1.
    const int32_t lijstVariant = 1;
    const int16_t norm = KRLIB_GetNormHout();
    const int32_t methoden[2] = {HOUT_GEZAAGD, HOUT_GELAMINEERD};
    for (int m = 0; m < (beideMethoden ? 2 : 1); ++m) {
        char** lijst = KRHOUT_GetKwaliteitenLijst_DataIntern(norm, methoden[m], 1, lijstVariant);
        if (!lijst) continue;
        // The list ends with a null pointer.
        for (char** n = lijst; *n; ++n) {
            const int32_t klasse = KRHOUT_BepaalSterkteKlasseUitNaam(norm, *n);
            STR_HOUT_EIGENSCHAPPEN d;
            std::memset(&d, 0, sizeof d);
            if (!KRHOUT_GetData(methoden[m], klasse, 0, &d)) continue;
            // Keeps a name only if the returned record has the same method and class that were
            // asked for.
            if (d.FabricageMethode != methoden[m] || d.SterkteKlasse != klasse) continue;
            // One byte longer than the field and zeroed, so the name is terminated even when it
            // fills the field.
            char naam[sizeof d.Aanduiding + 1] = {};
            std::memcpy(naam, d.Aanduiding, sizeof d.Aanduiding);
            const LRESULT r = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(naam));
            SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(r), klasse);
        }
        KRHOUT_FreeKwaliteitenLijst(lijst);
    }
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

// Both bounds are included and entries without a flag are skipped. The first of equal values wins,
// and -1 means that no flagged value differs from zero: 3, -5, 5 gives index 1.
int ZoekMaxAbsIndex(const double* waarden, const int32_t* vlaggen, int eerste, int laatste) {
    int index = -1;
    double max = 0.0;
    for (int i = eerste; i <= laatste; ++i) {
        if (!vlaggen[i]) continue;
        const double w = waarden[i] < 0 ? -waarden[i] : waarden[i];
        if (w > max) {
            max = w;
            index = i;
        }
    }
    return index;
}

int ZoekMaxIndex(const double* waarden, const int32_t* vlaggen, int eerste, int laatste) {
    int index = -1;
    // Starts far below zero so that negative values count too: -4, -2 gives index 1, where
    // ZoekMaxAbsIndex gives 0.
    double max = -1e38;
    for (int i = eerste; i <= laatste; ++i) {
        if (!vlaggen[i]) continue;
        const double w = waarden[i];
        if (w > max) {
            max = w;
            index = i;
        }
    }
    return index;
}

void PrintNormEnWaarde(CKrgPagina* pagina, const char* formaat1, const char* formaat2, const char* attribuut,
                       double waarde) {
    const int32_t vrij[2] = {2, 0};
    krg_PrintVrij(pagina, vrij, 2, 0.0f, nullptr, nullptr, 0);
    char norm[40] = "", b[40] = "", c[40] = "";
    ZoekTabelTeksten(KRLIB_GetNormHout(), 5, 1, 1, norm, sizeof norm, b, sizeof b, c, sizeof c);
    KnipNaDubbelePunt(norm, sizeof norm, 1);
    krg_PrintSkipLine(pagina, 1);
    krg_Printf(pagina, formaat1, norm);
    CQnTmpStr regel(formaat2, waarde);
    PrintMetAttribuut(pagina, regel.c_str(), attribuut);
}
