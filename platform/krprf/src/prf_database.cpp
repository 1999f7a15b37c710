// The database: read once per process from resources/data/krprf, with a hash index by name;
// its open state, the general records, release and start-up hooks, and the lists.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>

#include "prf_intern.h"

namespace fs = std::filesystem;

namespace krprf {
namespace {

// Loads the profile and material tables from tab-separated files, keeps them for the life of the
// process and answers lookups and list requests. LeesBestanden reads and checks all files once; Db
// adds the name index at the first request for a section, and Zoek searches that index and then
// the imported sections. Opening and closing change just the state in T(), not the loaded data. A
// state of Nooit lets DbBeschikbaar open the database by itself, whereas Dicht, set by an explicit
// close, holds until KRPRF_Opendb is called again.
enum class Open { Nooit, Open, Dicht };

// The state that opening, closing and the setters change, kept apart from the loaded data so that
// it can be reset without reading the files again.
struct Toestand {
    Open open = Open::Nooit;
    std::string bibdir, bibdirGebruiker;
    int32_t familie = 0;
    int32_t versieGebruiker = 2;
    bool rapport = false;
    int32_t aanmeldingen = 0;
    int32_t stijl = 0;
};

Toestand& T() {
    static Toestand t;
    return t;
}

// ---- reading the files ----------------------------------------------------------------------
struct Regel {
    std::vector<std::string> velden;
    // Counts every line of the file, blank and comment lines included, so that an error message
    // points at the line an editor shows.
    int nummer = 0;
};

// The file read whole, then split into lines and fields in place.
bool LeesBestand(const std::string& naam, std::vector<Regel>& regels, std::string& fout) {
    fs::path pad = fs::path(DataFolder()) / naam;
    std::ifstream in(pad, std::ios::binary);
    if (!in) {
        fout = "cannot read " + pad.string();
        return false;
    }
    std::string tekst;
    // Reads in blocks. The last read usually falls short and sets the stream to failed, which is
    // why the byte count is tested too; without it the tail of the file would be lost.
    char blok[65536];
    while (in.read(blok, sizeof blok) || in.gcount() > 0) tekst.append(blok, static_cast<size_t>(in.gcount()));
    std::string_view rest(tekst);
    regels.reserve(regels.size() + static_cast<size_t>(std::count(tekst.begin(), tekst.end(), '\n')) + 1);
    int nr = 0;
    while (!rest.empty()) {
        // The last line may lack a line end: find then gives npos, substr takes all that is left,
        // and rest becomes empty, which ends the loop.
        size_t eind = rest.find('\n');
        std::string_view lijn = rest.substr(0, eind);
        rest = eind == std::string_view::npos ? std::string_view() : rest.substr(eind + 1);
        ++nr;
        // The file is opened in binary mode, so the carriage return of a Windows line end is still
        // there.
        if (!lijn.empty() && lijn.back() == '\r') lijn.remove_suffix(1);
        std::string_view t = Bijgesneden(lijn);
        if (t.empty() || t[0] == '#') continue;
        Regel& r = regels.emplace_back();
        r.nummer = nr;
        r.velden.reserve(static_cast<size_t>(std::count(lijn.begin(), lijn.end(), '\t')) + 1);
        // The fields between the tabs, trimmed; an empty one is left out.
        for (size_t b = 0; b <= lijn.size();) {
            // Dropping empty fields moves the later ones up: two tabs in a row count as one
            // separator. A column without a value therefore cannot be left blank in a file, or the
            // numbers after it land in the wrong place.
            size_t e = lijn.find('\t', b);
            if (e == std::string_view::npos) e = lijn.size();
            std::string_view veld = Bijgesneden(lijn.substr(b, e - b));
            if (!veld.empty()) r.velden.emplace_back(veld);
            b = e + 1;
        }
    }
    return true;
}

// Reads field i as a finite number. A missing field, text after the number, infinity and NaN all
// give false.
bool Getal(const Regel& r, size_t i, double& v) {
    if (i >= r.velden.size()) return false;
    const std::string& veld = r.velden[i];
    // A plain decimal the quick way (rounded as strtod rounds it); any other form strtod reads.
    const auto [p, fout] = std::from_chars(veld.data(), veld.data() + veld.size(), v);
    // The whole field must be used up. A form such as +5, which from_chars does not take, goes on
    // to strtod; so does 1e999, which strtod turns into infinity and the last test refuses.
    if (fout == std::errc() && p == veld.data() + veld.size()) return std::isfinite(v);
    char* eind = nullptr;
    v = std::strtod(veld.c_str(), &eind);
    return eind && *eind == '\0' && std::isfinite(v);
}

// Reads the numbers of one file's lines and remembers whether all went well. Loading goes on after
// a bad line, and each block in the loaders copies a failure into db.fout at its end.
struct Lezer {
    Database& db;
    std::string bestand;
    bool goed = true;
    // Numbers of fields van..tot of a line; a line that does not hold them makes the load fail.
    bool Getallen(const Regel& r, size_t van, size_t aantal, double* uit) {
        for (size_t i = 0; i < aantal; ++i) {
            if (!Getal(r, van + i, uit[i])) {
                // The first bad field of a file is the one reported, with fields counted from 1.
                // Values before it are already in uit, so callers skip the line on false.
                if (goed) db.foutTekst = bestand + ":" + std::to_string(r.nummer) + ": not a number in field " +
                                         std::to_string(van + i + 1);
                goed = false;
                return false;
            }
        }
        return true;
    }
};

// A section as read; its name becomes a key of the index when the sections are first asked for.
void Voeg(Database& db, Profiel p) { db.gelezen.push_back(std::move(p)); }

// The sections read, in their order, under their keys.
void Indexeer(Database& db) {
    // Room for all sections is reserved at once and none are added afterwards, so the pointers
    // that Zoek and the lists give out stay valid.
    db.profielen.reserve(db.gelezen.size());
    for (Profiel& p : db.gelezen) {
        // The place in the final list. It is taken before the test for duplicates, but a skipped
        // section adds nothing, so the numbers have no gaps.
        p.record = static_cast<int32_t>(db.profielen.size());
        std::string k = Sleutel(p.naam);
        if (db.index.count(k)) continue;  // the first of two equal names stays
        db.index[k] = db.profielen.size();
        db.profielen.push_back(std::move(p));
    }
    // What is left are moved-from sections and skipped duplicates; shrink_to_fit asks for their
    // memory back as well.
    db.gelezen.clear();
    db.gelezen.shrink_to_fit();
    bool delta = false;
    for (const auto& p : db.profielen) delta = delta || p.type == PRF_DELTABEAM;
    // The package version follows from the contents: 14 with a Deltabeam present, else 13 with a
    // Dividared series, else 12.
    db.versiePakket = delta ? 14 : !db.dividaredSeries.empty() ? 13 : 12;
}

void LeesProfielen(Database& db) {
    std::vector<Regel> regels;
    // Starts on the next file with the shared line buffer emptied. An unreadable file marks the
    // load as failed and leaves no lines, so the loop after it does nothing.
    auto bestand = [&](const char* naam) {
        regels.clear();
        if (!LeesBestand(naam, regels, db.foutTekst)) db.fout = true;
        return Lezer{db, naam};
    };
    {  // parallel-flange I and H sections: kind, name, h, b, tw, tf, r
        Lezer l = bestand("i_profielen.tsv");
        for (const auto& r : regels) {
            double m[6];
            // The sizes go to m[0] to m[4] and the kind to m[5]. Once fields 2 to 6 are known to
            // exist, field 1 with the name does too, so it is read without a further test.
            if (!l.Getallen(r, 2, 5, m) || !Getal(r, 0, m[5])) continue;
            Profiel p;
            p.naam = r.velden[1];
            p.type = static_cast<KRPRF_TYPE>(m[5]);
            p.familie = Familie::I;
            std::copy(m, m + 5, p.m);
            // Just these four series get tees; a section of another kind has PRF_GEEN here and is
            // stored alone.
            KRPRF_TYPE tee = p.type == PRF_IPE ? PRF_IPET : p.type == PRF_HEA ? PRF_HEAT
                           : p.type == PRF_HEB ? PRF_HEBT : p.type == PRF_HEM ? PRF_HEMT : PRF_GEEN;
            Profiel t;
            if (tee != PRF_GEEN) {  // tees cut from the section at half its height
                // The T goes in after the three letters of the series: IPE200 gives IPET200, and
                // HEA200 gives HEAT200.
                std::string serie = p.naam.substr(0, 3);
                t.naam = serie + "T" + p.naam.substr(3);
                t.type = tee;
                t.familie = Familie::TUitI;
                // The tee keeps the sizes of the full section; its family, TUitI, is what marks
                // them as those of the parent.
                std::copy(m, m + 5, t.m);
            }
            Voeg(db, std::move(p));
            if (tee != PRF_GEEN) Voeg(db, std::move(t));
        }
        if (!l.goed) db.fout = true;
    }
    {  // tapered-flange I sections: name, h, b, tw, tf, r1, r2, slope [%]
        Lezer l = bestand("inp_profielen.tsv");
        for (const auto& r : regels) {
            Profiel p;
            if (!l.Getallen(r, 1, 7, p.m)) continue;
            p.naam = r.velden[0];
            p.type = PRF_INP;
            p.familie = Familie::ITaps;
            Voeg(db, std::move(p));
        }
        if (!l.goed) db.fout = true;
    }
    {  // channels: kind, name, h, b, tw, tf, r1, r2, slope [%]
        Lezer l = bestand("u_profielen.tsv");
        for (const auto& r : regels) {
            Profiel p;
            double k;
            if (!l.Getallen(r, 2, 7, p.m) || !l.Getallen(r, 0, 1, &k)) continue;
            p.naam = r.velden[1];
            p.type = static_cast<KRPRF_TYPE>(k);
            p.familie = Familie::U;
            Voeg(db, std::move(p));
        }
        if (!l.goed) db.fout = true;
    }
    {  // angles: h, b, t, r1, r2 (name H h/b/t)
        Lezer l = bestand("hoekstaal.tsv");
        for (const auto& r : regels) {
            Profiel p;
            if (!l.Getallen(r, 0, 5, p.m)) continue;
            // The namespace is written out on purpose: the plain name would find the field reader
            // of the same name in this file, which hides the formatter that makes text of a
            // number.
            p.naam = "H" + krprf::Getal(p.m[0], 1) + "/" + krprf::Getal(p.m[1], 1) + "/" + krprf::Getal(p.m[2], 1);
            p.type = PRF_HOEK;
            p.familie = Familie::L;
            Voeg(db, std::move(p));
        }
        if (!l.goed) db.fout = true;
    }
    {  // tees: b, h, t, r1, r2, r3 (name T b/h/t)
        Lezer l = bestand("t_profielen.tsv");
        for (const auto& r : regels) {
            Profiel p;
            // Width comes before height in this file, the reverse of the angles, and both the
            // stored values and the name keep that order.
            if (!l.Getallen(r, 0, 6, p.m)) continue;
            p.naam = "T" + krprf::Getal(p.m[0], 1) + "/" + krprf::Getal(p.m[1], 1) + "/" + krprf::Getal(p.m[2], 1);
            p.type = PRF_T;
            p.familie = Familie::T;
            Voeg(db, std::move(p));
        }
        if (!l.goed) db.fout = true;
    }
    {  // circular hollow sections: D, t, HF or CF
        Lezer l = bestand("buizen.tsv");
        for (const auto& r : regels) {
            Profiel p;
            if (!l.Getallen(r, 0, 2, p.m) || r.velden.size() < 3) continue;
            // CF means cold formed; any other text in this field counts as hot finished.
            bool koud = IEquals(r.velden[2], "CF");
            p.m[2] = koud ? KRPRF_PRODMETH_KOUD : KRPRF_PRODMETH_WARM;
            // The suffix keeps the two production methods apart in the index. Without it a cold
            // formed tube would share its name with the hot finished one of the same size, and the
            // later of the two would be dropped.
            p.naam = "B" + krprf::Getal(p.m[0], 1) + "/" + krprf::Getal(p.m[1], 1) + (koud ? "CF" : "");
            p.type = PRF_BUIS;
            p.familie = Familie::Buis;
            Voeg(db, std::move(p));
        }
        if (!l.goed) db.fout = true;
    }
    {  // rectangular and square hollow sections: h, b, t, HF or CF
        Lezer l = bestand("kokers.tsv");
        for (const auto& r : regels) {
            Profiel p;
            if (!l.Getallen(r, 0, 3, p.m) || r.velden.size() < 4) continue;
            bool koud = IEquals(r.velden[3], "CF");
            // The production method sits behind the sizes in m, here in m[3], as a box has three
            // sizes; for a tube it is m[2].
            p.m[3] = koud ? KRPRF_PRODMETH_KOUD : KRPRF_PRODMETH_WARM;
            p.naam = "K" + krprf::Getal(p.m[0], 1) + "/" + krprf::Getal(p.m[1], 1) + "/" + krprf::Getal(p.m[2], 1) +
                     (koud ? "CF" : "");
            p.type = PRF_KOKER;
            p.familie = Familie::Koker;
            Voeg(db, std::move(p));
        }
        if (!l.goed) db.fout = true;
    }
    {  // flats: width, thickness
        Lezer l = bestand("strippen.tsv");
        for (const auto& r : regels) {
            Profiel p;
            if (!l.Getallen(r, 0, 2, p.m)) continue;
            p.naam = "STRIP" + krprf::Getal(p.m[0], 1) + "*" + krprf::Getal(p.m[1], 1);
            p.type = PRF_STRIP;
            p.familie = Familie::Strip;
            Voeg(db, std::move(p));
        }
        if (!l.goed) db.fout = true;
    }
    {  // Deltabeam product data (sample): name, B, b1, b2, h, tb, tw, tt, EI, MRd_u, MRd_o, VRd
        Lezer l = bestand("deltabeam.tsv");
        for (const auto& r : regels) {
            Profiel p;
            double m[11];
            if (!l.Getallen(r, 1, 11, m)) continue;
            p.naam = r.velden[0];
            p.type = PRF_DELTABEAM;
            p.familie = Familie::Deltabeam;
            // These values go to a record of their own, as they hold stiffness and resistances
            // beside the sizes and do not follow the layout of m.
            auto& d = p.delta;
            d.B = m[0], d.b1 = m[1], d.b2 = m[2], d.h = m[3], d.tb = m[4], d.tw = m[5], d.tt = m[6];
            d.EI = m[7], d.MRd_u = m[8], d.MRd_o = m[9], d.VRd = m[10];
            Voeg(db, std::move(p));
        }
        if (!l.goed) db.fout = true;
    }
    {  // Dividared product data (sample): product constants, series and reinforcing bars
        Lezer l = bestand("dividared.tsv");
        auto& c = db.dividaredProduct;
        // Ties the names used in the file to the fields they fill, so a line names its constant
        // and the order of the lines does not matter.
        std::map<std::string, double*> veld = {
            {"dtw", &c.dtw}, {"dbo", &c.dbo}, {"dbu", &c.dbu}, {"dar", &c.dar}, {"dz", &c.dz},
            {"dBreedteSlobgatFlens", &c.dBreedteSlobgatFlens}, {"dLengteSlobgatFlens", &c.dLengteSlobgatFlens},
            {"dHohSlobgatFlens", &c.dHohSlobgatFlens}, {"dBreedteSlobgatLijf", &c.dBreedteSlobgatLijf},
            {"dLengteSlobgatLijf", &c.dLengteSlobgatLijf}, {"dHohSlobgatLijf", &c.dHohSlobgatLijf},
            {"dPositieCentrumSlobgatLijfVanafOnderplaat", &c.dPositieCentrumSlobgatLijfVanafOnderplaat}};
        for (const auto& r : regels) {
            if (r.velden.empty()) continue;
            const std::string& soort = r.velden[0];
            // A constant with an unknown name or without a value fits no branch and ends at the
            // last one, so a misspelt name makes the load fail instead of passing unnoticed.
            if (soort == "constante" && r.velden.size() >= 3 && veld.count(r.velden[1])) {
                l.Getallen(r, 2, 1, veld[r.velden[1]]);
            } else if (soort == "serie") {
                double m[3];
                if (l.Getallen(r, 1, 3, m)) db.dividaredSeries.push_back({m[0], m[1], m[2]});
            } else if (soort == "staaf") {
                double d;
                if (l.Getallen(r, 1, 1, &d)) db.dividaredStaven.push_back(static_cast<float>(d));
            } else {
                db.foutTekst = "dividared.tsv:" + std::to_string(r.nummer) + ": unknown line";
                l.goed = false;
            }
        }
        if (!l.goed) db.fout = true;
    }
}

// Materials: kind text, quality, then the kind's own values.
void LeesMaterialen(Database& db) {
    std::vector<Regel> regels;
    // Does for the material files what bestand does in LeesProfielen.
    auto lees = [&](const char* naam) {
        regels.clear();
        if (!LeesBestand(naam, regels, db.foutTekst)) db.fout = true;
        return Lezer{db, naam};
    };
    // Numbers the qualities of one file from 1 in file order; it is reset before the next file.
    // Lines that fail to read take no number. Moving lines in a file therefore changes the class
    // numbers.
    int klasse = 0;
    {  // steel: quality, fy, fu, E, G, nu, alpha, gamma, rho, standard
        Lezer l = lees("staal.tsv");
        for (const auto& r : regels) {
            double m[9];
            if (!l.Getallen(r, 1, 9, m)) continue;
            Materiaal s;
            s.soort = MAT_STAAL, s.soortNaam = "Staal", s.norm = "Eurocode EN", s.kwaliteit = r.velden[0];
            // Steel has one modulus, so E2 repeats E.
            s.sterkte = m[0], s.trek = m[1], s.E = s.E2 = m[2], s.G = m[3], s.nu = m[4], s.alpha = m[5];
            s.gamma = m[6], s.rho = m[7], s.standaard = m[8] > 0.5, s.prodmeth = KRPRF_STL_WARM;
            s.waarde[KRPRF_STAAL_FY] = m[0], s.waarde[KRPRF_STAAL_FU] = m[1];
            s.klasse = ++klasse;
            db.materialen.push_back(s);
        }
        if (!l.goed) db.fout = true;
    }
    klasse = 0;
    {  // concrete, EN 1992-1-1 Table 3.1: quality, fck, fck,cube, fcm, fctm, fctk,0.05, fctk,0.95,
       // Ecm [GPa], eps_c1, eps_cu1, eps_c2, eps_cu2, n, eps_c3, eps_cu3, gamma, standard
        Lezer l = lees("beton.tsv");
        for (const auto& r : regels) {
            double m[16];
            if (!l.Getallen(r, 1, 16, m)) continue;
            Materiaal s;
            s.soort = MAT_BETON, s.soortNaam = "Beton", s.norm = "Eurocode EN", s.kwaliteit = r.velden[0];
            for (int i = 0; i < 14; ++i) s.waarde[i] = m[i];
            // The copy above brought in the modulus in GPa; here it is replaced by its value in
            // N/mm2, so 33 becomes 33000. The order of the two lines matters.
            s.waarde[KRPRF_BETON_ECM] = m[6] * 1000;
            s.sterkte = m[0], s.trek = m[3], s.E = s.E2 = m[6] * 1000, s.nu = 0.2, s.alpha = 1e-5;
            // Follows from E and nu, as the file has no shear modulus: E = 33000 with nu = 0.2
            // gives 13750.
            s.G = s.E / (2 * (1 + s.nu));
            // The density follows from the unit weight by a factor 100, so 25 gives 2500.
            s.gamma = m[14], s.rho = m[14] * 100, s.standaard = m[15] > 0.5;
            s.klasse = ++klasse;
            db.materialen.push_back(s);
        }
        if (!l.goed) db.fout = true;
    }
    klasse = 0;
    {  // timber, EN 338 and EN 14080: quality, fm,k, ft,0,k, ft,90,k, fc,0,k, fc,90,k, fv,k,
       // E0,mean, E0,05, E90,mean, Gmean [kN/mm2], rho_k, rho_mean, standard, older glulam
        Lezer l = lees("hout.tsv");
        for (const auto& r : regels) {
            double m[14];
            if (!l.Getallen(r, 1, 14, m)) continue;
            Materiaal s;
            s.soort = MAT_HOUT, s.soortNaam = "Hout", s.norm = "Eurocode EN", s.kwaliteit = r.velden[0];
            for (int i = 0; i < 12; ++i) s.waarde[i] = m[i];
            // Overwrites the moduli just copied, from kN/mm2 to N/mm2. The bounds are the
            // enumerators of the first and last modulus, so these must stay next to each other and
            // in the order of the file.
            for (int i = KRPRF_HOUT_E0MEAN; i <= KRPRF_HOUT_GMEAN; ++i) s.waarde[i] = m[i] * 1000;
            // E2 is the five percent value of the modulus here, not a copy of E as for steel and
            // concrete.
            s.sterkte = m[0], s.trek = m[1], s.E = m[6] * 1000, s.E2 = m[7] * 1000, s.G = m[9] * 1000;
            // For timber the density is the given value and the unit weight follows from it: 420
            // gives 4.2.
            s.rho = m[11], s.gamma = m[11] / 100, s.alpha = 5e-6, s.standaard = m[12] > 0.5, s.oudGL = m[13] > 0.5;
            s.klasse = ++klasse;
            db.materialen.push_back(s);
        }
        if (!l.goed) db.fout = true;
    }
    klasse = 0;
    {  // masonry units and mortars: kind text, quality, group, strength, gamma, standard
        Lezer l = lees("metselwerk.tsv");
        for (const auto& r : regels) {
            double m[4];
            if (!l.Getallen(r, 2, 4, m)) continue;
            Materiaal s;
            // Any kind other than Mortel counts as a masonry unit.
            bool mortel = IEquals(r.velden[0], "Mortel");
            s.soort = mortel ? MAT_MORTEL : MAT_METSELSTEEN;
            s.soortNaam = mortel ? "Mortel" : "Metselsteen";
            s.norm = "Eurocode EN", s.kwaliteit = r.velden[1];
            s.waarde[KRPRF_METSEL_GROEP] = m[0];
            // The one strength column fills a different place for mortar than for units. Both
            // kinds share a single run of class numbers.
            s.waarde[mortel ? KRPRF_METSEL_FM : KRPRF_METSEL_FB] = m[1];
            s.sterkte = m[1], s.gamma = m[2], s.rho = m[2] * 100, s.standaard = m[3] > 0.5;
            s.klasse = ++klasse;
            db.materialen.push_back(s);
        }
        if (!l.goed) db.fout = true;
    }
}

// The files read and checked, once a process; the index of the names is made by Db().
Database& LeesBestanden() {
    // The flag is set before the reading starts, so the files are read once even if that fails. A
    // failed load is not tried again, and its error text stays for the whole process.
    static Database db;
    if (db.geladen) return db;
    db.geladen = true;
    LeesProfielen(db);
    LeesMaterialen(db);
    if (db.fout) OutputDebugStringA(("KRPRF: profile database not loaded: " + db.foutTekst + "\n").c_str());
    return db;
}

// ---- folders ------------------------------------------------------------------------------
std::string Omgeving(const char* naam) {
    const char* v = std::getenv(naam);
    // A variable that is set but empty counts as absent, so that the fallbacks below are tried.
    return v && *v ? v : "";
}

std::string AppData() {
    // The Windows variable goes first, then the XDG folder, then .config in the home folder.
    std::string a = Omgeving("APPDATA");
    if (!a.empty()) return a;
    std::string x = Omgeving("XDG_CONFIG_HOME");
    if (!x.empty()) return x;
    return Omgeving("HOME") + "/.config";
}

std::string ProgramFiles() {
    std::string p = Omgeving("PROGRAMFILES");
    return p.empty() ? "/opt" : p;
}

// A Windows folder as the libraries give it, as a file-system path: placeholders expanded, "\" as "/".
std::string Map(const std::string& map) {
    std::string s = map;
    auto vervang = [&](const std::string& plaats, const std::string& door) {
        // The search runs on an upper-case copy, so placeholders match in any case. With APPDATA
        // set to /home/u/.config, %AppData%\Prog becomes /home/u/.config/Prog.
        size_t p;
        while ((p = Upper(s).find(plaats)) != std::string::npos) s.replace(p, plaats.size(), door + "/");
    };
    vervang("%APPDATA%\\", AppData());
    vervang("%PROGRAMFILES%\\", ProgramFiles());
    // Comes after the placeholders, because their search texts end in a backslash and would no
    // longer match.
    for (auto& c : s)
        if (c == '\\') c = '/';
    return s;
}

fs::path GebruikersBestand() {
    // An empty path stands for no user folder; both the reader and the writer test for it.
    if (T().bibdirGebruiker.empty()) return {};
    return fs::path(Map(T().bibdirGebruiker)) / "USPROFIEL.ini";
}

void LeesGebruiker() {
    fs::path pad = GebruikersBestand();
    if (pad.empty()) return;
    std::ifstream in(pad);
    std::string lijn;
    // A missing file gives no lines and so keeps the version as it was. Section headers are not
    // looked at: a line starting with Versie= counts wherever it stands, and the last valid one
    // wins.
    while (std::getline(in, lijn)) {
        lijn = Trim(lijn);
        if (IStartsWith(lijn, "Versie=")) {
            char* eind = nullptr;
            long v = std::strtol(lijn.c_str() + 7, &eind, 10);
            // A number followed by other text is ignored and leaves the earlier value.
            if (eind && *eind == '\0') T().versieGebruiker = static_cast<int32_t>(v);
        }
    }
}

bool SchrijfGebruiker(int32_t versie) {
    fs::path pad = GebruikersBestand();
    if (pad.empty()) return true;  // no user folder: the record lives in memory only
    std::error_code ec;
    fs::create_directories(pad.parent_path(), ec);
    // The new text goes to a file beside the real one, which takes its place at the end. If the
    // writing fails, the old record is still whole.
    fs::path tijdelijk = pad;
    tijdelijk += ".nieuw";
    {
        // The inner block closes the stream before the rename, which Windows would refuse for a
        // file still open.
        std::ofstream uit(tijdelijk, std::ios::trunc);
        uit << "[Algemeen]\nVersie=" << versie << "\n";
        if (!uit.flush()) return false;
    }
    fs::rename(tijdelijk, pad, ec);
    return !ec;
}

}  // namespace

std::string DataFolder() { return (fs::path(krlib::ResourceRoot()) / "data" / "krprf").string(); }

// Gives the loaded data with its index made. Code that needs a section must come through here and
// not through LeesBestanden, whose profielen list is still empty until the first call.
const Database& Db() {
    Database& db = LeesBestanden();
    if (!db.geindexeerd) {
        db.geindexeerd = true;
        Indexeer(db);
    }
    return db;
}

namespace {
// Sections imported from drawings, by key; they live for the process, beside the database.
std::unordered_map<std::string, std::unique_ptr<Profiel>>& Geimporteerd() {
    // The sections are held by pointer, so what Zoek gave out stays valid when the table grows and
    // rehashes.
    static std::unordered_map<std::string, std::unique_ptr<Profiel>> g;
    return g;
}
}  // namespace

// Finds a section by its normalised name, or gives nullptr. The package comes first, so an
// imported section cannot replace a listed one of the same key. The pointer belongs to the tables
// here and must not be deleted.
const Profiel* Zoek(const std::string& naam) {
    const Database& db = Db();
    const std::string k = Sleutel(naam);
    if (auto it = db.index.find(k); it != db.index.end()) return &db.profielen[it->second];
    const auto& g = Geimporteerd();
    auto it = g.find(k);
    return it == g.end() ? nullptr : it->second.get();
}

void RegistreerImport(Profiel p) {
    // Marks the section as one without a place in the database list, where the numbers run from 0.
    p.record = -1;
    // The key is made before the section is moved from. Importing the same name again destroys the
    // earlier section, so pointers to that one end here.
    const std::string k = Sleutel(p.naam);
    Geimporteerd()[k] = std::make_unique<Profiel>(std::move(p));
}

bool IsGeimporteerd(const std::string& naam) { return Geimporteerd().count(Sleutel(naam)) != 0; }

// Tells whether the database may be used, and opens it without a user folder if nobody has yet.
// After a failed opening the state is still Nooit, so the next call tries again, against the same
// stored result of the load.
bool DbBeschikbaar() {
    if (T().open == Open::Nooit) KRPRF_Opendb(nullptr, nullptr, 0);
    return T().open == Open::Open;
}

// Gives the resource module for the current language. Each language is set up once and kept, so
// switching back returns the same handle.
HMODULE TaalModule() {
    static std::map<int, HMODULE> modules;
    int taal = KRLIB_GetTaal();
    auto it = modules.find(taal);
    if (it != modules.end()) return it->second;
    const char* map = taal == 4 ? "de" : taal == 5 ? "en" : taal == 2 ? "fr" : "nl";
    fs::path root = fs::path(krlib::ResourceRoot()) / "taal";
    std::error_code ec;
    // A language without a folder of its own falls back to the Dutch one, and the result is
    // remembered under the language asked for.
    fs::path folder = fs::is_directory(root / map, ec) ? root / map : root / "nl";
    HMODULE m = win32::CreateResourceModule("krprf-taal", folder.string());
    modules[taal] = m;
    return m;
}

// Brings back the state from before the first opening and drops the imports. The loaded files and
// their index stay, so a later opening does not read them again.
void ResetForTests() {
    T() = Toestand{};
    KRPRF_KillProfielDataBuffer();
    Geimporteerd().clear();
    ResetDxfImport();
}

}  // namespace krprf

