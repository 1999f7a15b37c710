#include "Expression.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <numbers>
#include <iterator>
#include <string_view>
#include <utility>

// A node of the parsed tree; the nodes lie in one array and name their children by index.
struct CExpression::Node {
    int left = kNoNode;
    int right = kNoNode;
    uint8_t op = 0;
    bool percentage = false;
    double value = 0.0;  // constant
    int name = 0;        // variable: where its name stands in the formula text
    int nameLength = 0;
    int index = -1;      // variable: its record in the caller's table, -1 when there is none
    int depth = 1;
};

// A step of the compiled program: what it does (StepOp, below) and the operand it carries.
struct CExpression::Step {
    double value = 0.0;       // constant operand
    int32_t index = -1;       // variable operand: its record in the caller's table, -1 for none
    int32_t name = 0;         // variable operand: where its name stands in the formula text
    int32_t nameLength = 0;
    int32_t slot = -1;        // variable operand: its place among the program's variables
    uint8_t op = 0;
    bool percentage = false;  // constant operand

    Operand Constant() const { return {value, percentage}; }
};

CExpression::CExpression() = default;
CExpression::~CExpression() = default;

void CExpression::Reset() {
    code_ = 0;
    map_ = nullptr;
    table_ = nullptr;
    formula_.clear();
    pos_ = 0;
    nodes_.clear();
    program_.clear();
    straight_ = nullptr;
    variables_ = 0;
    values_.clear();
    resolved_ = nullptr;
    resolvedStamp_ = 0;
    depth_ = 0;
    names_ = nullptr;
    namesSize_ = 0;
    lookups_ = 0;
    nesting_ = 0;
}

// ---- name table --------------------------------------------------------------------------

namespace {
// Stamps of the name tables: every change of any table takes the next one.
std::atomic<uint64_t> gStamps{0};
}  // namespace

void CValueMap::Changed() { stamp_ = gStamps.fetch_add(1, std::memory_order_relaxed) + 1; }

CValue& CValueMap::Set(std::string name, std::unique_ptr<CValue> value) {
    Changed();
    std::unique_ptr<CValue>& entry = map_[std::move(name)];
    entry = std::move(value);
    return *entry;
}

bool CValueMap::Erase(const std::string& name) {
    Changed();
    return map_.erase(name) != 0;
}

void CValueMap::Clear() {
    Changed();
    map_.clear();
}

uint64_t CNameIndex::Hash(std::string_view name) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

void CNameIndex::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<size_t>(16, old.size() * 2), Slot{});
    const size_t mask = slots_.size() - 1;
    for (Slot& s : old) {
        if (s.index < 0) continue;
        size_t i = static_cast<size_t>(s.hash) & mask;
        while (slots_[i].index >= 0) i = (i + 1) & mask;
        slots_[i] = std::move(s);
    }
}

int CNameIndex::Set(std::string_view name, int index) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const uint64_t h = Hash(name);
    const size_t mask = slots_.size() - 1;
    size_t i = static_cast<size_t>(h) & mask;
    while (slots_[i].index >= 0) {
        if (slots_[i].hash == h && slots_[i].name == name) {
            const int vorige = slots_[i].index;
            slots_[i].index = index;
            return vorige;
        }
        i = (i + 1) & mask;
    }
    slots_[i] = Slot{h, index, std::string(name)};
    ++count_;
    return -1;
}

int CNameIndex::Find(std::string_view name) const {
    if (slots_.empty()) return -1;
    const uint64_t h = Hash(name);
    const size_t mask = slots_.size() - 1;
    for (size_t i = static_cast<size_t>(h) & mask; slots_[i].index >= 0; i = (i + 1) & mask)
        if (slots_[i].hash == h && slots_[i].name == name) return slots_[i].index;
    return -1;
}

void CNameIndex::Clear() {
    slots_.clear();
    count_ = 0;
}

std::vector<int> CNameIndex::Records() const {
    std::vector<int> r;
    for (const Slot& s : slots_)
        if (s.index >= 0) r.push_back(s.index);
    return r;
}

CValue* CValueMap::Find(const std::string& name) const {
    auto it = map_.find(name);
    return it != map_.end() ? it->second.get() : nullptr;
}

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

struct FunctionName {
    std::string_view name;
    uint8_t op;
};

const FunctionName kFunctions[] = {
    {"SIN", CExpression::OP_SIN},    {"COS", CExpression::OP_COS},     {"EXP", CExpression::OP_EXP},
    {"SQRT", CExpression::OP_SQRT},  {"SQR", CExpression::OP_SQRT},    {"LOG", CExpression::OP_LOG},
    {"TG", CExpression::OP_TAN},     {"TAN", CExpression::OP_TAN},     {"CTG", CExpression::OP_COTAN},
    {"COTAN", CExpression::OP_COTAN}, {"ASIN", CExpression::OP_ASIN},  {"ASN", CExpression::OP_ASIN},
    {"ACOS", CExpression::OP_ACOS},  {"ACS", CExpression::OP_ACOS},    {"ATG", CExpression::OP_ATAN},
    {"ATAN", CExpression::OP_ATAN},  {"ATN", CExpression::OP_ATAN},    {"INT", CExpression::OP_INT},
    {"RND", CExpression::OP_RND},    {"ABS", CExpression::OP_ABS},
};

