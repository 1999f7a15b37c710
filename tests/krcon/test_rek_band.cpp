// Band equation system: storage, factorisation with its pivot rule, substitution.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "PtrArray.h"
#include "RekBand.h"
#include "RekCodes.h"
#include "krtest.h"

namespace {

using Dense = std::vector<std::vector<double>>;

// Random symmetric positive-definite matrix with half band width B (diagonal included).
Dense RandomSpd(int N, int B, std::mt19937& rng) {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Dense K(N, std::vector<double>(N, 0.0));
    // B counts the diagonal, so B = 3 couples equation i with i + 1 and i + 2 only, and B = 1
    // leaves a purely diagonal matrix.
    for (int i = 0; i < N; ++i)
        for (int j = i + 1; j < std::min(N, i + B); ++j) K[i][j] = K[j][i] = u(rng);
    // K[i][i] is still zero while row i is summed, so s holds the off-diagonal magnitudes only. A
    // diagonal at least 0.5 above that sum makes the symmetric matrix positive definite, so no
    // pivot comes near the singular limit.
    for (int i = 0; i < N; ++i) {
        double s = 0;
        for (int j = 0; j < N; ++j) s += std::fabs(K[i][j]);
        K[i][i] = s + 0.5 + std::fabs(u(rng));  // diagonally dominant
    }
    return K;
}

// Reference solution that shares nothing with the band code: Gaussian elimination with row
// exchanges on the full matrix. Both arguments are taken by value because they are overwritten,
// and the caller still needs its own. K must be regular, since the pivots are divided by without a
// test.
std::vector<double> DenseSolve(Dense K, std::vector<double> f) {
    const int N = static_cast<int>(f.size());
    for (int c = 0; c < N; ++c) {
        int p = c;
        for (int r = c + 1; r < N; ++r)
            if (std::fabs(K[r][c]) > std::fabs(K[p][c])) p = r;
        std::swap(K[p], K[c]);
        std::swap(f[p], f[c]);
        for (int r = c + 1; r < N; ++r) {
            const double m = K[r][c] / K[c][c];
            for (int j = c; j < N; ++j) K[r][j] -= m * K[c][j];
            f[r] -= m * f[c];
        }
    }
    // Runs from the last equation up: the entries of f after r already hold the solution, those
    // before it still the reduced right-hand side.
    for (int r = N - 1; r >= 0; --r) {
        for (int j = r + 1; j < N; ++j) f[r] -= K[r][j] * f[j];
        f[r] /= K[r][r];
    }
    return f;
}

// Holds one band matrix at a time. A test that calls Make again must free the previous tables
// first; Rek_BandFree sets the row table to null, which is how TearDown knows whether something is
// left to free.
class RekBandTest : public krtest::Test {
protected:
    void Make(int N, int B) {
        n = N;
        b = B;
        ASSERT_EQ(Rek_BandAlloc(&rows, &blocks, &nBlocks, N, B), 0);
    }
    // Row i stores the upper triangle from the diagonal on: rows[i][k] is K(i, i + k). With n = 3
    // and b = 2, rows[0] holds K(0,0) and K(0,1), while rows[2][1] lies outside the matrix. Such
    // tail cells are not written here, so they depend on the clearing.
    void Fill(const Dense& K) {
        Rek_BandClear(rows, n, b);
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < b && i + k < n; ++k) rows[i][k] = K[i][i + k];
    }
    void TearDown() override {
        if (rows) Rek_BandFree(&rows, &blocks, nBlocks);
        // Counted after the free, so any block still alive is a real leak.
        EXPECT_EQ(krlib::LiveBlockCount(), 0u) << krlib::LeakReport();
        krtest::Test::TearDown();
    }
    double** rows = nullptr;
    void** blocks = nullptr;
    int nBlocks = 0;
    int n = 0, b = 0;
};

