// The input pages of the balcony slab, the stair landing and the rectangular plates.
#include "BetonPaginasPlaat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "BetonPaginaHulp.h"
#include "KrConAntwoorden.h"
#include "KrConApp.h"
#include "KrConModulePagina.h"
#include "QnSjabloon.h"
#include "RUzConBetonDlg.h"
#include "plat_krbet.h"
#include "plat_krbet_dekking.h"
#include "plat_krbet_hulp.h"
#include "plat_krlib.h"
#include "plat_win32.h"

namespace {

// The balcony record's edits (byte offsets of STR_BETON_BALKONPLAAT).
const BetonRecordVeld kBalkonGeometrie[] = {{2011, 8, 0},  {2006, 16, 0}, {2007, 24, 0}, {2010, 32, 0},
                                            {2005, 40, 0}, {2008, 48, 0}, {2009, 56, 0}};
// The three numbers of an entry are the control id, the byte offset in the record and the number
// of decimals. The twelve offsets run from 1512 to 1600 in steps of 8, one double each, while the
// ids follow no order. An entry added here also needs the count 12 in the page's constructor
// raised, or it gets an edit on the template that is not filled.
const BetonRecordVeld kBalkonBelasting[] = {{1139, 1512, 1}, {1059, 1520, 1}, {1060, 1528, 1}, {1145, 1536, 1},
                                            {1138, 1544, 1}, {1030, 1552, 2}, {1029, 1560, 2}, {1031, 1568, 2},
                                            {1141, 1576, 1}, {248, 1584, 2},  {1142, 1592, 1}, {1032, 1600, 2}};
// The landing record's edits (STR_BETON_BORDESPLAAT).
const BetonRecordVeld kBordesGeometrie[] = {{2017, 24, 0}, {2014, 32, 0},  {2006, 40, 0},  {2011, 48, 0},
                                            {2015, 56, 0}, {2020, 64, 0},  {2007, 72, 0},  {2012, 80, 0},
                                            {2018, 88, 0}, {2005, 96, 0},  {2010, 104, 0}, {2016, 112, 0},
                                            {2013, 120, 0}, {2008, 128, 0}};
// Ten doubles, at offsets 1024 to 1096. The template gets its edits in this order too, so moving
// an entry moves its field on the page but not its place in the record.
const BetonRecordVeld kBordesBelasting[] = {{1142, 1024, 1}, {1139, 1032, 1}, {1138, 1040, 1}, {1140, 1048, 1},
                                            {1141, 1056, 1}, {1030, 1064, 2}, {1029, 1072, 2}, {1031, 1080, 2},
                                            {248, 1088, 2},  {1032, 1096, 2}};
// The position in this array is what counts: entry i belongs to m_nOptie[i] and GeometrieOptie[i].
// The ids 1129 and 1128 stand in descending order, so sorting them would exchange the second and
// third option.
const int kBordesVinkje[3] = {1126, 1129, 1128};

// Copying the bytes instead of casting the pointer keeps the read valid for any alignment and
// avoids reading a double through a byte pointer.
double Lees(const uint8_t* r, size_t plaats) {
    double v = 0.0;
    std::memcpy(&v, r + plaats, sizeof v);
    return v;
}

// Makes a string of a fixed-width record field that may fill its whole width without a closing
// zero: the buffer is zeroed and at most 63 bytes go in, so a terminator remains. The source must
// have min(n, 63) readable bytes, because the copy does not stop at a zero.
CString Tekst(const char* t, size_t n) {
    char b[64] = {};
    std::memcpy(b, t, std::min(n, sizeof b - 1));
    return CString(b);
}

// The text of a combo's selected item, or its edit text.
CString ComboTekst(const CWnd& combo) {
    char b[128] = {};
    if (!combo.m_hWnd) return CString();
    // The list is asked first because at CBN_SELCHANGE the edit part of a combo still shows the
    // previous text. CB_GETCURSEL gives -1 when the text was typed and matches no chosen item, and
    // then the edit text counts. CB_GETLBTEXT takes no buffer size, hence the length test before
    // it; GetWindowTextA limits itself to the buffer.
    const LRESULT i = ::SendMessageA(combo.m_hWnd, CB_GETCURSEL, 0, 0);
    if (i >= 0 && ::SendMessageA(combo.m_hWnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) < static_cast<LRESULT>(sizeof b))
        ::SendMessageA(combo.m_hWnd, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b));
    else
        ::GetWindowTextA(combo.m_hWnd, b, sizeof b);
    return CString(b);
}

// The larger of the two diameters of a slab bar text (0 when it does not read).
double TekstDiameter(const char* tekst) {
    WapComb c{};
    if (!tekst || !tekst[0] || KRBET_wapstr2WapComb(tekst, 3, 1000.0, 0.0, &c) != 1) return 0.0;
    // A text can hold two groups of bars, and the cover has to reckon with the thicker one:
    // diameters 8 and 12 give 12.
    const double d0 = c.Groep[0].diam, d1 = c.Groep[1].diam;
    return std::max(d0, d1);
}

// Uses the same parser and arguments as TekstDiameter, so a text refused here counts there as
// diameter 0. An empty text is put to the parser here, whereas TekstDiameter returns 0 for it
// straight away.
bool TekstLeesbaar(const char* tekst) {
    WapComb c{};
    return tekst && KRBET_wapstr2WapComb(tekst, 3, 1000.0, 0.0, &c) == 1;
}

// The five controls take five consecutive texts from BPP_BETROUWBAARHEID on, so the order of the
// ids must stay in step with the numbering of the texts. Edit 1032, which both load pages have in
// their tables, is made visible as well.
void FactorTeksten(CWnd* pagina) {
    const int ids[5] = {1148, 1172, 1173, 1174, 1175};
    for (int i = 0; i < 5; ++i) ::SetDlgItemTextA(pagina->m_hWnd, ids[i], BetonPaginaTekst(BPP_BETROUWBAARHEID + static_cast<UINT>(i)));
    if (HWND h = ::GetDlgItem(pagina->m_hWnd, 1032)) ::ShowWindow(h, SW_SHOW);
}

// The cover block computed by the concrete library (Eurocode variants).
void RekenDekking(STR_MINIMUMDEKKING* m) {
    // Works in place: the record is converted to the library's own structure, computed there and
    // converted back. The caller fills grade, strength, class, layer and diameters beforehand and
    // reads the cmin values from the same record afterwards.
    EN2_MINIMUMDEKKING d{};
    EN_min_dekking_inv_2_str(m, &d);
    KRBET_bepaal_min_dekking_str(&d);
    EN_min_dekking_str_2_inv(&d, m);
}

