// The exports of the formula library: evaluation over the caller's records and fill-in of
// the values into the formula text. Every call builds its own expression; the name index of
// the variable records is kept while the caller passes the same records.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>
#include <algorithm>

#include "Expression.h"
#include "kr_guard.h"
#include "lmfrm.h"

namespace {

template <class Record>
std::string RecordName(const Record& r) {
    return std::string(r.name, strnlen(r.name, sizeof r.name));
}

template <class Record>
void WriteBackUsed(const CValueMap& map, Record* records) {
    if (!records) return;
    for (const auto& entry : map) records[entry.second->index].used = entry.second->used ? 1 : 0;
}

// The name index of the caller's last table, kept while the same records carry the same names
// and extended when records are added behind them: a caller that evaluates many formulas over
// one table, or over a table that grows, pays for each name once.
template <class Record>
struct TableIndex {
    const Record* records = nullptr;
    int32_t count = -1;
    std::vector<char> names;   // the name fields as they were when they were entered
    CNameIndex index;
    std::vector<int> distinct;  // per name the index of its last record
    std::vector<int> place;     // per record its place in distinct, -1 when a later one replaced it

    // True when the first n records carry the names entered.
    bool Prefix(const Record* r, int32_t n) const {
        constexpr size_t N = sizeof r[0].name;
        static_assert(N % 8 == 0);
        for (int32_t i = 0; i < n; ++i) {
            const char* a = r[i].name;
            const char* b = names.data() + static_cast<size_t>(i) * N;
            uint64_t differ = 0;  // the name compared in words of eight bytes, without a call
            for (size_t k = 0; k < N; k += 8) {
                uint64_t x, y;
                std::memcpy(&x, a + k, 8);
                std::memcpy(&y, b + k, 8);
                differ |= x ^ y;
            }
            if (differ != 0) return false;
        }
        return true;
    }

