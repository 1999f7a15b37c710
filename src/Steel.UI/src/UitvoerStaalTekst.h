// Texts of the steel report writers: a collection of the language library whose missing texts
// read as empty, templates filled with typed arguments, and texts cut to a length.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "CQnRct.h"
#include "plat_krgrf.h"

namespace uitvoerstaal {

inline QnRctOptions* Genummerd(bool genummerd = true) {
    QnRctOptions* o = QnRct_DefaultOptions();
    o->numbered = genummerd;
    return o;
}

class Teksten {
public:
    explicit Teksten(unsigned groep) : r_(groep, Genummerd()) {}
    Teksten(unsigned groep, int16_t norm) : r_(groep, norm, Genummerd()) {}
    Teksten(const char* naam, bool genummerd) : r_(naam, genummerd ? Genummerd() : nullptr) {}
    explicit Teksten(const char* naam) : r_(naam, static_cast<QnRctOptions*>(nullptr)) {}
    std::string operator()(int n) {
        try {
            return r_.GetTekst(n).GetString();
        } catch (...) {
            return std::string();
        }
    }
    // Item k of sub-rubric r: the language library holds it as item 100 r + k + 1 of the group
    // (the library offers no sub-rubric lists of its own).
    std::string Rubriek(int r, int k) { return (*this)(100 * r + k + 1); }

private:
    CQnRct r_;
};

// A template filled with typed arguments; a template whose conversions do not match gives "".
template <class... A>
std::string Fmt(const std::string& formaat, const A&... args) {
    const KrgArg a[] = {krg_detail::Arg(args)..., KrgArg{KrgArg::Int}};
    std::string uit;
    if (!krg_Formatteer(uit, formaat.c_str(), a, static_cast<int32_t>(sizeof...(A)))) return std::string();
    return uit;
}

inline std::string Kort(const std::string& s, size_t n) { return std::string(std::string_view(s).substr(0, n)); }

}  // namespace uitvoerstaal