// Builds the templates from the same field tables that the pages use for their data exchange, so
// an entry in a table gets its control without further work. Controls outside the tables are
// listed here by id, and those ids have to match the ones in DoDataExchange, Item and Aan.
void RegistreerSjablonen() {
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        for (const auto& v : kBalkonGeometrie) k("Edit", v.control);
        BetonRegistreerSjabloon(SJABLOON_BALKON_GEOMETRIE, std::move(c), 400, 130);
    }
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        for (const auto& v : kBalkonBelasting) k("Edit", v.control);
        for (int id : {1148, 1172, 1173, 1174, 1175}) k("Static", id);
        BetonRegistreerSjabloon(SJABLOON_BALKON_BELASTING, std::move(c), 400, 300);
    }
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        k("ComboBox", 1130, CBS_DROPDOWNLIST);
        k("ComboBox", 1033, CBS_DROPDOWN);
        k("ComboBox", 1003, CBS_DROPDOWNLIST);
        k("ComboBox", 1484, CBS_DROPDOWN);
        for (int id : {1053, 1143, 1145, 1135, 1037, 11116, 1134, 1144}) k("Edit", id);
        // A placeholder: the balcony materials page takes its rectangle for the tab control,
        // destroys it and gives its id 1129 to the tabs.
        k("Static", 1129, 0, 380);
        BetonRegistreerSjabloon(SJABLOON_BALKON_MATERIALEN, std::move(c), 400, 460);
    }
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        k("ComboBox", 1088, CBS_DROPDOWNLIST);
        for (int id : {1059, 1060}) k("Button", id);
        for (int id : {1056, 1160, 1164, 1057, 1162, 1058}) k("Edit", id);
        k("Static", 1163);
        BetonRegistreerSjabloon(SJABLOON_BALKON_ZIJDE, std::move(c), 380, 180);
    }
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        for (int id : {1187, 1188}) k("Button", id, BS_GROUPBOX);
        // An automatic check box turns its own mark before it sends BN_CLICKED, so Regel1126
        // already reads the new state with UpdateData.
        for (int id : kBordesVinkje) k("Button", id, BS_AUTOCHECKBOX);
        for (const auto& v : kBordesGeometrie) k("Edit", v.control);
        BetonRegistreerSjabloon(SJABLOON_BORDES_GEOMETRIE, std::move(c), 400, 320);
    }
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        for (const auto& v : kBordesBelasting) k("Edit", v.control);
        for (int id : {1148, 1192, 1172, 1173, 1174, 1175}) k("Static", id);
        BetonRegistreerSjabloon(SJABLOON_BORDES_BELASTING, std::move(c), 400, 280);
    }
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        for (int id : {1189, 1171, 1165, 1190, 1191}) k("Button", id, BS_GROUPBOX);
        k("ComboBox", 1033, CBS_DROPDOWN);
        k("ComboBox", 1003, CBS_DROPDOWNLIST);
        k("ComboBox", 1088, CBS_DROPDOWNLIST);
        k("ComboBox", 1484, CBS_DROPDOWN);
        for (int id : {1053, 1143, 1145, 1058, 1057, 1160, 1162, 1164, 1056}) k("Edit", id);
        for (int id : {1039, 1040, 1135, 1042, 1136, 1134, 1041, 1137, 1144}) k("Edit", id);
        for (int id : {1059, 1060}) k("Button", id);
        for (int id : {1163, 1157, 1178, 1158, 1177}) k("Static", id);
        BetonRegistreerSjabloon(SJABLOON_BORDES_MATERIALEN, std::move(c), 400, 560);
    }
    {
        std::vector<win32::DialogControl> c;
        c.push_back(QnSjabloonItem("ComboBox", 1069, CBS_DROPDOWNLIST, 20, 8, 360, 14));
        BetonRegistreerSjabloon(SJABLOON_PLAAT_GEOMETRIE, std::move(c), 400, 40);
    }
    {
        std::vector<win32::DialogControl> c;
        c.push_back(QnSjabloonItem("SysTabControl32", 1014, 0, 20, 8, 360, 20));
        BetonRegistreerSjabloon(SJABLOON_PLAAT_WAPENING, std::move(c), 400, 40);
    }
    BetonRegistreerSjabloon(SJABLOON_PLAAT_BELASTING, {}, 400, 20);
}

}  // namespace

// ---- pages of record doubles -------------------------------------------------------------------

CBetonRecordPagina::CBetonRecordPagina(UINT sjabloon, CWnd* ouder, const BetonRecordVeld* velden, int n)
    : CBetonPagina(sjabloon, ouder), m_velden(velden), m_n(std::min(n, 16)) {
    // The constructor takes at most 16 entries of the table; the longest one in use, the landing
    // geometry, has 14. The decimals only affect the display of a value, and entry i of the table
    // stays tied to m_edit[i] in all methods below.
    for (int i = 0; i < m_n; ++i) {
        m_edit[i] = 0.0;
        m_edit[i].SetDecimals(m_velden[i].decimalen);
    }
}

void CBetonRecordPagina::DoDataExchange(CDataExchange* dx) {
    for (int i = 0; i < m_n; ++i) DDX_QnDoubleEdit(dx, m_velden[i].control, m_edit[i]);
}

BOOL CBetonRecordPagina::OnInitDialog() {
    CBetonPagina::OnInitDialog();
    Laad();
    return TRUE;
}

// The container is tested before Record is called, because the Record methods take an address
// inside it. Without a container or record the fields keep their values. UpdateData(FALSE) then
// puts the loaded members on the screen.
void CBetonRecordPagina::Laad() {
    const uint8_t* r = m_pContainer ? Record() : nullptr;
    if (!r) return;
    for (int i = 0; i < m_n; ++i) m_edit[i] = Lees(r, m_velden[i].plaats);
    UpdateData(FALSE);
}

// Writes the members and not the controls, so UpdateData(TRUE) must have run first for typed
// values to be included. The record has to be the structure that the offsets belong to; bytes
// outside the listed doubles stay as they were.
void CBetonRecordPagina::Bewaar(uint8_t* record) {
    for (int i = 0; i < m_n; ++i) {
        const double v = m_edit[i].GetValue();
        std::memcpy(record + m_velden[i].plaats, &v, sizeof v);
    }
}

// A control id that is not in the table gives 0.0, which a caller cannot tell from a field that
// holds zero.
double CBetonRecordPagina::Waarde(int control) {
    for (int i = 0; i < m_n; ++i)
        if (m_velden[i].control == control) return m_edit[i].GetValue();
    return 0.0;
}

CBetonGeometrieBalkonplaat::CBetonGeometrieBalkonplaat(CWnd* ouder)
    : CBetonRecordPagina(SJABLOON_BALKON_GEOMETRIE, ouder, kBalkonGeometrie, 7) {}
// The geometry and the load page of the balcony both point at the start of the same record. Their
// offsets, 8 to 56 and 1512 to 1600, do not overlap, so saving one page leaves the fields of the
// other alone.
const uint8_t* CBetonGeometrieBalkonplaat::Record() const {
    return reinterpret_cast<const uint8_t*>(&m_pContainer->m_Balkon);
}

CBetonBelastingBalkonplaat::CBetonBelastingBalkonplaat(CWnd* ouder)
    : CBetonRecordPagina(SJABLOON_BALKON_BELASTING, ouder, kBalkonBelasting, 12) {}
// The base class goes first: the controls must exist before FactorTeksten can set their texts.
BOOL CBetonBelastingBalkonplaat::OnInitDialog() {
    CBetonRecordPagina::OnInitDialog();
    FactorTeksten(this);
    return TRUE;
}
const uint8_t* CBetonBelastingBalkonplaat::Record() const {
    return reinterpret_cast<const uint8_t*>(&m_pContainer->m_Balkon);
}

CBetonGeometrieBordes::CBetonGeometrieBordes(CWnd* ouder)
    : CBetonRecordPagina(SJABLOON_BORDES_GEOMETRIE, ouder, kBordesGeometrie, 14) {}
const uint8_t* CBetonGeometrieBordes::Record() const {
    return reinterpret_cast<const uint8_t*>(&m_pContainer->m_Bordes);
}
void CBetonGeometrieBordes::DoDataExchange(CDataExchange* dx) {
    CBetonRecordPagina::DoDataExchange(dx);
    for (int i = 0; i < 3; ++i) DDX_Check(dx, kBordesVinkje[i], m_nOptie[i]);
}
// The options are copied before the base class loads, since its UpdateData(FALSE) also sets the
// check boxes. Regel1126 reads those boxes back, so with the steps reversed it would overwrite the
// options from the record with the old marks.
void CBetonGeometrieBordes::Laad() {
    if (!m_pContainer) return;
    for (int i = 0; i < 3; ++i) m_nOptie[i] = m_pContainer->m_Bordes.GeometrieOptie[i] ? 1 : 0;
    CBetonRecordPagina::Laad();
    Regel1126();
}
// The first option opens or closes edits 2015 and 2017 here and passes on to the materials page,
// where it decides which bar texts are open and which count for the cover.
void CBetonGeometrieBordes::Regel1126() {
    UpdateData(TRUE);
    Aan(2015, m_nOptie[0] != 0);
    Aan(2017, m_nOptie[0] != 0);
    // While the geometry page is being built the materials page does not exist yet, hence the
    // tests. BetonPlaatPaginas_Bouw calls this method again once all landing pages are there.
    if (BetonPlaatPaginas* p = BetonPlaatPaginas_Van(m_pContainer); p && p->bordesMaterialen && p->bordesMaterialen->m_hWnd)
        p->bordesMaterialen->ZetType(m_nOptie[0]);
}
void CBetonGeometrieBordes::Opdracht(int id, int code) {
    if (id == 1126 && code == BN_CLICKED) Regel1126();
}

