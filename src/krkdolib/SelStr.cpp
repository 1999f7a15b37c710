#include "SelStr.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const int kMaxUnpackText = 1500;
const int kSegmentBuffer = 25;
// Numbers are read up to this value; larger ones lie beyond every array all the same.
const int64_t kNumberCeiling = int64_t(1) << 40;

struct Copied {
    char c;
    int pos;  // position in the text
};

int64_t ReadNumber(const std::vector<Copied>& seg, size_t& i) {
    int64_t v = 0;
    while (i < seg.size() && seg[i].c >= '0' && seg[i].c <= '9') {
        v = std::min<int64_t>(v * 10 + (seg[i].c - '0'), kNumberCeiling);
        ++i;
    }
    return v;
}

// Reads one segment of digits and at most two dashes: a, a-b or a-b-s.
bool ReadSegment(const std::vector<Copied>& seg, SelStrSegment& out, int& errorPos) {
    size_t i = 0;
    if (seg[0].c == '-') {
        errorPos = seg[0].pos;  // no number in front of the dash
        return false;
    }
    int64_t a = ReadNumber(seg, i), b = a, s = 1;
    if (i < seg.size()) {  // a dash
        int dash = seg[i++].pos;
        if (i >= seg.size() || seg[i].c == '-') {
            errorPos = dash;  // no number behind the dash
            return false;
        }
        b = ReadNumber(seg, i);
        if (i < seg.size()) {
            dash = seg[i++].pos;
            if (i >= seg.size()) {
                errorPos = dash;
                return false;
            }
            s = ReadNumber(seg, i);
        }
    }
    if (s < 1) s = 1;
    if (a > b) {
        // Downwards: the items reached from a down to b.
        int64_t k = (a - b) / s;
        out = SelStrSegment{a - k * s, a, s};
    } else {
        out = SelStrSegment{a, b, s};
    }
    return true;
}

}  // namespace

int64_t SelStr_FirstFrom(const SelStrSegment& segment, int64_t base) {
    if (segment.first >= base) return segment.first;
    const int64_t step = segment.step > 0 ? segment.step : 1;
    return segment.first + (base - segment.first + step - 1) / step * step;
}

bool SelStr_Scan(const char* text, int maxLength, std::vector<SelStrSegment>& segments, int& errorPos) {
    segments.clear();
    errorPos = 0;
    if (!text) return true;
    size_t length = std::strlen(text);
    if (length > static_cast<size_t>(maxLength)) {
        errorPos = -1;
        return false;
    }
    // Copy without blanks, counting the dashes per segment.
    std::vector<Copied> buffer;
    int dashes = 0, previousDashes = 0;
    for (size_t i = 0; i < length; ++i) {
        char c = text[i];
        int pos = static_cast<int>(i);
        if (c == ' ') continue;
        if (c == '-') {
            if (buffer.empty()) {
                errorPos = pos;
                return false;
            }
            if (buffer.back().c == ',' || buffer.back().c == ';') {
                buffer.pop_back();  // "8,-16" reads as "8-16"
                dashes = previousDashes;
            }
            if (++dashes > 2) {
                errorPos = pos;
                return false;
            }
            buffer.push_back({c, pos});
        } else if (c >= '0' && c <= '9') {
            buffer.push_back({c, pos});
        } else if (c == ',' || c == ';') {
            buffer.push_back({c, pos});
            previousDashes = dashes;
            dashes = 0;
        } else {
            errorPos = pos;
            return false;
        }
    }
    // Split at the separators; empty segments are skipped.
    std::vector<Copied> seg;
    for (size_t i = 0; i <= buffer.size(); ++i) {
        if (i < buffer.size() && buffer[i].c != ',' && buffer[i].c != ';') {
            seg.push_back(buffer[i]);
            continue;
        }
        if (!seg.empty()) {
            SelStrSegment s;
            if (!ReadSegment(seg, s, errorPos)) {
                segments.clear();
                return false;
            }
            segments.push_back(s);
        }
        seg.clear();
    }
    return true;
}

