// Copying, moving and dragging nodes of the load-library tree: the drop rules and the model
// objects that go with every copied or moved node.
#include <cstring>

#include "BelBiebApp.h"
#include "DlgGewBasis.h"
#include "TreeBelastingBieb.h"
#include "krmbx.h"

namespace {
template <size_t N>
CString KopieVeld(const char (&field)[N]) {
    // The field need not end in a zero: strnlen stops at N, so a completely filled array gives N
    // characters and nothing behind it is read.
    return CString(field, static_cast<int>(strnlen(field, N)));
}
}  // namespace

// Returns the target itself when the drop is allowed and null otherwise. Two pairs pass: a load
// group onto a loads folder, and a load onto a load group. Nodes with the same parent are refused
// before their kinds are compared.
HBELITEM CTreeBelastingBieb::IsDropTarget(HBELITEM target) {
    HBELITEM drag = GetDragItem();
    if (!target || !drag || target == drag) return nullptr;
    if (GetParentItem(target) == GetParentItem(drag)) return nullptr;
    const int d = GetNodeKind(drag), t = GetNodeKind(target);
    if ((d == LoadGroup && t == LoadsFolder) || (d == Load && t == LoadGroup)) return target;
    return nullptr;
}

// The new node must already be in the tree, because both collections are found through the parents
// of the nodes. Each handled kind adds a record to the target collection, marks that collection
// changed and ties the node to the record through element(). Other kinds leave the model alone.
void CTreeBelastingBieb::CopyModelForNode(HBELITEM from, HBELITEM to) {
    HBELITEM po = GetParentItem(from);
    HBELITEM pn = GetParentItem(to);
    CProjectBelastingen& cs = GetNodeCollection(po);
    CProjectBelastingen& ct = GetNodeCollection(pn);
    const int kind = GetNodeKind(from);
    const int bron = GetNodeIndex(from);
    auto element = [&](int index) {
        // A negative position means that no element was appended; the node then keeps the item
        // data it had.
        const int pos = BelAppendTreeElement(BEL_TREE_ELEMENT{0, kind, index, 0, 0, 0});
        if (pos >= 0) SetItemData(to, pos);
    };
    switch (kind) {
        case LoadGroup: {
            const CString name = NumberedFree(GetItemText(from), false, [&](const CString& n) { return ct.HasGroup(n); });
            SetItemText(to, name);
            const int i = ct.VoegGroepToe(name);
            ct.SetGewijzigd(true);
            element(i);
            return;
        }
        case Load: {
            CString omschrijving = GetItemText(from);
            // Each lookup may add a group, and source and target can be the same collection. Both
            // indices are therefore fetched before a reference to a group is taken.
            const int gs = cs.ZoekOfVoegGroepToe(GetItemText(po));
            const int gt = ct.ZoekOfVoegGroepToe(GetItemText(pn));
            // Held by value, because VoegLastToe below may extend the very list that contains the
            // source. If the source load is not found, this stays default-constructed and the new
            // load takes over those values.
            CBelasting bronLast;
            {
                CBelastingGroep& s = cs.GetGroep(gs);
                const int l = s.ZoekLast(omschrijving);
                if (l >= 0) bronLast = s.GetLast(l);
            }
            CBelastingGroep& t = ct.GetGroep(gt);
            const bool conflict = t.HasLoad(omschrijving);
            CString code;
            if (ct.IsProject()) {
                code = ct.NieuweSleutel();
                if (conflict) omschrijving = KrgewTekst(21) + code;
                // On a conflict the description contains the key, so both change together in each
                // round. Without the rebuild HasLoad would stay true and the loop would not end.
                // Without a conflict the description stays as it is and only the key keeps the
                // loop going.
                while (t.HasLoad(omschrijving) || ct.IsLoadCodeTaken(code, code)) {
                    IncrementName(code);
                    if (conflict) omschrijving = KrgewTekst(21) + code;
                }
            } else if (conflict) {
                omschrijving = NumberedFree(omschrijving, false, [&](const CString& n) { return t.HasLoad(n); });
            }
            // The node text has to match the stored description, since later copies and moves look
            // the load up with ZoekLast on that text.
            SetItemText(to, omschrijving);
            CBelasting& b = t.GetLast(t.VoegLastToe(omschrijving, code, 21));
            b.m_nAfbeelding = bronLast.m_nAfbeelding;
            b.m_fTotaal = bronLast.m_fTotaal;
            b.m_delen = bronLast.m_delen;
            ct.SetGewijzigd(true);
            element(t.GetAantal() - 1);
            return;
        }
        case WeightGroup: {
            const BEL_GROEP record = ct.WeightGroupAt(bron);
            const CString name = NumberedFree(GetItemText(from), true, [&](const CString& n) { return ct.HasWeightGroup(n); });
            const int i = ct.AddWeightGroup(name);
            // This assignment also brings over the name of the source, so the free name has to be
            // written after it.
            ct.WeightGroupAt(i) = record;
            BelZetTekst(ct.WeightGroupAt(i).Naam, name);
            ct.SetGewijzigd(true);
            SetItemText(to, name);
            element(i);
            return;
        }
        case WeightPart: {
            const BEL_ONDERDEEL record = ct.PartAt(bron);
            CString name = GetItemText(from);
            if (po == pn) {
                // Next to its source the part cannot keep the same name, hence at least one
                // increment before the first test. Under another parent the name is taken over
                // unchanged.
                do {
                    IncrementName(name);
                } while (ct.PartExists(name));
            }
            const int i = ct.AddPart(name);
            ct.PartAt(i) = record;
            BelZetTekst(ct.PartAt(i).Naam, name);
            ct.SetGewijzigd(true);
            SetItemText(to, name);
            element(i);
            return;
        }
        case VariableGroup: {
            const CVar record = ct.VariableGroupAt(bron);
            const int i = ct.AddVariableGroup(GetItemText(from));
            ct.VariableGroupAt(i).CopyFrom(record);
            ct.SetGewijzigd(true);
            element(i);
            return;
        }
        case WeightLoad: {
            const CLast record = ct.WeightLoadAt(bron);
            const int i = ct.AddWeightLoad(GetItemText(from));
            CLast& kopie = ct.WeightLoadAt(i);
            kopie.CopyFrom(record);
            CString omschrijving = KopieVeld(kopie.Last.Omschrijving);
            if (!omschrijving.IsEmpty()) {
                while (ct.HasWeightLoad(omschrijving)) IncrementName(omschrijving);
                BelZetTekst(kopie.Naam, omschrijving);
                BelZetTekst(kopie.Last.Omschrijving, omschrijving);
                SetItemText(to, omschrijving);
            }
            CString code = KopieVeld(kopie.Last.Kenmerk);
            if (!code.IsEmpty()) {
                while (ct.IsLoadCodeTaken(code, code)) IncrementName(code);
                BelZetTekst(kopie.Last.Kenmerk, code);
            }
            // A load without a description is shown under its code. This has to come after the
            // code was made free, or the node would show the code of the source.
            if (omschrijving.IsEmpty()) {
                BelZetTekst(kopie.Naam, code);
                SetItemText(to, code);
            }
            ct.SetGewijzigd(true);
            element(i);
            return;
        }
        default: return;
    }
}

