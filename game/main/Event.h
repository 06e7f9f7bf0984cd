// Event.h: a multicast list of handlers, raised synchronously in the order they were added.
#pragma once

#include <functional>
#include <utility>
#include <vector>

/// Handlers are plain callables; a handler added twice is called twice. Add returns an id for
/// Remove, since std::function values cannot be compared. Handlers added or removed while the
/// event is being raised take effect from the next Raise. A handler that captures an engine
/// object should hold a Ref, since the list outlives scene loads.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler h) {
        int id = next_++;
        handlers_.push_back({id, std::move(h)});
        return id;
    }
    /// Removes the handler added under id; an unknown id changes nothing.
    void Remove(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
    }
    void Clear() { handlers_.clear(); }
    std::size_t Count() const { return handlers_.size(); }

    /// Calls every handler in order of addition; an exception from a handler propagates and
    /// ends the raise (the engine reports it around the calling callback).
    void Raise(Args... args) const {
        auto snapshot = handlers_;
        for (auto& [id, h] : snapshot)
            if (h) h(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int next_ = 1;
};
