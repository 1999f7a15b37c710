#include "TreeBelastingBieb.h"

#include <cstring>

#include "BelBiebApp.h"
#include "BelBiebControls.h"
#include "CQnTmpStr.h"
#include "DlgGewBasis.h"
#include "krmbx.h"
#include "plat_ogrid_gx.h"

namespace {

int BeeldVoor(int kind, bool project) {
    switch (kind) {
        case WeightGroup: return 16;
        case WeightPart: return 17;
        case VariableGroup: return 18;
        case WeightLoad: return 19;
        case LoadGroup: return project ? 20 : 1;
        case Load: return project ? 21 : 1;
        default: return 0;
    }
}

}  // namespace

CString BelDeelTekst(const CString& tekst, int n) {
    int start = 0;
    for (int i = 0;; ++i) {
        CString woord = tekst.Tokenize(";", start);
        if (start < 0) return CString();
        if (i == n) return woord;
    }
}

CTreeBelastingBieb::CTreeBelastingBieb() { ++BelBiebApp().m_nOpenBomen; }

CTreeBelastingBieb::~CTreeBelastingBieb() {
    CAppBelastingBieb& app = BelBiebApp();
    if (app.m_nOpenBomen > 0) --app.m_nOpenBomen;
}

BEL_TREE_ELEMENT* CTreeBelastingBieb::Element(HBELITEM node) const {
    if (!node) return nullptr;
    auto& t = BelTreeElements();
    const LPARAM i = GetItemData(node);
    if (i < 0 || static_cast<size_t>(i) >= t.size()) return nullptr;
    return &t[static_cast<size_t>(i)];
}

HBELITEM CTreeBelastingBieb::InsertNode(int kind, int index, int extra, const char* text, HBELITEM parent,
                                        HBELITEM after) {
    const int pos = BelAppendTreeElement(BEL_TREE_ELEMENT{0, kind, index, extra, 0, 0});
    if (pos < 0) return nullptr;
    HBELITEM node = InsertItem(text, 0, 0, parent, after);
    if (node) SetItemData(node, pos);
    return node;
}

int CTreeBelastingBieb::GetNodeKind(HBELITEM node) const {
    const BEL_TREE_ELEMENT* e = Element(node);
    return e ? e->Soort : -1;
}

int CTreeBelastingBieb::GetNodeIndex(HBELITEM node) const {
    const BEL_TREE_ELEMENT* e = Element(node);
    return e ? e->Index : 0;
}

HBELITEM CTreeBelastingBieb::FindChildByText(HBELITEM parent, const char* text) const {
    for (HBELITEM c = GetChildItem(parent); c; c = GetNextSiblingItem(c))
        if (GetItemText(c) == text) return c;
    return nullptr;
}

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

CProjectBelastingen& CTreeBelastingBieb::GetNodeCollection(HBELITEM node) const {
    CAppBelastingBieb& app = BelBiebApp();
    for (HBELITEM n = node; n; n = GetParentItem(n))
        if (GetNodeKind(n) == Collection) return app.KiesEigenaar(GetItemText(n));
    return app.m_project;
}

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

HBELITEM CTreeBelastingBieb::FindHolder(HBELITEM start, int kind, bool siblings, bool first) const {
    HBELITEM found = nullptr;
    for (HBELITEM n = start; n; n = siblings ? GetNextSiblingItem(n) : nullptr) {
        if (!CanHold(kind, GetNodeKind(n), IsProjectNode(n))) continue;
        if (first) return n;
        found = n;
        if (HBELITEM c = GetChildItem(n)) {
            if (HBELITEM r = FindHolder(c, kind, true, first)) found = r;
        }
    }
    return found;
}

