// The results view producing its visible window, 60 lines of 200 columns,
// at the start, the middle and the end of "Matice L12" of four compounds at
// degree 27: 31,465 rows of about 189,000 characters each. The view fetches
// only what it shows, so the window costs the same wherever it is.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <memory>
#include <string>

#include "app/results_view.h"
#include "largest_run.h"

namespace {

struct L12Document {
    std::shared_ptr<const zv::ResultsDocument> doc;
    std::int64_t firstRow = 0;  // the line of the block's first row
    std::int64_t rows = 0;
    std::int64_t rowLength = 0;
};

const L12Document& FourCompoundsAtDegree27()
{
    static const L12Document document = [] {
        L12Document result;
        result.doc = zv::bench::LargestRun().results;
        // The title line, found by the first characters of the lines before it.
        const std::int64_t count = result.doc->LineCount();
        std::int64_t title = -1;
        for (std::int64_t from = 0; from < count && title < 0; from += 1000) {
            std::int64_t line = from;
            result.doc->LineSlices(from, 1000, 0, 12, [&](std::string_view slice, std::int64_t) {
                if (title < 0 && slice == "Matice L12:") title = line;
                ++line;
            });
        }
        if (title < 0) std::abort();
        result.firstRow = title + 1;
        result.rows = 31465;
        result.doc->LineSlices(result.firstRow, 1, 0, 0, [&](std::string_view, std::int64_t length) {
            result.rowLength = length;
        });
        return result;
    }();
    return document;
}

// A view of exactly 60 lines by 200 columns.
void SizeView(zv::gui::ResultsView& view)
{
    const QFontMetrics metrics(view.font());
    for (int attempt = 0; attempt < 4; ++attempt) {
        const QSize frame = view.size() - view.viewport()->size();
        view.resize(frame.width() + 3 + 200 * metrics.horizontalAdvance(QLatin1Char('M')),
                    frame.height() + 60 * metrics.lineSpacing());
        QApplication::processEvents();
    }
    if (view.visibleLineCount() != 60 || view.visibleColumnCount() != 200) std::abort();
}

enum class Where { Start, Middle, End };

void BM_ResultsViewWindow(benchmark::State& state, Where where)
{
    const L12Document& l12 = FourCompoundsAtDegree27();
    zv::gui::ResultsView view;
    view.show();
    view.setDocument(l12.doc);
    SizeView(view);
    std::int64_t top = l12.firstRow;
    int left = 0;
    if (where == Where::Middle) {
        top = l12.firstRow + l12.rows / 2 - 30;
        left = int(l12.rowLength / 2);
    } else if (where == Where::End) {
        top = l12.firstRow + l12.rows - 60;
        left = int(l12.rowLength - 200);
    }
    view.scrollToLine(top);
    view.visibleText();
    QApplication::processEvents();  // the horizontal extent follows the rows seen
    view.horizontalScrollBar()->setValue(left);
    if (view.topLine() != top || view.firstColumn() != left) std::abort();

    for (auto _ : state) {
        view.setDocument(l12.doc);  // the same document: the position stays, the window is fetched anew
        benchmark::DoNotOptimize(view.visibleText());
    }
}
BENCHMARK_CAPTURE(BM_ResultsViewWindow, start, Where::Start)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ResultsViewWindow, middle, Where::Middle)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ResultsViewWindow, end, Where::End)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
