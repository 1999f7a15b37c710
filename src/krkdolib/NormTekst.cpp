/*
 * Edits and stores message texts. NormText_PostProcess rewrites loaded texts in place for one
 * design code, working inside the space each text already has. The Melding functions format a
 * numbered text and keep it in a caller's list without duplicates; the list owns its copies until
 * Melding_WisLijst frees them. TekstKeuze and the numbered table are separate lookups that return
 * pointers into static storage, which a later call can overwrite or release.
 */
#include "NormTekst.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FmtMasker.h"
#include "plat_krlib.h"

namespace {

const char* MarkerOf(int16_t norm) {
    switch (norm) {
        case 1: return "|NEN:";
        case 2: return "|EC-NL:";
        case 3: return "|EC-B:";
        case 4: return "|EC-CEN:";
        default: return "|ELSE:";
    }
}

// The alternative behind the marker up to the next '|' or the end; false when the marker is
// missing or its alternative empty.
bool Alternative(const char* text, const char* marker, std::string& out) {
    // The '|' that ends one alternative also begins the next marker. From "{norm}|NEN:a|ELSE:b"
    // the marker "|NEN:" gives "a" and "|ELSE:" gives "b".
    const char* p = std::strstr(text, marker);
    if (!p) return false;
    const char* start = p + std::strlen(marker);
    const char* end = std::strchr(start, '|');
    if (!end) end = start + std::strlen(start);
    if (end == start) return false;
    out.assign(start, end);
    return true;
}

// Writes the result over the text, never longer than the text was and never cut inside a
// printf conversion.
void CopyBack(char* text, size_t formerLength, const std::string& result) {
    size_t n = Fmt_VeiligeLengte(result.c_str(), formerLength);
    std::memmove(text, result.data(), n);
    text[n] = '\0';
}

bool SameEntry(const KrMelding& m, int kind, int nr, const char* text) {
    // The cheap number tests come before the string comparison; an entry without text matches
    // nothing.
    return m.number == nr && m.kind == kind && m.text && std::strcmp(m.text, text) == 0;
}

struct NumberedTable {
    std::vector<std::string> entries;
};

NumberedTable& Table() {
    static NumberedTable table;
    return table;
}

}  // namespace

int NormText_PostProcess(char** texts, int count, int16_t norm) {
    int selected = 0;
    for (int i = 0; texts && i < count; ++i) {
        char* text = texts[i];
        if (!text) continue;
        size_t length = std::strlen(text);
        if (std::strstr(text, "{norm}")) {
            // The line end stands behind the last alternative, so choosing an earlier one would
            // lose it. With code 1, "{norm}|NEN:a|ELSE:b\n" yields "a" and gets the "\n" back. It
            // is read now because CopyBack overwrites the text.
            char last = length ? text[length - 1] : '\0';
            std::string alt;
            // With neither alternative present the text stays as it was, "{norm}" included, and is
            // not counted.
            if (!Alternative(text, MarkerOf(norm), alt) && !Alternative(text, "|ELSE:", alt)) continue;
            if ((last == '\n' || last == '\r') && (alt.empty() || alt.back() != last)) alt += last;
            CopyBack(text, length, Fmt_MaskerNaarPrintf(alt.c_str()));
            ++selected;
        } else if (text[0] == '~') {
            if (!std::strchr(text, '%')) {
                std::memmove(text, text + 1, length);  // the terminator moves along
                continue;
            }
            // The conversion receives the whole text, '~' included. Its result may be longer than
            // the original, so it is limited here and again in CopyBack.
            std::string converted = Fmt_MaskerNaarPrintf(text);
            if (converted.size() > length + 23) converted.resize(Fmt_VeiligeLengte(converted.c_str(), length + 23));
            // A result that about fills the old space gives up its trailing blanks first, so that
            // less real text is cut.
            if (converted.size() + 1 >= length) {
                while (!converted.empty() && converted.back() == ' ') converted.pop_back();
            }
            CopyBack(text, length, converted);
        }
    }
    return selected;
}

