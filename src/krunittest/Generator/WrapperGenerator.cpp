// Writes the function-test wrappers of one family from its table: one wrapper per row, each
// logging its inputs, calling the tested function once, comparing every result with the
// expected value it is given, and counting the outcome in the entry of its tested function.
//
//   krunittest-gen <table> <out.cpp> <out.h>
//
// The table (one file per family) holds lines of these kinds; '#' starts a comment line:
//   bibliotheek <name>        library of the tested functions (KRSTL, KRBET, KRBEL, KRUTL, ...)
//   norm 0|beton|last|hout|metselwerk  code variant of the test header (default of the rows)
//   include <header>          header that declares tested functions
//   <function> | <inputs> | <results> | <options>
// Inputs and results are lists "name type [unit]" separated by ';', the type as the log prints
// it (float, double, int, short, BOOL, bool, char, "enum X", "enum2 X" or an enumeration's name).
// A result named rcode is the return value. Options, separated by blanks:
//   bib=<name>            library other than the family's
//   norm=0|beton|last     code variant other than the family's
//   alsbool=<input>       a BOOL input handed over as a one-byte truth value
//   voorgevuld=<result>   a result variable set to its expected value before the call, not logged
//   tekst=<result>:<size> a text result in a zero-filled buffer of <size> bytes, logged as var_<result>
//   volgorde=<a,&r,...>   call order (&r is the pointer to result r) where it is not the inputs
//                         followed by the pointer results
//   retour=<result>       a result that the function returns (the stand-in gives it as its value)
//   tol                   takes a tolerance that no compare uses
//   kaal | leeg           input descriptions "i" alone or empty
//   stil=<name>:<type>    a suite argument handed to the function without an input line (after
//                         the logged inputs unless volgorde= places it)
//   nietdoor=<input>      an input that is logged but not handed to the function
//   inuit=<result>:<size> an in/out text: the wrapper takes the input text, then the expected
//                         text, copies the input (cut to size - 1) into a zero-filled buffer
//   begrens=<arg>:<max>   a size argument handed over as at most max (the buffer it describes)
//   laagbyte              the returned BOOL compared by its low byte
//   zondervar             input lines with the bare argument names and "i    " as description
//   normrecord            takes the code-information record pointer of the suite, unused
//   geenaanroep           no call: the header and the closing line only
//   antwoord              the returned BOOL is logged and returned as the outcome; it is no compare
//   nummer=<n>            the function number, where the number table has an empty name there
// A volgorde= item "=<expr>" is a fixed argument.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FunctieNamen.h"