    // The index of the records r[0..n): kept, extended by the records behind those entered, or
    // made anew.
    void Bring(const Record* r, int32_t n) {
        if (r == records && count >= 0 && n >= count && Prefix(r, count)) {
            Add(r, count, n);
            return;
        }
        records = nullptr;  // invalid until complete
        count = -1;
        names.clear();
        index.Clear();
        distinct.clear();
        place.clear();
        Add(r, 0, n);
    }

private:
    void Add(const Record* r, int32_t van, int32_t n) {
        records = nullptr;
        const size_t N = sizeof r[0].name;
        names.resize(static_cast<size_t>(std::max<int32_t>(n, 0)) * N);
        place.resize(static_cast<size_t>(std::max<int32_t>(n, 0)), -1);
        for (int32_t i = van; i < n; ++i) {
            std::memcpy(names.data() + static_cast<size_t>(i) * N, r[i].name, N);
            // a later record replaces an earlier one
            const int vorige = index.Set(std::string_view(r[i].name, strnlen(r[i].name, N)), i);
            if (vorige >= 0) {
                const int p = place[static_cast<size_t>(vorige)];
                place[static_cast<size_t>(vorige)] = -1;
                distinct[static_cast<size_t>(p)] = i;
                place[static_cast<size_t>(i)] = p;
            } else {
                place[static_cast<size_t>(i)] = static_cast<int>(distinct.size());
                distinct.push_back(i);
            }
        }
        records = r;
        count = n;
    }
};

template <class Record>
TableIndex<Record>& LastTable() {
    thread_local TableIndex<Record> table;
    return table;
}

// The expression and the used flags of the calls, kept so that their room is made once.
struct Scratch {
    CExpression expression;
    std::vector<unsigned char> used;
};

template <class Record>
double EvaluateEx(const char* formula, int32_t* status, Record* records, int32_t count, char* names, int32_t size,
                  bool filter) {
    if (status) *status = 0;
    const std::string_view text = formula ? formula : "";
    thread_local Scratch scratch;
    CExpression& expression = scratch.expression;
    expression.Reset();
    CRecordTable table;
    std::vector<unsigned char>& used = scratch.used;
    TableIndex<Record>* cache = nullptr;
    if (records) {
        cache = &LastTable<Record>();
        cache->Bring(records, count);
        used.assign(static_cast<size_t>(std::max<int32_t>(count, 0)), 0);
        table.index = &cache->index;
        table.records = reinterpret_cast<const unsigned char*>(records);
        table.stride = sizeof(Record);
        table.nameSize = sizeof records[0].name;
        table.used = used.data();
        expression.SetRecordTable(&table);
    }
    if (names && size > 0) {
        names[0] = '\0';
        expression.SetNamesBuffer(names, size);
    }
    int32_t result = 0;
    double value = 0.0;
    int position = expression.Parse(formula);
    if (position < 0) {
        result = expression.Evaluate(value);
        if (result & FRM_STATUS_CODE_MASK) value = 0.0;
    } else {
        result = (position + 1) | FRM_STATUS_PARSE_ERROR;
        value = 0.0;
    }
    // Every distinct name learns whether it was used; with filter only the names in the text.
    if (cache)
        for (int i : cache->distinct)
            if (!filter || text.find(RecordName(records[i])) != std::string_view::npos)
                records[i].used = used[static_cast<size_t>(i)];
    if (expression.LookupCount() != 0) result |= FRM_STATUS_NAMES_LOOKED_UP;
    expression.Reset();  // no pointer to the caller's records or buffer stays behind
    if (status) *status = result;
    return value;
}

// ---- fill-in -----------------------------------------------------------------------------

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameChar(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// The value as shown in a filled-in formula: about four significant digits, trailing zeros
// dropped.
std::string NumberText(double x) {
    int decimals = 3;
    double magnitude = std::fabs(x);
    if (!std::isfinite(x)) {
        decimals = 0;
    } else if (magnitude > 1e-10) {
        double k = std::trunc(std::log10(magnitude) + (magnitude >= 1.0 ? 0.5 : -0.5));
        decimals = k >= 3.0 ? 0 : static_cast<int>(3.0 - k);  // k >= -10 here
    }
    int n = std::snprintf(nullptr, 0, "%.*lf", decimals, x);
    std::string text(static_cast<size_t>(n > 0 ? n : 0), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*lf", decimals, x);
    if (decimals > 0 && text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
        if (text.empty()) text.push_back('0');
    }
    return text;
}

class FillIn {
public:
    FillIn(const std::string& formula, CValueMap& map, char* output, int32_t size, int32_t& status)
        : f_(formula), map_(map), out_(output), size_(static_cast<size_t>(size)), status_(status) {}

    // Fills the whole formula; true when every name was filled in and every group closed.
    bool Run() {
        bool ok = Segment(0, f_.size());
        return ok && !overflow_;
    }

private:
    // A character is written only while room for the terminating zero remains.
    bool Put(char c) {
        if (overflow_) return false;
        if (length_ + 1 >= size_) return Overflow();
        out_[length_++] = c;
        return true;
    }
    bool Put(const std::string& text) {
        if (overflow_) return false;
        if (length_ + text.size() >= size_) return Overflow();
        std::memcpy(out_ + length_, text.data(), text.size());
        length_ += text.size();
        return true;
    }
    bool Copy(size_t begin, size_t end) { return Put(f_.substr(begin, end - begin)); }
    bool Overflow() {
        overflow_ = true;
        status_ |= FRM_FILL_BUFFER_TOO_SMALL;
        return false;
    }

    // A segment without '(': names are replaced by the values of valid variables.
    bool Flat(size_t begin, size_t end) {
        bool filled = true;
        size_t i = begin;
        while (i < end && !overflow_) {
            if (!IsLetter(f_[i])) {
                Put(f_[i++]);
                continue;
            }
            size_t start = i;
            while (i < end && IsNameChar(f_[i])) ++i;
            std::string name = f_.substr(start, i - start);
            CValue* found = map_.Find(name);
            if (!found) {
                status_ |= FRM_FILL_UNKNOWN_NAME;
                filled = false;
                Put(name);
                continue;
            }
            CValue& v = *found;
            v.used = true;
            if (!v.valid) {
                status_ |= FRM_FILL_NOT_VALID;
                filled = false;
                Put(name);
                continue;
            }
            if (Put(NumberText(v.GetValue())) && v.percentage) Put('%');
        }
        return filled && !overflow_;
    }

    // The text before a '(' at p, with the '(' itself: a function name directly before the
    // parenthesis stays as written; what lies before the nearest operator is filled.
    bool Prefix(size_t begin, size_t p) {
        if (p == begin) return Put('(');
        static const char kOperators[] = "+-*/^|<>!";
        for (size_t q = p - 1; q > begin; --q) {
            if (std::strchr(kOperators, f_[q])) {
                bool filled = Flat(begin, q);
                return Copy(q, p + 1) && filled;
            }
        }
        return Copy(begin, p + 1);
    }

    // A segment of the formula. A group runs from a '(' to the first ')' after it; the text
    // after that ')' is a segment of its own. Written without recursion, so that the depth of
    // a formula's parentheses never meets the stack.
    bool Segment(size_t begin, size_t end) {
        bool filled = true;
        while (begin < end && !overflow_) {
            size_t p = f_.find('(', begin);
            if (p == std::string::npos || p >= end) {
                filled = Flat(begin, end) && filled;
                break;
            }
            size_t r = f_.find(')', p + 1);
            bool closed = r != std::string::npos && r < end;
            size_t groupEnd = closed ? r + 1 : end;
            if (!closed) filled = false;
            // Every '(' inside the group opens a nested group that the same ')' closes.
            size_t from = begin;
            while (!overflow_) {
                filled = Prefix(from, p) && filled;
                from = p + 1;
                p = f_.find('(', from);
                if (p == std::string::npos || p >= groupEnd) break;
            }
            filled = Flat(from, groupEnd) && filled;
            begin = groupEnd;
        }
        return filled && !overflow_;
    }

    const std::string& f_;
    CValueMap& map_;
    char* out_;
    size_t size_;
    int32_t& status_;
    size_t length_ = 0;
    bool overflow_ = false;
};

// Enters the record of every name of the formula text (a letter, then letters, digits and
// underscores: what the fill-in looks up), found through the index of the records.
template <class Record>
void EnterNames(CValueMap& map, const Record* records, const TableIndex<Record>& table, const std::string& formula) {
    for (size_t i = 0; i < formula.size();) {
        if (!IsLetter(formula[i])) {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < formula.size() && IsNameChar(formula[i])) ++i;
        const std::string_view name(formula.data() + start, i - start);
        const int k = table.index.Find(name);
        if (k < 0 || map.Find(std::string(name))) continue;
        const Record& r = records[k];
        const double v = r.value;  // a packed field: read by value, never bind a reference to it
        auto value = std::make_unique<CNumericValue>(v);
        value->valid = r.valid != 0;
        value->percentage = r.percentage != 0;
        value->index = k;
        map.Set(std::string(name), std::move(value));
    }
}

template <class Record>
int32_t Invullen(const char* formula, int32_t* status, Record* records, int32_t count, char* output, int32_t size) {
    int32_t local = 0;
    int32_t& st = status ? *status : local;
    if (!output || size <= 0) {
        st = FRM_FILL_BUFFER_TOO_SMALL;
        return 0;
    }
    const std::string text = formula ? formula : "";
    // Only the names of the text are entered (the last record of each); the other records learn
    // that they were not used as the entered ones learn whether they were.
    CValueMap map;
    TableIndex<Record>* cache = nullptr;
    if (records) {
        cache = &LastTable<Record>();
        cache->Bring(records, count);
        EnterNames(map, records, *cache, text);
    }
    std::memset(output, 0, static_cast<size_t>(size));
    FillIn fill(text, map, output, size, st);
    int32_t result = fill.Run() ? 1 : 0;
    if (cache)
        for (int i : cache->distinct) records[i].used = 0;
    WriteBackUsed(map, records);
    return result;
}

}  // namespace

double QN_FormulEvaluator(const char* formula, char* text, int32_t size) {
    return KrGuard(double{}, [&]() -> double {
        CExpression expression;
        double value = 0.0;
        int32_t shown = 0;
        int position = expression.Parse(formula);
        if (position < 0) {
            int result = expression.Evaluate(value);
            if (result & 1) {
                shown = FRM_TEXT_DIVISION_BY_ZERO;
                value = 0.0;
            } else if (result & 8) {
                shown = FRM_TEXT_DOMAIN;
                value = 0.0;
            }
        } else {
            // A parse error at the start must not read as the valid result text 0.
            shown = position == 0 ? FRM_TEXT_PARSE_ERROR_AT_START : -position;
            value = 0.0;
        }
        if (text && size > 0) std::snprintf(text, static_cast<size_t>(size), "%d", shown);
        return value;
    });
}

double QN_FormulEvaluatorEx(const char* formula, int32_t* status, FORMUL_VARIABELE* records, int32_t count,
                            char* names, int32_t size) {
    return KrGuard(double{}, [&]() -> double {
        return EvaluateEx(formula, status, records, count, names, size, false);
    });
}

double QN_FormulEvaluatorExLong(const char* formula, int32_t* status, FORMUL_VARIABELE_LANG* records, int32_t count,
                                char* names, int32_t size, int32_t filter) {
    return KrGuard(double{}, [&]() -> double {
        return EvaluateEx(formula, status, records, count, names, size, filter != 0);
    });
}

int32_t QN_FormulInvullen(const char* formula, int32_t* status, FORMUL_VARIABELE* records, int32_t count,
                          char* output, int32_t size) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Invullen(formula, status, records, count, output, size);
    });
}

int32_t QN_FormulInvullenLong(const char* formula, int32_t* status, FORMUL_VARIABELE_LANG* records, int32_t count,
                              char* output, int32_t size) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Invullen(formula, status, records, count, output, size);
    });
}