CBetonBelastingBordes::CBetonBelastingBordes(CWnd* ouder)
    : CBetonRecordPagina(SJABLOON_BORDES_BELASTING, ouder, kBordesBelasting, 10) {}
BOOL CBetonBelastingBordes::OnInitDialog() {
    CBetonRecordPagina::OnInitDialog();
    FactorTeksten(this);
    return TRUE;
}
const uint8_t* CBetonBelastingBordes::Record() const {
    return reinterpret_cast<const uint8_t*>(&m_pContainer->m_Bordes);
}

// ---- balcony side tab ------------------------------------------------------------------------------

CBetonBalkonplaatWapeningZijde::CBetonBalkonplaatWapeningZijde(CBetonWapeningBalkonplaat* eigenaar, CWnd* ouder)
    : CBetonPagina(SJABLOON_BALKON_ZIJDE, ouder), m_pEigenaar(eigenaar) {
    for (CQnDoubleEdit* e : {&m_1056, &m_1160, &m_1164, &m_1057, &m_1162, &m_1058}) {
        *e = 0.0;
        e->SetDecimals(0);
    }
    KRDLGDLL_MilieuData_InitXdetails(&m_milieu);
    // Class codes are the list position plus 1000, so 1001 is the second entry of the combo. It
    // holds until the owner's Laad puts in the class from the record.
    m_milieu.Milieu = 1001;
    // Sizes set in the structure before use. Laad of the owning page copies the complete block
    // from the record over m_dekking, these size fields included.
    m_dekking.Grootte = 584;
    m_dekking.GrootteKop = 132;
    for (auto& s : m_dekking.Staaf) s.Grootte = 148;
}

void CBetonBalkonplaatWapeningZijde::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1088, m_cbMilieu);
    DDX_QnDoubleEdit(dx, 1056, m_1056);
    DDX_QnDoubleEdit(dx, 1160, m_1160);
    DDX_QnDoubleEdit(dx, 1164, m_1164);
    DDX_QnDoubleEdit(dx, 1057, m_1057);
    DDX_QnDoubleEdit(dx, 1162, m_1162);
    DDX_QnDoubleEdit(dx, 1058, m_1058);
}

BOOL CBetonBalkonplaatWapeningZijde::OnInitDialog() {
    CBetonPagina::OnInitDialog();
    for (int id : {1060, 1162, 1058, 1164, 1056, 1163}) Toon(id, true);
    VulMilieuklasseCombo(&m_cbMilieu);
    Combo_SelecteerCode(&m_cbMilieu, m_milieu.Milieu);
    return TRUE;
}

// Computes the minimum cover of this face from the data of the owner (grade, strength, layer,
// bars) and the class of the face itself. The side number passed in is not used. The controls are
// read at the start because UpdateData(FALSE) at the end rewrites them, and typed values would
// otherwise be lost. Callers that change members must therefore show them before calling this.
void CBetonBalkonplaatWapeningZijde::BepaalMinDekking(int) {
    UpdateData(TRUE);
    if (!m_pContainer) return;
    CBetonWapeningBalkonplaat& e = *m_pEigenaar;
    if (KRLIB_GetNormBeton() > 1) {
        STR_MINIMUMDEKKING& m = m_dekking;
        std::memset(m.szKwaliteit, 0, sizeof m.szKwaliteit);
        // Clearing the field first leaves no remains of a longer, earlier grade behind the
        // terminator; the format cuts the name at 19 characters.
        std::snprintf(m.szKwaliteit, sizeof m.szKwaliteit, "%.19s", e.m_strKwaliteit.GetString());
        m.fck = e.m_dSterkte;
        m.ReferentiePeriode = m_pContainer->m_Balkon.Conversie[1];
        m.eLaagModus = e.m_nLaag;
        m.Milieu = m_milieu.Milieu;
        // Bar 1 is the distribution bar, bar 0 the thickest of the four bar texts. The same order
        // returns in the results: 1164 shows the cmin of bar 0 and 1057 that of bar 1.
        m.Staaf[1].Diameter = e.m_dDiameter;
        m.Staaf[0].Diameter = e.GrootsteStaafDiameter();
        // The bond value follows the bar diameter, so a bar of 16 gets 16, unless bEigenHechting
        // says that the record carries its own value.
        if (m.Staaf[0].bEigenHechting == 0) m.Staaf[0].c_hechting = m.Staaf[0].Diameter;
        if (m.Staaf[1].bEigenHechting == 0) m.Staaf[1].c_hechting = m.Staaf[1].Diameter;
        RekenDekking(&m);
        m_1164 = static_cast<double>(m.Staaf[0].cmin);
        m_1162 = static_cast<double>(m.eLaagModus);
        // The two numbers show which layer each bar lies in: main bars in layer 1 put the
        // distribution bars in layer 2, and for another layout the distribution bars get 1.
        m_1058 = m.eLaagModus == 1 ? 2.0 : 1.0;
        m_1057 = static_cast<double>(m.Staaf[1].cmin);
        PasDekkingAan();
    } else {
        // Without this calculation 999 goes into field 1057 and into cmin. The two cover fields
        // are left as they are, because PasDekkingAan is not called on this path.
        m_1057 = 999.0;
        m_dekking.cmin = 999.0;
    }
    UpdateData(FALSE);
}

// One of the two covers is entered and the other derived by adding the bar that lies outside. In
// layer 1 a cover 1056 of 25 with main bars of 12 gives 1160 = 37; in layer 2 a cover 1160 of 25
// with distribution bars of 8 gives 1056 = 33. The bar is chosen by m_nLaag and the branch by
// eLaagModus, so these must agree; BepaalMinDekking sets the one from the other. The result stays
// in the members until the caller runs UpdateData(FALSE).
void CBetonBalkonplaatWapeningZijde::PasDekkingAan() {
    const double d = m_pEigenaar->DiameterVoorDekking(m_pEigenaar->m_nLaag);
    if (m_dekking.eLaagModus == 1)
        m_1160 = m_1056.GetValue() + d;
    else
        m_1056 = m_1160.GetValue() + d;
}

// Just the cover that is entered is open for typing; the other one is derived by PasDekkingAan and
// would be overwritten.
void CBetonBalkonplaatWapeningZijde::ZetDekkingVelden() {
    Aan(1056, m_pEigenaar->m_nLaag == 1);
    Aan(1160, m_pEigenaar->m_nLaag != 1);
}

// Keeps the class and the entered cover of this face for when its tab is filled again. List
// position 3 becomes class 1003, and without a selection the class stays. Which cover is the
// entered one follows from the layer shown in 1162, not from the owner's m_nLaag.
void CBetonBalkonplaatWapeningZijde::BewaarKlasse() {
    UpdateData(TRUE);
    const LRESULT i = m_cbMilieu.m_hWnd ? m_cbMilieu.SendMessage(CB_GETCURSEL) : -1;
    if (i >= 0) m_milieu.Milieu = static_cast<int32_t>(i) + 1000;
    m_dekking.Milieu = m_milieu.Milieu;
    m_dActieveDekking = m_1162.GetValue() == 1.0 ? m_1056.GetValue() : m_1160.GetValue();
}

