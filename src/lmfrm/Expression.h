// Expression tree of a formula: a recursive-descent parser and its evaluation over a table of
// named values. Angles are in degrees; numbers and values may be percentages. The parsed tree is
// compiled into a flat postfix program, which evaluation runs over a small value stack.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "plat_mfc.h"

// A named value of the caller's table.
class CValue : public CObject {
public:
    ~CValue() override = default;
    virtual void SetValue(double) {}
    virtual double GetValue() const { return 0.0; }

    bool valid = false;
    bool used = false;
    bool percentage = false;
    int index = 0;  // index of the variable in the caller's table
};

class CNumericValue : public CValue {
public:
    CNumericValue() = default;
    explicit CNumericValue(double value) : value_(value) {}
    void SetValue(double value) override { value_ = value; }
    double GetValue() const override { return value_; }

private:
    double value_ = 0.0;
};

// Name table: variable name (exact letters and case) to its value, owned by the table. Every
// entry that is set or removed gives the table a new stamp, so that an expression that found its
// names' values knows when it must look them up again.
class CValueMap {
    using Map = std::unordered_map<std::string, std::unique_ptr<CValue>>;

public:
    using const_iterator = Map::const_iterator;

    // Enters the value under the name; a value already there is replaced.
    CValue& Set(std::string name, std::unique_ptr<CValue> value);
    bool Erase(const std::string& name);
    void Clear();
    // The value of a name, null when there is none.
    CValue* Find(const std::string& name) const;

    const_iterator begin() const { return map_.begin(); }
    const_iterator end() const { return map_.end(); }
    size_t size() const { return map_.size(); }
    uint64_t Stamp() const { return stamp_; }

private:
    void Changed();

    Map map_;
    uint64_t stamp_ = 0;
};

// Name index of a caller's record table: each name to the index of the last record that bears it,
// in an open table of a power-of-two size, so that a look-up hashes the name's bytes once and
// compares only the names of its own hash.
class CNameIndex {
public:
    // Enters the name; a later record of the same name replaces the earlier one, whose index is
    // answered (-1 for a new name).
    int Set(std::string_view name, int index);
    // The record of the name, -1 when there is none.
    int Find(std::string_view name) const;
    void Clear();
    // The record of every distinct name, in no particular order.
    std::vector<int> Records() const;

private:
    struct Slot {
        uint64_t hash = 0;
        int index = -1;  // -1: empty
        std::string name;
    };
    static uint64_t Hash(std::string_view name);
    void Grow();

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

// A caller's table of variable records, read by index while a formula is evaluated. Every record
// is a name of nameSize bytes followed by the value (double), valid, used and percentage (32-bit).
struct CRecordTable {
    const CNameIndex* index = nullptr;
    const unsigned char* records = nullptr;
    size_t stride = 0;
    size_t nameSize = 0;
    unsigned char* used = nullptr;  // per record, set to 1 when the formula refers to it
};

class CExpression : public CObject {
public:
    // Operator codes of the tree besides the operator characters + - * / ^ < > ! |.
    enum : uint8_t {
        OP_CONSTANT = 64,
        OP_VARIABLE = 96,
        OP_SIN = 150,
        OP_COS,
        OP_EXP,
        OP_SQRT,
        OP_LOG,
        OP_TAN,
        OP_COTAN,
        OP_ASIN,
        OP_ACOS,
        OP_ATAN,
        OP_ATAN2,  // two arguments; never made by the parser
        OP_INT,
        OP_RND,
        OP_ABS,
    };

    CExpression();
    ~CExpression() override;
    CExpression(const CExpression&) = delete;
    CExpression& operator=(const CExpression&) = delete;

    // Sets the expression up empty again, keeping the room of its buffers, for a caller that
    // evaluates one formula after another.
    void Reset();

    // The caller's name table; null means that any name is a parse error.
    void SetVariables(CValueMap* map) {
        map_ = map;
        resolved_ = nullptr;
    }
    // The caller's records, looked up by index; null means that any name is a parse error.
    void SetRecordTable(const CRecordTable* table) { table_ = table; }
    // Where unresolved names are listed, separated by ","; null for none.
    void SetNamesBuffer(char* buffer, int size) {
        names_ = buffer;
        namesSize_ = buffer ? size : 0;
    }

    // Parses text (a decimal comma reads as a point). -1 on success, else the position at
    // which parsing stopped.
    int Parse(const char* text);
    // Evaluates the last parsed formula: the result code, plus 0x20000 for a percentage result;
    // -1 (value 0) without a parsed formula.
    int Evaluate(double& value) { return straight_ ? straight_(*this, value) : EvaluateProgram(value); }

    int Code() const { return code_; }
    int LookupCount() const { return lookups_; }

    // Deepest tree and deepest nesting a formula may have: deeper formulas are refused at the
    // position where the limit is passed, so that parsing and compiling stay within the stack.
    static constexpr int kMaxDepth = 1000;

    struct Node;
    struct Step;
    // A value as evaluation carries it: the number and whether it is a percentage.
    struct Operand {
        double value;
        bool percentage;
    };

private:
    struct Reader;
    using StraightRun = int (*)(CExpression&, double&);
    template <uint8_t... Ops>
    static int Straight(CExpression& e, double& value);
    static StraightRun StraightOf(const std::vector<Step>& program);
    static constexpr int kNoNode = -1;  // no node: the parse failed

    char At(int pos) const;
    char Cur() const { return At(pos_); }
    void Skip();
    int NewNode(uint8_t op);
    int Binary(uint8_t op, int left, int right);
    int ParseExpression();
    int ParseTerm();
    int ParsePower();
    int ParseComparison();
    int ParseUnary();
    int ParsePrimary();
    int ParseOperand();
    int ParseNumber(bool negative);
    bool Enter();
    void AppendName(std::string_view name);
    void Build(int root);
    void Compile(const Node& node);
    void Emit(uint8_t op, const Operand* constant = nullptr, const Step* variable = nullptr);
    bool EmitFolded(uint8_t op, Operand first, Operand second);
    bool PopConstant(size_t start, Operand& constant);
    bool PopVariable(size_t start, Step& variable);
    int EvaluateProgram(double& value);
    template <bool Chain>
    int Run(double& value);
    Operand Variable(const Step& step, int& code);
    void Resolve();

    int code_ = 0;
    CValueMap* map_ = nullptr;
    const CRecordTable* table_ = nullptr;
    std::string formula_;
    int pos_ = 0;
    std::vector<Node> nodes_;             // the tree while it is parsed and compiled
    std::vector<Step> program_;           // empty without a parsed formula
    StraightRun straight_ = nullptr;      // the program run as straight code, when it is short
    int variables_ = 0;                   // variable operands of the program
    std::vector<CValue*> values_;         // per variable operand its value in the name table, or null
    const CValueMap* resolved_ = nullptr; // the name table values_ was found in, at its stamp
    uint64_t resolvedStamp_ = 0;
    size_t depth_ = 0;                    // deepest the program's value stack grows
    static constexpr size_t kLocalStack = 32;
    std::vector<Operand> stack_;          // value stack of a program deeper than kLocalStack
    char* names_ = nullptr;
    int namesSize_ = 0;
    int lookups_ = 0;
    int nesting_ = 0;
};
