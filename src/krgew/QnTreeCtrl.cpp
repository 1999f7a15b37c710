#include "QnTreeCtrl.h"

#include <algorithm>

namespace {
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

bool CQnTreeCtrl::Contains(HBELITEM item) const {
    return item && std::any_of(m_items.begin(), m_items.end(), [&](const auto& p) { return p.get() == item; });
}

HBELITEM CQnTreeCtrl::InsertItem(const char* text, int image, int selectedImage, HBELITEM parent, HBELITEM after) {
    if (parent != ROOT && parent != nullptr && !Contains(parent)) return nullptr;
    auto node = std::make_unique<BelTreeItem>();
    node->text = text;
    node->image = image;
    node->selectedImage = selectedImage;
    node->parent = parent == ROOT ? nullptr : parent;
    auto& list = Siblings(parent);
    auto pos = list.end();
    if (after == FIRST) {
        pos = list.begin();
    } else if (after != LAST && after != nullptr) {
        auto it = std::find(list.begin(), list.end(), after);
        if (it != list.end()) pos = it + 1;
    }
    HBELITEM h = node.get();
    list.insert(pos, h);
    m_items.push_back(std::move(node));
    return h;
}

void CQnTreeCtrl::Forget(HBELITEM item) {
    for (HBELITEM c : std::vector<HBELITEM>(item->children)) Forget(c);
    if (m_selected == item) m_selected = nullptr;
    if (m_drag == item) m_drag = nullptr;
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [&](const auto& p) { return p.get() == item; }),
                  m_items.end());
}

bool CQnTreeCtrl::DeleteItem(HBELITEM item) {
    if (!Contains(item)) return false;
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

bool CQnTreeCtrl::BeginDrag(HBELITEM item) {
    m_drag = Contains(item) && item->parent ? item : nullptr;
    return m_drag != nullptr;
}

bool CQnTreeCtrl::DragOver(HBELITEM target) { return m_drag && target && IsDropTarget(target) != nullptr; }

HBELITEM CQnTreeCtrl::EndDrag(HBELITEM target, bool shift) {
    HBELITEM drag = m_drag;
    const bool genomen = drag && target && IsDropTarget(target) != nullptr;
    m_drag = nullptr;
    if (!genomen) return nullptr;
    target->expanded = true;
    HBELITEM copy = CopySubtree(drag, target, LAST);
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
