// The names a weight calculation knows while it runs: the variables and loads defined so far, in
// the order of their definition, each name to its last definition. The table is made once per
// calculation, grows by one name at a time and is cut back when a branch of the tree ends, so
// that a formula costs the length of its text and not the number of names known before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lmfrm.h"

class BelNaamTabel {
public:
    // Defines a name (at most 15 characters of it) behind the others at a depth of the tree: a
    // later definition of a name hides the earlier one until it is forgotten.
    void Voeg(const char* naam, size_t lengte, double waarde, int32_t status, int niveau);
    // Forgets the names defined at a depth below niveau, the last defined first, as far back as
    // the first name that lies at niveau or above it.
    void VergeetDieper(int niveau);
    // Forgets the names defined last, down to n names.
    void Kort(size_t n);

    size_t Aantal() const { return namen_.size(); }
    // The record of the definition a name refers to now; null for a name not defined.
    const FORMUL_VARIABELE* Zoek(std::string_view naam) const;

    // Evaluates a formula (its first 36 characters) over the names known, as the formula library
    // evaluates it over the records of every name known: the value, its status, the names it did
    // not find and, when it looked names up, the formula with the values filled in.
    double Reken(const char* formule, int32_t& status, char (&melding)[36], char (&ingevuld)[36]);

private:
    struct Naam {
        FORMUL_VARIABELE v;
        int niveau;
        int vorige;  // the definition of the same name it hides, -1 for none
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // The name a formula text refers to at a position: from the letter there to the end of the
    // run of letters and digits (what the evaluator reads) and of letters, digits and
    // underscores (what the fill-in reads); the record of each once.
    void Kandidaat(std::string_view naam);

    std::vector<Naam> namen_;
    std::unordered_map<std::string, int, Hash, std::equal_to<>> laatste_;  // name to its last definition
    std::vector<FORMUL_VARIABELE> records_;  // the records handed to the formula library for one formula
    std::vector<int> gekozen_;               // their definitions
};
