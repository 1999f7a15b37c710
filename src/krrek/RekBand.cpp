// Band equation system of the frame kernel and its solution.
#include "RekBand.h"

#include <algorithm>
#include <cstring>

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

int Rek_BandFactor(double** rows, int N, int B, int* equation) {
    *equation = 0;
    // The first pivot is tested as well: a system that is singular in its first equation is
    // reported like any other.
    if (N >= 1 && !(rows[0][0] > kRekBandSpil)) {
        *equation = 1;
        return REK_SINGULIER;
    }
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

void Rek_BandSolve(double* const* rows, double* f, int N, int B) {
    for (int i = 0; i < N; ++i) {
        double s = f[i];
        for (int j = std::max(0, i - B + 1); j <= i - 1; ++j) s -= rows[j][i - j] * f[j];
        f[i] = s / rows[i][0];
    }
    for (int j = N - 1; j >= 0; --j) {
        double s = 0.0;
        const int last = std::min(N - 1, j + B - 1);
        for (int l = j + 1; l <= last; ++l) s += rows[j][l - j] * f[l];
        f[j] -= s / rows[j][0];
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