TEST_F(RekBandTest, EqualsADenseSolveOnRandomSpdSystems) {
    std::mt19937 rng(20240611);
    // Includes a single equation, and bands as wide as the matrix (2/2 and 45/45), where nothing
    // falls outside the band.
    const struct {
        int N, B;
    } sizes[] = {{1, 1}, {2, 2}, {6, 3}, {17, 6}, {60, 9}, {300, 12}, {45, 45}};
    for (const auto& s : sizes) {
        Make(s.N, s.B);
        const Dense K = RandomSpd(s.N, s.B, rng);
        std::vector<double> f(s.N);
        for (double& v : f) v = std::uniform_real_distribution<double>(-10, 10)(rng);
        Fill(K);
        // Starts at -1 so that the 0 checked below must have been written by the call.
        int eq = -1;
        ASSERT_EQ(Rek_BandFactor(rows, s.N, s.B, &eq), 0) << s.N;
        EXPECT_EQ(eq, 0);
        // The substitution overwrites its right-hand side with the solution; f itself is kept for
        // the dense reference.
        std::vector<double> x = f;
        Rek_BandSolve(rows, x.data(), s.N, s.B);
        const std::vector<double> ref = DenseSolve(K, f);
        for (int i = 0; i < s.N; ++i) EXPECT_NEAR(x[i], ref[i], 1e-10 * (1 + std::fabs(ref[i]))) << s.N << ":" << i;
        // Tails beyond the last equation stay zero.
        for (int i = std::max(0, s.N - s.B + 1); i < s.N; ++i)
            for (int k = s.N - i; k < s.B; ++k) EXPECT_EQ(rows[i][k], 0.0);
        Rek_BandFree(&rows, &blocks, nBlocks);
    }
}

// The factorisation and the substitution as they are defined, element by element: the own
// kernel's row-wise order must give the same numbers to the last bit, the default one (LAPACK's
// blocked order where the build has it) the same within 1e-12 relative.
void DefinedFactor(Dense& U, int N, int B) {
    // Row 0 needs no reduction, so U starts as K and is changed in place from row 1 on. The rows
    // are not divided by their pivots: K = U^T D^-1 U, with D the diagonal of U.
    for (int i = 1; i < N; ++i)
        for (int k = 0; k < std::min(B, N - i); ++k) {
            double s = 0.0;
            // The lower bound keeps U[l][i + k] inside the band: for B = 3, i = 4, k = 1 the sum
            // starts at l = 3, as column 5 is out of reach of row 2. The sum is gathered first and
            // subtracted once; another order could change the last bits.
            for (int l = std::max(0, i + k - B + 1); l <= i - 1; ++l) s += U[l][i + k] * U[l][i] / U[l][l];
            U[i][i + k] -= s;
        }
}
// Forward, then backward substitution in f. With U = [[4, 2], [0, 2]] and f = (8, 6), the first
// loop gives 2 and (6 - 2 x 2) / 2 = 1, the second x1 = 1 and x0 = 2 - 2 x 1 / 4 = 1.5.
void DefinedSolve(const Dense& U, std::vector<double>& f, int N, int B) {
    for (int i = 0; i < N; ++i) {
        double s = f[i];
        for (int j = std::max(0, i - B + 1); j <= i - 1; ++j) s -= U[j][i] * f[j];
        f[i] = s / U[i][i];
    }
    for (int j = N - 1; j >= 0; --j) {
        double s = 0.0;
        for (int l = j + 1; l <= std::min(N - 1, j + B - 1); ++l) s += U[j][l] * f[l];
        f[j] -= s / U[j][j];
    }
}

TEST_F(RekBandTest, FactorsAndSolutionEqualTheDefinition) {
    std::mt19937 rng(77);
    const struct {
        int N, B;
    } sizes[] = {{2, 2}, {7, 3}, {60, 9}, {45, 45}, {130, 17}, {400, 70}};
    for (int eigen : {1, 0}) {
        Rek_BandSetOwnKernel(eigen);
        for (const auto& s : sizes) {
            SCOPED_TRACE(std::to_string(s.N) + "/" + std::to_string(s.B) + (eigen ? " own" : " default"));
            Make(s.N, s.B);
            Dense K = RandomSpd(s.N, s.B, rng);
            std::vector<double> f(s.N);
            for (double& v : f) v = std::uniform_real_distribution<double>(-10, 10)(rng);
            Fill(K);
            int eq = -1;
            ASSERT_EQ(Rek_BandFactor(rows, s.N, s.B, &eq), 0);
            // Overwrites the upper triangle of K with the factors, so it must come after Fill.
            // From here on K[i][i] is the pivot, which also scales the tolerance below.
            DefinedFactor(K, s.N, s.B);
            const double tol = eigen ? 0.0 : 1e-12;
            for (int i = 0; i < s.N; ++i)
                for (int k = 0; k < s.B && i + k < s.N; ++k)
                    ASSERT_LE(std::fabs(rows[i][k] - K[i][i + k]), tol * std::fabs(K[i][i])) << i << "," << k;
            std::vector<double> x = f;
            Rek_BandSolve(rows, x.data(), s.N, s.B);
            DefinedSolve(K, f, s.N, s.B);
            for (int i = 0; i < s.N; ++i) EXPECT_LE(std::fabs(x[i] - f[i]), tol * std::fabs(f[i])) << i;
            Rek_BandFree(&rows, &blocks, nBlocks);
        }
    }
    Rek_BandSetOwnKernel(0);
}

