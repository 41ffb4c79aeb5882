// Answers modal windows as they come up, in order, from a script of steps:
// how the screenshot tour (and the window tests) drive the program without
// a user. Each step names the window it expects and what to do with it.
#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <deque>
#include <functional>

class QWidget;

namespace zv::gui {

class ModalDriver : public QObject {
    Q_OBJECT
public:
    using Match = std::function<bool(QWidget*)>;
    using Act = std::function<void(QWidget*)>;

    // A modal window that no step expects is closed after patienceMs and
    // reported in problems().
    explicit ModalDriver(int patienceMs = 3000, QObject* parent = nullptr);
    ~ModalDriver() override;

    void expect(const QString& what, Match match, Act act);
    void stop();
    // Drops the steps no window came for.
    void discardPending() { steps_.clear(); }

    bool allDone() const { return steps_.empty(); }
    QStringList pending() const;
    const QStringList& problems() const { return problems_; }

    // Matches.
    static Match named(const QString& objectName);
    static Match messageBoxWithText(const QString& text);
    // Acts.
    static Act clickButton(const QString& objectName);
    static Act clickStandard(QMessageBox::StandardButton button);
    static Act closeWindow();

    // One line describing a window: class, name, title and (for a box) text.
    static QString describe(QWidget* widget);

private:
    struct Step {
        QString what;
        Match match;
        Act act;
    };
    void arm();
    void poll();

    std::deque<Step> steps_;
    QStringList problems_;
    int patienceMs_;
    bool stopped_ = false;
    QPointer<QWidget> waitingOn_;
    QElapsedTimer waitingSince_;
};

}  // namespace zv::gui
