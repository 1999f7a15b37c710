// Helpers of the connection tests that read a connection file or its report: the file loaded as
// the connection program loads it, and the report of a calculated connection as its page lines.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "vrballoc.h"
#include "vrbfile_profielgegevens.h"
#include "vrbfile_vrb_file.h"
#include "vrbpr.h"
#include "vrbutil.h"

namespace vrbtest {

// The standard settings a connection file is read with: the Dutch annex, S235, bolts 8.8, anchors
// 4.6, concrete C25 and grout C30 with their moduli; the frame classification as given.
inline STR_STANDAARD_INSTELLINGEN StandaardInstellingen(int32_t klassKonstr) {
    STR_STANDAARD_INSTELLINGEN inst{};
    inst.e2NormType = 2;
    inst.Fyd = 235.0f;
    inst.eKlassKonstr = klassKonstr;
    inst.BoutKwaliteit = 8.8f;
    inst.AnkerKwaliteit = 4.6f;
    inst.fBetonKwaliteit = 25.0f;
    inst.fVoegKwaliteit = 30.0f;
    inst.EBeton = 10000.0f;
    inst.EVoeg = 12000.0f;
    return inst;
}

// Reads the file into vrb, loads its profiles, completes its bolts and fills the member data;
// false when a step fails.
inline bool LeesVerbinding(STR_VERBINDING* vrb, const std::string& bestand, STR_STANDAARD_INSTELLINGEN& inst) {
    STR_ONTWERPGEGEVENS ontwerp{0.4f, 1.25f, 0.5f, 1.2f};
    const std::string bouten = krlib::ResourceRoot() + "/data/krvrbbtp.dat";
    int32_t alleenLezen = 0, normReset = 0;
    float versie = 0.0f;
    if (KRVRB_IO_Verbinding(nullptr, nullptr, 0, 2, bestand.c_str(), bouten.c_str(), &inst, &ontwerp, &alleenLezen, 0,
                            0, 0, "", vrb, &versie, &normReset) != 0)
        return false;
    if (KRVRB_Load_ProfielGegevens(&inst, 1, 4, 10, vrb) != 1) return false;
    if (KRVRB_AanvullenOntbrekendeGegevens(bouten.c_str(), 0, &inst, &ontwerp, vrb) != 0) return false;
    KRVRB_Init_StaafEnDrsnGeg(vrb, VRB_SIZE_VERBINDING);
    return true;
}

// The text lines of the report of vrb, written into p.
inline std::vector<std::string> RapportRegels(CKrgPagina& p, HMODULE tekst, STR_VERBINDING* vrb, const char* naam,
                                              STR_ALGEMENE_INSTELLINGEN* alg, STR_UITVOER_INSTELLINGEN* uitv) {
    STR_DXF_INFO dxf{};
    const std::string titel = "Verbinding " + std::string(vrb->inv.alg.Naam, strnlen(vrb->inv.alg.Naam, sizeof vrb->inv.alg.Naam));
    krg_StartRapport(&p, titel.c_str());
    KRVRB_UitvoerVerbinding(0, 0, naam, &p, tekst, nullptr, alg, uitv, &dxf, 0, vrb, 1, 0, 0, 0, 80.0f, "", nullptr,
                            0);
    std::vector<std::string> r;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel) r.push_back(a.tekst);
    return r;
}

// The first line that holds s, or null.
inline const std::string* Regel(const std::vector<std::string>& r, const std::string& s) {
    for (const std::string& t : r)
        if (t.find(s) != std::string::npos) return &t;
    return nullptr;
}

}  // namespace vrbtest