using namespace krprf;

extern "C" {

KRPRF_STATUS KRPRF_Opendb(const char* bibdir, const char* bibdir_user, int32_t eQnfFamilie) {
    return PlatGuard(krprf::kFout, KRPRF_DB_FOUT, [&]() -> KRPRF_STATUS {
    // Whether the files are sound is known once they are read; their names are indexed when the
    // first section is asked for.
    const Database& db = LeesBestanden();
    // Refused before any state is changed, so an opening that fails leaves an earlier one in
    // force.
    if (db.fout) return KRPRF_DB_FOUT;
    std::string gebruiker = bibdir_user ? bibdir_user : "";
    if (!gebruiker.empty()) {
        std::error_code ec;
        fs::path map(Map(gebruiker));
        // Just a path that exists as something other than a folder is an error. A folder that is
        // not there yet is accepted and is made when the version is first written.
        if (fs::exists(map, ec) && !fs::is_directory(map, ec)) return KRPRF_DB_FOUT;
    }
    T().open = Open::Open;
    T().bibdir = bibdir ? bibdir : "";
    T().bibdirGebruiker = gebruiker;
    T().familie = eQnfFamilie;
    // Back to the default first, so that a version from an earlier user folder does not linger
    // when the new one has no file. LeesGebruiker takes its path from the state, which is why that
    // is set before it is called.
    T().versieGebruiker = 2;
    LeesGebruiker();
    KRPRF_KillProfielDataBuffer();
    return KRPRF_OK;
    });
}

// Closes for use but releases no sections, so pointers from Zoek stay valid. Closing a database
// that was never opened counts as well, and keeps DbBeschikbaar from opening it.
KRPRF_STATUS KRPRF_Closedb() {
    return PlatGuard(krprf::kFout, KRPRF_DB_FOUT, [&]() -> KRPRF_STATUS {
    if (T().open == Open::Open) T().open = Open::Dicht;
    else if (T().open == Open::Nooit) T().open = Open::Dicht;
    KRPRF_KillProfielDataBuffer();
    return KRPRF_OK;
    });
}

// Tells the state as it is and does not open anything, unlike the queries that go through
// DbBeschikbaar.
bool KRPRF_IsOpendb() { return PlatGuard(krprf::kFout, false, [&]() -> bool { return T().open == Open::Open; }); }

int32_t KRPRF_IsMDBmetDividared() { return PlatGuard(krprf::kFout, 0, [&]() -> int32_t { return DbBeschikbaar() && !Db().dividaredSeries.empty() ? 1 : 0; }); }

int32_t KRPRF_IsMDBmetDeltaBeam() {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (!DbBeschikbaar()) return 0;
    for (const auto& p : Db().profielen)
        if (p.type == PRF_DELTABEAM) return 1;
    return 0;
    });
}

