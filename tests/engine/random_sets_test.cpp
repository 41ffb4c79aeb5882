// Random compound sets as a new user types them (2 to 20 formulas of common
// elements with counts up to 12, in both notations, some typed twice, degree
// 1 to 3): every run ends with an equation or a message about a formula or
// the degree, never with a numerical failure; the offered matrix balances
// exactly, has a reaction per column and is accepted when typed back; every
// term of the equation pairs monomials whose quotient is a product of powers
// of the K, with the exponents the coefficient lines give.
#include <gtest/gtest.h>

#include <random>

#include "engine/computation_driver.h"
#include "engine/exact_checks.h"
#include "exact/rational_matrix.h"
#include "numeric/numeric_error.h"
#include "printed_results.h"
#include "scripted_host.h"

namespace zv {
namespace {

using testing::After;
using testing::ParseCoefficient;
using testing::ParseRows;

const char* const kElements[] = {"H", "C", "N", "O", "Na", "K", "Ca", "Cl", "S", "P", "Fe", "Cu", "Mg", "Al"};
const char* const kCharges[] = {"+", "-", "^2+", "^3+", "^-", "^2-", "+3", "-2", "--", "++"};

class FormulaMaker {
public:
    explicit FormulaMaker(unsigned seed) : rng_(seed) {}

    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    std::string Classic()
    {
        std::string formula;
        for (int part = Between(1, 4); part > 0; --part) formula += Element() + Count();
        return formula;
    }

    // Groups in round or square brackets, two deep at most, and a charge.
    std::string Extended()
    {
        std::string formula;
        for (int part = Between(1, 3); part > 0; --part) formula += ExtendedPart(0);
        if (Chance(0.4)) formula += kCharges[Between(0, 9)];
        return formula;
    }

private:
    std::string Element() { return kElements[Between(0, 13)]; }
    std::string Count() { return Chance(0.3) ? "" : std::to_string(Between(1, 12)); }
    std::string ExtendedPart(int depth)
    {
        if (depth == 2 || !Chance(0.35)) return Element() + Count();
        std::string inner;
        for (int part = Between(1, 3); part > 0; --part) inner += ExtendedPart(depth + 1);
        return Chance(0.5) ? "(" + inner + ")" + Count() : "[" + inner + "]" + Count();
    }

