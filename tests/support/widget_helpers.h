// Helpers for widget tests: act on a modal window once it is open (closing it
// and failing the test when it is left open, so a fault never waits for a
// person), find a named child, and click buttons the way a user does.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace bralvo::test {

// Runs `act` on the modal window of type W as soon as it is open. Should
// `act` leave it open, it is closed after five seconds and the test fails.
template <typename W>
void whenOpen(std::function<void(W&)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* window = dynamic_cast<W*>(modal);
        if (!window) {
            ADD_FAILURE() << "the expected window is not open";
            if (modal)
                modal->close();
            return;
        }
        act(*window);
        QTimer::singleShot(5000, window, [window] {
            ADD_FAILURE() << "the window was left open";
            window->close();
        });
    });
}

// As whenOpen, for a modal window that opens later, after the one open now
// has closed: waits up to five seconds for it.
template <typename W>
void whenOpenLater(std::function<void(W&)> act, int tries = 500)
{
    QTimer::singleShot(10, [act, tries] {
        auto* window = dynamic_cast<W*>(QApplication::activeModalWidget());
        if (!window) {
            if (tries > 0)
                whenOpenLater<W>(act, tries - 1);
            else
                ADD_FAILURE() << "the expected window did not open";
            return;
        }
        act(*window);
        QTimer::singleShot(5000, window, [window] {
            ADD_FAILURE() << "the window was left open";
            window->close();
        });
    });
}

template <typename T>
T* child(QWidget& form, const char* name)
{
    auto* c = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

inline void click(QWidget& form, const char* name)
{
    QTest::mouseClick(child<QAbstractButton>(form, name), Qt::LeftButton);
}

// Radio buttons and check boxes are hit on their indicator, at the left end.
inline void clickBox(QWidget& form, const char* name)
{
    auto* box = child<QAbstractButton>(form, name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

} // namespace bralvo::test
