/*
 * Builds the legend runs of the equation document and appends them after the equation.
 * EquationLegend composes the compound list, the degree and any further paragraphs, and WithLegend
 * joins the result to the equation's runs.
 */
#include "engine/equation_legend.h"

#include "engine/formula_runs.h"
#include "engine/legend_runs.h"
#include "report/printf_format.h"

namespace zv {

StyledText EquationLegend(const std::vector<std::string>& compounds, int degree,
                          const std::vector<StyledText>& furtherParagraphs)
{
    StyledText legend;
    for (std::size_t i = 0; i < compounds.size(); ++i) {
        if (i > 0) legend.push_back(WordsRun(", "));
        // Indices count from 1, so the first compound is a₁.
        AppendIndexedName(legend, "a", long(i) + 1);
        legend.push_back(PlainRun(kNoBreakEquals));
        const StyledText formula = FormulaRuns(compounds[i]);
        legend.insert(legend.end(), formula.begin(), formula.end());
    }
    // Without compounds, the legend starts directly with the degree and has no leading semicolon.
    legend.push_back(WordsRun(compounds.empty() ? "stupeň polynomu " : "; stupeň polynomu "));
    legend.push_back(ItalicRun("p"));
    legend.push_back(PlainRun(kNoBreakEquals + FormatD(degree)));
    for (const StyledText& paragraph : furtherParagraphs) {
        // Empty paragraphs are skipped, so they add no blank line.
        if (paragraph.empty()) continue;
        legend.push_back(PlainRun("\n"));
        legend.insert(legend.end(), paragraph.begin(), paragraph.end());
    }
    return legend;
}

StyledText WithLegend(StyledText equation, const StyledText& legend)
{
    // A break is added only when the equation does not already end with one, so no empty paragraph
    // stands between them. Together with the final break, this is the two extra runs that
    // LegendRunCount allows for.
    if (!equation.empty() && equation.back().text != "\n") equation.push_back(PlainRun("\n"));
    equation.insert(equation.end(), legend.begin(), legend.end());
    equation.push_back(PlainRun("\n"));
    return equation;
}

}  // namespace zv