void CBetonBalkonplaatWapeningZijde::HerstelKlasse(int zijde) {
    Combo_SelecteerCode(&m_cbMilieu, m_milieu.Milieu);
    if (m_1162.GetValue() == 1.0)
        m_1056 = m_dActieveDekking;
    else
        m_1160 = m_dActieveDekking;
    // The restored cover must be on the screen before BepaalMinDekking runs, since that method
    // starts by reading the controls into the members.
    UpdateData(FALSE);
    BepaalMinDekking(zijde);
    UpdateData(FALSE);
}

void CBetonBalkonplaatWapeningZijde::LaadZijde(int zijde) {
    if (!m_pContainer) return;
    // The flag is down while the fields are being filled by the program and goes up again at the
    // end, whatever it was before.
    m_pContainer->m_bPaginasKlaar = 0;
    Combo_SelecteerCode(&m_cbMilieu, m_milieu.Milieu);
    m_1162 = static_cast<double>(m_dekking.eLaagModus);
    m_1058 = m_dekking.eLaagModus == 1 ? 2.0 : 1.0;
    m_1164 = static_cast<double>(m_dekking.Staaf[0].cmin);
    m_1057 = static_cast<double>(m_dekking.Staaf[1].cmin);
    // Both covers start from the one stored value. BepaalMinDekking then recomputes the dependent
    // one; under a design code without that calculation they stay equal.
    m_1160 = m_dActieveDekking;
    m_1056 = m_dActieveDekking;
    UpdateData(FALSE);
    BepaalMinDekking(zijde);
    UpdateData(FALSE);
    m_pContainer->m_bPaginasKlaar = 1;
}

void CBetonBalkonplaatWapeningZijde::Opdracht(int id, int code) {
    if (id == 1088 && code == CBN_SELCHANGE) {
        const LRESULT i = m_cbMilieu.SendMessage(CB_GETCURSEL);
        // Results are marked out of date when the class really differs; choosing the same entry
        // again leaves them valid. The comparison has to come before BewaarKlasse, which
        // overwrites the old class.
        if (i >= 0 && static_cast<int32_t>(i) + 1000 != m_milieu.Milieu) KRCONDLL_SetUitvoerResultatenVerouderd(1);
        BewaarKlasse();
        BepaalMinDekking(m_nZijde);
    } else if (id == 1059 && code == BN_CLICKED) {
        // The dialog works on a copy of the class data, and this is taken over when it returns 1.
        // After any other result m_milieu is unchanged and nothing is recomputed.
        STR_MILIEUGEGEVENS kopie = m_milieu;
        if (ShowMilieuKlassenEx(&kopie, m_hWnd, AfxGetResourceHandle(), 1, &m_dekking) == 1) {
            m_milieu = kopie;
            Combo_SelecteerCode(&m_cbMilieu, m_milieu.Milieu);
            BewaarKlasse();
            BepaalMinDekking(m_nZijde);
            KRCONDLL_SetUitvoerResultatenVerouderd(1);
        }
    } else if (id == 1060 && code == BN_CLICKED) {
        ShowMinimumDekking(&m_dekking, m_nZijde, KrCon_PakketFamilie(), m_hWnd, AfxGetResourceHandle(),
                           KrCon_FindHelpId("NominaleDekking"));
        // The dialog gets the cover record itself, so the minimum values are shown anew from it
        // afterwards.
        m_1164 = static_cast<double>(m_dekking.Staaf[0].cmin);
        m_1057 = static_cast<double>(m_dekking.Staaf[1].cmin);
        UpdateData(FALSE);
    } else if (id == 1144 && code == EN_KILLFOCUS) {
        LaagVerlaten();
    } else if ((id == 1160 || id == 1056) && code == EN_KILLFOCUS) {
        // BewaarKlasse is called again at the end so that m_dActieveDekking matches the fields
        // after the dependent cover has been derived. LaagVerlaten and HerstelKlasse put that
        // stored value back into the field.
        BewaarKlasse();
        UpdateData(TRUE);
        PasDekkingAan();
        UpdateData(FALSE);
        BewaarKlasse();
    }
}

// The layer belongs to the owner and applies to both faces, hence the loop over the two. The
// active cover is put back and shown first, because BepaalMinDekking reads the controls again.
void CBetonBalkonplaatWapeningZijde::LaagVerlaten() {
    UpdateData(TRUE);
    ZetDekkingVelden();
    if (m_1162.GetValue() == 1.0)
        m_1056 = m_dActieveDekking;
    else
        m_1160 = m_dActieveDekking;
    UpdateData(FALSE);
    for (int z = 0; z < 2; ++z)
        if (m_pEigenaar->m_zijde[z]) m_pEigenaar->m_zijde[z]->BepaalMinDekking(z);
}

// ---- balcony materials -------------------------------------------------------------------------

const int CBetonWapeningBalkonplaat::kTekstId[4] = {1135, 1037, 11116, 1134};

// Creates the two side pages as objects only; their windows follow in OnInitDialog, once the tab
// control that holds them exists. The side number given here is the index in m_zijde and in the
// arrays of the record.
CBetonWapeningBalkonplaat::CBetonWapeningBalkonplaat(CWnd* ouder) : CBetonPagina(SJABLOON_BALKON_MATERIALEN, ouder) {
    m_korrel = 0.0;
    m_korrel.SetDecimals(1);
    m_1143 = 0.0;
    m_1143.SetDecimals(2);
    m_1145 = 25.0;
    for (int i = 0; i < 2; ++i) {
        m_zijde[i] = std::make_unique<CBetonBalkonplaatWapeningZijde>(this, &m_tabs);
        m_zijde[i]->m_nZijde = i;
    }
}

void CBetonWapeningBalkonplaat::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1130, m_cb1130);
    DDX_Control(dx, 1033, m_cbDiameter);
    DDX_Control(dx, 1003, m_cbStaal);
    DDX_Control(dx, 1484, m_cbKwaliteit);
    DDX_QnDoubleEdit(dx, 1053, m_korrel);
    DDX_QnDoubleEdit(dx, 1143, m_1143);
    DDX_QnDoubleEdit(dx, 1145, m_1145);
    // Position i links the control, m_tekst[i] and the list of record texts in Laad; all three
    // must keep the same order.
    for (int i = 0; i < 4; ++i) DDX_Text(dx, kTekstId[i], m_tekst[i]);
    DDX_Text(dx, 1144, m_nLaag);
    if (dx->m_bSaveAndValidate) {
        const LRESULT s = m_cbStaal.SendMessage(CB_GETCURSEL);
        // Steel numbers start at 1 and list positions at 0, so the first entry is steel 1. The
        // choice in 1130 is kept as the bare position. Without a selection both members keep their
        // value.
        if (s >= 0) m_nStaalSoort = static_cast<int>(s) + 1;
        const LRESULT z = m_cb1130.SendMessage(CB_GETCURSEL);
        if (z >= 0) m_n1130 = static_cast<int>(z);
    }
}

// Any index other than 0 or 1, such as -1 for no tab yet, gives the first face. As the constructor
// makes both faces, callers need no null test.
CBetonBalkonplaatWapeningZijde* CBetonWapeningBalkonplaat::Actief() const {
    return m_nHuidigeZijde >= 0 && m_nHuidigeZijde < 2 ? m_zijde[m_nHuidigeZijde].get() : m_zijde[0].get();
}

