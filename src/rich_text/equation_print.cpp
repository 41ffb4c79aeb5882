/*
 * Prints the runs page by page. The runs are laid out once at the width inside the margins, the
 * lines are split into pages by their tops, and each printed page draws its lines shifted so that
 * its first line sits at the top margin. The page number goes below the text.
 */
#include "rich_text/equation_print.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <vector>

#include "report/printf_format.h"
#include "rich_text/equation_layout.h"
#include "rich_text/text_document.h"

namespace zv::gui {

bool PrintEquation(const StyledText& runs, QPagedPaintDevice& device, const PageProgress& progress)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    StyledGlyphs glyphs(EquationFont(), &device);
    EquationLayout layout(runs, glyphs);
    // 2 cm in inches, times the device's vertical dots per inch.
    const qreal margin = 2 / 2.54 * device.logicalDpiY();
    const QRectF text(margin, margin, device.width() - 2 * margin, device.height() - 2 * margin);
    layout.breakLines(text.width());

    // The first line of every page; a page begins without the gap before a paragraph.
    const std::vector<LayoutLine>& lines = layout.lines();
    std::vector<std::size_t> pageStarts{0};
    // A line starts a new page when its bottom would lie more than the text height below the top
    // of the page's first line. Each page keeps at least one line, and without lines one page
    // still prints with only its number.
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].top + glyphs.lineHeight() - lines[pageStarts.back()].top > text.height()) pageStarts.push_back(i);
    const int pageCount = int(pageStarts.size());

    const QFont numberFont(EquationFont(), &device);
    const QFontMetricsF numberMetrics(numberFont);
    const QPageRanges ranges = device.pageRanges();
    bool firstPainted = true;
    for (int page = 0; page < pageCount; ++page) {
        // Page ranges count from 1. A skipped page starts no new page and is not reported to
        // progress.
        if (!ranges.isEmpty() && !ranges.contains(page + 1)) continue;
        if (!firstPainted) device.newPage();
        firstPainted = false;
        const std::size_t first = pageStarts[std::size_t(page)];
        const std::size_t last = page + 1 < pageCount ? pageStarts[std::size_t(page) + 1] : lines.size();
        for (std::size_t i = first; i < last; ++i)
            layout.drawLine(painter, int(i), QPointF(text.left(), text.top() + lines[i].top - lines[first].top));
        // The page number at the foot on the right, as Qt prints a text document.
        const QString number = QString::fromStdString(FormatD(page + 1));
        painter.setFont(numberFont);
        painter.drawText(QPointF(text.right() - numberMetrics.horizontalAdvance(number),
                                 text.bottom() + numberMetrics.ascent() + 5 * device.logicalDpiY() / 72.0),
                         number);
        if (progress && !progress(page + 1, pageCount)) return false;
    }
    return true;
}

}  // namespace zv::gui