// The decimal number of a scanned number text; out of range gives HUGE_VAL, or 0 when tiny.
double ToDouble(const std::string& text) {
    double value = 0.0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        size_t e = text.find('e');
        return e != std::string::npos && e + 1 < text.size() && text[e + 1] == '-' ? 0.0 : HUGE_VAL;
    }
    return value;
}

// The function of a name, compared in upper case; 0 for none.
uint8_t FunctionCode(std::string_view name) {
    if (name.size() < 2 || name.size() > 5) return 0;  // no function name is shorter or longer
    for (const FunctionName& f : kFunctions) {
        if (f.name.size() != name.size()) continue;
        size_t i = 0;
        while (i < name.size() && (name[i] >= 'a' && name[i] <= 'z' ? name[i] - 'a' + 'A' : name[i]) == f.name[i]) ++i;
        if (i == name.size()) return f.op;
    }
    return 0;
}

}  // namespace

// ---- parser ------------------------------------------------------------------------------

char CExpression::At(int pos) const {
    return pos >= 0 && static_cast<size_t>(pos) < formula_.size() ? formula_[static_cast<size_t>(pos)] : '\0';
}

void CExpression::Skip() {
    while (Cur() == ' ') ++pos_;
}

// Counts one level of nesting; false when the formula nests deeper than kMaxDepth.
bool CExpression::Enter() { return ++nesting_ <= kMaxDepth; }

namespace {
struct Leave {
    int& nesting;
    ~Leave() { --nesting; }
};
}  // namespace

int CExpression::NewNode(uint8_t op) {
    nodes_.emplace_back().op = op;
    return static_cast<int>(nodes_.size() - 1);
}

int CExpression::Binary(uint8_t op, int left, int right) {
    int depth = 1 + std::max(left != kNoNode ? nodes_[left].depth : 0, right != kNoNode ? nodes_[right].depth : 0);
    if (depth > kMaxDepth) return kNoNode;
    int id = NewNode(op);
    Node& node = nodes_[id];
    node.left = left;
    node.right = right;
    node.depth = depth;
    return id;
}

int CExpression::Parse(const char* text) {
    program_.clear();
    straight_ = nullptr;
    variables_ = 0;
    values_.clear();
    resolved_ = nullptr;
    nodes_.clear();
    formula_ = text ? text : "";
    std::replace(formula_.begin(), formula_.end(), ',', '.');
    formula_.append(2, '\0');
    nodes_.reserve(formula_.size() / 2 + 1);  // about as many nodes as a formula usually has
    pos_ = 0;
    nesting_ = 0;
    int root = ParseExpression();
    if (root != kNoNode) {
        Skip();
        if (Cur() != '\0') root = kNoNode;
    }
    if (root == kNoNode) return pos_;
    Build(root);
    return -1;
}

// expression = term { (+ | -) term }
int CExpression::ParseExpression() {
    int left = ParseTerm();
    while (left != kNoNode && (Cur() == '+' || Cur() == '-')) {
        uint8_t op = static_cast<uint8_t>(Cur());
        ++pos_;
        int right = ParseTerm();
        if (right == kNoNode) return kNoNode;
        left = Binary(op, left, right);
    }
    return left;
}

// term = power { (* | /) power }
int CExpression::ParseTerm() {
    int left = ParsePower();
    while (left != kNoNode && (Cur() == '*' || Cur() == '/')) {
        uint8_t op = static_cast<uint8_t>(Cur());
        ++pos_;
        int right = ParsePower();
        if (right == kNoNode) return kNoNode;
        left = Binary(op, left, right);
    }
    return left;
}

// power = comparison { ^ comparison }, left-associative
int CExpression::ParsePower() {
    int left = ParseComparison();
    while (left != kNoNode && Cur() == '^') {
        ++pos_;
        int right = ParseComparison();
        if (right == kNoNode) return kNoNode;
        left = Binary('^', left, right);
    }
    return left;
}

// comparison = unary { (< | >) unary }
int CExpression::ParseComparison() {
    int left = ParseUnary();
    while (left != kNoNode && (Cur() == '<' || Cur() == '>')) {
        uint8_t op = static_cast<uint8_t>(Cur());
        ++pos_;
        int right = ParseUnary();
        if (right == kNoNode) return kNoNode;
        left = Binary(op, left, right);
    }
    return left;
}

// unary = ! unary | primary
int CExpression::ParseUnary() {
    if (Cur() != '!') return ParsePrimary();
    ++pos_;
    Leave leave{nesting_};
    if (!Enter()) return kNoNode;
    int operand = ParseUnary();
    if (operand == kNoNode) return kNoNode;
    return Binary('!', kNoNode, operand);
}

// primary = ( expression ) | "|" expression "|" | operand
int CExpression::ParsePrimary() {
    Skip();
    if (Cur() != '(' && Cur() != '|') return ParseOperand();
    char open = Cur();
    ++pos_;
    Leave leave{nesting_};
    if (!Enter()) return kNoNode;
    int inner = ParseExpression();
    if (inner == kNoNode) return kNoNode;
    if (open == '(') {
        if (Cur() != ')') return kNoNode;
        ++pos_;
        Skip();
        return inner;
    }
    if (Cur() != '|') return kNoNode;
    ++pos_;  // nothing is skipped after the closing bar
    return Binary('|', inner, kNoNode);
}

