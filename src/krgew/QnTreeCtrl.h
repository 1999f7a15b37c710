// The framework tree of the weight library, headless: nodes with text, images, state and item
// data; recursive copying of a node with its subtree; dragging a node onto another node or out
// of the tree, with the drop rules left to a derived tree.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "plat_mfc.h"
#include "plat_win32_gdi.h"

struct BelTreeItem {
    CString text;
    int image = 0;
    int selectedImage = 0;
    UINT state = 0;
    LPARAM data = 0;
    bool expanded = false;
    BelTreeItem* parent = nullptr;
    std::vector<BelTreeItem*> children;
};
using HBELITEM = BelTreeItem*;

#ifndef VK_SHIFT
#define VK_SHIFT 0x10
#endif
#ifndef VK_INSERT
#define VK_INSERT 0x2D
#endif
#ifndef VK_DELETE
#define VK_DELETE 0x2E
#endif

class CQnTreeCtrl : public CWnd {
public:
    // Insertion markers.
    static HBELITEM const ROOT;
    static HBELITEM const FIRST;
    static HBELITEM const LAST;

    CQnTreeCtrl() = default;
    ~CQnTreeCtrl() override;
    CQnTreeCtrl(const CQnTreeCtrl&) = delete;
    CQnTreeCtrl& operator=(const CQnTreeCtrl&) = delete;

    // The tree's normal image list; the tree destroys it with itself or when another is set.
    void SetImageList(HIMAGELIST list);
    HIMAGELIST GetImageList() const { return m_hImageList; }

    // The drop-target rule: the node that would receive the dragged branch, or none. The base
    // rule is structural: the same depth gives the node's parent, one level up the node itself.
    virtual HBELITEM IsDropTarget(HBELITEM target);
    // A root node cannot be dragged.
    virtual bool CanDrag(HBELITEM item) { return item && item->parent; }
    // Called for every node CopySubtree copied, parents before children.
    virtual void CopyModelForNode(HBELITEM, HBELITEM) {}
    virtual void DropOutside(HBELITEM) {}
    virtual bool CanDropOutside(POINT, HBELITEM) { return false; }

    HBELITEM InsertItem(const char* text, int image, int selectedImage, HBELITEM parent = ROOT, HBELITEM after = LAST);
    // Deletes the node with its subtree (the tree only).
    bool DeleteItem(HBELITEM item);
    void DeleteAllItems();
    HBELITEM GetRootItem() const { return m_roots.empty() ? nullptr : m_roots.front(); }
    HBELITEM GetParentItem(HBELITEM item) const { return item ? item->parent : nullptr; }
    HBELITEM GetChildItem(HBELITEM item) const;
    HBELITEM GetNextSiblingItem(HBELITEM item) const;
    HBELITEM GetPrevSiblingItem(HBELITEM item) const;
    bool ItemHasChildren(HBELITEM item) const { return item && !item->children.empty(); }
    CString GetItemText(HBELITEM item) const { return item ? item->text : CString(); }
    void SetItemText(HBELITEM item, const char* text) {
        if (item) item->text = text;
    }
    LPARAM GetItemData(HBELITEM item) const { return item ? item->data : 0; }
    void SetItemData(HBELITEM item, LPARAM data) {
        if (item) item->data = data;
    }
    void SetItemImage(HBELITEM item, int image, int selectedImage) {
        if (item) item->image = image, item->selectedImage = selectedImage;
    }
    void Expand(HBELITEM item, bool expand) {
        if (item) item->expanded = expand;
    }
    // Selects the node; a change is told to the selection handler (the tree notification).
    bool SelectItem(HBELITEM item) {
        HBELITEM oud = m_selected;
        m_selected = item;
        if (oud != item && m_bijSelectie) m_bijSelectie(oud, item);
        return true;
    }
    std::function<void(HBELITEM, HBELITEM)> m_bijSelectie;
    HBELITEM GetSelectedItem() const { return m_selected; }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool Contains(HBELITEM item) const;

