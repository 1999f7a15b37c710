// Texts of the steel report writers: a collection of the language library whose missing texts
// read as empty, templates filled with typed arguments, and texts cut to a length.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CQnRct.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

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

private:
    CQnRct r_;
};

// A header group split into sub-rubrics by its "[r]" markers (at most 20): item k of rubric r,
// "" when the group lacks it.
class Rubrieken {
public:
    explicit Rubrieken(const char* naam) : r_(naam, Genummerd(false)), index_(KRLIB_MAX_SUBRUBRIEKEN, -1) {
        KRLIB_GetResSubRubrieken_CQnRct(KRLIB_GetTxtLib(), naam, index_.data(), 20);
    }
    std::string operator()(int r, int k) const {
        return r_.GetTekstOpPositie(KRLIB_GSR(index_.data(), r, k)).GetString();
    }

private:
    CQnRct r_;
    std::vector<int> index_;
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
