// Band equation system of the frame kernel and its solution.
#include "RekBand.h"

#ifdef KR_LAPACK
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cstring>
#include <new>
#include <memory>
#include <vector>

#include "PtrArray.h"
#include "RekCodes.h"

namespace {

constexpr size_t kBlokGrens = 16384;

int RijenPerBlok(int N, int B) {
    const int r = static_cast<int>(kBlokGrens / (8 * static_cast<size_t>(B)));
    return std::max(1, std::min(N, r));
}

}  // namespace

int Rek_BandAlloc(double*** rows, void*** blocks, int* nBlocks, int N, int B) {
    PtrArray_Maak(reinterpret_cast<void***>(rows), N, blocks, nBlocks, 8 * static_cast<size_t>(B), kBlokGrens);
    if (!*rows) {
        *blocks = nullptr;
        *nBlocks = 0;
        return REK_GEHEUGEN;
    }
    return REK_OK;
}

void Rek_BandFree(double*** rows, void*** blocks, int nBlocks) {
    PtrArray_Vrij(reinterpret_cast<void**>(*rows), *blocks, nBlocks);
    *rows = nullptr;
    *blocks = nullptr;
}

void Rek_BandClear(double** rows, int N, int B) {
    for (int i = 0; i < N; ++i) std::memset(rows[i], 0, 8 * static_cast<size_t>(B));
}

void Rek_BandCopy(void** target, void* const* source, int N, int B) {
    const int R = RijenPerBlok(N, B);
    const int n = (N - 1) / R + 1;
    for (int i = 0; i < n; ++i) std::memcpy(target[i], source[i], static_cast<size_t>(R) * 8 * B);
}

namespace {

// The factorisation in the order of its definition: row i from the rows above it. Used when the
// window of the row-wise order cannot be made.
int FactorByRows(double** rows, int N, int B, int* equation) {
    for (int i = 1; i < N; ++i) {
        const int kmax = std::min(B, N - i);
        for (int k = 0; k < kmax; ++k) {
            double s = 0.0;
            for (int l = std::max(0, i + k - B + 1); l <= i - 1; ++l)
                s += rows[l][i + k - l] * rows[l][i - l] / rows[l][0];
            rows[i][k] -= s;
            if (k == 0 && !(rows[i][0] > kRekBandSpil)) {
                *equation = i + 1;
                return REK_SINGULIER;
            }
        }
    }
    return REK_OK;
}

using V2 = double __attribute__((vector_size(16)));

inline V2 Load(const double* p) {
    V2 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void Store(double* p, V2 v) { std::memcpy(p, &v, sizeof v); }

// s[k] += r[k] * a / p for k < n: every term formed as the product divided by the pivot, added
// to its own sum, two sums at a time. The division stays in the loop: a product with the
// reciprocal of the pivot would change the factors in their last bits.
inline void AddTerms(double* __restrict s, const double* __restrict r, double a, double p, int n) {
    const V2 va = {a, a}, vp = {p, p};
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        Store(s + k, Load(s + k) + Load(r + k) * va / vp);
        Store(s + k + 2, Load(s + k + 2) + Load(r + k + 2) * va / vp);
    }
    for (; k + 2 <= n; k += 2) Store(s + k, Load(s + k) + Load(r + k) * va / vp);
    for (; k < n; ++k) s[k] += r[k] * a / p;
}

// f[k] -= r[k] * y for k < n.
inline void SubtractTerms(double* __restrict f, const double* __restrict r, double y, int n) {
    const V2 vy = {y, y};
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        Store(f + k, Load(f + k) - Load(r + k) * vy);
        Store(f + k + 2, Load(f + k + 2) - Load(r + k + 2) * vy);
    }
    for (; k + 2 <= n; k += 2) Store(f + k, Load(f + k) - Load(r + k) * vy);
    for (; k < n; ++k) f[k] -= r[k] * y;
}

