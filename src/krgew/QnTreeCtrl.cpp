/*
 * Keeps a tree of nodes in memory, with editing, row geometry, auto-scroll and drag and drop.
 * Ownership lies in the flat m_items list, while m_roots and each node's children hold plain
 * pointers that give the order, so an insertion or deletion has to update both. A drag starts in
 * BeginDrag and ends either in EndDrag or EndDragOutside, which are given the place of release, or
 * in OnDragButtonUp, which uses what the moves and timer ticks recorded. A drop on a node copies
 * the branch first and removes the original only with Shift.
 */
#include "QnTreeCtrl.h"

#include <algorithm>

namespace {
// Only the addresses of these markers count; they never enter m_items, so Contains rejects them.
BelTreeItem gRoot, gFirst, gLast;
}

HBELITEM const CQnTreeCtrl::ROOT = &gRoot;
HBELITEM const CQnTreeCtrl::FIRST = &gFirst;
HBELITEM const CQnTreeCtrl::LAST = &gLast;

std::vector<HBELITEM>& CQnTreeCtrl::Siblings(HBELITEM parent) {
    return parent == ROOT || parent == nullptr ? m_roots : parent->children;
}

const std::vector<HBELITEM>* CQnTreeCtrl::SiblingsOf(HBELITEM item) const {
    if (!item) return nullptr;
    return item->parent ? &item->parent->children : &m_roots;
}

// Compares addresses without dereferencing the argument, so a pointer that belongs to no node can
// be tested too.
bool CQnTreeCtrl::Contains(HBELITEM item) const {
    return item && std::any_of(m_items.begin(), m_items.end(), [&](const auto& p) { return p.get() == item; });
}

HBELITEM CQnTreeCtrl::InsertItem(const char* text, int image, int selectedImage, HBELITEM parent, HBELITEM after) {
    if (parent != ROOT && parent != nullptr && !Contains(parent)) return nullptr;
    auto node = std::make_unique<BelTreeItem>();
    node->text = text;
    node->image = image;
    node->selectedImage = selectedImage;
    // Top-level nodes store a null parent, never the ROOT marker, because the walks up the tree
    // stop at null.
    node->parent = parent == ROOT ? nullptr : parent;
    auto& list = Siblings(parent);
    auto pos = list.end();
    if (after == FIRST) {
        pos = list.begin();
    } else if (after != LAST && after != nullptr) {
        auto it = std::find(list.begin(), list.end(), after);
        // A node that is not in this list leaves the position at the end, so the new node is
        // appended.
        if (it != list.end()) pos = it + 1;
    }
    HBELITEM h = node.get();
    list.insert(pos, h);
    m_items.push_back(std::move(node));
    return h;
}

void CQnTreeCtrl::Forget(HBELITEM item) {
    // Children go first: erasing the entry in m_items frees the node together with its child list.
    // The selection is cleared here without calling m_bijSelectie.
    for (HBELITEM c : std::vector<HBELITEM>(item->children)) Forget(c);
    if (m_selected == item) m_selected = nullptr;
    if (m_drag == item) m_drag = nullptr;
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [&](const auto& p) { return p.get() == item; }),
                  m_items.end());
}

bool CQnTreeCtrl::DeleteItem(HBELITEM item) {
    if (!Contains(item)) return false;
    // Unlinking comes before Forget, which frees the node whose parent is read here.
    auto& list = Siblings(item->parent ? item->parent : ROOT);
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
    Forget(item);
    return true;
}

void CQnTreeCtrl::DeleteAllItems() {
    m_roots.clear();
    m_items.clear();
    m_selected = m_drag = nullptr;
}

HBELITEM CQnTreeCtrl::GetChildItem(HBELITEM item) const {
    const auto& list = item ? item->children : m_roots;
    return list.empty() ? nullptr : list.front();
}

HBELITEM CQnTreeCtrl::GetNextSiblingItem(HBELITEM item) const {
    const auto* list = SiblingsOf(item);
    if (!list) return nullptr;
    auto it = std::find(list->begin(), list->end(), item);
    return it == list->end() || it + 1 == list->end() ? nullptr : *(it + 1);
}

HBELITEM CQnTreeCtrl::GetPrevSiblingItem(HBELITEM item) const {
    const auto* list = SiblingsOf(item);
    if (!list) return nullptr;
    auto it = std::find(list->begin(), list->end(), item);
    return it == list->end() || it == list->begin() ? nullptr : *(it - 1);
}

