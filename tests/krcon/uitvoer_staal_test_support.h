// What the tests of the steel report writers share: the templates of the language library
// against the argument types of their calls, the lines of a page and the values of the XML
// records.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CQnRct.h"
#include "plat_krgrf.h"
#include "plat_krlib_xml.h"

namespace uitvoertest {

// The conversions a call passes: i int, d double, s text.
struct Sjabloon {
    unsigned groep;
    int item;
    const char* soorten;
};

inline bool PastBij(const std::string& formaat, const char* soorten) {
    std::vector<KrgArg> a;
    for (const char* c = soorten; *c; ++c) {
        KrgArg x{*c == 'i' ? KrgArg::Int : *c == 'd' ? KrgArg::Dbl : KrgArg::Str};
        x.s = "x";
        x.d = 1.5;
        x.i = 2;
        a.push_back(x);
    }
    std::string uit;
    return krg_Formatteer(uit, formaat.c_str(), a.data(), static_cast<int32_t>(a.size()));
}

// Every template of the table exists and takes the arguments of its call.
template <size_t N>
void ToetsSjablonen(const Sjabloon (&tabel)[N]) {
    for (const Sjabloon& s : tabel) {
        QnRctOptions* o = QnRct_DefaultOptions();
        o->numbered = true;
        CQnRct r(s.groep, o);
        const std::string f = r.GetTekst(s.item).GetString();
        EXPECT_FALSE(f.empty()) << s.groep << " item " << s.item;
        EXPECT_TRUE(PastBij(f, s.soorten)) << s.groep << " item " << s.item << ": \"" << f << "\"";
    }
}

// The lines printed on a page.
inline std::string PaginaTekst(const CKrgPagina& p) {
    std::string t;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel) t += a.tekst + "\n";
    return t;
}

// The values of one variable over the items of a block.
inline std::vector<std::string> Waarden(XMLElement* doc, const char* blok, const char* naam) {
    std::vector<std::string> uit;
    for (int b = 0; doc && b < doc->GetChildrenNum(); ++b) {
        XMLElement* e = doc->GetChildren()[b];
        if (std::strcmp(e->GetElementName(), blok) != 0) continue;
        for (int i = 0; i < e->GetChildrenNum(); ++i) {
            XMLElement* item = e->GetChildren()[i];
            for (int v = 0; v < item->GetVariableNum(); ++v)
                if (std::strcmp(item->GetVariables()[v]->GetName(), naam) == 0)
                    uit.push_back(item->GetVariables()[v]->GetValue());
        }
    }
    return uit;
}

}  // namespace uitvoertest