    // Copies the node (text, images, item data, state) and then its children as last children
    // of the copy; returns the copy.
    HBELITEM CopySubtree(HBELITEM item, HBELITEM parent, HBELITEM after);
    void ExpandAll(bool expand);
    HBELITEM CopyBranch(HBELITEM item, HBELITEM parent, HBELITEM after) { return CopySubtree(item, parent, after); }
    // Number of ancestors (0 for a root).
    int GetDepth(HBELITEM item) const;

    // Auto-scroll while dragging: one timer tick with the pointer and the tree's client rectangle
    // in screen coordinates; -1 scrolled a line up, 1 a line down, 0 nothing.
    int OnDragTimer(POINT pointer, const RECT& client);
    // Whether the tree scrolls on this tick when the pointer is k steps of 20 pixels past the
    // 10-pixel edge zone.
    static bool ScrollsOnTick(unsigned tick, int k);
    HBELITEM GetFirstVisibleItem() const { return m_hFirstVisible ? m_hFirstVisible : GetRootItem(); }
    void SetFirstVisibleItem(HBELITEM item) { m_hFirstVisible = item; }
    // Rows the client area shows (16-pixel items).
    int GetVisibleCount() const { return m_nVisibleCount; }
    void SetVisibleCount(int n) { m_nVisibleCount = n; }
    HBELITEM GetNextVisibleItem(HBELITEM item) const;
    HBELITEM GetPrevVisibleItem(HBELITEM item) const;
    // The client rectangle of a shown node's row, or with textOnly of its text; false for a node
    // above the first visible row or inside a collapsed branch.
    bool GetItemRect(HBELITEM item, RECT* rect, bool textOnly) const;
    HBELITEM GetDropHighlight() const { return m_hDropTarget; }
    unsigned m_nTimerTicks = 0;

    // The open label editor, when renaming; keys it needs are sent to it first.
    void SetEditLabelWindow(HWND editor) { m_hEditLabel = editor; }
    // Ctrl held at the key (the headless keyboard state).
    bool m_bCtrlHeld = false;
    BOOL PreTranslateMessage(MSG* msg) override;

    // Dragging, played by tests: a drag starts on any node with a parent.
    bool BeginDrag(HBELITEM item);
    HBELITEM GetDragItem() const { return m_drag; }
    // Whether a drop on the node would be taken (the drop and no-drop cursor).
    bool DragOver(HBELITEM target);
    // Release over a node: copies the dragged node as last child of an accepted target, and with
    // Shift held removes the dragged node. Returns the copy, or none.
    HBELITEM EndDrag(HBELITEM target, bool shift);
    // Release outside the tree at the screen point.
    bool EndDragOutside(POINT point);
    // The pointer moved during a drag: over a node (none: outside the nodes) at the screen
    // point. Sets the drop target or the outside flag and the cursor.
    void OnDragMouseMove(HBELITEM under, POINT screen);
    // The release after OnDragMouseMove: a drop outside, a copy or move onto the drop target
    // (Shift held), or nothing. Returns the new branch when one was made.
    HBELITEM OnDragButtonUp(bool shift);
    bool IsDragging() const { return m_drag != nullptr; }
    bool m_bOverOutside = false;
    // The cursors shown during a drag: "QnMFC_cursor_drop" and "QnMFC_cursor_nodrop".
    HCURSOR m_hCursorDrop = nullptr;
    HCURSOR m_hCursorNoDrop = nullptr;
    HCURSOR m_hCursorShown = nullptr;

protected:
    // With Shift held the dragged node leaves its place; the tree base only removes the node.
    virtual void RemoveMovedNode(HBELITEM item) { DeleteItem(item); }

private:
    std::vector<HBELITEM>& Siblings(HBELITEM parent);
    const std::vector<HBELITEM>* SiblingsOf(HBELITEM item) const;
    void Forget(HBELITEM item);

    std::vector<std::unique_ptr<BelTreeItem>> m_items;
    std::vector<HBELITEM> m_roots;
    HBELITEM m_selected = nullptr;
    HBELITEM m_drag = nullptr;
    HBELITEM m_hFirstVisible = nullptr;
    HBELITEM m_hDropTarget = nullptr;
    int m_nVisibleCount = 10;
    HWND m_hEditLabel = nullptr;
    HIMAGELIST m_hImageList = nullptr;
};