TEST_F(RekBandTest, KeptFactorsServeAnEqualSystemOnly) {
    // K = [[4, 2], [2, 3]]: U(1,1) = 3 - 2 x 2 / 4 = 2; with K(1,1) = 5 it is 5 - 1 = 4.
    Make(2, 2);
    int eq = -1;
    Fill({{4, 2}, {2, 3}});
    ASSERT_EQ(Rek_BandFactorKept(rows, 2, 2, &eq), 0);
    EXPECT_DOUBLE_EQ(rows[1][0], 2.0);
    Fill({{4, 2}, {2, 3}});
    // Reset so that the kept path, too, has to report 0 itself.
    eq = -1;
    ASSERT_EQ(Rek_BandFactorKept(rows, 2, 2, &eq), 0);  // served from what was kept
    EXPECT_EQ(eq, 0);
    EXPECT_DOUBLE_EQ(rows[0][0], 4.0);
    EXPECT_DOUBLE_EQ(rows[0][1], 2.0);
    EXPECT_DOUBLE_EQ(rows[1][0], 2.0);
    // Only the last diagonal term differs; factors wrongly reused would leave 2 here instead of 4.
    Fill({{4, 2}, {2, 5}});
    ASSERT_EQ(Rek_BandFactorKept(rows, 2, 2, &eq), 0);
    EXPECT_DOUBLE_EQ(rows[1][0], 4.0);
    // a singular system is reported, and not kept: the next equal system is reported again
    for (int i = 0; i < 2; ++i) {
        Fill({{4, 2}, {2, 1}});  // 1 - 1 = 0
        EXPECT_EQ(Rek_BandFactorKept(rows, 2, 2, &eq), REK_SINGULIER);
        EXPECT_EQ(eq, 2);
    }
    // What was kept lives outside the band tables, so freeing or refilling those does not drop it.
    Rek_BandForgetKept();
    Fill({{4, 2}, {2, 3}});
    ASSERT_EQ(Rek_BandFactorKept(rows, 2, 2, &eq), 0);
    EXPECT_DOUBLE_EQ(rows[1][0], 2.0);
    Rek_BandForgetKept();
}

// The pivot rule in every order: the defined one (band 2), in place (band 20) and LAPACK's
// (band 60, where the build has it); the pivot of equation 30 of a diagonal system of 80.
TEST_F(RekBandTest, PivotRule) {
    // The limit itself is refused: 1e-8 fails and 1.01e-8 passes. The sign counts as well, since
    // -5 is refused despite its size.
    const struct {
        double pivot;
        int code, equation;
    } cases[] = {
        {1e-8, REK_SINGULIER, 30},
        {1.01e-8, 0, 0},
        {-5.0, REK_SINGULIER, 30},
        {0.0, REK_SINGULIER, 30},
    };
    for (int B : {2, 20, 60}) {
        const int N = 80;
        for (const auto& c : cases) {
            SCOPED_TRACE("band " + std::to_string(B) + " pivot " + std::to_string(c.pivot));
            Make(N, B);
            Dense K(N, std::vector<double>(N, 0.0));
            for (int i = 0; i < N; ++i) K[i][i] = 1.0;
            // Equations are numbered from 1, so index 29 is equation 30. Without off-diagonal
            // terms no elimination changes this pivot before it is tested.
            K[29][29] = c.pivot;
            Fill(K);
            int eq = -1;
            EXPECT_EQ(Rek_BandFactor(rows, N, B, &eq), c.code);
            EXPECT_EQ(eq, c.equation);
            Rek_BandFree(&rows, &blocks, nBlocks);
        }
    }
}

