// The name table of a weight calculation and the evaluation of one formula over it.
#include "BelNaamTabel.h"

#include <algorithm>
#include <cstring>

#include "BelModel.h"

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Sleutel(const FORMUL_VARIABELE& v) { return std::string_view(v.name, strnlen(v.name, sizeof v.name)); }

}  // namespace

void BelNaamTabel::Voeg(const char* naam, size_t lengte, double waarde, int32_t status, int niveau) {
    Naam n{};
    std::memcpy(n.v.name, naam, std::min(lengte, sizeof n.v.name - 1));
    n.v.value = waarde;
    n.v.valid = (status & FRM_STATUS_CODE_MASK) == 0 ? 1 : 0;
    n.v.percentage = (status & FRM_STATUS_PERCENTAGE) ? 1 : 0;
    n.niveau = niveau;
    n.vorige = -1;
    const int plaats = static_cast<int>(namen_.size());
    auto [it, nieuw] = laatste_.try_emplace(std::string(Sleutel(n.v)), plaats);
    if (!nieuw) {
        n.vorige = it->second;
        it->second = plaats;
    }
    namen_.push_back(n);
}

void BelNaamTabel::Kort(size_t n) {
    while (namen_.size() > n) {
        const Naam& laatste = namen_.back();
        auto it = laatste_.find(Sleutel(laatste.v));
        if (it != laatste_.end()) {
            // the definition it hid is the name's again
            if (laatste.vorige >= 0) it->second = laatste.vorige;
            else laatste_.erase(it);
        }
        namen_.pop_back();
    }
}

void BelNaamTabel::VergeetDieper(int niveau) {
    size_t n = namen_.size();
    while (n > 0 && namen_[n - 1].niveau > niveau) --n;
    Kort(n);
}

const FORMUL_VARIABELE* BelNaamTabel::Zoek(std::string_view naam) const {
    auto it = laatste_.find(naam);
    return it != laatste_.end() ? &namen_[static_cast<size_t>(it->second)].v : nullptr;
}

void BelNaamTabel::Kandidaat(std::string_view naam) {
    auto it = laatste_.find(naam);
    if (it == laatste_.end() || std::find(gekozen_.begin(), gekozen_.end(), it->second) != gekozen_.end()) return;
    gekozen_.push_back(it->second);
    records_.push_back(namen_[static_cast<size_t>(it->second)].v);
}

double BelNaamTabel::Reken(const char* formule, int32_t& status, char (&melding)[36], char (&ingevuld)[36]) {
    char f[37] = {};
    std::memcpy(f, formule, strnlen(formule, 36));
    // Only a name that stands in the text can be looked up, so the records of those names stand
    // for the whole table: every look-up finds what it would find among all the names known.
    records_.clear();
    gekozen_.clear();
    const size_t lengte = std::strlen(f);
    for (size_t s = 0; s < lengte; ++s) {
        if (!IsLetter(f[s])) continue;
        size_t e = s;
        while (e < lengte && (IsLetter(f[e]) || IsDigit(f[e]))) ++e;
        Kandidaat(std::string_view(f + s, e - s));
        size_t u = e;
        while (u < lengte && (IsLetter(f[u]) || IsDigit(f[u]) || f[u] == '_')) ++u;
        if (u != e) Kandidaat(std::string_view(f + s, u - s));
    }
    // Without any name known the formula library gets no table at all (a name is then a parse
    // error), with names known a table, also when none of them stands in the text.
    FORMUL_VARIABELE leeg{};
    FORMUL_VARIABELE* tabel = namen_.empty() ? nullptr : records_.empty() ? &leeg : records_.data();
    const int32_t aantal = static_cast<int32_t>(records_.size());
    std::memset(melding, 0, sizeof melding);
    status = 0;
    const double waarde = BelEindigeWaarde(QN_FormulEvaluatorEx(f, &status, tabel, aantal, melding, 36), status);
    std::memset(ingevuld, 0, sizeof ingevuld);
    if (status & FRM_STATUS_NAMES_LOOKED_UP) {
        int32_t eigen = 0;
        QN_FormulInvullen(f, &eigen, tabel, aantal, ingevuld, 35);
        ingevuld[35] = 0;
    }
    return waarde;
}