// A number after its sign: digits with at most one point, then an optional exponent.
int CExpression::ParseNumber(bool negative) {
    std::string digits;
    bool point = false;
    while (IsDigit(Cur()) || (Cur() == '.' && !point)) {
        point = point || Cur() == '.';
        digits += Cur();
        ++pos_;
    }
    char e = Cur();
    if (e == 'e' || e == 'E' || e == 'd' || e == 'D') {
        int p = pos_ + 1;
        if (At(p) == '+' || At(p) == '-') ++p;
        if (IsDigit(At(p))) {
            digits += 'e';
            digits.append(formula_, static_cast<size_t>(pos_ + 1), static_cast<size_t>(p - pos_ - 1));
            pos_ = p;
            while (IsDigit(Cur())) digits += formula_[static_cast<size_t>(pos_++)];
        }
    }
    double value = ToDouble(digits);
    int id = NewNode(OP_CONSTANT);
    nodes_[id].value = negative ? -value : value;
    Skip();
    if (Cur() == '%') {
        nodes_[id].percentage = true;
        ++pos_;
        Skip();
    }
    return id;
}

int CExpression::ParseOperand() {
    Skip();
    char sign = 0;
    if (Cur() == '-' || Cur() == '+') {
        sign = Cur();
        ++pos_;
        Skip();
    }
    if (IsDigit(Cur()) || (Cur() == '.' && IsDigit(At(pos_ + 1)))) return ParseNumber(sign == '-');
    if (sign) {
        // The sign applies to the whole following term: -a*b is -1 * (a*b).
        Leave leave{nesting_};
        if (!Enter()) return kNoNode;
        int term = ParseTerm();
        if (term == kNoNode) return kNoNode;
        int factor = NewNode(OP_CONSTANT);
        nodes_[factor].value = sign == '-' ? -1.0 : 1.0;
        return Binary('*', factor, term);
    }
    if (!IsLetter(Cur())) {
        Skip();
        return kNoNode;
    }
    const int begin = pos_;
    while (IsLetter(Cur()) || IsDigit(Cur())) ++pos_;
    const std::string_view name(formula_.data() + begin, static_cast<size_t>(pos_ - begin));
    if (uint8_t op = FunctionCode(name)) {
        Leave leave{nesting_};
        if (!Enter()) return kNoNode;
        int argument = ParsePrimary();
        if (argument == kNoNode) return kNoNode;
        if (nodes_[argument].percentage && op != OP_INT && op != OP_RND && op != OP_ABS) {
            pos_ = std::max(pos_ - 2, 0);
            return kNoNode;
        }
        Skip();
        return Binary(op, argument, kNoNode);
    }
    if (!map_ && !table_) {
        code_ = 4;
        AppendName(name);
        ++lookups_;
        Skip();
        return kNoNode;
    }
    int id = NewNode(OP_VARIABLE);
    if (table_ && table_->index) {
        nodes_[id].index = table_->index->Find(name);
    }
    nodes_[id].name = begin;
    nodes_[id].nameLength = pos_ - begin;
    Skip();
    return id;
}

void CExpression::AppendName(std::string_view name) {
    if (!names_ || namesSize_ <= 0) return;
    size_t length = strnlen(names_, static_cast<size_t>(namesSize_));
    if (length + name.size() + 1 >= static_cast<size_t>(namesSize_)) return;  // does not fit: dropped
    if (length > 0) names_[length++] = ',';
    std::memcpy(names_ + length, name.data(), name.size());
    names_[length + name.size()] = '\0';
}

// ---- program -----------------------------------------------------------------------------
//
// The tree is compiled into a postfix program that visits the nodes in the order of a
// recursive evaluation (children left before right, the exponent and the second argument of
// the arc tangent first), so that every code, name and used flag is written in the same order.
// A constant or variable operand travels in its operator's step where that order allows; an
// operator whose operands are all constants and that sets no code is computed once, here, by
// the same operations.

