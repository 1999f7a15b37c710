// Evaluation of the variables and weight loads of the tree: every formula sees the names of the
// nodes before it in pre-order, except those inside a subtree that ended before it.
#include <cmath>
#include <cstring>

#include "BelBiebApp.h"
#include "TreeBelastingBieb.h"
#include "kr_guard.h"

namespace {

template <size_t N>
CString Tekst(const char (&field)[N]) {
    return CString(field, static_cast<int>(strnlen(field, N)));
}

bool Geldig(int32_t status) { return (status & FRM_STATUS_CODE_MASK) == 0; }

}  // namespace

bool BelEvalTabel::Reserveer(int capaciteit) {
    if (capaciteit <= capacity && table) return true;
    const size_t bytes = static_cast<size_t>(capaciteit) * sizeof(FORMUL_VARIABELE);
    HGLOBAL h = 0;
    if (handle) {
        GlobalUnlock(handle);
        h = GlobalReAlloc(handle, bytes, GMEM_MOVEABLE | GMEM_ZEROINIT);
        if (!h) {
            table = static_cast<FORMUL_VARIABELE*>(GlobalLock(handle));  // the old table stays
            return false;
        }
    } else {
        h = GlobalAlloc(GHND, bytes);
        if (!h) return false;
    }
    handle = h;
    table = static_cast<FORMUL_VARIABELE*>(GlobalLock(handle));
    if (!table) return false;
    // Zero-filled beyond the entries in use, also after a reallocation.
    std::memset(table + count, 0, (static_cast<size_t>(capaciteit) - static_cast<size_t>(count)) * sizeof(FORMUL_VARIABELE));
    capacity = capaciteit;
    return true;
}

void BelEvalTabel::Vrij() {
    if (handle) {
        GlobalUnlock(handle);
        GlobalFree(handle);
    }
    handle = 0;
    table = nullptr;
    count = capacity = 0;
}

void BelEvalTabel::Voeg(const char* name, double value, int32_t status) {
    FORMUL_VARIABELE& v = table[count++];
    std::memset(&v, 0, sizeof v);
    std::strncpy(v.name, name, sizeof v.name - 1);
    v.value = value;
    v.valid = Geldig(status) ? 1 : 0;
    v.percentage = (status & FRM_STATUS_PERCENTAGE) ? 1 : 0;
}

void CTreeBelastingBieb::AppendVariablesOf(std::vector<CBerVar>& list, HBELITEM node) {
    CProjectBelastingen& project = BelBiebApp().m_project;
    auto voeg = [&](const char* name, const char* description, double value, int32_t status) {
        CBerVar v;
        BelZetTekst(v.name, name);
        BelZetTekst(v.description, description);
        v.value = value;
        v.status = status;
        list.push_back(v);
    };
    const int index = GetNodeIndex(node);
    switch (GetNodeKind(node)) {
        case Load: {
            CProjectBelastingen& c = GetNodeCollection(node);
            const int g = c.ZoekGroep(GetItemText(GetParentItem(node)));
            if (g < 0) return;
            CBelastingGroep& groep = c.GetGroep(g);
            const int l = groep.ZoekLast(GetItemText(node));
            if (l < 0) return;
            CBelasting& b = groep.GetLast(l);
            voeg(b.m_strCode, b.GetOmschrijving(), b.m_fTotaal,
                 std::fabs(b.m_fTotaal) > 1e-10 ? 0 : FRM_CODE_NOT_VALID);
            return;
        }
        case VariableGroup: {
            auto& groepen = project.GetBelvar().m_variabeleGroepen;
            if (index < 0 || static_cast<size_t>(index) >= groepen.size()) return;
            for (const auto& v : groepen[static_cast<size_t>(index)].m_variabelen)
                voeg(Tekst(v.name), Tekst(v.description), v.value, v.status);
            return;
        }
        case WeightLoad: {
            auto& lasten = project.GetBelvar().m_lasten;
            if (index < 0 || static_cast<size_t>(index) >= lasten.size()) return;
            const BEL_LAST& l = lasten[static_cast<size_t>(index)].m_last;
            voeg(Tekst(l.code), Tekst(l.description), l.total, l.totalStatus);
            return;
        }
        default: return;
    }
}

bool CTreeBelastingBieb::CollectVisibleVariables(std::vector<CBerVar>& list, HBELITEM first, HBELITEM stop,
                                                 bool descend) {
    const size_t lengte = list.size();
    for (HBELITEM n = first; n; n = GetNextSiblingItem(n)) {
        if (n == stop) return true;
        AppendVariablesOf(list, n);
        if (descend && GetChildItem(n) && CollectVisibleVariables(list, GetChildItem(n), stop, descend)) return true;
    }
    const int kind = GetNodeKind(first);
    if (kind != LoadGroup && kind != Load) list.resize(lengte);
    return false;
}