namespace {

enum class Soort { Float, Double, Int, Short, Enum2, BOOL, Bool, Char };

struct Arg {
    std::string naam, type, eenheid;
    Soort soort = Soort::Int;
};

struct Rij {
    int regel = 0;
    std::string functie;
    std::vector<Arg> invoer, uitvoer;
    std::string bib, norm;
    std::vector<std::string> alsBool, voorgevuld, volgorde;
    std::string tekstNaam, tekstGrootte, retour;
    bool tol = false;
    std::string beschrijving = "normaal";
    std::vector<Arg> stil;
    std::vector<std::string> nietDoor;
    std::string inuitNaam, inuitGrootte, begrensNaam, begrensMax;
    int nummer = -1;
    bool laagByte = false, zonderVar = false, normRecord = false, geenAanroep = false, antwoord = false;
};

[[noreturn]] void Fout(const std::string& bestand, int regel, const std::string& tekst) {
    std::cerr << bestand << ":" << regel << ": " << tekst << "\n";
    std::exit(1);
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> Splits(const std::string& s, char teken) {
    std::vector<std::string> delen;
    std::string deel;
    std::istringstream in(s);
    while (std::getline(in, deel, teken)) delen.push_back(Trim(deel));
    if (!s.empty() && s.back() == teken) delen.push_back("");
    return delen;
}

Soort SoortVan(const std::string& type) {
    if (type == "float") return Soort::Float;
    if (type == "double") return Soort::Double;
    if (type == "short") return Soort::Short;
    if (type == "BOOL") return Soort::BOOL;
    if (type == "bool") return Soort::Bool;
    if (type == "char") return Soort::Char;
    if (type.rfind("enum2 ", 0) == 0) return Soort::Enum2;
    return Soort::Int;  // int, "enum X" and an enumeration's name
}

std::vector<Arg> LeesArgs(const std::string& kolom, const std::string& bestand, int regel) {
    std::vector<Arg> args;
    if (kolom.empty() || kolom == "none") return args;
    for (const std::string& deel : Splits(kolom, ';')) {
        if (deel.empty()) continue;
        Arg a;
        size_t spatie = deel.find(' ');
        if (spatie == std::string::npos) Fout(bestand, regel, "argument without type: " + deel);
        a.naam = deel.substr(0, spatie);
        std::string rest = Trim(deel.substr(spatie + 1));
        size_t haak = rest.find('[');
        if (haak != std::string::npos) {
            a.eenheid = Trim(rest.substr(haak));
            rest = Trim(rest.substr(0, haak));
        }
        a.type = rest;
        a.soort = SoortVan(rest);
        args.push_back(a);
    }
    return args;
}

bool Bevat(const std::vector<std::string>& v, const std::string& s) {
    for (const std::string& x : v)
        if (x == s) return true;
    return false;
}

int BibliotheekNummer(const std::string& naam) {
    static const std::map<std::string, int> nummers = {
        {"KRPRF", 0}, {"KRUTL", 1}, {"KRKDOLIB", 2}, {"KRIO", 3},    {"KRREK", 4},  {"QNMFC", 11}, {"KRLIB", 12},
        {"KRBEL", 14}, {"KRGEW", 15}, {"KRBET", 16}, {"KRBET_UI", 17}, {"KRDLGDLL", 18}, {"KRSTL", 21},
        {"KRHOUT", 24}, {"KRMET", 26}};
    auto it = nummers.find(naam);
    return it == nummers.end() ? -1 : it->second;
}

int FunctieNummer(int bibliotheek, const std::string& naam) {
    for (int i = 1; i <= KRAPP_AantalFunctieNamen(bibliotheek); ++i)
        if (naam == KRAPP_FunctieNaam(bibliotheek, i)) return i;
    return -1;
}

// A C string literal of the text (the tables are UTF-8; the log is single-byte text, so a
// degree sign and the like become their CP1252 byte).
std::string Literal(const std::string& s) {
    std::string uit = "\"";
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\\') {
            uit += '\\';
            uit += static_cast<char>(c);
        } else if (c == 0xC2 && i + 1 < s.size()) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X\"\"", static_cast<unsigned char>(s[++i]));
            uit += buf;
        } else if (c == 0xC3 && i + 1 < s.size()) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X\"\"", static_cast<unsigned char>(s[++i]) + 0x40);
            uit += buf;
        } else {
            uit += static_cast<char>(c);
        }
    }
    return uit + "\"";
}

const char* InvoerType(Soort s) {
    switch (s) {
        case Soort::Float: return "float";
        case Soort::Double: return "double";
        case Soort::Short:
        case Soort::Enum2: return "int16_t";
        case Soort::BOOL: return "BOOL";
        case Soort::Bool: return "bool";
        case Soort::Char: return "const char*";
        default: return "int";
    }
}

const char* LogInvoer(Soort s) {
    switch (s) {
        case Soort::Float: return "TestLog_InputFloat";
        case Soort::Double: return "TestLog_InputDouble";
        case Soort::Short:
        case Soort::Enum2: return "TestLog_InputShort";
        case Soort::BOOL: return "TestLog_InputBool";
        case Soort::Bool: return "TestLog_InputFlag";
        case Soort::Char: return "TestLog_InputString";
        default: return "TestLog_InputInt";
    }
}

