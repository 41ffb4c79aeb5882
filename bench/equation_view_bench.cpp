// The equation view on the largest equation (over half a million runs):
// showing it once the run has published it (the lines broken at the view's
// width and the first screen painted), painting its visible part at the
// start, the middle and the end, and breaking all of it into lines again, as
// a change of the view's width does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include "app/equation_view.h"
#include "largest_run.h"
#include "rich_text/equation_layout.h"
#include "rich_text/styled_glyphs.h"

namespace {

const zv::StyledText& LargestEquation() { return *zv::bench::LargestRun().equation; }

// A shown view of 800 × 600 pixels of text.
void SizeView(zv::gui::EquationView& view)
{
    view.show();
    for (int attempt = 0; attempt < 4; ++attempt) {
        view.resize(view.size() - view.viewport()->size() + QSize(800, 600));
        QApplication::processEvents();
    }
    if (view.viewport()->size() != QSize(800, 600)) std::abort();
}

void Paint(zv::gui::EquationView& view)
{
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    view.viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void BM_EquationViewShow(benchmark::State& state)
{
    zv::gui::EquationView view;
    SizeView(view);
    for (auto _ : state) {
        state.PauseTiming();
        zv::StyledText runs = LargestEquation();  // the run hands its own copy over
        view.setRuns({});
        state.ResumeTiming();
        view.setRuns(std::move(runs));
        Paint(view);
    }
}
BENCHMARK(BM_EquationViewShow)->Unit(benchmark::kMillisecond);

enum class Where { Start, Middle, End };

void BM_EquationViewVisiblePart(benchmark::State& state, Where where)
{
    zv::gui::EquationView view;
    SizeView(view);
    view.setRuns(LargestEquation());
    QScrollBar* vertical = view.verticalScrollBar();
    vertical->setValue(where == Where::Start    ? 0
                       : where == Where::Middle ? vertical->maximum() / 2
                                                : vertical->maximum());
    for (auto _ : state) Paint(view);
}
BENCHMARK_CAPTURE(BM_EquationViewVisiblePart, start, Where::Start)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EquationViewVisiblePart, middle, Where::Middle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EquationViewVisiblePart, end, Where::End)->Unit(benchmark::kMillisecond);

void BM_EquationLineBreaking(benchmark::State& state)
{
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    zv::gui::StyledGlyphs glyphs(zv::gui::EquationView::equationFont(), &device);
    zv::gui::EquationLayout layout(LargestEquation(), glyphs);
    for (auto _ : state) {
        layout.breakLines(800);
        benchmark::DoNotOptimize(layout.lines().data());
    }
}
BENCHMARK(BM_EquationLineBreaking)->Unit(benchmark::kMillisecond);

}  // namespace
