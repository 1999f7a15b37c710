/*
 * Shows load collections as a tree and carries creating, renaming and deleting of nodes through to
 * the model. The item data of a node is a position in the shared table BelTreeElements(), whose
 * element gives the kind of the node and the index of its model object. Weight objects are found
 * by that index, but load groups and loads by their node text, so text and model name must stay
 * equal. CanHold lays down which kind may stand under which, and both the search for an insert
 * place and the context menu build on it. Deletion from the menu is done here, while creation
 * commands go to the weight dialog.
 */
#include "TreeBelastingBieb.h"

#include <cstring>

#include "BelBiebApp.h"
#include "BelBiebControls.h"
#include "CQnTmpStr.h"
#include "DlgGew.h"
#include "DlgGewBasis.h"
#include "krmbx.h"
#include "plat_mfc_menu.h"
#include "plat_ogrid_gx.h"

namespace {

int BeeldVoor(int kind, bool project) {
    switch (kind) {
        case WeightGroup: return 16;
        case WeightPart: return 17;
        case VariableGroup: return 18;
        case WeightLoad: return 19;
        // Load groups and loads look different in the project than in another collection; the
        // weight kinds have one image each.
        case LoadGroup: return project ? 20 : 1;
        case Load: return project ? 21 : 1;
        default: return 0;
    }
}

}  // namespace

// The index n counts from 0, and empty pieces are skipped: of "a;b", index 1 gives "b" and index 2
// an empty text.
CString BelDeelTekst(const CString& tekst, int n) {
    int start = 0;
    for (int i = 0;; ++i) {
        CString woord = tekst.Tokenize(";", start);
        // The negative position, not an empty word, marks the end of the text.
        if (start < 0) return CString();
        if (i == n) return woord;
    }
}

// Counts the open trees in the application object; the destructor takes this one off again and
// never goes below 0.
CTreeBelastingBieb::CTreeBelastingBieb() { ++BelBiebApp().m_nOpenBomen; }

CTreeBelastingBieb::~CTreeBelastingBieb() {
    CAppBelastingBieb& app = BelBiebApp();
    if (app.m_nOpenBomen > 0) --app.m_nOpenBomen;
}

// Gives null for no node and for item data outside the table, so the callers need no check of
// their own. They read the element at once and keep no pointer into the table.
BEL_TREE_ELEMENT* CTreeBelastingBieb::Element(HBELITEM node) const {
    if (!node) return nullptr;
    auto& t = BelTreeElements();
    const LPARAM i = GetItemData(node);
    if (i < 0 || static_cast<size_t>(i) >= t.size()) return nullptr;
    return &t[static_cast<size_t>(i)];
}

HBELITEM CTreeBelastingBieb::InsertNode(int kind, int index, int extra, const char* text, HBELITEM parent,
                                        HBELITEM after) {
    // The table entry comes first, because its position becomes the item data that ties the node
    // to it. The node starts with image 0, and the creating methods set the right one afterwards.
    const int pos = BelAppendTreeElement(BEL_TREE_ELEMENT{0, kind, index, extra, 0, 0});
    if (pos < 0) return nullptr;
    HBELITEM node = InsertItem(text, 0, 0, parent, after);
    if (node) SetItemData(node, pos);
    return node;
}

int CTreeBelastingBieb::GetNodeKind(HBELITEM node) const {
    const BEL_TREE_ELEMENT* e = Element(node);
    // A node without an element gets -1, a kind that CanHold accepts nowhere.
    return e ? e->Soort : -1;
}

int CTreeBelastingBieb::GetNodeIndex(HBELITEM node) const {
    const BEL_TREE_ELEMENT* e = Element(node);
    // 0 is also a valid index, so the result has meaning only once the kind of the node is known.
    return e ? e->Index : 0;
}

HBELITEM CTreeBelastingBieb::FindChildByText(HBELITEM parent, const char* text) const {
    for (HBELITEM c = GetChildItem(parent); c; c = GetNextSiblingItem(c))
        if (GetItemText(c) == text) return c;
    return nullptr;
}

