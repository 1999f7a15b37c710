// Symmetric band equation system K u = f: the upper half stored row by row (element k of row i
// is K(i, i + k), k = 0 the diagonal), rows of B doubles in zero-filled blocks of at most 16 KB.
#pragma once

// 0, or 3 when the storage cannot be made (the tables are then empty).
int Rek_BandAlloc(double*** rows, void*** blocks, int* nBlocks, int N, int B);
void Rek_BandFree(double*** rows, void*** blocks, int nBlocks);
void Rek_BandClear(double** rows, int N, int B);
// Copies a system made with the same N and B, block by block.
void Rek_BandCopy(void** target, void* const* source, int N, int B);
// Root-free factorisation K = U^T D^-1 U in place, without pivoting. Returns 0, or 2 with the
// number (from 1) of the first equation whose pivot is not above 1e-8. Narrow bands are
// factorised by the kernel itself, wide ones by the build's LAPACK (banded Cholesky) where it
// has one; the results agree with the defined order to rounding.
int Rek_BandFactor(double** rows, int N, int B, int* equation);
// With 1, the factorisation and the substitution take the own kernel in the order of their
// definition even where LAPACK is there (tests and benchmarks compare the two); 0 by default.
void Rek_BandSetOwnKernel(int aan);
// The same, except that a system equal to the one of the last successful factorisation (bit for
// bit) gets the kept factors at once: the cases of a run that share their stiffness are factorised
// once. Rek_BandForgetKept frees what is kept (end of a run, tests).
int Rek_BandFactorKept(double** rows, int N, int B, int* equation);
void Rek_BandForgetKept();
// With 0, Rek_BandFactorKept keeps nothing until Rek_BandForgetKept: a run of one linear case
// factorises once and has no use for a copy.
void Rek_BandKeepFactors(int aan);
// Rows and blocks (laid out as Rek_BandAlloc lays them out) of a work system of N rows of B, kept
// with the factors: the same storage for every call of that size until Rek_BandForgetKept. Its
// contents are as the last user left them, and undefined at first: a user copies whole blocks
// in before it reads. 0, or 3 when it cannot be made.
int Rek_BandWork(double*** rows, void*** blocks, int N, int B);
// Overwrites f with the solution; needs a successful factorisation.
void Rek_BandSolve(double* const* rows, double* f, int N, int B);

// X (m x b) = A (m x a) times M (a x b), dense and row by row; returns b.
int Rek_MatMul(double* X, const double* A, const double* M, int m, int a, int b);
// The first m rows of P get P(r, c) = Q(c, r); rows of a elements in both.
void Rek_MatTranspose(double* P, const double* Q, int a, int m);