// Gives the version of the package or of the user's record. The answer may open the database
// first; the output is left alone on failure and may be null.
KRPRF_STATUS KRPRF_GetAlgemeen(int32_t eDBS, int32_t* eMdbVersion) {
    return PlatGuard(krprf::kFout, KRPRF_ONGELDIG, [&]() -> KRPRF_STATUS {
    if (!DbBeschikbaar()) return KRPRF_DB_NIET_OPEN;
    int32_t v;
    if (eDBS == KRPRF_DBS_PAKKET) v = Db().versiePakket;
    else if (eDBS == KRPRF_DBS_GEBRUIKER) v = T().versieGebruiker;
    else return KRPRF_ONGELDIG;
    if (eMdbVersion) *eMdbVersion = v;
    return KRPRF_OK;
    });
}

KRPRF_STATUS KRPRF_SetAlgemeen(int32_t eDBS, int32_t eMdbVersion) {
    return PlatGuard(krprf::kFout, KRPRF_SCHRIJFFOUT, [&]() -> KRPRF_STATUS {
    if (!DbBeschikbaar()) return KRPRF_DB_NIET_OPEN;
    if (eDBS != KRPRF_DBS_GEBRUIKER) return KRPRF_ONGELDIG;  // the package's database is read-only
    // The file is written before the value in memory changes, so after a write error both still
    // hold the old version.
    if (!SchrijfGebruiker(eMdbVersion)) return KRPRF_SCHRIJFFOUT;
    T().versieGebruiker = eMdbVersion;
    return KRPRF_OK;
    });
}