// Walks the subtree from the top down, the start node included. With first set it stops at the
// first match; otherwise later matches replace earlier ones and the last in tree order remains.
HBELITEM CTreeBelastingBieb::FindNodeOfKind(HBELITEM start, int kind, bool first) const {
    if (!start) return nullptr;
    HBELITEM found = GetNodeKind(start) == kind ? start : nullptr;
    if (found && first) return found;
    for (HBELITEM c = GetChildItem(start); c; c = GetNextSiblingItem(c)) {
        HBELITEM r = FindNodeOfKind(c, kind, first);
        if (r) {
            if (first) return r;
            found = r;
        }
    }
    return found;
}

// Climbs to the enclosing Collection node, whose text selects the owner. A node without such an
// ancestor, or no node at all, gives the project.
CProjectBelastingen& CTreeBelastingBieb::GetNodeCollection(HBELITEM node) const {
    CAppBelastingBieb& app = BelBiebApp();
    for (HBELITEM n = node; n; n = GetParentItem(n))
        if (GetNodeKind(n) == Collection) return app.KiesEigenaar(GetItemText(n));
    return app.m_project;
}

// The nesting rules in one place. Weight kinds are allowed only in the project, and at most three
// deep: a group may hold parts, and both may hold variable groups and loads. A new kind needs a
// case here, or it can be placed nowhere.
bool CTreeBelastingBieb::CanHold(int kind, int parentKind, bool project) {
    switch (kind) {
        case Collection:
        case MaterialsFolder:
        case PartsFolder:
        case LoadsFolder: return parentKind == Collection;
        case LoadGroup: return parentKind == LoadsFolder;
        case Load: return parentKind == LoadGroup;
        case WeightGroup: return project && parentKind == Collection;
        case WeightPart: return project && (parentKind == Collection || parentKind == WeightGroup);
        case VariableGroup:
        case WeightLoad:
            return project && (parentKind == Collection || parentKind == WeightGroup || parentKind == WeightPart);
        default: return false;
    }
}

// With siblings false only the start node and what lies below it are searched; the recursion
// passes true to cover all children. With first false the last holder in tree order wins.
HBELITEM CTreeBelastingBieb::FindHolder(HBELITEM start, int kind, bool siblings, bool first) const {
    HBELITEM found = nullptr;
    for (HBELITEM n = start; n; n = siblings ? GetNextSiblingItem(n) : nullptr) {
        // A node that cannot hold the kind is passed over together with everything below it.
        if (!CanHold(kind, GetNodeKind(n), IsProjectNode(n))) continue;
        if (first) return n;
        found = n;
        if (HBELITEM c = GetChildItem(n)) {
            if (HBELITEM r = FindHolder(c, kind, true, first)) found = r;
        }
    }
    return found;
}