BOOL CBetonWapeningBalkonplaat::OnInitDialog() {
    // The tab control takes the place of the placeholder. GetWindowRect gives screen coordinates,
    // which have to be turned into coordinates of this page; the fixed rectangle serves when the
    // placeholder is absent. The placeholder is destroyed so that id 1129 is free for the tabs.
    RECT r{0, 0, 380, 180};
    if (HWND p = Item(1129)) {
        ::GetWindowRect(p, &r);
        ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&r.left));
        ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&r.right));
        ::DestroyWindow(p);
    }
    m_tabs.Create(this, r, 1129);
    CBetonPagina::OnInitDialog();
    for (int i = 0; i < 2; ++i) {
        // The faces need the container pointer before Laad: without it LaadZijde and
        // BepaalMinDekking return without showing anything.
        m_zijde[i]->m_pContainer = m_pContainer;
        m_zijde[i]->Create(SJABLOON_BALKON_ZIJDE, &m_tabs);
        m_tabs.AddTab(m_zijde[i].get(), BetonPaginaTekst(BPT_ZIJDE_BOVEN + static_cast<UINT>(i)));
    }
    m_nHuidigeZijde = 0;
    VulBetonstaalCombo(&m_cbStaal, 0);
    VulDiameterCombo(&m_cbDiameter, 1);
    VulBetonKwaliteitCombo(&m_cbKwaliteit);
    // The side of the transport reinforcement: top or bottom face.
    m_cb1130.SendMessage(CB_RESETCONTENT);
    for (int i = 0; i < 2; ++i)
        m_cb1130.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(BetonPaginaTekst(BPT_ZIJDE_BOVEN + static_cast<UINT>(i))));
    // Loading comes after the lists are filled, since a stored value can be selected only in a
    // list that has its entries.
    Laad();
    return TRUE;
}

void CBetonWapeningBalkonplaat::Laad() {
    if (!m_pContainer) return;
    const STR_BETON_BALKONPLAAT& r = m_pContainer->m_Balkon;
    for (int i = 0; i < 2; ++i) {
        CBetonBalkonplaatWapeningZijde& z = *m_zijde[i];
        std::memcpy(&z.m_dekking, &r.MinDekkingGegevens[i], sizeof z.m_dekking);
        // The class comes from the separate class data and replaces the one in the copied cover
        // block, so both start out equal.
        z.m_dekking.Milieu = r.MilieuGegevens[i].Milieu;
        z.m_milieu = r.MilieuGegevens[i];
        z.m_dActieveDekking = static_cast<double>(r.Dekking[i]);
    }
    m_dSterkte = r.BetonSterkte;
    m_strKwaliteit = Tekst(r.BetonKwaliteit, sizeof r.BetonKwaliteit);
    Combo_SelecteerTekst(&m_cbKwaliteit, m_strKwaliteit);
    m_1145 = static_cast<double>(r.SG_Beton);
    m_nStaalSoort = r.StaalSoort;
    Combo_SelecteerNummer(&m_cbStaal, m_nStaalSoort);
    m_dDiameter = r.DiameterVerdeelWapening;
    Combo_ToonDiameter(&m_cbDiameter, m_dDiameter, 0.0, 0.0);
    m_korrel = static_cast<double>(r.GrootsteKorrel);
    m_1143 = static_cast<double>(r.KruipFactor);
    m_nLaag = r.LaagHoofdwapening;
    const char* teksten[4] = {r.WapeningEindfase, r.WapeningBalustrade, r.WapeningGevel, r.WapeningTransport};
    for (int i = 0; i < 4; ++i) m_tekst[i] = Tekst(teksten[i], 20);
    m_n1130 = r.ZijdeTransportWapening;
    m_cb1130.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(m_n1130));
    // The page's controls are filled before the faces are loaded and before NieuweKwaliteit, which
    // reads them back with UpdateData(TRUE). Left out, the old contents of the controls would
    // replace the values just loaded.
    UpdateData(FALSE);
    // Both faces are loaded, also the one whose tab is hidden, because the layer, the bars and the
    // grain size act on both.
    for (int i = 0; i < 2; ++i) {
        m_zijde[i]->LaadZijde(i);
        m_zijde[i]->ZetDekkingVelden();
    }
    NieuweKwaliteit();
    m_zijde[0]->HerstelKlasse(0);
}

// Takes the thickest bar of the four texts; a text that is empty or does not read adds 0. It uses
// the members, so call UpdateData(TRUE) first when a text may have been edited. The order of the
// indices has no effect on the result.
double CBetonWapeningBalkonplaat::GrootsteStaafDiameter() const {
    double d = 0.0;
    for (int i : {0, 3, 1, 2}) d = std::max(d, TekstDiameter(m_tekst[i].GetString()));
    return d;
}

double CBetonWapeningBalkonplaat::DiameterVoorDekking(int soort) const {
    if (soort == 1) return GrootsteStaafDiameter();
    if (soort == 2) return m_dDiameter;
    return 0.0;
}

void CBetonWapeningBalkonplaat::NieuweKwaliteit() {
    UpdateData(TRUE);
    const CString t = ComboTekst(m_cbKwaliteit);
    // An empty combo keeps the last grade. The strength is looked up each time and becomes 0, with
    // a message, for an unknown grade.
    if (!t.IsEmpty()) m_strKwaliteit = t;
    m_dSterkte = BetonSterkteVanKwaliteit(m_hWnd, m_strKwaliteit);
    Actief()->BepaalMinDekking(m_nHuidigeZijde);
}

// Warns about a text that does not read and returns the focus to it, but leaves the text in place.
// The calculation goes on, with that text counting as diameter 0. Both faces follow, since the bar
// texts belong to the page and not to a face.
void CBetonWapeningBalkonplaat::StaafTekstVerlaten(int id) {
    UpdateData(TRUE);
    for (int i = 0; i < 4; ++i)
        if (kTekstId[i] == id && !TekstLeesbaar(m_tekst[i].GetString())) {
            char b[300];
            std::snprintf(b, sizeof b, BetonCollectieTekst("IDTXT_WAPENING_TAB", 1), m_tekst[i].GetString());
            MessageBoxA(m_hWnd, b, BetonPaginaTekst(BPP_WAARSCHUWING), MB_OK | MB_ICONEXCLAMATION);
            if (HWND h = Item(id)) ::SetFocus(h);
        }
    for (auto& z : m_zijde) {
        z->m_dekking.Staaf[0].Diameter = GrootsteStaafDiameter();
        z->BepaalMinDekking(z->m_nZijde);
        if (z->m_dekking.eLaagModus == 1) z->PasDekkingAan();
    }
}

void CBetonWapeningBalkonplaat::LaagGewijzigd() {
    UpdateData(TRUE);
    // The layout holds for both faces at once, the tab not shown as well (not only once the field
    // loses the focus): a cover typed next is switched on for either face.
    for (auto& zijde : m_zijde) {
        CBetonBalkonplaatWapeningZijde& z = *zijde;
        const int oud = z.m_dekking.eLaagModus;
        // A face that already has this layer is skipped, so a change notice without a new value
        // does not move its cover.
        if (oud == m_nLaag) continue;
        z.ZetDekkingVelden();
        // The value of the field the old layout used goes into the one the new layout uses.
        z.UpdateData(TRUE);
        // Going from layer 1 to 2 with 30 in 1056, the 30 moves to 1160; BepaalMinDekking then
        // makes 1056 equal to 30 plus the distribution bar, 38 for a bar of 8. A change between
        // two layers other than 1 copies nothing, as 1160 is the entered field in both.
        if (m_nLaag == 1)
            z.m_1056 = z.m_1160.GetValue();
        else if (oud == 1)
            z.m_1160 = z.m_1056.GetValue();
        z.UpdateData(FALSE);
        z.BepaalMinDekking(z.m_nZijde);
    }
}

