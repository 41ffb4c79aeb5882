/*
 * Answers modal windows by polling: a fresh 10 ms single-shot timer calls poll, which takes the
 * active modal widget. If the front step's match accepts that widget, poll pops the step and runs
 * its act. Only the front step is tried, so steps must be queued in the order their windows
 * appear. A window the front step does not match is timed from first sight; past patienceMs it is
 * reported in problems and closed. After stop or destruction no timer is rearmed.
 */
#include "modal_driver/modal_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace zv::gui {

ModalDriver::ModalDriver(int patienceMs, QObject* parent) : QObject(parent), patienceMs_(patienceMs) { arm(); }

ModalDriver::~ModalDriver() { stopped_ = true; }

void ModalDriver::expect(const QString& what, Match match, Act act)
{
    steps_.push_back(Step{what, std::move(match), std::move(act)});
}

void ModalDriver::stop() { stopped_ = true; }

QStringList ModalDriver::pending() const
{
    QStringList list;
    for (const Step& step : steps_) list << step.what;
    return list;
}

void ModalDriver::arm()
{
    // A fresh single shot each time: it also fires inside the nested loop
    // of a modal window that the previous step opened.
    if (!stopped_) QTimer::singleShot(10, this, &ModalDriver::poll);
}

void ModalDriver::poll()
{
    if (stopped_) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        waitingOn_.clear();
        arm();
        return;
    }
    if (!steps_.empty() && steps_.front().match(modal)) {
        // The step leaves the queue, and the timer is rearmed, before act runs. Act may open a
        // nested loop and not return until its window closes.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        waitingOn_.clear();
        arm();
        step.act(modal);
        return;
    }
    // A new window, or one seen after waitingOn_ was cleared, starts its clock. With the default
    // 3000 ms, it is closed at the first poll after more than 3000 ms.
    if (waitingOn_ != modal) {
        waitingOn_ = modal;
        waitingSince_.start();
    } else if (waitingSince_.elapsed() > patienceMs_) {
        problems_ << QStringLiteral("unexpected %1 while waiting for %2")
                         .arg(describe(modal), steps_.empty() ? QStringLiteral("nothing") : steps_.front().what);
        waitingOn_.clear();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Rejected);
        else modal->close();
    }
    arm();
}

ModalDriver::Match ModalDriver::named(const QString& objectName)
{
    return [objectName](QWidget* w) { return w->objectName() == objectName; };
}

ModalDriver::Match ModalDriver::messageBoxWithText(const QString& text)
{
    return [text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        return box && box->text() == text;
    };
}

// The search covers all descendants. If no button has that name, nothing is clicked, and the
// window that stays open falls to the patience rule unless the next step matches it.
ModalDriver::Act ModalDriver::clickButton(const QString& objectName)
{
    return [objectName](QWidget* w) {
        if (auto* button = w->findChild<QAbstractButton*>(objectName)) button->click();
    };
}

ModalDriver::Act ModalDriver::clickStandard(QMessageBox::StandardButton which)
{
    return [which](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            if (QAbstractButton* button = box->button(which)) button->click();
    };
}

ModalDriver::Act ModalDriver::closeWindow()
{
    return [](QWidget* w) { w->close(); };
}

QString ModalDriver::describe(QWidget* widget)
{
    QString text = QStringLiteral("%1 \"%2\" titled \"%3\"")
                       .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                            widget->windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(widget)) text += QStringLiteral(" saying \"%1\"").arg(box->text());
    return text;
}

}  // namespace zv::gui
