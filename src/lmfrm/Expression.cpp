#include "Expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numbers>

struct CExpression::Node {
    NodePtr left;
    NodePtr right;
    uint8_t op = 0;
    bool percentage = false;
    double value = 0.0;  // constant
    std::string name;    // variable, as written in the formula
    int index = -1;      // its record in the caller's table, -1 when there is none
    int depth = 1;
};

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

struct FunctionName {
    const char* name;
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

uint8_t FunctionCode(const std::string& name) {
    std::string upper(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const FunctionName& f : kFunctions)
        if (upper == f.name) return f.op;
    return 0;
}

}  // namespace

CExpression::CExpression() = default;
CExpression::~CExpression() = default;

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

CExpression::NodePtr CExpression::Binary(uint8_t op, NodePtr left, NodePtr right) {
    int depth = 1 + std::max(left ? left->depth : 0, right ? right->depth : 0);
    if (depth > kMaxDepth) return nullptr;
    auto node = std::make_unique<Node>();
    node->op = op;
    node->left = std::move(left);
    node->right = std::move(right);
    node->depth = depth;
    return node;
}

int CExpression::Parse(const char* text) {
    root_.reset();
    formula_ = text ? text : "";
    std::replace(formula_.begin(), formula_.end(), ',', '.');
    formula_.append(2, '\0');
    pos_ = 0;
    nesting_ = 0;
    NodePtr root = ParseExpression();
    if (!root) return pos_;
    Skip();
    if (Cur() != '\0') return pos_;
    root_ = std::move(root);
    return -1;
}

// expression = term { (+ | -) term }
CExpression::NodePtr CExpression::ParseExpression() {
    NodePtr left = ParseTerm();
    while (left && (Cur() == '+' || Cur() == '-')) {
        uint8_t op = static_cast<uint8_t>(Cur());
        ++pos_;
        NodePtr right = ParseTerm();
        if (!right) return nullptr;
        left = Binary(op, std::move(left), std::move(right));
    }
    return left;
}

// term = power { (* | /) power }
CExpression::NodePtr CExpression::ParseTerm() {
    NodePtr left = ParsePower();
    while (left && (Cur() == '*' || Cur() == '/')) {
        uint8_t op = static_cast<uint8_t>(Cur());
        ++pos_;
        NodePtr right = ParsePower();
        if (!right) return nullptr;
        left = Binary(op, std::move(left), std::move(right));
    }
    return left;
}

// power = comparison { ^ comparison }, left-associative
CExpression::NodePtr CExpression::ParsePower() {
    NodePtr left = ParseComparison();
    while (left && Cur() == '^') {
        ++pos_;
        NodePtr right = ParseComparison();
        if (!right) return nullptr;
        left = Binary('^', std::move(left), std::move(right));
    }
    return left;
}

// comparison = unary { (< | >) unary }
CExpression::NodePtr CExpression::ParseComparison() {
    NodePtr left = ParseUnary();
    while (left && (Cur() == '<' || Cur() == '>')) {
        uint8_t op = static_cast<uint8_t>(Cur());
        ++pos_;
        NodePtr right = ParseUnary();
        if (!right) return nullptr;
        left = Binary(op, std::move(left), std::move(right));
    }
    return left;
}

// unary = ! unary | primary
CExpression::NodePtr CExpression::ParseUnary() {
    if (Cur() != '!') return ParsePrimary();
    ++pos_;
    Leave leave{nesting_};
    if (!Enter()) return nullptr;
    NodePtr operand = ParseUnary();
    if (!operand) return nullptr;
    return Binary('!', nullptr, std::move(operand));
}

// primary = ( expression ) | "|" expression "|" | operand
CExpression::NodePtr CExpression::ParsePrimary() {
    Skip();
    if (Cur() != '(' && Cur() != '|') return ParseOperand();
    char open = Cur();
    ++pos_;
    Leave leave{nesting_};
    if (!Enter()) return nullptr;
    NodePtr inner = ParseExpression();
    if (!inner) return nullptr;
    if (open == '(') {
        if (Cur() != ')') return nullptr;
        ++pos_;
        Skip();
        return inner;
    }
    if (Cur() != '|') return nullptr;
    ++pos_;  // nothing is skipped after the closing bar
    return Binary('|', std::move(inner), nullptr);
}