TEST_F(RekBandTest, FirstPivotIsTestedToo) {
    // No row precedes equation 1, so its pivot has to be tested without any reduction step.
    Make(3, 2);
    Fill({{0, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    int eq = -1;
    EXPECT_EQ(Rek_BandFactor(rows, 3, 2, &eq), REK_SINGULIER);
    EXPECT_EQ(eq, 1);
    Rek_BandFree(&rows, &blocks, nBlocks);

    Make(1, 1);
    rows[0][0] = 1e-9;
    EXPECT_EQ(Rek_BandFactor(rows, 1, 1, &eq), REK_SINGULIER);
    EXPECT_EQ(eq, 1);
    rows[0][0] = 4.0;
    EXPECT_EQ(Rek_BandFactor(rows, 1, 1, &eq), 0);
    double f = 10.0;
    Rek_BandSolve(rows, &f, 1, 1);
    EXPECT_EQ(f, 2.5);
}

TEST_F(RekBandTest, ZeroStiffnessDirectionNamesItsEquation) {
    // Two nodes joined by a pin-ended bar: the rotation of the second node (equation 6) has no
    // stiffness once the first node is fixed.
    const double k = 100.0;
    Make(6, 6);
    Dense K(6, std::vector<double>(6, 0.0));
    for (int i = 0; i < 3; ++i) K[i][i] = 1.0;  // first node fixed
    // The first pivot becomes 101 and the fourth 100 - 100 x 100 / 101 = 0.99, which passes. Only
    // K(5,5) stays zero, hence equation 6.
    K[0][0] += k; K[0][3] = K[3][0] = -k; K[3][3] = k;
    K[4][4] = 1.0;
    Fill(K);
    int eq = -1;
    EXPECT_EQ(Rek_BandFactor(rows, 6, 6, &eq), REK_SINGULIER);
    EXPECT_EQ(eq, 6);
}

TEST_F(RekBandTest, WideBandsTakeOneRowPerBlockAndCopyWhole) {
    std::mt19937 rng(7);
    const int N = 5, B = 2100;  // 8 x 2100 bytes exceed a block of 16384
    Make(N, B);
    EXPECT_EQ(nBlocks, N);
    Dense K = RandomSpd(N, N, rng);
    Fill(K);
    double** copy = nullptr;
    void** copyBlocks = nullptr;
    int nCopy = 0;
    ASSERT_EQ(Rek_BandAlloc(&copy, &copyBlocks, &nCopy, N, B), 0);
    // Copies through the block tables, so both must be allocated with the same N and B. The
    // comparison runs over all B cells of a row, zero tails included.
    Rek_BandCopy(copyBlocks, blocks, N, B);
    for (int i = 0; i < N; ++i)
        for (int k = 0; k < B; ++k) ASSERT_EQ(copy[i][k], rows[i][k]);
    Rek_BandFree(&copy, &copyBlocks, nCopy);
    EXPECT_EQ(copy, nullptr);

    // A narrow band packs many rows per block: 16384 / (8 x 4) = 512 rows.
    Rek_BandFree(&rows, &blocks, nBlocks);
    Make(1200, 4);
    // Two blocks hold 1024 rows; the remaining 176 need a third.
    EXPECT_EQ(nBlocks, 3);
}

TEST_F(RekBandTest, OutOfMemoryGivesCode3AndEmptyTables) {
    // Since rows stays null, TearDown frees nothing, and its count of live blocks shows whether a
    // failed call left memory behind.
    krlib::FailNextAllocations(1);
    EXPECT_EQ(Rek_BandAlloc(&rows, &blocks, &nBlocks, 30, 6), REK_GEHEUGEN);
    EXPECT_EQ(rows, nullptr);
    EXPECT_EQ(blocks, nullptr);
    // The chunked tables refuse a missing out location with the out-of-memory stop.
    int n = 0;
    PtrArray_Maak(nullptr, 4, &blocks, &n, 8, 16384);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(IsProcAborted());
}

TEST(RekDense, ProductAndTranspose) {
    // Matrices are stored row by row. X[0] is row (1, 2, 3) of A times column (1, 0, 2) of M, or 1
    // + 0 + 6 = 7.
    const double A[6] = {1, 2, 3, 4, 5, 6};     // 2 x 3
    const double M[6] = {1, 0, 0, 1, 2, -1};    // 3 x 2
    double X[4];
    EXPECT_EQ(Rek_MatMul(X, A, M, 2, 3, 2), 2);
    EXPECT_EQ(X[0], 1 + 0 + 6);
    EXPECT_EQ(X[1], 0 + 2 - 3);
    EXPECT_EQ(X[2], 4 + 0 + 12);
    EXPECT_EQ(X[3], 0 + 5 - 6);
    const double Q[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    double P[9];
    Rek_MatTranspose(P, Q, 3, 3);
    const double T[9] = {1, 4, 7, 2, 5, 8, 3, 6, 9};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(P[i], T[i]);
}

}  // namespace
