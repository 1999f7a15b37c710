#include "TekstDelen.h"

#include <cstring>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool InSet(char c, const char* set) { return c != '\0' && set && std::strchr(set, c) != nullptr; }

const int kTokenChars = 30;

}  // namespace

int Str_Split(char* text, const char* delimiters, char** fields, int max) {
    if (!text || !fields || max <= 0) return 0;
    int n = 0;
    char* p = text;
    while (n < max) {
        while (InSet(*p, delimiters)) ++p;
        if (*p == '\0') break;
        fields[n++] = p;
        while (*p && !InSet(*p, delimiters)) ++p;
        if (*p == '\0') break;
        *p++ = '\0';
    }
    return n;
}

int Str_WrapLines(char* text, const char* breakChars, int firstWidth, int nextWidth, char** lines, int max) {
    if (!text || !lines || max <= 0) return 0;
    int n = 0;
    char* line = text;
    int width = firstWidth;
    lines[n++] = line;
    while (n < max) {
        int length = static_cast<int>(std::strlen(line));
        if (length <= width) break;
        int at = width;
        while (at >= 1 && !InSet(line[at], breakChars)) --at;
        if (at < 1) break;  // no break character in reach: the rest stays one line
        line[at] = '\0';
        line += at + 1;
        lines[n++] = line;
        width = nextWidth;
    }
    return n;
}

bool IsGetalBegin(const char* text) {
    if (!text || !*text) return false;
    if (IsDigit(text[0])) return true;
    return std::strchr("-+.,", text[0]) && IsDigit(text[1]);
}

bool TekstDelen_EindeBereikt(const TekstDelen* record) { return !record || record->position >= record->length; }

TekstDeel* TekstDelen_VolgendDeel(TekstDelen* record) {
    static TekstDeel part;
    std::memset(&part, 0, sizeof part);
    if (!record) return &part;
    char* t = record->text;
    int& pos = record->position;
    while (pos < record->length && t[pos] == ' ') ++pos;
    if (pos >= record->length) return &part;
    int n = 0;
    if (IsGetalBegin(t + pos)) {
        part.kind = 1;
        bool first = true;
        while (pos < record->length && (first || IsDigit(t[pos]) || t[pos] == '.' || t[pos] == ',')) {
            if (t[pos] == ',' || t[pos] == '.') {
                t[pos] = '.';
                part.kind = 2;
            }
            if (n < kTokenChars)
                part.text[n++] = t[pos];
            else
                record->overflow = true;
            ++pos;
            first = false;
        }
    } else {
        part.kind = 0;
        while (pos < record->length && !IsGetalBegin(t + pos)) {
            if (n < kTokenChars)
                part.text[n++] = t[pos];
            else
                record->overflow = true;
            ++pos;
        }
    }
    part.text[n] = '\0';
    return &part;
}

bool TekstDelen_Ontleed(TekstDelen* record, const char* text) {
    if (!record) return false;
    record->position = 0;
    record->count = 0;
    record->overflow = false;
    std::memset(record->parts, 0, sizeof record->parts);
    size_t length = text ? std::strlen(text) : 0;
    if (length > sizeof record->text - 1) {
        length = sizeof record->text - 1;
        record->overflow = true;
    }
    if (length) std::memcpy(record->text, text, length);
    record->text[length] = '\0';
    record->length = static_cast<int32_t>(length);
    while (!TekstDelen_EindeBereikt(record)) {
        if (record->count >= 10) {
            record->overflow = true;
            break;
        }
        TekstDeel* part = TekstDelen_VolgendDeel(record);
        if (part->text[0] == '\0') break;  // only blanks were left
        record->parts[record->count++] = *part;
    }
    return record->overflow;
}

void TekstDelen_Init(TekstDelen* record, const char* text) {
    if (!record) return;
    std::memset(record, 0, sizeof *record);
    TekstDelen_Ontleed(record, text);
}