void KRPRF_SetReportStatus(BOOL bReportStatus) { PlatGuardVoid(krprf::kFout, [&] { T().rapport = bReportStatus != FALSE; }); }
bool KRPRF_GetReportStatus() { return PlatGuard(krprf::kFout, false, [&]() -> bool { return T().rapport; }); }

double Rel_Info_KRPRF() noexcept { return 7.12; }
int32_t KRPRF_MSVS_CheckVersie() noexcept { return 17; }

void Init_of_Exit_KRPRF(const char*, BOOL bInit) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (bInit) ++T().aanmeldingen;
    else if (T().aanmeldingen > 0) --T().aanmeldingen;
    });
}

void KRPRF_SetBcgStyle(int32_t eStijl) { PlatGuardVoid(krprf::kFout, [&] { T().stijl = eStijl; }); }

namespace {

// The profiles of a kind (PRF_GEEN for all) and, for a hollow section, of one production method
// (KRPRF_PRODMETH_ONBEKEND for any), as a list of the library's data.
STRUCTPROFIELLIJST* MaakLijst(KRPRF_TYPE ePrfType, int32_t prodMethode, int32_t* aantal) {
    if (aantal) *aantal = 0;
    // Gathers the matches first, so that the array is allocated once at its exact size.
    std::vector<const Profiel*> gekozen;
    for (const auto& p : Db().profielen)
        if ((ePrfType == PRF_GEEN || p.type == ePrfType) &&
            (prodMethode == KRPRF_PRODMETH_ONBEKEND || ProdMethodeUitNaam(p.naam) == prodMethode))
            gekozen.push_back(&p);
    // No match gives nullptr with a count of 0, the same answer as for a failed allocation.
    if (gekozen.empty()) return nullptr;
    // The list passes to the caller, who returns it through KRPRF_FreeData; the tag here and there
    // must stay the same.
    auto* lijst = static_cast<STRUCTPROFIELLIJST*>(
        KRLIB_calloc("KRPRF_DATA", gekozen.size(), sizeof(STRUCTPROFIELLIJST), __FILE__, __LINE__));
    if (!lijst) return nullptr;
    for (size_t i = 0; i < gekozen.size(); ++i) {
        const Profiel& p = *gekozen[i];
        Kopieer(lijst[i].m_szNaam, sizeof lijst[i].m_szNaam, p.naam);
        lijst[i].m_e2Type = p.type;
        lijst[i].m_e2Db = KRPRF_DBS_PAKKET;
        // Height and width come from the calculated values, not from m, whose layout differs
        // between families.
        const Doorsnede& d = WaardenVan(p);
        lijst[i].m_h = static_cast<float>(d.h);
        lijst[i].m_b = static_cast<float>(d.b);
    }
    if (aantal) *aantal = static_cast<int32_t>(gekozen.size());
    return lijst;
}

}  // namespace