bool Melding_Toevoegen(KrGlobalArray* list, int kind, int nr, const char* text) {
    if (!list || !text) return false;
    // Record size 0 marks a list not used before and is set here. Another size means other
    // records, on which the cast below would be wrong.
    if (list->recordSize == 0) list->recordSize = static_cast<int32_t>(sizeof(KrMelding));
    if (list->recordSize != static_cast<int32_t>(sizeof(KrMelding))) return false;
    if (list->limit <= 0) list->limit = 65000;
    auto* entries = static_cast<KrMelding*>(list->data);
    // A duplicate counts as success and leaves the list unchanged.
    for (int i = 0; entries && i < list->count; ++i)
        if (SameEntry(entries[i], kind, nr, text)) return true;
    if (list->count >= list->limit) return false;
    if (list->count >= list->capacity || !list->data) {
        if (KrGlobalArray_Resize(list, list->capacity + 10, 0) != 0 || !list->data) return false;
        // Resizing may move the block, so the entry pointer is taken again.
        entries = static_cast<KrMelding*>(list->data);
    }
    // Allocated with malloc because Melding_WisLijst releases it with free. The count goes up
    // last, so a failed copy leaves no half-filled entry in the list.
    char* copy = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    if (!copy) return false;
    std::strcpy(copy, text);
    entries[list->count].text = copy;
    entries[list->count].number = nr;
    entries[list->count].kind = kind;
    ++list->count;
    return true;
}

bool Melding_FormatTekst(KrGlobalArray* list, int kind, int nr, const char* group, va_list args) {
    char text[512];
    bool done = false;
    HMODULE lib = KRLIB_GetTxtLib();
    // Groups in order of preference; the shared group takes part from number 130 on, and the first
    // non-empty text wins.
    const char* groups[2] = {group, nr >= 130 ? "KRDGR_MELDINGEN" : nullptr};
    for (const char* g : groups) {
        if (done || !g || !lib) continue;
        const char* format = KRLIB_GetResTekst(lib, g, nr);
        if (!format || !*format) continue;
        va_list copy;
        // vsnprintf uses up the list it reads, so it gets a copy and the caller's args stay
        // usable.
        va_copy(copy, args);
        std::vsnprintf(text, sizeof text, format, copy);
        va_end(copy);
        done = true;
    }
    // Without a text library or a matching text the message is still recorded, for example as
    // "Nr:42".
    if (!done) std::snprintf(text, sizeof text, "Nr:%d", nr);
    return Melding_Toevoegen(list, kind, nr, text);
}

void Melding_WisLijst(KrGlobalArray* list) {
    if (!list) return;
    auto* entries = static_cast<KrMelding*>(list->data);
    // The texts are reached only when the records are KrMelding; the list memory is released in
    // either case.
    if (entries && list->recordSize == static_cast<int32_t>(sizeof(KrMelding))) {
        for (int i = 0; i < list->count; ++i) {
            std::free(entries[i].text);
            entries[i].text = nullptr;
        }
    }
    KrGlobalArray_Free(list);
}

const char* TekstKeuze(int choice, HMODULE textLib, uint16_t group, int nr) {
    static char buffer[100];
    const char* text = GetResTekst(textLib, MAKEINTRESOURCE(group), nr);
    // The text is cut to 99 characters before it is split, so a '|' beyond that point no longer
    // counts.
    std::snprintf(buffer, sizeof buffer, "%s", text ? text : "");
    char* parts[4] = {buffer, nullptr, nullptr, nullptr};
    // Each bar becomes a terminator, so the second part ends at the next bar: "ja|nee|x" gives
    // "ja" for choice 1 and "nee" for another choice.
    for (int k = 1; k < 4; ++k) {
        char* bar = std::strchr(parts[k - 1], '|');
        if (!bar) break;
        *bar = '\0';
        parts[k] = bar + 1;
    }
    return choice == 1 ? parts[0] : parts[1];
}

const char* ZoekGenummerdeTekst(int nr) {
    for (const std::string& entry : Table().entries) {
        // An entry that does not begin with a number reads as 0. The search stops at the first
        // entry with the number, even when that one has no ';' and gives null.
        if (static_cast<int>(std::strtol(entry.c_str(), nullptr, 10)) != nr) continue;
        size_t semi = entry.find(';');
        return semi == std::string::npos ? nullptr : entry.c_str() + semi + 1;
    }
    return nullptr;
}

// Refilling invalidates pointers returned by ZoekGenummerdeTekst. Null entries are skipped but
// count towards the 200.
void ZoekGenummerdeTekst_ZetTabel(const char* const* entries, int count) {
    auto& t = Table().entries;
    t.clear();
    for (int i = 0; entries && i < count && i < 200; ++i)
        if (entries[i]) t.emplace_back(entries[i]);
}
