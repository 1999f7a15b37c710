// Evaluation of the variables and weight loads of the tree: every formula sees the names of the
// nodes before it in pre-order, except those inside a subtree that ended before it.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "BelBiebApp.h"
#include "DlgGew.h"
#include "KrGewExports.h"
#include "TreeBelastingBieb.h"
#include "kr_guard.h"

namespace {

// Reads a fixed-size text field that may be filled to its last byte without a terminator; the
// length never exceeds the field.
template <size_t N>
CString Tekst(const char (&field)[N]) {
    return CString(field, static_cast<int>(strnlen(field, N)));
}

// Only the code bits decide: a flag outside the mask, whatever it says about the value, does not
// make it invalid.
bool Geldig(int32_t status) { return (status & FRM_STATUS_CODE_MASK) == 0; }

}  // namespace

// Makes room for at least the given number of entries and keeps those in use. With a capacity of
// 40, asking for 45 gives 80 and asking for 100 gives 100; the limit keeps the doubling within an
// int. When a reallocation fails the old block stays in place.
bool BelEvalTabel::Reserveer(int capaciteit) {
    if (capaciteit <= capacity && table) return true;
    // A table that grows doubles, so that the formulas' name index is extended, not made anew.
    if (table && capacity < (1 << 29)) capaciteit = std::max(capaciteit, 2 * capacity);
    const size_t bytes = static_cast<size_t>(capaciteit) * sizeof(FORMUL_VARIABELE);
    HGLOBAL h = 0;
    if (handle) {
        // A movable block must be unlocked before it can move. Pointers into the table from before
        // this call are no longer valid.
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

// Resets all fields, so a second call does nothing and Reserveer can start afresh.
void BelEvalTabel::Vrij() {
    if (handle) {
        GlobalUnlock(handle);
        GlobalFree(handle);
    }
    handle = 0;
    table = nullptr;
    count = capacity = 0;
}

// Does not test the capacity: callers reserve room first. The entry is cleared because
// EvaluateSiblings lowers count without wiping, so old data may still be in it. A long name is cut
// to leave room for its terminator.
void BelEvalTabel::Voeg(const char* name, double value, int32_t status) {
    FORMUL_VARIABELE& v = table[count++];
    std::memset(&v, 0, sizeof v);
    std::strncpy(v.name, name, sizeof v.name - 1);
    v.value = value;
    v.valid = Geldig(status) ? 1 : 0;
    v.percentage = (status & FRM_STATUS_PERCENTAGE) ? 1 : 0;
}

// Adds the names a node itself offers to formulas: a load or weight load gives one, a variable
// group one for each variable, other kinds none. Children are left to the caller.
void CTreeBelastingBieb::AppendVariablesOf(std::vector<CBerVar>& list, HBELITEM node) {
    CProjectBelastingen& project = BelBiebApp().m_project;
    auto voeg = [&](const char* name, const char* description, double value, int32_t status) {
        CBerVar v;
        BelZetTekst(v.Naam, name);
        BelZetTekst(v.Omschrijving, description);
        v.Waarde = value;
        v.Status = status;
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
            // In formulas a library or project load goes by its code, not by its description. A
            // total within 1e-10 of zero is marked as not valid.
            voeg(b.m_strCode, b.GetOmschrijving(), b.m_fTotaal,
                 std::fabs(b.m_fTotaal) > 1e-10 ? 0 : FRM_CODE_NOT_VALID);
            return;
        }
        case VariableGroup: {
            auto& groepen = project.GetBelvar().m_VarGroepen;
            if (index < 0 || static_cast<size_t>(index) >= groepen.size()) return;
            for (const auto& v : groepen[static_cast<size_t>(index)].Variabelen)
                voeg(Tekst(v.Naam), Tekst(v.Omschrijving), v.Waarde, v.Status);
            return;
        }
        case WeightLoad: {
            auto& lasten = project.GetBelvar().m_Lasten;
            if (index < 0 || static_cast<size_t>(index) >= lasten.size()) return;
            const BEL_LAST& l = lasten[static_cast<size_t>(index)].Last;
            voeg(Tekst(l.Kenmerk), Tekst(l.Omschrijving), l.Totaal, l.StatusRegels);
            return;
        }
        default: return;
    }
}

// Walks in pre-order and returns true as soon as stop is met. That result passes up through all
// levels without cutting the list, so the names in front of stop survive.
bool CTreeBelastingBieb::CollectVisibleVariables(std::vector<CBerVar>& list, HBELITEM first, HBELITEM stop,
                                                 bool descend) {
    const size_t lengte = list.size();
    for (HBELITEM n = first; n; n = GetNextSiblingItem(n)) {
        if (n == stop) return true;
        AppendVariablesOf(list, n);
        if (descend && GetChildItem(n) && CollectVisibleVariables(list, GetChildItem(n), stop, descend)) return true;
    }
    const int kind = GetNodeKind(first);
    // This level ended without meeting stop, so its names go out of scope: a list that grew from 3
    // to 5 here goes back to 3. Levels of loads and load groups are exempt, which keeps loads
    // visible to nodes further on. The first node's kind decides for the whole level.
    if (kind != LoadGroup && kind != Load) list.resize(lengte);
    return false;
}

// The buffers missing and filled must hold 36 bytes each. The formula is copied first because its
// field may lack a terminator.
double CTreeBelastingBieb::EvaluateFormula(const char* formula, int32_t& status, char* missing, char* filled,
                                           const BelEvalTabel& table) {
    char f[37] = {};
    std::strncpy(f, formula, 36);
    std::memset(missing, 0, 36);
    const double value = BelEindigeWaarde(QN_FormulEvaluatorEx(f, &status, table.table, table.count, missing, 36), status);
    if (status & FRM_STATUS_NAMES_LOOKED_UP) {
        // A status of its own, so that filling in the values does not overwrite the result of the
        // evaluation.
        int32_t eigen = 0;
        QN_FormulInvullen(f, &eigen, table.table, table.count, filled, 35);
    } else {
        std::memset(filled, 0, 36);
    }
    return value;
}

// False means only that the table could not grow. A node whose index no longer fits the model
// counts as done.
bool CTreeBelastingBieb::EvaluateNode(HBELITEM node, BelEvalTabel& table) {
    CProjectBelastingen& project = BelBiebApp().m_project;
    const int index = GetNodeIndex(node);
    switch (GetNodeKind(node)) {
        case VariableGroup: {
            auto& groepen = project.GetBelvar().m_VarGroepen;
            if (index < 0 || static_cast<size_t>(index) >= groepen.size()) return true;
            auto& vars = groepen[static_cast<size_t>(index)].Variabelen;
            const int v = static_cast<int>(vars.size());
            // Room for the whole group is made at once, with 10 spare, as Voeg does not check. The
            // table does not move during the loop.
            if (table.count + v > table.capacity && !table.Reserveer(table.count + v + 10)) return false;
            for (auto& var : vars) {
                int32_t status = 0;
                var.Waarde = EvaluateFormula(var.Formule, status, var.Melding, var.Ingevuld, table);
                var.Status = status;
                // Added straight after its evaluation, so the next variable can use it: with a =
                // 2, a following b = a * 3 becomes 6. An invalid variable is added too, marked as
                // such.
                table.Voeg(Tekst(var.Naam), var.Waarde, status);
            }
            return true;
        }
        case WeightLoad: {
            auto& lasten = project.GetBelvar().m_Lasten;
            if (index < 0 || static_cast<size_t>(index) >= lasten.size()) return true;
            if (table.count + 1 > table.capacity && !table.Reserveer(table.count + 10)) return false;
            BEL_LAST& l = lasten[static_cast<size_t>(index)].Last;
            l.Totaal = 0.0;
            l.StatusRegels = 0;
            // A stored row count beyond the rows of the record is read no further than the rows.
            const int rijen = l.Aantal < 0 ? 0 : l.Aantal > BEL_MAX_REGELS ? BEL_MAX_REGELS : l.Aantal;
            for (int r = 0; r < rijen; ++r) {
                BEL_LASTREGEL& rij = l.Regels[r];
                int32_t status = 0;
                rij.Waarde = EvaluateFormula(rij.Formule, status, rij.Melding, rij.Ingevuld, table);
                rij.Status = status;
                // The statuses are combined, so one invalid row marks the whole total. Rows of 1.5
                // and 2.25 give 3.75.
                l.StatusRegels |= status;
                l.Totaal += rij.Waarde;
            }
            l.Totaal = BelEindigeWaarde(l.Totaal, l.StatusRegels);
            // The total gets its name after the rows are done, so a row cannot refer to the total
            // of its own load.
            table.Voeg(Tekst(l.Kenmerk), l.Totaal, l.StatusRegels);
            return true;
        }
        default: return true;
    }
}

// Evaluates a level with everything below it, then drops the names it added: a table of 5 that
// grew to 8 ends at 5 again. After a failure count is left as it is, since both callers then free
// the table.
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
    auto& list = BelBiebApp().m_project.GetBelvar().m_BerVars;
    // The project's list serves as working space below and gets its old contents back at the end.
    const std::vector<CBerVar> bewaard = list;
    HBELITEM root = GetRootItem();
    // Evaluation starts at the root's second child. The first child is not evaluated; the names
    // collected from it are the starting table.
    HBELITEM tweede = root ? GetNextSiblingItem(GetChildItem(root)) : nullptr;
    list.clear();
    CollectVisibleVariables(list, root, tweede, true);
    BelEvalTabel table;
    if (!table.Reserveer(static_cast<int>(list.size()) + 10)) {
        OutOfMemoryAbort();
        return false;
    }
    for (const auto& v : list) table.Voeg(Tekst(v.Naam), v.Waarde, v.Status);
    // A table that could not grow stopped the evaluation: reported, not taken as done.
    const bool klaar = !tweede || EvaluateSiblings(tweede, table);
    table.Vrij();
    list = bewaard;
    return klaar;
}