void CTreeBelastingBieb::DropOutside(HBELITEM node) {
    if (CDlgGewBasis* d = BelHuidigeDialoog()) d->WijsLastToe(node);
}

bool CTreeBelastingBieb::CanDropOutside(POINT point, HBELITEM node) {
    // The application is asked about the point only for loads; other kinds are refused first.
    return GetNodeKind(node) == Load && BelBiebApp().OutsideDropTest(point);
}

HBELITEM CTreeBelastingBieb::CopySelectedNode() {
    HBELITEM s = GetSelectedItem();
    if (!s) {
        QnMessageBoxRegular(KrgewTekst(25), "", MB_OK);
        return nullptr;
    }
    const int kind = GetNodeKind(s);
    if (kind == Collection || kind == MaterialsFolder || kind == PartsFolder || kind == LoadsFolder) {
        QnMessageBoxRegular(KrgewTekst(26), "", MB_OK);
        return nullptr;
    }
    HBELITEM p = GetParentItem(s);
    // The source is also passed as the item to insert after, so the copy appears directly below it
    // under the same parent.
    return CopySubtree(s, p ? p : ROOT, s);
}

// Moving means inserting a new item and deleting the old one, so the old handle is dead after
// success and callers must go on with the returned one. Null is returned only before anything was
// deleted, which leaves the node usable for another attempt.
HBELITEM CTreeBelastingBieb::MoveNode(HBELITEM node, HBELITEM parent, HBELITEM after) {
    if (!Contains(node)) return nullptr;
    HBELITEM n = InsertItem(node->text, node->image, node->selectedImage, parent ? parent : ROOT, after);
    if (!n) return nullptr;
    n->state = node->state;
    n->data = node->data;
    // Runs while the old item and its parent still exist, because the group names and the load are
    // read through them. The item data is copied before this, as Element() is asked for the new
    // node.
    AdjustModelAfterMove(node, n);
    // Loops over a copy of the child list, since each recursive call deletes a child from the
    // original. Adding at LAST keeps their order.
    for (HBELITEM c : std::vector<HBELITEM>(node->children)) MoveNode(c, n, LAST);
    DeleteItem(node);
    return n;
}