    std::mt19937 rng_;
};

// Types the offered matrix back unchanged ("Pokračovat") when asked to.
class TypingBackHost : public testing::ScriptedHost {
public:
    using ScriptedHost::ScriptedHost;
    bool ShowCustomMatrixDialog(const CustomMatrixRequest& request) override
    {
        matrixDialogs.push_back(request);
        if (!typeBack) return false;
        std::string text;
        for (const std::string& line : request.autoMatrixLines) text += line + "\n";
        const bool accepted = request.validate(text);
        EXPECT_TRUE(accepted) << "the offered matrix is refused when typed back:\n" << text;
        return accepted;
    }
    bool typeBack = false;
};

bool IsFormulaOrDegreeMessage(const std::string& message)
{
    return message.rfind("Sloučenina č. ", 0) == 0 ||
           message == "Nelze najít dovazavmetrickou matici, výpočet nemůže proběhnout" ||
           message == "Příliš mnoho rovnic a vysoký stupeň polynomu";
}

// The printed lines without the degree-difference rows, which can be long.
std::vector<std::string> ShortLines(const ResultsDocument& doc)
{
    std::vector<std::string> lines;
    doc.LineSlices(0, doc.LineCount(), 0, 4000,
                   [&](std::string_view slice, std::int64_t) { lines.emplace_back(slice); });
    return lines;
}

// The offered text read as exact numbers, compounds × reactions.
exact::RationalMatrix OfferedMatrix(const std::vector<std::string>& lines, int n)
{
    exact::RationalMatrix S(n, int(lines.size()));
    for (std::size_t j = 0; j < lines.size(); ++j) {
        std::istringstream in(lines[j]);
        std::string token;
        for (int c = 0; c < n && in >> token; ++c) EXPECT_TRUE(S.SetDecimal(c, int(j), token)) << token;
    }
    return S;
}

void CheckEquation(const std::vector<std::string>& lines, const exact::IntegerMatrix& composition,
                   const exact::RationalMatrix& S)
{
    const int n = S.Rows();
    const int q = S.Cols();
    std::vector<int> keys(static_cast<std::size_t>(q));
    for (int i = 0; i < q; ++i) keys[std::size_t(i)] = i;  // the run brought them to the front
    const std::optional<exact::RationalMatrix> inverse = S.SelectRows(keys).Inverse();
    ASSERT_TRUE(inverse);

    const auto VT = ParseRows(lines, After(lines, "Matice VT:"));
    const auto VX = ParseRows(lines, After(lines, "Matice VX:"));
    ASSERT_EQ(VT.size(), VX.size());
    const std::size_t firstL = After(lines, "Koeficienty K:");
    ASSERT_LE(firstL + std::size_t(q), lines.size());
    std::vector<std::vector<double>> L;
    for (int i = 0; i < q; ++i) L.push_back(ParseCoefficient(lines[firstL + std::size_t(i)], q));

    for (std::size_t t = 0; t < VT.size(); ++t) {
        ASSERT_EQ(VT[t].size(), std::size_t(n));
        // a^t / a^x is a product of powers of the K only when t − x is a
        // combination of reactions, that is when it keeps every element.
        exact::IntegerMatrix d(n, 1);
        for (int c = 0; c < n; ++c) d.Set(c, 0, static_cast<long long>(VT[t][std::size_t(c)] - VX[t][std::size_t(c)]));
        ASSERT_TRUE(composition.Times(d).IsZero()) << "term " << t + 1 << " does not balance";
        // Then t − x = S·λ with λ = B⁻¹·(t − x) over the key compounds, and
        // the term's coefficient Π L_i^(t−x)_i must be Π K_j^λ_j.
        exact::RationalMatrix dKey(q, 1);
        for (int i = 0; i < q; ++i)
            dKey.Set(i, 0, static_cast<long long>(VT[t][std::size_t(i)] - VX[t][std::size_t(i)]));
        const exact::RationalMatrix lambda = inverse->Times(dKey);
        for (int j = 0; j < q; ++j) {
            double printed = 0.0;
            double scale = 0.0;
            for (int i = 0; i < q; ++i) {
                const double term = L[std::size_t(i)][std::size_t(j)] * dKey.NearestDouble(i, 0);
                printed += term;
                scale += std::fabs(term);
            }
            // The coefficient lines carry six significant digits.
            EXPECT_NEAR(printed, lambda.NearestDouble(j, 0), 1e-5 * scale + 1e-300)
                << "term " << t + 1 << ", exponent of K" << j + 1;
        }
    }
}

TEST(RandomSets, EveryRunComputesOrStopsAtAMessageAndItsEquationHolds)
{
    FormulaMaker make(16);
    int finished = 0;
    for (int round = 0; round < 300; ++round) {
        const bool extended = make.Chance(0.5);
        const int size = make.Between(2, 20);
        std::vector<std::string> fields;
        for (int k = 0; k < size; ++k) fields.push_back(extended ? make.Extended() : make.Classic());
        if (size >= 4 && make.Chance(0.25)) {
            std::copy(fields.begin(), fields.begin() + size / 2, fields.begin() + size / 2);  // every one twice
        } else {
            for (int repeat = make.Between(0, 2); repeat > 0; --repeat)
                fields[std::size_t(make.Between(0, size - 1))] = fields[std::size_t(make.Between(0, size - 1))];
        }
        std::string shown = extended ? "-E" : "";
        for (const std::string& f : fields) shown += " '" + f + "'";
        SCOPED_TRACE(shown);

        TypingBackHost host(fields);
        host.typeBack = make.Chance(0.5);
        Session session;
        session.notation = extended ? FormulaNotation::Extended : FormulaNotation::Classic;
        session.polynomialDegree = make.Between(1, 3);
        bool done = false;
        try {
            done = RunComputation(host, session);
        } catch (const NumericError& error) {
            ADD_FAILURE() << "numerical failure: " << error.what();
            continue;
        }
        if (!done) {
            ASSERT_EQ(host.errors.size(), 1u);
            EXPECT_TRUE(IsFormulaOrDegreeMessage(host.errors[0])) << host.errors[0];
            continue;
        }
        ++finished;
        const int n = session.matrixCompoundCount;
        const exact::IntegerMatrix composition = ExactCompositionMatrix(session.compounds);
        const exact::RationalMatrix S = OfferedMatrix(host.matrixDialogs.back().autoMatrixLines, n);
        EXPECT_TRUE(exact::RationalMatrix(composition).Times(S).IsZero()) << "the offered matrix does not balance";
        EXPECT_EQ(S.Rank(), session.matrixReactionCount);
        CheckEquation(ShortLines(*host.results), composition, S);
    }
    EXPECT_GT(finished, 150);
}

}  // namespace
}  // namespace zv
