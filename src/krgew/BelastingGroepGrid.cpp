/*
 * Shows the loads of one load group as grid rows and passes a changed picture on to the current
 * dialog. SetBelastingGroep keeps only the names of the collection and the group; FillBelastingen
 * looks both up again and takes its rows from the tree items under the group, so it must come
 * after SetBelastingGroep and after OnInitialUpdate, which makes the heading rows and the picture
 * list. An edit ends in OnEndEditing, which hands the new picture number to the dialog and does
 * not change the load itself.
 */
#include "BelastingGroepGrid.h"

#include <cstdlib>

#include "BelBiebApp.h"
#include "BelBiebDialogen.h"
#include "DlgGew.h"

namespace {
constexpr UINT kPlaatjes = 18131, kPlaatjesBitmap = 18163, kCursor = 18129;

// The library dialog goes first; any other current dialog, or none, fails the cast and falls
// through to g_pDlgGew. With neither there is no tree, and FillBelastingen then shows no loads.
CTreeBelastingBieb* GroepBoom() {
    if (auto* d = dynamic_cast<CDialogBelastingBieb*>(BelHuidigeDialoog())) return &d->m_boom;
    return g_pDlgGew ? &g_pDlgGew->m_tree : nullptr;
}
}  // namespace

CBitmapComboBox::~CBitmapComboBox() {
    if (m_hImages) ImageList_Destroy(m_hImages);
}

void CBitmapComboBox::LaadAfbeeldingen(UINT bitmap, int width) {
    // A second call would add every item again, so a loaded list is left alone.
    if (m_hImages) return;
    LPCSTR naam = MAKEINTRESOURCE(bitmap);
    m_hImages = ImageList_LoadImageA(AfxFindResourceHandle(naam, RT_BITMAP), naam, width, 2, RGB(255, 255, 255),
                                     IMAGE_BITMAP, 0);
    if (!m_hImages) return;
    int cx = 0, cy = 0;
    ImageList_GetIconSize(m_hImages, &cx, &cy);
    m_size = SIZE{width, cy};
    // DrawItem uses the item value and not the text, so one filler text serves every item.
    for (int i = 0; i < ImageList_GetImageCount(m_hImages); ++i) SetItemData(AddString("TEST"), static_cast<ULONG_PTR>(i));
}

void CBitmapComboBox::MeasureItem(MEASUREITEMSTRUCT* item) {
    if (!item) return;
    item->itemWidth = static_cast<UINT>(m_size.cx + 2);
    item->itemHeight = static_cast<UINT>(m_size.cy + 2);
}