int SelStr_Unpack(const char* text, int* flags, int count, int* error, int zeroBased, int strict) {
    int dummy = 0;
    if (!error) error = &dummy;
    *error = 0;
    if (count < 0) count = 0;
    if (count > 0 && !flags) return 0;
    for (int i = 0; i < count; ++i) flags[i] = 0;
    std::vector<SelStrSegment> segments;
    if (!SelStr_Scan(text, kMaxUnpackText, segments, *error)) return 0;
    const int64_t base = zeroBased ? 0 : 1;
    for (const auto& s : segments) {
        if (strict && (s.first < base || s.last >= count + base)) {
            *error = -8;
            return 0;
        }
        // The items of the progression from the base on: raising the start to the base would shift
        // a progression of larger steps ("6-0-6" names 6, not 1).
        for (int64_t i = SelStr_FirstFrom(s, base); i <= s.last && i < count + base; i += s.step) flags[i - base] = 1;
    }
    return 1;
}

std::vector<int> SelStr_UnpackList(std::string text, int* errorPos, int numbering) {
    int eigen = 0;
    int& error = errorPos ? *errorPos : eigen;
    std::vector<int> list;
    std::vector<SelStrSegment> segments;
    if (!SelStr_Scan(text.c_str(), kMaxUnpackText, segments, error)) return list;
    const int64_t base = numbering ? 0 : 1;
    for (const auto& s : segments) {
        for (int64_t i = SelStr_FirstFrom(s, base); i <= s.last; i += s.step) {  // on the segment's progression
            if (list.size() >= static_cast<size_t>(SelStr_kMaxList) || i > INT32_MAX) {
                error = -1;
                list.clear();
                return list;
            }
            list.push_back(static_cast<int32_t>(i));
        }
    }
    return list;
}

int SelStr_NextSegment(const int* flags, int* position, int count, char* segment, int size, int zeroBased) {
    if (!flags || !position || !segment || size <= 0) return 0;
    segment[0] = '\0';
    int start = std::max(*position, 0);
    while (start < count && !flags[start]) ++start;
    if (start >= count) {
        *position = count;
        return 0;
    }
    int next = start + 1;
    while (next < count && !flags[next]) ++next;
    int end = start;
    int step = 1;
    if (next < count) {
        step = next - start;
        end = next;
        for (;;) {
            int after = end + 1;
            while (after < count && !flags[after]) ++after;
            if (after >= count || after - end != step) break;
            end = after;
        }
        // A progression is kept from three neighbours, or from four items in larger steps.
        bool keep = step == 1 ? end - start >= 2 : (end - start) / step >= 3;
        if (!keep) end = start;
    }
    const long long off = zeroBased ? 0 : 1;
    int n;
    if (end == start)
        n = std::snprintf(segment, static_cast<size_t>(size), "%lld", start + off);
    else if (step > 1)
        n = std::snprintf(segment, static_cast<size_t>(size), "%lld-%lld-%d", start + off, end + off, step);
    else
        n = std::snprintf(segment, static_cast<size_t>(size), "%lld-%lld", start + off, end + off);
    if (n < 0 || n >= size) {
        segment[0] = '\0';
        return -1;
    }
    *position = end + 1;
    return 1;
}

int SelStr_Pack(const int* flags, int count, char* text, int size, int* error, int zeroBased) {
    int dummy = 0;
    if (!error) error = &dummy;
    *error = 0;
    if (!text || size <= 0) {
        *error = -1;
        return 0;
    }
    text[0] = '\0';
    int position = 0, running = 0;
    bool first = true;
    char segment[kSegmentBuffer];
    while (position < count) {
        int r = SelStr_NextSegment(flags, &position, count, segment, kSegmentBuffer, zeroBased);
        if (r == 0) break;
        if (r < 0) {
            *error = -1;
            return 0;
        }
        int length = static_cast<int>(std::strlen(segment));
        // The running length counts the commas written so far; the segment must leave room for
        // the terminator (and, after the first, for its comma).
        running += length;
        if (running + 1 >= size) {
            *error = -1;
            return 0;
        }
        int at = static_cast<int>(std::strlen(text));
        if (!first) {
            text[at++] = ',';
            ++running;
        }
        std::memcpy(text + at, segment, static_cast<size_t>(length) + 1);
        first = false;
    }
    return 1;
}