// Row by row: once row l is final, its terms go into the sums of the rows below it, which are
// kept apart from the rows (a window of B sums per row) and subtracted when their row is reached.
// Every element gets the same terms in the same order as in the definition; the inner loop runs
// along one row.
int FactorOwn(double** rows, int N, int B, int* equation) {
    const size_t Bs = static_cast<size_t>(B);
    double* som = new (std::nothrow) double[Bs * Bs]();
    if (!som) return FactorByRows(rows, N, B, equation);
    int rc = REK_OK;
    for (int l = 0; l < N; ++l) {
        double* r = rows[l];
        const int kmax = std::min(B, N - l);
        if (l > 0) {
            double* s = som + static_cast<size_t>(l % B) * Bs;
            r[0] -= s[0];
            if (!(r[0] > kRekBandSpil)) {
                *equation = l + 1;
                rc = REK_SINGULIER;
                break;
            }
            for (int k = 1; k < kmax; ++k) r[k] -= s[k];
            std::memset(s, 0, sizeof(double) * Bs);  // the window row of row l + B
        }
        const double p = r[0];
        int venster = (l + 1) % B;
        for (int j = 1; j < kmax; ++j) {
            AddTerms(som + static_cast<size_t>(venster) * Bs, r + j, r[j], p, std::min(B - j, N - l - j));
            if (++venster == B) venster = 0;
        }
    }
    delete[] som;
    return rc;
}

// Right-looking, in place: once row l is final, its rank-one term goes into each of the B - 1
// rows below it, with the pivot's quotient formed once per row. The rows in reach (B x B
// doubles) stay in the cache.
int FactorInPlace(double** rows, int N, int B, int* equation) {
    for (int l = 0; l < N; ++l) {
        const double* r = rows[l];
        if (!(r[0] > kRekBandSpil)) {
            *equation = l + 1;
            return REK_SINGULIER;
        }
        const double p = r[0];
        const int kmax = std::min(B, N - l);
        for (int j = 1; j < kmax; ++j)
            if (r[j] != 0.0) SubtractTerms(rows[l + j], r + j, r[j] / p, kmax - j);
    }
    return REK_OK;
}

bool gEigenKernel = false;

// How a system of half band B is factorised. Bands of up to four nodes keep the defined order
// (there nothing is to be gained, and the small frames keep their figures to the last bit); up
// to 16 nodes the in-place order, whose rows in reach stay in the cache; wider bands LAPACK's
// blocked Cholesky where the build has one.
enum class Weg { Definitie, InPlaats, Lapack };
constexpr int kDefinitieBand = 12;
constexpr int kInPlaatsBand = 48;

#ifdef KR_LAPACK
// LAPACK's banded Cholesky, from the build's LAPACK library loaded at the first wide band: linked
// to the kernel, the library would start its thread pool in every process, also the many that
// never factor a wide band. Null when the library cannot be loaded (the in-place order then).
using Dpbtrf = void (*)(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info,
                        size_t uploLengte);
Dpbtrf LapackDpbtrf() {
    static const Dpbtrf dpbtrf = []() -> Dpbtrf {
        void* dl = dlopen(KR_LAPACK, RTLD_NOW | RTLD_LOCAL);
        return dl ? reinterpret_cast<Dpbtrf>(dlsym(dl, "dpbtrf_")) : nullptr;
    }();
    return dpbtrf;
}
#endif

// The in-place and LAPACK orders sum the terms in another order than the definition: the
// factors and the solution agree with it to rounding (1e-10 relative), not to the last bit.
Weg WegVoor(int B) {
    if (gEigenKernel || B <= kDefinitieBand) return Weg::Definitie;
#ifdef KR_LAPACK
    if (B > kInPlaatsBand && LapackDpbtrf()) return Weg::Lapack;
#endif
    return Weg::InPlaats;
}

#ifdef KR_LAPACK

// A contiguous copy of a system whose rows lie in separate blocks, kept for the next call.
std::vector<double>& Aaneengesloten() {
    static std::vector<double> v;
    return v;
}

bool Aaneen(double* const* rows, int N, int B) {
    for (int i = 1; i < N; ++i)
        if (rows[i] != rows[0] + static_cast<size_t>(i) * B) return false;
    return true;
}

