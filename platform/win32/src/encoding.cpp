/*
 * Converts text between UTF-8 and CP1252, and writes some signs that CP1252 lacks as a sign byte
 * followed by one or two characters. SymboolPaar defines what such a pair means, and PaarVoor
 * derives the reverse table from it, so the two directions stay in step. A "¤" typed by a user
 * gets a byte of its own, kLetterlijkTeken, to keep it from being read as the start of a pair.
 * Whatever cannot be converted to CP1252 comes out as '?'.
 */
#include "plat_win32.h"
#include "plat_win32_tekens.h"

#include <map>
#include <vector>

namespace win32 {
namespace {

// Code points of the bytes 0x80 to 0x9F; the undefined bytes map to the C1 controls, but for
// 0x81, which holds the sign "¤" of a user's text (kLetterlijkTeken).
const char32_t kHigh[32] = {
    0x20AC, 0x00A4, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Outside 0x80 to 0x9F a CP1252 byte equals its code point; inside, the table decides, so 0x80
// gives U+20AC. Both 0x81 and 0xA4 give U+00A4.
char32_t ByteToCodePoint(unsigned char b) {
    if (b >= 0x80 && b < 0xA0) return kHigh[b - 0x80];
    return b;
}

// Gives -1 for a code point without a byte. U+00A4 passes the first test and yields 0xA4, not
// 0x81; choosing 0x81 is left to NaarCp1252.
int CodePointToByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return 0x80 + i;
    return -1;
}

// The lead byte tells the length and the bytes after it carry six bits each: U+20AC becomes E2 82
// AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

namespace {

// The sign pair that prints a sign CP1252 lacks (its UTF-8 bytes), or empty.
std::string PaarVoor(const std::string& utf8) {
    // Built once, on the first call, by decoding the candidates and storing them the other way
    // round. A new pair in SymboolPaar must also be added to the candidates, or it can be read but
    // not written. The entries for ¹, ² and ³ go unused by NaarCp1252, since CP1252 has bytes for
    // those signs.
    static const std::map<std::string, std::string> paren = [] {
        std::map<std::string, std::string> m;
        std::vector<std::string> kandidaten;
        for (const char c : std::string("<>0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"))
            kandidaten.push_back({static_cast<char>(kSymboolTeken), c});
        // An underscore before the digit marks the lowered form; a bare digit is the raised one.
        for (char d = '0'; d <= '9'; ++d) kandidaten.push_back({static_cast<char>(kSymboolTeken), '_', d});
        for (const std::string& t : kandidaten) {
            std::string u;
            if (SymboolPaar(t, 0, u)) m.emplace(u, t);
        }
        return m;
    }();
    const auto p = paren.find(utf8);
    return p == paren.end() ? std::string() : p->second;
}

// `tekens`: a sign CP1252 lacks as its sign pair; `taal`: a language text, whose "¤" is the sign
// byte of its pairs (elsewhere a "¤" is a user's and printed as typed).
std::string NaarCp1252(const std::string& utf8, bool tekens, bool taal = false) {
    std::string out;
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    size_t n = utf8.size(), i = 0;
    while (i < n) {
        unsigned char c = s[i];
        if (c < 0x80) {  // a run of ASCII is its own bytes
            size_t j = i + 1;
            while (j < n && s[j] < 0x80) ++j;
            out.append(utf8, i, j - i);
            i = j;
            continue;
        }
        char32_t cp = 0;
        size_t len = 1;
        // The high bits of the lead byte give the length and its low bits start the code point: E2
        // 82 AC starts with 2 and a length of 3.
        if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F, len = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F, len = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07, len = 4;
        } else {
            out += '?';  // stray continuation or invalid lead byte
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text becomes one '?', and the bytes left of it are
        // dropped.
        if (i + len > n) {
            out += '?';
            break;
        }
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (!ok) {
            out += '?';
            // Skips just the lead byte, so a character right after it survives: C3 41 becomes
            // "?A".
            ++i;
            continue;
        }
        // A "¤" of a user's text is no sign pair; only the language texts write those.
        int b = cp == 0xA4 && !taal ? kLetterlijkTeken : CodePointToByte(cp);
        // The pair is looked up by the original UTF-8 bytes, and only when CP1252 has no byte for
        // the sign.
        const std::string paar = b < 0 && tekens ? PaarVoor(utf8.substr(i, len)) : std::string();
        if (!paar.empty()) out += paar;
        else out += b < 0 ? '?' : static_cast<char>(b);
        i += len;
    }
    return out;
}

}  // namespace

std::string Utf8ToCp1252(const std::string& utf8) { return NaarCp1252(utf8, false); }
std::string Utf8ToCp1252Tekens(const std::string& utf8) { return NaarCp1252(utf8, true); }
// The "¤" bytes stay sign bytes, so pairs already written in the text keep working. Other signs
// that CP1252 lacks become '?', as no pairs are made here.
std::string TaalTekstNaarCp1252(const std::string& utf8) { return NaarCp1252(utf8, false, true); }

// Checks the whole text strictly; empty text and plain ASCII count as UTF-8.
bool IsUtf8(const std::string& bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t len = 0;
        char32_t cp = 0, min = 0;
        // C0 and C1 are left out because they could only start overlong forms of ASCII.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3, cp = c & 0x0F, min = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4, cp = c & 0x07, min = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off at the end makes the whole text fail.
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // no overlong form, no surrogate, nothing beyond U+10FFFF
        if (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
        i += len;
    }
    return true;
}

// Text that is valid UTF-8 is taken as such, even if it was meant as CP1252: the bytes C3 A9 are
// read as "é", not "Ã©".
std::string FileTextToUtf8(const std::string& bytes) { return IsUtf8(bytes) ? bytes : Cp1252ToUtf8(bytes); }

std::string FileTextToCp1252(const std::string& bytes) {
    if (IsUtf8(bytes)) return Utf8ToCp1252(bytes);
    std::string uit = bytes;
    // Matches what Utf8ToCp1252 does with a "¤": no sign byte is left, so file text cannot form a
    // pair by accident.
    for (char& c : uit)
        if (static_cast<unsigned char>(c) == kSymboolTeken) c = static_cast<char>(kLetterlijkTeken);
    return uit;
}

std::string Cp1252ToUtf8(const std::string& cp1252) {
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 8);
    for (unsigned char b : cp1252) AppendUtf8(out, ByteToCodePoint(b));
    return out;
}

// Letters and signs of the Symbol font layout: a Latin byte shows the Greek letter in its place.
const char* SymboolLetter(unsigned char c) {
    // Indexed by the Latin letter, so the order is not that of the Greek alphabet: 'c' gives χ,
    // 'q' gives θ and 'j' the variant ϕ.
    static const char* klein[26] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι", "ϕ", "κ", "λ", "μ",
                                    "ν", "ο", "π", "θ", "ρ", "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
    static const char* groot[26] = {"Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ",
                                    "Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
    if (c >= 'a' && c <= 'z') return klein[c - 'a'];
    if (c >= 'A' && c <= 'Z') return groot[c - 'A'];
    switch (c) {
        case 0xA3: return "≤";
        case 0xB3: return "≥";
        case 0xB9: return "≠";
        case 0xBB: return "≈";
        case 0xA5: return "∞";
        case 0xD6: return "√";
        case 0xB4: return "×";
        case 0xB1: return "±";
        case 0xB0: return "°";
        case 0xB6: return "∂";
        case 0xE5: return "∑";
        case 0xAE: return "→";
        // Callers must check for null unless they pass a letter, as SymboolPaar does.
        default: return nullptr;
    }
}

// Reads the pair at `i` and returns the number of bytes it takes, 2 or 3. Without a pair it
// returns 0 and leaves `utf8` as it was.
size_t SymboolPaar(const std::string& t, size_t i, std::string& utf8) {
    if (i + 1 >= t.size() || static_cast<unsigned char>(t[i]) != kSymboolTeken) return 0;
    const unsigned char v = static_cast<unsigned char>(t[i + 1]);
    static const char* boven[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    static const char* onder[10] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    if (v >= '0' && v <= '9') {
        utf8 = boven[v - '0'];
        return 2;
    }
    // An underscore without a digit after it is no pair and falls through to 0.
    if (v == '_' && i + 2 < t.size() && t[i + 2] >= '0' && t[i + 2] <= '9') {
        utf8 = onder[t[i + 2] - '0'];
        return 3;
    }
    if (v == '<' || v == '>') {
        utf8 = v == '<' ? "≤" : "≥";
        return 2;
    }
    if ((v >= 'a' && v <= 'z') || (v >= 'A' && v <= 'Z')) {
        utf8 = SymboolLetter(v);
        return 2;
    }
    return 0;
}

std::string Cp1252TekensToUtf8(const std::string& cp1252) {
    std::string out, u;
    for (size_t i = 0; i < cp1252.size();) {
        // Pairs go first; a sign byte that starts none is converted as an ordinary byte and shows
        // as "¤".
        if (const size_t n = SymboolPaar(cp1252, i, u)) {
            out += u;
            i += n;
        } else {
            AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(cp1252[i++])));
        }
    }
    return out;
}

}  // namespace win32
