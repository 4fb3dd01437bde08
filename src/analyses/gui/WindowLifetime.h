#pragma once
// The result panel, the optimizer window and the trading map are unloaded when closed:
// their owner gives them up, and the next use makes and loads them anew.
#include <QObject>
#include <memory>
#include <utility>

// The window held in `window`, made (and loaded, where it has a load besides its making)
// on first use; its `unloaded` signal gives it up.
template <class Window, class... Args>
Window& loadedOnFirstUse(std::unique_ptr<Window>& window, Args&&... args) {
    if (!window) {
        window = std::make_unique<Window>(std::forward<Args>(args)...);
        QObject::connect(window.get(), &Window::unloaded, [&window] { window.release()->deleteLater(); });
        if constexpr (requires { window->Form_Load(); }) window->Form_Load();
    }
    return *window;
}
