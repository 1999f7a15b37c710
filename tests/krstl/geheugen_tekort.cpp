#include "geheugen_tekort.h"

#include <cstdlib>
#include <new>

namespace {

bool actief = false;
long rest = -1;
long geteld = 0;
bool gefaald = false;
bool gegooid = false;

// One allocation; `gooi` false for the forms that answer a failure with null.
void* Nieuw(std::size_t n, bool gooi = true) {
    if (actief) {
        ++geteld;
        if (rest == 0) {
            rest = -1;
            gefaald = true;
            gegooid = gooi;
            if (!gooi) return nullptr;
            throw std::bad_alloc();
        }
        if (rest > 0) --rest;
    }
    if (void* p = std::malloc(n ? n : 1)) return p;
    if (!gooi) return nullptr;
    throw std::bad_alloc();
}

}  // namespace

// The replaced global forms allocate with malloc, so free is their matching release. They are
// visible to the libraries, so that every form a library calls is one of these.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define KR_VERVANGEN __attribute__((visibility("default")))
KR_VERVANGEN void* operator new(std::size_t n) { return Nieuw(n); }
KR_VERVANGEN void* operator new[](std::size_t n) { return Nieuw(n); }
KR_VERVANGEN void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Nieuw(n, false); }
KR_VERVANGEN void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
KR_VERVANGEN void operator delete(void* p) noexcept { std::free(p); }
KR_VERVANGEN void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
KR_VERVANGEN void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
KR_VERVANGEN void operator delete[](void* p) noexcept { std::free(p); }
KR_VERVANGEN void operator delete(void* p, std::size_t) noexcept { std::free(p); }
KR_VERVANGEN void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace geheugentekort {

void Start(long slagen) {
    actief = true;
    rest = slagen;
    geteld = 0;
    gefaald = false;
    gegooid = false;
}

void Stop() {
    actief = false;
    rest = -1;
}

long Geteld() { return geteld; }
bool Gefaald() { return gefaald; }
bool Gegooid() { return gegooid; }

}  // namespace geheugentekort