namespace {

using Operand = CExpression::Operand;

// Forms of a binary step, by the order in which its operands are evaluated: both on the
// stack (the first below the second), or one or both of them in the step.
constexpr uint8_t F_STACK = 0;              // first and second on the stack
constexpr uint8_t F_SECOND_CONSTANT = 1;    // first on the stack
constexpr uint8_t F_FIRST_CONSTANT = 2;     // second on the stack
constexpr uint8_t F_SECOND_VARIABLE = 3;    // first on the stack
constexpr uint8_t F_VARIABLE_CONSTANT = 4;  // first a variable, second a constant
constexpr uint8_t F_CONSTANT_VARIABLE = 5;  // first a constant, second a variable
constexpr uint8_t kBinaryForms = 6;
// Forms of a one-operand step: its operand on the stack, or a variable of the step.
constexpr uint8_t F_OPERAND_STACK = 0;
constexpr uint8_t F_OPERAND_VARIABLE = 1;
constexpr uint8_t kUnaryForms = 2;

enum StepOp : uint8_t {
    S_PUSH,         // a constant
    S_VARIABLE,     // a variable
    S_NO_OPERATOR,  // 0 with code 10
    // binary operators, each followed by its other forms
    S_ADD,
    S_SUB = S_ADD + kBinaryForms,
    S_MUL = S_SUB + kBinaryForms,
    S_DIV = S_MUL + kBinaryForms,
    S_LESS = S_DIV + kBinaryForms,
    S_GREATER = S_LESS + kBinaryForms,
    S_POW = S_GREATER + kBinaryForms,    // the exponent first
    S_ATAN2 = S_POW + kBinaryForms,      // the second argument first
    // one-operand operators, each followed by its variable form
    S_NOT = S_ATAN2 + kBinaryForms,
    S_BAR = S_NOT + kUnaryForms,
    S_SIN = S_BAR + kUnaryForms,
    S_COS = S_SIN + kUnaryForms,
    S_EXP = S_COS + kUnaryForms,
    S_SQRT = S_EXP + kUnaryForms,
    S_LOG = S_SQRT + kUnaryForms,
    S_TAN = S_LOG + kUnaryForms,
    S_COTAN = S_TAN + kUnaryForms,
    S_ASIN = S_COTAN + kUnaryForms,
    S_ACOS = S_ASIN + kUnaryForms,
    S_ATAN = S_ACOS + kUnaryForms,
    S_INT = S_ATAN + kUnaryForms,
    S_RND = S_INT + kUnaryForms,
    S_ABS = S_RND + kUnaryForms,
    S_END = S_ABS + kUnaryForms,  // the end of the program
    kStepOps
};
static_assert(kStepOps <= 256);

// Truncation toward zero to a 32-bit integer; false when the value has none.
bool ToInt32(double x, double& out) {
    if (!(x > -2147483649.0 && x < 2147483648.0)) return false;
    out = static_cast<double>(static_cast<int32_t>(x));
    return true;
}

template <uint8_t Op>
inline Operand Binary(Operand l, Operand r, int& code) {
    // Of two operands that are not a number, a sum or difference carries the right one and a
    // product the left one (made quiet by adding 0), whichever way the machine orders them.
    if constexpr (Op == S_ADD || Op == S_SUB) {
        const double sign = Op == S_ADD ? 1.0 : -1.0;
        if (l.percentage && r.percentage) return {std::isnan(r.value) ? r.value + 0.0 : l.value + sign * r.value, true};
        if (l.percentage) {
            code = 64;
            return {0.0, false};
        }
        if (std::isnan(r.value)) return {r.value + 0.0, false};
        if (r.percentage) return {l.value * (100.0 + sign * r.value) / 100.0, false};
        return {l.value + sign * r.value, false};
    } else if constexpr (Op == S_MUL) {
        if (std::isnan(l.value)) return {l.value + 0.0, l.percentage};
        return {r.percentage ? l.value * r.value / 100.0 : l.value * r.value, l.percentage};
    } else if constexpr (Op == S_DIV) {
        if (r.value == 0.0) {
            code = 1;
            return {l.value / -0.001, l.percentage};
        }
        return {l.value / (r.percentage ? r.value / 100.0 : r.value), l.percentage};
    } else if constexpr (Op == S_LESS || Op == S_GREATER) {
        if (l.percentage != r.percentage) code = 64;
        return {(Op == S_LESS ? l.value < r.value : l.value > r.value) ? 1.0 : 0.0, false};
    } else if constexpr (Op == S_POW) {
        if (r.percentage) code = 64;
        // a square as a product: the same double as pow gives, without the call
        if (r.value == 2.0) return {l.value * l.value, l.percentage};
        return {std::pow(l.value, r.value), l.percentage};
    } else {
        static_assert(Op == S_ATAN2);
        if (l.percentage) code = 64;
        return {std::atan2(l.value, r.value) / kDegree, false};
    }
}

// A binary operator on its operands in the order of evaluation.
template <uint8_t Op>
inline Operand Ordered(Operand first, Operand second, int& code) {
    if constexpr (Op == S_POW || Op == S_ATAN2)
        return Binary<Op>(second, first, code);
    else
        return Binary<Op>(first, second, code);
}

template <uint8_t Op>
inline Operand Unary(Operand x, int& code) {
    if constexpr (Op == S_NOT) {
        if (x.percentage) code = 64;
        return {x.value == 0.0 ? 1.0 : 0.0, false};
    } else if constexpr (Op == S_BAR || Op == S_ABS) {
        return {std::fabs(x.value), x.percentage};
    } else if constexpr (Op == S_INT || Op == S_RND) {
        double v = 0.0;
        if (!ToInt32(Op == S_RND ? x.value + 0.5 : x.value, v)) {
            code = 8;  // no 32-bit integer: outside the domain
            return {0.0, x.percentage};
        }
        return {v, x.percentage};
    } else {
        double v = 0.0;
        if constexpr (Op == S_SIN) v = std::sin(x.value * kDegree);
        if constexpr (Op == S_COS) v = std::cos(x.value * kDegree);
        if constexpr (Op == S_TAN) v = std::tan(x.value * kDegree);
        if constexpr (Op == S_COTAN) v = 1.0 / std::tan(x.value * kDegree);
        if constexpr (Op == S_EXP) v = std::exp(x.value);
        if constexpr (Op == S_ATAN) v = std::atan(x.value) / kDegree;
        if constexpr (Op == S_LOG) {
            if (x.value <= 0.0)
                code = 8;
            else
                v = std::log(x.value);
        }
        if constexpr (Op == S_SQRT) {
            if (x.value < 0.0)
                code = 8;
            else
                v = std::sqrt(x.value);
        }
        if constexpr (Op == S_ASIN || Op == S_ACOS) {
            if (std::fabs(x.value) > 1.0)
                code = 8;
            else
                v = (Op == S_ASIN ? std::asin(x.value) : std::acos(x.value)) / kDegree;
        }
        if (x.percentage) code = 64;
        return {v, false};
    }
}

// An operator applied to constants while compiling: operands in the order of evaluation.
Operand Fold(uint8_t op, Operand first, Operand second, int& code) {
    switch (op) {
        case S_ADD: return Ordered<S_ADD>(first, second, code);
        case S_SUB: return Ordered<S_SUB>(first, second, code);
        case S_MUL: return Ordered<S_MUL>(first, second, code);
        case S_DIV: return Ordered<S_DIV>(first, second, code);
        case S_LESS: return Ordered<S_LESS>(first, second, code);
        case S_GREATER: return Ordered<S_GREATER>(first, second, code);
        case S_POW: return Ordered<S_POW>(first, second, code);
        case S_ATAN2: return Ordered<S_ATAN2>(first, second, code);
        case S_NOT: return Unary<S_NOT>(first, code);
        case S_BAR: return Unary<S_BAR>(first, code);
        case S_SIN: return Unary<S_SIN>(first, code);
        case S_COS: return Unary<S_COS>(first, code);
        case S_EXP: return Unary<S_EXP>(first, code);
        case S_SQRT: return Unary<S_SQRT>(first, code);
        case S_LOG: return Unary<S_LOG>(first, code);
        case S_TAN: return Unary<S_TAN>(first, code);
        case S_COTAN: return Unary<S_COTAN>(first, code);
        case S_ASIN: return Unary<S_ASIN>(first, code);
        case S_ACOS: return Unary<S_ACOS>(first, code);
        case S_ATAN: return Unary<S_ATAN>(first, code);
        case S_INT: return Unary<S_INT>(first, code);
        case S_RND: return Unary<S_RND>(first, code);
        case S_ABS: return Unary<S_ABS>(first, code);
        default: code = 10; return {0.0, false};
    }
}

// Step of a tree operator, 0 for none.
uint8_t StepOf(uint8_t op) {
    switch (op) {
        case '+': return S_ADD;
        case '-': return S_SUB;
        case '*': return S_MUL;
        case '/': return S_DIV;
        case '<': return S_LESS;
        case '>': return S_GREATER;
        case '^': return S_POW;
        case CExpression::OP_ATAN2: return S_ATAN2;
        case '!': return S_NOT;
        case '|': return S_BAR;
        case CExpression::OP_SIN: return S_SIN;
        case CExpression::OP_COS: return S_COS;
        case CExpression::OP_EXP: return S_EXP;
        case CExpression::OP_SQRT: return S_SQRT;
        case CExpression::OP_LOG: return S_LOG;
        case CExpression::OP_TAN: return S_TAN;
        case CExpression::OP_COTAN: return S_COTAN;
        case CExpression::OP_ASIN: return S_ASIN;
        case CExpression::OP_ACOS: return S_ACOS;
        case CExpression::OP_ATAN: return S_ATAN;
        case CExpression::OP_INT: return S_INT;
        case CExpression::OP_RND: return S_RND;
        case CExpression::OP_ABS: return S_ABS;
        default: return 0;
    }
}

// How far a step moves the top of the value stack.
int StackEffect(uint8_t op) {
    if (op == S_END) return 0;
    if (op < S_ADD) return 1;
    if (op < S_NOT) {
        switch ((op - S_ADD) % kBinaryForms) {
            case F_STACK: return -1;
            case F_VARIABLE_CONSTANT:
            case F_CONSTANT_VARIABLE: return 1;
            default: return 0;
        }
    }
    return (op - S_NOT) % kUnaryForms == F_OPERAND_VARIABLE ? 1 : 0;
}

}  // namespace