HBELITEM CQnTreeCtrl::CopySubtree(HBELITEM item, HBELITEM parent, HBELITEM after) {
    if (!Contains(item)) return nullptr;
    // Inserted before the children are listed. When the parent is the node itself, the copy is
    // already among them, and the test in the loop skips it. The expanded flag is not copied, so
    // the new node starts collapsed.
    HBELITEM copy = InsertItem(item->text, item->image, item->selectedImage, parent, after);
    if (!copy) return nullptr;
    copy->data = item->data;
    copy->state = item->state;
    CopyModelForNode(item, copy);
    // The children as they were before copying: a copy into the node's own list must not be
    // copied again.
    for (HBELITEM c : std::vector<HBELITEM>(item->children))
        if (c != copy) CopySubtree(c, copy, LAST);
    return copy;
}

void CQnTreeCtrl::ExpandAll(bool expand) {
    for (const auto& p : m_items)
        if (!p->children.empty()) p->expanded = expand;
}

// Accepts only drops that keep the dragged node at its depth. For a node at depth 2, a target at
// depth 2 under another parent yields that parent, and one at depth 1 yields itself unless it
// already is the parent; depths 0 and 3 are refused.
HBELITEM CQnTreeCtrl::IsDropTarget(HBELITEM item) {
    if (!m_drag || !item || item == m_drag) return nullptr;
    const int a = GetDepth(m_drag), b = GetDepth(item);
    if (b > a || b < a - 1) return nullptr;
    if (item->parent == m_drag->parent) return nullptr;
    if (b == a) return item->parent;
    for (HBELITEM p = m_drag->parent; p; p = p->parent)
        if (p == item) return nullptr;
    return item;
}

int CQnTreeCtrl::GetDepth(HBELITEM item) const {
    int d = 0;
    for (HBELITEM p = item ? item->parent : nullptr; p; p = p->parent) ++d;
    return d;
}

HBELITEM CQnTreeCtrl::GetNextVisibleItem(HBELITEM item) const {
    if (!item) return nullptr;
    if (item->expanded && !item->children.empty()) return item->children.front();
    // With no open children, the next row is the next sibling of the node or of its nearest
    // ancestor that has one.
    for (HBELITEM n = item; n; n = n->parent)
        if (HBELITEM s = GetNextSiblingItem(n)) return s;
    return nullptr;
}

CQnTreeCtrl::~CQnTreeCtrl() {
    if (m_hImageList) ImageList_Destroy(m_hImageList);
}

void CQnTreeCtrl::SetImageList(HIMAGELIST list) {
    // Setting the same list again must not destroy it.
    if (m_hImageList && m_hImageList != list) ImageList_Destroy(m_hImageList);
    m_hImageList = list;
}

bool CQnTreeCtrl::GetItemRect(HBELITEM item, RECT* rect, bool textOnly) const {
    // The tree's metrics: 16-pixel rows, 19 pixels of indent a level, the 16-pixel image with
    // 3 pixels before the text, 7 pixels a character of the text plus 4 of margin.
    constexpr int kRij = 16, kInspringing = 19, kBeeld = 16 + 3, kTeken = 7, kMarge = 4;
    if (!rect || !Contains(item)) return false;
    int rij = 0;
    HBELITEM n = GetFirstVisibleItem();
    for (; n && n != item; n = GetNextVisibleItem(n)) ++rij;
    if (!n) return false;
    RECT client{0, 0, 0, 0};
    if (m_hWnd) ::GetClientRect(m_hWnd, &client);
    // Rows count from the first visible one. The third row spans 32 to 48; at depth 1 a text of
    // five characters runs from 19 + 19 = 38 to 38 + 35 + 4 = 77. Without a window the full row's
    // right edge stays 0.
    rect->top = rij * kRij;
    rect->bottom = rect->top + kRij;
    if (textOnly) {
        rect->left = kInspringing * GetDepth(item) + kBeeld;
        rect->right = rect->left + kTeken * item->text.GetLength() + kMarge;
    } else {
        rect->left = 0;
        rect->right = client.right;
    }
    return true;
}

HBELITEM CQnTreeCtrl::GetPrevVisibleItem(HBELITEM item) const {
    if (!item) return nullptr;
    // The row above is the deepest last open descendant of the previous sibling, or the parent
    // when there is no such sibling.
    HBELITEM p = GetPrevSiblingItem(item);
    if (!p) return item->parent;
    while (p->expanded && !p->children.empty()) p = p->children.back();
    return p;
}

bool CQnTreeCtrl::ScrollsOnTick(unsigned tick, int k) {
    // The further out the pointer, the faster the scroll: k = 0 gives every sixth tick, k = 3
    // every third, k = 5 and beyond every tick. The lower limit of 1 keeps the divisor valid.
    const int every = 6 - k > 0 ? 6 - k : 1;
    return tick % static_cast<unsigned>(every) == 0;
}

