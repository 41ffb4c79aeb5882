#include "engine/equation_legend.h"

#include "engine/formula_runs.h"
#include "report/printf_format.h"

namespace zv {
namespace {

StyledRun Italic(std::string text) { return {std::move(text), VerticalPosition::Baseline, false, true}; }
StyledRun Subscript(std::string text) { return {std::move(text), VerticalPosition::Subscript}; }
StyledRun Plain(std::string text) { return {std::move(text)}; }
StyledRun Quoted(std::string text) { return {std::move(text), VerticalPosition::Baseline, false, false, true}; }

}  // namespace

StyledText EquationLegend(const std::vector<std::string>& compounds, int degree,
                          const std::vector<StyledText>& furtherParagraphs)
{
    StyledText legend;
    for (std::size_t i = 0; i < compounds.size(); ++i) {
        if (i > 0) legend.push_back(Quoted(", "));
        legend.push_back(Italic("a"));
        legend.push_back(Subscript(FormatD(long(i) + 1)));
        legend.push_back(Plain(kNoBreakEquals));
        const StyledText formula = FormulaRuns(compounds[i]);
        legend.insert(legend.end(), formula.begin(), formula.end());
    }
    legend.push_back(Quoted(compounds.empty() ? "stupeň polynomu " : "; stupeň polynomu "));
    legend.push_back(Italic("p"));
    legend.push_back(Plain(kNoBreakEquals + FormatD(degree)));
    for (const StyledText& paragraph : furtherParagraphs) {
        if (paragraph.empty()) continue;
        legend.push_back(Plain("\n"));
        legend.insert(legend.end(), paragraph.begin(), paragraph.end());
    }
    return legend;
}

StyledText WithLegend(StyledText equation, const StyledText& legend)
{
    if (!equation.empty() && equation.back().text != "\n") equation.push_back(Plain("\n"));
    equation.insert(equation.end(), legend.begin(), legend.end());
    equation.push_back(Plain("\n"));
    return equation;
}

}  // namespace zv