void CBetonWapeningBalkonplaat::Opdracht(int id, int code) {
    if (id == 1003 && code == CBN_SELCHANGE) {
        const LRESULT s = m_cbStaal.SendMessage(CB_GETCURSEL);
        if (s >= 0) m_nStaalSoort = static_cast<int>(s) + 1;
    } else if (id == 1033 && (code == CBN_SELCHANGE || code == CBN_KILLFOCUS)) {
        const CString t = ComboTekst(m_cbDiameter);
        double d = 0.0;
        // Text that is not a number, or not above zero, leaves the last valid diameter in force.
        // Here the shown face alone is recomputed; the other one is when its tab opens, through
        // LaadZijde.
        if (BetonLeesGetal(t, &d) && d > 0.0) m_dDiameter = d;
        Actief()->BepaalMinDekking(m_nHuidigeZijde);
    } else if (id == 1130 && code == CBN_SELCHANGE) {
        const LRESULT z = m_cb1130.SendMessage(CB_GETCURSEL);
        if (z >= 0) m_n1130 = static_cast<int>(z);
    } else if (id == 1484 && code == CBN_SELCHANGE) {
        // The class and cover of the shown face are stored before the new grade starts a
        // calculation that rewrites its fields.
        Actief()->BewaarKlasse();
        NieuweKwaliteit();
    } else if (id == 1484 && code == CBN_KILLFOCUS) {
        NieuweKwaliteit();
    } else if (id == 1144 && code == EN_CHANGE) {
        LaagGewijzigd();
    } else if (id == 1144 && code == EN_KILLFOCUS) {
        // The side tab holds no 1144 of its own: the page hands it the focus loss of its field.
        Actief()->LaagVerlaten();
    } else if (code == EN_KILLFOCUS && (id == 1135 || id == 1037 || id == 11116 || id == 1134)) {
        StaafTekstVerlaten(id);
    } else if (id == 1053 && code == EN_KILLFOCUS) {
        UpdateData(TRUE);
        // The aggregate size enters c_min,b (Table 4.2: 5 mm more above 32 mm): both faces recompute.
        for (auto& z : m_zijde) {
            // The grain size has to be put into the cover record here, because BepaalMinDekking of
            // a face does not fill dg itself.
            z->m_dekking.dg = m_korrel.GetValue();
            z->BepaalMinDekking(z->m_nZijde);
        }
    }
}

BOOL CBetonWapeningBalkonplaat::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == BCGM_ON_CHANGING_ACTIVE_TAB) {
        const int nieuw = static_cast<int>(wParam);
        if (nieuw != m_nHuidigeZijde && nieuw >= 0 && nieuw < 2) {
            // The page's own fields first: the refill below would put back their old values.
            UpdateData(TRUE);
            // This message arrives before the tab changes, so the controls of the face being left
            // can still be read. Its data are stored first, then the index moves and the new face
            // is filled. The answer 0 lets the change go ahead.
            if (m_nHuidigeZijde != -1) m_zijde[m_nHuidigeZijde]->BewaarKlasse();
            m_nHuidigeZijde = nieuw;
            m_zijde[nieuw]->LaadZijde(nieuw);
            UpdateData(FALSE);
        }
        if (result) *result = 0;
        return TRUE;
    }
    return CBetonPagina::OnWndMsg(msg, wParam, lParam, result);
}

// ---- landing materials -------------------------------------------------------------------------

const int CBetonWapeningBordes::kTekstId[8] = {1039, 1040, 1135, 1042, 1136, 1134, 1041, 1137};

CBetonWapeningBordes::CBetonWapeningBordes(CWnd* ouder) : CBetonPagina(SJABLOON_BORDES_MATERIALEN, ouder) {
    m_korrel = 0.0;
    m_korrel.SetDecimals(1);
    m_1143 = 0.0;
    m_1143.SetDecimals(2);
    m_1145 = 25.0;
    for (CQnDoubleEdit* e : {&m_1058, &m_1057, &m_1160, &m_1162, &m_1164, &m_1056}) {
        *e = 0.0;
        e->SetDecimals(0);
    }
    KRDLGDLL_MilieuData_InitXdetails(&m_milieu);
    m_milieu.Milieu = 1001;
}

void CBetonWapeningBordes::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1033, m_cbDiameter);
    DDX_Control(dx, 1003, m_cbStaal);
    DDX_Control(dx, 1088, m_cbMilieu);
    DDX_Control(dx, 1484, m_cbKwaliteit);
    DDX_QnDoubleEdit(dx, 1053, m_korrel);
    DDX_QnDoubleEdit(dx, 1143, m_1143);
    DDX_QnDoubleEdit(dx, 1145, m_1145);
    DDX_QnDoubleEdit(dx, 1058, m_1058);
    DDX_QnDoubleEdit(dx, 1057, m_1057);
    DDX_QnDoubleEdit(dx, 1160, m_1160);
    DDX_QnDoubleEdit(dx, 1162, m_1162);
    DDX_QnDoubleEdit(dx, 1164, m_1164);
    DDX_QnDoubleEdit(dx, 1056, m_1056);
    for (int i = 0; i < 8; ++i) DDX_Text(dx, kTekstId[i], m_tekst[i]);
    DDX_Text(dx, 1144, m_nLaag);
    if (dx->m_bSaveAndValidate) {
        const LRESULT s = m_cbStaal.SendMessage(CB_GETCURSEL);
        if (s >= 0) m_nStaalSoort = static_cast<int>(s) + 1;
    }
}

BOOL CBetonWapeningBordes::OnInitDialog() {
    CBetonPagina::OnInitDialog();
    for (int id : {1171, 1165, 1163, 1157, 1178, 1158, 1177, 1162, 1164, 1056, 1058, 1060}) Toon(id, true);
    VulBetonstaalCombo(&m_cbStaal, 0);
    VulDiameterCombo(&m_cbDiameter, 1);
    VulBetonKwaliteitCombo(&m_cbKwaliteit);
    Laad();
    return TRUE;
}

// Loads the record in an order that matters: the lists exist already, the members are set, then
// UpdateData(FALSE) shows them, and only then may NieuweKwaliteit read the controls and compute.
void CBetonWapeningBordes::Laad() {
    if (!m_pContainer) return;
    const STR_BETON_BORDESPLAAT& r = m_pContainer->m_Bordes;
    std::memcpy(&m_dekking, &r.MinDekkingGegevens, sizeof m_dekking);
    m_dekking.Milieu = r.MilieuGegevens.Milieu;
    m_dSterkte = r.BetonSterkte;
    m_strKwaliteit = Tekst(r.BetonKwaliteit, sizeof r.BetonKwaliteit);
    Combo_SelecteerTekst(&m_cbKwaliteit, m_strKwaliteit);
    m_1145 = static_cast<double>(r.SG_Beton);
    m_nStaalSoort = r.StaalSoort;
    Combo_SelecteerNummer(&m_cbStaal, m_nStaalSoort);
    m_dDiameter = r.DiameterVerdeelWapening;
    Combo_ToonDiameter(&m_cbDiameter, m_dDiameter, 0.0, 0.0);
    m_nLaag = r.LaagHoofdwapening;
    // The record holds one cover, which goes into the field that is entered for this layer.
    // AfhankelijkeDekking works out the other one from it.
    if (m_nLaag == 1)
        m_1056 = static_cast<double>(r.Dekking);
    else
        m_1160 = static_cast<double>(r.Dekking);
    m_milieu = r.MilieuGegevens;
    m_korrel = static_cast<double>(r.GrootsteKorrel);
    m_1143 = static_cast<double>(r.KruipFactor);
    const char* teksten[8] = {r.WapeningBoomBoven, r.WapeningBoomOnder, r.WapeningEindfase, r.WapeningNeus,
                              r.WapeningStrook,    r.WapeningTransport, r.WapeningTrapEindfase, r.WapeningTrapTransport};
    for (int i = 0; i < 8; ++i) m_tekst[i] = Tekst(teksten[i], 20);
    Aan(1056, m_nLaag == 1);
    Aan(1160, m_nLaag != 1);
    UpdateData(FALSE);
    NieuweKwaliteit();
    // The class list may be filled after the first calculation, because MinimaleDekking takes the
    // class from m_milieu and not from the combo.
    VulMilieuklasseCombo(&m_cbMilieu);
    Combo_SelecteerCode(&m_cbMilieu, m_milieu.Milieu);
    // Comes last because the type decides which bar texts count: ZetType stores it and computes
    // the cover once more.
    ZetType(r.GeometrieOptie[0] == 1 ? 1 : 0);
}