// Tries places from near to far around the selection. On success parent and position are ready for
// InsertNode; when a selection offers no place, the user gets a message and false is returned.
bool CTreeBelastingBieb::FindInsertPlace(int kind, HBELITEM& parent, HBELITEM& position) {
    HBELITEM s = GetSelectedItem();
    if (s) {
        if (CanHold(kind, GetNodeKind(s), IsProjectNode(s))) {
            parent = s;
            position = FIRST;
            HBELITEM c = GetChildItem(s);
            // The loads folder stays the first child of its collection: the new node goes behind
            // it.
            if (GetNodeKind(s) == Collection && c && GetNodeKind(c) == LoadsFolder) position = c;
            return true;
        }
        HBELITEM p = GetParentItem(s);
        if (p && CanHold(kind, GetNodeKind(p), IsProjectNode(p))) {
            // The parent of the selection fits, so the new node becomes the next sibling of the
            // selection.
            parent = p;
            position = s;
            return true;
        }
        if (HBELITEM h = FindHolder(s, kind, false, false)) {
            parent = h;
            position = LAST;
            return true;
        }
        // One level further up. For a new part with a variable group selected inside a part of a
        // weight group, the weight group is the grandparent, and the new part comes directly after
        // the existing one.
        HBELITEM g = p ? GetParentItem(p) : nullptr;
        if (g && CanHold(kind, GetNodeKind(g), IsProjectNode(g))) {
            parent = g;
            position = p;
            return true;
        }
        QnMessageBoxRegular(KrgewTekst(24), "", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // Without a selection, parent is also input: for load groups and loads the search starts at
    // the node the caller gave, otherwise at the root. The position then keeps the value of the
    // caller.
    HBELITEM start = (kind == LoadGroup || kind == Load) && parent != ROOT && parent ? parent : GetRootItem();
    HBELITEM h = FindHolder(start, kind, false, false);
    if (!h) return false;
    parent = h;
    return true;
}

// Numbering starts at 2: with "Dak" and "Dak (2)" taken the result is "Dak (3)". With always set,
// the bare name is not tried. The loop ends only when taken refuses a name, so it must not answer
// true forever.
CString CTreeBelastingBieb::NumberedFree(const CString& base, bool always,
                                         const std::function<bool(const CString&)>& taken) const {
    if (!always && !taken(base)) return base;
    for (int n = 2;; ++n) {
        CString name = base + CQnTmpStr(" (%d)", n).GetString();
        if (!taken(name)) return name;
    }
}

// Compares node texts in the whole subtree, the given node included.
bool CTreeBelastingBieb::ContainsPartNamed(HBELITEM node, const char* name) const {
    if (!node) return false;
    if (GetNodeKind(node) == WeightPart && GetItemText(node) == name) return true;
    for (HBELITEM c = GetChildItem(node); c; c = GetNextSiblingItem(c))
        if (ContainsPartNamed(c, name)) return true;
    return false;
}

// One model part can be shown by several nodes that share its index. This count tells how many
// there are, and DeleteNode relies on it.
int CTreeBelastingBieb::CountPartNodesBelow(HBELITEM node, int part) const {
    int n = GetNodeKind(node) == WeightPart && GetNodeIndex(node) == part ? 1 : 0;
    for (HBELITEM c = GetChildItem(node); c; c = GetNextSiblingItem(c)) n += CountPartNodesBelow(c, part);
    return n;
}

int CTreeBelastingBieb::CountPartNodes(HBELITEM node, int part) const { return node ? CountPartNodesBelow(node, part) : 0; }

int CTreeBelastingBieb::CountAllPartNodes(int part) const {
    int n = 0;
    for (HBELITEM r = GetRootItem(); r; r = GetNextSiblingItem(r)) n += CountPartNodes(r, part);
    return n;
}

void CTreeBelastingBieb::BuildNodePath(HBELITEM node, CString& path) const {
    std::vector<HBELITEM> chain;
    // Each ancestor goes in front, so the path runs from the root down. It ends in a separator, as
    // in "A / B / ", which the caller has to trim.
    for (HBELITEM n = node; n; n = GetParentItem(n)) chain.insert(chain.begin(), n);
    for (HBELITEM n : chain) path += GetItemText(n) + " / ";
}

// Creates the model object first, because the node needs its index. Returns that index, or -1 for
// a kind that is not a weight kind.
int CTreeBelastingBieb::NewWeightNode(int kind, HBELITEM parent, HBELITEM after) {
    CProjectBelastingen& project = BelBiebApp().m_project;
    CString name;
    int index = -1;
    switch (kind) {
        case WeightGroup: {
            const CString namen = KrgewTekst(16);
            for (int i = 0; i < 4 && index < 0; ++i) {
                CString n = BelDeelTekst(namen, i);
                if (!n.IsEmpty() && !project.HasWeightGroup(n)) {
                    name = n;
                    // Only marks that a standard name was found; AddWeightGroup gives the real
                    // index below.
                    index = 0;
                }
            }
            if (index < 0)
                name = NumberedFree(KrgewTekst(17), false, [&](const CString& n) { return project.HasWeightGroup(n); });
            index = project.AddWeightGroup(name);
            break;
        }
        case WeightPart: {
            name = KrgewTekst(18);
            // An existing part is reused before a new one is made: the first whose name does not
            // yet occur below the parent. With parts A and B, and A already present there, the new
            // node refers to B with index 1.
            auto& parts = project.GetBelvar().m_Onderdelen;
            for (size_t i = 0; i < parts.size() && index < 0; ++i) {
                // The name is a fixed field that may be filled to its last byte, so its length is
                // bounded.
                CString n(CString(parts[i].Naam, static_cast<int>(strnlen(parts[i].Naam, sizeof parts[i].Naam))));
                // ROOT is a marker and not a node that can be searched, so the first root item
                // takes its place.
                if (!ContainsPartNamed(parent == ROOT ? GetRootItem() : parent, n)) {
                    name = n;
                    index = static_cast<int>(i);
                }
            }
            if (index < 0) {
                while (project.PartExists(name)) IncrementName(name);
                index = project.AddPart(name);
            }
            break;
        }
        case VariableGroup:
            name = KrgewTekst(19);
            index = project.AddVariableGroup(name);
            break;
        case WeightLoad:
            // Starts from the last base name and counts on until neither a weight load nor another
            // load uses it.
            name = project.m_strLastNaamBasis;
            while (project.HasWeightLoad(name) || project.IsLoadCodeTaken(name, name)) IncrementName(name);
            index = project.AddWeightLoad(name);
            break;
        default: return -1;
    }
    project.SetGewijzigd(true);
    HBELITEM node = InsertNode(kind, index, 0, name, parent, after);
    SetItemImage(node, BeeldVoor(kind, true), BeeldVoor(kind, true));
    SelectItem(node);
    return index;
}

// The kind of the parent decides what is made: a load under a load group, a load group under the
// loads folder. Under another kind nothing is created and the result is null.
HBELITEM CTreeBelastingBieb::NewLoadOrLoadGroup(HBELITEM parent, HBELITEM after) {
    HBELITEM node = nullptr;
    CProjectBelastingen& c = GetNodeCollection(parent);
    const bool project = c.IsProject();
    if (GetNodeKind(parent) == LoadGroup) {
        // The group is looked up by the text of its node, and added to the collection if it is not
        // there.
        CBelastingGroep& g = c.GetGroep(c.ZoekOfVoegGroepToe(GetItemText(parent)));
        CString code, omschrijving;
        if (project) {
            code = c.NieuweSleutel();
            omschrijving = KrgewTekst(21) + code;
            // The description contains the code, so both are renewed together until both are free.
            while (g.HasLoad(omschrijving) || c.IsLoadCodeTaken(code, code)) {
                IncrementName(code);
                omschrijving = KrgewTekst(21) + code;
            }
        } else {
            // Outside the project a load gets no code; only its description has to be unique
            // within the group.
            omschrijving = NumberedFree(KrgewTekst(22), false, [&](const CString& n) { return g.HasLoad(n); });
        }
        c.SetGewijzigd(true);
        const int i = g.VoegLastToe(omschrijving, code, 21);
        // A load always goes to the end of its group; the place asked for in after counts only for
        // load groups.
        node = InsertNode(Load, i, 0, omschrijving, parent, LAST);
        SetItemImage(node, BeeldVoor(Load, project), BeeldVoor(Load, project));
    } else if (GetNodeKind(parent) == LoadsFolder) {
        const CString namen = KrgewTekst(20);
        CString name;
        // Up to three standard names are tried first, and then a numbered name.
        for (int i = 0; i < 3 && name.IsEmpty(); ++i) {
            CString n = BelDeelTekst(namen, i);
            if (!n.IsEmpty() && !c.HasGroup(n)) name = n;
        }
        if (name.IsEmpty()) name = NumberedFree(KrgewTekst(17), false, [&](const CString& n) { return c.HasGroup(n); });
        const int i = c.VoegGroepToe(name);
        c.SetGewijzigd(true);
        node = InsertNode(LoadGroup, i, 0, name, parent, after);
        SetItemImage(node, BeeldVoor(LoadGroup, project), BeeldVoor(LoadGroup, project));
    }
    Expand(parent, true);
    SelectItem(node);
    if (CDlgGewBasis* d = BelHuidigeDialoog()) d->BoomGewijzigd();
    return node;
}

// The text of a Collection node is the key with which GetNodeCollection finds the owner, so it
// must not be changed.
bool CTreeBelastingBieb::OnBeginLabelEdit(HBELITEM node) { return node && GetNodeKind(node) != Collection; }

// Returns true only when the new name has been taken over in the tree. An empty or unchanged name
// is refused silently, a duplicate with a message.
bool CTreeBelastingBieb::OnEndLabelEdit(HBELITEM node, const char* text) {
    if (!node || !text) return false;
    CString nieuw(text);
    nieuw.Trim();
    // The old text is needed to find the group or load in the model, so it is read before the node
    // changes.
    const CString oud = GetItemText(node);
    if (nieuw.IsEmpty() || nieuw == oud) return false;
    CProjectBelastingen& c = GetNodeCollection(node);
    CProjectBelastingen& project = BelBiebApp().m_project;
    auto weiger = [&] {
        QnMessageBoxRegular(CQnTmpStr(KrgewTekst(23), nieuw.GetString()).GetString(), "", MB_OK);
        return false;
    };
    switch (GetNodeKind(node)) {
        case LoadGroup: {
            // Groups are looked up by name, so two with the same name in one collection could not
            // be told apart.
            if (c.HasGroup(nieuw)) return weiger();
            c.SetGewijzigd(true);
            const int g = c.ZoekGroep(oud);
            if (g >= 0) c.GetGroep(g).SetName(nieuw);
            SetItemText(node, nieuw);
            if (CDlgGewBasis* d = BelHuidigeDialoog()) d->GroepHernoemd(nieuw);
            return true;
        }
        case Load: {
            const int g = c.ZoekGroep(GetItemText(GetParentItem(node)));
            if (g < 0) return false;
            CBelastingGroep& groep = c.GetGroep(g);
            // For a load the name has to be unique only within its own group.
            if (groep.HasLoad(nieuw)) return weiger();
            c.SetGewijzigd(true);
            const int l = groep.ZoekLast(oud);
            if (l >= 0) groep.GetLast(l).SetOmschrijving(nieuw);
            SetItemText(node, nieuw);
            if (CDlgGewBasis* d = BelHuidigeDialoog()) d->LastHernoemd(nieuw);
            return true;
        }
        case WeightGroup: {
            if (project.HasWeightGroup(nieuw)) return weiger();
            project.SetGewijzigd(true);
            BelZetTekst(project.WeightGroupAt(GetNodeIndex(node)).Naam, nieuw);
            SetItemText(node, nieuw);
            return true;
        }
        case WeightPart: {
            project.SetGewijzigd(true);
            const int part = GetNodeIndex(node);
            BelZetTekst(project.PartAt(part).Naam, nieuw);
            SetItemText(node, nieuw);
            // All nodes that show this part must follow the new name. Two levels below the root
            // are enough, since a part stands directly under a collection or in a weight group.
            for (HBELITEM r = GetRootItem(); r; r = GetNextSiblingItem(r))
                for (HBELITEM a = GetChildItem(r); a; a = GetNextSiblingItem(a)) {
                    if (GetNodeKind(a) == WeightPart && GetNodeIndex(a) == part) SetItemText(a, nieuw);
                    for (HBELITEM b = GetChildItem(a); b; b = GetNextSiblingItem(b))
                        if (GetNodeKind(b) == WeightPart && GetNodeIndex(b) == part) SetItemText(b, nieuw);
                }
            return true;
        }
        case VariableGroup:
            project.SetGewijzigd(true);
            BelZetTekst(project.VariableGroupAt(GetNodeIndex(node)).Naam, nieuw);
            SetItemText(node, nieuw);
            return true;
        case WeightLoad:
            project.SetGewijzigd(true);
            BelZetTekst(project.WeightLoadAt(GetNodeIndex(node)).Naam, nieuw);
            SetItemText(node, nieuw);
            return true;
        default: return false;
    }
}

// Removes the model object together with the node, without asking; the question to the user is in
// DeleteSelectedNode. Returns false when something is refused.
bool CTreeBelastingBieb::DeleteNode(HBELITEM node) {
    if (!Contains(node)) return false;
    // Children go first, from the bottom up. If one is refused, the deletion stops there, and the
    // children already removed stay removed.
    for (int i = 0; i < 1000 && GetChildItem(node); ++i)
        if (!DeleteNode(GetChildItem(node))) return false;
    CProjectBelastingen& c = GetNodeCollection(node);
    CProjectBelastingen& project = BelBiebApp().m_project;
    const int index = GetNodeIndex(node);
    switch (GetNodeKind(node)) {
        case LoadGroup: {
            const int g = c.ZoekGroep(GetItemText(node));
            // The child nodes are gone by now, so loads that remain are in the model without
            // having been removed through the tree. The group is then kept.
            if (g >= 0 && c.GetGroep(g).GetAantal() > 0) {
                MessageBeep(MB_ICONEXCLAMATION);
                return false;
            }
            c.RemoveGroup(GetItemText(node));
            c.SetGewijzigd(true);
            break;
        }
        case Load: {
            // A load is found through the text of its parent node, so this has to happen while the
            // node is still in the tree.
            const int g = c.ZoekGroep(GetItemText(GetParentItem(node)));
            if (g >= 0) c.GetGroep(g).RemoveLoad(GetItemText(node));
            c.SetGewijzigd(true);
            break;
        }
        case WeightGroup:
            project.SetGewijzigd(true);
            project.RemoveWeightGroup(index);
            break;
        case WeightPart:
            project.SetGewijzigd(true);
            // The node itself still counts, so 1 means that no other node shows this part. With a
            // count of 2 only the node disappears and the part stays for the other one.
            if (CountAllPartNodes(index) == 1)
                project.RemovePart(index);
            break;
        case VariableGroup:
            project.SetGewijzigd(true);
            project.RemoveVariableGroup(index);
            break;
        case WeightLoad:
            project.SetGewijzigd(true);
            project.RemoveWeightLoad(index);
            break;
        default: MessageBeep(MB_ICONEXCLAMATION); return false;
    }
    // The new selection is chosen while the node still exists: the next sibling, else the previous
    // one, else the parent.
    HBELITEM next = GetNextSiblingItem(node);
    if (!next) next = GetPrevSiblingItem(node);
    if (!next) next = GetParentItem(node);
    DeleteItem(node);
    SelectItem(next);
    return true;
}

bool CTreeBelastingBieb::DeleteSelectedNode() {
    HBELITEM s = GetSelectedItem();
    if (!s) {
        QnMessageBoxRegular(KrgewTekst(25), "", MB_OK);
        return false;
    }
    CString pad;
    BuildNodePath(s, pad);
    // Removes the separator at the end: "A / B / " becomes "A / B".
    pad.TrimRight(" /");
    CString vraag = KrgewTekst(27) + pad;
    // An extra sentence is added when child nodes will be deleted too.
    if (ItemHasChildren(s)) vraag += KrgewTekst(28);
    vraag += KrgewTekst(29);
    if (QnMessageBoxRegular(vraag, "", MB_YESNO) != IDYES) return false;
    return DeleteNode(s);
}

void CTreeBelastingBieb::OnKeyDown(UINT key) {
    HBELITEM s = GetSelectedItem();
    // Insert works only where NewLoadOrLoadGroup can create something; on other nodes the key does
    // nothing.
    if (key == VK_INSERT && s && (GetNodeKind(s) == LoadGroup || GetNodeKind(s) == LoadsFolder))
        NewLoadOrLoadGroup(s, LAST);
    else if (key == VK_DELETE)
        DeleteSelectedNode();
}

void CTreeBelastingBieb::LaadBeelden(int groei) {
    LPCSTR naam = MAKEINTRESOURCE(18163);
    // The images are 16 pixels wide, and white becomes the transparent colour.
    SetImageList(ImageList_LoadImageA(AfxFindResourceHandle(naam, RT_BITMAP), naam, 16, groei, RGB(255, 255, 255),
                                      IMAGE_BITMAP, 0));
}

// ---- context menu ----
namespace {
constexpr UINT kMenuLastGroep = 18136, kMenuLast = 18137, kMenuLastenMap = 18164, kMenuGewicht = 18166;
// These numbers must equal the command ids in the menu resources. From the first one on, the
// creation commands follow the order of the weight kinds, which the context menu uses to calculate
// an id.
constexpr UINT kNieuweGewichtsGroep = 32771, kNieuweLastGroep = 32790, kNieuweLast = 32791, kNieuwBijInsert = 32792,
               kVerwijder = 32794;
}  // namespace

// Shows the menu for the node, carries out the choice and returns the command. The result is 0
// when there is no menu or nothing was chosen.
UINT CTreeBelastingBieb::OnRButtonDown(HBELITEM node) {
    if (!Contains(node)) return 0;
    // Selected first, because the insert place for a creation command is searched from the
    // selection.
    SelectItem(node);
    RECT tekst{0, 0, 0, 0};
    GetItemRect(node, &tekst, true);
    const bool gewichtsDialoog = g_pDlgGew && &g_pDlgGew->m_tree == this;
    const int kind = GetNodeKind(node);
    UINT menuId = 0;
    switch (kind) {
        // A collection has a menu only when it is the project in the tree of the weight dialog.
        case Collection: menuId = gewichtsDialoog && IsProjectNode(node) ? kMenuGewicht : 0; break;
        case LoadGroup: menuId = kMenuLastGroep; break;
        case Load: menuId = kMenuLast; break;
        case LoadsFolder: menuId = kMenuLastenMap; break;
        case WeightGroup:
        case WeightPart:
        case VariableGroup:
        case WeightLoad: menuId = kMenuGewicht; break;
        default: break;
    }
    CMenu menu;
    if (!menuId || !menu.LoadMenu(menuId)) return 0;
    // The loaded resource is a menu bar; the popup to be shown is its first submenu.
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return 0;
    if (kind == Collection) popup->EnableMenuItem(kVerwijder, MF_BYCOMMAND | MF_GRAYED);
    if (kind == LoadGroup) {
        CProjectBelastingen& c = GetNodeCollection(node);
        const int g = c.ZoekGroep(GetItemText(node));
        // Matches DeleteNode, which refuses a group that still has loads.
        if (g >= 0 && c.GetGroep(g).GetAantal() > 0) popup->EnableMenuItem(kVerwijder, MF_BYCOMMAND | MF_GRAYED);
    }
    // Depends on the weight kinds having the highest values, starting with WeightGroup.
    if (kind >= WeightGroup) {
        bool plaats = false;
        HBELITEM n = node;
        // Looks at the node, its parent and its grandparent, the same reach as FindInsertPlace has
        // around the selection.
        for (int i = 0; n && i < 3 && !plaats; ++i, n = GetParentItem(n))
            plaats = CanHold(WeightGroup, GetNodeKind(n), IsProjectNode(n));
        if (!plaats) popup->EnableMenuItem(kNieuweGewichtsGroep, MF_BYCOMMAND | MF_GRAYED);
        if (g_pDlgGew) {
            // The creation command of the node's own kind: enabled, unchecked, not default.
            MENUITEMINFOA info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_STATE;
            // The distance from WeightGroup gives the command: the kind one higher has 32772.
            const UINT eigen = kNieuweGewichtsGroep + static_cast<UINT>(kind - WeightGroup);
            if (::GetMenuItemInfoA(popup->m_hMenu, eigen, FALSE, &info)) {
                // Enabled and unchecked are zero bits, so keeping only the highlight bit sets both
                // and also drops the default mark.
                info.fState &= MFS_HILITE;
                ::SetMenuItemInfoA(popup->m_hMenu, eigen, FALSE, &info);
            }
        }
    }
    // The item rectangle is in client coordinates, while the popup menu needs screen coordinates.
    POINT at{tekst.left, tekst.bottom};
    ::ClientToScreen(m_hWnd, &at);
    // The choice comes back as the return value and is not sent as a message. A dismissed menu
    // gives 0, with which MenuOpdracht does nothing.
    const UINT command = static_cast<UINT>(
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, this));
    // The node may be deleted by this call and must not be used afterwards.
    MenuOpdracht(node, command);
    return command;
}

void CTreeBelastingBieb::MenuOpdracht(HBELITEM node, UINT command) {
    const int kind = GetNodeKind(node);
    if (command == kVerwijder) {
        // Collections and folders are left alone, also if the command arrives for them.
        if (kind == LoadGroup || kind == Load || kind >= WeightGroup) DeleteNode(node);
        return;
    }
    // The creation commands are the weight dialog's, and only from its own tree.
    if (!g_pDlgGew || &g_pDlgGew->m_tree != this) return;
    UINT dialoog = 0;
    switch (command) {
        case 32771: dialoog = 19235; break;
        case 32772: dialoog = 19236; break;
        case 32773: dialoog = 19237; break;
        case 32774: dialoog = 19239; break;
        case kNieuweLastGroep: dialoog = 19240; break;
        case kNieuweLast: dialoog = 19238; break;
        // The same command makes a load on a load group and a load group on the loads folder;
        // elsewhere it has no effect.
        case kNieuwBijInsert: dialoog = kind == LoadGroup ? 19238u : kind == LoadsFolder ? 19240u : 0u; break;
        default: break;
    }
    // Passed on as a click on the matching button, so menu and button share one route in the
    // dialog.
    if (dialoog) g_pDlgGew->OnCmdMsg(dialoog, BN_CLICKED);
}

// When the model refuses the deletion, the node is still taken out, because its copy already
// stands in the new place.
void CTreeBelastingBieb::RemoveMovedNode(HBELITEM item) {
    // The model objects of the source go with the move, so that nothing is left behind twice.
    if (!DeleteNode(item)) DeleteItem(item);
}

void CTreeBelastingBieb::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ch == VK_TAB) {
        // Tab moves the focus, with the state of Shift passed along, and does not reach the tree
        // control as a character.
        BelFocusNaarVolgende(m_hWnd, CGXGridWnd::ShiftHeld());
        return;
    }
    CQnTreeCtrl::OnChar(ch, repeat, flags);
}