bool CTreeBelastingBieb::FindInsertPlace(int kind, HBELITEM& parent, HBELITEM& position) {
    HBELITEM s = GetSelectedItem();
    if (s) {
        if (CanHold(kind, GetNodeKind(s), IsProjectNode(s))) {
            parent = s;
            position = FIRST;
            HBELITEM c = GetChildItem(s);
            if (GetNodeKind(s) == Collection && c && GetNodeKind(c) == LoadsFolder) position = c;
            return true;
        }
        HBELITEM p = GetParentItem(s);
        if (p && CanHold(kind, GetNodeKind(p), IsProjectNode(p))) {
            parent = p;
            position = s;
            return true;
        }
        if (HBELITEM h = FindHolder(s, kind, false, false)) {
            parent = h;
            position = LAST;
            return true;
        }
        HBELITEM g = p ? GetParentItem(p) : nullptr;
        if (g && CanHold(kind, GetNodeKind(g), IsProjectNode(g))) {
            parent = g;
            position = p;
            return true;
        }
        QnMessageBoxRegular(KrgewTekst(24), "", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    HBELITEM start = (kind == LoadGroup || kind == Load) && parent != ROOT && parent ? parent : GetRootItem();
    HBELITEM h = FindHolder(start, kind, false, false);
    if (!h) return false;
    parent = h;
    return true;
}

CString CTreeBelastingBieb::NumberedFree(const CString& base, bool always,
                                         const std::function<bool(const CString&)>& taken) const {
    if (!always && !taken(base)) return base;
    for (int n = 2;; ++n) {
        CString name = base + CQnTmpStr(" (%d)", n).GetString();
        if (!taken(name)) return name;
    }
}

bool CTreeBelastingBieb::ContainsPartNamed(HBELITEM node, const char* name) const {
    if (!node) return false;
    if (GetNodeKind(node) == WeightPart && GetItemText(node) == name) return true;
    for (HBELITEM c = GetChildItem(node); c; c = GetNextSiblingItem(c))
        if (ContainsPartNamed(c, name)) return true;
    return false;
}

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
    for (HBELITEM n = node; n; n = GetParentItem(n)) chain.insert(chain.begin(), n);
    for (HBELITEM n : chain) path += GetItemText(n) + " / ";
}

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
            auto& parts = project.GetBelvar().m_Onderdelen;
            for (size_t i = 0; i < parts.size() && index < 0; ++i) {
                CString n(CString(parts[i].Naam, static_cast<int>(strnlen(parts[i].Naam, sizeof parts[i].Naam))));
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

HBELITEM CTreeBelastingBieb::NewLoadOrLoadGroup(HBELITEM parent, HBELITEM after) {
    HBELITEM node = nullptr;
    CProjectBelastingen& c = GetNodeCollection(parent);
    const bool project = c.IsProject();
    if (GetNodeKind(parent) == LoadGroup) {
        CBelastingGroep& g = c.GetGroep(c.ZoekOfVoegGroepToe(GetItemText(parent)));
        CString code, omschrijving;
        if (project) {
            code = c.NieuweSleutel();
            omschrijving = KrgewTekst(21) + code;
            while (g.HasLoad(omschrijving) || c.IsLoadCodeTaken(code, code)) {
                IncrementName(code);
                omschrijving = KrgewTekst(21) + code;
            }
        } else {
            omschrijving = NumberedFree(KrgewTekst(22), false, [&](const CString& n) { return g.HasLoad(n); });
        }
        c.SetGewijzigd(true);
        const int i = g.VoegLastToe(omschrijving, code, 21);
        node = InsertNode(Load, i, 0, omschrijving, parent, LAST);
        SetItemImage(node, BeeldVoor(Load, project), BeeldVoor(Load, project));
    } else if (GetNodeKind(parent) == LoadsFolder) {
        const CString namen = KrgewTekst(20);
        CString name;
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

bool CTreeBelastingBieb::OnBeginLabelEdit(HBELITEM node) { return node && GetNodeKind(node) != Collection; }

bool CTreeBelastingBieb::OnEndLabelEdit(HBELITEM node, const char* text) {
    if (!node || !text) return false;
    CString nieuw(text);
    nieuw.Trim();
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

bool CTreeBelastingBieb::DeleteNode(HBELITEM node) {
    if (!Contains(node)) return false;
    for (int i = 0; i < 1000 && GetChildItem(node); ++i)
        if (!DeleteNode(GetChildItem(node))) return false;
    CProjectBelastingen& c = GetNodeCollection(node);
    CProjectBelastingen& project = BelBiebApp().m_project;
    const int index = GetNodeIndex(node);
    switch (GetNodeKind(node)) {
        case LoadGroup: {
            const int g = c.ZoekGroep(GetItemText(node));
            if (g >= 0 && c.GetGroep(g).GetAantal() > 0) {
                MessageBeep(MB_ICONEXCLAMATION);
                return false;
            }
            c.RemoveGroup(GetItemText(node));
            c.SetGewijzigd(true);
            break;
        }
        case Load: {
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
    pad.TrimRight(" /");
    CString vraag = KrgewTekst(27) + pad;
    if (ItemHasChildren(s)) vraag += KrgewTekst(28);
    vraag += KrgewTekst(29);
    if (QnMessageBoxRegular(vraag, "", MB_YESNO) != IDYES) return false;
    return DeleteNode(s);
}

void CTreeBelastingBieb::OnKeyDown(UINT key) {
    HBELITEM s = GetSelectedItem();
    if (key == VK_INSERT && s && (GetNodeKind(s) == LoadGroup || GetNodeKind(s) == LoadsFolder))
        NewLoadOrLoadGroup(s, LAST);
    else if (key == VK_DELETE)
        DeleteSelectedNode();
}

void CTreeBelastingBieb::RemoveMovedNode(HBELITEM item) {
    // The model objects of the source go with the move, so that nothing is left behind twice.
    if (!DeleteNode(item)) DeleteItem(item);
}

void CTreeBelastingBieb::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ch == VK_TAB) {
        BelFocusNaarVolgende(m_hWnd, CGXGridWnd::ShiftHeld());
        return;
    }
    CQnTreeCtrl::OnChar(ch, repeat, flags);
}
