// Typed access to the bytes of a module's input record and the keyed and unnamed fields of the
// project archive on them: the records are packed, so every value is copied in and out.
#pragma once

#include <cstdint>
#include <cstring>

#include "ConData.h"

namespace conveld {

inline int32_t I(const uint8_t* p, int o) {
    int32_t v;
    std::memcpy(&v, p + o, 4);
    return v;
}
inline double D(const uint8_t* p, int o) {
    double v;
    std::memcpy(&v, p + o, 8);
    return v;
}
inline float F(const uint8_t* p, int o) {
    float v;
    std::memcpy(&v, p + o, 4);
    return v;
}
inline void SI(uint8_t* p, int o, int32_t v) { std::memcpy(p + o, &v, 4); }
inline void SD(uint8_t* p, int o, double v) { std::memcpy(p + o, &v, 8); }
inline void SF(uint8_t* p, int o, float v) { std::memcpy(p + o, &v, 4); }
inline void Nul(uint8_t* p, int o, int n) { std::memset(p + o, 0, static_cast<size_t>(n)); }

inline void KI(CQnArchiveGew& ar, const char* key, uint8_t* p, int o) {
    int v = I(p, o);
    ar.SerializeInt(key, v);
    SI(p, o, v);
}
inline void KIEx(CQnArchiveGew& ar, const char* key, uint8_t* p, int o, bool load, int def) {
    int v = I(p, o);
    ar.SerializeIntEx(key, v, load ? TRUE : FALSE, def);
    SI(p, o, v);
}
inline void KD(CQnArchiveGew& ar, const char* key, uint8_t* p, int o) {
    double v = D(p, o);
    ar.SerializeDouble(key, v);
    SD(p, o, v);
}
inline void KDEx(CQnArchiveGew& ar, const char* key, uint8_t* p, int o, bool load, double def) {
    double v = D(p, o);
    ar.SerializeDoubleEx(key, v, load ? TRUE : FALSE, def);
    SD(p, o, v);
}
inline void KF(CQnArchiveGew& ar, const char* key, uint8_t* p, int o) {
    float v = F(p, o);
    ar.SerializeFloat(key, v);
    SF(p, o, v);
}
inline void KT(CQnArchiveGew& ar, const char* key, uint8_t* p, int o, int n) {
    ar.SerializeCharArray(key, reinterpret_cast<char*>(p + o), n);
}
// Unnamed values (key "???").
inline void UI(CQnArchiveGew& ar, uint8_t* p, int o) {
    int v = I(p, o);
    ar.SerializeIntUnnamed(v, TRUE, v);
    SI(p, o, v);
}
inline void UD(CQnArchiveGew& ar, uint8_t* p, int o) {
    double v = D(p, o);
    ar.SerializeDoubleUnnamed(v, TRUE, v);
    SD(p, o, v);
}
inline void UF(CQnArchiveGew& ar, uint8_t* p, int o) {
    float v = F(p, o);
    ar.SerializeFloatUnnamed(v, TRUE, v);
    SF(p, o, v);
}
inline void UT(CQnArchiveGew& ar, uint8_t* p, int o, int n) {
    ar.SerializeCharArray("???", reinterpret_cast<char*>(p + o), n);
}
// An unnamed int written as the constant and read into a scratch value that is dropped.
inline void UConst(CQnArchiveGew& ar, int waarde) {
    int v = waarde;
    ar.SerializeIntUnnamed(v, TRUE, v);
}
// A data block of n bytes at p + o, in a trace-only group.
inline void Blok(CConData& r, CQnArchiveGew& ar, const char* groep, uint8_t* p, int o, int n) {
    ar.BeginRecordGroup(groep);
    r.SerializeBinaryRecord(ar, p + o, n);
    ar.EndRecordGroup(groep);
}
// A zero-terminated text of at most n - 1 characters copied within the field.
inline void Tekst(uint8_t* doel, const uint8_t* bron, int n) {
    std::memset(doel, 0, static_cast<size_t>(n));
    std::memcpy(doel, bron, strnlen(reinterpret_cast<const char*>(bron), static_cast<size_t>(n - 1)));
}

}  // namespace conveld