// The type of the expected value: a BOOL return value is expected as a truth value, a BOOL
// through a pointer as the full 32-bit value.
std::string VerwachtType(const Arg& a) {
    if (a.soort == Soort::BOOL && a.naam == "rcode") return "bool";
    return InvoerType(a.soort);
}

struct Familie {
    std::string bestand, naam, bib, norm = "0";
    std::vector<std::string> includes;
    std::vector<Rij> rijen;
};

Familie LeesTabel(const std::string& pad) {
    Familie f;
    f.bestand = pad;
    size_t slash = pad.find_last_of('/');
    f.naam = pad.substr(slash == std::string::npos ? 0 : slash + 1);
    f.naam = f.naam.substr(0, f.naam.find('.'));
    std::ifstream in(pad);
    if (!in) Fout(pad, 0, "cannot read the table");
    std::string lijn;
    int regel = 0;
    while (std::getline(in, lijn)) {
        ++regel;
        lijn = Trim(lijn);
        if (lijn.empty() || lijn[0] == '#') continue;
        if (lijn.find('|') == std::string::npos) {
            std::istringstream woorden(lijn);
            std::string sleutel, waarde;
            woorden >> sleutel >> waarde;
            if (sleutel == "bibliotheek") f.bib = waarde;
            else if (sleutel == "norm") f.norm = waarde;
            else if (sleutel == "include") f.includes.push_back(waarde);
            else Fout(pad, regel, "unknown line: " + lijn);
            continue;
        }
        std::vector<std::string> kolommen = Splits(lijn, '|');
        if (kolommen.size() != 4) Fout(pad, regel, "a row has four columns");
        Rij r;
        r.regel = regel;
        r.functie = kolommen[0];
        r.invoer = LeesArgs(kolommen[1], pad, regel);
        r.uitvoer = LeesArgs(kolommen[2], pad, regel);
        r.bib = f.bib;
        r.norm = f.norm;
        std::istringstream opties(kolommen[3]);
        std::string optie;
        while (opties >> optie) {
            size_t is = optie.find('=');
            std::string sleutel = optie.substr(0, is), waarde = is == std::string::npos ? "" : optie.substr(is + 1);
            if (sleutel == "bib") r.bib = waarde;
            else if (sleutel == "norm") r.norm = waarde;
            else if (sleutel == "alsbool") r.alsBool.push_back(waarde);
            else if (sleutel == "voorgevuld") r.voorgevuld.push_back(waarde);
            else if (sleutel == "volgorde") r.volgorde = Splits(waarde, ',');
            else if (sleutel == "tekst") {
                size_t dp = waarde.find(':');
                if (dp == std::string::npos) Fout(pad, regel, "tekst=<result>:<size>");
                r.tekstNaam = waarde.substr(0, dp);
                r.tekstGrootte = waarde.substr(dp + 1);
            } else if (sleutel == "retour") r.retour = waarde;
            else if (sleutel == "tol") r.tol = true;
            else if (sleutel == "kaal" || sleutel == "leeg") r.beschrijving = sleutel;
            else if (sleutel == "stil" || sleutel == "inuit" || sleutel == "begrens") {
                size_t dp = waarde.find(':');
                if (dp == std::string::npos) Fout(pad, regel, sleutel + "=<name>:<value>");
                const std::string naam = waarde.substr(0, dp), rest = waarde.substr(dp + 1);
                if (sleutel == "stil") {
                    Arg a;
                    a.naam = naam;
                    a.type = rest;
                    a.soort = SoortVan(rest);
                    r.stil.push_back(a);
                } else if (sleutel == "inuit") {
                    r.inuitNaam = r.tekstNaam = naam;
                    r.inuitGrootte = r.tekstGrootte = rest;
                } else {
                    r.begrensNaam = naam;
                    r.begrensMax = rest;
                }
            } else if (sleutel == "nietdoor") r.nietDoor.push_back(waarde);
            else if (sleutel == "laagbyte") r.laagByte = true;
            else if (sleutel == "nummer") r.nummer = std::atoi(waarde.c_str());
            else if (sleutel == "zondervar") r.zonderVar = true;
            else if (sleutel == "normrecord") r.normRecord = true;
            else if (sleutel == "geenaanroep") r.geenAanroep = true;
            else if (sleutel == "antwoord") r.antwoord = true;
            else Fout(pad, regel, "unknown option: " + optie);
        }
        if (f.bib.empty() && r.bib.empty()) Fout(pad, regel, "no library");
        f.rijen.push_back(r);
    }
    if (f.bib.empty()) Fout(pad, 0, "the table names no library");
    return f;
}

