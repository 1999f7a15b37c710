/*
 * Moves single values between fields and an archive in binary or XML form, as GetMode tells. One
 * call serves both storing and loading, so both directions must make the same calls in the same
 * order. Binary values go to the QnArchive_ functions, while XML values pass through the string
 * and integer methods, with a conversion where the type needs one.
 */
#include "ConArchief.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "plat_krlib.h"

namespace {

// In XML, a key that starts with '-' marks a value that is not kept there.
bool NotStored(const char* key) { return key && key[0] == '-'; }
const char* const kUnnamed = "???";

}  // namespace

void CQnArchiveGew::SerializeUIntEx(const char* key, int& field, BOOL load, int def) {
    if (GetMode() == modeBinary) {
        // The casts keep the bit pattern: -1 goes out as 4294967295 and comes back as -1.
        uint32_t v = static_cast<uint32_t>(field);
        QnArchive_Binary4(*GetArchive(), key, v, load, static_cast<uint32_t>(def));
        field = static_cast<int>(v);
        return;
    }
    SerializeIntEx(key, field, load, def);
}

void CQnArchiveGew::SerializeDoubleEx(const char* key, double& field, BOOL load, double def) {
    if (GetMode() == modeBinary) return QnArchive_Double(*GetArchive(), key, field, load, def);
    if (GetMode() != modeXml) return;
    // The XML text form of a double: enough digits to read back the same value.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", field);
    CString s(text);
    SerializeStringEx(key, s, load, CString());
    // On loading, an empty text or a '-' key gives def; on storing, field is left untouched.
    if (IsLoading()) field = s.IsEmpty() || NotStored(key) ? def : std::strtod(s.GetString(), nullptr);
}

void CQnArchiveGew::SerializeShortTyped(const char* key, int16_t& field, int type, int, int) {
    if (GetMode() == modeBinary) return QnArchive_ShortTyped(*GetArchive(), key, field, TRUE, field, type);
    if (GetMode() != modeXml) return;
    // In XML -1 passes as 65535 and turns back into -1.
    uint16_t v = static_cast<uint16_t>(field);
    SerializeUShortEx(key, v, TRUE, v);
    field = static_cast<int16_t>(v);
}

void CQnArchiveGew::SerializeCharArray(const char* key, char* buffer, int n) {
    if (!buffer || n <= 0) return;
    if (GetMode() == modeBinary) return QnArchive_CharBuffer(*GetArchive(), key, buffer, n);
    if (GetMode() != modeXml) return;
    // The buffer may lack a closing zero; the length then stops at n.
    CString s(buffer, static_cast<int>(strnlen(buffer, static_cast<size_t>(n))));
    const CString kept = s;
    SerializeStringEx(key, s, TRUE, kept);
    if (IsLoading()) {
        // n includes the closing zero: with n = 8 at most 7 characters are kept and the rest is
        // cut.
        const size_t len = std::min(static_cast<size_t>(s.GetLength()), static_cast<size_t>(n) - 1);
        std::memcpy(buffer, s.GetString(), len);
        buffer[len] = '\0';
    }
}

void CQnArchiveGew::SerializeBuffer(const char* key, void* buffer, int n, int* done, int type) {
    if (done) *done = 0;
    if (GetMode() == modeBinary) return QnArchive_Bytes(*GetArchive(), key, buffer, n, done);
    if (GetMode() != modeXml) return;
    if (type != 1 && type != 4 && type != 5 && type != -5) return;
    if (NotStored(key)) return;  // the buffer is left as it is
    SerializeCharArray(key, static_cast<char*>(buffer), n);
    // Reports the whole buffer, however short the text in it was.
    if (done) *done = n;
}

void CQnArchiveGew::SerializeIntUnnamed(int& field, BOOL load, int def) { SerializeIntEx(kUnnamed, field, load, def); }
void CQnArchiveGew::SerializeFloatUnnamed(float& field, BOOL load, float def) {
    SerializeFloatEx(kUnnamed, field, load, def);
}
void CQnArchiveGew::SerializeDoubleUnnamed(double& field, BOOL load, double def) {
    SerializeDoubleEx(kUnnamed, field, load, def);
}

bool CQnArchiveGew::BeginBlock(const char* key, int* count) {
    if (count) *count = 0;
    if (GetMode() != modeXml) return false;
    // The count is filled in for a '-' key too, though the result is then false.
    const int n = CQnArchive::BeginBlock(key);
    if (count) *count = n;
    return !NotStored(key);
}

void CQnArchiveGew::EndBlock(const char*) {}

// Changes only the indentation, so each call needs its EndRecordGroup.
void CQnArchiveGew::BeginRecordGroup(const char*) { QN_SettingSetIndentSerializeIncr(); }
void CQnArchiveGew::EndRecordGroup(const char*) { QN_SettingSetIndentSerializeDecr(); }

void CQnArchiveGew::SerializeWriterTag(const char* module, const char* application, int version, int minimum) {
    // Storing and loading must be given the same version and minimum, or one side skips a tag that
    // the other expects. On loading the tag is read and dropped.
    if (version < minimum) return;
    CString tag;
    if (IsStoring()) {
        char text[512];
        // The version has at least four hexadecimal digits: 18 gives 0x0012.
        std::snprintf(text, sizeof text, "[[ %s %s 0x%4.4x ]]", module ? module : "", application ? application : "",
                      static_cast<unsigned>(version));
        tag = text;
    }
    SerializeString("TODO", tag);
}

uint64_t CQnArchiveGew::BytesLeft() const {
    CArchive* ar = GetArchive();
    if (GetMode() != modeBinary || !ar || !ar->GetFile()) return 0;
    const uint64_t length = ar->GetFile()->GetLength(), at = ar->GetFile()->GetPosition();
    // The comparison keeps the unsigned subtraction from wrapping round when the position lies
    // past the end.
    return at < length ? length - at : 0;
}