void CExpression::Emit(uint8_t op, const Operand* constant, const Step* variable) {
    Step& step = program_.emplace_back();
    if (variable) step = *variable;
    step.op = op;
    if (constant) {
        step.value = constant->value;
        step.percentage = constant->percentage;
    }
}

// An operator on constants, operands in the order of evaluation, emitted as its value when it
// sets no code.
bool CExpression::EmitFolded(uint8_t op, Operand first, Operand second) {
    int code = 0;
    const Operand folded = Fold(op, first, second, code);
    if (code != 0) return false;
    Emit(S_PUSH, &folded);
    return true;
}

// Takes back the steps from start when they are one constant, or one variable.
bool CExpression::PopConstant(size_t start, Operand& constant) {
    if (program_.size() != start + 1 || program_.back().op != S_PUSH) return false;
    constant = program_.back().Constant();
    program_.pop_back();
    return true;
}
bool CExpression::PopVariable(size_t start, Step& variable) {
    if (program_.size() != start + 1 || program_.back().op != S_VARIABLE) return false;
    variable = program_.back();
    program_.pop_back();
    return true;
}

void CExpression::Compile(const Node& node) {
    const uint8_t step = StepOf(node.op);
    const size_t start = program_.size();
    Operand a{}, b{};
    Step variable;
    if (node.op == OP_CONSTANT) {
        a = {node.value, node.percentage};
        Emit(S_PUSH, &a);
    } else if (node.op == OP_VARIABLE) {
        variable.index = node.index;
        variable.name = node.name;
        variable.nameLength = node.nameLength;
        variable.slot = variables_++;
        Emit(S_VARIABLE, nullptr, &variable);
    } else if (step >= S_NOT) {
        Compile(nodes_[static_cast<size_t>(step == S_NOT ? node.right : node.left)]);
        if (PopConstant(start, a)) {
            if (EmitFolded(step, a, a)) return;
            Emit(S_PUSH, &a);
            Emit(step);
        } else if (PopVariable(start, variable)) {
            Emit(step + F_OPERAND_VARIABLE, nullptr, &variable);
        } else {
            Emit(step);
        }
    } else if (step != 0) {
        const bool rightFirst = step == S_POW || step == S_ATAN2;
        Compile(nodes_[static_cast<size_t>(rightFirst ? node.right : node.left)]);
        const bool firstConstant = PopConstant(start, a);
        const size_t middle = program_.size();
        Compile(nodes_[static_cast<size_t>(rightFirst ? node.left : node.right)]);
        const bool secondConstant = PopConstant(middle, b);
        if (firstConstant && secondConstant) {
            if (EmitFolded(step, a, b)) return;
            Emit(S_PUSH, &a);
            Emit(step + F_SECOND_CONSTANT, &b);
        } else if (secondConstant) {
            // a first operand that is one variable is read by the step itself
            if (PopVariable(start, variable))
                Emit(step + F_VARIABLE_CONSTANT, &b, &variable);
            else
                Emit(step + F_SECOND_CONSTANT, &b);
        } else if (PopVariable(middle, variable)) {
            if (firstConstant)
                Emit(step + F_CONSTANT_VARIABLE, &a, &variable);
            else
                Emit(step + F_SECOND_VARIABLE, nullptr, &variable);
        } else if (firstConstant) {
            Emit(step + F_FIRST_CONSTANT, &a);
        } else {
            Emit(step);
        }
    } else {
        Emit(S_NO_OPERATOR);  // a node without operator
    }
}

