// The tree of library and project loads and of the weight calculation: node kinds, placement,
// creation, renaming and deletion, evaluation of the formulas in tree order, and copying,
// moving and dragging nodes with the model objects behind them.
#pragma once

#include <functional>

#include "BelModel.h"
#include "QnTreeCtrl.h"
#include "lmfrm.h"
#include "plat_win32.h"

enum BelNodeKind : int32_t {
    Collection = 0,
    LoadGroup = 1,
    Load = 2,
    MaterialsFolder = 3,
    PartsFolder = 4,
    LoadsFolder = 5,
    WeightGroup = 6,
    WeightPart = 7,
    VariableGroup = 8,
    WeightLoad = 9,
};

// The evaluation table handed to the formula evaluator: its first `count` entries are used.
struct BelEvalTabel {
    HGLOBAL handle = 0;
    FORMUL_VARIABELE* table = nullptr;
    int count = 0;
    int capacity = 0;
    // Allocates or grows the zero-filled table; false when that fails (the old table stays).
    bool Reserveer(int capaciteit);
    void Vrij();
    void Voeg(const char* name, double value, int32_t status);
};

class CTreeBelastingBieb : public CQnTreeCtrl {
public:
    CTreeBelastingBieb();
    ~CTreeBelastingBieb() override;

    // The node images: the 16-pixel images of bitmap 18163, white transparent, growing by the step.
    void LaadBeelden(int groei);

    // Node operations.
    HBELITEM InsertNode(int kind, int index, int extra, const char* text, HBELITEM parent, HBELITEM after);
    int GetNodeKind(HBELITEM node) const;
    int GetNodeIndex(HBELITEM node) const;
    HBELITEM FindChildByText(HBELITEM parent, const char* text) const;
    HBELITEM FindNodeOfKind(HBELITEM start, int kind, bool first) const;
    CProjectBelastingen& GetNodeCollection(HBELITEM node) const;
    bool IsProjectNode(HBELITEM node) const { return GetNodeCollection(node).IsProject(); }
    static bool CanHold(int kind, int parentKind, bool project);
    HBELITEM FindHolder(HBELITEM start, int kind, bool siblings, bool first) const;
    bool FindInsertPlace(int kind, HBELITEM& parent, HBELITEM& position);
    int NewWeightNode(int kind, HBELITEM parent, HBELITEM after);
    HBELITEM NewLoadOrLoadGroup(HBELITEM parent, HBELITEM after);
    bool DeleteNode(HBELITEM node);
    bool DeleteSelectedNode();
    void BuildNodePath(HBELITEM node, CString& path) const;
    bool ContainsPartNamed(HBELITEM node, const char* name) const;
    int CountPartNodes(HBELITEM node, int part) const;

    // Renaming: whether the node may be edited; whether the new text is taken (it is then the
    // node's text).
    bool OnBeginLabelEdit(HBELITEM node);
    bool OnEndLabelEdit(HBELITEM node, const char* text);
    // Key-down of the tree: Insert on a load group or loads folder, Delete.
    void OnKeyDown(UINT key);
    // Right button down over the node (none: beside the nodes, the default handling): selects
    // it, shows the context menu of its kind and carries out the chosen command; the command, or
    // 0 when no menu was shown or it was dismissed.
    UINT OnRButtonDown(HBELITEM node);

    // Evaluation.
    bool CollectVisibleVariables(std::vector<CBerVar>& list, HBELITEM first, HBELITEM stop, bool descend);
    bool EvaluateAll();
    // Brings the weight-calculation items up to date with the project loads: every formula of
    // the tree evaluated again, so that a changed load total reaches the rows that use its code.
    bool UpdateWeightCalcItems() { return EvaluateAll(); }
    // Writes the weight calculation's nodes (kinds 6 and up) into the record's tree elements, in
    // tree order with their depth below the root; false, with message 3, when memory runs out.
    bool ExportTreeElements(BEL_GEWICHTBER* record);
    bool EvaluateFollowing(std::vector<CBerVar>& list, HBELITEM node);
    bool EvaluateSiblings(HBELITEM first, BelEvalTabel& table);
    bool EvaluateNode(HBELITEM node, BelEvalTabel& table);
    static double EvaluateFormula(const char* formula, int32_t& status, char* missing, char* filled,
                                  const BelEvalTabel& table);

    // Copying, moving and dragging.
    HBELITEM IsDropTarget(HBELITEM target) override;
    void CopyModelForNode(HBELITEM from, HBELITEM to) override;
    void DropOutside(HBELITEM node) override;
    bool CanDropOutside(POINT point, HBELITEM node) override;
    HBELITEM CopySelectedNode();
    void MoveSelectedUp();
    void MoveSelectedDown();
    HBELITEM MoveNode(HBELITEM node, HBELITEM parent, HBELITEM after);
    void AdjustModelAfterMove(HBELITEM from, HBELITEM to);
    bool MoveInto(HBELITEM node, HBELITEM neighbour, bool downwards);

    // Tab moves the focus to the next tab-stop control of the dialog (Shift: the previous one).
    void OnChar(UINT ch, UINT repeat, UINT flags) override;

protected:
    // A move by Shift-drag takes the model objects along: the source's are removed with it.
    void RemoveMovedNode(HBELITEM item) override;

private:
    void MenuOpdracht(HBELITEM node, UINT command);
    BEL_TREE_ELEMENT* Element(HBELITEM node) const;
    void AppendVariablesOf(std::vector<CBerVar>& list, HBELITEM node);
    int CountPartNodesBelow(HBELITEM node, int part) const;
    int CountAllPartNodes(int part) const;
    CString NumberedFree(const CString& base, bool always, const std::function<bool(const CString&)>& taken) const;
};

// Text n of a ';'-separated message.
CString BelDeelTekst(const CString& tekst, int n);