const Arg* Zoek(const std::vector<Arg>& v, const std::string& naam) {
    for (const Arg& a : v)
        if (a.naam == naam) return &a;
    return nullptr;
}

std::string NormExpr(const std::string& norm, const std::string& bestand, int regel) {
    if (norm == "0") return "0";
    if (norm == "beton") return "static_cast<uint16_t>(KRLIB_GetNormBeton())";
    if (norm == "last") return "static_cast<int16_t>(KRLIB_GetNormLast())";
    if (norm == "hout") return "static_cast<int16_t>(KRLIB_GetNormHout())";
    if (norm == "metselwerk") return "static_cast<int16_t>(KRLIB_GetNormMetselwerk())";
    Fout(bestand, regel, "unknown code variant: " + norm);
}

void SchrijfWrapper(std::ostream& o, const Familie& f, const Rij& r, std::vector<std::string>& registry) {
    const int bib = BibliotheekNummer(r.bib);
    if (bib < 0) Fout(f.bestand, r.regel, "unknown library " + r.bib);
    int nummer = FunctieNummer(bib, r.functie);
    if (r.nummer > 0) {
        const char* naam = KRAPP_FunctieNaam(bib, r.nummer);
        if (nummer >= 0 || !naam || *naam) Fout(f.bestand, r.regel, "nummer= only for an empty entry of the table");
        nummer = r.nummer;
    }
    if (nummer < 0) Fout(f.bestand, r.regel, r.functie + " has no number in the table of " + r.bib);
    registry.push_back("    {\"" + r.functie + "\", " + std::to_string(bib) + ", " + std::to_string(nummer) + "},");

    // The call order: the inputs, then the pointer results, unless the row gives its own.
    std::vector<std::string> volgorde = r.volgorde;
    if (volgorde.empty() && !r.geenAanroep) {
        for (const Arg& a : r.invoer)
            if (!Bevat(r.nietDoor, a.naam)) volgorde.push_back(a.naam);
        for (const Arg& a : r.stil) volgorde.push_back(a.naam);
        for (const Arg& a : r.uitvoer)
            if (a.naam != "rcode" && a.naam != r.retour) volgorde.push_back("&" + a.naam);
    }
    const Arg* rcode = Zoek(r.uitvoer, r.retour.empty() ? "rcode" : r.retour);
    bool heeftTolerantie = r.tol;
    for (const Arg& a : r.uitvoer)
        if (a.soort == Soort::Float || a.soort == Soort::Double) heeftTolerantie = true;

    // The wrapper's own arguments mirror the call: each result pointer replaced by the
    // expected value, then the expected rcode, then the tolerance.
    std::vector<std::string> params = {"TestLog* log"};
    if (r.normRecord) params.push_back("[[maybe_unused]] const void* normRecord");
    // Inputs that are logged but not handed over still come in the order of the inputs.
    std::vector<std::string> wrapperVolgorde = volgorde;
    if (!r.nietDoor.empty() || r.geenAanroep) {
        wrapperVolgorde.clear();
        for (const Arg& a : r.invoer) wrapperVolgorde.push_back(a.naam);
        for (const std::string& item : volgorde)
            if (item[0] != '=' && !Zoek(r.invoer, item)) wrapperVolgorde.push_back(item);
    }
    for (const std::string& item : wrapperVolgorde) {
        if (item[0] == '=') continue;
        if (item[0] == '&') {
            const Arg* a = Zoek(r.uitvoer, item.substr(1));
            if (!a) Fout(f.bestand, r.regel, "no result " + item);
            if (a->naam == r.inuitNaam) params.push_back("const char* invoer_" + a->naam);
            params.push_back(VerwachtType(*a) + " verwacht_" + a->naam);
        } else {
            const Arg* a = Zoek(r.invoer, item);
            if (!a) a = Zoek(r.stil, item);
            if (!a) Fout(f.bestand, r.regel, "no input " + item);
            params.push_back(std::string(InvoerType(a->soort)) + " " + a->naam);
        }
    }
    if (rcode && !r.antwoord) params.push_back(VerwachtType(*rcode) + " verwacht_" + rcode->naam);
    if (heeftTolerantie) params.push_back(r.tol ? "[[maybe_unused]] double tolerantie" : "double tolerantie");
    std::string signatuur = "bool Test_" + r.functie + "(";
    for (size_t i = 0; i < params.size(); ++i) signatuur += (i ? ", " : "") + params[i];
    signatuur += ")";

    o << "\n" << signatuur << " {\n";
    if (!volgorde.empty()) o << "    using F [[maybe_unused]] = decltype(&" << r.functie << ");\n";
    if (!r.tekstNaam.empty()) {
        // Zero-filled; a size below 1 still gives the compare a terminated text.
        o << "    const size_t tekstGrootte = " << r.tekstGrootte << " > 0 ? static_cast<size_t>(" << r.tekstGrootte
          << ") : 1u;\n";
        o << "    std::unique_ptr<char, decltype(&std::free)> tekst(static_cast<char*>(std::calloc(tekstGrootte, 1)), &std::free);\n";
        o << "    if (!tekst) return false;\n";
        if (!r.inuitNaam.empty())
            o << "    if (invoer_" << r.inuitNaam << ") std::strncpy(tekst.get(), invoer_" << r.inuitNaam
              << ", tekstGrootte - 1);\n";
    }
    o << "    STR_QNLIB_UNITTEST_TESTDATA* data = &log->testData[" << bib << "][" << nummer << "];\n";
    o << "    data->aanroepen++;\n";
    o << "    TestLog_BeginTest(log, \"" << r.functie << "\", " << NormExpr(r.norm, f.bestand, r.regel) << ");\n";
    if (r.geenAanroep) {
        o << "    TestLog_CompareInt(log, \"BOOL\", \"bTestResult\", 1, 1, \"\");\n";
        o << "    TestLog_CountResult(log, 1, data);\n    return true;\n}\n";
        return;
    }
    o << "    TestLog_WriteLine(log, \"[input]\");\n";
    for (const Arg& a : r.invoer) {
        std::string beschrijving = "i   " + a.naam + (a.eenheid.empty() ? "" : " " + a.eenheid);
        if (r.beschrijving == "kaal") beschrijving = "i";
        if (r.beschrijving == "leeg") beschrijving = "";
        if (r.zonderVar) beschrijving = "i    ";
        o << "    " << LogInvoer(a.soort) << "(log, " << Literal(a.type) << ", \"" << (r.zonderVar ? "" : "var_") << a.naam << "\", " << a.naam
          << ", " << Literal(beschrijving) << ");\n";
    }
    // Result variables of exactly the type the function writes.
    for (size_t i = 0; i < volgorde.size(); ++i) {
        if (volgorde[i][0] != '&') continue;
        const std::string naam = volgorde[i].substr(1);
        if (naam == r.tekstNaam) continue;
        o << "    KrResultaat<F, " << i << "> r_" << naam << "{};\n";
        if (Bevat(r.voorgevuld, naam))
            o << "    r_" << naam << " = static_cast<KrResultaat<F, " << i << ">>(verwacht_" << naam << ");\n";
    }
    std::string aanroep = r.functie + "(";
    for (size_t i = 0; i < volgorde.size(); ++i) {
        const std::string& item = volgorde[i];
        std::string arg;
        if (item[0] == '&')
            arg = item.substr(1) == r.tekstNaam ? "tekst.get()" : "&r_" + item.substr(1);
        else if (item[0] == '=')
            arg = item.substr(1);
        else if (item == r.begrensNaam)  // never more than the buffer holds
            arg = "KrInvoer<KrParam<F, " + std::to_string(i) + ">>(" + item + " < " + r.begrensMax + " ? " + item +
                  " : " + r.begrensMax + ")";
        else if (Bevat(r.alsBool, item))
            arg = "KrInvoer<KrParam<F, " + std::to_string(i) + ">>(" + item + " != 0)";
        else
            arg = "KrInvoer<KrParam<F, " + std::to_string(i) + ">>(" + item + ")";
        aanroep += (i ? ", " : "") + arg;
    }
    aanroep += ")";
    if (rcode) o << "    const auto r_" << rcode->naam << " = " << aanroep << ";\n";
    else o << "    " << aanroep << ";\n";
    o << "    TestLog_WriteLine(log, \"[output]\");\n";
    if (!r.antwoord) o << "    int ok = 1;\n";
    // The compares in the order of the expected values: the pointer results in call order, then rcode.
    std::vector<const Arg*> vergelijk;
    for (const std::string& item : volgorde)
        if (item[0] == '&') vergelijk.push_back(Zoek(r.uitvoer, item.substr(1)));
    if (rcode) vergelijk.push_back(rcode);
    if (r.antwoord && rcode) {
        // The answer itself is the outcome: logged as it came, compared with nothing.
        o << "    const int antwoord = r_" << rcode->naam << " ? 1 : 0;\n";
        o << "    TestLog_CompareInt(log, " << Literal(rcode->type) << ", \"test_" << rcode->naam
          << "\", antwoord, antwoord, \"u Test returncode\");\n";
        o << "    TestLog_WriteLine(log, \"[result]\");\n";
        o << "    TestLog_CompareInt(log, \"BOOL\", \"bTestResult\", 1, 1, \"\");\n";
        o << "    TestLog_CountResult(log, 1, data);\n";
        o << "    return antwoord != 0;\n}\n";
        return;
    }
    for (const Arg* a : vergelijk) {
        const bool isRcode = a->naam == "rcode";
        const std::string naam = (a->naam == r.tekstNaam ? "var_" : "test_") + a->naam;
        const std::string act = "r_" + a->naam, exp = "verwacht_" + a->naam;
        const std::string beschrijving = isRcode ? "u Test returncode" : "u " + a->naam + (a->eenheid.empty() ? "" : " " + a->eenheid);
        const std::string type = Literal(a->type), desc = Literal(beschrijving);
        o << "    ok &= ";
        switch (a->soort) {
            case Soort::Float:
                o << "TestLog_CompareFloat(log, " << type << ", \"" << naam << "\", " << exp << ", static_cast<float>(" << act
                  << "), tolerantie, " << desc << ");\n";
                break;
            case Soort::Double:
                o << "TestLog_CompareDouble(log, " << type << ", \"" << naam << "\", " << exp << ", static_cast<double>("
                  << act << "), tolerantie, " << desc << ");\n";
                break;
            case Soort::Short:
                o << "TestLog_CompareShort(log, " << type << ", \"" << naam << "\", " << exp << ", static_cast<int16_t>("
                  << act << "), " << desc << ");\n";
                break;
            case Soort::Enum2:
                o << "TestLog_CompareEnum(log, " << type << ", \"" << naam << "\", " << exp
                  << ", static_cast<int16_t>(" << act << "), " << desc << ");\n";
                break;
            case Soort::BOOL:
                if (isRcode && r.laagByte)  // the low byte of the returned BOOL
                    o << "TestLog_CompareInt(log, " << type << ", \"" << naam << "\", static_cast<uint8_t>(" << exp
                      << "), static_cast<uint8_t>(" << act << "), " << desc << ");\n";
                else if (isRcode)  // a returned BOOL counts as 0 or 1
                    o << "TestLog_CompareInt(log, " << type << ", \"" << naam << "\", " << exp << " ? 1 : 0, " << act
                      << " ? 1 : 0, " << desc << ");\n";
                else
                    o << "TestLog_CompareInt(log, " << type << ", \"" << naam << "\", " << exp << ", static_cast<int>("
                      << act << "), " << desc << ");\n";
                break;
            case Soort::Bool:
                o << "TestLog_CompareBool(log, " << type << ", \"" << naam << "\", " << exp << " ? 1 : 0, static_cast<int>("
                  << act << "), " << desc << ");\n";
                break;
            case Soort::Char:
                if (a->naam != r.tekstNaam) Fout(f.bestand, r.regel, "a text result needs tekst=");
                o << "TestLog_CompareString(log, " << type << ", \"" << naam << "\", " << exp << ", tekst.get(), " << desc
                  << ");\n";
                break;
            default:
                o << "TestLog_CompareEnum(log, " << type << ", \"" << naam << "\", " << exp << ", static_cast<int>(" << act
                  << "), " << desc << ");\n";
        }
    }
    o << "    TestLog_WriteLine(log, \"[result]\");\n";
    o << "    TestLog_CompareInt(log, \"BOOL\", \"bTestResult\", 1, ok, \"\");\n";
    o << "    TestLog_CountResult(log, static_cast<uint8_t>(ok), data);\n";
    o << "    return ok != 0;\n";
    o << "}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: krunittest-gen <table> <out.cpp> <out.h>\n";
        return 2;
    }
    const Familie f = LeesTabel(argv[1]);
    std::ostringstream cpp;
    std::vector<std::string> registry;
    for (const Rij& r : f.rijen) SchrijfWrapper(cpp, f, r, registry);

    // The declarations are the signatures of the definitions.
    std::ostringstream h;
    h << "// Generated from " << f.naam << ".tab by krunittest-gen: do not edit.\n#pragma once\n\n";
    h << "#include <cstdint>\n\n#include \"TestLog.h\"\n#include \"WrapperAanroep.h\"\n\n";
    std::istringstream lijnen(cpp.str());
    std::string lijn;
    while (std::getline(lijnen, lijn))
        if (lijn.rfind("bool Test_", 0) == 0) h << lijn.substr(0, lijn.size() - 2) << ";\n";
    h << "\n// The wrappers of this family with their counter entries.\n";
    h << "const KRAPP_WrapperInfo* KRAPP_Wrappers_" << f.naam << "(int* aantal);\n";

    std::ofstream oc(argv[2]), oh(argv[3]);
    if (!oc || !oh) {
        std::cerr << "cannot write the output\n";
        return 1;
    }
    oc << "// Generated from " << f.naam << ".tab by krunittest-gen: do not edit.\n";
    oc << "#include \"Test_" << f.naam << ".h\"\n\n#include <cstdlib>\n#include <cstring>\n#include <memory>\n\n";
    oc << "#include \"plat_krlib.h\"\n";
    for (const std::string& inc : f.includes) oc << "#include \"" << inc << "\"\n";
    oc << cpp.str();
    oc << "\nnamespace {\nconst KRAPP_WrapperInfo kWrappers[] = {\n";
    for (const std::string& r : registry) oc << r << "\n";
    oc << "};\n}  // namespace\n\n";
    oc << "const KRAPP_WrapperInfo* KRAPP_Wrappers_" << f.naam << "(int* aantal) {\n";
    oc << "    *aantal = static_cast<int>(sizeof kWrappers / sizeof kWrappers[0]);\n    return kWrappers;\n}\n";
    oh << h.str();
    return 0;
}