void CTreeBelastingBieb::AdjustModelAfterMove(HBELITEM from, HBELITEM to) {
    switch (GetNodeKind(from)) {
        case LoadGroup: GetNodeCollection(GetParentItem(to)).SetGewijzigd(true); return;
        case Load: {
            CProjectBelastingen& cs = GetNodeCollection(from);
            CProjectBelastingen& ct = GetNodeCollection(to);
            const CString bronNaam = GetItemText(GetParentItem(from));
            const CString doelNaam = GetItemText(GetParentItem(to));
            // Equal group names count as the same group, so nothing is transferred. This also
            // covers loads that merely follow their moved group, because the new group node has
            // the same text.
            if (bronNaam == doelNaam) return;
            const int gs = cs.ZoekOfVoegGroepToe(bronNaam);
            const int gt = ct.ZoekOfVoegGroepToe(doelNaam);
            CBelastingGroep& s = cs.GetGroep(gs);
            const int l = s.ZoekLast(GetItemText(from));
            CBelasting bronLast;
            if (l >= 0) bronLast = s.GetLast(l);
            CBelastingGroep& t = ct.GetGroep(gt);
            const int i = t.VoegLastToe(GetItemText(from), bronLast.m_strCode, 21);
            CBelasting& b = t.GetLast(i);
            b.m_nAfbeelding = bronLast.m_nAfbeelding;
            b.m_fTotaal = bronLast.m_fTotaal;
            b.m_delen = bronLast.m_delen;
            ct.SetGewijzigd(true);
            // The element still holds the position in the old group; it must now point at the load
            // just added.
            if (BEL_TREE_ELEMENT* e = Element(to)) e->Index = i;
            if (l >= 0) {
                // The emptied load stays, so that the positions of the others do not change.
                CBelasting& leeg = cs.GetGroep(gs).GetLast(l);
                leeg.SetOmschrijving("");
                leeg.m_strCode.Empty();
                leeg.m_fTotaal = 0.0f;
                leeg.WisDelen();
            }
            return;
        }
        default: return;
    }
}