// The program of the parsed tree, ended, and the deepest its value stack grows.
void CExpression::Build(int root) {
    program_.reserve(nodes_.size() + 1);
    Compile(nodes_[static_cast<size_t>(root)]);
    Emit(S_END);
    nodes_.clear();
    int depth = 0, deepest = 0;
    for (const Step& s : program_) {
        depth += StackEffect(s.op);
        deepest = std::max(deepest, depth);
    }
    depth_ = static_cast<size_t>(deepest);
    if (depth_ > kLocalStack) stack_.resize(depth_);
    straight_ = StraightOf(program_);
}

// ---- evaluation --------------------------------------------------------------------------

// A variable without a record found at parse time: its value in the name table, found by name
// once and again only when the table has changed since.
CExpression::Operand CExpression::Variable(const Step& step, int& code) {
    if (table_ || !map_) {
        code = 4;
        if (table_) AppendName(std::string_view(formula_.data() + step.name, static_cast<size_t>(step.nameLength)));
        return {0.0, false};
    }
    if (resolved_ != map_ || resolvedStamp_ != map_->Stamp()) Resolve();
    CValue* found = values_[static_cast<size_t>(step.slot)];
    if (!found) {
        code = 4;
        AppendName(std::string_view(formula_.data() + step.name, static_cast<size_t>(step.nameLength)));
        return {0.0, false};
    }
    CValue& v = *found;
    v.used = true;
    if (!v.valid) {
        code = 32;
        return {0.0, false};
    }
    const bool percentage = v.percentage;
    return {v.GetValue(), percentage};
}

void CExpression::Resolve() {
    values_.assign(static_cast<size_t>(variables_), nullptr);
    for (const Step& s : program_)
        if (s.slot >= 0)
            values_[static_cast<size_t>(s.slot)] =
                map_->Find(std::string(formula_, static_cast<size_t>(s.name), static_cast<size_t>(s.nameLength)));
    resolved_ = map_;
    resolvedStamp_ = map_->Stamp();
}

// The variable operands of a program: a record of the caller's table by the index the parser
// found for its name, else the value in the name table. The table's fields are held apart, so
// that the stores of the used flags need not reload them.
struct CExpression::Reader {
    CExpression& e;
    const unsigned char* fields;
    size_t stride;
    unsigned char* used;
    uint32_t records;  // a record index the parser found, read while there is a table, lies below this

    explicit Reader(CExpression& x)
        : e(x),
          fields(x.table_ ? x.table_->records + x.table_->nameSize : nullptr),
          stride(x.table_ ? x.table_->stride : 0),
          used(x.table_ ? x.table_->used : nullptr),
          records(x.table_ ? uint32_t{INT32_MAX} + 1 : 0) {}

    __attribute__((always_inline)) Operand operator()(const Step& s, int& code) const {
        if (static_cast<uint32_t>(s.index) >= records) {
            int c = code;  // kept apart, so that the code itself can stay in a register
            const Operand x = e.Variable(s, c);
            code = c;
            return x;
        }
        const unsigned char* r = fields + static_cast<size_t>(s.index) * stride;
        double v;
        int32_t valid, percentage;
        std::memcpy(&v, r, sizeof v);
        std::memcpy(&valid, r + 8, sizeof valid);
        std::memcpy(&percentage, r + 16, sizeof percentage);
        if (used) used[s.index] = 1;
        if (valid == 0) {
            code = 32;
            return {0.0, false};
        }
        return {v, percentage != 0};
    }
};