void CBitmapComboBox::DrawItem(DRAWITEMSTRUCT* item) {
    if (!item || GetCount() == 0) return;
    const RECT& r = item->rcItem;
    // Only a change of selection or focus draws the frame; losing the selection draws it in the
    // window colour, which wipes it out. Rectangle also fills its inside, so the image has to be
    // drawn after it.
    if (!(item->itemAction & ODA_DRAWENTIRE) && (item->itemAction & (ODA_SELECT | ODA_FOCUS))) {
        const bool gekozen = (item->itemState & ODS_SELECTED) != 0;
        HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(gekozen ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        HGDIOBJ oud = SelectObject(item->hDC, pen);
        Rectangle(item->hDC, r.left, r.top, r.left + m_size.cx + 2, r.top + m_size.cy + 2);
        SelectObject(item->hDC, oud);
        DeleteObject(pen);
    }
    ImageList_Draw(m_hImages, static_cast<int>(item->itemData), item->hDC, r.left, r.top, ILD_NORMAL);
}

CGridBelastingGroep::CGridBelastingGroep() { EnableContextMenu(false); }

void CGridBelastingGroep::OnInitialUpdate() {
    // The kit's own set-up; the grid base's is not run.
    CGXGridWnd::OnInitialUpdate();
    CString face;
    int size = 10;
    QnGridTableFont(face, size);
    StandardStyle().SetFaceName(face).SetFontSize(size).SetWrapText(false);
    GetParam()->enableUndo = false;
    GetParam()->allowRowResize = GetParam()->allowColResize = false;
    GetParam()->numberedRowHeaders = false;
    m_pPictures = new CBitmapComboBox(this, kPlaatjes);
    // The window must exist before LaadAfbeeldingen adds items to it. The number it is registered
    // under is the one the picture column names in SetControl.
    m_pPictures->Create(WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED);
    RegisterControl(kPlaatjes, m_pPictures);
    m_pPictures->LaadAfbeeldingen(kPlaatjesBitmap, 16);
    m_nFirstDataRow = 2;
    SetFrozenRows(1, 1);
    CGXGridWnd::SetRowCount(1);
    SetColCount(4);
    const int h = GetRowHeight(0) * 2;
    SetRowHeight(1, 1, h);
    SetRowHeight(0, 0, h);
    HideCols(0, 0);
    SetCoveredCellsRowCol(0, 1, 0, 4);
    SetStyleRange(CGXRange(0, 1, 0, 1), CGXStyle().SetFontSize(10));
    SetStyleRange(CGXRange(1, 1, 1, 4), CGXStyle().SetFontBold(false));
    ColStyle(m_nCodeCol).SetEnabled(false);
    ColStyle(m_nPictureCol).SetControl(kPlaatjes);
    ColStyle(m_nNameCol).SetEnabled(false);
    ColStyle(m_nTotalCol).SetFormat(GX_FMT_FIXED).SetPlaces(2).SetEnabled(false);
    for (ROWCOL c = 1; c <= 4; ++c) SetValueRange(CGXRange(1, c, 1, c), KrgewTekst(35 + static_cast<int>(c)));
    GetParam()->enableUndo = true;
}

void CGridBelastingGroep::SetBelastingGroep(CProjectBelastingen& collection, CBelastingGroep& group) {
    m_strCollection = collection.GetNaam();
    m_strGroup = group.GetNaam();
}

void CGridBelastingGroep::FillBelastingen(HBELITEM item) {
    // Looked up by name at each fill, so no reference to a collection or group is held between
    // calls.
    CProjectBelastingen& c = BelBiebApp().KiesEigenaar(m_strCollection);
    CBelastingGroep& g = c.FindOrAddGroup(m_strGroup);
    const int n = g.GetAantal();
    m_hGroupItem = item;
    LockUpdate(true);
    if (GetRowCount() >= m_nFirstDataRow) CGXGridWnd::RemoveRows(m_nFirstDataRow, GetRowCount());
    // Cleared because the library layout sets no entry for column 1; one from an earlier project
    // fill would stay.
    for (auto& e : m_ColWidths) e = structColWidth{0, 0, 0};
    const bool project = c.IsProject();
    if (project) {
        HideCols(1, 1, false);
        SetColWidthTable(1, 1, 20, 15, 0);
        SetColWidthTable(2, 2, 20, 15, 0);
        SetColWidthTable(3, 3, 60, 30, 0);
        SetColWidthTable(4, 4, 40, 15, 0);
    } else {
        HideCols(1, 1, true);
        SetColWidthTable(2, 2, 20, 15, 0);
        SetColWidthTable(3, 3, 60, 30, 0);
        SetColWidthTable(4, 4, 40, 15, 0);
    }
    const double w = ClientWidth();
    auto zet = [&](ROWCOL k, double f) { SetColWidth(k, k, static_cast<int>(w * f)); };
    // The shares add up to 1 in both layouts: without the code column its 0.15 goes to the name,
    // 0.5 becoming 0.65.
    if (project) zet(1, 0.15), zet(2, 0.15), zet(3, 0.5), zet(4, 0.2);
    else zet(2, 0.15), zet(3, 0.65), zet(4, 0.2);
    // The count leaves out row 0 but includes the heading row: 3 loads give 4, with the loads in
    // rows 2 to 4.
    CGXGridWnd::SetRowCount(static_cast<ROWCOL>(n) + 1);
    SetValueRange(CGXRange(0, 1, 0, 1), g.GetNaam());
    CTreeBelastingBieb* boom = GroepBoom();
    ROWCOL r = m_nFirstDataRow;
    for (HBELITEM k = boom && item ? boom->GetChildItem(item) : nullptr; k && r <= GetRowCount();
         k = boom->GetNextSiblingItem(k), ++r) {
        int li = boom->GetNodeIndex(k);
        // An element that does not name a load of the group is found by the item's text.
        if (li < 0 || li >= n || g.GetLast(li).GetOmschrijving() != boom->GetItemText(k))
            li = g.Find(boom->GetItemText(k));
        // The row of an item without a load stays empty, as r moves on all the same.
        if (li < 0) continue;
        CBelasting& b = g.GetLast(li);
        if (project) SetValueRange(CGXRange(r, 1, r, 1), b.GetKenmerk());
        SetValueRange(CGXRange(r, 2, r, 2), static_cast<double>(static_cast<unsigned>(b.GetAfbeelding())));
        SetValueRange(CGXRange(r, 3, r, 3), b.GetOmschrijving());
        const float totaal = b.GetBelasting();
        // A total of zero leaves the cell blank instead of showing 0.00.
        if (totaal != 0.0f) SetValueRange(CGXRange(r, 4, r, 4), static_cast<double>(totaal));
    }
    LockUpdate(false);
    Redraw();
    if (m_hWnd && !::IsWindowVisible(m_hWnd)) ShowWindow(SW_SHOW);
}

BOOL CGridBelastingGroep::OnEndEditing(ROWCOL row, ROWCOL col) {
    if (col != m_nPictureCol || row < m_nFirstDataRow) return TRUE;
    const int beeld = std::atoi(GetValueRowCol(row, col));
    const CString naam = GetValueRowCol(row, m_nNameCol);
    if (CDlgGewBasis* d = BelHuidigeDialoog()) d->LastAfbeeldingGewijzigd(naam, m_hGroupItem, beeld);
    return TRUE;
}

// Tab moves to the next cell that FindNextCell offers and goes on in the row below; Shift+Tab does
// the same backwards and upwards. Other keys go to the kit. At either end the key is used up and
// the current cell stays.
BOOL CGridBelastingGroep::ProcessKeys(CWnd* sender, UINT message, UINT key, UINT repeat, UINT flags) {
    if (message != WM_KEYDOWN || key != VK_TAB) return CGXGridWnd::ProcessKeys(sender, message, key, repeat, flags);
    ROWCOL r = 0, c = 0;
    if (!GetCurrentCell(r, c)) return FALSE;
    if (ShiftHeld()) {
        ROWCOL tr = r, tc = c;
        if (FindNextCell(GX_LEFT, tr, tc)) return SetCurrentCell(tr, tc);
        if (r <= m_nFirstDataRow) {
            MessageBeep(MB_ICONINFORMATION);
            return TRUE;
        }
        // Starts one past the last column, at 5 of 4, so that the search to the left takes in
        // column 4 itself; the forward case starts at 0 for the same reason.
        tr = r - 1, tc = GetColCount() + 1;
        if (FindNextCell(GX_LEFT, tr, tc)) return SetCurrentCell(tr, tc);
        return TRUE;
    }
    ROWCOL tr = r, tc = c;
    if (FindNextCell(GX_RIGHT, tr, tc)) return SetCurrentCell(tr, tc);
    if (r >= GetRowCount()) return TRUE;
    tr = r + 1, tc = 0;
    if (FindNextCell(GX_RIGHT, tr, tc)) return SetCurrentCell(tr, tc);
    return TRUE;
}

BOOL CGridBelastingGroep::CanSelectCurrentCell(BOOL select, ROWCOL row, ROWCOL col, ROWCOL oldRow, ROWCOL oldCol) {
    return KitCanSelectCurrentCell(select, row, col, oldRow, oldCol);
}

BOOL CGridBelastingGroep::SetCurrentCell(ROWCOL row, ROWCOL col, UINT flags) { return KitSetCurrentCell(row, col, flags); }

BOOL CGridBelastingGroep::OnMouseMoveOver(ROWCOL row, ROWCOL, UINT, POINT) {
    SetGridCursor(row >= m_nFirstDataRow ? kCursor : 0);
    return TRUE;
}

void CGridBelastingGroep::OnGridSize(int, int) { DistributeColWidths(true); }