double CTreeBelastingBieb::EvaluateFormula(const char* formula, int32_t& status, char* missing, char* filled,
                                           const BelEvalTabel& table) {
    char f[37] = {};
    std::strncpy(f, formula, 36);
    std::memset(missing, 0, 36);
    const double value = QN_FormulEvaluatorEx(f, &status, table.table, table.count, missing, 36);
    if (status & FRM_STATUS_NAMES_LOOKED_UP) {
        int32_t eigen = 0;
        QN_FormulInvullen(f, &eigen, table.table, table.count, filled, 35);
    } else {
        std::memset(filled, 0, 36);
    }
    return value;
}

bool CTreeBelastingBieb::EvaluateNode(HBELITEM node, BelEvalTabel& table) {
    CProjectBelastingen& project = BelBiebApp().m_project;
    const int index = GetNodeIndex(node);
    switch (GetNodeKind(node)) {
        case VariableGroup: {
            auto& groepen = project.GetBelvar().m_variabeleGroepen;
            if (index < 0 || static_cast<size_t>(index) >= groepen.size()) return true;
            auto& vars = groepen[static_cast<size_t>(index)].m_variabelen;
            const int v = static_cast<int>(vars.size());
            if (table.count + v > table.capacity && !table.Reserveer(table.count + v + 10)) return false;
            for (auto& var : vars) {
                int32_t status = 0;
                var.value = EvaluateFormula(var.formula, status, var.missing, var.filled, table);
                var.status = status;
                table.Voeg(Tekst(var.name), var.value, status);
            }
            return true;
        }
        case WeightLoad: {
            auto& lasten = project.GetBelvar().m_lasten;
            if (index < 0 || static_cast<size_t>(index) >= lasten.size()) return true;
            if (table.count + 1 > table.capacity && !table.Reserveer(table.count + 10)) return false;
            BEL_LAST& l = lasten[static_cast<size_t>(index)].m_last;
            l.total = 0.0;
            l.totalStatus = 0;
            // A stored row count beyond the rows of the record is read no further than the rows.
            const int rijen = l.rowCount < 0 ? 0 : l.rowCount > BEL_MAX_RIJEN ? BEL_MAX_RIJEN : l.rowCount;
            for (int r = 0; r < rijen; ++r) {
                BEL_LASTRIJ& rij = l.rows[r];
                int32_t status = 0;
                rij.value = EvaluateFormula(rij.formula, status, rij.missing, rij.filled, table);
                rij.status = status;
                l.totalStatus |= status;
                l.total += rij.value;
            }
            table.Voeg(Tekst(l.code), l.total, l.totalStatus);
            return true;
        }
        default: return true;
    }
}

bool CTreeBelastingBieb::EvaluateSiblings(HBELITEM first, BelEvalTabel& table) {
    const int count = table.count;
    for (HBELITEM n = first; n; n = GetNextSiblingItem(n)) {
        if (!EvaluateNode(n, table)) return false;
        if (GetChildItem(n) && !EvaluateSiblings(GetChildItem(n), table)) return false;
    }
    table.count = count;
    return true;
}

bool CTreeBelastingBieb::EvaluateAll() {
    auto& list = BelBiebApp().m_project.GetBelvar().m_variabelen;
    const std::vector<CBerVar> bewaard = list;
    HBELITEM root = GetRootItem();
    HBELITEM tweede = root ? GetNextSiblingItem(GetChildItem(root)) : nullptr;
    list.clear();
    CollectVisibleVariables(list, root, tweede, true);
    BelEvalTabel table;
    if (!table.Reserveer(static_cast<int>(list.size()) + 10)) {
        OutOfMemoryAbort();
        return false;
    }
    for (const auto& v : list) table.Voeg(Tekst(v.name), v.value, v.status);
    // A table that could not grow stopped the evaluation: reported, not taken as done.
    const bool klaar = !tweede || EvaluateSiblings(tweede, table);
    table.Vrij();
    list = bewaard;
    return klaar;
}

bool CTreeBelastingBieb::EvaluateFollowing(std::vector<CBerVar>& list, HBELITEM node) {
    BelEvalTabel table;
    if (!table.Reserveer(static_cast<int>(list.size()) + 10)) {
        OutOfMemoryAbort();
        return false;
    }
    for (const auto& v : list) table.Voeg(Tekst(v.name), v.value, v.status);
    const bool klaar = !node || !GetNextSiblingItem(node) || EvaluateSiblings(GetNextSiblingItem(node), table);
    table.Vrij();
    return klaar;
}