STRUCTPROFIELLIJST* KRPRF_GetProfielenLijst(KRPRF_TYPE ePrfType, int32_t eDBS, int32_t* aantal) {
    return PlatGuard(krprf::kFout, nullptr, [&]() -> STRUCTPROFIELLIJST* {
    if (aantal) *aantal = 0;
    // The lists come from the package alone, so asking for those of the user gives an empty
    // result.
    if (!DbBeschikbaar() || eDBS == KRPRF_DBS_GEBRUIKER) return nullptr;
    return MaakLijst(ePrfType, KRPRF_PRODMETH_ONBEKEND, aantal);
    });
}

// Makes the list from a type's name as text. Case and surrounding blanks do not matter for the two
// texts tested below.
STRUCTPROFIELLIJST* KRPRF_GetProfielenLijstBYProfielType(const char* szProfielType, int32_t* aantal) {
    return PlatGuard(krprf::kFout, nullptr, [&]() -> STRUCTPROFIELLIJST* {
    if (aantal) *aantal = 0;
    const KRPRF_TYPE type = KRPRF_GetProfielTypeFromProfTypeNaam(szProfielType);
    if (!DbBeschikbaar() || type == PRF_GEEN) return nullptr;
    const std::string tekst = Upper(Trim(szProfielType ? szProfielType : ""));
    // Both texts stand for box sections and narrow the list to one production method; any other
    // type name gives all of its sections.
    const int32_t prod = tekst == "KOKER CF"   ? KRPRF_PRODMETH_KOUD
                         : tekst == "KOKER HF" ? KRPRF_PRODMETH_WARM
                                               : KRPRF_PRODMETH_ONBEKEND;
    return MaakLijst(type, prod, aantal);
    });
}