// Returns false when no holder is found or the move fails, so that a caller can try the next
// neighbour.
bool CTreeBelastingBieb::MoveInto(HBELITEM node, HBELITEM neighbour, bool downwards) {
    HBELITEM h = FindHolder(neighbour, GetNodeKind(node), false, downwards);
    if (!h) return false;
    HBELITEM n = nullptr;
    // If the neighbour itself is the holder, the node enters at the side it came from: first when
    // going down, last when going up. Otherwise the node is placed directly after the item found,
    // under the parent of that item.
    if (h == neighbour) {
        n = MoveNode(node, neighbour, downwards ? FIRST : LAST);
    } else {
        HBELITEM p = GetParentItem(h);
        n = MoveNode(node, p ? p : ROOT, h);
    }
    SelectItem(n);
    return n != nullptr;
}

void CTreeBelastingBieb::MoveSelectedUp() {
    HBELITEM s = GetSelectedItem();
    const int kind = GetNodeKind(s);
    if (!s || kind == Collection || kind == MaterialsFolder || kind == PartsFolder || kind == LoadsFolder) return;
    if (HBELITEM v = GetPrevSiblingItem(s)) {
        const int vk = GetNodeKind(v);
        if (vk == LoadsFolder) return;
        if ((vk == WeightGroup || vk == WeightPart) && MoveInto(s, v, false)) return;
        HBELITEM p = GetParentItem(s);
        // Moves the previous sibling behind the selected node instead of moving the selection.
        // With A, B and B selected, A goes after B, giving B, A, and the handle of B stays valid
        // for SelectItem.
        MoveNode(v, p ? p : ROOT, s);
        SelectItem(s);
        return;
    }
    HBELITEM p = GetParentItem(s);
    if (!p) return;
    HBELITEM g = GetParentItem(p);
    if (g && CanHold(kind, GetNodeKind(g), IsProjectNode(s))) {
        // The node lands just before its old parent. If the grandparent holds X, P and the node
        // was first in P, the result is X, node, P; without an X it becomes the first child.
        HBELITEM vorige = GetPrevSiblingItem(p);
        SelectItem(MoveNode(s, g, vorige ? vorige : FIRST));
        return;
    }
    // As a last resort, goes back through the earlier siblings of the parent until one accepts the
    // node; a collection ends the search.
    for (HBELITEM b = GetPrevSiblingItem(p); b && GetNodeKind(b) != Collection; b = GetPrevSiblingItem(b))
        if (MoveInto(s, b, false)) return;
    EvaluateAll();
}

void CTreeBelastingBieb::MoveSelectedDown() {
    HBELITEM s = GetSelectedItem();
    const int kind = GetNodeKind(s);
    if (!s || kind == Collection || kind == MaterialsFolder || kind == PartsFolder || kind == LoadsFolder) return;
    if (HBELITEM w = GetNextSiblingItem(s)) {
        const int wk = GetNodeKind(w);
        if (wk == LoadsFolder) return;
        if ((wk == WeightGroup || wk == WeightPart) && MoveInto(s, w, true)) return;
        HBELITEM p = GetParentItem(s);
        // Here the selected node itself is recreated after its next sibling, so the returned
        // handle must be selected, not the old one.
        SelectItem(MoveNode(s, p ? p : ROOT, w));
        return;
    }
    // Climbs one level at a time. At each level the node is first offered a place directly after
    // the ancestor, then a place inside one of the siblings that follow it.
    for (HBELITEM d = GetParentItem(s); d; d = GetParentItem(d)) {
        HBELITEM e = GetParentItem(d);
        if (e && CanHold(kind, GetNodeKind(e), IsProjectNode(d))) {
            SelectItem(MoveNode(s, e, d));
            return;
        }
        HBELITEM f = GetNextSiblingItem(d);
        // A collection directly after this ancestor ends the climb, which keeps the node from
        // being carried into it.
        if (f && GetNodeKind(f) == Collection) break;
        for (HBELITEM b = f; b; b = GetNextSiblingItem(b))
            if (MoveInto(s, b, true)) return;
    }
    EvaluateAll();
}