// With the option on, the texts 1039 and 1040 are open and 1137 is closed; with it off, the
// reverse. The cover is recomputed at once since the thickest bar can change with the type.
void CBetonWapeningBordes::ZetType(int vlag) {
    m_nType = vlag;
    Aan(1039, vlag != 0);
    Aan(1040, vlag != 0);
    Aan(1137, vlag == 0);
    MinimaleDekking();
}

double CBetonWapeningBordes::GrootsteStaafDiameter() {
    double d = 0.0;
    for (int i : {2, 5, 3, 4, 6, 7}) d = std::max(d, TekstDiameter(m_tekst[i].GetString()));
    // The first two texts count for type 1 alone. With 16 in one of them and 12 as the largest
    // elsewhere, type 1 gives 16 and type 0 gives 12.
    if (m_nType == 1)
        for (int i : {0, 1}) d = std::max(d, TekstDiameter(m_tekst[i].GetString()));
    return d;
}

void CBetonWapeningBordes::NieuweKwaliteit() {
    UpdateData(TRUE);
    const CString t = ComboTekst(m_cbKwaliteit);
    if (!t.IsEmpty()) m_strKwaliteit = t;
    m_dSterkte = BetonSterkteVanKwaliteit(m_hWnd, m_strKwaliteit);
    MinimaleDekking();
}

// Fills the cover record from the page, computes it and shows the result. It reads the controls
// first, so a caller that has changed members must show them with UpdateData(FALSE) beforehand. In
// contrast to the balcony faces, the grain size is taken along here on every call.
void CBetonWapeningBordes::MinimaleDekking() {
    UpdateData(TRUE);
    if (!m_pContainer) return;
    // These design codes have no calculation here: 1057 shows 999 and the covers are not touched.
    if (KRLIB_GetNormBeton() <= 1) {
        m_1057 = 999.0;
        UpdateData(FALSE);
        return;
    }
    STR_MINIMUMDEKKING& m = m_dekking;
    m.fck = m_dSterkte;
    m.Milieu = m_milieu.Milieu;
    m.dg = m_korrel.GetValue();
    m.ReferentiePeriode = m_pContainer->m_Bordes.Conversie[1];
    m.eLaagModus = m_nLaag;
    std::memset(m.szKwaliteit, 0, sizeof m.szKwaliteit);
    std::snprintf(m.szKwaliteit, sizeof m.szKwaliteit, "%.19s", m_strKwaliteit.GetString());
    m.Staaf[0].Diameter = GrootsteStaafDiameter();
    if (m.Staaf[0].bEigenHechting == 0) m.Staaf[0].c_hechting = m.Staaf[0].Diameter;
    m.Staaf[1].Diameter = m_dDiameter;
    if (m.Staaf[1].bEigenHechting == 0) m.Staaf[1].c_hechting = m.Staaf[1].Diameter;
    RekenDekking(&m);
    m_1164 = static_cast<double>(m.Staaf[0].cmin);
    m_1162 = static_cast<double>(m_nLaag);
    m_1058 = m_nLaag == 1 ? 2.0 : 1.0;
    m_1057 = static_cast<double>(m.Staaf[1].cmin);
    AfhankelijkeDekking();
    UpdateData(FALSE);
}

// In layer 1 a cover of 30 in 1056 and a thickest bar of 16 give 1160 = 46. In layer 2 a cover of
// 30 in 1160 and distribution bars of 10 give 1056 = 40. Other layers add nothing, so both covers
// are equal. The caller shows the result.
void CBetonWapeningBordes::AfhankelijkeDekking() {
    if (m_nLaag == 1)
        m_1160 = m_1056.GetValue() + GrootsteStaafDiameter();
    else
        m_1056 = m_1160.GetValue() + (m_nLaag == 2 ? m_dDiameter : 0.0);
}

void CBetonWapeningBordes::Opdracht(int id, int code) {
    if (id == 1484 && code == CBN_SELCHANGE) {
        NieuweKwaliteit();
    } else if (id == 1484 && code == CBN_KILLFOCUS) {
        NieuweKwaliteit();
    } else if (id == 1088 && code == CBN_SELCHANGE) {
        const LRESULT i = m_cbMilieu.SendMessage(CB_GETCURSEL);
        if (i >= 0) {
            const int32_t code1 = static_cast<int32_t>(i) + 1000;
            // The old class in the cover record must be compared before the next line replaces it
            // in both structures.
            if (code1 != m_dekking.Milieu) KRCONDLL_SetUitvoerResultatenVerouderd(1);
            m_milieu.Milieu = m_dekking.Milieu = code1;
        }
        MinimaleDekking();
    } else if (id == 1059 && code == BN_CLICKED) {
        STR_MILIEUGEGEVENS kopie = m_milieu;
        if (ShowMilieuKlassenEx(&kopie, m_hWnd, AfxGetResourceHandle(), 1, &m_dekking) == 1) {
            m_milieu = kopie;
            Combo_SelecteerCode(&m_cbMilieu, m_milieu.Milieu);
            m_dekking.Milieu = m_milieu.Milieu;
            MinimaleDekking();
            KRCONDLL_SetUitvoerResultatenVerouderd(1);
        }
    } else if (id == 1060 && code == BN_CLICKED) {
        // The landing has one cover record and no faces, so -1 stands where the balcony passes its
        // side 0 or 1.
        ShowMinimumDekking(&m_dekking, -1, KrCon_PakketFamilie(), m_hWnd, AfxGetResourceHandle(),
                           KrCon_FindHelpId("NominaleDekking"));
        m_1164 = static_cast<double>(m_dekking.Staaf[0].cmin);
        m_1057 = static_cast<double>(m_dekking.Staaf[1].cmin);
        UpdateData(FALSE);
    } else if (id == 1003 && code == CBN_SELCHANGE) {
        const LRESULT s = m_cbStaal.SendMessage(CB_GETCURSEL);
        if (s >= 0) m_nStaalSoort = static_cast<int>(s) + 1;
    } else if (id == 1033 && (code == CBN_SELCHANGE || code == CBN_KILLFOCUS)) {
        double d = 0.0;
        if (BetonLeesGetal(ComboTekst(m_cbDiameter), &d) && d > 0.0) m_dDiameter = d;
        MinimaleDekking();
    } else if (id == 1053 && code == EN_KILLFOCUS) {
        UpdateData(TRUE);
        // The aggregate size enters c_min,b (Table 4.2: 5 mm more above 32 mm): recompute the cover.
        m_dekking.dg = m_korrel.GetValue();
        MinimaleDekking();
    } else if (code == EN_KILLFOCUS && std::find(std::begin(kTekstId), std::end(kTekstId), id) != std::end(kTekstId)) {
        UpdateData(TRUE);
        // The search in the condition has already found the id, so this index is valid for
        // m_tekst.
        const int i = static_cast<int>(std::find(std::begin(kTekstId), std::end(kTekstId), id) - std::begin(kTekstId));
        if (!TekstLeesbaar(m_tekst[i].GetString())) {
            char b[300];
            std::snprintf(b, sizeof b, BetonCollectieTekst("IDTXT_WAPENING_TAB", 1), m_tekst[i].GetString());
            MessageBoxA(m_hWnd, b, BetonPaginaTekst(BPP_WAARSCHUWING), MB_OK | MB_ICONEXCLAMATION);
            if (HWND h = Item(id)) ::SetFocus(h);
        }
        m_dekking.Staaf[0].Diameter = GrootsteStaafDiameter();
        MinimaleDekking();
    } else if (id == 1144 && code == EN_CHANGE) {
        // The old layer has to be kept before UpdateData(TRUE) overwrites m_nLaag; it tells below
        // which cover field was in use.
        const int oud = m_nLaag;
        UpdateData(TRUE);
        // EN_CHANGE also comes when the program itself sets the text. Nothing has changed then,
        // and returning here prevents a needless calculation and a cover moved twice.
        if (m_nLaag == m_dekking.eLaagModus || m_nLaag == oud) return;
        Aan(1056, m_nLaag == 1);
        Aan(1160, m_nLaag != 1);
        if (m_nLaag == 1)
            m_1056 = m_1160.GetValue();
        else if (oud == 1)
            m_1160 = m_1056.GetValue();
        // The moved cover must be on the screen before MinimaleDekking, which reads the controls
        // again and would otherwise bring back the old value.
        UpdateData(FALSE);
        MinimaleDekking();
    } else if ((id == 1160 || id == 1056) && code == EN_KILLFOCUS) {
        UpdateData(TRUE);
        AfhankelijkeDekking();
        UpdateData(FALSE);
    }
}