// A number after its sign: digits with at most one point, then an optional exponent.
CExpression::NodePtr CExpression::ParseNumber(bool negative) {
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
    auto node = std::make_unique<Node>();
    node->op = OP_CONSTANT;
    node->value = negative ? -value : value;
    Skip();
    if (Cur() == '%') {
        node->percentage = true;
        ++pos_;
        Skip();
    }
    return node;
}

CExpression::NodePtr CExpression::ParseOperand() {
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
        if (!Enter()) return nullptr;
        NodePtr term = ParseTerm();
        if (!term) return nullptr;
        auto factor = std::make_unique<Node>();
        factor->op = OP_CONSTANT;
        factor->value = sign == '-' ? -1.0 : 1.0;
        return Binary('*', std::move(factor), std::move(term));
    }
    if (!IsLetter(Cur())) {
        Skip();
        return nullptr;
    }
    std::string name;
    while (IsLetter(Cur()) || IsDigit(Cur())) name += formula_[static_cast<size_t>(pos_++)];
    if (uint8_t op = FunctionCode(name)) {
        Leave leave{nesting_};
        if (!Enter()) return nullptr;
        NodePtr argument = ParsePrimary();
        if (!argument) return nullptr;
        if (argument->percentage && op != OP_INT && op != OP_RND && op != OP_ABS) {
            pos_ = std::max(pos_ - 2, 0);
            return nullptr;
        }
        Skip();
        return Binary(op, std::move(argument), nullptr);
    }
    if (!map_ && !table_) {
        code_ = 4;
        AppendName(name);
        ++lookups_;
        Skip();
        return nullptr;
    }
    auto node = std::make_unique<Node>();
    node->op = OP_VARIABLE;
    if (table_ && table_->index) {
        auto it = table_->index->find(name);
        if (it != table_->index->end()) node->index = it->second;
    }
    node->name = std::move(name);
    Skip();
    return node;
}

void CExpression::AppendName(const std::string& name) {
    if (!names_ || namesSize_ <= 0) return;
    size_t length = strnlen(names_, static_cast<size_t>(namesSize_));
    if (length + name.size() + 1 >= static_cast<size_t>(namesSize_)) return;  // does not fit: dropped
    if (length > 0) names_[length++] = ',';
    std::memcpy(names_ + length, name.data(), name.size());
    names_[length + name.size()] = '\0';
}

// ---- evaluation --------------------------------------------------------------------------

int CExpression::Evaluate(double& value) {
    code_ = 0;
    value = 0.0;
    if (!root_) return -1;
    value = Eval(*root_);
    return code_ | (root_->percentage ? 0x20000 : 0);
}

double CExpression::Eval(Node& node) {
    switch (node.op) {
        case 0:
            code_ = 10;
            return 0.0;
        case OP_CONSTANT:
            return node.value;
        case OP_VARIABLE: {
            node.percentage = false;
            if (table_) return EvalRecord(node);
            if (!map_) {
                code_ = 4;
                return 0.0;
            }
            ++lookups_;
            auto it = map_->find(node.name);
            if (it == map_->end()) {
                code_ = 4;
                AppendName(node.name);
                return 0.0;
            }
            CValue& v = *it->second;
            v.used = true;
            if (!v.valid) {
                code_ = 32;
                return 0.0;
            }
            node.percentage = v.percentage;
            return v.GetValue();
        }
        case '!': {
            double r = Eval(*node.right);
            if (node.right->percentage) code_ = 64;
            node.percentage = false;
            return r == 0.0 ? 1.0 : 0.0;
        }
        case '|': {
            double l = Eval(*node.left);
            node.percentage = node.left->percentage;
            return std::fabs(l);
        }
        case '^': {
            double r = Eval(*node.right);
            double l = Eval(*node.left);
            if (node.right->percentage) code_ = 64;
            node.percentage = node.left->percentage;
            return std::pow(l, r);
        }
        default:
            break;
    }
    if (node.op >= OP_SIN) return EvalFunction(node);

    double l = Eval(*node.left);
    double r = Eval(*node.right);
    bool lp = node.left->percentage;
    bool rp = node.right->percentage;
    node.percentage = false;
    switch (node.op) {
        case '+':
        case '-': {
            double sign = node.op == '+' ? 1.0 : -1.0;
            if (lp && rp) {
                node.percentage = true;
                return l + sign * r;
            }
            if (lp) {
                code_ = 64;
                return 0.0;
            }
            if (rp) return l * (100.0 + sign * r) / 100.0;
            return l + sign * r;
        }
        case '*':
            node.percentage = lp;
            return rp ? l * r / 100.0 : l * r;
        case '/':
            node.percentage = lp;
            if (r == 0.0) {
                code_ = 1;
                return l / -0.001;
            }
            if (rp) r /= 100.0;
            return l / r;
        case '<':
        case '>':
            if (lp != rp) code_ = 64;
            return (node.op == '<' ? l < r : l > r) ? 1.0 : 0.0;
        default:
            code_ = 10;
            return 0.0;
    }
}