// Evaluates what comes after the node on its level, not the node itself. The list must already
// hold the names visible there, including the node's own. A null node or a last sibling leaves
// nothing to do and gives true.
bool CTreeBelastingBieb::EvaluateFollowing(std::vector<CBerVar>& list, HBELITEM node) {
    BelEvalTabel table;
    if (!table.Reserveer(static_cast<int>(list.size()) + 10)) {
        OutOfMemoryAbort();
        return false;
    }
    for (const auto& v : list) table.Voeg(Tekst(v.Naam), v.Waarde, v.Status);
    const bool klaar = !node || !GetNextSiblingItem(node) || EvaluateSiblings(GetNextSiblingItem(node), table);
    table.Vrij();
    return klaar;
}

// Writes the tree flat in pre-order with a depth for each element, from which the structure can be
// rebuilt. Children of the root have depth 1; the root itself is not written.
bool CTreeBelastingBieb::ExportTreeElements(BEL_GEWICHTBER* record) {
    if (!record) return false;
    std::vector<BEL_TREE_ELEMENT> uit;
    std::function<void(HBELITEM, int)> loop = [&](HBELITEM n, int diepte) {
        for (; n; n = GetNextSiblingItem(n)) {
            const int soort = GetNodeKind(n);
            // Skips the node with its whole subtree and goes on with the next sibling.
            if (soort >= 1 && soort <= 5) continue;
            if (soort >= WeightGroup) {
                BEL_TREE_ELEMENT e{};
                if (const BEL_TREE_ELEMENT* el = Element(n)) e = *el;
                // Set after the copy, because the stored element may hold another depth. A node
                // without an element is written as zeros with just this depth.
                e.Niveau = diepte;
                uit.push_back(e);
            }
            loop(GetChildItem(n), diepte + 1);
        }
    };
    HBELITEM root = GetRootItem();
    if (root) loop(GetChildItem(root), 1);
    record->Tree.n = static_cast<int32_t>(uit.size());
    if (!AllocBelArray(&record->Tree.h, &record->Tree.p, kBelTreeGrootte, &record->Tree.n)) {
        // After a failed allocation the record must not announce elements it does not have.
        record->Tree.n = 0;
        return false;
    }
    if (!uit.empty()) std::memcpy(record->Tree.p.get(), uit.data(), uit.size() * sizeof(BEL_TREE_ELEMENT));
    return true;
}

// Gathers the variables visible just before stop; no formula is evaluated here. True means that
// stop was found. Without leegEerst the names are added behind those already present, which the
// cutting back does not touch. Without the dialog there is no tree to walk, and the result is
// false.
bool CBelvar::Herbereken(BelTreeItem* stop, bool leegEerst) {
    if (leegEerst) m_BerVars.clear();
    if (!g_pDlgGew) return false;
    CTreeBelastingBieb& t = g_pDlgGew->m_tree;
    return t.CollectVisibleVariables(m_BerVars, t.GetRootItem(), stop, true);
}
