// UiEvent.h: a list of handlers that a widget calls when something happens to it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace UI {

/// Handlers in the order they were added. Invoke calls a snapshot of the list, so a handler
/// may add or remove handlers (the change applies from the next Invoke). An exception from a
/// handler stops the rest and goes to the caller; the pointer dispatcher reports it and the
/// frame goes on. Widgets do not copy their handlers when instantiated: handlers usually
/// capture the objects they were added for.
template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    /// Returns an id for RemoveListener. An empty function is ignored (id 0).
    int AddListener(Handler handler) {
        if (!handler) return 0;
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void RemoveListener(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { handlers_.clear(); }
    int ListenerCount() const { return static_cast<int>(handlers_.size()); }

    void Invoke(Args... args) const {
        auto snapshot = handlers_;
        for (auto& h : snapshot) h.second(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace UI