// The upper rows are LAPACK's lower band storage (column j holds K(j..j+B-1, j)), so the
// Cholesky factor K = R^T R is made in place; U(i, i + k) = R(i, i) R(i, i + k) then gives the
// root-free factors. The pivot of row i is R(i, i)^2: the first one not above the limit is
// reported, as the row-wise order reports it.
int FactorLapack(double** rows, int N, int B, int* equation) {
    const size_t Bs = static_cast<size_t>(B);
    const bool aaneen = Aaneen(rows, N, B);
    double* ab = rows[0];
    if (!aaneen) {
        std::vector<double>& v = Aaneengesloten();
        try {
            v.resize(static_cast<size_t>(N) * Bs);
        } catch (const std::bad_alloc&) {
            return FactorOwn(rows, N, B, equation);
        }
        ab = v.data();
        for (int i = 0; i < N; ++i) std::memcpy(ab + i * Bs, rows[i], sizeof(double) * Bs);
    }
    const int kd = B - 1;
    int info = 0;
    LapackDpbtrf()("L", &N, &kd, ab, &B, &info, 1);
    if (info < 0) return FactorInPlace(rows, N, B, equation);  // refused untouched: not expected
    const int tot = info > 0 ? info - 1 : N;  // rows before a failing minor are final
    int rc = REK_OK;
    for (int i = 0; i < tot; ++i) {
        double* r = ab + i * Bs;
        const double d = r[0];
        r[0] = d * d;
        if (!(r[0] > kRekBandSpil)) {
            *equation = i + 1;
            rc = REK_SINGULIER;
            break;
        }
        const int kmax = std::min(B, N - i);
        for (int k = 1; k < kmax; ++k) r[k] *= d;
    }
    if (rc == REK_OK && info > 0) {
        *equation = info;
        rc = REK_SINGULIER;
    }
    if (!aaneen && rc == REK_OK)
        for (int i = 0; i < N; ++i) std::memcpy(rows[i], ab + i * Bs, sizeof(double) * Bs);
    return rc;
}
#endif

}  // namespace

void Rek_BandSetOwnKernel(int aan) { gEigenKernel = aan != 0; }

int Rek_BandFactor(double** rows, int N, int B, int* equation) {
    *equation = 0;
    // The first pivot is tested as well: a system that is singular in its first equation is
    // reported like any other.
    if (N >= 1 && !(rows[0][0] > kRekBandSpil)) {
        *equation = 1;
        return REK_SINGULIER;
    }
    if (N <= 1) return REK_OK;
    switch (WegVoor(B)) {
#ifdef KR_LAPACK
        case Weg::Lapack: return FactorLapack(rows, N, B, equation);
#endif
        case Weg::InPlaats: return FactorInPlace(rows, N, B, equation);
        default: return FactorOwn(rows, N, B, equation);
    }
}

namespace {

// The sum of r[k] x[k] for k < n, in four partial sums.
inline double Dot(const double* __restrict r, const double* __restrict x, int n) {
    V2 s0 = {0.0, 0.0}, s1 = {0.0, 0.0};
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        s0 += Load(r + k) * Load(x + k);
        s1 += Load(r + k + 2) * Load(x + k + 2);
    }
    s0 += s1;
    double s = s0[0] + s0[1];
    for (; k < n; ++k) s += r[k] * x[k];
    return s;
}

}  // namespace

// Forward: each y(j), once final, is taken from the right-hand sides below it; backward: along
// the rows. Beside the own kernel's factors the sums keep the order of the definition.
void Rek_BandSolve(double* const* rows, double* f, int N, int B) {
    for (int j = 0; j < N; ++j) {
        f[j] = f[j] / rows[j][0];
        const int n = std::min(B - 1, N - 1 - j);
        if (n > 0) SubtractTerms(f + j + 1, rows[j] + 1, f[j], n);
    }
    if (WegVoor(B) == Weg::Definitie) {
        for (int j = N - 1; j >= 0; --j) {
            double s = 0.0;
            const int last = std::min(N - 1, j + B - 1);
            for (int l = j + 1; l <= last; ++l) s += rows[j][l - j] * f[l];
            f[j] -= s / rows[j][0];
        }
        return;
    }
    for (int j = N - 1; j >= 0; --j) {
        const int n = std::min(B - 1, N - 1 - j);
        if (n > 0) f[j] -= Dot(rows[j] + 1, f + j + 1, n) / rows[j][0];
    }
}

int Rek_MatMul(double* X, const double* A, const double* M, int m, int a, int b) {
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < b; ++c) {
            double s = 0.0;
            for (int j = 0; j < a; ++j) s += A[r * a + j] * M[j * b + c];
            X[r * b + c] = s;
        }
    return b;
}