namespace {

constexpr bool IsBinary(uint8_t op) { return op >= S_ADD && op < S_NOT; }
constexpr uint8_t Form(uint8_t op) {
    return IsBinary(op) ? (op - S_ADD) % kBinaryForms : op >= S_NOT && op < S_END ? (op - S_NOT) % kUnaryForms : 0;
}
constexpr uint8_t Base(uint8_t op) { return static_cast<uint8_t>(op - Form(op)); }
// A step that puts a new operand on the stack (the others work on the top operand).
constexpr bool Pushes(uint8_t op) {
    return op == S_PUSH || op == S_VARIABLE || op == S_NO_OPERATOR ||
           (IsBinary(op) && (Form(op) == F_VARIABLE_CONSTANT || Form(op) == F_CONSTANT_VARIABLE)) ||
           (op >= S_NOT && op < S_END && Form(op) == F_OPERAND_VARIABLE);
}

// A step other than a binary operator on two stacked operands: the operand it leaves on top, from
// the top before it (or, for a step that pushes, the operand it pushes).
template <uint8_t Op, class Read>
__attribute__((always_inline)) inline Operand OnTop(const CExpression::Step& s, Operand top, int& code,
                                                   const Read& read) {
    constexpr uint8_t base = Base(Op);
    if constexpr (Op == S_PUSH) {
        return s.Constant();
    } else if constexpr (Op == S_VARIABLE) {
        return read(s, code);
    } else if constexpr (Op == S_NO_OPERATOR) {
        code = 10;
        return {0.0, false};
    } else if constexpr (IsBinary(Op)) {
        constexpr uint8_t form = Form(Op);
        static_assert(form != F_STACK);
        if constexpr (form == F_SECOND_CONSTANT) {
            return Ordered<base>(top, s.Constant(), code);
        } else if constexpr (form == F_FIRST_CONSTANT) {
            return Ordered<base>(s.Constant(), top, code);
        } else if constexpr (form == F_SECOND_VARIABLE) {
            const Operand second = read(s, code);
            return Ordered<base>(top, second, code);
        } else if constexpr (form == F_VARIABLE_CONSTANT) {
            const Operand first = read(s, code);
            return Ordered<base>(first, s.Constant(), code);
        } else {
            const Operand second = read(s, code);
            return Ordered<base>(s.Constant(), second, code);
        }
    } else if constexpr (Form(Op) == F_OPERAND_STACK) {
        return Unary<base>(top, code);
    } else {
        const Operand x = read(s, code);
        return Unary<base>(x, code);
    }
}

}  // namespace

// A program without a straight run, or none (a short program's straight run sets the code and
// the value itself).
int CExpression::EvaluateProgram(double& value) {
    code_ = 0;
    value = 0.0;
    if (program_.empty()) return -1;
    // a program whose value stack never holds more than one operand keeps it in registers alone
    return depth_ <= 1 ? Run<true>(value) : Run<false>(value);
}

// A program of the steps Ops and its end, run without a loop.
template <uint8_t... Ops>
int CExpression::Straight(CExpression& e, double& value) {
    int code = 0;
    if (e.table_ || e.map_) e.lookups_ += e.variables_;
    const Reader read(e);
    Operand top{0.0, false};
    const Step* s = e.program_.data();
    ((top = OnTop<Ops>(*s++, top, code, read)), ...);
    e.code_ = code;
    value = top.value;
    return code | (top.percentage ? 0x20000 : 0);
}

template <bool Chain>
int CExpression::Run(double& value) {
    int code = 0;
    // every variable is looked up once, in the table or the name table when there is one
    if (table_ || map_) lookups_ += variables_;
    const Reader read(*this);
    // The top operand is held in top, the operands below it on the value stack; the first push
    // stores the empty top below the first operand, which is never read. A chain has no stack.
    Operand local[Chain ? 1 : kLocalStack];
    Operand* below = !Chain && depth_ > kLocalStack ? stack_.data() : local;  // one past the stored operands
    Operand top{0.0, false};
    for (const Step* step = program_.data();; ++step) {
        const Step& s = *step;
        switch (s.op) {
// Every form of one binary and of one one-operand step.
#define KR_STEP(OP)                                              \
    case OP:                                                     \
        if constexpr (!Chain && Pushes(OP)) *below++ = top;      \
        top = OnTop<OP>(s, top, code, read);                     \
        break;
#define KR_BINARY_STEP(OP)                                       \
    case OP + F_STACK:                                           \
        if constexpr (Chain) {                                   \
            __builtin_unreachable();                             \
        } else {                                                 \
            --below;                                             \
            top = Ordered<OP>(*below, top, code);                \
        }                                                        \
        break;                                                   \
        KR_STEP(OP + F_SECOND_CONSTANT)                          \
        KR_STEP(OP + F_FIRST_CONSTANT)                           \
        KR_STEP(OP + F_SECOND_VARIABLE)                          \
        KR_STEP(OP + F_VARIABLE_CONSTANT)                        \
        KR_STEP(OP + F_CONSTANT_VARIABLE)
#define KR_UNARY_STEP(OP)                                        \
        KR_STEP(OP + F_OPERAND_STACK)                            \
        KR_STEP(OP + F_OPERAND_VARIABLE)
            case S_END: goto end;
            KR_STEP(S_PUSH)
            KR_STEP(S_VARIABLE)
            KR_STEP(S_NO_OPERATOR)
            KR_BINARY_STEP(S_ADD)
            KR_BINARY_STEP(S_SUB)
            KR_BINARY_STEP(S_MUL)
            KR_BINARY_STEP(S_DIV)
            KR_BINARY_STEP(S_LESS)
            KR_BINARY_STEP(S_GREATER)
            KR_BINARY_STEP(S_POW)
            KR_BINARY_STEP(S_ATAN2)
            KR_UNARY_STEP(S_NOT)
            KR_UNARY_STEP(S_BAR)
            KR_UNARY_STEP(S_SIN)
            KR_UNARY_STEP(S_COS)
            KR_UNARY_STEP(S_EXP)
            KR_UNARY_STEP(S_SQRT)
            KR_UNARY_STEP(S_LOG)
            KR_UNARY_STEP(S_TAN)
            KR_UNARY_STEP(S_COTAN)
            KR_UNARY_STEP(S_ASIN)
            KR_UNARY_STEP(S_ACOS)
            KR_UNARY_STEP(S_ATAN)
            KR_UNARY_STEP(S_INT)
            KR_UNARY_STEP(S_RND)
            KR_UNARY_STEP(S_ABS)
#undef KR_STEP
#undef KR_BINARY_STEP
#undef KR_UNARY_STEP
            default: __builtin_unreachable();  // the program holds only the steps above
        }
    }
end:
    code_ = code;
    value = top.value;
    return code | (top.percentage ? 0x20000 : 0);
}