int CQnTreeCtrl::OnDragTimer(POINT pointer, const RECT& client) {
    ++m_nTimerTicks;
    HBELITEM first = GetFirstVisibleItem();
    if (pointer.y < client.top + 10 && first != GetRootItem()) {
        // A pointer 30 pixels above the top gives (10 + 30) / 20 = 2, so every fourth tick
        // scrolls.
        const int k = (client.top + 10 - pointer.y) / 20;
        if (!ScrollsOnTick(m_nTimerTicks, k)) return 0;
        m_hFirstVisible = GetPrevVisibleItem(first);
        m_hDropTarget = IsDropTarget(first);
        return -1;
    }
    if (pointer.y > client.bottom - 10) {
        const int k = (pointer.y - client.bottom + 10) / 20;
        if (!ScrollsOnTick(m_nTimerTicks, k)) return 0;
        HBELITEM last = first;
        // With the default of 10 visible rows, nine steps reach the bottom row. If the rows run
        // out sooner, last becomes null and the drop target is left as it was.
        for (int i = 0; last && i < m_nVisibleCount - 1; ++i) last = GetNextVisibleItem(last);
        if (HBELITEM next = GetNextVisibleItem(first)) m_hFirstVisible = next;
        if (last) m_hDropTarget = IsDropTarget(last);
        return 1;
    }
    return 0;
}

BOOL CQnTreeCtrl::PreTranslateMessage(MSG* msg) {
    if (msg && msg->message == WM_KEYDOWN && m_hEditLabel && ::IsWindow(m_hEditLabel)) {
        const UINT key = static_cast<UINT>(msg->wParam);
        // These keys, and any key with Ctrl, go straight to the label editor; returning TRUE ends
        // their handling here.
        if (key == VK_RETURN || key == VK_ESCAPE || key == VK_DELETE || m_bCtrlHeld) {
            ::SendMessageA(m_hEditLabel, msg->message, msg->wParam, msg->lParam);
            return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(msg);
}

bool CQnTreeCtrl::BeginDrag(HBELITEM item) {
    // Contains is asked first, so CanDrag sees only nodes of this tree.
    m_drag = Contains(item) && CanDrag(item) ? item : nullptr;
    m_hDropTarget = nullptr;
    m_bOverOutside = false;
    return m_drag != nullptr;
}

bool CQnTreeCtrl::DragOver(HBELITEM target) { return m_drag && target && IsDropTarget(target) != nullptr; }

HBELITEM CQnTreeCtrl::EndDrag(HBELITEM target, bool shift) {
    HBELITEM drag = m_drag;
    // IsDropTarget reads m_drag, so it has to run before the drag is cleared.
    HBELITEM ontvanger = drag && target ? IsDropTarget(target) : nullptr;
    m_drag = nullptr;
    m_hDropTarget = nullptr;
    if (!ontvanger) return nullptr;
    ontvanger->expanded = true;
    HBELITEM copy = CopySubtree(drag, ontvanger, LAST);
    if (copy && shift) RemoveMovedNode(drag);
    return copy;
}

bool CQnTreeCtrl::EndDragOutside(POINT point) {
    HBELITEM drag = m_drag;
    m_drag = nullptr;
    if (!drag || !CanDropOutside(point, drag)) return false;
    DropOutside(drag);
    return true;
}

// Leaves its outcome in m_hDropTarget and m_bOverOutside for OnDragButtonUp. The target is the
// node that would receive the branch, which can be the parent of the one under the pointer.
void CQnTreeCtrl::OnDragMouseMove(HBELITEM under, POINT screen) {
    if (!m_drag) return;
    if (!m_hCursorDrop) m_hCursorDrop = LoadCursorA(nullptr, "QnMFC_cursor_drop");
    if (!m_hCursorNoDrop) m_hCursorNoDrop = LoadCursorA(nullptr, "QnMFC_cursor_nodrop");
    if (under) {
        m_hDropTarget = IsDropTarget(under);
    } else if (CanDropOutside(screen, m_drag)) {
        m_bOverOutside = true;
    } else {
        m_hDropTarget = nullptr;
        m_bOverOutside = false;
    }
    m_hCursorShown = m_hDropTarget || m_bOverOutside ? m_hCursorDrop : m_hCursorNoDrop;
}

HBELITEM CQnTreeCtrl::OnDragButtonUp(bool shift) {
    // The drag state is taken over and cleared first, so overridden hooks called during the drop
    // find no drag in progress.
    HBELITEM drag = m_drag, doel = m_hDropTarget;
    const bool buiten = m_bOverOutside;
    m_drag = nullptr;
    m_hDropTarget = nullptr;
    m_bOverOutside = false;
    if (!drag) return nullptr;
    if (buiten) {
        DropOutside(drag);
        return nullptr;
    }
    if (!doel) return nullptr;
    doel->expanded = true;
    HBELITEM copy = CopySubtree(drag, doel, LAST);
    if (copy && shift) RemoveMovedNode(drag);
    // Selected after the removal: if the dragged node was selected, the base removal has reset the
    // selection, and m_bijSelectie receives null instead of a freed node.
    if (copy) SelectItem(copy);
    return copy;
}
