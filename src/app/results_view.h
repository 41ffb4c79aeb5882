// The results view "Vystup": a read-only monospace view over the results
// document that fetches and paints only the visible lines and columns, so it
// scrolls both ways at once however large the document is, and lets the user
// select whole lines and copy them.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "report/results_document.h"

namespace zv::gui {

class ResultsView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Largest selection copied to the clipboard by default, in bytes of text.
    static constexpr std::int64_t kDefaultCopyLimit = 64LL * 1024 * 1024;
    // Largest range of the vertical scroll bar; longer documents are scaled.
    static constexpr int kScrollBarRange = 1 << 30;

    explicit ResultsView(QWidget* parent = nullptr);

    // Shows doc; the same document again means it grew: the position stays.
    void setDocument(std::shared_ptr<const ResultsDocument> doc);
    const std::shared_ptr<const ResultsDocument>& document() const { return doc_; }
    std::int64_t lineCount() const;

    bool isModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    // Position: the first visible line and the first visible column.
    std::int64_t topLine() const { return top_; }
    int firstColumn() const { return left_; }
    void scrollToLine(std::int64_t line);
    int visibleLineCount() const;
    int visibleColumnCount() const;
    // Columns of the longest line seen so far: the horizontal extent.
    int knownWidth() const { return maxColumns_; }
    // What the view shows now: the visible columns of each visible line.
    QStringList visibleText();

    // The cursor line and the selected range of lines (first ≤ last).
    std::int64_t currentLine() const { return cursor_; }
    bool hasSelection() const { return hasSelection_; }
    std::int64_t selectionFirst() const;
    std::int64_t selectionLast() const;
    void selectLines(std::int64_t anchor, std::int64_t cursor);
    void selectAll();
    void clearSelection();

    // The selected lines joined by "\n"; false (text untouched) when they
    // would exceed the copy limit.
    bool selectedText(QString& text) const;
    void setCopyLimit(std::int64_t bytes) { copyLimit_ = bytes; }
    // Ctrl+C: the selection to the clipboard, or a message when it is too big.
    void copySelection();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::int64_t maxTop() const;
    std::int64_t lineAt(int y) const;
    void updateMetrics();
    void updateScrollBars();
    void setTop(std::int64_t top);
    void setLeft(int left);
    void moveCursorTo(std::int64_t line, bool extend);
    void ensureCursorVisible();
    // Brings the visible columns of the visible lines into the cache,
    // reusing the lines fetched for the same columns.
    void fetchVisibleLines();

    std::shared_ptr<const ResultsDocument> doc_;
    bool modified_ = false;
    std::int64_t copyLimit_ = kDefaultCopyLimit;

    std::int64_t top_ = 0;
    int left_ = 0;
    int maxColumns_ = 0;
    bool syncing_ = false;  // scroll bars being set from top_/left_

    std::int64_t anchor_ = 0;
    std::int64_t cursor_ = 0;
    bool hasSelection_ = false;

    int lineHeight_ = 1;
    int charWidth_ = 1;
    int ascent_ = 0;
    int wheelRemainder_ = 0;
    int wheelRemainderX_ = 0;

    std::int64_t cacheFirst_ = 0;
    int cacheLeft_ = 0;     // the first column and the number of columns of the cached text
    int cacheColumns_ = 0;
    std::vector<QString> cache_;
};

}  // namespace zv::gui