// ---- short programs ------------------------------------------------------------------------
//
// The most frequent short formulas, one operator on a variable (a+5, 2*a, SQRT a) or two
// arithmetic operators after it ((a+5)*2, a*b*1.35), run as straight code of their steps.

namespace {

constexpr bool Arithmetic(uint8_t op) { return IsBinary(op) && Base(op) <= S_DIV; }
// The first step of a program: it pushes the first operand.
constexpr bool First(uint8_t op) { return Pushes(op) && op != S_NO_OPERATOR; }
// A first step of a two-step program: a variable, or an arithmetic operator on one.
constexpr bool FirstOfTwo(uint8_t op) { return op == S_VARIABLE || (Arithmetic(op) && Pushes(op)); }
// A second step of a two-step program: an arithmetic operator on the top and a constant or variable.
constexpr bool SecondOfTwo(uint8_t op) {
    return Arithmetic(op) && (Form(op) == F_SECOND_CONSTANT || Form(op) == F_FIRST_CONSTANT || Form(op) == F_SECOND_VARIABLE);
}

constexpr uint8_t kFirstOfTwo[] = {S_VARIABLE,
                                   S_ADD + F_VARIABLE_CONSTANT, S_ADD + F_CONSTANT_VARIABLE,
                                   S_SUB + F_VARIABLE_CONSTANT, S_SUB + F_CONSTANT_VARIABLE,
                                   S_MUL + F_VARIABLE_CONSTANT, S_MUL + F_CONSTANT_VARIABLE,
                                   S_DIV + F_VARIABLE_CONSTANT, S_DIV + F_CONSTANT_VARIABLE};
constexpr uint8_t kSecondOfTwo[] = {
    S_ADD + F_SECOND_CONSTANT, S_ADD + F_FIRST_CONSTANT, S_ADD + F_SECOND_VARIABLE,
    S_SUB + F_SECOND_CONSTANT, S_SUB + F_FIRST_CONSTANT, S_SUB + F_SECOND_VARIABLE,
    S_MUL + F_SECOND_CONSTANT, S_MUL + F_FIRST_CONSTANT, S_MUL + F_SECOND_VARIABLE,
    S_DIV + F_SECOND_CONSTANT, S_DIV + F_FIRST_CONSTANT, S_DIV + F_SECOND_VARIABLE};
constexpr size_t kFirsts = sizeof kFirstOfTwo, kSeconds = sizeof kSecondOfTwo;

}  // namespace

// The straight run of a program, null when it has none.
CExpression::StraightRun CExpression::StraightOf(const std::vector<Step>& program) {
    static constexpr auto kOne = []<size_t... I>(std::index_sequence<I...>) {
        return std::array<StraightRun, kStepOps>{[] {
            if constexpr (First(static_cast<uint8_t>(I)))
                return &CExpression::Straight<static_cast<uint8_t>(I)>;
            else
                return static_cast<StraightRun>(nullptr);
        }()...};
    }(std::make_index_sequence<kStepOps>{});
    static constexpr auto kTwo = []<size_t... I>(std::index_sequence<I...>) {
        return std::array<StraightRun, kFirsts * kSeconds>{
            &CExpression::Straight<kFirstOfTwo[I / kSeconds], kSecondOfTwo[I % kSeconds]>...};
    }(std::make_index_sequence<kFirsts * kSeconds>{});
    static_assert([] {
        for (uint8_t a : kFirstOfTwo)
            if (!FirstOfTwo(a)) return false;
        for (uint8_t b : kSecondOfTwo)
            if (!SecondOfTwo(b)) return false;
        return true;
    }());
    if (program.size() == 2) return kOne[program[0].op];
    if (program.size() != 3) return nullptr;
    const uint8_t* a = std::find(std::begin(kFirstOfTwo), std::end(kFirstOfTwo), program[0].op);
    const uint8_t* b = std::find(std::begin(kSecondOfTwo), std::end(kSecondOfTwo), program[1].op);
    if (a == std::end(kFirstOfTwo) || b == std::end(kSecondOfTwo)) return nullptr;
    return kTwo[static_cast<size_t>(a - kFirstOfTwo) * kSeconds + static_cast<size_t>(b - kSecondOfTwo)];
}