STRUCTPROFIELLIJST* KRPRF_GetProfielenLijstViaPrfType(KRPRF_TYPE ePrfType, int32_t* aantal) {
    return PlatGuard(krprf::kFout, nullptr, [&]() -> STRUCTPROFIELLIJST* {
    if (aantal) *aantal = 0;
    // In KRPRF_GetProfielenLijst this value asks for all kinds; here it is refused, so a caller
    // without a type does not receive the whole database.
    if (ePrfType == PRF_GEEN) return nullptr;
    return KRPRF_GetProfielenLijst(ePrfType, KRPRF_DBS_PAKKET, aantal);
    });
}

STRUCTPROFIELTYPELIJST* KRPRF_GetProfielTypenLijst(int32_t* aantal) {
    return PlatGuard(krprf::kFout, nullptr, [&]() -> STRUCTPROFIELTYPELIJST* {
    if (aantal) *aantal = 0;
    if (!DbBeschikbaar()) return nullptr;
    // The map is ordered by key, so the list comes out by ascending type value and holds just the
    // types that have sections.
    std::map<KRPRF_TYPE, int32_t> tel;
    for (const auto& p : Db().profielen) ++tel[p.type];
    if (tel.empty()) return nullptr;
    auto* lijst = static_cast<STRUCTPROFIELTYPELIJST*>(
        KRLIB_calloc("KRPRF_DATA", tel.size(), sizeof(STRUCTPROFIELTYPELIJST), __FILE__, __LINE__));
    if (!lijst) return nullptr;
    size_t i = 0;
    for (const auto& [type, n] : tel) {
        lijst[i].m_e2Type = type;
        Kopieer(lijst[i].m_szTypeNaam, sizeof lijst[i].m_szTypeNaam, KRPRF_BepaalProfielNaamUitType(type).str());
        lijst[i].m_nProfielen = n;
        ++i;
    }
    if (aantal) *aantal = static_cast<int32_t>(tel.size());
    return lijst;
    });
}

// Releases any of the lists above, which share one tag. It works on its own copy of the pointer,
// so the caller's variable keeps its old value and must not be used again. Null is allowed.
void KRPRF_FreeData(void* data) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (data) KRLIB_Free("KRPRF_DATA", &data, 1, __FILE__, __LINE__);
    });
}

}  // extern "C"
