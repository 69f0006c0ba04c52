// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>
#include <QWidget>
#include <exception>
#include <type_traits>
#include <utility>

namespace zodra {

// The error box: a stop icon, the failure's text unchanged, one OK button, the program's title.
// It belongs to the given window, or else to the active one.
void showErrorBox(const QString& text, QWidget* window = nullptr);

// Shows what escaped an event handler in the error box; the program goes on.
void reportException(std::exception_ptr exception, QWidget* window = nullptr);

// Runs one of our event handlers and reports whatever it throws, in a box that belongs to the
// window given. Qt's own code is built without exception handling: an exception unwinding
// through its frames gets through (they have unwind tables), but runs none of the clean-up Qt
// would have done there. So every handler of ours that can fail runs through here, and the
// exception never leaves our own frames.
template <typename Handler> void runGuarded(Handler&& handler, QWidget* window = nullptr) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        reportException(std::current_exception(), window);
    }
}

// One of our handlers as Qt calls it, through runGuarded: how every handler that can fail is
// connected to a signal or a timer. A failure is reported over the handler's own window.
template <typename Object> auto guarded(Object* object, void (Object::*handler)())
{
    return [object, handler] {
        QWidget* window = nullptr;
        if constexpr (std::is_base_of_v<QWidget, Object>)
            window = object->window();
        runGuarded([object, handler] { (object->*handler)(); }, window);
    };
}

// The application object. Its notify() is the last net for an exception that still escapes an
// event handler of ours (a fault: none should), so that it ends in the error box instead of
// ending the program; it has unwound through Qt's event delivery on its way, as above.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    // Qt's own words (context menus, standard dialogs, buttons) in Russian.
    QTranslator m_qtTexts;
};

} // namespace zodra
