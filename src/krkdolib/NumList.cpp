/*
 * Converts between lists of numbers and their one-line repeat form, and smooths lists.
 * NumList_ParseFloats does the parsing; NumList_ParseInts runs it on a scratch array and rounds
 * the result. NumList_Pack goes the other way and joins nearly equal neighbours into "n*value".
 * NumList_Egaliseer works on the numbers alone and can make noisy neighbours equal, so that they
 * pack into fewer entries.
 */
#include "NumList.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "DecimaalTeken.h"
#include "QnWinServices.h"

namespace {

const size_t kMaxText = 1500;

// A repeat count as "%d" reads it: blanks, a sign and digits; 0 when there are none.
long long ReadCount(const std::string& part) {
    const char* p = part.c_str();
    char* end = nullptr;
    long long n = std::strtoll(p, &end, 10);
    return end == p ? 0 : n;
}

// A value as "%f" reads it; false when the text holds no number.
bool ReadValue(const char* p, float& value) {
    char* end = nullptr;
    float v = std::strtof(p, &end);
    if (end == p) return false;
    value = v;
    return true;
}

}  // namespace

int NumList_ParseFloats(const char* text, float* values, int max, int* count, int* error) {
    int dummyCount = 0, dummyError = 0;
    // Outputs the caller leaves out are pointed at locals, so the code below can write them
    // without further tests.
    if (!count) count = &dummyCount;
    if (!error) error = &dummyError;
    *count = 0;
    if (!text) text = "";
    size_t length = std::strlen(text);
    // The length of the accepted prefix is the index of the first wrong character: "12a;3" gives
    // 2. A minus sign is not in the set, so negative values are refused.
    size_t bad = std::strspn(text, "0123456789,.; *");
    if (bad < length) {
        *error = static_cast<int>(bad);
        return 0;
    }
    *error = 0;
    if (length > kMaxText) {
        *error = -1;
        return 0;
    }
    std::string copy(text);
    Str_NaarPunt(copy.data());
    size_t pos = 0;
    while (pos < copy.size()) {
        size_t end = copy.find(';', pos);
        if (end == std::string::npos) end = copy.size();
        std::string entry = copy.substr(pos, end - pos);
        size_t entryStart = pos;
        pos = end + 1;
        // Doubled or trailing separators add no value: "1;;2;" holds two.
        if (entry.empty()) continue;
        if (*count >= max) {
            *error = -2;
            break;
        }
        size_t star = entry.find('*');
        if (star == std::string::npos) {
            if (values) ReadValue(entry.c_str(), values[*count]);  // an unreadable entry keeps its slot
            ++*count;
            continue;
        }
        std::string before = entry.substr(0, star);
        // An error in the repeat count does not stop the parsing: "2.0*5" still stores two values,
        // but the answer is 0.
        if (before.find('.') != std::string::npos) *error = -7;
        long long n = ReadCount(before);
        // The position counts from the start of the whole text. In "3;0*5" the entry starts at 2
        // and its star is at 1, so the error is 4.
        if (n <= 0 || n > 5LL * max) *error = static_cast<int>(entryStart + star + 1);
        float value = 0;
        bool readable = ReadValue(entry.c_str() + star + 1, value);
        bool full = false;
        for (long long k = 0; k < n; ++k) {
            if (*count >= max) {
                *error = -2;
                full = true;
                break;
            }
            // Without a readable value the copies still take their slots, whose old contents stay.
            if (values && readable) values[*count] = value;
            ++*count;
        }
        if (full) break;
    }
    return *error == 0 ? 1 : 0;
}

int NumList_ParseInts(const char* text, int* values, int max, int* count, int* error) {
    // Zero-initialised, so a slot that the parser leaves unread becomes 0.
    std::unique_ptr<float[]> scratch(new (std::nothrow) float[max > 0 ? static_cast<size_t>(max) : 1u]());
    if (!scratch) {
        OutOfMemoryAbort();
        return 0;
    }
    int n = 0, e = 0;
    int ok = NumList_ParseFloats(text, scratch.get(), max, &n, &e);
    if (count) *count = n;
    if (error) *error = e;
    // The target array is written only after a parse without errors, whereas count and error are
    // passed on in both cases.
    if (ok && values) {
        for (int i = 0; i < n; ++i) {
            // Subtracting a half before rounding up sends halves down: 2.5 gives 2 and 2.6 gives
            // 3. The limits are applied before the cast, which is undefined for values outside
            // int.
            double r = std::ceil(static_cast<double>(scratch[static_cast<size_t>(i)]) - 0.5);
            values[i] = r >= INT_MAX ? INT_MAX : r <= INT_MIN ? INT_MIN : static_cast<int>(r);
        }
    }
    return ok;
}

int NumList_Pack(const float* values, int count, char* text, int size, int* error) {
    int dummy = 0;
    if (!error) error = &dummy;
    *error = 0;
    if (text && size > 0) text[0] = '\0';
    size_t used = 0;
    for (int i = 0; values && i < count;) {
        // Each value is compared with its neighbour, not with the first of the run, so a slow
        // drift can stay in one run; the last value is the one written.
        int k = 1;
        while (i + k < count && std::fabs(values[i + k - 1] - values[i + k]) < 0.0001f) ++k;
        float v = values[i + k - 1];
        char entry[kMaxText];
        if (k == 1)
            std::snprintf(entry, sizeof entry, "%.4f", static_cast<double>(v));
        else
            std::snprintf(entry, sizeof entry, "%d*%.4f", k, static_cast<double>(v));
        size_t n = std::strlen(entry);
        while (n > 2 && entry[n - 1] == '0') --n;
        if (n > 1 && entry[n - 1] == '.') --n;
        entry[n] = '\0';
        // Two extra bytes are reserved for the ';' and the terminator, for the first entry too:
        // "6*1000" needs a size of 8. A null text fails as soon as there is a value.
        if (!text || static_cast<long long>(used + n + 2) > size) {
            *error = -1;
            return 0;
        }
        if (used) text[used++] = ';';
        std::memcpy(text + used, entry, n + 1);
        used += n;
        i += k;
    }
    return 1;
}

void NumList_Egaliseer(float* values, int count, float tolerance) {
    if (!values || count < 2) return;
    // The running sum in double, so that a run of noisy values gets its exact mean.
    double sum = values[0];
    int members = 1, start = 0;
    // The mean is written only when the run ends, so each test uses original values. With
    // tolerance 0.5 the values 10, 10.2, 20 become 10.1, 10.1, 20.
    auto close = [&]() {
        float mean = static_cast<float>(sum / members);
        for (int j = start; j < start + members; ++j) values[j] = mean;
    };
    for (int i = 1; i < count; ++i) {
        if (std::fabs(static_cast<double>(values[i]) - sum / members) <= tolerance) {
            sum += values[i];
            ++members;
            // No later value will end this run, so the last member closes it.
            if (i == count - 1) close();
        } else {
            if (members >= 2) close();
            start = i;
            sum = values[i];
            members = 1;
        }
    }
}