void Rek_MatTranspose(double* P, const double* Q, int a, int m) {
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < a; ++c) P[r * a + c] = Q[c * a + r];
}

namespace {

// The last factorisation of a run with the system it was made from.
struct Bewaard {
    int N = 0, B = 0;
    bool geldig = false;
    size_t grootte = 0;                // doubles in each of the two arrays
    std::unique_ptr<double[]> voor, na;  // not initialised: always written before they are read
};

// The work system of the run's iterations: whole blocks of rows, as Rek_BandAlloc lays them out.
struct WerkSysteem {
    int N = 0, B = 0;
    std::unique_ptr<double[]> opslag;
    std::vector<double*> rijen;
    std::vector<void*> blokken;
};

WerkSysteem& WerkVanRun() {
    static WerkSysteem w;
    return w;
}

Bewaard& Laatste() {
    static Bewaard b;
    return b;
}

bool& BewaarFactoren() {
    static bool aan = true;
    return aan;
}

}  // namespace

int Rek_BandFactorKept(double** rows, int N, int B, int* equation) {
    Bewaard& c = Laatste();
    const size_t Bs = static_cast<size_t>(B);
    const size_t rij = sizeof(double) * Bs;
    if (c.geldig && c.N == N && c.B == B) {
        bool gelijk = true;
        for (int i = 0; i < N && gelijk; ++i) gelijk = std::memcmp(rows[i], c.voor.get() + i * Bs, rij) == 0;
        if (gelijk) {
            for (int i = 0; i < N; ++i) std::memcpy(rows[i], c.na.get() + i * Bs, rij);
            *equation = 0;
            return REK_OK;
        }
    }
    c.geldig = false;
    bool bewaar = N > 0 && B > 0 && BewaarFactoren();
    const size_t nodig = static_cast<size_t>(N) * Bs;
    if (bewaar && c.grootte != nodig) {
        c = Bewaard{};
        c.voor.reset(new (std::nothrow) double[nodig]);
        c.na.reset(new (std::nothrow) double[nodig]);
        if (c.voor && c.na)
            c.grootte = nodig;
        else
            c = Bewaard{};  // no room to keep it: factorised every time
        bewaar = c.grootte == nodig;
    }
    if (bewaar)
        for (int i = 0; i < N; ++i) std::memcpy(c.voor.get() + i * Bs, rows[i], rij);
    const int rc = Rek_BandFactor(rows, N, B, equation);
    if (rc == REK_OK && bewaar) {
        for (int i = 0; i < N; ++i) std::memcpy(c.na.get() + i * Bs, rows[i], rij);
        c.N = N;
        c.B = B;
        c.geldig = true;
    }
    return rc;
}

int Rek_BandWork(double*** rows, void*** blocks, int N, int B) {
    WerkSysteem& w = WerkVanRun();
    if (!(w.opslag && w.N == N && w.B == B)) {
        w = WerkSysteem{};
        if (N <= 0 || B <= 0) return REK_GEHEUGEN;
        const int R = RijenPerBlok(N, B);
        const int n = (N - 1) / R + 1;
        const size_t Bs = static_cast<size_t>(B);
        try {
            w.opslag.reset(new double[static_cast<size_t>(n) * R * Bs]);  // every user copies whole blocks in
            w.rijen.resize(static_cast<size_t>(N));
            w.blokken.resize(static_cast<size_t>(n));
        } catch (const std::bad_alloc&) {
            w = WerkSysteem{};
            return REK_GEHEUGEN;
        }
        for (int i = 0; i < N; ++i) w.rijen[static_cast<size_t>(i)] = w.opslag.get() + static_cast<size_t>(i) * Bs;
        for (int i = 0; i < n; ++i) w.blokken[static_cast<size_t>(i)] = w.opslag.get() + static_cast<size_t>(i) * R * Bs;
        w.N = N;
        w.B = B;
    }
    *rows = w.rijen.data();
    *blocks = w.blokken.data();
    return REK_OK;
}

void Rek_BandForgetKept() {
    Laatste() = Bewaard{};
    WerkVanRun() = WerkSysteem{};
    BewaarFactoren() = true;
#ifdef KR_LAPACK
    Aaneengesloten() = std::vector<double>{};
#endif
}

void Rek_BandKeepFactors(int aan) { BewaarFactoren() = aan != 0; }