// A variable of the caller's record table, by the index the parser found for its name.
double CExpression::EvalRecord(Node& node) {
    ++lookups_;
    if (node.index < 0) {
        code_ = 4;
        AppendName(node.name);
        return 0.0;
    }
    const unsigned char* r = table_->records + static_cast<size_t>(node.index) * table_->stride + table_->nameSize;
    double value;
    int32_t valid, percentage;
    std::memcpy(&value, r, sizeof value);
    std::memcpy(&valid, r + 8, sizeof valid);
    std::memcpy(&percentage, r + 16, sizeof percentage);
    if (table_->used) table_->used[node.index] = 1;
    if (valid == 0) {
        code_ = 32;
        return 0.0;
    }
    node.percentage = percentage != 0;
    return value;
}

namespace {
// Truncation toward zero to a 32-bit integer; false when the value has none.
bool ToInt32(double x, double& out) {
    if (!(x > -2147483649.0 && x < 2147483648.0)) return false;
    out = static_cast<double>(static_cast<int32_t>(x));
    return true;
}
}  // namespace

double CExpression::EvalFunction(Node& node) {
    double right = 0.0;
    if (node.op == OP_ATAN2) right = Eval(*node.right);
    double x = Eval(*node.left);
    bool pct = node.left->percentage;
    node.percentage = false;
    double v = 0.0;
    switch (node.op) {
        case OP_INT:
        case OP_RND:
            node.percentage = pct;
            if (!ToInt32(node.op == OP_RND ? x + 0.5 : x, v)) {
                code_ = 8;  // no 32-bit integer: outside the domain
                return 0.0;
            }
            return v;
        case OP_ABS:
            node.percentage = pct;
            return std::fabs(x);
        case OP_SIN: v = std::sin(x * kDegree); break;
        case OP_COS: v = std::cos(x * kDegree); break;
        case OP_TAN: v = std::tan(x * kDegree); break;
        case OP_COTAN: v = 1.0 / std::tan(x * kDegree); break;
        case OP_EXP: v = std::exp(x); break;
        case OP_LOG:
            if (x <= 0.0) {
                code_ = 8;
                v = 0.0;
            } else {
                v = std::log(x);
            }
            break;
        case OP_SQRT:
            if (x < 0.0) {
                code_ = 8;
                v = 0.0;
            } else {
                v = std::sqrt(x);
            }
            break;
        case OP_ASIN:
        case OP_ACOS:
            if (std::fabs(x) > 1.0) {
                code_ = 8;
                v = 0.0;
            } else {
                v = (node.op == OP_ASIN ? std::asin(x) : std::acos(x)) / kDegree;
            }
            break;
        case OP_ATAN: v = std::atan(x) / kDegree; break;
        case OP_ATAN2: v = std::atan2(x, right) / kDegree; break;
        default:
            code_ = 10;
            return 0.0;
    }
    if (pct) code_ = 64;
    return v;
}
