// The keyed field operations of the project archive of the weight library, on the framework's
// named-field archive: every field of a project file passes through one of them, by key, with a
// load flag and a default. The binary form writes only the values, in call order; the XML form
// keeps each field as a named variable of the current item element.
#pragma once

#include <cstdint>

#include "CQnArchive.h"

class CQnArchiveGew : public CQnArchive {
public:
    // The binary form on an archive the caller keeps.
    explicit CQnArchiveGew(CArchive& archive) : CQnArchive(archive) {}

    using CQnArchive::SerializeInt;
    using CQnArchive::SerializeIntEx;
    using CQnArchive::SerializeFloat;
    using CQnArchive::SerializeFloatEx;
    using CQnArchive::SerializeString;
    using CQnArchive::SerializeStringEx;
    using CQnArchive::SerializeUShort;
    using CQnArchive::SerializeUShortEx;

    void SerializeUInt(const char* key, int& field) { SerializeUIntEx(key, field, TRUE, field); }
    void SerializeUIntEx(const char* key, int& field, BOOL load, int def);
    void SerializeDouble(const char* key, double& field) { SerializeDoubleEx(key, field, TRUE, field); }
    void SerializeDoubleEx(const char* key, double& field, BOOL load, double def);
    void SerializeString(const char* key, CString& field) { SerializeStringEx(key, field, TRUE, field); }
    // A short in memory stored in the form of the type code: 0 and -99 two bytes, 1 nothing,
    // 2 and 3 four bytes, 4 the low byte, -1 a float and -2 a double (read back truncated).
    void SerializeShortTyped(const char* key, int16_t& field, int type, int format1 = 0, int format2 = -1);
    // A text field of n bytes: stored as a string, read back cut to n - 1 characters.
    void SerializeCharArray(const char* key, char* buffer, int n);
    // n raw bytes; done receives the count written, or read (fewer when the file ends first).
    // In XML only the text buffer types 1, 4, 5 and -5 are kept.
    void SerializeBuffer(const char* key, void* buffer, int n, int* done, int type);
    // Fields under the fixed key "???".
    void SerializeIntUnnamed(int& field, BOOL load = TRUE, int def = 0);
    void SerializeFloatUnnamed(float& field, BOOL load = TRUE, float def = 0.0f);
    void SerializeDoubleUnnamed(double& field, BOOL load = TRUE, double def = 0.0);

    // Blocks are kept in the XML form only; the binary form writes nothing for them.
    bool BeginBlock(const char* key, int* count);
    void EndBlock(const char* key);
    // The group of one record body: only the indent of the serialisation trace.
    void BeginRecordGroup(const char* key);
    void EndRecordGroup(const char* key);
    // From the minimum version on, "[[ module application 0x%4.4x ]]" under "TODO"; read and
    // dropped when loading.
    void SerializeWriterTag(const char* module, const char* application, int version, int minimum);

    // Bytes left in the file under a loading binary archive (0 when not known).
    uint64_t BytesLeft() const;
};