// ---- plates --------------------------------------------------------------------------------------

BOOL CBetonGeometriePlaat::OnInitDialog() {
    CBetonPagina::OnInitDialog();
    HWND lijst = Item(1069);
    ::SendMessageA(lijst, CB_RESETCONTENT, 0, 0);
    // Adds 26 consecutive texts. Each entry carries its case number as item data, set at the
    // position the list returned, so the number does not depend on where the entry ended up.
    for (int i = 0; i < 26; ++i) {
        const LRESULT k = ::SendMessageA(lijst, CB_ADDSTRING, 0,
                                         reinterpret_cast<LPARAM>(BetonPaginaTekst(BPP_STEUN_EERSTE + static_cast<UINT>(i))));
        ::SendMessageA(lijst, CB_SETITEMDATA, static_cast<WPARAM>(k), i);  // the image of the case
    }
    // The title goes to the parent window, the container's dialog, and not to this page.
    if (HWND ouder = ::GetParent(m_hWnd)) ::SetWindowTextA(ouder, BetonPaginaTekst(BPP_PLATEN_TITEL));
    return TRUE;
}

BOOL CBetonWapeningPlaat::OnInitDialog() {
    CBetonPagina::OnInitDialog();
    HWND tabs = Item(1014);
    for (int i = 0; i < 2; ++i) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        // TCITEMA wants a pointer that is not const, though inserting an item only reads the text.
        item.pszText = const_cast<char*>(BetonPaginaTekst(BPT_ZIJDE_BOVEN + static_cast<UINT>(i)));
        ::SendMessageA(tabs, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    return TRUE;
}

// ---- the pages of the container ------------------------------------------------------------------

namespace {

// Held by a plain pointer: the pages are released when the next container builds its pages, never
// at the end of the process, when the window system has gone.
BetonPlaatPaginas*& Houder() {
    static BetonPlaatPaginas* h = nullptr;
    return h;
}

template <class P>
void Weg(std::unique_ptr<P>& p) {
    // The window may have gone together with its parent, so the handle is tested before it is
    // destroyed. The window goes before the object, which still has to handle its closing
    // messages.
    if (p && p->m_hWnd && ::IsWindow(p->m_hWnd)) p->DestroyWindow();
    p.reset();
}

void Leeg(BetonPlaatPaginas& p) {
    // Destroying the materials page also takes down its tab control and the side pages in it,
    // since Windows destroys child windows along with their parent.
    Weg(p.balkonBelasting), Weg(p.balkonMaterialen), Weg(p.balkonGeometrie);
    Weg(p.bordesBelasting), Weg(p.bordesMaterialen), Weg(p.bordesGeometrie);
    Weg(p.plaatBelasting), Weg(p.plaatWapening), Weg(p.plaatGeometrie);
}

template <class P>
void Pagina(RUzConBetonDlg* c, std::unique_ptr<P>& p, int& y, bool container = true) {
    // Creates one page below the previous ones: y is its top on entry and its bottom on return.
    // The container pointer is set before Maak, because the page already loads its record while
    // its dialog starts and would find nothing to load without it.
    p = std::make_unique<P>(c);
    // The plate pages get no container pointer.
    if (container) p->m_pContainer = c;
    p->Maak(c);
    RECT r{};
    ::GetWindowRect(p->m_hWnd, &r);
    const int h = r.bottom - r.top;
    p->MoveWindow(0, y, r.right - r.left, h);
    y += h;
}

template <class F>
void Elke(BetonPlaatPaginas& p, F f) {
    // Covers all nine pages but calls f just for those that were built and whose window still
    // exists, so a caller need not know the module. The side tabs of the balcony are not in this
    // list.
    for (CBetonPagina* q : {static_cast<CBetonPagina*>(p.balkonGeometrie.get()), static_cast<CBetonPagina*>(p.balkonMaterialen.get()),
                            static_cast<CBetonPagina*>(p.balkonBelasting.get()), static_cast<CBetonPagina*>(p.bordesGeometrie.get()),
                            static_cast<CBetonPagina*>(p.bordesMaterialen.get()), static_cast<CBetonPagina*>(p.bordesBelasting.get()),
                            static_cast<CBetonPagina*>(p.plaatGeometrie.get()), static_cast<CBetonPagina*>(p.plaatWapening.get()),
                            static_cast<CBetonPagina*>(p.plaatBelasting.get())})
        if (q && ::IsWindow(q->m_hWnd)) f(q);
}

}  // namespace

void BetonPlaatPaginas_Bouw(RUzConBetonDlg* c, int& y) {
    auto& h = Houder();
    // The pages of the previous container are removed first, even when the new module has no pages
    // here; in that case y is unchanged and the holder stays empty.
    if (h) Leeg(*h);
    delete h;
    h = nullptr;
    if (!c || (c->m_nModule != BETON_PLATEN && c->m_nModule != BETON_BORDES && c->m_nModule != BETON_BALKON)) return;
    RegistreerSjablonen();
    h = new BetonPlaatPaginas();
    // The container must be recorded before the first page is made: the landing geometry looks the
    // set up through BetonPlaatPaginas_Van while it is loading.
    h->container = c;
    BetonPlaatPaginas& p = *h;
    if (c->m_nModule == BETON_BALKON) {
        Pagina(c, p.balkonGeometrie, y);
        Pagina(c, p.balkonMaterialen, y);
        Pagina(c, p.balkonBelasting, y);
    } else if (c->m_nModule == BETON_BORDES) {
        Pagina(c, p.bordesGeometrie, y);
        Pagina(c, p.bordesMaterialen, y);
        Pagina(c, p.bordesBelasting, y);
        // The first call, during loading, found no materials page. Now that it exists, it receives
        // the type from the check box.
        p.bordesGeometrie->Regel1126();
    } else {
        Pagina(c, p.plaatGeometrie, y, false);
        Pagina(c, p.plaatWapening, y, false);
        // Unlike the two pages before it, this one does get the container pointer, through the
        // default argument.
        Pagina(c, p.plaatBelasting, y);
    }
}

// Gives null when the held pages belong to another container, so a dialog cannot reach pages that
// are not its own.
BetonPlaatPaginas* BetonPlaatPaginas_Van(RUzConBetonDlg* c) {
    BetonPlaatPaginas* h = Houder();
    return h && c && h->container == c ? h : nullptr;
}

void BetonPlaatPaginas_Laad(RUzConBetonDlg* c) {
    if (BetonPlaatPaginas* p = BetonPlaatPaginas_Van(c)) Elke(*p, [](CBetonPagina* q) { q->Laad(); });
}

// Brings what was typed into the members of the pages; it does not write the record. Without pages
// for this container it returns true.
bool BetonPlaatPaginas_Vastleggen(RUzConBetonDlg* c) {
    bool ok = true;
    if (BetonPlaatPaginas* p = BetonPlaatPaginas_Van(c)) {
        // UpdateData stands before "&& ok" on purpose: the other way round, one page that fails
        // would stop the pages after it from being read.
        Elke(*p, [&](CBetonPagina* q) { ok = q->UpdateData(TRUE) && ok; });
        // The balcony faces are separate pages inside the tabs that the loop above does not reach,
        // so their class and cover are stored here.
        if (p->balkonMaterialen && p->balkonMaterialen->m_hWnd)
            for (auto& z : p->balkonMaterialen->m_zijde)
                if (z && z->m_hWnd) z->BewaarKlasse();
    }
    return ok;
}
